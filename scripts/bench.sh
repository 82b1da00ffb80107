#!/usr/bin/env bash
# Builds and runs the benchmark of the core text helpers on 1 MB and 16 MB texts.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELVANE_BUILD_TESTS=OFF
cmake --build build-bench --target kelvane-bench
exec ./build-bench/bench/kelvane-bench "$@"
