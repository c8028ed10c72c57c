#!/usr/bin/env bash
# Installs what is missing, then configures and builds the four build directories:
#   build/native  Linux, with the unit and scenario tests against the simulated desktop
#   build/native-sanitized  the same under AddressSanitizer and UndefinedBehaviorSanitizer
#   build/win32   the shipped 32-bit Windows programs and their Wine tests
#   build/win64   the same code for 64-bit Windows, to keep it 64-bit clean
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

tools/setup.sh

build_type=${ZP_BUILD_TYPE:-RelWithDebInfo}
configure_and_build() {
  local dir=$1
  shift
  echo "=== build $dir ($build_type)"
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE="$build_type" "$@" >/dev/null
  cmake --build "$dir" -j2
}
configure_and_build build/native
configure_and_build build/native-sanitized \
  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
configure_and_build build/win32 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake
configure_and_build build/win64 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-x86_64.cmake
