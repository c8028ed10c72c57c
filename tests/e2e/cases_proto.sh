# shellcheck shell=bash disable=SC2154  # e2e_x, e2e_y come from lib.sh's e2e_geometry
# zonepick-proto.exe end to end: a real click on Grab, a real grab of e2e_target.exe with the
# pointer standing over it, a real drag over the picture, the coordinates file's bytes and its
# confirmation box, the crop and the exit code. Sourced by run_e2e.sh after lib.sh and
# tool_steps.sh.

# proto_pixel X Y : the colour (RRGGBB) of the form's picture at (X, Y), from a new screenshot.
proto_pixel() {
  local shot
  e2e_geometry "$proto_form"
  shot=$(e2e_screenshot "$E2E_CASE-picture") || e2e_fail "no screenshot"
  convert "$shot" -format "%[hex:p{$((e2e_x + $1)),$((e2e_y + $2))}]" info: 2>/dev/null | cut -c1-6
}

proto_grab_select_crop() {
  local file="$E2E_DIR/coords.txt" box
  e2e_open_target
  proto_start "$file" second
  e2e_geometry "$proto_form"
  # The designed corner is the outer one: the client area lies inside the frame and caption.
  ((e2e_x > 220 && e2e_x < 240 && e2e_y > 117 && e2e_y < 160)) &&
    [ "$e2e_width,$e2e_height" = "758,545" ] ||
    e2e_fail "designed form's client area at $e2e_x,$e2e_y ${e2e_width}x$e2e_height," \
      "expected 758x545 just inside the outer corner 220,117"

  proto_grab

  # The client area pixel for pixel at the picture's top-left. The cursor is not looked for: Wine
  # cannot read the image of another process's cursor, so it draws none (the Wine unit tests
  # check it over a window of their own).
  e2e_geometry "$proto_form"
  local fx=$e2e_x fy=$e2e_y
  e2e_expect_pixels "$((fx + 20)),$((fy + 20))=0000FF" "$((fx + 300)),$((fy + 20))=00FF00" \
    "$((fx + 20)),$((fy + 220))=FFFF00" "$((fx + 300)),$((fy + 220))=00FFFF"

  # Dragged from lower right to upper left: the file holds left top right bottom, no line end.
  e2e_drag "$proto_form" 130 100 30 40
  e2e_wait_window '^Zonepick$'
  box=$E2E_WINDOW
  e2e_expect_bytes "$file" '%s' "30 40 130 100"
  e2e_key "$box" Return
  e2e_wait_hidden '^Zonepick$' "$box"

  # Cropped: 100 x 60 pixels of the blue quadrant at the top-left, the form's colour beyond.
  local left right
  left=$(proto_pixel 99 59)
  right=$(proto_pixel 300 20)
  if [ "$left" != 0000FF ] || [ "$right" = 00FF00 ] || [ "$right" = 0000FF ]; then
    e2e_fail "not cropped: $left at (99, 59), $right at (300, 20)"
  fi

  e2e_key "$proto_form" alt+F4
  e2e_expect_exit_code "$proto_pid" 0
  e2e_expect_bytes "$file" '%s' "30 40 130 100"
}

e2e_case proto-grab-select-crop proto_grab_select_crop
