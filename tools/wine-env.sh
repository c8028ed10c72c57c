# shellcheck shell=bash
# Sourced, not run: gives the calling script an X display and a Wine prefix for this run, and takes
# down at exit what it started (its own Xvfb and the wineserver of its own prefix), nothing else.
#
# Settings (environment):
#   ZP_USE_DISPLAY=1     keep the caller's $DISPLAY when a server answers there
#   ZP_DISPLAY_FIRST=90  first display number tried for a private Xvfb
#   ZP_SCREEN=1280x1024x24
#   ZP_WINE_ARCH=win32|win64  which build to run; default win32, or win64 when this machine cannot
#                        run 32-bit Linux programs (the 32-bit Wine loader is one)
#   ZP_WINEPREFIX        default build/wineprefix-<arch>[-<ZP_WINEPREFIX_TAG>]; made once, reused
#                        by later runs (a tag gives a run beside another one a prefix of its own)
# Results: DISPLAY, WINEPREFIX, ZP_WINE (the loader to run .exe files with), ZP_WINE_ARCH,
#          ZP_WIN_BUILD (the build directory whose .exe files ZP_WINE runs), ZP_ROOT.
# zp_at_exit CMD adds a command to run at exit, before the display and the prefix go away.

ZP_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export WINEDEBUG=-all
# No prompts to install Mono or Gecko (nothing here needs .NET or HTML), and no menu entries
# written into the user's home for the programs we run.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

zp_exit_commands=()
zp_xvfb_pid=""
zp_wineserver=""

zp_at_exit() { zp_exit_commands+=("$*"); }

zp_wine_env_stop() {
  local i
  for ((i = ${#zp_exit_commands[@]} - 1; i >= 0; i--)); do eval "${zp_exit_commands[i]}" || true; done
  zp_exit_commands=()
  if [ -n "$zp_wineserver" ]; then
    "$zp_wineserver" -k >/dev/null 2>&1 || true
    zp_wineserver=""
  fi
  if [ -n "$zp_xvfb_pid" ]; then
    kill "$zp_xvfb_pid" 2>/dev/null || true
    wait "$zp_xvfb_pid" 2>/dev/null || true
    zp_xvfb_pid=""
  fi
}

zp_display_answers() { DISPLAY="$1" xdotool getdisplaygeometry >/dev/null 2>&1; }

zp_start_xvfb() {
  local n=${ZP_DISPLAY_FIRST:-90} last=$((${ZP_DISPLAY_FIRST:-90} + 50)) waited
  for (( ; n < last; n++)); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    Xvfb ":$n" -screen 0 "${ZP_SCREEN:-1280x1024x24}" -nolisten tcp >/dev/null 2>&1 &
    zp_xvfb_pid=$!
    for ((waited = 0; waited < 100; waited++)); do
      zp_display_answers ":$n" && { export DISPLAY=":$n"; return 0; }
      kill -0 "$zp_xvfb_pid" 2>/dev/null || break  # lost a race for this number: try the next
      sleep 0.1
    done
    kill "$zp_xvfb_pid" 2>/dev/null || true
    wait "$zp_xvfb_pid" 2>/dev/null || true
    zp_xvfb_pid=""
  done
  echo "wine-env: no free display between ${ZP_DISPLAY_FIRST:-90} and $last" >&2
  return 1
}

zp_pick_wine() {
  local wine64
  wine64=$(command -v wine64 || echo /usr/lib/wine/wine64)
  if [ -z "${ZP_WINE_ARCH:-}" ]; then
    if wine --version >/dev/null 2>&1; then
      ZP_WINE_ARCH=win32
    else
      ZP_WINE_ARCH=win64
      echo "wine-env: this machine cannot run 32-bit programs (the 32-bit Wine loader fails);" \
        "running the 64-bit build under $wine64 instead" >&2
    fi
  fi
  case "$ZP_WINE_ARCH" in
    win32) ZP_WINE=wine ;;
    win64) ZP_WINE=$wine64 ;;
    *) echo "wine-env: ZP_WINE_ARCH must be win32 or win64, not '$ZP_WINE_ARCH'" >&2; return 1 ;;
  esac
  ZP_WIN_BUILD="$ZP_ROOT/build/$ZP_WINE_ARCH"
  export ZP_WINE ZP_WINE_ARCH ZP_WIN_BUILD
}

zp_prepare_prefix() {
  export WINEPREFIX="${ZP_WINEPREFIX:-$ZP_ROOT/build/wineprefix-$ZP_WINE_ARCH${ZP_WINEPREFIX_TAG:+-$ZP_WINEPREFIX_TAG}}"
  export WINEARCH="$ZP_WINE_ARCH"
  # Set only now, so the exit trap never stops the server of a prefix that is not ours.
  zp_wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
  # A marker of our own: system.reg appears long before wineboot has finished.
  if [ ! -e "$WINEPREFIX/.zonepick-ready" ]; then
    echo "wine-env: making the Wine prefix $WINEPREFIX (about 20 s, once)" >&2
    mkdir -p "$(dirname "$WINEPREFIX")"
    "$ZP_WINE" wineboot -i >/dev/null 2>&1 || { echo "wine-env: wineboot failed" >&2; return 1; }
    # wineboot returns before the programs it started have finished setting the prefix up.
    timeout 120 "$zp_wineserver" -w || true
    touch "$WINEPREFIX/.zonepick-ready"
  fi
  # One server for the whole run, so each program starts without booting a new one; it keeps
  # the output it was started with, so it gets none of the caller's.
  "$zp_wineserver" -p </dev/null >/dev/null 2>&1
}

zp_wine_env_start() {
  trap zp_wine_env_stop EXIT
  trap 'exit 130' INT
  trap 'exit 143' TERM
  if [ "${ZP_USE_DISPLAY:-0}" = 1 ] && [ -n "${DISPLAY:-}" ] && zp_display_answers "$DISPLAY"; then
    echo "wine-env: using the display $DISPLAY" >&2
  else
    zp_start_xvfb || return 1
    echo "wine-env: started Xvfb on $DISPLAY" >&2
  fi
  zp_pick_wine && zp_prepare_prefix
}

zp_wine_env_start
