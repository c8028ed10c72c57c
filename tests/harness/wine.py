"""Wine: which loader runs which build, and a prefix of our own under build/.

The prefix is made once (about 20 s) and reused by later runs; a prefix for a run beside another
one (a tag) is a copy of the plain one, made in a moment. Every prefix has Wine draw the windows'
own frames (HKCU\\Software\\Wine\\X11 Driver, Managed=N): with no window manager on the display,
a window managed by nobody takes about 2 s to hide or show, one that Wine frames itself about
0.1 s, and it has its caption, frame and close box as on Windows."""

import os
import shutil
import subprocess

from .deadline import Failure

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
# What a prefix of ours holds, written into its marker; a prefix made with other settings is made
# anew.
PREFIX_SETTINGS = "Managed=N\n"
MARKER = ".zonepick-prefix"


def windows_path(path):
    """The Windows name of a Unix path, through the Z: drive every prefix maps to /; a name that
    is a Windows one already (C:\\...) stays as it is."""
    if len(path) > 2 and path[1] == ":" and path[2] == "\\":
        return path
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def _loader_for(arch):
    if arch == "win32":
        return shutil.which("wine") or "/usr/bin/wine"
    return shutil.which("wine64") or "/usr/lib/wine/wine64"


def _pick_arch():
    """win32 where this machine runs 32-bit programs (the 32-bit Wine loader is one), else win64."""
    arch = os.environ.get("ZP_WINE_ARCH")
    if arch:
        if arch not in ("win32", "win64"):
            raise Failure(f"ZP_WINE_ARCH must be win32 or win64, not '{arch}'")
        return arch, None
    try:
        runs = subprocess.run(["wine", "--version"], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL, timeout=60).returncode == 0
    except (OSError, subprocess.TimeoutExpired):
        runs = False
    if runs:
        return "win32", None
    return "win64", ("this machine cannot run 32-bit programs (the 32-bit Wine loader fails); "
                     f"running the 64-bit build under {_loader_for('win64')} instead")


class Wine:
    def __init__(self, tag=None, say=print):
        self.arch, note = _pick_arch()
        if note:
            say(f"wine-env: {note}")
        self.loader = _loader_for(self.arch)
        self.build = os.path.join(ROOT, "build", self.arch)
        self.plain_prefix = os.path.join(ROOT, "build", f"wineprefix-{self.arch}")
        self.prefix = os.environ.get("ZP_WINEPREFIX") or (
            self.plain_prefix + (f"-{tag}" if tag else ""))
        self.server = shutil.which("wineserver") or "/usr/lib/wine/wineserver"
        self.running = False
        self.say = say

    def env(self):
        return {
            "WINEPREFIX": self.prefix,
            "WINEARCH": self.arch,
            "WINEDEBUG": "-all",
            # No prompts to install Mono or Gecko (nothing here needs .NET or HTML), and no menu
            # entries written into the user's home for the programs we run.
            "WINEDLLOVERRIDES": "mscoree,mshtml=;winemenubuilder.exe=d",
            "ZP_WINE": self.loader,
            "ZP_WINE_ARCH": self.arch,
            "ZP_WIN_BUILD": self.build,
            "ZP_ROOT": ROOT,
        }

    def _run(self, env, *command, timeout=180):
        return subprocess.run(list(command), env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL, timeout=timeout).returncode

    @staticmethod
    def _ready(prefix):
        try:
            with open(os.path.join(prefix, MARKER), encoding="utf-8") as marker:
                return marker.read() == PREFIX_SETTINGS
        except OSError:
            return False

    def prepare(self, display_env):
        """Makes the prefix when it is not there yet, then starts its server for the whole run, so
        that each program starts without booting one."""
        env = {**os.environ, **display_env, **self.env()}
        if not self._ready(self.prefix):
            shutil.rmtree(self.prefix, ignore_errors=True)
            os.makedirs(os.path.dirname(self.prefix), exist_ok=True)
            if self.prefix != self.plain_prefix and self._ready(self.plain_prefix):
                subprocess.run(["cp", "-a", self.plain_prefix, self.prefix], check=True)
            else:
                self.say(f"wine-env: making the Wine prefix {self.prefix} (about 20 s, once)")
                if self._run(env, self.loader, "wineboot", "-i") != 0:
                    raise Failure("wineboot failed")
                self._run(env, self.loader, "reg", "add", r"HKCU\Software\Wine\X11 Driver", "/v",
                          "Managed", "/t", "REG_SZ", "/d", "N", "/f")
                # wineboot returns before the programs it started have set the prefix up, and the
                # registry reaches its files only when the server ends.
                self._run(env, self.server, "-w", timeout=120)
                with open(os.path.join(self.prefix, MARKER), "w", encoding="utf-8") as marker:
                    marker.write(PREFIX_SETTINGS)
        # The server keeps the output it was started with, so it gets none of ours.
        self._run(env, self.server, "-p")
        self.running = True

    def stop(self):
        if self.running:
            self._run({**os.environ, **self.env()}, self.server, "-k", timeout=60)
            self.running = False
