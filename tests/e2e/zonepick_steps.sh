# shellcheck shell=bash
# A person's first steps with zonepick.exe: start it, grab e2e_target.exe. Sourced after lib.sh by
# the end-to-end cases and by tools/bench.sh, which measures the tool at that point.

# shellcheck disable=SC2034  # zonepick_pid and zonepick_form are read by whoever sourced this

zonepick_exe="$ZP_WIN_BUILD/zonepick/zonepick.exe"

# Starts zonepick.exe with the region file, dismisses the instruction box, and waits for the form.
# Sets zonepick_pid and zonepick_form.
zonepick_start() {
  e2e_start zonepick "$zonepick_exe" "$(e2e_windows_path "$1")"
  zonepick_pid=$E2E_PID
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
