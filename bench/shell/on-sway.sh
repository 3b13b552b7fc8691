#!/usr/bin/env bash
# Runs velmora_shell_bench on a headless sway (as an unprivileged user; sway refuses root),
# so the toggle-to-first-frame figure is measured on a Wayland compositor.
# usage: bench/shell/on-sway.sh BUILD_DIR [runs]   e.g. bench/shell/on-sway.sh build/release 25
set -euo pipefail
build=$(realpath "$1")
runs=${2:-25}
bench=$build/bench/shell/velmora_shell_bench
[ -x "$bench" ] || { echo "no $bench: build the target velmora_shell_bench first" >&2; exit 1; }
command -v sway >/dev/null || { echo "sway is not installed (scripts/setup.sh)" >&2; exit 1; }

if [ "$(id -u)" = 0 ]; then
  user=${VELMORA_RIG_USER:-velmorarig}
  id "$user" >/dev/null 2>&1 || useradd -m -s /bin/sh "$user"
  exec runuser -u "$user" -- env PATH="$PATH" "$0" "$build" "$runs"
fi

work=$(mktemp -d)
chmod 700 "$work"
trap 'kill "${sway_pid:-}" 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY SWAYSOCK DBUS_SESSION_BUS_ADDRESS QT_QPA_PLATFORM
export XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=sway
printf 'output HEADLESS-1 resolution 1280x800\n' > "$work/sway.conf"
WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
  sway -c "$work/sway.conf" > "$work/sway.log" 2>&1 &
sway_pid=$!
for _ in $(seq 50); do [ -S "$XDG_RUNTIME_DIR/wayland-1" ] && break; sleep 0.1; done
export WAYLAND_DISPLAY=wayland-1
"$bench" "$runs"
