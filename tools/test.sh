#!/usr/bin/env bash
# The test command: installs what is missing (tools/setup.sh, which also brings the Python the
# runner needs), then tools/test.py builds everything and runs every suite. Exits non-zero when
# anything failed; the last line is the tally "N passed, N failed".
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root" || exit 1
if ! tools/setup.sh; then
  echo "=== setup: 0 passed, 1 failed"
  echo "0 passed, 1 failed"
  exit 1
fi
# Debian's Python, whatever else is first on the PATH: the harness uses its standard library only.
exec /usr/bin/python3 tools/test.py "$@"
