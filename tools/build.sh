#!/usr/bin/env bash
# Installs what is missing, then configures and builds the build directories named, or all five:
#   build/native  Linux, with the unit and scenario tests against the simulated desktop
#   build/native-sanitized  the same under AddressSanitizer and UndefinedBehaviorSanitizer
#   build/win32   the shipped 32-bit Windows programs and their Wine tests
#   build/win64   the same code for 64-bit Windows, to keep it 64-bit clean
#   build/win32-clang  the 32-bit Windows code through clang, a second compiler, every warning an
#                 error; built, never run
# Usage: tools/build.sh [--shipped | --target NAME...] [build/DIR...]
#   --shipped  in the Windows build directories only the programs that ship, and the floor the size
#              benchmark holds them against: what the test command needs of the Windows build that
#              Wine does not run on this machine
#   --target NAME  in the Windows build directories only that target (repeatable): tools/run.sh
#              needs one program, not its tests
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

tools/setup.sh

targets=()
if [ "${1:-}" = --shipped ]; then
  shift
  mapfile -t targets < <(tools/tool_list.py)
  targets+=(messagebox_floor)
fi
while [ "${1:-}" = --target ] && [ $# -ge 2 ]; do
  targets+=("$2")
  shift 2
done

build_type=${ZP_BUILD_TYPE:-RelWithDebInfo}
configure_and_build() {
  local dir=$1 started=$SECONDS
  shift
  echo "=== build $dir ($build_type)"
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE="$build_type" "$@" >/dev/null
  if [ ${#targets[@]} -gt 0 ] && [[ "$dir" == build/win* ]]; then
    cmake --build "$dir" -j2 --target "${targets[@]}"
  else
    cmake --build "$dir" -j2
  fi
  echo "=== build $dir took $((SECONDS - started)) s"
}
dirs=("$@")
[ $# -gt 0 ] || dirs=(build/native build/native-sanitized build/win32 build/win64 build/win32-clang)
for dir in "${dirs[@]}"; do
  case "${dir%/}" in
    build/native) configure_and_build build/native ;;
    build/native-sanitized)
      # At -O1, the level AddressSanitizer recommends: it compiles in a third of the time -O2 takes.
      configure_and_build build/native-sanitized \
        -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer" \
        -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g -DNDEBUG" ;;
    build/win32) configure_and_build build/win32 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake ;;
    build/win64) configure_and_build build/win64 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-x86_64.cmake ;;
    build/win32-clang)
      # Unoptimised, since clang warns from the source alone: it compiles in two thirds of the
      # time. NDEBUG as in the builds that ship, so that it reads the code they compile.
      configure_and_build build/win32-clang -DCMAKE_TOOLCHAIN_FILE=cmake/clang-i686.cmake \
        -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O0 -DNDEBUG" ;;
    *) echo "build.sh: no build directory $dir" >&2; exit 64 ;;
  esac
done
