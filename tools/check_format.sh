#!/usr/bin/env bash
# Every C++ file of the repository in the checked-in format (.clang-format), as clang-format 14
# sees it: the version is pinned (tools/setup.sh installs Debian's clang-format-14) so that a newer
# default cannot change the verdict. Changes nothing; `clang-format-14 -i FILE` formats a file.
# Usage: tools/check_format.sh   Last line: "format: N passed, N failed" (one per file).
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root" || exit 1

mapfile -d '' files < <(git ls-files -z '*.cpp' '*.h')
# One run over all the files; each place it would change is a line naming its file.
complaints=$(clang-format-14 --dry-run --Werror "${files[@]}" 2>&1)
status=$?
[ -n "$complaints" ] && echo "$complaints"
violation='^(.+):[0-9]+:[0-9]+: error: code should be clang-formatted'
mapfile -t misformatted < <(sed -nE "s/$violation.*/\\1/p" <<<"$complaints" | sort -u)
for file in "${misformatted[@]}"; do
  echo "FAIL $file"
done
passed=$((${#files[@]} - ${#misformatted[@]}))
failed=${#misformatted[@]}
# A failure that names no file (no clang-format-14, a file it cannot read) still fails.
if [ "$status" != 0 ] && [ "$failed" = 0 ]; then
  passed=0
  failed=1
fi
echo "format: $passed passed, $failed failed"
[ "$status" = 0 ]
