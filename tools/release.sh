#!/usr/bin/env bash
# Makes the release packages from the sources as they stand; publishes nothing.
# Usage: tools/release.sh [--screenshots] [OUT]
#   OUT            where the packages go, build/release by default; each architecture is built in
#                  OUT-win32 and OUT-win64 (build/release-win32, build/release-win64)
#   --screenshots  first takes the user guide's pictures again (tools/screenshots.py)
#
# OUT/zonepick-<version>-win32.zip and -win64.zip each hold one folder of that name with the
# programs (a Release build, stripped), the user guide with its pictures and examples (docs/), each
# Markdown file of docs/ also as an HTML page (tools/html_page.py), the licence and SHA256SUMS.
# <version> is the main tool's; each program keeps its own in its version information. Every
# program must pass tests/package/check_executables.sh before it is packed.
#
# The same sources give the same bytes: no build path reaches a program, the programs carry no time
# stamp, and every file in a package has the time SOURCE_DATE_EPOCH (by default the last commit's),
# the same mode and its place in a sorted list.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

if [ "${1:-}" = --screenshots ]; then
  take_screenshots=1
  shift
fi
out=$(realpath -m "${1:-build/release}")

tools/setup.sh
[ -z "${take_screenshots:-}" ] || /usr/bin/python3 tools/screenshots.py

if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git log -1 --format=%ct) ||
    { echo "release: not a git checkout: set SOURCE_DATE_EPOCH" >&2; exit 1; }
fi
export SOURCE_DATE_EPOCH

version=$(tools/tool_list.py version | awk -F'\t' '$1 == "zonepick" { print $2 }')
[ -n "$version" ] || { echo "release: no version of zonepick in tools.json" >&2; exit 1; }
mapfile -t tools < <(tools/tool_list.py)

# pack ARCH : OUT/zonepick-<version>-ARCH.zip from a staging folder.
pack() {
  local name="zonepick-$version-$1" staging="$out/staging-$1"
  local folder="$staging/$name" tool
  rm -rf "$staging"
  mkdir -p "$folder"
  for tool in "${tools[@]}"; do cp "$out-$1/$tool/$tool.exe" "$folder/"; done
  tests/package/check_executables.sh "$folder" "$1" ||
    { echo "release: the $1 programs are not fit to ship" >&2; exit 1; }
  find docs -maxdepth 1 -type f ! -name '.*' -exec cp {} "$folder/" \;
  # A page a browser opens beside each guide, for a person who double-clicks it on Windows.
  local guide
  for guide in docs/*.md; do
    /usr/bin/python3 tools/html_page.py "$guide" "$folder/$(basename "$guide" .md).html"
  done
  cp LICENSE "$folder/LICENSE.txt"
  (cd "$folder" && find . -type f -printf '%P\0' | LC_ALL=C sort -z | xargs -0 sha256sum) \
    >"$staging/SHA256SUMS"
  mv "$staging/SHA256SUMS" "$folder/"
  chmod 0644 "$folder"/*
  touch -d "@$SOURCE_DATE_EPOCH" "$folder"/*
  rm -f "$out/$name.zip"
  # -X: no owner or extra time fields; -D: no folder entries; zip keeps the order it is given, and
  # writes local time.
  (cd "$staging" && find "$name" -type f | LC_ALL=C sort | TZ=UTC zip -X -D -9 -q "$out/$name.zip" -@)
  rm -rf "$staging"
  echo "=== release: $out/$name.zip ($(stat -c %s "$out/$name.zip") bytes)"
}

mkdir -p "$out"
echo "=== release: build $out-win32"
tools/build_shipped.sh "$out-win32" win32 "${tools[@]}"
echo "=== release: build $out-win64"
tools/build_shipped.sh "$out-win64" win64 "${tools[@]}"
pack win32
pack win64
