"""A case: its scratch folder, the programs it started (all ended when it ends), the boxes it met,
and the checks that end it with a failure in words; and Suite, which runs cases and counts them.

A case is a function of one argument, the Case; it reads as the steps a person takes. A check or a
wait that fails raises Failure: the case stops there, and the suite shows the screen and the
windows of that moment."""

import os
import re
import shutil
import sys
import time
import traceback

from . import probe as probe_module
from .deadline import Failure, Stopwatch, wait_until
from .wine import ROOT

# How long the window in front stays as it is before a person presses a key at it: a person
# presses at what they see, not at a window that is still coming up.
REACTION_SECONDS = 0.5
# The window Wine shows a console program's console in.
CONSOLE_CLASS = "WineConsoleClass"


class Case:
    def __init__(self, suite, name):
        self.suite = suite
        self.name = name
        self.environment = suite.environment
        self.display = suite.environment.display
        self.probe = suite.probe
        self.dir = os.path.join(suite.work, name)
        self.logs = suite.logs
        self.programs = []
        self.mark = self.probe.mark()
        self.taken = 0          # boxes handed out by next_box
        self.answers = {}       # box handle: the button it was answered with
        self.answer_with_keys = suite.answer_with_keys
        # Keys and text for a window go to it with its X window given the focus first, or, as a
        # person's do, to whichever window is in front (press).
        self.as_a_person = False
        self.at_box = None      # hook(box) run at each box before its answer
        self.at_end = []
        self.target = None      # the test window opened last, once a case opens one (drivers.Target)
        self.targets = []       # every test window the case opened
        shutil.rmtree(self.dir, ignore_errors=True)
        os.makedirs(self.dir)

    # --- programs

    def start(self, log_name, program, *arguments, errors_log=None, stdout=None):
        """Runs PROGRAM; its output goes to case.log(LOG_NAME) or to the open file STDOUT, its
        standard error to the log too or, with ERRORS_LOG, to case.log(ERRORS_LOG)."""
        process = self.environment.start(program, [str(a) for a in arguments], output=self.log(log_name),
                                         stdout=stdout, errors=self.log(errors_log) if errors_log else None)
        self.programs.append(process)
        return process

    def start_from_console(self, log_name, program, *arguments):
        """Runs PROGRAM as a script does: from a batch file that a console window, in front, runs,
        and that ends with the program's exit code; the process returned is the console's, whose
        exit code is the batch file's. Waits until the console window has shown (Wine opens it at
        the screen's top-left corner)."""
        batch = os.path.join(self.logs, f"{self.name}-{log_name}.bat")
        command = " ".join(f'"{part}"' for part in [self.windows_path(program), *map(str, arguments)])
        # Wine's cmd reads a batch file in code page 437, whatever chcp says.
        with open(batch, "w", encoding="cp437", newline="\r\n") as f:
            f.write(f"@{command}\n@exit /b %ERRORLEVEL%\n")
        process = self.start(log_name, self.environment.wine.system_program("wineconsole.exe"), "cmd", "/c",
                             self.windows_path(batch))
        self.kill_at_end(program)
        self.probe.wait_shown("the console window", CONSOLE_CLASS, since=self.mark)
        return process

    def kill_at_end(self, program):
        """PROGRAM, started by a program the case started (a console, a batch file), ends with the
        case, which otherwise ends only the one it started: left running after a failure, its
        windows would cover the next cases'."""
        self.at_end.append(lambda: self.environment.kill_program(program))

    def log(self, log_name):
        return os.path.join(self.logs, f"{self.name}-{log_name}.log")

    def windows_path(self, path):
        return self.environment.windows_path(path)

    def program(self, relative):
        """A program of the Windows build, by its path inside it."""
        return os.path.join(self.environment.wine.build, relative)

    def wait_exit(self, process, seconds=None):
        wait_until("the program's end", lambda: process.poll() is not None, seconds)
        return process.returncode

    def expect_exit(self, process, code, seconds=None):
        got = self.wait_exit(process, seconds)
        if got != code:
            raise Failure(f"exit code {got}, expected {code}")

    def expect_running(self, process, words="the program ended"):
        if process.poll() is not None:
            raise Failure(f"{words} (exit code {process.returncode})")

    def end(self):
        for process in self.programs:
            if process.poll() is None:
                process.kill()
        for process in self.programs:
            process.wait()
        for step in reversed(self.at_end):
            step()

    # --- boxes

    def boxes(self):
        """Every box that showed during the case, in order."""
        return self.probe.boxes_since(self.mark)

    def next_box(self, caption=None, seconds=None):
        """The next box of this case not yet taken, once it shows; with CAPTION, it must have it."""
        def shown():
            boxes = self.boxes()
            # A box is there for the person once it has its buttons; the watcher may see it a
            # moment before it is filled in.
            if len(boxes) > self.taken and boxes[self.taken].buttons:
                return boxes[self.taken]
            return None
        try:
            box = wait_until("a box" if caption is None else f"a box '{caption}'", shown, seconds)
        except Failure as failure:
            seen = "; ".join(f"'{box.caption}' ({box.buttons.decode('cp1252')})" for box in self.boxes())
            raise Failure(f"{failure}; {self.taken} taken of the boxes seen: {seen or 'none'}")
        self.taken += 1
        if caption is not None and box.caption != caption:
            raise Failure(f"the box that showed is '{box.caption}', expected '{caption}': "
                          f"{box.statics.decode('cp1252', errors='replace')!r}")
        return box

    def skip_boxes(self):
        """Boxes shown so far are taken: none of them is the next box."""
        self.taken = len(self.boxes())

    def answer(self, box, button=probe_module.OK):
        """Answers the box as a person does (Return or Escape with the pointer over it), or,
        in suites that answer through Windows, as a press of its button; then waits until it went.
        An at_box hook runs first, with the box open; when it returns True, what it did took the
        box away. Boxes the hook itself brings about are answered plainly."""
        if self.at_box is not None:
            hook, self.at_box = self.at_box, None
            try:
                taken_away = hook(box)
            finally:
                self.at_box = hook
            if taken_away:
                self.probe.wait_gone(f"box '{box.caption}'", box)
                return
        if self.answer_with_keys:
            shown = self.probe.now(box)
            if shown is None:
                raise Failure(f"box '{box.caption}' went before it was answered")
            self.press(box, shown.client.middle(), "Return" if button == probe_module.OK else "Escape")
        elif not self.probe.answer(box, button):
            raise Failure(f"box '{box.caption}' went before it was answered")
        self.answers[box.handle] = button
        self.probe.wait_gone(f"box '{box.caption}' after its answer", box)

    def focus(self, window):
        """Makes WINDOW the active window, as a person's click on its caption would, and waits until
        both sides agree: X gives keys to the X window with the input focus, which Wine does not
        always move when it activates a window nor always follow, and a window that closed may hand
        the activation back to another one a moment later."""
        def active():
            now = self.probe.now(window)
            if now is None:
                raise Failure(f"{window} went before it could take keys")
            focused = self.display.focused()
            if now.foreground and focused == now.x_window:
                return True
            state["last"] = f"foreground: {now.foreground}, X focus on {focused}, not {now.x_window}"
            if not now.foreground:
                self.probe.activate(window)
            if focused != now.x_window:
                self.display.xdotool("windowfocus", now.x_window)
            return False
        state = {"last": ""}
        try:
            wait_until(f"{window} active", active)
        except Failure as failure:
            raise Failure(f"{failure} ({state['last']})")

    def press(self, window, point, *keys):
        """Keys for WINDOW, active, with the pointer at POINT; as a person (as_a_person), to the
        window in front, the pointer left where it is, and the case fails when that is not WINDOW."""
        if self.as_a_person:
            self.expect_in_front(window, " ".join(keys))
            self.display.keys(*keys)
            return
        self.focus(window)
        self.display.keys_to(self.probe.now(window).x_window, point, *keys)

    def type(self, window, point, text):
        if self.as_a_person:
            self.expect_in_front(window, repr(text))
            self.display.type(text)
            return
        self.focus(window)
        self.display.type_to(self.probe.now(window).x_window, point, text)

    def expect_in_front(self, window, what):
        """WINDOW has the X input focus, where a person's keys go, once the focus has stayed where
        it is for a person's reaction time; else the case fails with WHAT and the window that has it."""
        held = {"by": None, "since": 0.0}

        def settled():
            focused = self.display.focused()
            if focused != held["by"]:
                held.update(by=focused, since=time.monotonic())
            return time.monotonic() - held["since"] >= REACTION_SECONDS
        wait_until("the window in front settled", settled)
        meant = self.probe.now(window)
        if meant is None:
            raise Failure(f"{window} went before it could take {what}")
        if held["by"] != meant.x_window:
            visible = self.probe.visible()
            owner = next((str(other) for other in visible if other.x_window == held["by"]),
                         f"the X window {held['by']:#x}, no window the watcher sees")
            front = next((str(other) for other in visible if other.foreground), "none the watcher sees")
            raise Failure(f"{what} for {meant} would go to {owner} (the foreground window: {front})")

    def expect_topmost(self, window, what):
        now = self.probe.now(window)
        if now is None or not now.topmost:
            raise Failure(f"{what} is not above all other windows (WS_EX_TOPMOST)")

    # --- the screen and files

    def fail(self, words):
        raise Failure(words)

    def say(self, words):
        print(f"    [{self.name}] {words}", file=sys.stderr, flush=True)

    def expect_pixels(self, expected, seconds=5):
        """EXPECTED: {(x, y): "RRGGBB"} on the screen, all read from one screenshot, once the
        window has painted them: a window is shown a moment before it is painted."""
        wrong = []

        def right():
            screen = self.display.grab_screen()
            wrong[:] = [f"({x}, {y}) is {screen.colour(x, y)}, expected {colour}"
                        for (x, y), colour in expected.items() if screen.colour(x, y) != colour]
            return not wrong
        try:
            wait_until("the pixels", right, seconds)
        except Failure:
            raise Failure("pixels: " + "; ".join(wrong))

    def wait_painted(self, window, what):
        """Until every static text of WINDOW shows more than one colour: a window is shown, and its
        texts set, a moment before they are painted."""
        def painted():
            shown = self.probe.now(window)
            if shown is None:
                raise Failure(f"{what} went before it was painted")
            statics = [place for name, place in shown.children if name.lower() == "static"]
            screen = self.display.grab_screen()
            return statics and all(len(screen.colours(place)) > 1 for place in statics)
        wait_until(f"{what} painted", painted)

    def expect_bytes(self, path, expected):
        if not os.path.isfile(path):
            raise Failure(f"no file {path}")
        with open(path, "rb") as f:
            got = f.read()
        if got != expected:
            raise Failure(f"{path} holds {got!r}, expected {expected!r}")

    def expect_no_file(self, path):
        if os.path.lexists(path):
            raise Failure(f"{path} exists but should not")


