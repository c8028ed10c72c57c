"""Wine: which loader runs which build, and a prefix of our own under build/.

The prefix is made once (about 20 s) and reused by later runs; a prefix for a run beside another
one (a tag) is a copy of the plain one, made in a moment. Every prefix has Wine draw the windows'
own frames (HKCU\\Software\\Wine\\X11 Driver, Managed=N): with no window manager on the display,
a window managed by nobody takes about 2 s to hide or show, one that Wine frames itself about
0.1 s, and it has its caption, frame and close box as on Windows. A prefix for a scaled display
(a DPI) has Wine's LogPixels set to it as well, which every program started there reads at its
start."""

import errno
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


ARCH_WORDS = {"win32": "32-bit", "win64": "64-bit"}


# The 32-bit loader, which /usr/bin/wine runs when it is there (Debian's wine32 package).
WINE32_LOADER = "/usr/lib/wine/wine"


def _pick_arch():
    """win32, the shipped build, which this machine's 32-bit Wine loader runs; win64 when
    ZP_WINE_ARCH asks for it, or when this machine's kernel runs no 32-bit programs at all (its
    execve refuses the 32-bit loader), which the report then says. Any other failure of the loader
    stops the run: a broken Wine must not pass for a machine without 32-bit programs."""
    arch = os.environ.get("ZP_WINE_ARCH")
    if arch:
        if arch not in ARCH_WORDS:
            raise Failure(f"ZP_WINE_ARCH must be win32 or win64, not '{arch}'")
        return arch, "the shipped one" if arch == "win32" else "chosen by ZP_WINE_ARCH"
    if not os.path.exists(WINE32_LOADER):
        raise Failure(f"{WINE32_LOADER} is missing: install 32-bit Wine (tools/setup.sh does), or set "
                      "ZP_WINE_ARCH=win64 to run the 64-bit build")
    try:
        answer = subprocess.run([WINE32_LOADER, "--version"], stdin=subprocess.DEVNULL,
                                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, timeout=60)
        if answer.returncode == 0:
            return "win32", "the shipped one"
        words = answer.stderr.decode(errors="replace").strip().splitlines()
        why = f"exit code {answer.returncode}" + (f": {words[-1]}" if words else "")
    except OSError as error:
        if error.errno == errno.ENOEXEC:
            return "win64", "this machine runs no 32-bit programs"
        why = str(error)
    except subprocess.TimeoutExpired as error:
        why = str(error)
    raise Failure(f"`{WINE32_LOADER} --version` failed ({why}): the 32-bit build cannot run. Mend 32-bit "
                  "Wine, or set ZP_WINE_ARCH=win64 to run the 64-bit build under 64-bit Wine")


class Wine:
    def __init__(self, tag=None, dpi=None, say=print):
        self.arch, self.why = _pick_arch()
        self.loader = _loader_for(self.arch)
        self.build = os.path.join(ROOT, "build", self.arch)
        self.plain_prefix = os.path.join(ROOT, "build", f"wineprefix-{self.arch}")
        self.prefix = os.environ.get("ZP_WINEPREFIX") or (
            self.plain_prefix + (f"-{tag}" if tag else "") + (f"-dpi{dpi}" if dpi else ""))
        self.dpi = dpi
        self.settings = PREFIX_SETTINGS + (f"LogPixels={dpi}\n" if dpi else "")
        self.server = shutil.which("wineserver") or "/usr/lib/wine/wineserver"
        self.running = False
        self.say = say

    def build_words(self):
        """Which build runs, for a report: "the 32-bit build (build/win32, the shipped one) under
        /usr/bin/wine"."""
        return (f"the {ARCH_WORDS[self.arch]} build ({os.path.relpath(self.build, ROOT)}, {self.why}) "
                f"under {self.loader}")

    def system_program(self, name):
        """A program of Wine's own in the prefix's system folder (cmd.exe, wineconsole.exe)."""
        return os.path.join(self.prefix, "drive_c", "windows", "system32", name)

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
    def _ready(prefix, settings=PREFIX_SETTINGS):
        try:
            with open(os.path.join(prefix, MARKER), encoding="utf-8") as marker:
                return marker.read() == settings
        except OSError:
            return False

    def prepare(self, display_env):
        """Makes the prefix when it is not there yet, then starts its server for the whole run, so
        that each program starts without booting one."""
        env = {**os.environ, **display_env, **self.env()}
        if not self._ready(self.prefix, self.settings):
            shutil.rmtree(self.prefix, ignore_errors=True)
            os.makedirs(os.path.dirname(self.prefix), exist_ok=True)
            if self.prefix != self.plain_prefix and self._ready(self.plain_prefix):
                subprocess.run(["cp", "-a", self.plain_prefix, self.prefix], check=True)
            else:
                self.say(f"wine-env: making the Wine prefix {self.prefix} (about 20 s, once)")
                if self._run(env, self.loader, "wineboot", "-i") != 0:
                    raise Failure("wineboot failed")
                status = self._run(env, self.loader, "reg", "add", r"HKCU\Software\Wine\X11 Driver", "/v",
                                   "Managed", "/t", "REG_SZ", "/d", "N", "/f")
                if status != 0:
                    raise Failure(f"setting Managed=N in the prefix {self.prefix} failed "
                                  f"(reg add ended with exit code {status})")
                # wineboot returns before the programs it started have set the prefix up, and the
                # registry reaches its files only when the server ends.
                self._run(env, self.server, "-w", timeout=120)
                self._expect_unmanaged()
                with open(os.path.join(self.prefix, MARKER), "w", encoding="utf-8") as marker:
                    marker.write(PREFIX_SETTINGS)
            if self.dpi:
                status = self._run(env, self.loader, "reg", "add", r"HKCU\Control Panel\Desktop", "/v",
                                   "LogPixels", "/t", "REG_DWORD", "/d", str(self.dpi), "/f")
                if status != 0:
                    raise Failure(f"setting LogPixels={self.dpi} in the prefix {self.prefix} failed "
                                  f"(reg add ended with exit code {status})")
                self._run(env, self.server, "-w", timeout=120)
                with open(os.path.join(self.prefix, MARKER), "w", encoding="utf-8") as marker:
                    marker.write(self.settings)
        # The server keeps the output it was started with, so it gets none of ours.
        self._run(env, self.server, "-p")
        self.running = True

    def _expect_unmanaged(self):
        """The setting is in the prefix's registry file, where every later run reads it from."""
        try:
            with open(os.path.join(self.prefix, "user.reg"), encoding="utf-8", errors="replace") as registry:
                text = registry.read()
        except OSError as error:
            raise Failure(f"the prefix {self.prefix} has no registry to read: {error}")
        section = text.split("[Software\\\\Wine\\\\X11 Driver]", 1)
        if len(section) < 2 or '"Managed"="N"' not in section[1].split("\n[", 1)[0]:
            raise Failure(f"the prefix {self.prefix} was made without Managed=N in its registry")

    def stop(self):
        if self.running:
            self._run({**os.environ, **self.env()}, self.server, "-k", timeout=60)
            self.running = False
