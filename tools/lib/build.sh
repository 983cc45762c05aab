# What the scripts that build share: configure DIR [CMAKE-OPTION...]
# configures the project into DIR for Ninja, which starts each compiler at
# once where make spends seconds finding out what to do; with ccache, where it
# is installed, so that a rebuild, another build folder or a fresh clone
# compiles again only what changed; and with compile_commands.json, which the
# static checks read. Sourced by tools/build.sh, tools/sanitize.sh and
# tools/fuzz.sh.
configure() {
  local dir=$1 launcher=()
  shift
  if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    # Paths below the top folder count relative, the build folder's and the
    # debugging information's included, so that clones share the cache.
    export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD} CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-true}
    # The precompiled Qt headers (CMakeLists.txt) are cached as well, and so
    # is what is compiled with them.
    export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}
  fi
  # CMake keeps to the generator a folder was first configured with: one
  # configured for make before is configured anew.
  if grep -qs '^CMAKE_GENERATOR:INTERNAL=Unix Makefiles$' "$dir/CMakeCache.txt"; then
    rm -rf "$dir/CMakeCache.txt" "$dir/CMakeFiles"
  fi
  cmake -S . -B "$dir" -G Ninja "${launcher[@]}" -DCMAKE_EXPORT_COMPILE_COMMANDS=ON "$@"
}

# build_fuzz [CMAKE-OPTION...]: builds the libFuzzer targets with clang++
# into build-fuzz/, and nothing else there.
fuzz_targets=(cipher text form_reader filter)
build_fuzz() {
  CXX=clang++ configure build-fuzz -DQUILLMAR_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON "$@" >/dev/null
  cmake --build build-fuzz --parallel "$(nproc)" --target "${fuzz_targets[@]/%/_fuzz}"
}
