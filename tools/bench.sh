#!/usr/bin/env bash
# Installs what is missing, makes a Release build with the benchmarks into
# build-bench/, and times the real window against bare Qt widgets under a
# virtual X server (bench/window_timing.sh). Arguments go to that script.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh build bench
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DQUILLMAR_BENCHMARKS=ON -DQUILLMAR_TESTS=OFF
cmake --build build-bench --parallel "$(nproc)"
bash bench/window_timing.sh build-bench "$@"
