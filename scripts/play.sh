#!/usr/bin/env bash
# Installs what is missing, builds Brontix 2 in release mode and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh run
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DBRONTIX_TESTS=OFF -DBRONTIX_BENCH=OFF
cmake --build build/release -j"$(nproc)" --target brontix2
exec build/release/brontix2 "$@"
