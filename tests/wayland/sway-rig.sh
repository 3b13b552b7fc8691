#!/usr/bin/env bash
# The launcher as a Wayland client of a headless sway: native start, floating and centred
# without any sway configuration, toggle, typing, a launch that hands the application an
# activation token, real full screen, an edge drag resized by the compositor, and focus
# taken with a token handed over by `velmora --toggle`. Exit 77 (skipped) where sway's
# tools are missing.
# Usage: sway-rig.sh VELMORA_BINARY RIG_POINTER OUTPUT_DIR
#   (RIG_POINTER is tests/wayland/RigPointer; screenshots and logs land in OUTPUT_DIR)
set -euo pipefail

skip() { echo "SKIP: $*"; exit 77; }
for tool in sway swaymsg wtype grim jq weston-flower; do
  command -v "$tool" >/dev/null || skip "'$tool' is not installed (scripts/setup.sh installs it)"
done
binary=$(realpath "$1")
pointer=$(realpath "$2")
out=$(realpath -m "$3")
mkdir -p "$out"

# sway refuses to run as root: the whole rig runs as an unprivileged user.
if [ "$(id -u)" = 0 ]; then
  user=${VELMORA_RIG_USER:-velmorarig}
  id "$user" >/dev/null 2>&1 || useradd -m -s /bin/sh "$user" || skip "cannot create user $user"
  chown -R "$user" "$out"
  exec runuser -u "$user" -- env PATH="$PATH" "$0" "$binary" "$pointer" "$out"
fi

work=$(mktemp -d)
chmod 700 "$work"
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data \
  XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME/applications" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY SWAYSOCK DBUS_SESSION_BUS_ADDRESS QT_QPA_PLATFORM
export XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=sway

failures=0
. "$(dirname "$(realpath "$0")")/rig-lib.sh"

