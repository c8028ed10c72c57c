# shellcheck shell=bash disable=SC2034,SC2154  # globals shared across the sourced files
# Input at awkward moments: during the grab's wait, many presses at once, input while a box is open,
# a right click during the blink, presses that begin outside the picture. Sourced by worker.sh and
# table.sh after lib.sh and tools.sh.

REL_TARGET_LINE="$REL_TARGET_IDENTITY$REL_TARGET_TITLE"

# During the wait the person activates the target, then presses the tool's keys and clicks, over
# the target and over the empty screen: all of it goes to the target or nowhere.
rel_activate_and_press() {
  rel_activate_target
  e2e_geometry "$E2E_TARGET"
  xdotool mousemove $((e2e_x + 50)) $((e2e_y + 50)) sleep 0.2 key F7 F8 F9 click 1 click 3 \
    mousemove 1200 950 sleep 0.2 key F7 F8 F9 click 1 click 3 || e2e_fail "the presses failed"
}
cell_input_during_wait() {
  REL_ACTIVATE=rel_activate_and_press rel_target_cell "$REL_TARGET_LINE" "$REL_TARGET_TITLE" 300 200 320 240
}
rel_row input-during-wait 'F7, F8, F9, left and right clicks during the grab'"'"'s wait, over the target and over the empty screen'
rel_cells cell_input_during_wait

# Five F7 at once: one grab.
cell_many_f7() { REL_GRAB_KEYS="F7 F7 F7 F7 F7" cell_input_during_wait_plain; }
cell_input_during_wait_plain() { rel_target_cell "$REL_TARGET_LINE" "$REL_TARGET_TITLE" 300 200 320 240; }
rel_row many-f7 'F7 pressed five times quickly: one grab'
rel_cell zonepick cell_many_f7
rel_cell zonepick-keys cell_many_f7

# rel_many_presses KEY saved|unsaved : five presses of KEY at once, before or after a save.
cell_many_presses() {
  local key=$1 state=$2 shown=$REL_REGION_SHOWN
  rel_use_region_file previous
  rel_start_tool "${REL_ARGUMENTS[@]}"
  local -a boxes=("$(rel_box_instructions "$shown")")
  local bytes
  bytes=$(rel_previous_bytes | rel_escape)
  if [ "$state" = saved ]; then
    rel_select
    rel_answer "$REL_OK"
    [ "$REL_TOOL" != zonepick ] || boxes+=("$(rel_box_title "" "")")
    boxes+=("$(rel_box_created "$shown")")
    bytes=$(rel_new_bytes | rel_escape)
  fi
  rel_key "$key" "$key" "$key" "$key" "$key"
  if [ "$key" = F8 ] && [ "$state" != saved ]; then
    rel_answer "$REL_OK"
    boxes+=("$(rel_box_please_select)")
    sleep 2  # time for a second box, which must not come
    rel_abort
  else
    rel_end_with "$REL_PID" "$key x5"
  fi
  local words="one box \"Please select a region.\", the tool running; then aborted, exit code 1"
  local exit="1 (F9)"
  if [ "$key" = F9 ]; then
    words="ended at once with exit code 1, the file as it was"
    exit="1 (F9 x5)"
  elif [ "$state" = saved ]; then
    words="ended with exit code 0 after the save"
    exit="0 (F8 x5)"
  fi
  rel_expect "$words" "$(printf '%s\n' "${boxes[@]}")" "$bytes" none "$exit"
}
rel_row many-f8-unsaved 'F8 pressed five times quickly before any region was saved'
rel_cell zonepick cell_many_presses F8 unsaved
rel_cell zonepick-keys cell_many_presses F8 unsaved
rel_row many-f8-saved 'F8 pressed five times quickly after a save'
rel_cell zonepick cell_many_presses F8 saved
rel_cell zonepick-keys cell_many_presses F8 saved
rel_row many-f9 'F9 pressed five times quickly'
rel_cell zonepick cell_many_presses F9 unsaved
rel_cell zonepick-keys cell_many_presses F9 unsaved

