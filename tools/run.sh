#!/usr/bin/env bash
# Builds zonepick.exe alone, in the one Windows build Wine runs here (tools/wine-env.py --build-dir:
# build/win32 where 32-bit programs run, else build/win64), then starts it under Wine with a region
# file: $1, or build/region.txt.
# With a working $DISPLAY the tool runs there until it ends, and its exit code is this script's.
# Without one it runs on a private Xvfb: the script waits for the tool's first box, saves a
# screenshot to build/screenshots/zonepick-start.png, prints where, and ends the tool (through the
# test harness's driver and window watcher: tools/first_screen.py).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
region_file=${1:-$root/build/region.txt}
cd "$root"

# Once built, the rest runs again inside a display and a Wine prefix (tools/wine-env.py).
if [ -z "${ZP_WINE:-}" ]; then
  tools/setup.sh
  build_dir=$(/usr/bin/python3 tools/wine-env.py --build-dir)
  tools/build.sh --target zonepick --target e2e_probe "$build_dir"
  exec /usr/bin/python3 tools/wine-env.py --use-display -- "$0" "$region_file"
fi

# A Windows path is passed on as it is; a Unix one goes through the Z: drive Wine maps to /.
case "$region_file" in
  *\\* | ?:*) windows_path=$region_file ;;
  *) windows_path="Z:$(realpath -m "$region_file" | tr / '\\')" ;;
esac
exe="$ZP_WIN_BUILD/zonepick/zonepick.exe"
echo "run: $exe \"$windows_path\""

if [ "$ZP_PRIVATE_DISPLAY" != 1 ]; then
  "$ZP_WINE" "$exe" "$windows_path" && status=0 || status=$?
  echo "run: zonepick ended with exit code $status"
  exit "$status"
fi

shot="$root/build/screenshots/zonepick-start.png"
if /usr/bin/python3 tools/first_screen.py "$windows_path" "$shot"; then
  echo "run: no display here, so the tool ran on the virtual display $DISPLAY"
  echo "run: screenshot of its first screen: $shot"
else
  echo "run: the first box did not show; the screen is in build/screenshots/first-screen-failed.png" >&2
  exit 1
fi
