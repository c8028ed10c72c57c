# shellcheck shell=bash disable=SC2154  # the tools' globals come from tool_steps.sh
# The user guide's batch example end to end: docs/pick-region.bat as it stands, beside zonepick.exe
# and zonepick-find.exe as in the package, run by Wine's cmd; the person grabs, selects and
# finishes, or aborts, and the example reports where it clicked, or why it did not, with its exit
# code. Wine has no PowerShell, so the guide's
# PowerShell example is not run here. Sourced by run_e2e.sh after lib.sh and tool_steps.sh.

# Starts the example from a copy beside copies of zonepick.exe and zonepick-find.exe; sets
# example_pid.
example_start() {
  cp "$ZP_ROOT/docs/pick-region.bat" "$zonepick_exe" "$ZP_WIN_BUILD/zonepick-find/zonepick-find.exe" \
    "$E2E_DIR/" || e2e_fail "could not copy"
  e2e_start example "$WINEPREFIX/drive_c/windows/system32/cmd.exe" /c \
    "$(e2e_windows_path "$E2E_DIR/pick-region.bat")"
  example_pid=$E2E_PID
}

# example_expect_output LINE... : the example printed exactly these lines.
example_expect_output() {
  local expected got
  expected=$(printf '%s\n' "$@")
  got=$(tr -d '\r' <"$E2E_LOGS/$E2E_CASE-example.log")
  [ "$got" = "$expected" ] || e2e_fail "the example printed:"$'\n'"$got"$'\n'"expected:"$'\n'"$expected"
}

example_reports_the_region() {
  e2e_open_target
  example_start
  zonepick_await_form
  zonepick_grab
  zonepick_select 130 100 30 40 ''
  zonepick_dismiss_information
  e2e_key "$zonepick_form" F8
  e2e_expect_exit_code "$example_pid" 0
  local left=${E2E_TARGET_GEOMETRY[0]} top=${E2E_TARGET_GEOMETRY[1]}
  example_expect_output \
    "Region on the screen: left $((left + 30)), top $((top + 40)), width 100, height 60" \
    "Clicked its middle: $((left + 80)), $((top + 70))"
}

# Before any grab a selection on the form itself still writes the file; FOCUS as the title makes
# the first line FOCUS alone. Once zonepick has gone, no window is in front here, so zonepick-find
# finds none (exit code 2) and the example says so (its log holds zonepick-find's error too).
example_reports_focus() {
  example_start
  zonepick_await_form
  zonepick_select 10 20 50 80 FOCUS
  zonepick_dismiss_information
  e2e_key "$zonepick_form" F8
  e2e_expect_exit_code "$example_pid" 2
  example_expect_output 'zonepick-find: no window matches "FOCUS"' \
    "Not clicked: zonepick-find ended with exit code 2."
}

example_reports_an_abort() {
  example_start
  zonepick_await_form
  e2e_key "$zonepick_form" F9
  e2e_expect_exit_code "$example_pid" 1
  example_expect_output "No region: the person aborted."
}

e2e_case script-example-bat-region example_reports_the_region
e2e_case script-example-bat-focus example_reports_focus
e2e_case script-example-bat-abort example_reports_an_abort
