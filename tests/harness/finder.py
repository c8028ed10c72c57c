"""How a script runs zonepick-find, and what the finder tells it, byte for byte."""

import os
import re

from . import tools as tool_list
from .deadline import Failure
from .target import Target, region_bytes

# An option's name as its usage and the user guide write it, before its value: --name, -n, -- alone
# or /?.
OPTION_NAME = re.compile(r"(/\?|--?[A-Za-z0-9][A-Za-z0-9-]*|--)(?=[ =,]|$)")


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

    def __init__(self, case, entry):
        self.case = case
        self.name = entry["name"]
        self.exe = case.program(tool_list.program(self.name))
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

    def write_region_file(self, region=(30, 40, 100, 60), identity=None, text=None, path=None):
        """The file a pick of the window IDENTITY (the test window's by default) leaves, REGION its
        left, top, width and height, or other bytes, TEXT, for a run to read: at PATH, by default
        region.txt in the case's folder. Its Windows name."""
        path = path or os.path.join(self.case.dir, "region.txt")
        with open(path, "wb") as f:
            f.write(text if text is not None else region_bytes(identity or Target.identity(), *region))
        return self.case.windows_path(path)

    def previous_bytes(self, identity, region):
        """What lies in the file before a run: a pick of the window IDENTITY."""
        return region_bytes(identity, *region)

    def exit_code(self, seconds=None):
        return self.case.wait_exit(self.process, seconds)

    # --- its usage

    def usage(self):
        """What it prints for --help, which must end it with exit code 0 and nothing on standard
        error."""
        run = self.run("--help")
        if run.code != 0 or run.err:
            raise Failure(f"--help ended with exit code {run.code} and printed {run.err!r} on standard error")
        return run.out

    @staticmethod
    def usage_options(usage):
        """The names of the options USAGE lists: each line that starts an option's entry is
        indented by two spaces and names it, or several of its forms apart by ", ", before its
        words."""
        names = set()
        for line in usage.decode("cp1252").splitlines():
            if re.match(r"  [-/]", line):
                for form in line[2:].split(", "):
                    found = OPTION_NAME.match(form)
                    if not found:
                        break
                    names.add(found.group(1))
        return names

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

    def console_cannot_get(self, code_point, index):
        """The INDEX-th character typed, U+CODE_POINT, is one that no key of the console window's
        keyboard layout makes."""
        return self.error(f"the console window cannot get U+{code_point:04X}, character {index} of the text: a "
                          "console takes only the characters that the keys of its keyboard layout make; nothing "
                          "was typed")

    def bad_key(self, name):
        return self.bad_command_line(
            f'--key: "{name}" is no key; keys are enter, tab, esc, space, backspace, delete, left, right, up, '
            "down, home, end, pageup, pagedown, f1 to f24, a to z and 0 to 9, each after any of ctrl+, alt+, "
            "shift+ and win+")
