# shellcheck shell=bash disable=SC2154  # e2e_width, e2e_height come from lib.sh's e2e_geometry
# zonepick-label.exe end to end: a real left click on its yellow label, the grab and the blink, a
# real drag, the "<argument>.cfg" file's bytes, Alt+F4 to finish (exit code 0) and a right click on
# the label to abort (exit code 1). Sourced by run_e2e.sh after lib.sh and tool_steps.sh.

label_grab_select_and_close() {
  local region="$E2E_DIR/region" box
  e2e_open_target
  label_start "$region"
  label_grab
  e2e_expect_target_picture "$label_form" "$label_client_top"
  e2e_drag "$label_form" 30 $((40 + label_client_top)) 130 $((100 + label_client_top))
  e2e_wait_window '^Zonepick$' "$label_form"
  box=$E2E_WINDOW
  e2e_expect_bytes "$region.cfg" '%s\r\n1\r\n30\r\n40\r\n100\r\n60\r\n' "$E2E_TARGET_IDENTITY"
  e2e_expect_no_file "$region"
  e2e_key "$box" Return
  e2e_wait_hidden '^Zonepick$' "$box"
  e2e_key "$label_form" alt+F4
  e2e_expect_exit_code "$label_pid" 0
}

label_right_click_aborts() {
  local region="$E2E_DIR/region"
  label_start "$region"
  label_click_label 3
  e2e_expect_exit_code "$label_pid" 1
  e2e_expect_no_file "$region.cfg"
}

# A press on the label released over the picture is neither a click on the label nor a selection:
# no grab starts, no file is written, and closing is still refused.
label_press_on_label_release_over_picture() {
  local region="$E2E_DIR/region" box
  label_start "$region"
  e2e_geometry "$label_form"
  xdotool mousemove $((e2e_x + e2e_width / 2)) $((e2e_y + e2e_height - label_bottom_offset)) \
    sleep 0.3 mousedown 1 sleep 0.3 mousemove $((e2e_x + 100)) $((e2e_y + 100 + label_client_top)) \
    sleep 0.3 mousemove $((e2e_x + 200)) $((e2e_y + 150 + label_client_top)) sleep 0.3 mouseup 1 ||
    e2e_fail "the drag from the label failed"
  sleep 1
  e2e_visible_windows '^Zonepick$' | grep -qx "$label_form" || e2e_fail "the form hid for a grab"
  e2e_key "$label_form" alt+F4
  e2e_wait_window '^Zonepick$' "$label_form"  # "Please select a region."
  box=$E2E_WINDOW
  e2e_key "$box" Return
  e2e_wait_hidden '^Zonepick$' "$box"
  label_click_label 3
  e2e_expect_exit_code "$label_pid" 1
  e2e_expect_no_file "$region.cfg"
}

# During the blink, a right click on the label and, queued behind it, a left click on the label
# and a drag over the picture: the tool ends with exit code 1 without a second grab or a file.
label_abort_during_the_blink() {
  local region="$E2E_DIR/region" started
  label_start "$region"
  label_click_label 1
  e2e_wait_hidden '^Zonepick$' "$label_form"
  e2e_wait_window '^Zonepick$'
  e2e_geometry "$label_form"
  local label_x=$((e2e_x + e2e_width / 2)) label_y=$((e2e_y + e2e_height - label_bottom_offset))
  xdotool mousemove "$label_x" "$label_y" click 3 click 1 \
    mousemove $((e2e_x + 50)) $((e2e_y + 50 + label_client_top)) mousedown 1 \
    mousemove $((e2e_x + 150)) $((e2e_y + 120 + label_client_top)) mouseup 1 ||
    e2e_fail "the clicks failed"
  started=$SECONDS
  e2e_expect_exit_code "$label_pid" 1
  # A second grab would have kept it running for its 5 s wait.
  ((SECONDS - started < 4)) || e2e_fail "the tool ran on for $((SECONDS - started)) s after the abort"
  e2e_expect_no_file "$region.cfg"
}

e2e_case zonepick-label-grab-select-close label_grab_select_and_close
e2e_case zonepick-label-right-click-aborts label_right_click_aborts
e2e_case zonepick-label-press-label-release-picture label_press_on_label_release_over_picture
e2e_case zonepick-label-abort-during-blink label_abort_during_the_blink
