#!/usr/bin/env bash
# Runs the end-to-end cases under Wine: every tests/e2e/cases_*.sh, or the case files given.
# Starts its own display and prefix unless the caller already sourced tools/wine-env.sh.
# E2E_ONLY=REGEX runs only the cases whose names match. Last line: "e2e: N passed, N failed".
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
ZP_ROOT=$(cd "$here/../.." && pwd)
if [ -z "${ZP_WINE:-}" ] || [ -z "${WINEPREFIX:-}" ]; then
  source "$ZP_ROOT/tools/wine-env.sh" || exit 1
fi
source "$here/lib.sh"
source "$here/tool_steps.sh"

case_files=("$@")
[ $# -gt 0 ] || case_files=("$here"/cases_*.sh)
for case_file in "${case_files[@]}"; do
  # shellcheck disable=SC1090
  source "$case_file"
done
e2e_summary
