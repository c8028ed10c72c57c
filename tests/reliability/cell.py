"""The reliability table's machinery: rows, cells, what a cell saw and the check of a cell against
what it expected.

A rows file (rows_*.py) lists its rows in ROWS: Row(id, words, function, tools, arguments). A cell is
one row run on one tool: function(cell, *arguments) drives the tool through its driver, then says
what it expected with cell.expect(...). A picker's cell (PickerCell) is a person's session with its
boxes; zonepick-find's (FinderCell) is a script's run, and a row whose steps differ for it names
them apart (Row's finder). The cell records what happened (the boxes with their answers, the
written file's bytes, what else is left in the scratch folder, how the tool ended, what
zonepick-find printed and the clicks the test windows received), and passes only when that is what
it expected. Every text is kept escaped (escape), with the scratch folder's Windows path as
<dir>."""

import hashlib
import os
import re
import stat

from tests.harness.deadline import Failure, wait_until
from tests.harness.drivers import driver, finders, key_editions, pickers
from tests.harness.target import Target
from tests.harness.probe import CANCEL, OK, PROGRAM as PROBE_PROGRAM

# The tools a row is run on unless it names its own, in tools.json's order.
TOOLS = [entry["name"] for entry in pickers()]
EDITIONS = [entry["name"] for entry in pickers() if entry["writes"] != "coordinates-line"]
# The editions driven by keys alone.
KEY_EDITIONS = [entry["name"] for entry in key_editions()]
# zonepick-find, which rows name where they apply to it, and the rows that apply to every program.
FINDERS = [entry["name"] for entry in finders()]
ALL = TOOLS + FINDERS
TARGET_TITLE = "Zonepick target"
# The region zonepick-find is given: (30, 40), 100 x 60 of the test window, its centre (80, 70).
FIND_REGION = (30, 40, 100, 60)
NO_IDENTITY = "\\|\\|"
REGION_SHOWN = "<dir>\\\\region.txt"
BUTTON_WORDS = {OK: "OK", CANCEL: "Cancel"}
# A temporary file a killed save may leave beside the file it was writing.
KILLED_TEMPORARY = re.compile(r"~zonepick-[0-9a-f]{8}\.tmp")
# A file of more than SHOWN_BYTES that is no text (a picture) is shown as its size, the start of
# its SHA-256, which tells any change, and its first HEAD_BYTES: its header says what it is.
SHOWN_BYTES = 256
HEAD_BYTES = 64


class Row:
    def __init__(self, id, words, function, tools=None, arguments=(), finder=None):
        """FINDER: the steps of zonepick-find's cell, where a script's run differs from a person's
        session (else FUNCTION's)."""
        self.id = id
        self.words = words
        self.function = function
        self.tools = TOOLS if tools is None else tools
        self.arguments = arguments
        self.finder = finder or function


def escape(data, folder=None):
    """Bytes on one line, as C writes them: "\\" as \\\\, CR, LF and tab as \\r \\n \\t, other bytes
    outside printable ASCII as \\xNN; "|" as "\\|" (it ends a table cell), a run of ten or more of
    one character as c{N}, and the Windows path FOLDER as <dir>."""
    if isinstance(data, str):
        data = data.encode("cp1252")
    if folder:
        data = data.replace(folder.encode("cp1252"), b"<dir>")
    special = {0x5C: "\\\\", 0x0D: "\\r", 0x0A: "\\n", 0x09: "\\t", 0x7C: "\\|"}
    text = "".join(special.get(byte) or (chr(byte) if 0x20 <= byte <= 0x7E else f"\\x{byte:02x}")
                   for byte in data)
    return re.sub(r"(([^\\])\2{9,})", lambda run: f"{run.group(2)}{{{len(run.group(1))}}}", text)


