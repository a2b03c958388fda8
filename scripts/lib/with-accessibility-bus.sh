#!/usr/bin/env bash
# Runs a Qt test program as on a desktop where a screen reader listens: in a D-Bus session
# of its own with the accessibility bus (AT-SPI) up, on the X display that
# scripts/lib/with-x11.sh gives, with Qt's X11 platform: the bus says a screen reader is
# on, so Qt turns its accessibility on.
# Usage: with-x11.sh with-accessibility-bus.sh AT_SPI_BUS_LAUNCHER PROGRAM [ARGS...]
set -euo pipefail
if [[ -z "${WITH_ACCESSIBILITY_BUS_SESSION:-}" ]]; then
  # A session bus of its own, ended with the program.
  exec env WITH_ACCESSIBILITY_BUS_SESSION=1 dbus-run-session -- "$0" "$@"
fi
launcher=$1
shift

"$launcher" --launch-immediately --a11y=1 --screen-reader=1 &
launcher_pid=$!
trap 'kill "$launcher_pid" 2>/dev/null || true; wait "$launcher_pid" 2>/dev/null || true' EXIT

# Qt looks for the bus once, as it starts: wait until the launcher holds its name.
for _ in $(seq 100); do
  if dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'; then
    QT_QPA_PLATFORM=xcb "$@"
    exit
  fi
  sleep 0.1
done
echo "with-accessibility-bus.sh: $launcher did not come up" >&2
exit 1
