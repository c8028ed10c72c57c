"""How a script runs zonepick-find, and what the finder tells it, byte for byte."""

from .deadline import Failure
from .target import region_bytes


class Run:
    """One run of a console program as a script sees it: exit code, standard output and standard
    error, as bytes."""

    def __init__(self, name, code, out, err):
        self.name, self.code, self.out, self.err = name, code, out, err

    def expect(self, code, out=b"", err=b""):
        """Exactly that exit code and those bytes on each stream."""
        wrong = [f"{what} {got!r}, expected {wanted!r}"
                 for what, got, wanted in [("exit code", self.code, code), ("standard output", self.out, out),
                                           ("standard error", self.err, err)] if got != wanted]
        if wrong:
            raise Failure(f"{self.name}: " + "; ".join(wrong))
        return self


def read_bytes(path):
    with open(path, "rb") as f:
        return f.read()


class Finder:
    """zonepick-find: a console program a script runs with its arguments; no form, no box. What it
    tells the script is its exit code and one line on standard output or standard error, each
    ended by CR LF; the messages below are its own, byte for byte, in the ANSI code page."""

    USAGE = b"".join(line + b"\r\n" for line in [
        b"Usage: zonepick-find [options] FILE [--then [options] FILE]...",
        b"Finds the window a Zonepick region file names, prints where its region is on the",
        b"screen, and acts on it when asked.",
        b"",
        b"  --format TEXT, --format=TEXT",
        b"                  what to print instead of \"%x %y %w %h\"; placeholders:",
        b"                  %x %y    the region's top-left corner on the screen",
        b"                  %w %h    the region's width and height",
        b"                  %cx %cy  the point clicked on the screen: the region's",
        b"                           centre, or the point --at names",
        b"                  %ox %oy  the window's client area origin on the screen",
        b"                  %i       the window's handle, in decimal",
        b"                  %p       the window's process id",
        b"                  %t       the window's title",
        b"                  %%       a percent sign",
        b"  --wait SECONDS, --wait=SECONDS",
        b"                  look every 100 ms until a window matches or the time is up,",
        b"                  at most 86400 s, with up to three decimals (5, 0.5, 2.125)",
        b"  --first         when several windows match, take the one in front",
        b"  --pid N         only the windows of process N match",
        b"  --title-ends TEXT",
        b"                  the window's title must end with TEXT, in place of the file's",
        b"                  title rule",
        b"  --title-has TEXT",
        b"                  the window's title must hold TEXT, in place of the file's",
        b"                  title rule",
        b"  --activate      restore the window when minimised and bring it to the front",
        b"  --click, --click=left|right|middle|double",
        b"                  activate, then click the region's centre or --at's point (left",
        b"                  when not named)",
        b"  --at X,Y        the point --click clicks and %cx %cy print, from the region's",
        b"                  top-left corner: in pixels (5,12) or in percent (10%,50%)",
        b"  --type TEXT     activate, then type TEXT after the click",
        b"  --key KEYS      activate, then press a key after the click: enter, tab, esc,",
        b"                  space, backspace, delete, left, right, up, down, home, end,",
        b"                  pageup, pagedown, f1 to f24, a to z, 0 to 9, after any of",
        b"                  ctrl+ alt+ shift+ win+ (ctrl+s); each --type and --key in turn",
        b"  --type-file FILE",
        b"                  activate, then type the text of FILE (UTF-8, at most 1 MB),",
        b"                  each line break as enter",
        b"  --until-looks REF, --until-looks=REF",
        b"                  wait until the region looks like REF, a PNG or BMP picture",
        b"  --until-changes wait until the region differs from its first look, or, after a",
        b"                  stage that acted on it, from its look right before the act",
        b"  --until-closed  wait until the window has closed or is hidden; when no window",
        b"                  matches, it has",
        b"  --until-still MS, --until-still=MS",
        b"                  wait until the region has not changed for MS milliseconds",
        b"                  (each wait looks every 100 ms within --wait; once without it)",
        b"  --tolerance N, --tolerance=N",
        b"                  let each colour channel differ by up to N (0 to 255)",
        b"  --save-image FILE, --save-image=FILE",
        b"                  save the region's pixels: PNG, or BMP for a name ending .bmp",
        b"  --help, /?      print this and end",
        b"  --              what follows is FILE, even when it starts with \"-\"",
        b"  --then [options] FILE",
        b"                  a stage more: when this one has succeeded, the next runs with",
        b"                  options of its own on its own region file",
        b"",
        b"Exit codes:",
        b"  0  found, the action (if any) done and the line printed",
        b"  2  no window matches, or the file names none",
        b"  3  several windows match, without --first",
        b"  4  bad command line or region file",
        b"  5  found, but the action failed: minimised without --activate, covered,",
        b"     waiting for a box of its own, run as administrator, or refused by Windows;",
        b"     or the region's picture could not be seen whole or saved; or typing stopped",
        b"     because another window took the front",
        b"  6  the region did not come to look as asked, or the window did not close,",
        b"     within --wait",
        b"  7  the line could not be written to standard output",
        b"  8  an internal error",
    ])
    console = True

    def __init__(self, case, entry):
        self.case = case
        self.name = entry["name"]
        self.exe = case.program(f"{self.name}/{self.name}.exe")
        self.process = None
        self.runs = 0
        self.log_name = None

    def launch(self, *arguments, stdout=None):
        """Starts a run, as a script does; each run has logs of its own. STDOUT: an open file that
        takes its standard output instead of the log."""
        self.runs += 1
        self.log_name = f"{self.name}-{self.runs}"
        self.process = self.case.start(self.log_name, self.exe, *arguments, errors_log=f"{self.log_name}-errors",
                                       stdout=stdout)
        return self

    def ended(self, seconds=None):
        """The run started last, once it has ended."""
        code = self.case.wait_exit(self.process, seconds)
        return Run(f"{self.name} run {self.runs}", code, read_bytes(self.case.log(self.log_name)),
                   read_bytes(self.case.log(f"{self.log_name}-errors")))

    def run(self, *arguments, seconds=None, stdout=None):
        return self.launch(*arguments, stdout=stdout).ended(seconds)

    def written_name(self, argument):
        """The file a run is about, the region file it reads: the one named."""
        return argument

    def file_arguments(self, argument):
        return [argument]

    @staticmethod
    def region_file(identity, region=(30, 40, 100, 60)):
        """The file a pick of the window IDENTITY leaves (REGION: left, top, width, height), for a
        run to read."""
        return region_bytes(identity, *region)

    def previous_bytes(self, identity, region):
        """What lies in the file before a run: a pick of the window IDENTITY."""
        return self.region_file(identity, region)

    def exit_code(self, seconds=None):
        return self.case.wait_exit(self.process, seconds)

    # --- what it prints (the file as messages show it: the code page's text, as given)

    @staticmethod
    def line(*numbers):
        return b" ".join(b"%d" % n for n in numbers) + b"\r\n"

    @staticmethod
    def error(text):
        return b"zonepick-find: " + (text.encode("cp1252") if isinstance(text, str) else text) + b"\r\n"

    def no_window(self, identity, waited_ms=None):
        waited = f" (waited {waited_ms} ms)".encode() if waited_ms else b""
        return self.error(b'no window matches "' + identity + b'"' + waited)

    def several_windows(self, count, identity):
        return self.error(b'%d windows match "' % count + identity + b'"; --first takes the one in front')

    def minimised(self):
        return self.error("the window is minimised; --activate restores it")

    def covered(self, x, y, title):
        return self.error(f'another window covers the region\'s centre ({x}, {y}): "{title}"')

    def not_a_region_file(self, shown, line, what):
        return self.error(f'"{shown}" is no region file: line {line}: {what}')

    def cannot_read(self, shown, reason):
        return self.error(f'cannot read "{shown}": {reason}')

    def names_no_window(self):
        return self.error("the region file names no window: no window was in front when it was picked")

    def waiting_for_box(self, title):
        return self.error(f'the window is waiting for its box "{title}"')

    def byte_order_mark(self, shown, encoding):
        return self.error(f'"{shown}" is saved as {encoding} with a byte order mark; save it in the ANSI code page')

    def output_failed(self):
        return self.error("cannot write to standard output")

    def bad_command_line(self, what):
        return self.error(f"{what} (zonepick-find --help tells more)")

    # --- the point clicked and what is typed

    def outside(self, at, x, y, width, height):
        return self.error(f"--at {at} is ({x}, {y}), outside the region of {width} x {height} pixels, "
                          f"which run from (0, 0) to ({width - 1}, {height - 1})")

    def typing_stopped(self, characters, keys, front_title):
        counted = [f"{n} {what}{'' if n == 1 else 's'}" for n, what in ((characters, "character"), (keys, "key"))]
        return self.error(f'typing stopped after {counted[0]} and {counted[1]} sent: "{front_title}" took the front')

    def bad_key(self, name):
        return self.bad_command_line(
            f'--key: "{name}" is no key; keys are enter, tab, esc, space, backspace, delete, left, right, up, '
            "down, home, end, pageup, pagedown, f1 to f24, a to z and 0 to 9, each after any of ctrl+, alt+, "
            "shift+ and win+")
