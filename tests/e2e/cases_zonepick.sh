# shellcheck shell=bash disable=SC2154  # the tools' globals come from tool_steps.sh
# zonepick.exe end to end: a real grab of e2e_target.exe, real drags over the picture, the region
# file's bytes and the exit codes. Sourced by run_e2e.sh after lib.sh and tool_steps.sh.

zonepick_grab_select_and_finish() {
  local region="$E2E_DIR/region.txt"
  e2e_open_target
  zonepick_start "$region"
  zonepick_grab
  e2e_expect_target_picture "$zonepick_form"

  # Every completed selection rewrites the file, so one grab serves every drag; the file is
  # removed before each so a stale one cannot pass.
  local row
  local -a drags=(
    # x1 y1 x2  y2  typed title  first line
    "30  40 130 100 ''           '$E2E_TARGET_IDENTITY'"
    "130 100 30 40  ''           '$E2E_TARGET_IDENTITY'"
    "130 40  30 100 'FOCUS'      'FOCUS'"
  )
  for row in "${drags[@]}"; do
    eval "set -- $row"
    rm -f "$region"
    e2e_say "drag ($1,$2) to ($3,$4)${5:+, title $5}"
    zonepick_select "$1" "$2" "$3" "$4" "$5"
    e2e_expect_bytes "$region" '%s\r\n1\r\n30\r\n40\r\n100\r\n60\r\n' "$6"
    e2e_key "$zonepick_created_box" Return
    e2e_wait_hidden '^Information$' "$zonepick_created_box"
  done

  e2e_key "$zonepick_form" F8
  e2e_expect_exit_code "$zonepick_pid" 0
  e2e_expect_bytes "$region" '%s\r\n1\r\n30\r\n40\r\n100\r\n60\r\n' FOCUS
}

zonepick_f8_refused_then_f9_aborts() {
  local region="$E2E_DIR/region.txt" box
  zonepick_start "$region"
  # Before any region is saved F8 only shows a box and the tool keeps running.
  e2e_key "$zonepick_form" F8
  e2e_wait_window '^Information$'
  box=$E2E_WINDOW
  kill -0 "$zonepick_pid" 2>/dev/null || e2e_fail "F8 ended the tool before a region was saved"
  e2e_key "$box" Return
  e2e_wait_hidden '^Information$' "$box"
  e2e_key "$zonepick_form" F9
  e2e_expect_exit_code "$zonepick_pid" 1
  e2e_expect_no_file "$region"
}

zonepick_without_argument() {
  e2e_start zonepick "$zonepick_exe"
  zonepick_pid=$E2E_PID
  zonepick_dismiss_information  # the usage
  zonepick_dismiss_information  # the instructions, naming no file
  e2e_expect_exit_code "$zonepick_pid" 1
}

# Before any grab the picture is the red form itself; a selection there still writes the file.
zonepick_cancel_in_the_error_box() {
  local region="$E2E_DIR/missing/region.txt" box
  zonepick_start "$region"
  e2e_drag "$zonepick_form" 30 40 130 100
  e2e_wait_window '^Edit Window Title$'
  e2e_key "$E2E_WINDOW" Return
  e2e_wait_window '^Zonepick$' "$zonepick_form"
  box=$E2E_WINDOW
  kill -0 "$zonepick_pid" 2>/dev/null || e2e_fail "the tool ended at the error"
  e2e_key "$box" Escape  # Cancel
  e2e_expect_exit_code "$zonepick_pid" 1
  [ ! -e "$E2E_DIR/missing" ] || e2e_fail "the missing folder was made"
}

# Names with characters outside the code page: "αβ.txt" (best fit: "aß.txt") and "sub／r.txt" with
# a fullwidth solidus (best fit: "sub/r.txt", a folder).
zonepick_writes_exactly_the_named_file() {
  local name
  for name in 'αβ.txt' 'sub／r.txt'; do
    e2e_say "file $name"
    zonepick_start "$E2E_DIR/$name"
    e2e_drag "$zonepick_form" 30 40 130 100
    e2e_wait_window '^Edit Window Title$'
    e2e_key "$E2E_WINDOW" Return
    zonepick_dismiss_information
    e2e_key "$zonepick_form" F8
    e2e_expect_exit_code "$zonepick_pid" 0
    e2e_expect_bytes "$E2E_DIR/$name" '||\r\n1\r\n30\r\n40\r\n100\r\n60\r\n'
  done
  [ "$(ls "$E2E_DIR" | grep -vc '^expected-')" = 2 ] ||
    e2e_fail "other files were written: $(ls "$E2E_DIR")"
}

# The task bar's close while the confirmation is open: the tool ends at once with exit code 0,
# with no box of ours in between.
zonepick_close_while_the_confirmation_is_open() {
  local region="$E2E_DIR/region.txt"
  zonepick_start "$region"
  e2e_drag "$zonepick_form" 30 40 130 100
  e2e_wait_window '^Edit Window Title$'
  e2e_key "$E2E_WINDOW" Return
  e2e_wait_window '^Information$'
  e2e_request_close ZonepickForm Zonepick
  e2e_expect_exit_code "$zonepick_pid" 0
  e2e_expect_bytes "$region" '||\r\n1\r\n30\r\n40\r\n100\r\n60\r\n'
}

# The arrow keys move the pointer by a pixel (ten with Shift) while the button is held, so the drag
# ends on the exact pixel wanted.
zonepick_drag_with_the_arrow_keys() {
  local region="$E2E_DIR/region.txt"
  zonepick_start "$region"
  e2e_geometry "$zonepick_form"
  xdotool mousemove $((e2e_x + 30)) $((e2e_y + 40)) sleep 0.3 mousedown 1 sleep 0.3 \
    key --delay 100 Right Right Right shift+Down shift+Down Down sleep 0.5 mouseup 1 ||
    e2e_fail "the keyboard drag failed"
  e2e_wait_window '^Edit Window Title$'
  e2e_key "$E2E_WINDOW" Return
  zonepick_dismiss_information
  e2e_key "$zonepick_form" F8
  e2e_expect_exit_code "$zonepick_pid" 0
  e2e_expect_bytes "$region" '||\r\n1\r\n30\r\n40\r\n3\r\n21\r\n'
}

e2e_case zonepick-grab-select-finish zonepick_grab_select_and_finish
e2e_case zonepick-drag-with-arrow-keys zonepick_drag_with_the_arrow_keys
e2e_case zonepick-without-argument zonepick_without_argument
e2e_case zonepick-error-box-cancel zonepick_cancel_in_the_error_box
e2e_case zonepick-exact-file-names zonepick_writes_exactly_the_named_file
e2e_case zonepick-close-during-confirmation zonepick_close_while_the_confirmation_is_open
e2e_case zonepick-f8-refused-f9-aborts zonepick_f8_refused_then_f9_aborts
