#!/usr/bin/env bash
# Builds, runs the benchmarks under Wine and prints one table: every figure, the median and spread
# of several runs, beside its floor measured in the same run by a small plain-Win32 program of our
# own (bench/win32), the ratio, the goal and whether the figure meets it. Runs of a figure and its
# floor take turns (A B A B), so a machine that slows down weighs on both.
#
#   tools/bench.sh           5 runs of everything on a 3840x2160 screen (about 8 minutes)
#   tools/bench.sh --quick   1 run of everything at small sizes: only that every benchmark still runs
#   --runs N                 runs of each figure
#   --no-build               use what is built (tools/test.sh has just built it)
#
# Exits non-zero when a benchmark could not run, never because a figure misses its goal. The table
# also goes to build/bench/table.txt; the runs' figures are in build/bench/samples.tsv and what the
# programs said in build/bench/bench.log.
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root" || exit 1

quick=0
runs=5
build=1
while [ $# -gt 0 ]; do
  case "$1" in
    --quick) quick=1 runs=1 ;;
    --runs) runs=${2:?--runs takes a number}; shift ;;
    --no-build) build=0 ;;
    *) echo "usage: tools/bench.sh [--quick] [--runs N] [--no-build]" >&2; exit 64 ;;
  esac
  shift
done

out=build/bench
mkdir -p "$out"
samples=$out/samples.tsv
log=$out/bench.log
: >"$samples"
: >"$log"

if [ "$quick" = 1 ]; then
  band_sizes=(320x240) capture_sizes=(320x240) memory_size=320x240 band_moves=20 repetitions=1
else
  band_sizes=(1280x800 3840x2160) capture_sizes=(320x240 1920x1080 3840x2160)
  memory_size=3840x2160 band_moves=100 repetitions=5
  export ZP_SCREEN=${ZP_SCREEN:-3840x2160x24}
fi

if [ "$build" = 1 ] && echo "bench: building (output in $log)" && ! tools/build.sh >>"$log" 2>&1; then
  tail -n 30 "$log" >&2
  echo "bench: the build failed" >&2
  exit 1
fi
if [ -z "${ZP_WINE:-}" ] || [ -z "${WINEPREFIX:-}" ]; then
  source tools/wine-env.sh || exit 1
fi
ZP_ROOT=$root     # lib.sh's, which a caller's wine-env.sh set but did not export
unset E2E_ONLY  # every case below is a benchmark that must run
# shellcheck source=tests/e2e/lib.sh
source tests/e2e/lib.sh
# shellcheck source=tests/e2e/tool_steps.sh
source tests/e2e/tool_steps.sh

