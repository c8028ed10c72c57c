# shellcheck shell=bash
# Sourced by the end-to-end case files: drives real Windows programs under Wine on an X display
# with real key presses and mouse moves, the way a person at the keyboard would.
#
# Needs tools/wine-env.sh sourced first (DISPLAY, WINEPREFIX, ZP_WINE, ZP_WIN_BUILD, ZP_ROOT).
# Helpers that wait or check never return a failure: they call e2e_fail, which saves a screenshot
# and ends the case, so a case reads as the steps a person takes. Helpers that find something set
# a global (E2E_WINDOW, E2E_PID, E2E_EXIT_CODE, E2E_TARGET) rather than print it, because e2e_fail inside a
# command substitution would end only that subshell.
#
# A case is a function run by `e2e_case NAME FUNCTION`, in a subshell of its own with its own
# scratch directory $E2E_DIR; every program it started with e2e_start is ended when it returns.

# shellcheck disable=SC2034  # E2E_WINDOW, E2E_PID, E2E_TARGET... are read by the case files
E2E_TIMEOUT=${E2E_TIMEOUT:-30}
E2E_SHOTS="$ZP_ROOT/build/screenshots"
E2E_LOGS="$ZP_ROOT/build/e2e-logs"
E2E_WORK="$ZP_ROOT/build/e2e"
e2e_passed=0
e2e_failed=0
e2e_failed_names=()

e2e_say() { echo "    [$E2E_CASE] $*" >&2; }

e2e_screenshot() {
  mkdir -p "$E2E_SHOTS"
  local file="$E2E_SHOTS/$1.png"
  import -display "$DISPLAY" -window root "$file" 2>/dev/null && echo "$file"
}

# What is on the screen, by name: the first thing to read when a wait timed out.
e2e_list_windows() {
  local id
  for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
    echo "      window $id '$(xdotool getwindowname "$id" 2>/dev/null)'" >&2
  done
}

e2e_fail() {
  echo "    [$E2E_CASE] FAILED: $*" >&2
  echo "    visible windows:" >&2
  e2e_list_windows
  local shot
  shot=$(e2e_screenshot "$E2E_CASE-failed") && echo "    screenshot: $shot" >&2
  echo "    the programs' own output: $E2E_LOGS/$E2E_CASE-*.log" >&2
  exit 1
}

# The Windows name of a Unix path, through the Z: drive every new prefix maps to /; a name that is
# a Windows one already (C:\...) stays as it is.
e2e_windows_path() {
  case "$1" in
    ?:\\*) printf '%s' "$1" ;;
    *) printf 'Z:%s' "${1//\//\\}" ;;
  esac
}

# e2e_start LOG_NAME PROGRAM.exe ARGS... : runs it under Wine in the background; sets E2E_PID.
e2e_start() {
  local log_name=$1
  shift
  [ -f "$1" ] || e2e_fail "no such program: $1 (not built?)"
  mkdir -p "$E2E_LOGS"
  "$ZP_WINE" "$@" >"$E2E_LOGS/$E2E_CASE-$log_name.log" 2>&1 &
  E2E_PID=$!
  e2e_started_pids+=("$E2E_PID")
}

e2e_stop_started() {
  local pid
  for pid in "${e2e_started_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${e2e_started_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  e2e_started_pids=()
}

e2e_visible_windows() { xdotool search --onlyvisible --name "$1" 2>/dev/null || true; }

# e2e_wait_window NAME_REGEX [IDS_TO_IGNORE...] : waits for a visible window with that name that is
# not one of the given ones (a box that replaces another box of the same caption is a new window);
# sets E2E_WINDOW.
e2e_wait_window() {
  local regex=$1 id old deadline=$((SECONDS + E2E_TIMEOUT))
  shift
  while ((SECONDS < deadline)); do
    for id in $(e2e_visible_windows "$regex"); do
      for old in "$@"; do [ "$id" = "$old" ] && continue 2; done
      E2E_WINDOW=$id
      return 0
    done
    sleep 0.2
  done
  e2e_fail "no window named '$regex' within ${E2E_TIMEOUT} s"
}

# e2e_wait_hidden NAME_REGEX ID : waits until that window is destroyed or hidden.
e2e_wait_hidden() {
  local deadline=$((SECONDS + E2E_TIMEOUT))
  while ((SECONDS < deadline)); do
    e2e_visible_windows "$1" | grep -qx "$2" || return 0
    sleep 0.2
  done
  e2e_fail "window $2 named '$1' still shown after ${E2E_TIMEOUT} s"
}

