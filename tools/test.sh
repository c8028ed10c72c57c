#!/usr/bin/env bash
# Builds everything, then runs every test: the native unit and scenario tests, a check of what the
# shipped 32-bit programs are made of, the Wine unit tests and the end-to-end cases, the last two
# under one X display and one Wine prefix, and the reliability table (docs/reliability.md, made
# anew). Exits non-zero when anything failed; the last line is the tally "N passed, N failed"
# (native and Wine tests count one per test, programs, end-to-end cases and table cells one each,
# a suite that could not run as one failure).
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root" || exit 1
started=$SECONDS
logs=build/test-logs
passed=0
failed=0
failed_suites=()

tally() {  # tally SUITE PASSED FAILED
  passed=$((passed + $2))
  failed=$((failed + $3))
  [ "$3" = 0 ] || failed_suites+=("$1")
  echo "=== $1: $2 passed, $3 failed"
}

finish() {
  echo "=== took $((SECONDS - started)) s${failed_suites[*]:+; failed: ${failed_suites[*]}}"
  echo "$passed passed, $failed failed"
  [ "$failed" = 0 ]
  exit
}

# run_suite NAME TIMEOUT_SECONDS COMMAND... : runs it with its output kept in a log and shown as it
# comes. Not through a pipe: the Wine services a program starts inherit its output and outlive it,
# so a pipe would stay open after the program ended.
run_suite() {
  local name=$1 limit=$2
  shift 2
  echo "=== $name: $*"
  timeout --kill-after=10 "$limit" "$@" >"$logs/$name.log" 2>&1 &
  suite_pid=$!
  tail -n +1 -f --pid="$suite_pid" "$logs/$name.log"
  wait "$suite_pid"
  suite_status=$?
  suite_pid=""
  [ "$suite_status" != 124 ] || echo "=== $name: stopped after $limit s"
}

# tally_summary NAME : counts the suite by its own last word, "NAME: N passed, F failed".
tally_summary() {
  local line good bad
  if line=$(grep -E "^$1: [0-9]+ passed, [0-9]+ failed" "$logs/$1.log" | tail -1); then
    good=$(sed -E "s/^$1: ([0-9]+) passed.*/\\1/" <<<"$line")
    bad=$(sed -E "s/^$1: [0-9]+ passed, ([0-9]+) failed.*/\\1/" <<<"$line")
    [ "$suite_status" = 0 ] || [ "$bad" != 0 ] || bad=1
    tally "$1" "$good" "$bad"
  else
    tally "$1" 0 1
  fi
}

# A suite left running when this script is stopped is stopped with it.
suite_pid=""
stop_suite() { [ -z "$suite_pid" ] || kill "$suite_pid" 2>/dev/null || true; }
trap stop_suite EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

if ! tools/build.sh; then
  tally build 0 1
  finish
fi
mkdir -p "$logs"

# run_ctest NAME BUILD_DIR : ctest ends with "NN% tests passed, F tests failed out of T".
run_ctest() {
  local line total bad
  run_suite "$1" 1800 ctest --test-dir "$2" --output-on-failure --no-tests=error
  if line=$(grep -E 'tests passed, [0-9]+ tests? failed out of [0-9]+' "$logs/$1.log" | tail -1); then
    total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$line")
    bad=$(sed -E 's/.* ([0-9]+) tests? failed.*/\1/' <<<"$line")
    [ "$suite_status" = 0 ] || [ "$bad" != 0 ] || bad=1
    tally "$1" $((total - bad)) "$bad"
  else
    tally "$1" 0 1
  fi
}

run_ctest native build/native
# The same tests under AddressSanitizer and UndefinedBehaviorSanitizer: a finding fails its test.
run_ctest sanitized build/native-sanitized

# The shipped 32-bit programs, read rather than run: "package: N passed, F failed".
run_suite package 300 tests/package/check_executables.sh build/win32
tally_summary package

# The release packages, made twice and read back: "release: N passed, F failed".
run_suite release 1800 tests/package/check_release.sh
tally_summary release

source tools/wine-env.sh || { tally wine-setup 0 1; finish; }
zp_at_exit stop_suite  # wine-env.sh took over the exit trap

# A volume with no room, for the full-disk case of the Wine tests: a tiny tmpfs, where this machine
# lets us mount one (that test says it skipped otherwise).
full_disk="$root/build/full-disk"
mkdir -p "$full_disk"
if mountpoint -q "$full_disk" || mount -t tmpfs -o size=64k zonepick-full-disk "$full_disk" 2>/dev/null; then
  export ZP_FULL_DISK_FOLDER="Z:${full_disk//\//\\}"
  zp_at_exit "umount '$full_disk' 2>/dev/null"
fi

# GoogleTest ends with "[  PASSED  ] N tests." and, when some failed, "[  FAILED  ] F tests".
for unit in win32_tests label_form_tests zonepick_form_tests; do
  run_suite "$unit" 1200 "$ZP_WINE" "$ZP_WIN_BUILD/tests/win32/$unit.exe"
  good=$(sed -nE 's/^\[  PASSED  \] ([0-9]+) tests?\..*/\1/p' "$logs/$unit.log" | tail -1)
  bad=$(sed -nE 's/^\[  FAILED  \] ([0-9]+) tests?,.*/\1/p' "$logs/$unit.log" | tail -1)
  good=${good:-0} bad=${bad:-0}
  # A crash, a timeout or no test at all is a failure the tally must show too.
  if [ "$suite_status" != 0 ] && [ "$bad" = 0 ] || [ $((good + bad)) = 0 ]; then bad=$((bad + 1)); fi
  tally "$unit" "$good" "$bad"
done

# The end-to-end script ends with "e2e: N passed, F failed".
run_suite e2e 1800 tests/e2e/run_e2e.sh
tally_summary e2e

# The reliability table: every bad input and fault on each tool it applies to, on displays and
# prefixes of its own; regenerates docs/reliability.md and ends with "reliability: N passed,
# F failed", one count per cell.
run_suite reliability 2400 tests/reliability/run.sh
tally_summary reliability

# The benchmarks once each at small sizes, under the same display and prefix: that they still run,
# never what they measure. Counted as one.
run_suite bench 300 tools/bench.sh --quick --no-build
if [ "$suite_status" = 0 ]; then tally bench 1 0; else tally bench 0 1; fi

finish
