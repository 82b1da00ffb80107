#!/usr/bin/env bash
# Soak: 1,000 generations of each embedded-template tool and 50 download runs against the fixtures in one
# process, with resident memory and open file descriptors before and after. ./scripts/soak.sh [--generations N]
# [--downloads N]; exit status 1 when memory grew by 5 MB or more after warm-up or descriptors were left open.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${KELVANE_CMAKE_ARGS:-} >/dev/null
cmake --build build --target kelvane-soak
export QT_QPA_PLATFORM=offscreen
exec ./build/tests/soak/kelvane-soak "$@"
