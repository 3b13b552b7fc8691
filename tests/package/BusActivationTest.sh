#!/usr/bin/env bash
# BusActivationTest.sh VELMORA SERVICE_FILE: a private session bus that knows only our
# service file starts the launcher for a method call, and the launcher answers it.
set -euo pipefail
velmora=$(readlink -f "$1")
service=$2
command -v dbus-daemon >/dev/null || { echo "SKIP: dbus-daemon is not installed"; exit 77; }
command -v gdbus >/dev/null || { echo "SKIP: gdbus is not installed"; exit 77; }

work=$(mktemp -d)
daemon=
cleanup() {
  [ -n "$daemon" ] && kill "$daemon" 2>/dev/null
  [ -f "$work/launcher.pid" ] && kill "$(cat "$work/launcher.pid")" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data \
       XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=$work/runtime XDG_DATA_DIRS=$work/share \
       QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR" \
         "$work/share" "$work/services"
chmod 700 "$XDG_RUNTIME_DIR"

# The installed file names /usr/bin/velmora; here the bus runs the build's one, through a
# wrapper that notes its process id for the clean-up.
grep -q '^Name=org.velmora.Launcher$' "$service" || { echo "FAIL: the service file names another bus name"; exit 1; }
exec_line=$(sed -n 's/^Exec=//p' "$service")
args=${exec_line#* }
cat >"$work/velmora-activated" <<WRAP
#!/bin/sh
echo \$\$ > "$work/launcher.pid"
exec "$velmora" $args
WRAP
chmod 755 "$work/velmora-activated"
sed "s|^Exec=.*|Exec=$work/velmora-activated|" "$service" >"$work/services/org.velmora.Launcher.service"
cat >"$work/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$work</listen>
  <servicedir>$work/services</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
dbus-daemon --config-file="$work/bus.conf" --nofork --print-address=3 3>"$work/address" &
daemon=$!
for _ in $(seq 50); do [ -s "$work/address" ] && break; sleep 0.1; done
export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/address")

call() {
  gdbus call --session --timeout 30 --dest org.velmora.Launcher \
    --object-path /org/velmora/Launcher --method "org.velmora.Launcher.$1" "${@:2}"
}
# Nothing runs yet: the bus starts the launcher for this call.
call Search "calc" >/dev/null || { echo "FAIL: the activating Search call failed"; exit 1; }
[ -s "$work/launcher.pid" ] || { echo "FAIL: the bus did not start the launcher"; exit 1; }
echo "ok   the bus started the launcher for Search"
call Hide >/dev/null && call Toggle >/dev/null && call Show >/dev/null || {
  echo "FAIL: a call to the running launcher failed"; exit 1; }
echo "ok   Hide, Toggle and Show answered"
gdbus introspect --session --dest org.velmora.Launcher --object-path /org/velmora/Launcher |
  grep -q 'Search(in  s text)' || { echo "FAIL: Search(s) is not introspected"; exit 1; }
echo "PASS"
