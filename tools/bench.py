#!/usr/bin/env python3
"""Builds, runs the benchmarks under Wine and prints one table: every figure, the median and spread
of several runs, beside its floor measured in the same run by a small plain-Win32 program of our
own (bench/win32), the ratio, the goal and whether the figure meets it. Runs of a figure and its
floor take turns (A B A B), so a machine that slows down weighs on both.

  tools/bench.py           5 runs of everything on a 3840x2160 screen (about 8 minutes)
  tools/bench.py --quick   1 run of everything at small sizes: only that every benchmark still runs
  --runs N                 runs of each figure
  --only REGEX             only the benchmarks whose names match, and their rows: band,
                           capture-WxH, look, find-anywhere, refuse, startup, find, type,
                           stages, memory, size, search
  --no-build               use what is built (tools/test.sh has just built it; a full run also
                           needs build/shipped-win32, the programs as the release builds them)

Exits non-zero when a benchmark could not run, never because a figure misses its goal. The table
also goes to build/bench/table.txt; the runs' figures are in build/bench/samples.tsv and what the
programs said in build/bench/bench.log."""

import argparse
import datetime
import os
import re
import struct
import subprocess
import sys
import time
import zlib

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
sys.path.insert(0, ROOT)
from tests.harness.case import Suite  # noqa: E402
from tests.harness.deadline import Failure, pause  # noqa: E402
from tests.harness.drivers import driver, pickers  # noqa: E402
from tests.harness.environment import Environment, stop_on_termination  # noqa: E402
from tests.harness.target import Target  # noqa: E402
from tests.harness.tools import names, program as tool_program  # noqa: E402
from tests.harness.wine import windows_path  # noqa: E402

OUT = os.path.join(ROOT, "build", "bench")
SHIPPED = os.path.join(ROOT, "build", "shipped-win32")
# How many characters the typing row types.
TYPED_CHARACTERS = 1000
# The region of the test window's top-left quadrant, which turns at every click, and how long the
# two calls give their waiter to take its first look before they click: what scripts guessed.
STAGES_REGION = (20, 20, 80, 60)
STAGES_WAITER_START = 0.3
# The side of the picture the refusal row hands over: RGBA, 400 MB once decoded.
HUGE_PICTURE = 10000
# The picture search's area: a screenshot of Wine's own programs, Notepad, the Registry Editor and
# the Wine configuration (bench/make_search_screen.sh made it); the reference is cut from it at
# SEARCH_REFERENCE (x, y, width, height), where it occurs once.
SEARCH_SCREEN = os.path.join(ROOT, "bench", "search_screen.png")
SEARCH_REFERENCE = (100, 160, 100, 40)


