# shellcheck shell=bash disable=SC2034,SC2154  # globals shared across the sourced files
# The window grabbed: odd titles, a window that hangs, is minimised, tiny or larger than the screen,
# none at all, one that closes during the wait or after the capture. Each cell grabs once, selects
# from (30, 40) to (130, 100) and finishes. Sourced by worker.sh and table.sh after lib.sh and
# tools.sh.

REL_TARGET_IDENTITY='e2e_target.exe\|ZonepickE2ETarget\|'

rel_nothing() { :; }
# Closes the test window the way its close box would.
rel_close_target() { "$ZP_WINE" "$REL_PROBE" close ZonepickE2ETarget "$REL_TARGET_TITLE" || e2e_fail "no test window to close"; }
rel_activate_then_close() {
  rel_activate_target
  rel_close_target
}

# rel_target_cell IDENTITY E2E_TARGET_ARGUMENTS... : the grab of that test window (none when no
# arguments), then a selection. IDENTITY is the region file's first line as the table shows it.
# The proto's picture always fills its form, so it selects whatever it captured. Settings:
#   REL_ACTIVATE     what the person does during the wait (default: a click on the test window)
#   REL_AFTER_GRAB   what happens once the form is back (default: nothing)
rel_target_cell() {
  local identity=$1 shown=$REL_REGION_SHOWN exe="" class=""
  shift
  [ $# = 0 ] || rel_open_target "$@"
  rel_use_region_file previous
  rel_launch "${REL_ARGUMENTS[@]}"
  [ "$REL_TOOL" = zonepick-label ] || [ "$REL_TOOL" = zonepick-proto ] || rel_answer "$REL_OK"
  rel_wait_form
  rel_grab "${REL_ACTIVATE:-rel_activate_target}"
  "${REL_AFTER_GRAB:-rel_nothing}"
  local -a boxes=()
  case "$REL_TOOL" in
    zonepick | zonepick-keys)
      boxes+=("$(rel_box_instructions "$shown")" "$(rel_box_hide_notice)" "$(rel_box_now_select)")
      ;;
  esac
  if [ "$identity" != '\|\|' ]; then
    exe=e2e_target.exe
    class=ZonepickE2ETarget
  fi
  if [ "$REL_TOOL" = zonepick-proto ]; then
    rel_drag 130 100 30 40
  else
    rel_drag 30 40 130 100
    [ "$REL_TOOL" != zonepick ] || { rel_answer "$REL_OK"; boxes+=("$(rel_box_title "$exe" "$class")"); }
  fi
  rel_answer "$REL_OK"
  rel_finish
  boxes+=("$(rel_box_created "$shown")")
  local bytes
  if [ "$REL_TOOL" = zonepick-proto ]; then
    bytes=$REL_COORDINATES
  else
    bytes="$identity\\r\\n1\\r\\n30\\r\\n40\\r\\n100\\r\\n60\\r\\n"
  fi
  rel_expect "saved$([ "$REL_TOOL" = zonepick-proto ] || echo " with the identity $identity"); ended with exit code 0" \
    "$(printf '%s\n' "${boxes[@]}")" "$bytes" none "0 ${REL_EXIT#* }"
}

REL_TARGET_TITLE="Zonepick target"

cell_no_foreground() { REL_ACTIVATE=rel_nothing rel_target_cell '\|\|'; }
rel_row no-foreground 'No window is activated during the wait'
rel_cells cell_no_foreground

cell_title() {
  local title=$1 shown=$2
  rel_target_cell "$REL_TARGET_IDENTITY$shown" "$title" 300 200 320 240
}
rel_row title-300 'The target'"'"'s title is 300 characters long (254 are read)'
rel_edition_cells cell_title "$(printf 't%.0s' {1..300})" 't{254}'
rel_row title-empty 'The target has an empty title'
rel_edition_cells cell_title "" ""
rel_row title-bar 'The title holds "\|": `a|b|c`'
rel_edition_cells cell_title 'a|b|c' 'a\|b\|c'
rel_row title-crlf 'The title holds CR LF: `one\r\ntwo`'
rel_edition_cells cell_title $'one\r\ntwo' 'one  two'
rel_row title-non-ascii 'The title holds non-ASCII characters: `Région αβ`'
rel_edition_cells cell_title 'Région αβ' 'R\xe9gion a\xdf'

cell_target() { rel_target_cell "$REL_TARGET_IDENTITY$REL_TARGET_TITLE" "$@"; }

# A hung target may hold the form back by the title's bounded wait, 2 s, and no more: from the
# activation the form is back within the rest of the 5 s wait, those 2 s and Wine's 2 s or so to
# show a window, with a margin.
REL_HUNG_GRAB_LIMIT=12
rel_activate_and_time() {
  rel_activate_target
  rel_activated_at=$SECONDS
}
rel_check_grab_time() {
  (( SECONDS - rel_activated_at <= REL_HUNG_GRAB_LIMIT )) ||
    e2e_fail "the form came back $((SECONDS - rel_activated_at)) s after the activation"
}
cell_hung_target() {
  REL_ACTIVATE=rel_activate_and_time REL_AFTER_GRAB=rel_check_grab_time \
    cell_target --when-active hang "$REL_TARGET_TITLE" 300 200 320 240
}
rel_row hangs 'The target stops answering once it is activated (the title is read within 2 s; the form is back within 12 s of the activation)'
rel_cells cell_hung_target
rel_row minimised 'The target minimises itself once it is activated'
rel_cells cell_target --when-active minimise "$REL_TARGET_TITLE" 300 200 320 240
rel_row client-1x1 'The target'"'"'s client area is 1 x 1'
rel_cells cell_target "$REL_TARGET_TITLE" 300 200 1 1
rel_row larger-than-screen 'The target'"'"'s client area (1600 x 1300) is larger than the screen (1280 x 1024)'
rel_cells cell_target "$REL_TARGET_TITLE" 300 200 1600 1300

cell_closes_during_wait() { REL_ACTIVATE=rel_activate_then_close rel_target_cell '\|\|' "$REL_TARGET_TITLE" 300 200 320 240; }
rel_row closes-during-wait 'The target is activated, then closes during the wait'
rel_cells cell_closes_during_wait
cell_closes_after_capture() { REL_AFTER_GRAB=rel_close_target cell_target "$REL_TARGET_TITLE" 300 200 320 240; }
rel_row closes-after-capture 'The target closes after the capture, before the selection'
rel_cells cell_closes_after_capture
