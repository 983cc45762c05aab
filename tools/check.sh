#!/usr/bin/env bash
# The static checks: clang-tidy with the project's .clang-tidy on every
# source of the project's own, the benchmarks and fuzz targets included.
# Configured with clang++ under build-tidy/ (only Qt's generated files are
# built there). Exits non-zero on any finding.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh build test bench fuzz check
status=0

# tidy DIR SOURCES CMAKE-OPTION...: checks the sources that match SOURCES in
# a configuration of their own.
tidy() {
  local dir=build-tidy/$1 sources=$2
  shift 2
  CXX=clang++ cmake -S . -B "$dir" "$@" -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
    -DCMAKE_GLOBAL_AUTOGEN_TARGET=ON -DCMAKE_AUTOGEN_ORIGIN_DEPENDS=OFF >/dev/null
  cmake --build "$dir" --target autogen --parallel "$(nproc)" >/dev/null
  if ! run-clang-tidy -p "$dir" -quiet "$PWD/$sources" >"$dir/clang-tidy.log" 2>&1; then
    sed 's/\x1b\[[0-9;]*m//g' "$dir/clang-tidy.log" | grep -E '(warning|error):' | sort -u
    echo "FAIL: clang-tidy has findings ($dir/clang-tidy.log)"
    status=1
  fi
}
tidy program '(simd|cipher|analysis|codepage|ui|memo|forms|window|app|filter|tests|bench|tools)/' -DQUILLMAR_BENCHMARKS=ON
tidy fuzz 'fuzz/' -DQUILLMAR_FUZZ=ON

[ $status -eq 0 ] && echo "clang-tidy: no findings"
exit $status
