# shellcheck shell=bash disable=SC2154  # the tools' globals come from tool_steps.sh
# zonepick-keys.exe end to end: its plain boxes (captioned like its form, so a box is told from the
# form by the form's known window), a real grab from the target's own device context, a real drag,
# the region file's bytes and both exit codes. Sourced by run_e2e.sh after lib.sh and
# tool_steps.sh.

keys_grab_select_and_finish() {
  local region="$E2E_DIR/region.txt"
  e2e_open_target
  keys_start "$region"
  keys_grab
  e2e_expect_target_picture "$keys_form"
  e2e_drag "$keys_form" 130 100 30 40
  keys_dismiss_box
  e2e_expect_bytes "$region" '%s\r\n1\r\n30\r\n40\r\n100\r\n60\r\n' "$E2E_TARGET_IDENTITY"
  e2e_key "$keys_form" F8
  e2e_expect_exit_code "$keys_pid" 0
}

keys_f9_aborts() {
  local region="$E2E_DIR/region.txt"
  keys_start "$region"
  e2e_key "$keys_form" F9
  e2e_expect_exit_code "$keys_pid" 1
  e2e_expect_no_file "$region"
}

e2e_case zonepick-keys-grab-select-finish keys_grab_select_and_finish
e2e_case zonepick-keys-f9-aborts keys_f9_aborts
