#!/usr/bin/env bash
# Runs qmllint over every QML file of the project with the project's own QML modules (from a
# build tree, default build/dev) on the import path. The categories that catch real faults
# are errors: unqualified access, missing properties, type errors, required properties, bad
# signal handlers, failed imports and aliases; any one of them fails the check.
#   scripts/check-qml.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/dev}
qmllint=/usr/lib/qt6/bin/qmllint
[ -x "$qmllint" ] || { echo "check-qml: $qmllint is missing (qt6-declarative-dev-tools; scripts/setup.sh installs it)" >&2; exit 1; }

# Every folder of the build tree that holds a qmldir of ours is the root of an import path
# entry: Velmora lives in .../qml/Velmora, Velmora.Settings in .../Velmora/Settings.
imports=()
while IFS= read -r qmldir; do
    module=$(sed -n 's/^module[[:space:]]\+//p' "$qmldir")
    dir=$(dirname "$qmldir")
    depth=$(awk -F. '{print NF}' <<<"$module")
    for ((i = 0; i < depth; i++)); do dir=$(dirname "$dir"); done
    imports+=(-I "$dir")
done < <(find "$build/src" -name qmldir -path '*/Velmora*' 2>/dev/null | sort)
[ ${#imports[@]} -gt 0 ] || { echo "check-qml: no built QML modules under $build/src (build first)" >&2; exit 1; }

# Each QML file is linted as the build lays it out, beside its module's generated qmldir
# (a singleton such as Theme is only known as one there); a file no module copies is
# linted where it is. Findings are reported under the source file's name.
mapfile -t sources < <(git ls-files -- '*.qml')
files=()
declare -A sourceOf=()
for source in "${sources[@]}"; do
    copy=""
    while IFS= read -r candidate; do
        [ -f "$(dirname "$candidate")/qmldir" ] && grep -q "[[:space:]]$(basename "$source")\$" \
            "$(dirname "$candidate")/qmldir" && copy=$candidate && break
    done < <(find "$build/src" -name "$(basename "$source")" -not -path '*/.rcc/*' 2>/dev/null)
    files+=("${copy:-$source}")
    sourceOf["${copy:-$source}"]=$source
done

output=$("$qmllint" "${imports[@]}" \
    --unqualified warning --property warning --type warning --required warning \
    --signal warning --import warning --alias warning --inheritance-cycle warning \
    --deprecated info --unused-imports info --multiline-strings info \
    "${files[@]}" 2>&1) || true

# "Warning: FILE:LINE:COL: MESSAGE" names the build's copy; report the source file instead.
findings=$(printf '%s\n' "$output" | sed -n 's/^Warning: \([^:]*\):\([0-9]*:[0-9]*\): \(.*\)$/\1\t\2\t\3/p' \
    | while IFS=$'\t' read -r file place message; do
        printf '%s:%s: %s\n' "${sourceOf[$file]:-$file}" "$place" "$message"
    done)
# A file qmllint cannot parse is reported without the "Warning:" prefix.
unparsed=$(printf '%s\n' "$output" | grep -E '^[^ :]+\.qml:[0-9]+:[0-9]+: ' || true)
findings=$(printf '%s\n%s\n' "$findings" "$unparsed" | sed '/^$/d')

if [ -n "$findings" ]; then
    printf '%s\n' "$output" | grep -v '^Info:' >&2 || true
    echo "check-qml: qmllint findings:" >&2
    printf '  %s\n' "$findings" >&2
    exit 1
fi
echo "check-qml: ${#files[@]} QML files, no findings"
