# shellcheck shell=bash disable=SC2154,SC2034
# (e2e_x, e2e_y... come from lib.sh's e2e_geometry; the *_pid, *_form and *_box globals set here
# are read by the case files.)
# The steps a person takes with each tool: start it, grab e2e_target.exe, answer its boxes. Shared
# by the end-to-end cases and tools/screenshots.sh; sourced after lib.sh. A grab clicks the target
# (lib.sh's E2E_TARGET, opened with e2e_open_target) within the tool's 5 s wait.

zonepick_exe="$ZP_WIN_BUILD/zonepick/zonepick.exe"
keys_exe="$ZP_WIN_BUILD/zonepick-keys/zonepick-keys.exe"
label_exe="$ZP_WIN_BUILD/zonepick-label/zonepick-label.exe"
proto_exe="$ZP_WIN_BUILD/zonepick-proto/zonepick-proto.exe"

# --- zonepick: topmost "Information" boxes, F7 grabs, the title dialog after each selection.

# Starts zonepick.exe with the region file and waits for its form (zonepick_await_form).
zonepick_start() {
  e2e_start zonepick "$zonepick_exe" "$(e2e_windows_path "$1")"
  zonepick_pid=$E2E_PID
  zonepick_await_form
}

# Dismisses the instruction box of a zonepick.exe that is starting, however it was started, and
# waits for the form. Sets zonepick_form.
zonepick_await_form() {
  e2e_wait_window '^Information$'
  # Stays above every window, though the form does not yet.
  e2e_expect_topmost '#32770' Information
  local box=$E2E_WINDOW
  e2e_key "$box" Return
  e2e_wait_hidden '^Information$' "$box"
  e2e_wait_window '^Zonepick$'
  zonepick_form=$E2E_WINDOW
}

# Info box, hide, 5 s in which a click activates the target, capture, "Now select..." box.
zonepick_grab() {
  local box
  e2e_key "$zonepick_form" F7
  e2e_wait_window '^Information$'
  box=$E2E_WINDOW
  e2e_key "$box" Return
  e2e_wait_hidden '^Information$' "$box"
  e2e_wait_hidden '^Zonepick$' "$zonepick_form"
  e2e_click "$E2E_TARGET" 10 10
  e2e_wait_window '^Information$' "$box"
  box=$E2E_WINDOW
  e2e_wait_window '^Zonepick$'
  zonepick_form=$E2E_WINDOW
  # Back over every window, and so is its box.
  e2e_expect_topmost ZonepickForm Zonepick
  e2e_expect_topmost '#32770' Information
  e2e_key "$box" Return
  e2e_wait_hidden '^Information$' "$box"
}

# zonepick_dismiss_information : presses Return in the open "Information" box and waits until it
# is gone.
zonepick_dismiss_information() {
  e2e_wait_window '^Information$'
  local box=$E2E_WINDOW
  e2e_key "$box" Return
  e2e_wait_hidden '^Information$' "$box"
}

# zonepick_answer_title TITLE_KEYS : answers the open title dialog, empty to keep the preset title,
# else the text that replaces it, and waits for the "Created file" box; sets zonepick_created_box.
zonepick_answer_title() {
  local dialog
  e2e_wait_window '^Edit Window Title$'
  dialog=$E2E_WINDOW
  if [ -n "$1" ]; then
    e2e_key "$dialog" End shift+Home
    e2e_type "$dialog" "$1"
  fi
  e2e_key "$dialog" Return
  e2e_wait_hidden '^Edit Window Title$' "$dialog"
  e2e_wait_window '^Information$'
  zonepick_created_box=$E2E_WINDOW
}

# zonepick_select X1 Y1 X2 Y2 TITLE_KEYS : drags over the picture and answers the title dialog.
zonepick_select() {
  e2e_drag "$zonepick_form" "$1" "$2" "$3" "$4"
  zonepick_answer_title "$5"
}

# --- zonepick-keys: plain boxes captioned like its form, so a box is told from the form by the
# form's known window.

# Dismisses the box captioned Zonepick that is not the form; waits until it is gone.
keys_dismiss_box() {
  e2e_wait_window '^Zonepick$' "${keys_form:-}"
  local box=$E2E_WINDOW
  e2e_key "$box" Return
  e2e_wait_hidden '^Zonepick$' "$box"
}

# Sets keys_pid and keys_form.
keys_start() {
  keys_form=""
  e2e_start zonepick-keys "$keys_exe" "$(e2e_windows_path "$1")"
  keys_pid=$E2E_PID
  keys_dismiss_box
  e2e_wait_window '^Zonepick$'
  keys_form=$E2E_WINDOW
}

keys_grab() {
  e2e_key "$keys_form" F7
  keys_dismiss_box
  e2e_wait_hidden '^Zonepick$' "$keys_form"
  e2e_click "$E2E_TARGET" 10 10
  keys_dismiss_box
}

# --- zonepick-label: an ordinary maximised window and its yellow label along the bottom.

# Where the label and the picture sit inside the X window of the maximised form: the caption bar
# that Wine draws without a window manager lies above the client area.
label_bottom_offset=${label_bottom_offset:-6}
label_client_top=${label_client_top:-0}

# Sets label_pid and label_form.
label_start() {
  e2e_start zonepick-label "$label_exe" "$(e2e_windows_path "$1")"
  label_pid=$E2E_PID
  e2e_wait_window '^Zonepick$'
  label_form=$E2E_WINDOW
}

# label_click_label BUTTON : a click in the middle of the label along the window's bottom edge.
label_click_label() {
  e2e_geometry "$label_form"
  xdotool mousemove $((e2e_x + e2e_width / 2)) $((e2e_y + e2e_height - label_bottom_offset)) \
    sleep 0.3 click "$1" || e2e_fail "click on the label failed"
}

# A left click on the label, the target activated within the wait, the form back and blinking.
label_grab() {
  label_click_label 1
  e2e_wait_hidden '^Zonepick$' "$label_form"
  e2e_click "$E2E_TARGET" 10 10
  e2e_wait_window '^Zonepick$'
  [ "$E2E_WINDOW" = "$label_form" ] || e2e_fail "a new window $E2E_WINDOW came back instead of the form"
  sleep 1  # the blink
}

# --- zonepick-proto: a designed form captioned MainForm with a Grab button under the picture.
#
# Without a window manager nobody draws frames, so the form's X window is its client area: window
# coordinates are client coordinates, and the picture starts at the form's (0, 0).

# proto_start FILE [ARGS...] : sets proto_pid and proto_form.
proto_start() {
  local file=$1
  shift
  e2e_start proto "$proto_exe" "$(e2e_windows_path "$file")" "$@"
  proto_pid=$E2E_PID
  e2e_wait_window '^MainForm$'
  proto_form=$E2E_WINDOW
}

# A click on Grab (the 33-pixel row under the picture), the target activated within the wait with
# the pointer left standing over it, and the form back.
proto_grab() {
  e2e_geometry "$proto_form"
  e2e_click "$proto_form" $((e2e_width / 2)) $((e2e_height - 17))
  e2e_wait_hidden '^MainForm$' "$proto_form"
  e2e_click "$E2E_TARGET" 10 10
  e2e_geometry "$E2E_TARGET"
  xdotool mousemove $((e2e_x + 100)) $((e2e_y + 80)) || e2e_fail "could not move the pointer"
  e2e_wait_window '^MainForm$'
  proto_form=$E2E_WINDOW
}
