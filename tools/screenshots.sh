#!/usr/bin/env bash
# Takes the user guide's pictures from the real programs, under Wine on a virtual display of its
# own, and saves them in docs/: each tool with e2e_target.exe captured and a band being drawn, and
# the main tool's title dialog. Builds first. Usage: tools/screenshots.sh
#
# One function per picture, listed at the end. Each runs as an end-to-end case (tests/e2e/lib.sh),
# so E2E_ONLY=REGEX picks pictures by name, and a step that fails names itself and leaves a
# screenshot of the whole screen in build/screenshots/ while the picture in docs/ stays as it was.
# The last line is lib.sh's tally; the exit code is non-zero when a picture could not be taken.
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root" || exit 1
tools/build.sh || exit 1
# Room for the prototype's designed form, whose Grab button must be on the screen to be clicked.
screen_width=1024
screen_height=768
export ZP_SCREEN="${screen_width}x${screen_height}x24"
source tools/wine-env.sh || exit 1
source tests/e2e/lib.sh
source tests/e2e/tool_steps.sh

# The tools write where a script author's files would be, and the main tool's hint shows it.
mkdir -p "$WINEPREFIX/drive_c/scripts" docs
region_file='C:\scripts\region.txt'

# save_picture NAME X Y WIDTH HEIGHT [PERCENT] : that part of the screen, scaled to PERCENT, as
# docs/NAME.png.
save_picture() {
  local shot scale=()
  shot=$(e2e_screenshot "$E2E_CASE") || e2e_fail "no screenshot"
  [ -z "${6:-}" ] || scale=(-resize "$6%")
  convert "$shot" -crop "$4x$5+$2+$3" +repage "${scale[@]}" -strip "$root/docs/$1.png" ||
    e2e_fail "could not save docs/$1.png"
  e2e_say "saved docs/$1.png"
}

# The band from (40, 50) to (200, 170) of the picture, held there: across all four quadrants.
drag_band() { e2e_press_and_move "$1" 40 50 200 170; }

picture_zonepick_select() {
  e2e_open_target
  zonepick_start "$region_file"
  zonepick_grab
  drag_band "$zonepick_form"
  # The form fills the screen: its top-left corner holds the picture.
  save_picture zonepick-select 0 0 640 360
  e2e_release
}

picture_zonepick_title_dialog() {
  e2e_open_target
  zonepick_start "$region_file"
  zonepick_grab
  drag_band "$zonepick_form"
  e2e_release
  e2e_wait_window '^Edit Window Title$'
  sleep 1  # mapped before it is painted
  e2e_geometry "$E2E_WINDOW"
  save_picture zonepick-title-dialog $((e2e_x - 12)) $((e2e_y - 12)) $((e2e_width + 24)) \
    $((e2e_height + 24))
}

picture_zonepick_keys_select() {
  e2e_open_target
  keys_start "$region_file"
  keys_grab
  drag_band "$keys_form"
  save_picture zonepick-keys-select 0 0 640 360
  e2e_release
}

picture_zonepick_label_select() {
  e2e_open_target
  label_start "$region_file"
  label_grab
  drag_band "$label_form"
  # The whole window, with its label along the bottom.
  e2e_geometry "$label_form"
  save_picture zonepick-label-select "$e2e_x" "$e2e_y" "$e2e_width" "$e2e_height"
  e2e_release
}

picture_zonepick_proto_select() {
  e2e_open_target
  proto_start "${region_file%region.txt}coords.txt" second
  proto_grab
  drag_band "$proto_form"
  # After a grab the form covers the screen, with the Grab button along the bottom.
  save_picture zonepick-proto-select 0 0 "$screen_width" "$screen_height" 62.5
  e2e_release
}

e2e_case zonepick-select picture_zonepick_select
e2e_case zonepick-title-dialog picture_zonepick_title_dialog
e2e_case zonepick-keys-select picture_zonepick_keys_select
e2e_case zonepick-label-select picture_zonepick_label_select
e2e_case zonepick-proto-select picture_zonepick_proto_select
e2e_summary