cleanup() {
  [ -n "${velmora_pid:-}" ] && kill "$velmora_pid" 2>/dev/null || true
  [ -n "${keyboard_pid:-}" ] && kill "$keyboard_pid" 2>/dev/null || true
  [ -n "${other_pid:-}" ] && kill "$other_pid" 2>/dev/null || true
  [ -n "${sway_pid:-}" ] && kill "$sway_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Nothing in this configuration concerns the launcher: it must float by itself.
printf 'output HEADLESS-1 resolution 1280x800\n' > "$work/sway.conf"
WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
  sway -c "$work/sway.conf" > "$out/sway.log" 2>&1 &
sway_pid=$!
for _ in $(seq 50); do [ -S "$XDG_RUNTIME_DIR/wayland-1" ] && break; sleep 0.1; done
[ -S "$XDG_RUNTIME_DIR/wayland-1" ] || { echo "FAIL: sway did not start"; exit 1; }
export WAYLAND_DISPLAY=wayland-1
SWAYSOCK=$(ls "$XDG_RUNTIME_DIR"/sway-ipc.*.sock)
export SWAYSOCK
# The headless backend has no keyboard; each wtype brings one and takes it away again,
# and Qt 6.4 loses its Wayland connection when the seat's last keyboard goes. A keyboard
# that stays, as on a real desk: wtype waiting (it is killed long before it types).
wtype -s 3600000 -k Shift_L &
keyboard_pid=$!
sleep 0.3

# The fixture application writes the environment it was started with.
cat > "$XDG_DATA_HOME/applications/rigprobe.desktop" <<ENTRY
[Desktop Entry]
Type=Application
Name=Rig Probe
Exec=sh -c 'env > $work/probe.env.part && mv $work/probe.env.part $work/probe.env'
ENTRY

launcher() { # the launcher's node in sway's tree, as JSON (empty when not mapped)
  swaymsg -t get_tree | jq -c '.. | objects | select(.app_id? == "org.velmora.Launcher")' | head -1
}
mapped() { [ -n "$(launcher)" ] && [ "$(launcher | jq -r .visible)" = true ]; }
unmapped() { [ -z "$(launcher)" ] || [ "$(launcher | jq -r .visible)" = false ]; }

"$binary" defaults write oobe.isOnboardingFinished true >/dev/null

# 1. Native start, floating and centred.
start_launcher windowed
check "the launcher maps as a native Wayland window" wait_for mapped
sleep 0.5
grim "$out/1-windowed.png" || true
node=$(launcher)
echo "$node" | jq '{shell, type, rect, fullscreen_mode, focused}' > "$out/1-windowed.json"
check "native xdg-shell client, not XWayland" test "$(echo "$node" | jq -r .shell)" = xdg_shell
check "floating without any sway rule" test "$(echo "$node" | jq -r .type)" = floating_con
cx=$(echo "$node" | jq '.rect.x + .rect.width / 2 | floor')
cy=$(echo "$node" | jq '.rect.y + .rect.height / 2 | floor')
check "centred on the output (centre $cx,$cy)" test $((cx > 637 && cx < 643 && cy > 397 && cy < 403)) = 1
check "focused" test "$(echo "$node" | jq -r .focused)" = true

# 2. Toggle through a second start.
"$binary" --toggle
check "--toggle hides it" wait_for unmapped
"$binary" --toggle
check "--toggle shows it again" wait_for mapped
check "floating again after the re-show" test "$(launcher | jq -r .type)" = floating_con

# 3. Typing and a launch carrying an activation token.
sleep 0.5
wtype "probe"
sleep 0.5
grim "$out/2-typed.png" || true
wtype -k Return
check "Return launches the fixture application" wait_for test -f "$work/probe.env"
token=$(sed -n 's/^XDG_ACTIVATION_TOKEN=//p' "$work/probe.env" 2>/dev/null || true)
startup=$(sed -n 's/^DESKTOP_STARTUP_ID=//p' "$work/probe.env" 2>/dev/null || true)
check "the application got an activation token" test -n "$token"
check "DESKTOP_STARTUP_ID carries the same token" test "$token" = "$startup"
check "the launcher's own platform choice did not leak" \
  test -z "$(sed -n 's/^QT_QPA_PLATFORM=//p' "$work/probe.env" 2>/dev/null)"
check "the launcher hides after the launch" wait_for unmapped
stop_launcher

# 4. Real full screen: the compositor's own state, the whole output.
"$binary" defaults write settings.fullscreen true >/dev/null
start_launcher fullscreen
check "full-screen launcher maps" wait_for mapped
sleep 0.5
grim "$out/3-fullscreen.png" || true
node=$(launcher)
echo "$node" | jq '{shell, type, rect, fullscreen_mode}' > "$out/3-fullscreen.json"
check "xdg_toplevel full screen" test "$(echo "$node" | jq -r .fullscreen_mode)" = 1
check "covers the output" test "$(echo "$node" | jq -c '[.rect.width, .rect.height]')" = "[1280,800]"
stop_launcher

near() { [ $(($1 - $2)) -ge -3 ] && [ $(($1 - $2)) -le 3 ]; } # near A B: within 3 px

# 5. An edge drag is the compositor's resize: the dragged edge follows the pointer, the
#    opposite one stays, and the size the user chose is stored once the drag ends.
"$binary" defaults write settings.fullscreen false >/dev/null
start_launcher resize
check "windowed launcher maps again" wait_for mapped
sleep 0.5
read -r x y w h < <(launcher | jq -r '.rect | "\(.x) \(.y) \(.width) \(.height)"')
"$pointer" $((x + 2)) $((y + h / 2)) $((x + 2 - 100)) $((y + h / 2)) 1280 800 \
  > "$out/pointer.log" 2>&1 || echo "rig-pointer failed: $(cat "$out/pointer.log")"
sleep 1
grim "$out/4-resized.png" || true
launcher | jq '{type, rect}' > "$out/4-resized.json"
read -r x2 y2 w2 h2 < <(launcher | jq -r '.rect | "\(.x) \(.y) \(.width) \(.height)"')
check "the dragged left edge followed the pointer ($x -> $x2)" near "$x2" $((x - 100))
# Under load Qt can end a step or two (5 px each) behind the compositor's last size; an
# edge drag handled as before widened the window to the right by the whole 100 px.
right_moved=$((x2 + w2 - x - w))
check "the right edge stayed (moved $right_moved px)" test "${right_moved#-}" -le 20
check "the height is unchanged" test "$h2" = "$h"
check "still floating after the resize" test "$(launcher | jq -r .type)" = floating_con
stored() { test "$("$binary" defaults read window.width)" = "$w2"; }
check "the dragged width $w2 is stored" wait_for stored
stop_launcher

# 6. A desktop shortcut's `velmora --toggle` hands its activation token to the running
#    launcher, which uses it to take the focus. sway focuses every new window by itself;
#    a no_focus rule stands in for desktops that keep the focus from windows arriving
#    without a token, and activation is told to focus.
start_launcher focus
check "launcher maps for the token run" wait_for mapped
sleep 0.5
rm -f "$work/probe.env"
wtype "probe"
sleep 0.5
wtype -k Return
wait_for test -f "$work/probe.env" || true
token=$(sed -n 's/^XDG_ACTIVATION_TOKEN=//p' "$work/probe.env" 2>/dev/null || true)
check "a fresh token to hand over" test -n "$token"
wait_for unmapped || true
# sway gives the focus to the only window of a workspace whatever the rules say.
weston-flower > "$out/other-window.log" 2>&1 &
other_pid=$!
swaymsg 'no_focus [app_id="org.velmora.Launcher"]' >/dev/null
swaymsg 'focus_on_window_activation focus' >/dev/null
sleep 0.5
focused() { [ "$(launcher | jq -r .focused)" = true ]; }
"$binary" --toggle
check "without a token the launcher maps" wait_for mapped
sleep 1
check "... but does not take the focus (the rule works)" test "$(launcher | jq -r .focused)" = false
"$binary" --hide
wait_for unmapped || true
XDG_ACTIVATION_TOKEN=$token "$binary" --toggle
check "with the handed-over token it maps" wait_for mapped
check "... and takes the focus" wait_for focused
launcher | jq '{type, rect, focused}' > "$out/5-token.json"
stop_launcher

echo "$failures failure(s); screenshots and logs in $out"
[ "$failures" = 0 ]
