#!/usr/bin/env bash
# Makes bench/search_screen.png, the screen the picture search benchmark searches: Wine's own
# Notepad (twice, with text of this repository), Registry Editor and Wine configuration, placed to
# fill a 1920 x 1080 screen, captured with ImageMagick. Run it inside a display and a prefix:
#   tools/wine-env.py --screen 1920x1080x24 --tag shot bench/make_search_screen.sh
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sed -n 1,60p "$root/README.md" | fold -w 120 -s > "$work/readme.txt"
cat "$root/zonepick-find/picture_compare.cpp" > "$work/code.txt"
head -60 "$root/zonepick-find/find.cpp" >> "$work/code.txt"
cd "$work"

# Notepad opens where its settings say.
notepad() {  # x y width height file
  local setting value
  for setting in X:$1 Y:$2 DX:$3 DY:$4; do
    value=${setting#*:}
    "$ZP_WINE" reg add 'HKCU\Software\Microsoft\Notepad' /v "iWindowPos${setting%%:*}" /t REG_DWORD \
      /d "$value" /f > /dev/null 2>&1
  done
  "$ZP_WINE" notepad "$5" &
  sleep 4
}
notepad 0 0 1110 625 readme.txt
notepad 470 620 1450 460 code.txt
"$ZP_WINE" regedit &
sleep 4
"$ZP_WINE" winecfg &
sleep 5
xdotool windowmove "$(xdotool search --name '^Registry Editor$' | head -1)" 1100 0
xdotool windowmove "$(xdotool search --name '^Wine configuration$' | head -1)" 0 620
sleep 2
xdotool mousemove 1900 1075
sleep 1
import -window root "$root/bench/search_screen.png"
