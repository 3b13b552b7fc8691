#!/usr/bin/env bash
# The launcher as a Wayland client of a headless KWin (kwin_wayland --virtual): native
# start, KWin's placement, activation on each showing, another window taking the focus,
# toggle and real full screen, read through a KWin script. The virtual backend has no
# keyboard a test can drive, so nothing here types. Not part of ctest: kwin-wayland pulls
# in most of Plasma (scripts/setup.sh --kwin installs it). Exit 77 where it is missing.
# Usage: kwin-rig.sh VELMORA_BINARY OUTPUT_DIR
set -euo pipefail

skip() { echo "SKIP: $*"; exit 77; }
for tool in kwin_wayland dbus-run-session gdbus weston-flower jq; do
  command -v "$tool" >/dev/null || skip "'$tool' is not installed (scripts/setup.sh --kwin)"
done
binary=$(realpath "$1")
out=$(realpath -m "$2")
mkdir -p "$out"
here=$(dirname "$(realpath "$0")")

if [ "$(id -u)" = 0 ]; then
  user=${VELMORA_RIG_USER:-velmorarig}
  id "$user" >/dev/null 2>&1 || useradd -m -s /bin/sh "$user" || skip "cannot create user $user"
  chown -R "$user" "$out"
  exec runuser -u "$user" -- env PATH="$PATH" "$0" "$binary" "$out"
fi
# KWin talks to its scripts over the session bus: one of our own.
if [ -z "${VELMORA_RIG_BUS:-}" ]; then
  exec env VELMORA_RIG_BUS=1 dbus-run-session -- "$0" "$binary" "$out"
fi

work=$(mktemp -d)
chmod 700 "$work"
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data \
  XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
export XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=KDE

failures=0
. "$(dirname "$(realpath "$0")")/rig-lib.sh"
cleanup() {
  for pid in ${velmora_pid:-} ${other_pid:-} ${kwin_pid:-}; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Debian's kwin_wayland carries a file capability (CAP_SYS_NICE) that a container's
# bounding set may refuse ("Operation not permitted"); a copy carries none.
cp "$(command -v kwin_wayland)" "$work/kwin_wayland"
"$work/kwin_wayland" --virtual --no-lockscreen --socket wayland-rig --width 1280 --height 800 \
  > "$out/kwin.log" 2>&1 &
kwin_pid=$!
for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/wayland-rig" ] && break; sleep 0.2; done
[ -S "$XDG_RUNTIME_DIR/wayland-rig" ] || { echo "FAIL: KWin did not start"; exit 1; }
export WAYLAND_DISPLAY=wayland-rig
sleep 2

state() { # the launcher as KWin sees it, as JSON (empty when not mapped); also the active caption
  local before name
  before=$(grep -c '^js: VELMORA-ACTIVE' "$out/kwin.log" || true)
  name="velmora-$$-$RANDOM"
  gdbus call --session --dest org.kde.KWin --object-path /Scripting \
    --method org.kde.kwin.Scripting.loadScript "$here/kwin/launcher-state.js" "$name" >/dev/null
  gdbus call --session --dest org.kde.KWin --object-path /Scripting \
    --method org.kde.kwin.Scripting.start >/dev/null
  # Each run ends with its VELMORA-ACTIVE line: wait for this run's.
  for _ in $(seq 50); do
    [ "$(grep -c '^js: VELMORA-ACTIVE' "$out/kwin.log" || true)" -gt "$before" ] && break
    sleep 0.1
  done
  gdbus call --session --dest org.kde.KWin --object-path /Scripting \
    --method org.kde.kwin.Scripting.unloadScript "$name" >/dev/null
  grep '^js: VELMORA' "$out/kwin.log" | awk -v n="$before" '
    /^js: VELMORA-ACTIVE/ { seen++; if (seen == n + 1) { print; exit } next }
    seen == n { print }' > "$work/state"
  sed -n 's/^js: VELMORA //p' "$work/state"
}
field() { state | jq -r ".$1" 2>/dev/null; }
active() { sed -n 's/^js: VELMORA-ACTIVE //p' "$work/state"; }
mapped() { [ -n "$(state)" ]; }
unmapped() { [ -z "$(state)" ]; }
launcher_active() { [ "$(field active)" = true ]; }

"$binary" defaults write oobe.isOnboardingFinished true >/dev/null

# 1. Native start: where KWin places it, and whether it is the active window.
start_launcher windowed
check "the launcher maps" wait_for mapped
sleep 0.5
state | tee "$out/1-windowed.json"
check "a native Wayland window of org.velmora.Launcher" test "$(field resourceClass)" = org.velmora.Launcher
check "centred (KWin's placement)" test "$(state | jq -c '[.x, .y, .width, .height]')" = "[320,110,640,580]"
check "active" launcher_active
echo "stays on top: $(state | jq -r .keepAbove)" | tee -a "$out/1-windowed.json"

# 2. Toggle, and another window taking the focus.
"$binary" --toggle
check "--toggle hides it" wait_for unmapped
"$binary" --toggle
check "--toggle shows it again, active" wait_for launcher_active
weston-flower > "$out/other-window.log" 2>&1 &
other_pid=$!
check "another window taking the focus hides the launcher" wait_for unmapped
"$binary" --toggle
check "--toggle over the other window: the launcher is active" wait_for launcher_active
check "... in the same place" test "$(state | jq -c '[.x, .y]')" = "[320,110]"
stop_launcher

# 3. Real full screen.
"$binary" defaults write settings.fullscreen true >/dev/null
start_launcher fullscreen
check "full-screen launcher maps" wait_for mapped
sleep 0.5
state | tee "$out/2-fullscreen.json"
check "KWin's full-screen state" test "$(field fullScreen)" = true
check "covers the output" test "$(state | jq -c '[.x, .y, .width, .height]')" = "[0,0,1280,800]"
stop_launcher

echo "$failures failure(s); logs in $out"
[ "$failures" = 0 ]
