# shellcheck shell=bash disable=SC2154  # e2e_x, e2e_y... come from tests/e2e/lib.sh's e2e_geometry
# How each of the four tools is driven in a cell ($REL_TOOL): start, select, finish, abort, which
# file it writes and the boxes it shows. Sourced after tests/reliability/lib.sh.

REL_EDITIONS=(zonepick zonepick-keys zonepick-label)
REL_TOOLS=("${REL_EDITIONS[@]}" zonepick-proto)

# The bytes a selection from (30, 40) to (130, 100) writes, the identity line given.
rel_region_bytes() { printf '%s\r\n1\r\n30\r\n40\r\n100\r\n60\r\n' "$1"; }
REL_COORDINATES="30 40 130 100"
# What lies in the file before the tool runs, so a failure can be seen to keep it.
rel_previous_bytes() {
  if [ "$REL_TOOL" = zonepick-proto ]; then
    printf '1 2 3 4'
  else
    printf 'old.exe|OldClass|Old title\r\n1\r\n1\r\n2\r\n3\r\n4\r\n'
  fi
}

rel_exe() { echo "$ZP_WIN_BUILD/$REL_TOOL/$REL_TOOL.exe"; }

# rel_unix_path ARGUMENT : the file an argument names, as the tool in the scratch folder sees it.
rel_unix_path() {
  local name=$1
  case "$name" in
    Z:*) name=${name#Z:} ;;
    *) name="$E2E_DIR/$name" ;;
  esac
  printf '%s' "${name//\\//}"
}

# rel_launch ARGS... : starts the tool; sets REL_PID.
rel_launch() {
  e2e_start "$REL_TOOL" "$(rel_exe)" "$@"
  REL_PID=$E2E_PID
}

# rel_height WINDOW : its height, 0 once it is gone (a box's X window goes a moment after the box).
rel_height() {
  local HEIGHT=0
  eval "$(xdotool getwindowgeometry --shell "$1" 2>/dev/null | grep -E '^HEIGHT=[0-9]+$')"
  echo "$HEIGHT"
}

# Waits for the tool's own form (not a box of the same caption); sets REL_FORM.
rel_wait_form() {
  local deadline=$((SECONDS + E2E_TIMEOUT)) id=""
  while ((SECONDS < deadline)); do
    if [ "$REL_TOOL" = zonepick-proto ]; then
      id=$(e2e_visible_windows '^MainForm$' | head -1)
    else
      for id in $(e2e_visible_windows '^Zonepick$'); do
        # Boxes of the same caption are far less tall.
        (($(rel_height "$id") >= 500)) && break
        id=""
      done
    fi
    [ -n "$id" ] && { REL_FORM=$id; return 0; }
    sleep 0.2
  done
  e2e_fail "the form of $REL_TOOL did not show"
}

# Waits while the X window of a box that went is still shown: until then the form is not active
# again, and a key pressed for it is lost.
rel_wait_boxes_unmapped() {
  local deadline=$((SECONDS + E2E_TIMEOUT)) id height lingering
  while ((SECONDS < deadline)); do
    lingering=""
    for id in $(e2e_visible_windows '^(Zonepick|Information|Edit Window Title)$'); do
      height=$(rel_height "$id")
      [ "$id" != "$REL_FORM" ] && ((height > 0 && height < 500)) && lingering=1
    done
    [ -n "$lingering" ] || return 0
    sleep 0.2
  done
}

# rel_key KEY... : keys for the form, once no box is left in front of it, with the pointer near its
# top-left corner, away from the middle where boxes show.
rel_key() {
  rel_wait_boxes_unmapped
  e2e_geometry "$REL_FORM"
  xdotool mousemove $((e2e_x + 20)) $((e2e_y + 20)) sleep 0.2 key "$@" || e2e_fail "keys $* failed"
}

# Where the picture starts inside the form's X window, and the label's height from the bottom.
rel_picture_top() { [ "$REL_TOOL" = zonepick-label ] && echo "${label_client_top:-0}" || echo 0; }