class Suite:
    """Runs cases one after another on one environment, with one window watcher, and counts them.
    ONLY (a regular expression) picks cases by name."""

    def __init__(self, name, environment, only=None, answer_with_keys=True, work=None, logs=None):
        self.name = name
        self.environment = environment
        self.only = re.compile(only or ".")
        self.answer_with_keys = answer_with_keys
        self.work = work or os.path.join(ROOT, "build", name)
        self.logs = logs or os.path.join(ROOT, "build", f"{name}-logs")
        self.shots = os.path.join(ROOT, "build", "screenshots")
        os.makedirs(self.logs, exist_ok=True)
        self.passed = []
        self.failed = []
        self.probe = None

    def __enter__(self):
        # One log per Wine prefix: the reliability workers share their logs folder.
        prefix = os.path.basename(self.environment.wine.prefix)
        log = os.path.join(self.logs, f"probe-{prefix}.log")
        self.probe = probe_module.Probe(self.environment, log).start()
        return self

    def __exit__(self, *_):
        if self.probe is not None:
            self.probe.stop()
        return False

    def run(self, name, function, *arguments):
        """Runs one case; True when it passed. An error in the case's own code is a failure too."""
        if not self.only.search(name):
            return None
        print(f"--- {self.name} {name}", file=sys.stderr, flush=True)
        watch = Stopwatch()
        case = Case(self, name)
        problem = None
        try:
            function(case, *arguments)
        except Failure as failure:
            problem = str(failure)
        except Exception:  # noqa: BLE001 - a bug in a case fails that case, not the suite
            problem = "the case's code failed:\n" + traceback.format_exc()
        if problem is not None:
            self.report(case, problem)
        try:
            case.end()
        except Exception:  # noqa: BLE001
            problem = problem or "ending the case failed:\n" + traceback.format_exc()
        verdict = "PASS" if problem is None else "FAIL"
        (self.passed if problem is None else self.failed).append(name)
        print(f"{verdict} {self.name} {name} ({watch.seconds():.1f} s)", file=sys.stderr, flush=True)
        return problem is None

    def report(self, case, problem):
        print(f"    [{case.name}] FAILED: {problem}", file=sys.stderr)
        print("    visible windows:", file=sys.stderr)
        for window in self.probe.visible():
            print(f"      {window}", file=sys.stderr)
        shot = self.environment.display.screenshot(os.path.join(self.shots, f"{case.name}-failed.png"))
        if shot:
            print(f"    screenshot: {shot}", file=sys.stderr)
        print(f"    the programs' own output: {self.logs}/{case.name}-*.log", file=sys.stderr, flush=True)

    def summary(self):
        """Prints the tally that tools/test.sh reads; True when nothing failed."""
        names = f" ({' '.join(self.failed)})" if self.failed else ""
        print(f"{self.name}: {len(self.passed)} passed, {len(self.failed)} failed{names}", flush=True)
        return not self.failed
