#!/usr/bin/env bash
# Builds Kelvane装修助手 and runs every test (installs missing Debian packages first).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${KELVANE_CMAKE_ARGS:-}
cmake --build build
export QT_QPA_PLATFORM=offscreen QTWEBENGINE_DISABLE_SANDBOX=1
# One test per core; the tests that show browser boxes run one at a time (a resource lock). Two per core ran
# faster, but a loaded machine then lost the race between the navigation's success window and the click on it.
ctest --test-dir build --output-on-failure -j "$(nproc)"
