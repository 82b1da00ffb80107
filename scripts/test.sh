#!/usr/bin/env bash
# Builds Kelvane装修助手 and runs every test (installs missing Debian packages first).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${KELVANE_CMAKE_ARGS:-}
cmake --build build
export QT_QPA_PLATFORM=offscreen QTWEBENGINE_DISABLE_SANDBOX=1
# Two tests per core: most of a test's time is spent waiting (on a loopback server's delay, a timeout, a page's
# timer), not computing; the tests that show browser boxes still run one at a time (a resource lock).
ctest --test-dir build --output-on-failure -j "$(( $(nproc) * 2 ))"
