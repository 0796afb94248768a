#!/usr/bin/env bash
# Builds the fuzzers with clang in build-fuzz, and runs one of them for a while on a corpus of its own.
#   scripts/fuzz.sh NAME [SECONDS]    NAME is one of the folders of tests/fuzz/corpus
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/setup.sh

name=${1:?which fuzzer}
seconds=${2:-300}
install_packages fuzz
[ -d build/assets ] || { echo "The fuzzers play on the assets of ./play or ./check: build those first." >&2; exit 1; }
[ -f build-fuzz/build.ninja ] || CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja -DPELVARO_FUZZ=ON
cmake --build build-fuzz --target "fuzz-$name"

corpus=build-fuzz/corpus/$name
mkdir -p "$corpus" build-fuzz/findings
[ -d "tests/fuzz/corpus/$name" ] && cp -n "tests/fuzz/corpus/$name"/* "$corpus"/
words=()
[ -f "tests/fuzz/$name.dict" ] && words=(-dict="tests/fuzz/$name.dict")
"build-fuzz/fuzz-$name" -max_total_time="$seconds" -print_final_stats=1 "${words[@]}" \
    -artifact_prefix="build-fuzz/findings/$name-" "$corpus"
