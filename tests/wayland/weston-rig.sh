#!/usr/bin/env bash
# The launcher as a Wayland client of a headless weston: native start, where weston puts
# it, toggle, and real full screen, read from weston's scene graph (weston-debug).
# Headless weston has no seat, so nothing here types, clicks or takes the focus (and the
# launcher must start without one).
# Exit 77 (skipped) where weston is missing.
# Usage: weston-rig.sh VELMORA_BINARY OUTPUT_DIR
set -euo pipefail

skip() { echo "SKIP: $*"; exit 77; }
for tool in weston weston-debug; do
  command -v "$tool" >/dev/null || skip "'$tool' is not installed (scripts/setup.sh installs it)"
done
binary=$(realpath "$1")
out=$(realpath -m "$2")
mkdir -p "$out"

# Like the sway rig, as an unprivileged user: a desktop session is never root's.
if [ "$(id -u)" = 0 ]; then
  user=${VELMORA_RIG_USER:-velmorarig}
  id "$user" >/dev/null 2>&1 || useradd -m -s /bin/sh "$user" || skip "cannot create user $user"
  chown -R "$user" "$out"
  exec runuser -u "$user" -- env PATH="$PATH" "$0" "$binary" "$out"
fi

work=$(mktemp -d)
chmod 700 "$work"
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data \
  XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS QT_QPA_PLATFORM
export XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=weston
unset QT_IM_MODULE

failures=0
. "$(dirname "$(realpath "$0")")/rig-lib.sh"
cleanup() {
  [ -n "${velmora_pid:-}" ] && kill "$velmora_pid" 2>/dev/null || true
  [ -n "${weston_pid:-}" ] && kill "$weston_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

weston --backend=headless-backend.so --socket=wayland-rig --width=1280 --height=800 \
  --debug --idle-time=0 > "$out/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 50); do [ -S "$XDG_RUNTIME_DIR/wayland-rig" ] && break; sleep 0.1; done
[ -S "$XDG_RUNTIME_DIR/wayland-rig" ] || { echo "FAIL: weston did not start"; exit 1; }
export WAYLAND_DISPLAY=wayland-rig

launcher() { # "x0 y0 x1 y1" of the launcher's top-level view, empty when not mapped
  timeout 5 weston-debug scene-graph 2>/dev/null |
    grep -A1 "role xdg_toplevel.*of org.velmora.Launcher" |
    sed -n 's/.*position: (\(-\?[0-9]*\), \(-\?[0-9]*\)) -> (\(-\?[0-9]*\), \(-\?[0-9]*\)).*/\1 \2 \3 \4/p' |
    head -1
}
mapped() { [ -n "$(launcher)" ]; }
unmapped() { [ -z "$(launcher)" ]; }

"$binary" defaults write oobe.isOnboardingFinished true >/dev/null

# 1. Native start; weston's desktop shell chooses the place (no client can).
start_launcher windowed
check "the launcher maps as a native xdg_toplevel" wait_for mapped
read -r x0 y0 x1 y1 < <(launcher)
echo "placed at ($x0,$y0)-($x1,$y1) of 1280x800" | tee "$out/1-windowed.txt"
check "its stored size, 640x580" test "$((x1 - x0))x$((y1 - y0))" = 640x580
check "wholly on the output" test $((x0 >= 0 && y0 >= 0 && x1 <= 1280 && y1 <= 800)) = 1

# 2. Toggle through a second start.
"$binary" --toggle
check "--toggle hides it" wait_for unmapped
"$binary" --toggle
check "--toggle shows it again" wait_for mapped
launcher | sed 's/^/shown again at /' | tee -a "$out/1-windowed.txt"
stop_launcher

# 3. Real full screen: the compositor's full-screen view over the whole output.
"$binary" defaults write settings.fullscreen true >/dev/null
start_launcher fullscreen
check "full-screen launcher maps" wait_for mapped
check "covers the output" test "$(launcher)" = "0 0 1280 800"
check "weston shows it as full screen (its black backdrop)" \
  wait_for sh -c "timeout 5 weston-debug scene-graph 2>/dev/null | grep -q 'black background surface for top-level window'"
stop_launcher

echo "$failures failure(s); logs in $out"
[ "$failures" = 0 ]
