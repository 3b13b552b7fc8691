#!/usr/bin/env bash
# Runs qmllint over every QML file of the project with the project's own QML modules (from a
# build tree, default build/dev) on the import path. The categories that catch real faults
# are errors: unqualified access, missing properties, type errors, required properties, bad
# signal handlers, failed imports and aliases.
#
# scripts/qmllint-known.txt lists the findings the tree still has ("file: message", one a
# line, repeated as often as they occur); the check fails on any finding beyond that list, so
# nothing new gets in while the list is worked off. Remove lines as their faults are mended
# (`scripts/check-qml.sh build/dev --write-known` rewrites it from the current findings).
#   scripts/check-qml.sh [BUILD_DIR] [--write-known]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/dev}
known=scripts/qmllint-known.txt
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

# "Warning: FILE:LINE:COL: MESSAGE" -> "SOURCE: MESSAGE" (no line numbers: edits elsewhere in
# a file must not turn a known finding into a new one).
findings=$(printf '%s\n' "$output" | sed -n 's/^Warning: \([^:]*\):[0-9]*:[0-9]*: \(.*\)$/\1\t\2/p' \
    | while IFS=$'\t' read -r file message; do
        printf '%s: %s\n' "${sourceOf[$file]:-$file}" "$message"
    done | sort)

if [ "${2:-}" = "--write-known" ]; then
    printf '%s\n' "$findings" | sed '/^$/d' >"$known"
    echo "check-qml: wrote $(grep -c . "$known" || true) known findings to $known"
    exit 0
fi

new=$(comm -23 <(printf '%s\n' "$findings" | sed '/^$/d') <(sort "$known" 2>/dev/null || true))
if [ -n "$new" ]; then
    printf '%s\n' "$output" | grep -v '^Info:' >&2 || true
    echo "check-qml: new qmllint findings (not in $known):" >&2
    printf '  %s\n' "$new" >&2
    exit 1
fi
echo "check-qml: ${#files[@]} QML files, no findings beyond the $(grep -c . "$known" 2>/dev/null || echo 0) known ones"
