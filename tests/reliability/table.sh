#!/usr/bin/env bash
# tests/reliability/table.sh : prints docs/reliability.md from the cells' results in
# build/reliability/results, rows in the case files' order; a cell with no result counts as failed.
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
ZP_ROOT=$(cd "$here/../.." && pwd)
source "$here/lib.sh"
source "$here/tools.sh"
REL_MODE=list

declare -A legend_key=()
legend=()

# box_key TEXT : sets BOX_KEY to the legend's name for a box text, given in order of first
# appearance (set, not printed: a subshell would lose the legend).
box_key() {
  if [ -z "${legend_key[$1]:-}" ]; then
    legend+=("$1")
    legend_key[$1]="B${#legend[@]}"
  fi
  BOX_KEY=${legend_key[$1]}
}

# cell ROW TOOL : sets CELL to the cell's text, its fields split by line breaks.
cell() {
  local out="$REL_RESULTS/$1/$2" line boxes="" n=0
  if [ ! -f "$out/verdict" ]; then
    CELL="**check:** FAIL: no result"
    return
  fi
  while IFS= read -r line; do
    n=$((n + 1))
    # "Caption: text [field: ...] (buttons) -> answer": the legend keeps all but the answer.
    box_key "${line% -> *}"
    boxes+=" $n. $BOX_KEY → ${line##* -> };"
  done <"$out/boxes"
  CELL="**expected:** $(cat "$out/expected" 2>/dev/null || echo '(none)')<br>"
  CELL+="**boxes:**${boxes:- none}<br>"
  CELL+="**file:** \`$(cat "$out/file")\`<br>"
  CELL+="**left over:** $(cat "$out/leftovers")<br>"
  CELL+="**exit:** $(cat "$out/exit")<br>"
  CELL+="**check:** $(cat "$out/verdict")"
}

cat <<'HEAD'
# Reliability: bad input and faults on all four tools

Made by `tests/reliability/run.sh` (which `tools/test.sh` runs) from real runs of the programs
under Wine and Xvfb, driven with real keys and mouse; do not edit it by hand. Each cell is one run of
one tool: what it was expected to do, the boxes the person saw (their texts under **Boxes** below;
→ how each was answered), the written file's bytes afterwards, anything else left in the scratch
folder, and how the run ended. A cell passes only when it ends as expected; every expectation is
either the tool's specified result, or a clear box with the tool still running and the previous file
byte for byte intact.

Texts are escaped as C writes them (`\\` for a backslash; CR, LF and tab as `\r` `\n` `\t`; other
bytes outside printable ASCII as `\xNN`), with `\|` for "|", `c{N}` for N times the character c and
`<dir>` for the scratch folder. Unless a case says otherwise, each tool is given the file
`<dir>\region.txt`, which holds a previous region (the proto: previous coordinates) beforehand; the
editions select from (30, 40) to (130, 100) on their form before any grab, the proto after a grab of
a test window.

HEAD
printf '| Case | %s |\n|---|%s\n' "$(IFS='|'; echo "${REL_TOOLS[*]}" | sed 's/|/ | /g')" \
  "$(printf -- '---|%.0s' "${REL_TOOLS[@]}")"

declare -A applies=()
rows=()
declare -A titles=()
while IFS=$'\t' read -r kind id rest; do
  if [ "$kind" = row ]; then
    rows+=("$id")
    titles[$id]=$rest
  else
    applies[$id/$rest]=1
  fi
done < <(for f in "${REL_CASE_FILES[@]}"; do source "$here/$f"; done)

for id in "${rows[@]}"; do
  printf '| **%s**: %s |' "$id" "${titles[$id]}"
  for tool in "${REL_TOOLS[@]}"; do
    if [ -n "${applies[$id/$tool]:-}" ]; then
      cell "$id" "$tool"
      printf ' %s |' "$CELL"
    else
      printf ' n/a |'
    fi
  done
  echo
done

printf '\n## Boxes\n\n'
for i in "${!legend[@]}"; do
  printf -- '- **B%d** `%s`\n' $((i + 1)) "${legend[i]}"
done
