#!/usr/bin/env bash
# The launcher as a screen reader sees it: Xvfb, a private session bus and the AT-SPI bus,
# the launcher on a fixture tree, and atspi_check.py reading the tree and its events.
# usage: accessibility-e2e.sh VELMORA_BINARY OUTPUT_DIR english|german
set -uo pipefail
velmora=$1
out=$2
mode=${3:-english}
here=$(cd "$(dirname "$0")" && pwd)
bus_launcher=/usr/libexec/at-spi-bus-launcher
# Debian's own Python, which has the AT-SPI binding (not a python3 some tool put first).
python=/usr/bin/python3

for tool in xvfb-run Xvfb xauth xdotool dbus-run-session; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: '$tool' is not installed (xvfb, xauth, xdotool, dbus-daemon, python3)"
    exit 77
  fi
done
if [ ! -x "$bus_launcher" ] || ! "$python" -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null; then
  echo "SKIP: the AT-SPI bus (at-spi2-core) or its Python binding (python3-pyatspi) is missing"
  exit 77
fi
if [ -z "${VELMORA_E2E_ON_XVFB:-}" ]; then
  export VELMORA_E2E_ON_XVFB=1
  exec xvfb-run -a -s "-screen 0 1280x800x24 -noreset" dbus-run-session -- "$0" "$@"
fi

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data \
       XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=$work/runtime XDG_DATA_DIRS=$work/share \
       QT_QPA_PLATFORM=xcb NO_AT_BRIDGE=0 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR" "$out"
chmod 700 "$XDG_RUNTIME_DIR"
"$here/../../scripts/make-screen-fixture.sh" "$work/share" >/dev/null

# Asking the session bus for the AT-SPI bus starts it (at-spi2-core's service file).
for _ in $(seq 50); do
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null 2>&1 && break
  sleep 0.1
done

if [ "$mode" = german ]; then
  export LANGUAGE=de LANG=de_DE.UTF-8
else
  export LANGUAGE=en LANG=C.UTF-8
fi
# The launcher straight away: no tour, as after a finished onboarding.
"$velmora" defaults write oobe.isOnboardingFinished true >/dev/null
"$velmora" --verbose >"$out/velmora-$mode.log" 2>&1 & pids+=($!)
for _ in $(seq 100); do
  xdotool search --onlyvisible --name '^Velmora Launcher$' >/dev/null 2>&1 && break
  sleep 0.1
done
sleep 1
"$python" "$here/atspi_check.py" "$mode"
