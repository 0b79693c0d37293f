#!/bin/sh
# Builds the benchmarks in Release and runs them: the glass engine's costs per frame and landing.
set -e
cd "$(dirname "$0")"
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBROVKA_TESTS=OFF > /dev/null
cmake --build build/release --target brovka_bench -j8
exec build/release/brovka_bench "$@"
