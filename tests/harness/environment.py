"""An X display and a Wine prefix for one run, taken down at the end: what it started (its own Xvfb,
the server of its own prefix), nothing else. The one implementation for the Python suites and for
the shell (tools/wine-env.py runs a command inside one).

Settings (environment): ZP_USE_DISPLAY=1 keeps the caller's $DISPLAY when a server answers there;
ZP_DISPLAY_FIRST (default 90) is the first display number tried for a private Xvfb; ZP_SCREEN
(default 1280x1024x24); ZP_WINE_ARCH=win32|win64 chooses the build; ZP_WINEPREFIX names the
prefix (default build/wineprefix-<arch>[-<tag>][-dpi<dpi>]). A DPI gives a prefix whose display is
scaled to it."""

import os
import signal
import subprocess

from .display import Display
from .wine import Wine, windows_path


def stop_on_termination():
    """A run stopped with SIGTERM (a suite's time limit) still takes down what it started."""
    def raise_exit(signum, _frame):
        raise SystemExit(128 + signum)
    signal.signal(signal.SIGTERM, raise_exit)


class Environment:
    def __init__(self, screen=None, use_display=None, tag=None, display_first=None, dpi=None, say=print):
        self.display = Display(screen or os.environ.get("ZP_SCREEN", "1280x1024x24"), display_first)
        self.use_display = (os.environ.get("ZP_USE_DISPLAY") == "1") if use_display is None else use_display
        self.wine = Wine(tag=tag, dpi=dpi, say=say)
        self.say = say
        self.private_display = False

    def __enter__(self):
        try:
            if self.use_display and self.display.use(os.environ.get("DISPLAY")):
                self.say(f"wine-env: using the display {self.display.name}")
            else:
                self.display.start()
                self.private_display = True
                self.say(f"wine-env: started Xvfb on {self.display.name}")
            self.wine.prepare(self.display.env())
            self.say(f"wine-env: running {self.wine.build_words()}")
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, *_):
        self.wine.stop()
        self.display.stop()
        return False

    def env(self):
        return {**os.environ, **self.display.env(), **self.wine.env(),
                "ZP_PRIVATE_DISPLAY": "1" if self.private_display else "0"}

    def start(self, program, arguments=(), output=None, stdin=subprocess.DEVNULL, stdout=None, errors=None):
        """Runs a Windows program in the background; its output goes to the file OUTPUT, its
        standard error there too or to the file ERRORS (files, not pipes: the Wine services a
        program starts inherit its output and outlive it)."""
        if not os.path.isfile(program):
            from .deadline import Failure
            raise Failure(f"no such program: {program} (not built?)")
        log = open(output or os.devnull, "wb")
        error_log = open(errors, "wb") if errors else log
        try:
            return subprocess.Popen([self.wine.loader, program, *arguments], env=self.env(), stdin=stdin,
                                    stdout=log if stdout is None else stdout, stderr=error_log)
        finally:
            log.close()
            error_log.close()

    def windows_path(self, path):
        return windows_path(path)

    def kill_program(self, program):
        """Ends every process of this prefix that runs PROGRAM, one a process of ours started in
        turn (a console's batch file) and that its end left running. Wine names such a process,
        as Linux lists it, by the program's Windows path."""
        command = windows_path(program).encode()
        prefix = f"WINEPREFIX={self.wine.prefix}".encode()
        for pid in filter(str.isdigit, os.listdir("/proc")):
            try:
                with open(f"/proc/{pid}/cmdline", "rb") as f:
                    if f.read().split(b"\0")[0] != command:
                        continue
                with open(f"/proc/{pid}/environ", "rb") as f:
                    if prefix not in f.read().split(b"\0"):
                        continue
                os.kill(int(pid), signal.SIGKILL)
            except (FileNotFoundError, ProcessLookupError, PermissionError):
                pass  # ended meanwhile, or not ours
