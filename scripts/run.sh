#!/usr/bin/env bash
# Builds Kelvane装修助手 and starts it (installs missing Debian packages first).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target kelvane
# The embedded browser's sandbox refuses to run as root; an ordinary user keeps it.
[ "$(id -u)" -eq 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1
exec ./build/src/app/kelvane "$@"
