#!/usr/bin/env bash
# Runs clang-tidy, with the checks of .clang-tidy, over the game, its tools and its tests.
#   scripts/tidy.sh [JOBS]
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/setup.sh

install_packages fuzz
configure ON
# The headers of each layer are gathered in the build folder as it builds.
cmake --build build
status=0
run-clang-tidy -quiet -p build -j "${1:-$(nproc)}" "^$PWD/(src|tools|tests)/" >build/tidy.log 2>&1 || status=$?
if grep -E '(warning|error):' build/tidy.log || [ "$status" -ne 0 ]; then
    echo "clang-tidy failed: see build/tidy.log" >&2
    exit 1
fi
echo "clang-tidy found nothing in $(grep -c '^clang-tidy' build/tidy.log) files"
