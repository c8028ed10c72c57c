# shellcheck shell=bash disable=SC2034,SC2154  # globals shared across the sourced files
# The reliability table's machinery, sourced after tests/e2e/lib.sh: rows, cells, what a cell saw
# and the check of a cell against what it expected.
#
# A case file declares rows and, for each tool a row applies to, a cell:
#   rel_row ID 'what the row tries'
#   rel_cell TOOL FUNCTION ARGS...
# A worker (REL_MODE=run, REL_TOOL=one tool) runs its tool's cells; the table (REL_MODE=list) only
# reads which rows and cells there are. A cell runs in a subshell with an empty scratch folder
# $E2E_DIR as the current folder and a folder of its own results, $REL_OUT:
#   expected  the outcome it is checked against, in words
#   expected-boxes, expected-file, expected-leftovers, expected-exit   the same, as the check reads it
#   boxes, file, leftovers, exit   what happened
#   verdict   "pass", or what broke the rule
# Every text is kept escaped (rel_escape), with the scratch folder's Windows path as <dir>.

# The case files, in the order of the table's rows.
REL_CASE_FILES=(cases_command_line.sh cases_target.sh cases_faults.sh cases_input.sh)
REL_WORK="$ZP_ROOT/build/reliability/cells"
REL_RESULTS="$ZP_ROOT/build/reliability/results"
REL_PROBE="${ZP_WIN_BUILD:-}/tests/e2e/e2e_probe.exe"
REL_OK=1
REL_CANCEL=2

# rel_escape [DIR_WINDOWS_PATH] : stdin's bytes on one line, as C writes them: "\" as \\, CR, LF
# and tab as \r \n \t, other bytes outside printable ASCII as \xNN; "|" as "\|" (it ends a table
# cell), a run of ten or more of one character as c{N}, and the Windows path given as <dir>.
rel_escape() {
  REL_ESCAPE_DIR=${1:-} perl -0777 -ne '
    my $dir = $ENV{REL_ESCAPE_DIR};
    s/\Q$dir\E/<dir>/g if length $dir;
    s/\\/\\\\/g;
    s/\r/\\r/g; s/\n/\\n/g; s/\t/\\t/g;
    s/([^\x20-\x7e])/sprintf("\\x%02x", ord $1)/ge;
    s/\|/\\|/g;
    s/(([^\\])\2{9,})/$2 . "{" . length($1) . "}"/ge;
    print'
}

rel_unhex() { [ "$1" = - ] || perl -e 'print pack("H*", $ARGV[0])' "$1"; }

rel_row() {
  REL_ROW_ID=$1
  [ "$REL_MODE" != list ] || printf 'row\t%s\t%s\n' "$1" "$2"
}

# rel_cell TOOL FUNCTION ARGS...
rel_cell() {
  local tool=$1
  shift
  if [ "$REL_MODE" = list ]; then
    printf 'cell\t%s\t%s\n' "$REL_ROW_ID" "$tool"
    return 0
  fi
  [ "$tool" = "$REL_TOOL" ] && [[ "$REL_ROW_ID" =~ ${REL_ONLY:-.} ]] || return 0
  local out="$REL_RESULTS/$REL_ROW_ID/$tool" started=$SECONDS
  rm -rf "$out" && mkdir -p "$out"
  echo "--- $REL_ROW_ID $tool" >&2
  (
    E2E_CASE="$REL_ROW_ID-$tool"
    E2E_DIR="$REL_WORK/$E2E_CASE"
    REL_OUT=$out
    REL_DIR_WINDOWS=$(e2e_windows_path "$E2E_DIR")
    REL_EXIT=""
    e2e_started_pids=()
    REL_AT_EXIT=()
    trap 'rel_record; e2e_stop_started; for command in "${REL_AT_EXIT[@]}"; do eval "$command"; done' EXIT
    rm -rf "$E2E_DIR" && mkdir -p "$E2E_DIR" && cd "$E2E_DIR" || exit 1
    rel_watch_boxes
    "$@"
  ) 2>"$out/log"
  rel_judge "$out"
  echo "$(cat "$out/verdict") $REL_ROW_ID $tool ($((SECONDS - started)) s)" >&2
}

