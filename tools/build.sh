#!/usr/bin/env bash
# Configures and builds one of the builds: win64, win32, native, fuzz or bench (a second argument
# builds only that target).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
kind=$1
dir=$BUILD_ROOT/$kind
args=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
case $kind in
  win64) args+=(-DCMAKE_TOOLCHAIN_FILE="$TOP/cmake/mingw-x86_64.cmake") ;;
  win32) args+=(-DCMAKE_TOOLCHAIN_FILE="$TOP/cmake/mingw-i686.cmake" -DTS_BUILD_TESTS=OFF) ;;
  native) args+=(-DCMAKE_CXX_COMPILER=g++ -DCMAKE_C_COMPILER=gcc -DTS_SANITIZE=ON) ;;
  fuzz) args+=(-DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang -DTS_FUZZ=ON) ;;
  # The timing programs over the optimised code without the sanitizers: the figures to read.
  bench) args+=(-DCMAKE_CXX_COMPILER=g++ -DCMAKE_C_COMPILER=gcc) ;;
  *) echo "build.sh: unknown build $kind" >&2; exit 2 ;;
esac
if [ ! -f "$dir/build.ninja" ]; then
  cmake -S "$TOP" -B "$dir" "${args[@]}" >/dev/null
fi
# The batches of the unity build name their sources by absolute path. Named from the source tree
# (which every target has among its include folders) they read the same in every clone, so that the
# compiler cache finds them at once wherever the project is checked out. Their times are kept: what
# was compiled from them is still up to date.
find "$dir" -path '*/Unity/unity_*' -type f \( -name '*.cxx' -o -name '*.c' \) -print0 |
  { xargs -0r grep -lZF "#include \"$TOP/" || true; } |
  while IFS= read -r -d '' unit; do
    sed "s|^#include \"$TOP/|#include \"|" "$unit" >"$unit.tmp" && touch -r "$unit" "$unit.tmp" && mv "$unit.tmp" "$unit"
  done
# The 32-bit build is a link check of what ships: the two programs and the music player.
targets=${2:-}
[ -z "$targets" ] && [ "$kind" = win32 ] && targets="Editor Game Vox"
[ -z "$targets" ] && [ "$kind" = bench ] && targets=benches
cmake --build "$dir" ${targets:+--target $targets} -- -j"$(nproc)"
