#!/usr/bin/env bash
# The release packages as a person who downloads one finds them: tools/release.sh makes them, then
# makes them again in new build directories, and the two must be the same bytes. Each package must
# hold exactly the programs of tools.json, the user guide's files, an HTML page of each of its Markdown
# files (check_pages.py) and the licence, with SHA256SUMS right;
# its programs must pass check_executables.sh, hold no path of this checkout, and the 32-bit ones
# stay under 400 KB. The guide's pictures must be PNG files, and the examples the guide shows must
# be the files beside it; the reliability table they carry must be the committed one (no test run
# writes it). Usage: check_release.sh   Last line: "release: N passed, N failed".
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
cd "$root" || exit 1
first=$root/build/release
second=$root/build/release-again
passed=0
failed=0
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

result() {  # result WHAT PROBLEMS...
  local what=$1
  shift
  if [ $# = 0 ]; then
    passed=$((passed + 1))
    echo "PASS $what"
  else
    failed=$((failed + 1))
    echo "FAIL $what: $(IFS=';'; echo "$*")"
  fi
}

finish() {
  echo "release: $passed passed, $failed failed"
  [ "$failed" = 0 ]
  exit
}

# Made twice: the second time in build directories no earlier run left anything in.
if tools/release.sh "$first"; then
  result "release build"
else
  result "release build" "tools/release.sh failed"
  finish
fi
rm -rf "$second" "$second"-win32 "$second"-win64
if tools/release.sh "$second"; then
  result "second release build"
else
  result "second release build" "tools/release.sh failed"
  finish
fi

# Named after the main tool's version, which check_executables.sh knows.
version=$(find "$first" -maxdepth 1 -name 'zonepick-*-win32.zip' -printf '%f\n' |
  sed -E 's/^zonepick-(.*)-win32\.zip$/\1/')
[ -n "$version" ] || { result "packages" "no zonepick-<version>-win32.zip in $first"; finish; }

# What every package holds besides its SHA256SUMS, sorted as the list in the package is.
expected_files=$(
  echo LICENSE.txt
  tools/tool_list.py | sed 's/$/.exe/'
  find docs -maxdepth 1 -type f ! -name '.*' -printf '%f\n'
  find docs -maxdepth 1 -name '*.md' -printf '%f\n' | sed 's/\.md$/.html/'
)
expected_files=$(LC_ALL=C sort <<<"$expected_files")

# check_package ARCH
check_package() {
  local arch=$1 name="zonepick-$version-$1" problems=()
  local zip="$first/$name.zip" unpacked="$scratch/$1"
  if [ ! -f "$zip" ]; then
    result "$name.zip" "not made"
    return
  fi
  mkdir -p "$unpacked"
  unzip -q "$zip" -d "$unpacked" || problems+=("does not unpack")
  local listed expected
  listed=$(unzip -Z1 "$zip")
  expected=$(printf '%s\n' "$expected_files" SHA256SUMS | LC_ALL=C sort | sed "s|^|$name/|")
  [ "$listed" = "$expected" ] || problems+=("holds $(echo "$listed" | tr '\n' ' ')")
  local folder="$unpacked/$name"
  if [ -f "$folder/SHA256SUMS" ]; then
    (cd "$folder" && sha256sum --check --quiet SHA256SUMS) || problems+=("SHA256SUMS does not match")
    [ "$(cut -d' ' -f3 "$folder/SHA256SUMS")" = "$expected_files" ] ||
      problems+=("SHA256SUMS does not list every other file")
  fi
  grep -q '^MIT License$' "$folder/LICENSE.txt" 2>/dev/null || problems+=("no MIT licence")
  cmp -s "$folder/reliability.md" <(git show HEAD:docs/reliability.md) ||
    problems+=("its reliability.md is not the committed table")
  wrestool -x --raw --type=16 "$folder/zonepick.exe" 2>/dev/null | strings -el | grep -qx "$version" ||
    problems+=("named $version, but zonepick.exe has another version")
  tests/package/check_pages.py "$folder" >"$scratch/pages-$arch.log" ||
    problems+=("$(tr '\n' ' ' <"$scratch/pages-$arch.log")")
  tests/package/check_executables.sh "$folder" "$arch" >"$scratch/check-$arch.log" ||
    problems+=("$(grep FAIL "$scratch/check-$arch.log" | tr '\n' ' ')")
  local exe size
  for exe in "$folder"/*.exe; do
    [ -f "$exe" ] || continue
    size=$(stat -c %s "$exe")
    echo "    ${exe##*/} ($arch): $size bytes"
    [ "$arch" != win32 ] || ((size < 400 * 1024)) || problems+=("${exe##*/} has $size bytes")
    ! grep -qaF "$root" "$exe" || problems+=("${exe##*/} holds the path $root")
  done
  result "$name.zip" "${problems[@]}"
  if cmp -s "$zip" "$second/$name.zip"; then
    result "$name.zip made twice"
  else
    result "$name.zip made twice" "the second build differs from the first"
  fi
}

check_package win32
check_package win64

# The guide's pictures: PNG files, small.
for picture in docs/*.png; do
  format=$(identify -format '%m %w' "$picture" 2>/dev/null)
  problems=()
  [ "${format%% *}" = PNG ] || problems+=("not a PNG file")
  [ "${format#* }" -le 1024 ] 2>/dev/null || problems+=("wider than 1024 pixels")
  (($(stat -c %s "$picture") <= 100 * 1024)) || problems+=("more than 100 KB")
  result "$picture" "${problems[@]}"
done

# shown_block LANGUAGE N : the Nth code block of that language in the user guide.
shown_block() {
  awk -v fence="\`\`\`$1" -v wanted="$2" '$0 == fence { on = ++seen == wanted; next } on && /^```/ { exit } on' \
    docs/user-guide.md
}
for example in bat:1:docs/pick-region.bat powershell:1:docs/pick-region.ps1 bat:2:docs/save-button.bat \
  bat:3:docs/moved-button.bat powershell:3:docs/moved-button.ps1 bat:4:docs/save-as.bat \
  powershell:4:docs/save-as.ps1 \
  powershell:2:docs/save-button.ps1; do
  IFS=: read -r language number file <<<"$example"
  if [ "$(shown_block "$language" "$number")" = "$(tr -d '\r' <"$file")" ]; then
    result "the guide shows $file"
  else
    result "the guide shows $file" "its $language block differs from the file"
  fi
done

finish