# The box watcher: every dialog box that shows during the cell, in order, in $REL_OUT/watch.
# Called again, it starts over: the boxes seen so far are forgotten.
rel_watch_boxes() {
  [ -z "${REL_WATCHER:-}" ] || { kill "$REL_WATCHER" && wait "$REL_WATCHER"; } 2>/dev/null
  rm -f "$REL_OUT/answers"
  "$ZP_WINE" "$REL_PROBE" watch 2>/dev/null >"$REL_OUT/watch" &
  REL_WATCHER=$!
  e2e_started_pids+=("$REL_WATCHER")
  local deadline=$((SECONDS + E2E_TIMEOUT))
  until grep -q '^ready' "$REL_OUT/watch" 2>/dev/null; do
    ((SECONDS < deadline)) || e2e_fail "the box watcher did not start"
    sleep 0.1
  done
  REL_BOXES_TAKEN=0
}

# rel_answer BUTTON : waits for the next box not yet answered and answers it with BUTTON
# ($REL_OK, $REL_CANCEL); sets REL_BOX to its window. When REL_AT_BOX names a function, it runs
# first, with the box open (REL_BOX_CAPTION holds its caption); it sets REL_BOX_TAKEN_AWAY when
# what it did took the box away.
rel_answer() {
  local deadline=$((SECONDS + E2E_TIMEOUT)) line
  while :; do
    line=$(grep '^box ' "$REL_OUT/watch" | sed -n "$((REL_BOXES_TAKEN + 1))p")
    [ -z "$line" ] || break
    ((SECONDS < deadline)) || e2e_fail "no box came within ${E2E_TIMEOUT} s"
    sleep 0.1
  done
  REL_BOXES_TAKEN=$((REL_BOXES_TAKEN + 1))
  REL_BOX=$(cut -d' ' -f2 <<<"$line")
  if [ -n "${REL_AT_BOX:-}" ]; then
    local box=$REL_BOX hook=$REL_AT_BOX
    REL_BOX_CAPTION=$(rel_unhex "$(cut -d' ' -f3 <<<"$line")")
    REL_BOX_TAKEN_AWAY=""
    REL_AT_BOX=""  # boxes the hook itself brings about are answered plainly
    "$hook"
    REL_AT_BOX=$hook
    REL_BOX=$box
    if [ -n "$REL_BOX_TAKEN_AWAY" ]; then
      rel_wait_gone "$REL_BOX"
      return
    fi
  fi
  "$ZP_WINE" "$REL_PROBE" answer "$REL_BOX" "$1" 2>/dev/null ||
    e2e_fail "box $REL_BOX went before it was answered"
  printf '%s %s\n' "$REL_BOX" "$1" >>"$REL_OUT/answers"
  rel_wait_gone "$REL_BOX"
}

rel_wait_gone() {
  local deadline=$((SECONDS + E2E_TIMEOUT))
  until grep -q "^gone $1\$" "$REL_OUT/watch"; do
    ((SECONDS < deadline)) || e2e_fail "box $1 still open ${E2E_TIMEOUT} s after its answer"
    sleep 0.1
  done
}

# rel_wait_boxes N : waits until N boxes have shown in this cell.
rel_wait_boxes() {
  local deadline=$((SECONDS + E2E_TIMEOUT))
  until [ "$(grep -c '^box ' "$REL_OUT/watch")" -ge "$1" ]; do
    ((SECONDS < deadline)) || e2e_fail "fewer than $1 boxes within ${E2E_TIMEOUT} s"
    sleep 0.1
  done
}

# rel_end_with PID HOW : waits for the tool to end after HOW (e.g. "F8") and keeps its exit code.
rel_end_with() {
  e2e_wait_exit "$1"
  REL_EXIT="$E2E_EXIT_CODE ($2)"
}

# What happened: the boxes with their answers, the written file's bytes, leftovers, the exit.
rel_record() {
  [ -f "$REL_OUT/boxes" ] && return
  local line hwnd caption text field buttons answer
  : >"$REL_OUT/boxes"
  while read -r _ hwnd caption text field buttons; do
    answer=$(awk -v h="$hwnd" '$1 == h { print ($2 == 1 ? "OK" : $2 == 2 ? "Cancel" : $2) }' \
      "$REL_OUT/answers" 2>/dev/null)
    line="$(rel_unhex "$caption" | rel_escape): $(rel_unhex "$text" | rel_escape "$REL_DIR_WINDOWS")"
    [ "$field" = - ] || line+=" [field: $(rel_unhex "$field" | rel_escape)]"
    line+=" ($(rel_unhex "$buttons" | rel_escape)) -> ${answer:-closed by the tool}"
    echo "$line" >>"$REL_OUT/boxes"
  done < <(grep '^box ' "$REL_OUT/watch" 2>/dev/null)
  rel_describe_file "${REL_WRITTEN:-}" >"$REL_OUT/file"
  rel_leftovers >"$REL_OUT/leftovers"
  if [ -n "$REL_EXIT" ]; then
    echo "$REL_EXIT"
  elif [ -n "${REL_PID:-}" ] && kill -0 "$REL_PID" 2>/dev/null; then
    echo "still running"
  else
    echo "ended unasked"
  fi >"$REL_OUT/exit"
}