rel_click_label() {
  e2e_geometry "$REL_FORM"
  xdotool mousemove $((e2e_x + e2e_width / 2)) $((e2e_y + e2e_height - ${label_bottom_offset:-6})) \
    sleep 0.2 click "$1" || e2e_fail "click on the label failed"
}

# The person's part of a grab by default: a click on the test window, when one is open.
rel_activate_target() { [ -z "${E2E_TARGET:-}" ] || e2e_click "$E2E_TARGET" 0 0; }

# rel_grab [ACTIVATE] : the tool's grab, with the boxes around it answered; during the wait the
# function ACTIVATE (default rel_activate_target) plays the person's part.
rel_grab() {
  case "$REL_TOOL" in
    zonepick | zonepick-keys)
      # shellcheck disable=SC2086  # REL_GRAB_KEYS: keys pressed at once, F7 unless a cell says
      rel_key ${REL_GRAB_KEYS:-F7}
      rel_answer "$REL_OK"  # the tool will hide
      ;;
    zonepick-label) rel_click_label 1 ;;
    zonepick-proto)
      # Grab: the 33-pixel row along the form's bottom, wherever the last grab put the form.
      e2e_geometry "$REL_FORM"
      e2e_click "$REL_FORM" $((e2e_width / 2)) $((e2e_height - 16))
      ;;
  esac
  e2e_wait_hidden "$([ "$REL_TOOL" = zonepick-proto ] && echo '^MainForm$' || echo '^Zonepick$')" \
    "$REL_FORM"
  "${1:-rel_activate_target}"
  rel_wait_form
  case "$REL_TOOL" in
    zonepick | zonepick-keys) rel_answer "$REL_OK" ;;  # now select
    zonepick-label) sleep 1 ;;                         # the blink
  esac
}

# rel_drag X1 Y1 X2 Y2 : over the picture, in picture coordinates.
rel_drag() {
  local top
  top=$(rel_picture_top)
  e2e_drag "$REL_FORM" "$1" $(($2 + top)) "$3" $(($4 + top))
}

# A selection from (30, 40) to (130, 100), made the way each tool takes it: the editions before any
# grab, on their red form; the main tool's title dialog answered with its preset; the proto after a
# grab, dragged the other way round. The box that confirms or refuses is left to the caller.
rel_select() {
  case "$REL_TOOL" in
    zonepick-proto)
      rel_grab
      rel_drag 130 100 30 40
      ;;
    zonepick)
      rel_drag 30 40 130 100
      rel_answer "$REL_OK"  # the title dialog
      ;;
    *) rel_drag 30 40 130 100 ;;
  esac
}

rel_finish() {
  case "$REL_TOOL" in
    zonepick | zonepick-keys)
      rel_key F8
      rel_end_with "$REL_PID" F8
      ;;
    zonepick-label)
      e2e_request_close ZonepickForm Zonepick
      rel_end_with "$REL_PID" close
      ;;
    zonepick-proto)
      e2e_request_close ZonepickForm MainForm
      rel_end_with "$REL_PID" close
      ;;
  esac
}

rel_abort() {
  case "$REL_TOOL" in
    zonepick | zonepick-keys)
      rel_key F9
      rel_end_with "$REL_PID" F9
      ;;
    zonepick-label)
      rel_click_label 3
      rel_end_with "$REL_PID" "right click"
      ;;
    zonepick-proto) rel_finish ;;  # it has no abort: its exit code is always 0
  esac
}

