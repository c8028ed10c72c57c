#!/usr/bin/env bash
# Builds programs as the release packages ship them, so that what is measured or packed is what a
# person downloads. Usage: tools/build_shipped.sh DIR win32|win64 TARGET...
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
dir=$(realpath -m "$1")
case $2 in
  win32) toolchain=mingw-i686.cmake ;;
  win64) toolchain=mingw-x86_64.cmake ;;
  *) echo "build_shipped: no architecture '$2'" >&2; exit 2 ;;
esac
shift 2
# Paths that reach the programs (__FILE__ in the headers we use) read the same from any checkout.
prefix_map="-ffile-prefix-map=$root=. -ffile-prefix-map=$dir=build"
# Optimised for size: the programs spend their time in the system's drawing and copying, not in
# their own code, and each 32-bit program must stay under 400 KB. Stripped, with no time stamp.
cmake -S . -B "$dir" -DCMAKE_TOOLCHAIN_FILE="cmake/$toolchain" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_C_FLAGS_RELEASE="-Os -DNDEBUG" -DCMAKE_CXX_FLAGS_RELEASE="-Os -DNDEBUG" \
  -DCMAKE_C_FLAGS="$prefix_map" -DCMAKE_CXX_FLAGS="$prefix_map" \
  -DCMAKE_EXE_LINKER_FLAGS="-s -Wl,--no-insert-timestamp" >/dev/null
cmake --build "$dir" -j2 --target "$@"