# rel_describe_file PATH : its bytes escaped, or what it is instead.
rel_describe_file() {
  if [ -z "$1" ]; then
    echo "(no file named)"
  elif [ -d "$1" ]; then
    echo "(a folder)"
  elif [ ! -e "$1" ]; then
    echo "(none)"
  else
    rel_escape <"$1"
    echo
  fi
}

# Every name in the scratch folder besides the written file and the folders that hold it; with
# REL_KILLED set, temporary files that killed runs may leave are no leftovers either.
rel_leftovers() {
  local name found="" none=none
  [ -z "${REL_KILLED:-}" ] || none="none besides temporary files of killed runs"
  while IFS= read -r -d '' name; do
    name=${name#./}
    [ -n "${REL_KILLED:-}" ] && [[ "$name" =~ ^~zonepick-[0-9a-f]{8}\.tmp$ ]] && continue
    [ "$E2E_DIR/$name" = "${REL_WRITTEN:-}" ] && continue
    [[ "${REL_WRITTEN:-}" == "$E2E_DIR/$name/"* ]] && continue
    found+="$(printf '%s' "$name" | rel_escape) "
  done < <(find . -mindepth 1 -print0 | sort -z)
  echo "${found:-$none}"
}

# rel_expect WORDS BOXES_FILE FILE_TEXT LEFTOVERS EXIT : the outcome the cell is checked against;
# each box line is "Caption: text", a trailing "..." matching any rest.
rel_expect() {
  echo "$1" >"$REL_OUT/expected"
  # One box a line; an empty line is no box.
  printf '%s\n' "$2" | sed '/^$/d' >"$REL_OUT/expected-boxes"
  echo "$3" >"$REL_OUT/expected-file"
  echo "$4" >"$REL_OUT/expected-leftovers"
  echo "$5" >"$REL_OUT/expected-exit"
}

# rel_matches TEXT PATTERN : the text is the pattern, where each "..." stands for any characters.
rel_matches() {
  local pattern=$2 glob=""
  while [[ "$pattern" == *...* ]]; do
    glob+="$(printf '%q' "${pattern%%...*}")*"
    pattern=${pattern#*...}
  done
  [ -z "$pattern" ] || glob+=$(printf '%q' "$pattern")
  eval "[[ \$1 == $glob ]]"
}

# rel_judge OUT : writes OUT/verdict: "pass" when what happened is what was expected.
rel_judge() {
  local out=$1 problems=() i
  local -a boxes wanted
  if [ ! -f "$out/expected" ]; then
    problems+=("no expectation")
  else
    mapfile -t boxes < <(sed -E 's/ \[field: .*\]//; s/ \([^()]*\) -> .*$//' "$out/boxes")
    mapfile -t wanted <"$out/expected-boxes"
    if [ "${#boxes[@]}" != "${#wanted[@]}" ]; then
      problems+=("${#boxes[@]} boxes, expected ${#wanted[@]}")
    else
      for i in "${!wanted[@]}"; do
        rel_matches "${boxes[i]}" "${wanted[i]}" || problems+=("box $((i + 1)) differs")
      done
    fi
    cmp -s "$out/file" "$out/expected-file" || problems+=("file differs")
    cmp -s "$out/leftovers" "$out/expected-leftovers" || problems+=("leftovers differ")
    cmp -s "$out/exit" "$out/expected-exit" || problems+=("exit differs")
  fi
  local stopped
  stopped=$(grep -o 'FAILED: .*' "$out/log" | head -1)
  [ -z "$stopped" ] || problems+=("the run ${stopped/FAILED: /stopped: }")
  if [ ${#problems[@]} = 0 ]; then
    echo pass >"$out/verdict"
  else
    local IFS=';'
    echo "FAIL: ${problems[*]}" >"$out/verdict"
  fi
}
