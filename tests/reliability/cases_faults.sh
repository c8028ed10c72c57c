# shellcheck shell=bash disable=SC2034,SC2154  # globals shared across the sourced files
# Faults while the file is written: a full disk, the folder gone, the process killed between the
# temporary file and the replace. Sourced by worker.sh and table.sh after lib.sh and tools.sh.

# The scratch folder becomes a volume of one page, which the previous file fills: the temporary
# file can be made, its bytes cannot be written.
cell_full_disk() {
  mount -t tmpfs -o size=4k zonepick-full "$E2E_DIR" || e2e_fail "cannot mount a small volume (root?)"
  REL_AT_EXIT+=("cd / && umount '$E2E_DIR'")
  cd "$E2E_DIR" || e2e_fail "no scratch folder"
  rel_file_cell "$(rel_in_dir region.txt)" refused "Disk full"
}
rel_row full-disk 'The disk is full (a volume of 4 KiB that the previous file fills)'
rel_cells cell_full_disk

cell_folder_removed() {
  REL_SETUP=removed rel_file_cell "$(rel_in_dir 'gone\region.txt')" refused \
    "Path not found"
}
rel_row folder-removed 'The file'"'"'s folder, with the previous file, is removed between the start and the save'
rel_cells cell_folder_removed

# When the kill comes, in seconds after the input that completes a save is sent: the save follows
# a mouse button's release within a few milliseconds, the title dialog's OK (the main tool, pressed
# by a program that takes a moment to start) once Wine has hidden the dialog, some 2 s later; so
# the early kills come before it, the later ones after, and some between the temporary file and
# the replace.
rel_kill_delays() {
  if [ "$REL_TOOL" = zonepick ]; then
    echo 0 1 1.5 2 2.25 2.5 3 4
  else
    echo 0 0.005 0.01 0.02 0.03 0.05 0.08 0.12
  fi
}

# One round: the tool started, a selection at a place of its own so that its bytes differ from the
# file's, the tool killed DELAY after the input that completes the save. Sets REL_ROUND_NEW to the
# bytes the save writes, escaped.
rel_kill_round() {
  local delay=$1 offset=$2 top killer
  rel_start_tool "${REL_ARGUMENTS[@]}"
  [ "$REL_TOOL" != zonepick-proto ] || rel_grab
  e2e_geometry "$REL_FORM"
  top=$(rel_picture_top)
  local x1=$((e2e_x + 10 + offset)) y1=$((e2e_y + top + 10)) x2=$((e2e_x + 60 + offset))
  local y2=$((e2e_y + top + 50))
  xdotool mousemove "$x1" "$y1" sleep 0.2 mousedown 1 sleep 0.2 mousemove "$x2" "$y2" sleep 0.2 ||
    e2e_fail "the drag failed"
  local -a completing=(xdotool mouseup 1)
  if [ "$REL_TOOL" = zonepick ]; then
    # The title dialog's OK completes this tool's save.
    xdotool mouseup 1
    rel_wait_boxes "$((REL_BOXES_TAKEN + 1))"
    REL_BOXES_TAKEN=$((REL_BOXES_TAKEN + 1))
    local box
    box=$(grep '^box ' "$REL_OUT/watch" | sed -n "${REL_BOXES_TAKEN}p" | cut -d' ' -f2)
    completing=("$ZP_WINE" "$REL_PROBE" answer "$box" "$REL_OK")
  fi
  (
    sleep "$delay"
    kill -9 "$REL_PID"
  ) &
  killer=$!
  "${completing[@]}"
  wait "$killer" "$REL_PID" 2>/dev/null
  # A box the killed tool showed at the last moment is no box the next round answers.
  sleep 0.2
  REL_BOXES_TAKEN=$(grep -c '^box ' "$REL_OUT/watch")
  if [ "$REL_TOOL" = zonepick-proto ]; then
    REL_ROUND_NEW=$(printf '%d 10 %d 50' $((10 + offset)) $((60 + offset)) | rel_escape)
  else
    REL_ROUND_NEW=$(printf '||\r\n1\r\n%d\r\n10\r\n50\r\n40\r\n' $((10 + offset)) | rel_escape)
  fi
}

cell_killed_mid_save() {
  rel_use_region_file previous
  local old round=0 delay outcomes=""
  local -a delays
  read -r -a delays <<<"$(rel_kill_delays)"
  for delay in "${delays[@]}"; do
    round=$((round + 1))
    old=$(rel_escape <"$REL_WRITTEN")
    rel_kill_round "$delay" "$((round * 5))"
    case "$(rel_escape <"$REL_WRITTEN")" in
      "$old") outcomes+=" old" ;;
      "$REL_ROUND_NEW") outcomes+=" new" ;;
      *) e2e_fail "after the kill $delay s after the save's input the file is neither old nor new:" \
        "$(rel_escape <"$REL_WRITTEN")" ;;
    esac
  done
  e2e_say "files after the kills:$outcomes"
  # A killed process may leave its temporary file; the next save must work beside them all the same.
  REL_KILLED=1
  rel_watch_boxes
  rel_file_cell "$(rel_in_dir region.txt)" saved
  rel_expect "after each of ${#delays[@]} kills (0 to ${delays[-1]} s after the input that completes the save) the old or the new bytes, never a mix; temporary files of killed runs may stay; then a save works: saved, exit code 0" \
    "$(cat "$REL_OUT/expected-boxes")" "$(rel_new_bytes | rel_escape)" \
    "none besides temporary files of killed runs" "$(cat "$REL_OUT/expected-exit")"
}
rel_row killed-mid-save 'The process is killed (kill -9) at a sweep of moments around the save, one round per moment; then a normal save'
rel_cells cell_killed_mid_save