def file_text(data):
    """A file's bytes as the table shows them: a text whole, a large picture by its digest."""
    if len(data) <= SHOWN_BYTES or all(0x20 <= byte < 0x7F or byte in b"\r\n\t" or byte >= 0x80
                                       for byte in data):
        return escape(data)
    digest = hashlib.sha256(data).hexdigest()[:16]
    return f"({len(data):,} bytes, SHA-256 {digest}...) {escape(data[:HEAD_BYTES])}..."


def matches(text, pattern):
    """The text is the pattern, where each "..." stands for any characters."""
    return re.fullmatch(".*".join(map(re.escape, pattern.split("..."))), text, re.DOTALL) is not None


# The identity line's start for the test window, as the table shows it.
TARGET_IDENTITY = escape(Target.identity(""))


class Cell:
    """One run of one tool for one row, and what it saw: what both kinds of cell share."""

    def __init__(self, case, tool):
        self.case = case
        self.tool = tool
        self.folder = case.windows_path(case.dir)
        self.written = None      # the file the run writes, as this side names it
        self.arguments = []
        self.exit = None         # "CODE (HOW)" once the tool ended as the cell ended it
        self.killed = False      # killed runs may leave temporary files
        self.expected = None
        os.chdir(case.dir)

    # --- what the tool is given

    def in_dir(self, name):
        """A name in the scratch folder, by its full Windows name."""
        return self.folder + "\\" + name

    def unix_path(self, argument):
        """The file an argument names, as the tool in the scratch folder sees it."""
        name = argument[2:] if argument.startswith("Z:") else os.path.join(self.case.dir, argument)
        return name.replace("\\", "/")

    def previous_bytes(self):
        """What lies in the file before the tool runs, so a failure can be seen to keep it (for
        zonepick-find, a pick of the test window)."""
        return self.tool.previous_bytes(Target.identity(TARGET_TITLE), FIND_REGION)

    def use_file(self, argument, setup):
        """The cell's file is the one ARGUMENT names (or the one the tool writes for it), in the state
        SETUP (prepare), on the command line that has the tool write it.
        An empty argument names no file: whatever appears then is a leftover."""
        self.arguments = self.tool.file_arguments(argument)
        self.written = self.tool.written_name(self.unix_path(argument)) if argument else None
        self.prepare(setup)

    def use_region_file(self, setup):
        self.use_file(self.in_dir("region.txt"), setup)

    def prepare(self, setup):
        """previous: the previous bytes; readonly: the same, read-only; held: the same, held open
        with no sharing by another program; folder: a folder of that name; removed: the folder is
        made, for the case to take away; none; bytes: a file that holds them."""
        if isinstance(setup, bytes) or setup in ("previous", "readonly", "held", "removed"):
            os.makedirs(os.path.dirname(self.written), exist_ok=True)
        if isinstance(setup, bytes) or setup in ("previous", "readonly", "held"):
            with open(self.written, "wb") as f:
                f.write(setup if isinstance(setup, bytes) else self.previous_bytes())
        if setup == "folder":
            os.makedirs(self.written)
        if setup == "readonly":
            os.chmod(self.written, stat.S_IRUSR | stat.S_IRGRP | stat.S_IROTH)
        if setup == "held":
            holder = self.case.start("holder", self.case.program(PROBE_PROGRAM), "hold",
                                     self.case.windows_path(self.written), 600)

            def held():
                with open(self.case.log("holder"), "rb") as f:
                    return b"held" in f.read() or holder.poll() is not None
            wait_until("the file held open", held)
            if holder.poll() is not None:
                raise Failure("the file could not be held open")

    def previous_description(self, setup):
        """What the written file held before the tool ran, as the table shows it."""
        if self.written is None:
            return "(no file named)"
        if isinstance(setup, bytes):
            return file_text(setup)
        if setup in ("previous", "readonly", "held"):
            return file_text(self.previous_bytes())
        return "(a folder)" if setup == "folder" else "(none)"

    def shown(self, name):
        """A name as boxes show it, escaped as the table shows it."""
        return escape(name, self.folder)

    # --- expectation, record and verdict

    def expect(self, words, boxes, file, leftovers, exit, **printed):
        """The outcome the cell is checked against: each box "Caption: text (buttons)", a "..."
        matching any text; the file as the table shows it; the leftovers; "CODE (HOW)"; for
        zonepick-find also out, err ("..." matching any rest) and clicks, as the table shows them."""
        self.expected = {"words": words, "boxes": [box for box in boxes if box], "file": file,
                         "leftovers": leftovers, "exit": exit, **printed}

    def box_line(self, box):
        line = f"{escape(box.caption_bytes)}: {escape(box.statics, self.folder)}"
        if box.edit:
            line += f" [field: {escape(box.edit)}]"
        answer = BUTTON_WORDS.get(self.case.answers.get(box.handle), "closed by the tool")
        return f"{line} ({escape(box.buttons)}) -> {answer}"

    def describe_file(self):
        if self.written is None:
            return "(no file named)"
        if os.path.isdir(self.written):
            return "(a folder)"
        if not os.path.exists(self.written):
            return "(none)"
        with open(self.written, "rb") as f:
            return file_text(f.read())

    def leftovers(self):
        """Every name in the scratch folder besides the written file and the folders that hold it;
        after killed runs, their temporary files are no leftovers either."""
        found = []
        for folder, subfolders, files in os.walk(self.case.dir):
            for name in subfolders + files:
                path = os.path.join(folder, name)
                relative = os.path.relpath(path, self.case.dir)
                if self.killed and KILLED_TEMPORARY.fullmatch(relative):
                    continue
                if self.written and (path == self.written or self.written.startswith(path + "/")):
                    continue
                found.append(relative.encode("utf-8", "surrogateescape"))
        if found:
            return " ".join(escape(name) for name in sorted(found))
        return "none besides temporary files of killed runs" if self.killed else "none"

    def record(self):
        process = self.tool.process
        if self.exit is not None:
            exit = self.exit
        elif process is not None and process.poll() is None:
            exit = "still running"
        else:
            exit = "ended unasked"
        return {"boxes": [self.box_line(box) for box in self.case.boxes()], "file": self.describe_file(),
                "leftovers": self.leftovers(), "exit": exit}

    def verdict(self, seen, stopped):
        """"pass" when what happened is what was expected, else what broke the rule."""
        problems = []
        if self.expected is None:
            problems.append("no expectation")
        else:
            # Each box as "Caption: text (buttons)": the field may hold anything the person typed.
            boxes = [re.sub(r" \[field: .*\]", "", line.rsplit(" -> ", 1)[0]) for line in seen["boxes"]]
            wanted = self.expected["boxes"]
            if len(boxes) != len(wanted):
                problems.append(f"{len(boxes)} boxes, expected {len(wanted)}")
            else:
                problems += [f"box {n} differs" for n, (box, pattern) in enumerate(zip(boxes, wanted), 1)
                             if not matches(box, pattern)]
            for field, words in [("file", "file"), ("leftovers", "leftovers"), ("exit", "exit"),
                                 ("out", "standard output"), ("clicks", "clicks")]:
                if field in self.expected and seen.get(field) != self.expected[field]:
                    problems.append(f"{words} differ" if field in ("leftovers", "clicks") else f"{words} differs")
            if "err" in self.expected and not matches(seen.get("err", ""), self.expected["err"]):
                problems.append("standard error differs")
        if stopped:
            problems.append(f"the run stopped: {stopped}")
        return "pass" if not problems else "FAIL: " + ";".join(problems)