# rel_keys_to_box KEY... : keys to the open box, with the pointer over it as a person's would be.
rel_keys_to_box() {
  local id
  for id in $(e2e_visible_windows "^$REL_BOX_CAPTION\$"); do
    local height
    height=$(rel_height "$id")
    [ "$id" != "${REL_FORM:-}" ] && ((height > 0 && height < 500)) || continue
    e2e_key "$id" "$@"
    return
  done
}

rel_form_shown() { [ -n "${REL_FORM:-}" ] && e2e_visible_windows . | grep -qx "$REL_FORM"; }

# At every box: the tool's keys on the box (the label's right click on its label), and a drag over
# the form beside the box; none of it may do anything.
rel_keys_and_drag_at_box() {
  case "$REL_TOOL" in
    zonepick | zonepick-keys) rel_keys_to_box F8 F9 ;;
    zonepick-label) ! rel_form_shown || rel_click_label 3 ;;
  esac
  ! rel_form_shown || rel_drag 30 40 130 100
  sleep 0.5
  kill -0 "$REL_PID" 2>/dev/null || e2e_fail "the tool ended while a box was open"
}

# At every box: a close request to the form, when it is shown (a hidden form cannot be asked).
# Before a save it is refused with a box of its own; after one it ends the tool, box and all.
rel_close_at_box() {
  rel_form_shown || return 0
  local boxes deadline=$((SECONDS + E2E_TIMEOUT))
  boxes=$(grep -c '^box ' "$REL_OUT/watch")
  e2e_request_close ZonepickForm "$([ "$REL_TOOL" = zonepick-proto ] && echo MainForm || echo Zonepick)"
  while ((SECONDS < deadline)); do
    if [ "$(grep -c '^box ' "$REL_OUT/watch")" -gt "$boxes" ]; then
      rel_answer "$REL_OK"
      return
    fi
    if grep -q "^gone $REL_BOX\$" "$REL_OUT/watch"; then
      REL_BOX_TAKEN_AWAY=1
      return
    fi
    sleep 0.1
  done
  e2e_fail "the close request brought neither a box nor the end"
}

# rel_tour_box TEXT FORM_SHOWN : a box the tour expects, and for the close tour the refusal that
# follows it while nothing is saved and the form is shown.
rel_tour_box() {
  tour_boxes+=("$1")
  [ "$REL_AT_BOX_KIND" = close ] && [ "$2" = shown ] && [ -z "$tour_saved" ] &&
    tour_boxes+=("$(rel_box_please_select)")
  return 0
}


