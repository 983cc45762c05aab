#!/usr/bin/env bash
# The static checks, on the project's own C++ files (tools/lib/sources.sh):
# their format, as clang-format with the checked-in .clang-format makes it
# (tools/format.sh formats them), and clang-tidy with the project's
# .clang-tidy on every source, the benchmarks and fuzz targets included.
# clang-tidy reads the compile commands of the builds that exist anyway: the
# main build's (build/), and for fuzz/ and bench/ the fuzz build's
# (build-fuzz/, clang++), where the benchmarks are configured but not built;
# it checks again only what changed since it last found a source clean
# (kept in ~/.cache/quillmar/clang-tidy, source by source). Exits non-zero
# on any finding.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/lib/build.sh
source tools/lib/sources.sh
bash tools/install-deps.sh build test bench fuzz check
status=0

mapfile -t sources < <(own_cxx_sources)
if ! format=$(clang-format --dry-run -Werror "${sources[@]}" 2>&1); then
  mapfile -t unformatted < <(grep -oE '^[^: ]+:[0-9]+:[0-9]+: error' <<<"$format" | cut -d: -f1 | sort -u)
  printf 'not as clang-format makes it: %s\n' "${unformatted[@]}"
  echo "FAIL: ${#unformatted[@]} files differ from their format (bash tools/format.sh formats them)"
  status=1
else
  echo "clang-format: every file as it makes it"
fi

# tidy DIR FILE...: checks the files with DIR's compile commands (where g++
# 12 names C++23 c++23, clang's 14 says c++2b; compiler warnings, the
# builds' own concern, are not made errors here; and g++'s precompiled Qt
# headers, which clang cannot read, are left out: each source includes what
# it needs), but for those found clean
# before that have not changed since (tools/lib/tidy_keys.py: nor their
# headers, their compile command, clang-tidy or .clang-tidy).
cache=${XDG_CACHE_HOME:-$HOME/.cache}/quillmar/clang-tidy
tidy() {
  local dir=$1 key file todo=() keys=()
  shift
  mkdir -p "$dir/tidy" "$cache"
  sed 's/-std=c++23/-std=c++2b/g; s/ -Werror / /g; s/ -Winvalid-pch -include [^ ]*cmake_pch\.hxx / /g' \
    "$dir/compile_commands.json" \
    >"$dir/tidy/compile_commands.json"
  if ! python3 tools/lib/tidy_keys.py "$dir/tidy" "$PWD" "$@" >"$dir/tidy/keys"; then
    echo "FAIL: the sources of $dir could not be preprocessed"
    status=1
    return
  fi
  while read -r key file; do
    [ -e "$cache/$key" ] && continue
    todo+=("$file")
    keys+=("$key")
  done <"$dir/tidy/keys"
  echo "clang-tidy: $# sources with $dir's compile commands, ${#todo[@]} of them changed since found clean"
  [ ${#todo[@]} -gt 0 ] || return 0
  # One clang-tidy a source, as many at once as there are processors; each
  # source found clean is kept as such at once, whatever the others show.
  local i
  rm -f "$dir"/tidy/*.log "$dir"/tidy/*.failed
  for i in "${!todo[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "$(nproc)" ]; do wait -n || true; done
    if clang-tidy -p "$dir/tidy" --quiet "$PWD/${todo[$i]}" >"$dir/tidy/$i.log" 2>&1; then
      touch "$cache/${keys[$i]}"
    else
      : >"$dir/tidy/$i.failed"
    fi &
  done
  wait
  cat "$dir"/tidy/*.log >"$dir/clang-tidy.log"
  if compgen -G "$dir/tidy/*.failed" >/dev/null; then
    sed 's/\x1b\[[0-9;]*m//g' "$dir/clang-tidy.log" | grep -E '(warning|error):' | sort -u
    echo "FAIL: clang-tidy has findings ($dir/clang-tidy.log)"
    status=1
  fi
}
main=() clang=()
for file in "${sources[@]}"; do
  case "$file" in
    *.h) ;; # checked where a source includes it
    fuzz/* | bench/*) clang+=("$file") ;;
    *) main+=("$file") ;;
  esac
done
# Qt's generated files the sources include are made as the builds go.
bash tools/build.sh >/dev/null
tidy build "${main[@]}"
build_fuzz -DQUILLMAR_BENCHMARKS=ON >/dev/null
tidy build-fuzz "${clang[@]}"

[ $status -eq 0 ] && echo "clang-tidy: no findings"
exit $status