# Sets e2e_x e2e_y e2e_width e2e_height: where the window is on the screen.
e2e_geometry() {
  local X Y WIDTH HEIGHT
  eval "$(xdotool getwindowgeometry --shell "$1" 2>/dev/null | grep -E '^(X|Y|WIDTH|HEIGHT)=[0-9]+$')"
  [ -n "${WIDTH:-}" ] || e2e_fail "window $1 went away"
  e2e_x=$X e2e_y=$Y e2e_width=$WIDTH e2e_height=$HEIGHT
}

# e2e_key WINDOW KEY... : X sends keys to the window under the pointer when no window manager runs,
# so the pointer goes to the middle of the window first.
e2e_key() {
  local window=$1
  shift
  e2e_geometry "$window"
  xdotool mousemove $((e2e_x + e2e_width / 2)) $((e2e_y + e2e_height / 2)) sleep 0.3 key "$@" ||
    e2e_fail "xdotool could not press $*"
}

# e2e_type WINDOW TEXT : types TEXT with the pointer over WINDOW.
e2e_type() {
  e2e_geometry "$1"
  xdotool mousemove $((e2e_x + e2e_width / 2)) $((e2e_y + e2e_height / 2)) sleep 0.3 \
    type --delay 50 "$2" || e2e_fail "xdotool could not type '$2'"
}

# e2e_click WINDOW X Y : a left click at window coordinates; Wine activates the window clicked.
e2e_click() {
  e2e_geometry "$1"
  xdotool mousemove $((e2e_x + $2)) $((e2e_y + $3)) sleep 0.3 click 1 || e2e_fail "click failed"
}

# e2e_press_and_move WINDOW X1 Y1 X2 Y2 : left button down at (X1,Y1), then moved by way of the
# middle to (X2,Y2), in window coordinates, and held there: a drag before its release. The pauses
# let Wine see each step as its own message.
e2e_press_and_move() {
  e2e_geometry "$1"
  local x1=$((e2e_x + $2)) y1=$((e2e_y + $3)) x2=$((e2e_x + $4)) y2=$((e2e_y + $5))
  xdotool mousemove "$x1" "$y1" sleep 0.3 mousedown 1 sleep 0.3 \
    mousemove $(((x1 + x2) / 2)) $(((y1 + y2) / 2)) sleep 0.3 \
    mousemove "$x2" "$y2" sleep 0.3 || e2e_fail "press and move failed"
}

# e2e_release : lets the left button go where the pointer stands.
e2e_release() { xdotool mouseup 1 sleep 0.3 || e2e_fail "release failed"; }

# e2e_drag WINDOW X1 Y1 X2 Y2 : a whole drag, from the press at (X1,Y1) to the release at (X2,Y2).
e2e_drag() {
  e2e_press_and_move "$@"
  e2e_release
}

# e2e_wait_exit PID [SECONDS] : waits for a program started with e2e_start to end; sets
# E2E_EXIT_CODE (Wine's exit code is the Windows program's).
e2e_wait_exit() {
  local deadline=$((SECONDS + ${2:-$E2E_TIMEOUT}))
  while kill -0 "$1" 2>/dev/null; do
    ((SECONDS < deadline)) || e2e_fail "process $1 still running after ${2:-$E2E_TIMEOUT} s"
    sleep 0.2
  done
  E2E_EXIT_CODE=0
  wait "$1" || E2E_EXIT_CODE=$?
}

e2e_expect_exit_code() {
  e2e_wait_exit "$1"
  [ "$E2E_EXIT_CODE" = "$2" ] || e2e_fail "exit code $E2E_EXIT_CODE, expected $2"
}

# e2e_expect_bytes FILE PRINTF_FORMAT ARGS... : FILE holds exactly the bytes printf makes.
e2e_expect_bytes() {
  local file=$1 expected
  expected="$E2E_DIR/expected-${1##*/}"
  shift
  # shellcheck disable=SC2059  # the format is the point
  printf "$@" >"$expected"
  [ -f "$file" ] || e2e_fail "no file $file"
  if ! cmp -s "$expected" "$file"; then
    echo "    expected:" >&2
    od -c "$expected" | sed 's/^/      /' >&2
    echo "    got:" >&2
    od -c "$file" | sed 's/^/      /' >&2
    e2e_fail "$file differs from what was expected"
  fi
}

