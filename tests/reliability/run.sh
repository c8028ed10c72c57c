#!/usr/bin/env bash
# Runs every reliability case on each of the four tools it applies to, the tools' columns at the
# same time (each on an X display and a Wine prefix of its own), writes docs/reliability.md from
# what happened and checks every cell against the outcome it expected. Names each failed cell;
# last line "reliability: N passed, F failed", one count per cell; exits non-zero when any failed.
#   REL_ONLY=REGEX   runs only the rows whose id matches (the table still shows every row, with the
#                    results an earlier run left for the others)
#   REL_TOOLS_RUN="zonepick ..."   runs only these tools' columns
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
ZP_ROOT=$(cd "$here/../.." && pwd)
source "$here/lib.sh"
source "$here/tools.sh"
logs="$ZP_ROOT/build/reliability/logs"
mkdir -p "$logs" "$ZP_ROOT/docs"

workers=()
stop_workers() { for pid in "${workers[@]}"; do kill -- -"$pid" 2>/dev/null || true; done; }
trap stop_workers EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
display=${ZP_DISPLAY_FIRST:-100}
for tool in ${REL_TOOLS_RUN:-${REL_TOOLS[*]}}; do
  # A process group of its own, so that stopping this script stops everything a worker started.
  ZP_DISPLAY_FIRST=$display setsid "$here/worker.sh" "$tool" >"$logs/$tool.log" 2>&1 &
  workers+=("$!")
  display=$((display + 10))
done
for pid in "${workers[@]}"; do
  wait "$pid" || echo "reliability: a worker ended with status $?" >&2
done
workers=()
cat "$logs"/*.log | grep -E '^(pass|FAIL)' >&2

"$here/table.sh" >"$ZP_ROOT/docs/reliability.md"
passed=0
failed=0
# One count per cell that applies: its verdict, or a failure when it has none.
while IFS=$'\t' read -r kind id tool; do
  [ "$kind" = cell ] && [[ "$id" =~ ${REL_ONLY:-.} ]] || continue
  [[ " ${REL_TOOLS_RUN:-${REL_TOOLS[*]}} " == *" $tool "* ]] || continue
  verdict=$(cat "$REL_RESULTS/$id/$tool/verdict" 2>/dev/null || echo "FAIL: no result")
  if [ "$verdict" = pass ]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "reliability: $id / $tool: $verdict (log: build/reliability/results/$id/$tool/log)"
  fi
done < <(REL_MODE=list; for f in "${REL_CASE_FILES[@]}"; do source "$here/$f"; done)
echo "reliability: $passed passed, $failed failed"
[ "$failed" = 0 ]
