#!/usr/bin/env bash
# Sets up the machine, checks the engineering gates, builds with warnings as errors, and
# runs the whole test suite (headless Qt Quick tests, the Xvfb end-to-end and acceptance
# tests included), then the core tests again under ASan + UBSan.
#   scripts/test.sh [extra ctest arguments for the dev run]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 700 "$XDG_RUNTIME_DIR"

step() { printf '\n== %s (%s)\n' "$1" "$(date +%T)"; }

step "format"
scripts/check-format.sh
step "layers"
scripts/check-layers.sh

step "build (dev)"
cmake --preset dev >/dev/null
cmake --build --preset dev

step "QML"
scripts/check-qml.sh build/dev

step "tests (dev)"
ctest --preset dev -j2 "$@"

step "tests (asan)"
scripts/asan.sh
step "done"
