#!/usr/bin/env bash
# Installs what is missing, makes a Release build with the benchmarks into
# build-bench/, and times
#
#   bench.sh [window] [ROUNDS]  the real window against bare Qt widgets under
#                               a virtual X server (bench/window_timing.sh)
#   bench.sh memory             the window's peak memory with 64 MiB against
#                               bare Qt widgets (bench/window_memory.sh)
#   bench.sh large [ROUNDS] [BUILD-DIR...]
#                               the window on 8 and 64 MiB against X's own
#                               clipboard, beside the builds named
#                               (bench/window_large.sh)
#   bench.sh load [RUNS]        the window with 8 MiB of spaces and of line
#                               breaks beside two busy processes, each step
#                               watched (bench/window_load.sh)
#   bench.sh cipher             the cipher, the text mapping and the filter
#   bench.sh analysis [CASES]   how often and how fast the analysis breaks the
#                               cipher (bench/analysis_quality.sh)
#   bench.sh analysis-window [RUNS]
#                               the analysis window on 64 MiB against
#                               quillmar-cipher --analyse: time and peak
#                               memory (bench/analysis_window.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh build bench
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DQUILLMAR_BENCHMARKS=ON -DQUILLMAR_TESTS=OFF
cmake --build build-bench --parallel "$(nproc)"
if [ "${1:-}" = cipher ]; then
  build-bench/bench/cipher_speed
  echo
  build-bench/bench/text_speed
  echo
  bash bench/filter_speed.sh build-bench
elif [ "${1:-}" = analysis ]; then
  bash bench/analysis_quality.sh build-bench "${@:2}"
elif [ "${1:-}" = analysis-window ]; then
  bash bench/analysis_window.sh build-bench "${2:-3}"
elif [ "${1:-}" = memory ]; then
  bash bench/window_memory.sh build-bench
elif [ "${1:-}" = large ]; then
  bash bench/window_large.sh "${2:-3}" "8 64" "prose letters breaks" "${@:3}" build-bench
elif [ "${1:-}" = load ]; then
  bash bench/window_load.sh build-bench "${2:-3}" stress
else
  [ "${1:-}" = window ] && shift
  bash bench/window_timing.sh build-bench "$@"
fi
