#!/usr/bin/env bash
# What the shipped programs are, read from the files themselves: PE programs of the given
# architecture, GUI or console as tools.json says, that need no DLL beyond the system's, each with
# its icon, its version and the shared manifest. It runs nothing, so it holds also where this machine cannot run 32-bit programs.
# Usage: check_executables.sh DIR [win32|win64]   Last line: "package: N passed, N failed".
# DIR is a build directory (DIR/<tool>/<tool>.exe) or a folder with the programs' .exe files in it.
set -uo pipefail
dir=${1:?usage: check_executables.sh DIR [win32|win64]}
case "${2:-win32}" in
  win32) objdump=i686-w64-mingw32-objdump magic=010b format=PE32 ;;
  win64) objdump=x86_64-w64-mingw32-objdump magic=020b format=PE32+ ;;
  *) echo "check_executables.sh: the architecture is win32 or win64, not '$2'" >&2; exit 2 ;;
esac
passed=0
failed=0
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The DLLs every Windows has; the C++ runtime must be inside the program.
system_dlls='^(advapi32|comctl32|gdi32|kernel32|msvcrt|ole32|user32)\.dll$'
# Calls that only newer Windows has: looked up while the program runs, so that it still starts on a
# system without them, never imported. The programs' own table of them is the list.
late_bound="$(dirname "${BASH_SOURCE[0]}")/../../ui/win32/late_bound.h"
newer_calls=$(sed -nE 's/^[[:space:]]*CALL\([a-z0-9]+, ([A-Za-z0-9_]+),.*$/\1/p' "$late_bound" | paste -sd'|')
if [ -z "$newer_calls" ]; then
  echo "check_executables.sh: no late-bound calls in $late_bound" >&2
  exit 2
fi

check() {  # check NAME VERSION SUBSYSTEM
  local name=$1 version=$2 exe="$dir/$1.exe" problems=() dll subsystem_number
  case "$3" in
    gui) subsystem_number=00000002 ;;
    console) subsystem_number=00000003 ;;
    *) problems+=("tools.json gives the subsystem '$3'") ;;
  esac
  [ -f "$exe" ] || exe="$dir/$1/$1.exe"
  if [ ! -f "$exe" ]; then
    problems+=("not built")
  else
    local headers
    headers=$("$objdump" -p "$exe")
    grep -qE "^Magic[[:space:]]+$magic" <<<"$headers" || problems+=("not $format")
    grep -qE "^Subsystem[[:space:]]+${subsystem_number:-none}" <<<"$headers" ||
      problems+=("not a $3 program")
    while read -r dll; do
      grep -qiE "$system_dlls" <<<"$dll" || problems+=("needs $dll")
    done < <(sed -nE 's/^[[:space:]]*DLL Name: (.*)$/\1/p' <<<"$headers")
    local call
    for call in $(grep -owE "$newer_calls" <<<"$headers" | sort -u); do
      problems+=("imports $call, which older Windows lacks")
    done

    local resources
    resources=$(wrestool -l "$exe")
    grep -q -- '--type=14 ' <<<"$resources" || problems+=("no icon")
    wrestool -x --raw --type=16 "$exe" >"$scratch/version" 2>/dev/null
    strings -el "$scratch/version" | grep -qx "$version" || problems+=("version is not $version")
    wrestool -x --raw --type=24 --name=1 "$exe" >"$scratch/manifest" 2>/dev/null
    local needle
    for needle in 'level="asInvoker"' 'Microsoft.Windows.Common-Controls' 'version="6.0.0.0"' \
      'PerMonitorV2'; do
      grep -qF "$needle" "$scratch/manifest" || problems+=("manifest lacks $needle")
    done
  fi
  if [ ${#problems[@]} = 0 ]; then
    passed=$((passed + 1))
    echo "PASS $name.exe"
  else
    failed=$((failed + 1))
    echo "FAIL $name.exe: $(IFS=';'; echo "${problems[*]}")"
  fi
}

while IFS=$'\t' read -r name version subsystem; do
  check "$name" "$version" "$subsystem"
done < <("$(dirname "${BASH_SOURCE[0]}")/../../tools/tool_list.py" version subsystem)
echo "package: $passed passed, $failed failed"
[ "$failed" = 0 ]