# The boxes each tool shows, as "Caption: text" with the name as the box shows it; a trailing
# "..." matches any rest.
rel_box_instructions() {
  case "$REL_TOOL" in
    zonepick) echo "Information: Press <F7> to grab a region.\r\n...\r\nThe grabbed region will be saved to: \r\n$1" ;;
    zonepick-keys) echo "Zonepick: Press <F7> to grab a region.\r\n...The grabbed region will be saved to: $1" ;;
  esac
}
rel_box_title() { echo "Edit Window Title: Executable: $1\r\nWindow class: $2\r\n..."; }
rel_box_created() {
  case "$REL_TOOL" in
    zonepick) echo "Information: Created file $1\r\n\r\nIf you are not satisfied..." ;;
    zonepick-keys) echo "Zonepick: Created file $1\r\nSelect another region again or press <F8> to close Zonepick." ;;
    zonepick-label) echo "Zonepick: Created file $1\r\nClose Zonepick to continue." ;;
    zonepick-proto) echo "Zonepick: $1" ;;
  esac
}
rel_box_error() {
  if [ "$REL_TOOL" = zonepick-proto ]; then
    echo "Zonepick: Cannot write file \"$1\": $2."
  else
    echo "Zonepick: Cannot write file \"$1\": $2.\n\nChoose OK to carry on, or Cancel to end the program."
  fi
}
# The caption of the tool's own boxes; its error boxes always show the application's title.
rel_box_caption() { [ "$REL_TOOL" = zonepick ] && echo Information || echo Zonepick; }
rel_box_please_select() { echo "$(rel_box_caption): Please select a region."; }

# rel_boxes_before_selection SHOWN : what each tool shows from its start to its confirmation or
# error box, that one left out.
rel_boxes_before_selection() {
  case "$REL_TOOL" in
    zonepick) printf '%s\n%s\n' "$(rel_box_instructions "$1")" "$(rel_box_title "" "")" ;;
    zonepick-keys) printf '%s\n' "$(rel_box_instructions "$1")" ;;
  esac
}

# rel_start_tool ARGS... : starts the tool, answers its start box (the key editions) and waits
# for its form. The proto gets a target to grab from first.
rel_start_tool() {
  [ "$REL_TOOL" != zonepick-proto ] || [ -n "${E2E_TARGET:-}" ] || e2e_open_target
  rel_launch "$@"
  case "$REL_TOOL" in
    zonepick | zonepick-keys) rel_answer "$REL_OK" ;;
  esac
  rel_wait_form
}

# After a refusal the tool must still run with its form shown.
rel_expect_running() {
  kill -0 "$REL_PID" 2>/dev/null || e2e_fail "the tool ended at the error box"
  rel_wait_form
}

# rel_prepare SETUP : puts the written file's previous state in place: previous (its previous
# bytes), readonly (the same, read-only), held (the same, held open with no sharing by another
# program), folder (a folder of that name), none.
rel_prepare() {
  case "$1" in
    previous | readonly | held)
      mkdir -p "$(dirname "$REL_WRITTEN")"
      rel_previous_bytes >"$REL_WRITTEN"
      ;;
    folder) mkdir -p "$REL_WRITTEN" ;;
    removed) mkdir -p "$(dirname "$REL_WRITTEN")" ;;
  esac
  case "$1" in
    readonly) chmod a-w "$REL_WRITTEN" ;;
    held)
      e2e_start holder "$REL_PROBE" hold "$(e2e_windows_path "$REL_WRITTEN")" 600
      local deadline=$((SECONDS + E2E_TIMEOUT))
      until grep -q held "$E2E_LOGS/$E2E_CASE-holder.log"; do
        ((SECONDS < deadline)) || e2e_fail "the file could not be held open"
        sleep 0.1
      done
      ;;
  esac
}

# What the written file held before the tool ran, escaped as the table shows it.
rel_previous_description() {
  if [ -z "$REL_WRITTEN" ]; then
    echo "(no file named)"
    return
  fi
  case "$1" in
    previous | readonly | held) rel_previous_bytes | rel_escape ;;
    folder) echo "(a folder)" ;;
    *) echo "(none)" ;;
  esac
}

# In the scratch folder, by its full Windows name.
rel_in_dir() { printf '%s\\%s' "$REL_DIR_WINDOWS" "$1"; }

# rel_shown NAME : a name as boxes show it, escaped as the table shows it.
rel_shown() { printf '%s' "$1" | rel_escape "$REL_DIR_WINDOWS"; }
# rel_written_shown SHOWN : the file written for the shown argument, as error boxes name it.
rel_written_shown() { [ "$REL_TOOL" = zonepick-label ] && echo "$1.cfg" || echo "$1"; }

