#!/usr/bin/env bash
# Fails when a source file includes a header of a higher layer than its own.
# Layers, lowest first (docs/architecture.md): kestrelkit, ranking, library, discovery,
# launcher, platform, settings, then app, front and the QML screens at the top.
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A rank=(
    [kestrelkit]=0 [ranking]=1 [library]=2 [discovery]=3 [launcher]=4
    [platform]=5 [settings]=6 [app]=7 [front]=7 [qml]=7
)

# The layer of a path under src/ ("src/velmora/library/X.cpp" -> library) or of an include
# ("velmora/library/X.h" -> library, "kestrelkit/X.h" -> kestrelkit).
layer_of() {
    local p=${1#src/}
    case $p in
        kestrelkit/*) echo kestrelkit ;;
        velmora/*) p=${p#velmora/}; echo "${p%%/*}" ;;
        *) echo "" ;;
    esac
}

failures=0
while IFS= read -r -d '' file; do
    own=$(layer_of "$file")
    [ -n "$own" ] || continue
    [ -n "${rank[$own]+x}" ] || { echo "check-layers: $file: unknown layer '$own'" >&2; failures=$((failures + 1)); continue; }
    while IFS= read -r line; do
        lineno=${line%%:*}
        inc=$(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' <<<"${line#*:}")
        target=$(layer_of "$inc")
        [ -n "$target" ] || continue
        if [ -z "${rank[$target]+x}" ]; then
            echo "check-layers: $file:$lineno includes \"$inc\" of unknown layer '$target'" >&2
            failures=$((failures + 1))
        elif [ "${rank[$target]}" -gt "${rank[$own]}" ]; then
            echo "check-layers: $file:$lineno: layer '$own' includes \"$inc\" of the higher layer '$target'" >&2
            failures=$((failures + 1))
        fi
    done < <(grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" || true)
done < <(git ls-files -z -- 'src/*.cpp' 'src/*.h')

# Inside the launcher layer, LauncherScreen composes its parts (grid layout, category strip,
# actions, key reactions): a part never includes the screen, so each stays testable alone.
screen_parts=(LauncherGridLayout CategoryStrip LauncherActions LauncherKeyReactions LauncherGridModel)
for part in "${screen_parts[@]}"; do
    for file in src/velmora/launcher/"$part".h src/velmora/launcher/"$part".cpp; do
        [ -f "$file" ] || continue
        if hit=$(grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"velmora/launcher/LauncherScreen.h"' "$file"); then
            echo "check-layers: $file:${hit%%:*}: a part of the launcher screen includes the screen" >&2
            failures=$((failures + 1))
        fi
    done
done

if [ "$failures" -gt 0 ]; then
    echo "check-layers: $failures include(s) cross the layering downwards-only rule" >&2
    exit 1
fi
echo "check-layers: every include under src/ points to its own layer or a lower one"