def write_blank_png(path, side):
    """A transparent RGBA PNG of side x side pixels, small as a file (about 400 KB)."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    compressor, row = zlib.compressobj(9), bytes(1 + 4 * side)
    data = b"".join(compressor.compress(row) for _ in range(side)) + compressor.flush()
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", side, side, 8, 6, 0, 0, 0)) +
                chunk(b"IDAT", data) + chunk(b"IEND", b""))


class Bench:
    def __init__(self, options):
        self.runs = options.runs
        self.quick = options.quick
        if options.quick:
            self.band_sizes, self.capture_sizes, self.memory_size = ["320x240"], ["320x240"], "320x240"
            self.band_moves, self.repetitions = 20, 1
            self.look_size = "320x240"
            self.search_size = "480x270"
        else:
            self.band_sizes = ["1280x800", "3840x2160"]
            self.capture_sizes = ["320x240", "1920x1080", "3840x2160"]
            self.memory_size, self.band_moves, self.repetitions = "3840x2160", 100, 5
            self.look_size = "1920x1080"
            self.search_size = "1920x1080"
        self.ran = set()
        self.samples = open(os.path.join(OUT, "samples.tsv"), "w", encoding="utf-8")
        self.log = os.path.join(OUT, "bench.log")
        self.tools = names()
        self.pickers = [entry["name"] for entry in pickers()]

    def row(self, label, unit, figure, floor, goal):
        """A line of the table (see bench/summary.h)."""
        self.samples.write(f"row\t{label}\t{unit}\t{figure}\t{floor}\t{goal}\n")

    def sample(self, series, value):
        self.samples.write(f"sample\t{series}\t{value}\n")

    def measure(self, case, series, role, program, *arguments):
        """Runs a benchmark program under Wine; each line "NAME VALUE" it prints is a run of
        SERIES/NAME/ROLE."""
        self.collect(case, series, role, [case.environment.wine.loader, program, *map(str, arguments)],
                     case.environment.env())

    def collect(self, case, series, role, command, env=None):
        """Runs a benchmark program as command says; each line "NAME VALUE" it prints is a run of
        SERIES/NAME/ROLE. Its output goes through a file: Wine services it starts would hold a pipe
        open after it ended."""
        figures = os.path.join(case.dir, "figures")
        with open(figures, "wb") as out, open(self.log, "ab") as log:
            status = subprocess.run(command, env=env, stdin=subprocess.DEVNULL, stdout=out, stderr=log).returncode
        if status != 0:
            words = [os.path.basename(command[0])] + command[1:]
            if env is not None:
                words = words[1:]
                words[0] = os.path.basename(words[0])
            raise Failure(f"{' '.join(map(str, words))} could not measure")
        with open(figures, encoding="latin-1") as f:
            for line in f.read().replace("\r", "").splitlines():
                if line.strip():
                    name, value = line.split()
                    self.sample(f"{series}/{name}/{role}", value)

    def program(self, case, name):
        return case.program(f"bench/win32/{name}.exe")

    def open_target(self, case, size, also=()):
        """The target every capture copies: e2e_target.exe of that size with its client area at the
        screen's top-left corner (the frame of a target as large as the screen lies off it), and
        the options ALSO of Target."""
        width, height = map(int, size.split("x"))
        return Target(case, place=(0, 0, width, height), also=also)

    def band(self, case):
        """The tools' picker form against band_floor.exe, at each size in turn."""
        for _ in range(self.runs):
            for size in self.band_sizes:
                width, height = size.split("x")
                for role, name in [("tool", "band_bench"), ("floor", "band_floor")]:
                    self.measure(case, f"band/{size}", role, self.program(case, name), width, height,
                                 self.band_moves, self.repetitions)

    def capture(self, case, size):
        """The captures of one size: each tool's against the bare copy from the same source."""
        target = self.open_target(case, size)
        target.click(10, 10)
        for _ in range(self.runs):
            for tool, source, floor_source in [("zonepick", "screen", "screen"),
                                               ("zonepick-keys", "client", "window"),
                                               ("zonepick-proto", "proto", "window")]:
                self.measure(case, f"capture/{size}/{tool}", "tool", self.program(case, "capture_bench"), source,
                             self.repetitions)
                self.measure(case, f"capture/{size}/{tool}", "floor", self.program(case, "capture_floor"),
                             floor_source, self.repetitions)

    def look(self, case):
        """zonepick-find's look at a region as large as the target's client area, and its save,
        against a bare screen copy and memory compare, and the same copy encoded by the imaging
        component straight into a PNG file."""
        target = self.open_target(case, self.look_size)
        target.click(10, 10)
        for _ in range(self.runs):
            for step in ("look", "save"):
                for role, name in [("tool", "look_bench"), ("floor", "look_floor")]:
                    self.measure(case, f"look/{step}", role, self.program(case, name), step, self.repetitions)

    def find_anywhere(self, case):
        """zonepick-find --find REF --anywhere on a target of the look's size with its button far
        along the reading order, REF the button as --save-image keeps it: the whole run in one
        process (look_bench.exe find) and the real program from its start to its line, each against
        one look of the same area (look_floor.exe look)."""
        width, height = map(int, self.look_size.split("x"))
        button = (width * 3 // 4, height * 5 // 6)
        self.open_target(case, self.look_size, [("button-at", "%d,%d" % button)]).click(10, 10)
        finder = driver(case, "zonepick-find")
        ref = windows_path(os.path.join(case.dir, "button.png"))
        region = finder.write_region_file((*button, *Target.BUTTON_SIZE))
        # The target's client area is the screen's corner: the button's place is the line.
        found = finder.line(*button, *Target.BUTTON_SIZE)
        finder.run("--save-image", ref, region).expect(0, found)
        search = ["--find", ref, "--anywhere", region]
        finder.run(*search).expect(0, found)
        for _ in range(self.runs):
            self.measure(case, "find-anywhere", "tool", self.program(case, "look_bench"), "find", self.repetitions,
                         *search)
            self.measure(case, "find-anywhere", "process", self.program(case, "output_timer"), self.repetitions,
                         windows_path(finder.exe), *search)
            self.measure(case, "find-anywhere", "floor", self.program(case, "look_floor"), "look", self.repetitions)

    def refuse(self, case):
        """A PNG of HUGE_PICTURE x HUGE_PICTURE pixels read and refused as larger than the screen
        through the component layer, against refuse_floor.exe, which only reads the file's bytes
        and its header: the memory each held meanwhile."""
        picture = os.path.join(case.dir, "huge.png")
        write_blank_png(picture, HUGE_PICTURE)
        for _ in range(self.runs):
            for role, name in [("tool", "refuse_bench"), ("floor", "refuse_floor")]:
                self.measure(case, "refuse", role, self.program(case, name), windows_path(picture))

    def startup(self, case):
        """Process start to the first box or form, each picker against messagebox_floor.exe."""
        region = windows_path(os.path.join(OUT, "region.txt"))
        for _ in range(self.runs):
            for tool in self.pickers:
                exe = driver(case, tool).exe
                self.measure(case, f"startup/{tool}", "tool", self.program(case, "startup_timer"),
                             self.repetitions, windows_path(exe), region)
                self.measure(case, f"startup/{tool}", "floor", self.program(case, "startup_timer"),
                             self.repetitions, windows_path(self.program(case, "messagebox_floor")))

    def find(self, case):
        """zonepick-find from its start to its line, finding the test window again from a region
        file, against find_floor.exe, which only lists the windows and prints one line."""
        Target(case)
        finder = driver(case, "zonepick-find")
        region = finder.write_region_file()
        for _ in range(self.runs):
            self.measure(case, "find/zonepick-find", "tool", self.program(case, "output_timer"),
                         self.repetitions, windows_path(finder.exe), region)
            self.measure(case, "find/zonepick-find", "floor", self.program(case, "output_timer"),
                         self.repetitions, windows_path(self.program(case, "find_floor")))

    def typing(self, case):
        """zonepick-find typing 1,000 characters into the test window, from its start to its line,
        against type_floor.exe, which brings the window to the front and types the same characters
        the same way: one at a time, each read by the window's thread before the next."""
        Target(case)
        finder = driver(case, "zonepick-find")
        region = finder.write_region_file()
        text = "".join(chr(ord("a") + i % 26) for i in range(TYPED_CHARACTERS))
        for _ in range(self.runs):
            self.measure(case, "type/zonepick-find", "tool", self.program(case, "output_timer"),
                         self.repetitions, windows_path(finder.exe), "--type", text, region)
            self.measure(case, "type/zonepick-find", "floor", self.program(case, "output_timer"),
                         self.repetitions, windows_path(self.program(case, "type_floor")), Target.CLASS,
                         TYPED_CHARACTERS)

    def stages(self, case):
        """A click and the wait for the change it makes at once: one call of two stages against two
        calls that do the same as scripts did before stages, the waiter started first and the click
        after a pause that lets it take its first look; and, from the start to the first line each
        prints, the first stage of that call against one call's click alone. The test window's
        quadrant turns at every click, so every run has its change. Timed from here, Wine's start of
        each process included."""
        Target(case, also=["turns-on-click"])
        finder = driver(case, "zonepick-find")
        region = finder.write_region_file(STAGES_REGION)
        for _ in range(self.runs):
            for role, waited in [("tool", self.exchange_in_stages), ("floor", self.exchange_in_two_calls)]:
                started = time.monotonic()
                waited(finder, region)
                self.sample(f"stages/exchange/exchange_ms/{role}", (time.monotonic() - started) * 1000)
            self.measure(case, "stages/first", "tool", self.program(case, "output_timer"), self.repetitions,
                         windows_path(finder.exe), "--click", region, "--then", "--wait", "5", "--until-changes",
                         region)
            self.measure(case, "stages/first", "floor", self.program(case, "output_timer"), self.repetitions,
                         windows_path(finder.exe), "--click", region)

    @staticmethod
    def exchange_in_stages(finder, region):
        run = finder.run("--click", region, "--then", "--wait", "5", "--until-changes", region)
        if run.code != 0:
            raise Failure(f"the click and the wait in stages ended with {run.code}: {run.err!r}")

    @staticmethod
    def exchange_in_two_calls(finder, region):
        waiter = driver(finder.case, "zonepick-find").launch("--wait", "5", "--until-changes", region)
        pause(STAGES_WAITER_START)
        click = finder.run("--click", region)
        run = waiter.ended()
        if click.code != 0 or run.code != 0:
            raise Failure(f"the click and the wait in two calls ended with {click.code} and {run.code}")

    def search(self, case):
        """zonepick-find's picture search, built natively from the code it ships, on the screenshot
        (its top-left search_size, as a PPM file ImageMagick writes), against OpenCV's
        matchTemplate on the same pixels, run by Debian's python3 (python3-opencv)."""
        width, height = self.search_size.split("x")
        area = os.path.join(case.dir, "area.ppm")
        if subprocess.run(["convert", SEARCH_SCREEN, "-crop", f"{width}x{height}+0+0", "+repage", area]).returncode:
            raise Failure(f"cannot make {area} from {SEARCH_SCREEN}")
        search = os.path.join(ROOT, "build", "native", "bench", "picture_search_bench")
        peer = os.path.join(ROOT, "bench", "opencv_search.py")
        repetitions = self.repetitions
        for _ in range(self.runs):
            self.collect(case, "search", "tool", [search, area, *map(str, SEARCH_REFERENCE), str(repetitions)])
            self.collect(case, "search", "opencv", ["/usr/bin/python3", peer, SEARCH_SCREEN, width, height,
                                                    *map(str, SEARCH_REFERENCE), str(repetitions)])

    def rss(self, case, process, series):
        """The resident memory of that Wine process, the Windows program itself, in MB."""
        try:
            with open(f"/proc/{process.pid}/status", encoding="latin-1") as f:
                kb = int(re.search(r"^VmRSS:\s+(\d+) kB$", f.read(), re.M).group(1))
        except (OSError, AttributeError):
            raise Failure(f"no resident memory for process {process.pid}")
        self.sample(series, f"{kb / 1024:.1f}")

    def drag_points(self):
        width, height = map(int, self.memory_size.split("x"))
        return (width // 10, height // 10), (width * 9 // 10, height * 9 // 10)

    def memory(self, case):
        """The real zonepick driven as a person would, its grab key, a grab of the target and a drag,
        against picture_floor.exe holding and showing the same picture after the same drag. Run by
        run, each program ended before the next starts."""
        target = self.open_target(case, self.memory_size)
        for _ in range(self.runs):
            tool = driver(case, "zonepick").start(windows_path(os.path.join(case.dir, "region.txt")))
            tool.grab()
            tool.drag(*self.drag_points())
            case.next_box(tool.title_caption)
            self.rss(case, tool.process, "memory/zonepick/rss_mb/tool")
            tool.process.kill()
            tool.process.wait()

            target.click(10, 10)
            floor = case.start("floor", self.program(case, "picture_floor"))
            window = case.probe.wait_shown("the picture floor", caption="Zonepick picture floor", since=case.mark)
            start, end = self.drag_points()
            client = case.probe.now(window).client
            case.display.drag(client.at(*start), client.at(*end))
            self.rss(case, floor, "memory/zonepick/rss_mb/floor")
            floor.kill()
            floor.wait()
            case.skip_boxes()

    def stripped_kb(self, case, exe):
        stripped = os.path.join(case.dir, "stripped.exe")
        if subprocess.run(["i686-w64-mingw32-strip", "-o", stripped, exe]).returncode:
            raise Failure(f"cannot strip {exe}")
        return f"{os.path.getsize(stripped) / 1024:.1f}"

    def size(self, case):
        """The 32-bit programs as they ship (SHIPPED, built as the release builds them) against
        messagebox_floor.exe built the same way; a quick run reads the build the tests ran."""
        win32 = os.path.join(ROOT, "build", "win32") if self.quick else SHIPPED
        self.sample("size/floor/size_kb/floor",
                    self.stripped_kb(case, os.path.join(win32, "bench", "win32", "messagebox_floor.exe")))
        for tool in self.tools:
            self.sample(f"size/{tool}/size_kb/tool", self.stripped_kb(case, os.path.join(win32, tool_program(tool))))

    def rows(self):
        """The table's rows, of the benchmarks that ran."""
        if "band" in self.ran:
            self.band_rows()
        for size in self.capture_sizes:
            if f"capture-{size}" in self.ran:
                self.capture_rows(size)
        if "look" in self.ran:
            self.look_rows()
        if "find-anywhere" in self.ran:
            what = f"zonepick-find --find REF --anywhere of a {self.look_size} window"
            look = "(floor: one screen copy and memcmp)"
            self.row(f"{what}: the run without starting a process {look}", "ms", "find-anywhere/find_ms/tool",
                     "find-anywhere/look_ms/floor", "ratio<=1.3")
            self.row(f"{what}: from its start to its line {look}", "ms", "find-anywhere/output_ms/process",
                     "find-anywhere/look_ms/floor", "ratio<=1.3")
        if "refuse" in self.ran:
            self.row(f"a {HUGE_PICTURE}x{HUGE_PICTURE} PNG refused as larger than the screen: memory held "
                     "(floor: its bytes alone)", "MB", "refuse/refuse_mb/tool", "refuse/refuse_mb/floor", "figure<8")
        if "startup" in self.ran:
            for tool in self.pickers:
                self.row(f"start-up to the first window: {tool}", "ms", f"startup/{tool}/startup_ms/tool",
                         f"startup/{tool}/startup_ms/floor", "ratio<=1.2")
        if "find" in self.ran:
            self.row("zonepick-find from its start to its line", "ms", "find/zonepick-find/output_ms/tool",
                     "find/zonepick-find/output_ms/floor", "ratio<=1.2")
        if "type" in self.ran:
            self.row(f"zonepick-find typing {TYPED_CHARACTERS:,} characters, from its start to its line", "ms",
                     "type/zonepick-find/output_ms/tool", "type/zonepick-find/output_ms/floor", "ratio<=1.2")
        if "stages" in self.ran:
            self.row("zonepick-find: a click and the wait for its change, in one call of two stages "
                     "(floor: two calls, the waiter first)", "ms", "stages/exchange/exchange_ms/tool",
                     "stages/exchange/exchange_ms/floor", "ratio<=0.6")
            self.row("zonepick-find: the first of two stages, to its line (floor: one call's click)", "ms",
                     "stages/first/output_ms/tool", "stages/first/output_ms/floor", "ratio<=1.2")
        if "memory" in self.ran:
            self.row(f"memory after a {self.memory_size} capture and a drag: zonepick", "MB",
                     "memory/zonepick/rss_mb/tool", "memory/zonepick/rss_mb/floor", "ratio<=1.2")
        if "size" in self.ran:
            for tool in self.tools:
                self.row(f"size of {tool}.exe (32-bit), stripped", "KB", f"size/{tool}/size_kb/tool",
                         "size/floor/size_kb/floor", "figure<400")
        if "search" in self.ran:
            self.search_rows()

    def band_rows(self):
        """Like for like: the tools' band without the drag aids against the bare band; then what the
        aids add, and how the tools' band, aids and all, grows with the picture."""
        for size in self.band_sizes:
            for label, tool_name, floor_name in [("outline only", "no_aids", "outline"),
                                                 ("whole control", "whole", "whole")]:
                self.row(f"band {size}, {label}: time per move", "ms", f"band/{size}/{tool_name}_ms/tool",
                         f"band/{size}/{floor_name}_ms/floor", "ratio<=1.2")
                self.row(f"band {size}, {label}: pixels per move", "px", f"band/{size}/{tool_name}_px/tool",
                         f"band/{size}/{floor_name}_px/floor", "ratio<=1.2")
        large = self.band_sizes[-1]
        self.row(f"band {large}, with readout and loupe: time per move (floor: without them)", "ms",
                 f"band/{large}/outline_ms/tool", f"band/{large}/no_aids_ms/tool", "ratio<=1.5")
        if len(self.band_sizes) > 1:
            small = self.band_sizes[0]
            self.row(f"band with readout and loupe: time per move at {large} (floor: at {small})", "ms",
                     f"band/{large}/outline_ms/tool", f"band/{small}/outline_ms/tool", "ratio<=1.5")

    def capture_rows(self, size):
        for tool, words in [("zonepick", "zonepick GrabClientArea, screen DC"),
                            ("zonepick-keys", "zonepick-keys GrabClientArea, own DC"),
                            ("zonepick-proto", "zonepick-proto mode 2 with the cursor")]:
            self.row(f"capture {size}: {words}", "ms", f"capture/{size}/{tool}/capture_ms/tool",
                     f"capture/{size}/{tool}/capture_ms/floor", "ratio<=1.2")

    def look_rows(self):
        size = self.look_size
        self.row(f"zonepick-find, one look of a {size} region: read and compare (floor: screen copy and memcmp)",
                 "ms", "look/look/look_ms/tool", "look/look/look_ms/floor", "ratio<=1.2")
        self.row(f"zonepick-find, one look of a {size} region: time", "ms", "look/look/look_ms/tool",
                 "look/look/look_ms/floor", "figure<50")
        self.row(f"zonepick-find --save-image of a {size} region (floor: screen copy, PNG file)",
                 "ms", "look/save/save_ms/tool", "look/save/save_ms/floor", "ratio<=1.2")

    def search_rows(self):
        """The search against OpenCV, the exact one also against one pass over the area, and the
        memory it adds against the goal: the area's and the reference's pixels and 1 MB more."""
        ref_width, ref_height = SEARCH_REFERENCE[2:]
        where = f"picture search, {self.search_size} screen, {ref_width}x{ref_height} REF"
        opencv = "(floor: OpenCV matchTemplate)"
        for figure, words, goal in [("exact", "exact", "ratio<=0.1"),
                                    ("tolerance", "tolerance 16", "ratio<=0.1"),
                                    ("misses", "tolerance 16, misses 2%", "ratio<=0.33"),
                                    ("worst", "one colour with one odd pixel over that colour", "ratio<=1"),
                                    ("uniform", "one colour over that colour, every position a match",
                                     "ratio<=1")]:
            self.row(f"{where}: {words} {opencv}", "ms", f"search/search_{figure}_ms/tool",
                     f"search/search_{figure}_ms/opencv", goal)
        self.row(f"{where}: exact (floor: one memcmp of the area's bytes)", "ms", "search/search_exact_ms/tool",
                 "search/memcmp_ms/tool", "ratio<=3")
        width, height = map(int, self.search_size.split("x"))
        stride = (width * 3 + 3) & ~3
        inputs_kb = (stride * height + ((ref_width * 3 + 3) & ~3) * ref_height) / 1024
        self.row(f"{where}: memory the search adds at its peak (floor: the area's and the REF's pixels)", "KB",
                 "search/added_kb/tool", "search/inputs_kb/tool", f"figure<{inputs_kb + 1024:.0f}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--quick", action="store_true")
    parser.add_argument("--runs", type=int)
    parser.add_argument("--no-build", action="store_true")
    parser.add_argument("--only", type=re.compile, default=re.compile("."))
    options = parser.parse_args()
    options.runs = options.runs or (1 if options.quick else 5)
    stop_on_termination()
    os.makedirs(OUT, exist_ok=True)
    bench = Bench(options)
    open(bench.log, "w").close()
    if not options.no_build:
        print(f"bench: building (output in {bench.log})", flush=True)
        with open(bench.log, "ab") as log:
            builds = [[os.path.join(ROOT, "tools", "build.sh")]]
            if not options.quick and options.only.search("size"):
                builds.append([os.path.join(ROOT, "tools", "build_shipped.sh"), SHIPPED, "win32", *bench.tools,
                               "messagebox_floor"])
            if any(subprocess.run(command, stdout=log, stderr=log).returncode for command in builds):
                print("bench: the build failed", file=sys.stderr)
                return 1
    screen = os.environ.get("ZP_SCREEN") or ("1280x1024x24" if options.quick else "3840x2160x24")
    say = lambda line: print(line, file=sys.stderr, flush=True)  # noqa: E731
    with Environment(screen=screen, tag="bench", say=say) as environment, \
            Suite("bench", environment, work=os.path.join(OUT, "cases"), logs=os.path.join(OUT, "logs")) as suite:
        width, height = environment.display.size()
        for size in bench.band_sizes + bench.capture_sizes + [bench.memory_size]:
            w, h = map(int, size.split("x"))
            if w > width or h > height:
                print(f"bench: the screen {width}x{height} is smaller than {size}: set ZP_SCREEN", file=sys.stderr)
                return 1
        print(f"bench: {bench.runs} run(s) of each figure on a {width}x{height} screen (progress in {bench.log})",
              flush=True)
        benchmarks = ([("band", bench.band)] +
                      [(f"capture-{size}", bench.capture, size) for size in bench.capture_sizes] +
                      [("look", bench.look), ("find-anywhere", bench.find_anywhere), ("refuse", bench.refuse),
                       ("startup", bench.startup),
                       ("find", bench.find), ("type", bench.typing), ("stages", bench.stages),
                       ("memory", bench.memory), ("size", bench.size),
                       ("search", bench.search)])
        for name, run, *arguments in benchmarks:
            if options.only.search(name):
                bench.ran.add(name)
                suite.run(f"bench-{name}", run, *arguments)
        bench.rows()
        bench.samples.close()
        wine_version = subprocess.run([environment.wine.loader, "--version"], env=environment.env(),
                                      capture_output=True, text=True).stdout.strip()
        with open("/proc/cpuinfo", encoding="latin-1") as f:
            model = re.search(r"^model name\s*: (.*)$", f.read(), re.M)
        table_maker = os.path.join(ROOT, "build", "native", "bench", "bench_table")
        if not os.path.isfile(table_maker):
            print(f"bench: no {table_maker} (build/native not built?)", file=sys.stderr)
            return 1
        table = subprocess.run([table_maker, os.path.join(OUT, "samples.tsv")], capture_output=True, text=True)
        text = "\n".join([
            f"Zonepick performance, {datetime.datetime.utcnow():%Y-%m-%d %H:%M} UTC" + (", quick run" if options.quick else ""),
            f"machine: {os.cpu_count()} x {model.group(1) if model else 'unknown'}, {wine_version} "
            f"({environment.wine.arch}), Xvfb {width}x{height}",
            f"each figure: median +- median absolute deviation of {bench.runs} run(s); floor: our plain-Win32 "
            "program measured in turn with it; ratio: median of the runs' ratios", "", table.stdout])
        print(text, end="")
        with open(os.path.join(OUT, "table.txt"), "w", encoding="utf-8") as f:
            f.write(text)
        if table.returncode:
            print(table.stderr, file=sys.stderr)
        if suite.failed:
            print(f"bench: could not run: {' '.join(suite.failed)} (see {bench.log})", file=sys.stderr)
            return 1
        return table.returncode


if __name__ == "__main__":
    sys.exit(main())
