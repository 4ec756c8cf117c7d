#!/usr/bin/env bash
# Installs what is missing, builds Brontix 2 with its tests and runs the whole suite headless:
# no X server (Qt's offscreen platform) and no sound device (SDL's dummy driver).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
jobs="$(nproc)"
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRONTIX_BENCH=OFF
cmake --build build/test -j"$jobs"
ctest --test-dir build/test --output-on-failure -j"$jobs" --timeout 600
