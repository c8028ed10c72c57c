#!/usr/bin/env bash
# tests/reliability/worker.sh TOOL : runs TOOL's cells of every case file on an X display and a
# Wine prefix of its own, so that the four tools' columns can run at the same time.
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# A display and prefix of its own, whatever the caller had.
unset ZP_USE_DISPLAY ZP_WINEPREFIX
export ZP_WINEPREFIX_TAG="reliability-$1"
source "$here/../../tools/wine-env.sh" || { echo "worker $1: no display or Wine prefix" >&2; exit 1; }
source "$here/../e2e/lib.sh"
source "$here/lib.sh"
source "$here/tools.sh"
REL_MODE=run
REL_TOOL=$1
for case_file in "${REL_CASE_FILES[@]}"; do
  # shellcheck disable=SC1090
  source "$here/$case_file"
done
