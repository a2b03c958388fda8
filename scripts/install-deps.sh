#!/usr/bin/env bash
# Installs the Debian packages the project needs, and only those that are missing,
# so a second run costs nothing. Usage: install-deps.sh [--test] [--windows] [--node] [--site] [--audit] [--mingw]
#   --test     also what scripts/test.sh needs: a headless X server and its tools, clang
#              and its sanitizer and libFuzzer runtimes, the tools that build and check
#              the Debian package
#   --windows  also what the Windows builds need: the mingw-w64 cross compilers, Wine
#              (with its 32-bit half where this machine can run i386 packages),
#              GoogleTest's sources for the cross-built tests, dpkg-source to unpack
#              Google Benchmark's for the cross-built benchmarks, and NSIS for the installer
#   --node     also what the toolkit-free tests in WebAssembly under Node.js need
#              (scripts/test-node.sh, scripts/bench-node.sh): emscripten (with the clang,
#              lld and binaryen it runs), Node.js to run them, GoogleTest's sources to build
#              them with
#   --site     also what the site (scripts/build-site.sh) and its tests in a browser need:
#              emscripten and Node.js, the IPA Gothic fonts and fontTools to cut the page's
#              fonts from them, Chromium with its WebDriver and Python's Selenium,
#              Chromium's translations (a page in another language formats numbers its way),
#              rsvg-convert for the PNG icons and brotli for the compressed copies,
#              GoogleTest's sources for the web backend's tests (built with the site); the two
#              other engines the tests run in: Firefox ESR with its German language pack,
#              driven over WebDriver BiDi by puppeteer-core from npm at the version locked
#              in platform/web/testing/bidi/ (into build-npm/bidi/), and WebKitGTK's
#              MiniBrowser with its WebDriver, on a headless X server with openbox, the
#              locales' sources for its language
#   --audit    also Lighthouse, from npm at the version locked in bench/lighthouse/
#              (Debian has none), into build-npm/, for scripts/bench-site.sh
#   --mingw    only what a Windows build needs: the mingw-w64 cross compilers, CMake and
#              Ninja (nothing of the Linux program)
set -euo pipefail

with_test=0
with_windows=0
with_node=0
with_site=0
with_audit=0
only_mingw=0
for option in "$@"; do
  case "$option" in
    --test) with_test=1 ;;
    --windows) with_windows=1 ;;
    --node) with_node=1 ;;
    --site) with_site=1 ;;
    --audit) with_audit=1 ;;
    --mingw) only_mingw=1 ;;
    *)
      echo "usage: $(basename "$0") [--test] [--windows] [--node] [--site] [--audit] [--mingw]" >&2
      exit 2
      ;;
  esac
done

as_root=()
[[ $(id -u) -eq 0 ]] || as_root=(sudo)

lists_fresh=0
update_lists() {
  ((lists_fresh)) && return 0
  "${as_root[@]}" apt-get update -qq
  lists_fresh=1
}

installed() { [[ $(dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null || true) == installed ]]; }

# Whether the package lists offer the package (from any configured architecture).
available() {
  local candidate
  candidate=$(apt-cache policy "$1" 2>/dev/null | sed -n 's/^ *Candidate: //p')
  [[ -n "$candidate" && "$candidate" != "(none)" ]]
}

# install PACKAGE...: installs those that are not installed yet, in one apt-get call.
install() {
  local missing=() package
  for package in "$@"; do
    installed "$package" || missing+=("$package")
  done
  ((${#missing[@]} == 0)) && return 0
  echo "Installing: ${missing[*]}"
  update_lists
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# The sanitizer and libFuzzer runtimes of the installed clang (call it once clang is
# installed). libclang-rt-dev comes from the same source as `clang` and always pulls
# the runtimes of the default clang; where a release lacks it, the runtime package
# named after clang's major version; releases older than both ship the runtimes with
# clang itself (libclang-common-N-dev), and nothing more is needed.
install_clang_runtimes() {
  local major
  major=$(clang --version | sed -n 's/^.*clang version \([0-9][0-9]*\)\..*$/\1/p' | head -n1)
  installed libclang-rt-dev && return 0
  [[ -n "$major" ]] && installed "libclang-rt-$major-dev" && return 0
  update_lists
  if available libclang-rt-dev; then
    install libclang-rt-dev
  elif [[ -n "$major" ]] && available "libclang-rt-$major-dev"; then
    install "libclang-rt-$major-dev"
  fi
}

mingw=(g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix cmake ninja-build)
if ((only_mingw)); then
  install "${mingw[@]}"
  exit 0
fi

install g++ cmake ninja-build pkgconf qt6-base-dev qt6-svg-dev fonts-ipafont-gothic libgtest-dev libgmock-dev libbenchmark-dev

if ((with_test)); then
  # Headless X server, window manager and window tools for the tests on a real display;
  # clang for the fuzzers; tools to build and check the Debian package; a headless
  # Wayland session with Xwayland and Qt's Wayland plugin, for the program in a Wayland session;
  # a D-Bus session and the accessibility bus, for what screen readers hear.
  install xvfb xauth x11-utils xdotool openbox imagemagick clang dpkg-dev desktop-file-utils file
  install weston xwayland qt6-wayland
  install dbus at-spi2-core
  install_clang_runtimes
fi

# --- The Windows stage: cross compilers, Wine, GoogleTest's sources, dpkg-source and NSIS.
if ((with_windows)); then
  install "${mingw[@]}" wine wine64 googletest dpkg-dev nsis
  # wine32 runs the i686 build; it is an i386 package, which only an amd64 machine can add.
  if [[ $(dpkg --print-architecture) == amd64 ]] && ! installed wine32:i386; then
    if ! dpkg --print-foreign-architectures | grep -qx i386; then
      "${as_root[@]}" dpkg --add-architecture i386
      lists_fresh=0
    fi
    install wine32:i386
  fi
fi

# --- WebAssembly under Node.js: emscripten, Node.js and GoogleTest's sources.
if ((with_node)); then
  install emscripten nodejs googletest
fi

root=$(cd "$(dirname "$0")/.." && pwd)
# npm_locked FOLDER INTO: the npm packages FOLDER's package.json names, at the versions its
# package-lock.json locks, installed into INTO (again only when the lock has changed).
npm_locked() {
  # npm comes with Node.js from some sources, as a package of its own from Debian's.
  install nodejs
  command -v npm >/dev/null || install npm
  if ! cmp -s "$1/package-lock.json" "$2/package-lock.json"; then
    mkdir -p "$2"
    cp "$1/package.json" "$1/package-lock.json" "$2/"
    npm ci --prefix "$2" --no-audit --no-fund >/dev/null
  fi
}

# --- The site and its browser tests, in Chromium, Firefox and WebKit.
if ((with_site)); then
  install emscripten nodejs cmake ninja-build fonts-ipafont-gothic python3-fonttools \
    chromium chromium-driver chromium-l10n python3-selenium librsvg2-bin brotli googletest
  install firefox-esr firefox-esr-l10n-de webkit2gtk-driver xvfb xauth x11-utils openbox locales
  npm_locked "$root/platform/web/testing/bidi" "$root/build-npm/bidi"
fi

# --- The site's audit: Lighthouse from npm, the version and its dependencies locked.
if ((with_audit)); then
  npm_locked "$root/bench/lighthouse" "$root/build-npm"
fi