# Every kind of box the tool shows, in one run, with REL_AT_BOX at each: the start box, the
# refusal of a read-only file, the refusal to finish unsaved, the grab's boxes, the title dialog
# and the confirmation.
cell_box_tour() {
  REL_AT_BOX_KIND=$1
  local hook=rel_keys_and_drag_at_box shown=$REL_REGION_SHOWN error_shown
  error_shown=$(rel_written_shown "$REL_REGION_SHOWN")
  [ "$1" != close ] || hook=rel_close_at_box
  local -a tour_boxes=()
  local tour_saved="" identity=$REL_TARGET_LINE
  rel_open_target "$REL_TARGET_TITLE" 300 200 320 240
  rel_use_region_file readonly
  REL_AT_BOX=$hook
  rel_launch "${REL_ARGUMENTS[@]}"
  case "$REL_TOOL" in
    zonepick | zonepick-keys)
      rel_answer "$REL_OK"
      rel_tour_box "$(rel_box_instructions "$shown")" hidden
      rel_wait_form
      ;;
    zonepick-label)
      rel_wait_form
      e2e_request_close ZonepickForm Zonepick
      rel_answer "$REL_OK"
      rel_tour_box "$(rel_box_please_select)" shown
      ;;
    zonepick-proto) rel_wait_form ;;
  esac
  rel_select
  [ "$REL_TOOL" != zonepick ] || rel_tour_box "$(rel_box_title "" "")" shown
  rel_answer "$REL_OK"
  rel_tour_box "$(rel_box_error "$error_shown" "Access denied")" shown
  if [ "$REL_TOOL" = zonepick-proto ] && [ "$1" = close ]; then
    # The proto has no close handler: a close ends it, its box with it.
    tour_boxes=("${tour_boxes[@]:0:${#tour_boxes[@]}-1}")
    rel_end_with "$REL_PID" "close at a box"
    rel_expect "a close request at its error box ends it, box and all, with exit code 0" \
      "$(printf '%s\n' "${tour_boxes[@]}")" "$(rel_previous_bytes | rel_escape)" none "0 (close at a box)"
    return
  fi
  chmod u+w "$REL_WRITTEN"
  case "$REL_TOOL" in
    zonepick | zonepick-keys)
      rel_key F8
      rel_answer "$REL_OK"
      rel_tour_box "$(rel_box_please_select)" shown
      rel_grab
      rel_tour_box "$(rel_box_hide_notice)" shown
      rel_tour_box "$(rel_box_now_select)" shown
      rel_drag 30 40 130 100
      ;;
    zonepick-label)
      rel_grab
      rel_drag 30 40 130 100
      ;;
    zonepick-proto)
      identity=""
      rel_select
      ;;
  esac
  if [ "$REL_TOOL" = zonepick ]; then
    rel_answer "$REL_OK"
    rel_tour_box "$(rel_box_title e2e_target.exe ZonepickE2ETarget)" shown
  fi
  tour_saved=1
  rel_answer "$REL_OK"
  rel_tour_box "$(rel_box_created "$shown")" shown
  local bytes="$identity\\r\\n1\\r\\n30\\r\\n40\\r\\n100\\r\\n60\\r\\n"
  [ "$REL_TOOL" != zonepick-proto ] || bytes=$REL_COORDINATES
  if [ "$1" = close ]; then
    rel_end_with "$REL_PID" "close at a box"
    rel_expect "each close request before the save refused in a box of its own, the tool running; the one at the confirmation ends it, box and all, with exit code 0" \
      "$(printf '%s\n' "${tour_boxes[@]}")" "$bytes" none "0 (close at a box)"
  else
    rel_finish
    rel_expect "nothing happens at any box; the refusal, then the save; exit code 0" \
      "$(printf '%s\n' "${tour_boxes[@]}")" "$bytes" none "0 ${REL_EXIT#* }"
  fi
}
rel_row keys-at-boxes 'At every kind of box (a read-only file refused, then made writable and saved): F8 and F9 on the box (the label: a right click on its label) and a drag over the form'
rel_cells cell_box_tour keys
rel_row close-at-boxes 'At every kind of box: a close request to the form'
rel_cells cell_box_tour close

# Cancel in the error box ends the tool with exit code 1, the file as it was (the proto's error box
# has OK alone).
cell_cancel_in_error_box() {
  rel_use_region_file readonly
  rel_start_tool "${REL_ARGUMENTS[@]}"
  rel_select
  rel_answer "$REL_CANCEL"
  rel_end_with "$REL_PID" Cancel
  rel_expect "refused in a clear box (\"Access denied\"); Cancel ends the tool with exit code 1, the file as it was" \
    "$(rel_boxes_before_selection "$REL_REGION_SHOWN")
$(rel_box_error "$(rel_written_shown "$REL_REGION_SHOWN")" "Access denied")" \
    "$(rel_previous_bytes | rel_escape)" none "1 (Cancel)"
}
rel_row cancel-in-error-box 'Cancel in the error box of a refused save (a read-only file)'
rel_edition_cells cell_cancel_in_error_box