e2e_expect_no_file() { [ ! -e "$1" ] || e2e_fail "$1 exists but should not"; }

# e2e_expect_pixels X,Y=RRGGBB ... : screen pixels, all read from one screenshot.
e2e_expect_pixels() {
  local shot probe got bad=""
  shot=$(e2e_screenshot "$E2E_CASE-pixels") || e2e_fail "no screenshot"
  for probe in "$@"; do
    got=$(convert "$shot" -format "%[hex:p{${probe%=*}}]" info: 2>/dev/null)
    [ "${got:0:6}" = "${probe#*=}" ] || bad+=" (${probe%=*}) is ${got:-unreadable}, expected ${probe#*=};"
  done
  [ -z "$bad" ] || e2e_fail "pixels:$bad"
}

# The window every grab is made from: e2e_target.exe with a known class and title, its client area
# at a known place away from the screen's corner (so a picture copied from the wrong place cannot
# pass for the right one), in four solid quadrants of 160 x 120.
E2E_TARGET_EXE="$ZP_WIN_BUILD/tests/e2e/e2e_target.exe"
E2E_TARGET_TITLE="Zonepick E2E target"
E2E_TARGET_GEOMETRY=(300 200 320 240)
E2E_TARGET_IDENTITY="e2e_target.exe|ZonepickE2ETarget|$E2E_TARGET_TITLE"

# Starts the target and waits for it; sets E2E_TARGET to its window.
e2e_open_target() {
  e2e_start target "$E2E_TARGET_EXE" "$E2E_TARGET_TITLE" "${E2E_TARGET_GEOMETRY[@]}"
  e2e_wait_window "^$E2E_TARGET_TITLE\$"
  E2E_TARGET=$E2E_WINDOW
}

# e2e_expect_target_picture FORM [TOP] : the form shows the target's client area pixel for pixel
# with its top-left corner at (0, TOP) of the form's X window; one pixel inside each quadrant
# proves origin, size and orientation.
e2e_expect_target_picture() {
  e2e_geometry "$1"
  local x=$e2e_x y=$((e2e_y + ${2:-0}))
  e2e_expect_pixels "$((x + 20)),$((y + 20))=0000FF" "$((x + 300)),$((y + 20))=00FF00" \
    "$((x + 20)),$((y + 220))=FFFF00" "$((x + 300)),$((y + 220))=00FFFF"
}

# e2e_probe exstyle|close CLASS TITLE : asks e2e_probe.exe about a window by its Windows class and
# title ("-": any class); sets E2E_PROBE to what it printed.
e2e_probe() {
  E2E_PROBE=$("$ZP_WINE" "$ZP_WIN_BUILD/tests/e2e/e2e_probe.exe" "$@" 2>/dev/null | tr -d '\r') ||
    e2e_fail "no visible window of class $2 titled '$3' for e2e_probe $1"
}

# e2e_expect_topmost CLASS TITLE : that window stays above all others (WS_EX_TOPMOST).
e2e_expect_topmost() {
  e2e_probe exstyle "$1" "$2"
  (( E2E_PROBE & 0x8 )) || e2e_fail "window of class $1 titled '$2' is not topmost ($E2E_PROBE)"
}

# e2e_request_close CLASS TITLE : a close request to the window itself, as the task bar sends it.
e2e_request_close() { e2e_probe close "$1" "$2"; }

# e2e_case NAME FUNCTION : runs one case and counts it.
e2e_case() {
  local name=$1 started=$SECONDS
  [[ "$name" =~ ${E2E_ONLY:-.} ]] || return 0
  echo "--- e2e $name" >&2
  if (
    E2E_CASE=$name
    E2E_DIR="$E2E_WORK/$name"
    e2e_started_pids=()
    trap e2e_stop_started EXIT
    rm -rf "$E2E_DIR" && mkdir -p "$E2E_DIR"
    "$2"
  ); then
    e2e_passed=$((e2e_passed + 1))
    echo "PASS e2e $name ($((SECONDS - started)) s)" >&2
  else
    e2e_failed=$((e2e_failed + 1))
    e2e_failed_names+=("$name")
    echo "FAIL e2e $name ($((SECONDS - started)) s)" >&2
  fi
}

# Prints the e2e tally the test script reads; fails when any case failed.
e2e_summary() {
  echo "e2e: $e2e_passed passed, $e2e_failed failed${e2e_failed_names[*]:+ (${e2e_failed_names[*]})}"
  [ "$e2e_failed" = 0 ]
}
