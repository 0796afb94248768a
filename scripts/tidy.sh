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
run-clang-tidy -quiet -p build -j "${1:-$(nproc)}" "^$PWD/(src|tools|tests)/" 2>/dev/null |
    grep -E '(warning|error):' && exit 1
echo "clang-tidy found nothing"
