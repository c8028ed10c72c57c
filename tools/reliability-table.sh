#!/usr/bin/env bash
# Makes the reliability table anew and commits it: the one command that writes docs/reliability.md.
# Usage: tools/reliability-table.sh [WHAT CHANGED]
# Builds the Windows build Wine runs here, runs every cell (tests/reliability/run.py, a full run
# whatever REL_ONLY and REL_TOOLS_RUN say) and, when every cell passed, puts the table it made
# (build/reliability/reliability.md) in docs/ and commits that file alone, as "Reliability table as
# a full run made it[: WHAT CHANGED]". The table says what the committed code does, so the work tree
# must have no other change. The test command compares the table it makes with this one.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

table=docs/reliability.md
changes=$(git status --porcelain --untracked-files=no -- . ":(exclude)$table")
if [ -n "$changes" ]; then
  echo "reliability-table: commit these changes first, so that the table is what the committed code does:" >&2
  echo "$changes" >&2
  exit 1
fi

tools/setup.sh
build_dir=$(/usr/bin/python3 tools/wine-env.py --build-dir)
tools/build.sh "$build_dir"
unset REL_ONLY REL_TOOLS_RUN
if ! /usr/bin/python3 tests/reliability/run.py --no-compare; then
  echo "reliability-table: some cells failed (above); $table stays as it was" >&2
  exit 1
fi
cp build/reliability/reliability.md "$table"
if git diff --quiet -- "$table"; then
  echo "reliability-table: $table is already the table this run made; nothing to commit"
  exit 0
fi
git commit -q -m "Reliability table as a full run made it${1:+: $1}" -- "$table"
echo "reliability-table: committed $table as $(git log -1 --format='%h "%s"')"