class PickerCell(Cell):
    """A person's session with a picker: its boxes answered through Windows, its file written or
    refused, its end; and the rounds killed during a save."""

    def __init__(self, case, tool):
        super().__init__(case, tool)
        self.kills = None        # after rounds killed during a save: what each left, "old" or "new"

    def steps(self, row):
        return row.function

    def new_bytes(self):
        """The bytes of the usual selection: the editions before any grab have no identity."""
        return self.tool.selection_bytes()

    # --- the tool's steps, with the boxes answered through Windows

    def answer(self, button=OK):
        """Waits for the next box not yet answered and answers it with BUTTON."""
        box = self.case.next_box()
        self.case.answer(box, button)
        return box

    def start_tool(self, *arguments):
        """Starts the tool, answers what it shows before its form and waits for the form; a tool
        that grabs before it selects gets a target to grab from first."""
        if self.tool.grabs_before_selecting and self.case.target is None:
            Target(self.case)
        self.tool.start(*arguments)

    def select(self):
        """The usual selection from (30, 40) to (130, 100), made the way the tool takes it, the
        main tool's title dialog answered with its preset. The box that confirms or refuses is left
        to the caller."""
        self.tool.usual_selection()

    def end_with(self, how):
        """Waits for the tool to end after HOW and keeps its exit code."""
        self.exit = f"{self.tool.exit_code()} ({how})"

    def finish(self):
        self.end_with(self.tool.finish())

    def abort(self):
        self.end_with(self.tool.abort())

    def expect_running(self):
        """After a refusal the tool must still run with its form shown."""
        self.tool.expect_running()
        self.tool.wait_form()

    def ending(self):
        """How the tool was ended, as end_with kept it: the input's name in brackets."""
        return self.exit.split(" ", 1)[1] if self.exit else ""

    # --- the boxes each tool shows

    def abort_exit(self):
        return self.tool.abort_exit

    def abort_words(self):
        return self.tool.abort_words

    def error_shown(self, shown):
        return self.tool.written_name(shown) if shown else shown

    # --- the common cell: one selection written or refused

    def file_cell(self, argument, outcome, reason="", setup="previous", shown=None, after_start=None,
                  read_reason=None):
        """The tool started with ARGUMENT (and the proto with a second one), one selection, then the
        tool ended: after a save the way it finishes, after a refusal (OK in the clear box, the tool
        still running) the way it aborts. SHOWN is the argument as boxes show it, in the ANSI code
        page (default: the argument); AFTER_START runs once the form is up. READ_REASON is
        zonepick-find's reason where it reads the file (FinderCell.file_cell)."""
        shown = self.shown(argument if shown is None else shown)
        self.use_file(argument, setup)
        self.start_tool(*self.arguments)
        if after_start:
            after_start()
        self.select()
        self.answer()
        if outcome == "saved":
            self.finish()
            self.expect("saved; ended with exit code 0",
                        self.tool.boxes_before_selection(shown) + [self.tool.created_box(shown)],
                        file_text(self.new_bytes()), "none", f"0 {self.ending()}")
        else:
            self.expect_running()
            self.abort()
            self.expect(f'refused in a clear box ("{reason}"), previous state kept, tool still running; '
                        f"then {self.abort_words()}",
                        self.tool.boxes_before_selection(shown)
                        + [self.tool.error_box(self.error_shown(shown), reason)],
                        self.previous_description(setup), "none", f"{self.abort_exit()} {self.ending()}")

    def record(self):
        seen = super().record()
        if self.kills is not None:
            old, new = self.kills.count("old"), self.kills.count("new")
            seen["kills"] = f"{old} old, {new} new: {' '.join(self.kills)}"
        return seen


