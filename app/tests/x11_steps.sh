# Steps shared by the tests of the real program on an X server (sourced, not run), over
# those of every test script: fail, ended_within and finish.
# shellcheck source=scripts/lib/test-steps.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/test-steps.sh"

# Starts "$program" in the background ($pid) and finds its window ($window).
start_program() {
  "$program" 2>/dev/null &
  pid=$!
  # xdotool's --sync waits forever: bound it. Every Qt program also owns a hidden window
  # named after its executable, hence the visible-only anchored search.
  window=$(timeout 10 xdotool search --sync --onlyvisible --name '^Form1$' | head -n1) || true
  [[ -n "$window" ]] || { kill "$pid"; fail "no window named Form1"; exit 1; }
}

# The client area of $window on the screen: $left, $top, $width, $height.
read_client_geometry() {
  local geometry
  geometry=$(xwininfo -id "$window")
  left=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$geometry")
  top=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$geometry")
  width=$(awk '/Width:/ {print $NF}' <<<"$geometry")
  height=$(awk '/Height:/ {print $NF}' <<<"$geometry")
}

# Clicks GO by Space (it holds the focus at open) and waits, with a bound, for the
# maximised width and then for the window to be drawn: the program does not paint while
# it works. Leaves the client geometry read.
press_go_and_wait_for_maximised() {
  xdotool windowactivate --sync "$window" key --clearmodifiers space
  for _ in $(seq 50); do
    read_client_geometry
    [[ "$width" == 1920 ]] && break
    sleep 0.1
  done
  sleep 1
  read_client_geometry
}
