#!/usr/bin/env bash
# Fails when a C++ file of the project differs from what clang-format makes of it,
# and lists those files. Fix with: git ls-files '*.cpp' '*.h' | xargs clang-format -i
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null \
    || { echo "check-format: clang-format is missing (scripts/setup.sh installs it)" >&2; exit 1; }

files=$(git ls-files -- '*.cpp' '*.h' '*.hpp' '*.cc')
# One clang-format process per batch; each differing line is reported as "FILE:LINE:COL: ...".
bad=$(printf '%s\n' $files | xargs clang-format --dry-run 2>&1 \
    | sed -n 's/^\([^: ]*\):[0-9]*:[0-9]*: \(warning\|error\): .*/\1/p' | sort -u)

if [ -n "$bad" ]; then
    echo "check-format: $(printf '%s\n' "$bad" | wc -l) file(s) differ from .clang-format:" >&2
    printf '  %s\n' $bad >&2
    echo "check-format: run clang-format -i on them" >&2
    exit 1
fi
echo "check-format: $(printf '%s\n' $files | wc -l) files formatted"