# rel_use_file ARGUMENT SETUP : the cell's file is the one ARGUMENT names (the label edition writes
# it with ".cfg" appended), in the state SETUP (rel_prepare); sets REL_WRITTEN and REL_ARGUMENTS,
# the proto's with a second argument so that it writes. An empty argument names no file: whatever
# appears then is a leftover.
rel_use_file() {
  REL_ARGUMENTS=("$1")
  [ "$REL_TOOL" != zonepick-proto ] || REL_ARGUMENTS+=(second)
  REL_WRITTEN=""
  if [ -n "$1" ]; then
    REL_WRITTEN=$(rel_unix_path "$1")
    [ "$REL_TOOL" != zonepick-label ] || REL_WRITTEN+=.cfg
  fi
  rel_prepare "$2"
}

# rel_use_region_file SETUP : the file most cells use, <dir>\region.txt.
rel_use_region_file() { rel_use_file "$(rel_in_dir region.txt)" "$1"; }
REL_REGION_SHOWN='<dir>\\region.txt'

# rel_file_cell ARGUMENT saved|refused [REASON] : the tool started with ARGUMENT (and the proto with
# a second one), one selection, then the tool ended: after a save the way it finishes, after a
# refusal (OK in the clear box, the tool still running) the way it aborts. Settings:
#   REL_SETUP   the written file's state before (rel_prepare; default previous)
#   REL_SHOWN   the argument as boxes show it, in the ANSI code page (default: the argument)
rel_file_cell() {
  local argument=$1 outcome=$2 reason=${3:-} shown setup=${REL_SETUP:-previous} ending
  shown=$(rel_shown "${REL_SHOWN-$argument}")
  rel_use_file "$argument" "$setup"
  rel_start_tool "${REL_ARGUMENTS[@]}"
  # The folder goes while the tool runs.
  [ "$setup" != removed ] || rm -rf "$(dirname "$REL_WRITTEN")"
  rel_select
  rel_answer "$REL_OK"
  if [ "$outcome" = saved ]; then
    rel_finish
  else
    rel_expect_running
    rel_abort
  fi
  ending=${REL_EXIT#* }
  if [ "$outcome" = saved ]; then
    rel_expect "saved; ended with exit code 0" \
      "$(rel_boxes_before_selection "$shown")
$(rel_box_created "$shown")" \
      "$(rel_new_bytes | rel_escape)" none "0 $ending"
  else
    local error_shown=$shown
    [ -z "$argument" ] || error_shown=$(rel_written_shown "$shown")
    rel_expect "refused in a clear box (\"$reason\"), previous state kept, tool still running; then $(rel_abort_words)" \
      "$(rel_boxes_before_selection "$shown")
$(rel_box_error "$error_shown" "$reason")" \
      "$(rel_previous_description "$setup")" none "$(rel_abort_exit) $ending"
  fi
}

# The new bytes of a selection: the editions before any grab have no identity ("||").
rel_new_bytes() {
  if [ "$REL_TOOL" = zonepick-proto ]; then printf '%s' "$REL_COORDINATES"; else rel_region_bytes '||'; fi
}
rel_abort_exit() { [ "$REL_TOOL" = zonepick-proto ] && echo 0 || echo 1; }
rel_abort_words() {
  [ "$REL_TOOL" = zonepick-proto ] && echo "closed, exit code 0 (the proto has no other)" ||
    echo "aborted, exit code 1"
}

rel_box_hide_notice() { echo "$(rel_box_caption): Zonepick will hide itself now.\r\nPlease activate the target window within 5 seconds and wait..."; }
rel_box_now_select() { echo "$(rel_box_caption): Now select the region to grab."; }

# rel_open_target E2E_TARGET_ARGUMENTS... : the test window, found by its program's X class since
# its title may be anything; sets E2E_TARGET.
rel_open_target() {
  e2e_start target "$ZP_WIN_BUILD/tests/e2e/e2e_target.exe" "$@"
  local deadline=$((SECONDS + E2E_TIMEOUT))
  until E2E_TARGET=$(xdotool search --onlyvisible --classname '^e2e_target\.exe$' 2>/dev/null | head -1) &&
    [ -n "$E2E_TARGET" ]; do
    ((SECONDS < deadline)) || e2e_fail "the test window did not show"
    sleep 0.2
  done
}