class FinderCell(Cell):
    """A script's run of zonepick-find after a pick: what it printed on each stream, its exit code
    and the clicks the test windows received."""

    def __init__(self, case, tool):
        super().__init__(case, tool)
        self.streams = None      # (standard output, standard error) once it ran

    def steps(self, row):
        return row.finder

    def file_cell(self, argument, outcome, reason="", setup="previous", read_reason=None, **_session):
        """The pickers' file_cell as zonepick-find meets it (what only a person's session takes,
        _SESSION, does not apply): it reads the file instead (find_cell): where the pickers save, it
        finds the window; where they are refused, it cannot read the file, for READ_REASON (default:
        REASON)."""
        error = None if outcome == "saved" else self.tool.cannot_read(argument, read_reason or reason)
        self.find_cell(argument, setup, error)

    def open_target(self, title=TARGET_TITLE, place=Target.PLACE, when_active=None, busy=False):
        """A window open when the script runs, which writes down the clicks it receives."""
        return Target(self.case, title, place, when_active, record_clicks=True, busy=busy)

    def run_find(self, *arguments, click=True):
        """zonepick-find run as a script runs it after a pick, to click into the region:
        `--click` (unless CLICK is false) and ARGUMENTS; what it printed and its exit code are
        kept."""
        run = self.tool.run(*["--click"] * click, *arguments)
        self.streams = (run.out, run.err)
        self.exit = f"{run.code} (by itself)"

    def find_cell(self, argument, setup="previous", error=None):
        """zonepick-find on the file ARGUMENT names (None: no argument), in the state SETUP
        (prepare), with the test window open: with ERROR None it finds the window, clicks the
        region's centre and prints where the region is on the screen, exit code 0; else it prints
        ERROR on standard error, exit code 4, and clicks nothing. The file stays as it was."""
        if argument is None:
            self.arguments, self.written = [], None
        else:
            self.use_file(argument, setup)
        self.open_target()
        self.run_find(*self.arguments)
        if error is None:
            self.expect_found(setup)
        else:
            self.expect_refused(setup, 4, error)

    def expect_found(self, setup="previous", out=None,
                     what="found: the region's centre clicked, where the region is on the screen printed, exit code 0",
                     leftovers="none"):
        """OUT (bytes) on standard output, by default the region's place on the screen; LEFTOVERS
        as the table shows them, the files besides the cell's."""
        left, top = Target.PLACE[0] + FIND_REGION[0], Target.PLACE[1] + FIND_REGION[1]
        width, height = FIND_REGION[2:]
        self.expect(what, [], self.previous_description(setup), leftovers, "0 (by itself)",
                    out=escape(self.tool.line(left, top, width, height) if out is None else out), err="",
                    clicks=f"{TARGET_TITLE}: left {FIND_REGION[0] + width // 2} {FIND_REGION[1] + height // 2}")

    def expect_refused(self, setup, code, error, why="refused", leftovers="none"):
        """Exit code CODE, ERROR (bytes; the table's text where it is a str, "..." for any rest) on
        standard error, nothing on standard output, no click on any window open."""
        err = error if isinstance(error, str) else escape(error, self.folder)
        self.expect(f"{why}: one line on standard error, exit code {code}, nothing clicked, the file as it was",
                    [], self.previous_description(setup), leftovers, f"{code} (by itself)", out="", err=err,
                    clicks=self.no_clicks())

    def no_clicks(self):
        return "; ".join(f"{target.title}: none" for target in self.case.targets if target.clicks_file)

    def clicks_seen(self):
        """The clicks each window that writes them down received, in the order the windows opened."""
        def seen(target):
            try:
                return ", ".join(f"{button} {x} {y}" for button, x, y in target.clicks()) or "none"
            except Failure as failure:
                return f"unknown: {failure}"
        return "; ".join(f"{target.title}: {seen(target)}"
                         for target in self.case.targets if target.clicks_file)

    def record(self):
        seen = super().record()
        out, err = self.streams or (b"", b"")
        seen.update(out=escape(out), err=escape(err, self.folder), clicks=self.clicks_seen())
        return seen


def cell_for(case, tool_name):
    """The cell of the tool TOOL_NAME for CASE: zonepick-find's, or a picker's."""
    kind = FinderCell if tool_name in FINDERS else PickerCell
    return kind(case, driver(case, tool_name))
