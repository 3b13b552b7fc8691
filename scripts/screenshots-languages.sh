#!/usr/bin/env bash
# The launcher, its settings and the tour in German, Japanese and Arabic (right to left),
# under Xvfb from the fixture tree. Japanese needs a Japanese font (fonts-vlgothic).
# usage: screenshots-languages.sh VELMORA_BINARY OUTPUT_DIR
set -uo pipefail
velmora=$(readlink -f "$1")
out=$(readlink -f "$2")
here=$(dirname "$(readlink -f "$0")")
if [ -z "${VELMORA_SHOTS_ON_XVFB:-}" ]; then
  export VELMORA_SHOTS_ON_XVFB=1
  exec xvfb-run -a -s "-screen 0 1280x800x24 -noreset" "$0" "$@"
fi
work=$(mktemp -d)
pids=()
cleanup() { for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done; wait 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
command -v xcompmgr >/dev/null && { xcompmgr & pids+=($!); }
xsetroot -solid '#5b6b8a' 2>/dev/null || true

shoot() { # name window-name
  sleep 1
  local id; id=$(xdotool search --onlyvisible --name "^$2\$" | head -1)
  [ -n "$id" ] || { echo "no window '$2' for $1"; return; }
  eval "$(xdotool getwindowgeometry --shell "$id")"
  /usr/bin/import -window root "$work/full.png"
  /usr/bin/convert "$work/full.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage -resize 75% "$out/$1.png"
  echo "shot $1"
}

for language in de ja ar; do
  home=$work/$language
  export HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data \
         XDG_CACHE_HOME=$home/cache XDG_RUNTIME_DIR=$home/runtime \
         XDG_DATA_DIRS=$work/share:/usr/share QT_QPA_PLATFORM=xcb LANGUAGE=$language
  mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR" "$out"
  chmod 700 "$XDG_RUNTIME_DIR"
  "$here/make-screen-fixture.sh" "$work/share" >/dev/null

  # First start: the tour, one page in.
  "$velmora" >>"$out/velmora-$language.log" 2>&1 & pid=$!; pids+=($pid)
  sleep 3
  if [ "$language" = ar ]; then xdotool key Left; else xdotool key Right; fi # the way onward
  case $language in de) tour="Willkommen bei Velmora Launcher" ;; ja) tour="Velmora Launcher へようこそ" ;;
                    *) tour="Welcome to Velmora Launcher" ;; esac
  shoot "tour-$language" "$tour"
  kill $pid; wait $pid 2>/dev/null

  "$velmora" defaults write oobe.isOnboardingFinished true >/dev/null
  "$velmora" >>"$out/velmora-$language.log" 2>&1 & pid=$!; pids+=($pid)
  sleep 3
  "$velmora" --show; sleep 1
  xdotool key Down Right
  shoot "launcher-$language" "Velmora Launcher"
  xdotool key ctrl+comma
  case $language in de) settings="Einstellungen" ;; ja) settings="設定" ;; *) settings="Settings" ;; esac
  shoot "settings-$language" "$settings"
  kill $pid; wait $pid 2>/dev/null
done
