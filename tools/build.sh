#!/usr/bin/env bash
# Configures and builds one of the builds: win64, win32, native or fuzz (a second argument builds
# only that target).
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
  *) echo "build.sh: unknown build $kind" >&2; exit 2 ;;
esac
if [ ! -f "$dir/build.ninja" ]; then
  cmake -S "$TOP" -B "$dir" "${args[@]}" >/dev/null
fi
# The 32-bit build is a link check of what ships: the two programs and the music player.
targets=${2:-}
[ -z "$targets" ] && [ "$kind" = win32 ] && targets="Editor Game Vox"
cmake --build "$dir" ${targets:+--target $targets} -- -j"$(nproc)"
