#!/usr/bin/env bash
# Builds and runs the benchmarks: the program's start-up paths against a minimal Qt Widgets program, the core
# text helpers against memmem and memcpy (1, 16 and 64 MB), a 20 MB paste into a code box, and the longest stall of
# a window while the word finder, the repair tools and the template tools (a slow template server) work, and the
# main window's processor share at rest. Prints the ratio lines; with
# --detail also the helpers' own Google Benchmark timings.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELVANE_BUILD_TESTS=OFF
cmake --build build-bench -j2 --target kelvane kelvane-cli kelvane-yardstick kelvane-startup-bench \
    kelvane-text-ratios kelvane-paste-bench kelvane-stall-bench
export QT_QPA_PLATFORM=offscreen QTWEBENGINE_DISABLE_SANDBOX=1

./build-bench/bench/kelvane-startup-bench ./build-bench/bench/kelvane-yardstick ./build-bench/src/app/kelvane \
    ./build-bench/src/cli/kelvane-cli
# Where the program's own start-up time goes, up to its first paint.
trace_home=$(mktemp -d)
XDG_CONFIG_HOME="$trace_home" XDG_DATA_HOME="$trace_home" KELVANE_STARTUP_TRACE=exit \
    ./build-bench/src/app/kelvane 2>&1 | grep '^startup-trace' || true
rm -rf "$trace_home"

./build-bench/bench/kelvane-text-ratios
./build-bench/bench/kelvane-paste-bench
./build-bench/bench/kelvane-stall-bench

if [ "${1:-}" = "--detail" ]; then
    cmake --build build-bench -j2 --target kelvane-bench
    ./build-bench/bench/kelvane-bench
fi