screen=$(xdotool getdisplaygeometry | tr ' ' x)
for size in "${band_sizes[@]}" "${capture_sizes[@]}" "$memory_size"; do
  if ((${size%x*} > ${screen%x*} || ${size#*x} > ${screen#*x})); then
    echo "bench: the screen $screen is smaller than $size: set ZP_SCREEN or run without a display" >&2
    exit 1
  fi
done

bench_dir=$ZP_WIN_BUILD/bench/win32
windows_bench_dir=$(e2e_windows_path "$bench_dir")
region_file=$(e2e_windows_path "$root/$out/region.txt")
mapfile -t tools < <(tools/tool_list.py)
# Start-up is timed to the first window, which only the GUI programs show.
mapfile -t gui_tools < <(tools/tool_list.py subsystem | awk -F'\t' '$2 == "gui" { print $1 }')

# row LABEL UNIT FIGURE_SERIES FLOOR_SERIES GOAL : a line of the table (see bench/summary.h).
row() { printf 'row\t%s\t%s\t%s\t%s\t%s\n' "$@" >>"$samples"; }

# sample SERIES VALUE
sample() { printf 'sample\t%s\t%s\n' "$1" "$2" >>"$samples"; }

# measure SERIES ROLE PROGRAM ARGS... : runs a benchmark program under Wine; each line "NAME VALUE"
# it prints is a run of SERIES/NAME/ROLE. Its output goes through a file: Wine services it starts
# would hold a pipe open after it ended.
measure() {
  local series=$1 role=$2 name value
  shift 2
  "$ZP_WINE" "$@" >"$E2E_DIR/figures" 2>>"$log" || e2e_fail "$* could not measure"
  while read -r name value; do
    sample "$series/$name/$role" "$value"
  done < <(tr -d '\r' <"$E2E_DIR/figures")
}

# The target every capture copies: e2e_target.exe of that size with its client area at the screen's
# top-left corner (the frame of a target as large as the screen lies off it).
open_target() {
  E2E_TARGET_GEOMETRY=(0 0 "${1%x*}" "${1#*x}")
  e2e_open_target
}

# As the person does before a grab: a click brings the target to the front.
activate_target() { e2e_click "$E2E_TARGET" 10 10; }

# The band: the tools' picker form against band_floor.exe, at each size in turn.
bench_band() {
  local run size
  for ((run = 1; run <= runs; run++)); do
    for size in "${band_sizes[@]}"; do
      measure "band/$size" tool "$bench_dir/band_bench.exe" "${size%x*}" "${size#*x}" \
        "$band_moves" "$repetitions"
      measure "band/$size" floor "$bench_dir/band_floor.exe" "${size%x*}" "${size#*x}" \
        "$band_moves" "$repetitions"
    done
  done
}

# The captures of one size (capture_size): each tool's against the bare copy from the same source.
bench_capture() {
  local run tool source floor_source
  open_target "$capture_size"
  activate_target
  for ((run = 1; run <= runs; run++)); do
    for tool in zonepick:screen:screen zonepick-keys:client:window zonepick-proto:proto:window; do
      IFS=: read -r tool source floor_source <<<"$tool"
      measure "capture/$capture_size/$tool" tool "$bench_dir/capture_bench.exe" "$source" \
        "$repetitions"
      measure "capture/$capture_size/$tool" floor "$bench_dir/capture_floor.exe" "$floor_source" \
        "$repetitions"
    done
  done
}

# Process start to the first box or form, each tool against messagebox_floor.exe.
bench_startup() {
  local run tool
  for ((run = 1; run <= runs; run++)); do
    for tool in "${gui_tools[@]}"; do
      measure "startup/$tool" tool "$bench_dir/startup_timer.exe" "$repetitions" \
        "$(e2e_windows_path "$ZP_WIN_BUILD/$tool/$tool.exe")" "$region_file"
      measure "startup/$tool" floor "$bench_dir/startup_timer.exe" "$repetitions" \
        "$windows_bench_dir\\messagebox_floor.exe"
    done
  done
}

# rss PID SERIES : the resident memory of that Wine process, the Windows program itself, in MB.
rss() {
  local kb
  kb=$(sed -nE 's/^VmRSS:[[:space:]]+([0-9]+) kB$/\1/p' "/proc/$1/status" 2>/dev/null)
  [ -n "$kb" ] || e2e_fail "no resident memory for process $1"
  sample "$2" "$(awk -v kb="$kb" 'BEGIN { printf "%.1f", kb / 1024 }')"
}

# stop PID : ends a program e2e_start started, before the case ends.
stop() {
  kill "$1" 2>/dev/null
  wait "$1" 2>/dev/null
  return 0
}

# drag_over WINDOW : the same drag over the picture for the tool and its floor.
drag_over() {
  local width=${memory_size%x*} height=${memory_size#*x}
  e2e_drag "$1" $((width / 10)) $((height / 10)) $((width * 9 / 10)) $((height * 9 / 10))
}

# Memory: the real zonepick.exe driven as a person would, F7, a grab of the target and a drag,
# against picture_floor.exe holding and showing the same picture after the same drag. Run by run,
# each program ended before the next starts.
bench_memory() {
  local run
  open_target "$memory_size"
  for ((run = 1; run <= runs; run++)); do
    zonepick_start "$E2E_DIR/region.txt"
    zonepick_grab
    drag_over "$zonepick_form"
    e2e_wait_window '^Edit Window Title$'
    rss "$zonepick_pid" memory/zonepick/rss_mb/tool
    stop "$zonepick_pid"

    activate_target
    e2e_start floor "$bench_dir/picture_floor.exe"
    local floor_pid=$E2E_PID
    e2e_wait_window '^Zonepick picture floor$'
    drag_over "$E2E_WINDOW"
    rss "$floor_pid" memory/zonepick/rss_mb/floor
    stop "$floor_pid"
  done
}

# stripped_kb EXE : the size of a stripped copy, in KB of 1024 bytes.
stripped_kb() {
  i686-w64-mingw32-strip -o "$E2E_DIR/stripped.exe" "$1" || e2e_fail "cannot strip $1"
  awk -v bytes="$(stat -c %s "$E2E_DIR/stripped.exe")" 'BEGIN { printf "%.1f", bytes / 1024 }'
}

# The shipped 32-bit programs against messagebox_floor.exe built the same way.
bench_size() {
  local tool
  sample size/floor/size_kb/floor "$(stripped_kb "$root/build/win32/bench/win32/messagebox_floor.exe")"
  for tool in "${tools[@]}"; do
    sample "size/$tool/size_kb/tool" "$(stripped_kb "$root/build/win32/$tool/$tool.exe")"
  done
}

started=$SECONDS
echo "bench: $runs run(s) of each figure on a $screen screen (progress in $log)"
{
  e2e_case bench-band bench_band
  for capture_size in "${capture_sizes[@]}"; do e2e_case "bench-capture-$capture_size" bench_capture; done
  e2e_case bench-startup bench_startup
  e2e_case bench-memory bench_memory
  e2e_case bench-size bench_size
} 2>>"$log"

# Like for like: the tools' band without the drag aids against the bare band; then what the aids
# add, and how the tools' band, aids and all, grows with the picture.
for size in "${band_sizes[@]}"; do
  for what in "outline only:no_aids:outline" "whole control:whole:whole"; do
    IFS=: read -r label tool_name floor_name <<<"$what"
    row "band $size, $label: time per move" ms "band/$size/${tool_name}_ms/tool" \
      "band/$size/${floor_name}_ms/floor" 'ratio<=1.2'
    row "band $size, $label: pixels per move" px "band/$size/${tool_name}_px/tool" \
      "band/$size/${floor_name}_px/floor" 'ratio<=1.2'
  done
done
large=${band_sizes[-1]}
row "band $large, with readout and loupe: time per move (floor: without them)" ms \
  "band/$large/outline_ms/tool" "band/$large/no_aids_ms/tool" 'ratio<=1.5'
if [ "${#band_sizes[@]}" -gt 1 ]; then
  small=${band_sizes[0]}
  row "band with readout and loupe: time per move at $large (floor: at $small)" ms \
    "band/$large/outline_ms/tool" "band/$small/outline_ms/tool" 'ratio<=1.5'
fi
for size in "${capture_sizes[@]}"; do
  row "capture $size: zonepick GrabClientArea, screen DC" ms \
    "capture/$size/zonepick/capture_ms/tool" "capture/$size/zonepick/capture_ms/floor" 'ratio<=1.2'
  row "capture $size: zonepick-keys GrabClientArea, own DC" ms \
    "capture/$size/zonepick-keys/capture_ms/tool" "capture/$size/zonepick-keys/capture_ms/floor" \
    'ratio<=1.2'
  row "capture $size: zonepick-proto mode 2 with the cursor" ms \
    "capture/$size/zonepick-proto/capture_ms/tool" \
    "capture/$size/zonepick-proto/capture_ms/floor" 'ratio<=1.2'
done
for tool in "${gui_tools[@]}"; do
  row "start-up to the first window: $tool" ms "startup/$tool/startup_ms/tool" \
    "startup/$tool/startup_ms/floor" 'ratio<=1.2'
done
row "memory after a $memory_size capture and a drag: zonepick" MB memory/zonepick/rss_mb/tool \
  memory/zonepick/rss_mb/floor 'ratio<=1.2'
for tool in "${tools[@]}"; do
  row "size of $tool.exe (32-bit), stripped" KB "size/$tool/size_kb/tool" size/floor/size_kb/floor \
    'figure<400'
done

{
  echo "Zonepick performance, $(date -u '+%Y-%m-%d %H:%M UTC')$([ "$quick" = 1 ] && echo ', quick run')"
  echo "machine: $(nproc) x $(sed -nE 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -1)," \
    "$("$ZP_WINE" --version 2>/dev/null) ($ZP_WINE_ARCH), Xvfb $screen"
  echo "each figure: median +- median absolute deviation of $runs run(s); floor: our plain-Win32" \
    "program measured in turn with it; ratio: median of the runs' ratios"
  echo
  build/native/bench/bench_table "$samples"
} | tee "$out/table.txt"
table_status=${PIPESTATUS[0]}
echo "bench: took $((SECONDS - started)) s"
if [ "$e2e_failed" != 0 ]; then
  echo "bench: could not run: ${e2e_failed_names[*]} (see $log)" >&2
  exit 1
fi
exit "$table_status"