# During the blink after a grab: a right click on the label, and queued behind it a left click on
# the label and a drag over the picture; the tool ends at once, with no second grab and no file.
cell_right_click_during_blink() {
  rel_use_region_file previous
  rel_launch "${REL_ARGUMENTS[@]}"
  rel_wait_form
  rel_click_label 1
  e2e_wait_hidden '^Zonepick$' "$REL_FORM"
  rel_wait_form
  e2e_geometry "$REL_FORM"
  local label_x=$((e2e_x + e2e_width / 2)) label_y=$((e2e_y + e2e_height - ${label_bottom_offset:-6}))
  local top
  top=$(rel_picture_top)
  xdotool mousemove "$label_x" "$label_y" click 3 click 1 \
    mousemove $((e2e_x + 50)) $((e2e_y + 50 + top)) mousedown 1 \
    mousemove $((e2e_x + 150)) $((e2e_y + 120 + top)) mouseup 1 || e2e_fail "the clicks failed"
  local started=$SECONDS
  rel_end_with "$REL_PID" "right click"
  # A second grab would have kept it running for its 5 s wait.
  ((SECONDS - started < 4)) || e2e_fail "the tool ran on for $((SECONDS - started)) s after the abort"
  rel_expect "ends at once with exit code 1, the file as it was" "" \
    "$(rel_previous_bytes | rel_escape)" none "1 (right click)"
}
rel_row right-click-during-blink 'A right click on the label during the blink, a left click and a drag queued behind it'
rel_cell zonepick-label cell_right_click_during_blink

# A press outside the picture released over it: on the label (the label edition), on the Grab
# button (the proto). Neither selects; the file stays as it was.
cell_press_outside_picture() {
  local ending
  rel_use_region_file previous
  rel_start_tool "${REL_ARGUMENTS[@]}"
  e2e_geometry "$REL_FORM"
  local top
  top=$(rel_picture_top)
  if [ "$REL_TOOL" = zonepick-label ]; then
    xdotool mousemove $((e2e_x + e2e_width / 2)) $((e2e_y + e2e_height - ${label_bottom_offset:-6})) \
      sleep 0.3 mousedown 1 sleep 0.3 mousemove $((e2e_x + 100)) $((e2e_y + 100 + top)) \
      sleep 0.3 mousemove $((e2e_x + 200)) $((e2e_y + 150 + top)) sleep 0.3 mouseup 1 ||
      e2e_fail "the drag failed"
    sleep 1
    e2e_visible_windows '^Zonepick$' | grep -qx "$REL_FORM" || e2e_fail "the form hid for a grab"
    e2e_request_close ZonepickForm Zonepick
    rel_answer "$REL_OK"
    rel_abort
    ending="refused to close (\"Please select a region.\"); then aborted with exit code 1"
  else
    rel_grab
    e2e_geometry "$REL_FORM"
    # The picture fills the form but for the Grab button along its bottom: the press is on it.
    xdotool mousemove $((e2e_x + e2e_width / 2)) $((e2e_y + e2e_height - 16)) sleep 0.3 mousedown 1 sleep 0.3 \
      mousemove $((e2e_x + 200)) $((e2e_y + 150)) sleep 0.3 mousemove $((e2e_x + 100)) \
      $((e2e_y + 100)) sleep 0.3 mouseup 1 || e2e_fail "the drag failed"
    sleep 1
    rel_finish
    ending="closed with exit code 0"
  fi
  rel_expect "no selection, no file written; $ending" \
    "$([ "$REL_TOOL" = zonepick-proto ] || rel_box_please_select)" \
    "$(rel_previous_bytes | rel_escape)" none "$(rel_abort_exit) ${REL_EXIT#* }"
}
rel_row press-outside-picture 'A press that begins outside the picture (on the label; on the proto'"'"'s Grab button) and ends over it (the key editions'"'"' picture fills their form)'
rel_cell zonepick-label cell_press_outside_picture
rel_cell zonepick-proto cell_press_outside_picture
