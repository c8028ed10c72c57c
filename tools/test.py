#!/usr/bin/env python3
"""Builds everything, then runs every test (tools/test.sh runs this after tools/setup.sh): the
format of the C++ files, the native unit and scenario tests plainly and sanitized, checks of what
the shipped 32-bit programs are built against and made of, their code through a second compiler
(clang), the release packages made twice, the Wine unit tests, the end-to-end cases, the
reliability table (made anew in build/reliability/ and compared with docs/reliability.md, which no
test run writes: the run leaves the work tree as it was) and a quick run of the benchmarks. Its
first line and the one before its tally say which Windows build the Wine suites run, 32-bit or
64-bit, and why; a Wine that cannot run the 32-bit build ends it at once, unless ZP_WINE_ARCH=win64
asks for the 64-bit one.

The Windows build that Wine runs and the native one come first; then three lanes run side by side,
so that the two cores stay busy while the Wine suites wait for windows: the builds and suites that
compute (the sanitized and the other Windows build among them), the Wine unit tests and the
end-to-end cases, and the reliability table followed by the release packages, each
Wine suite on an X display and a prefix of its own. Each suite's output goes to
build/test-logs/NAME.log and is shown when it ends, with its tally "=== NAME: N passed, F failed";
the last line is the total, "N passed, N failed" (native and Wine tests count one per test;
programs, end-to-end cases, table cells, the table's compare, C++ files and the Windows build's
source files one each; a suite that could not run or was stopped as one failure). Exits non-zero
when anything failed. ZP_TEST_ONLY=REGEX runs only the suites whose names match (after the build)."""

import os
import re
import signal
import subprocess
import sys
import threading
import time

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
sys.path.insert(0, ROOT)
from tests.harness.deadline import Failure  # noqa: E402
from tests.harness.environment import Environment, stop_on_termination  # noqa: E402
from tests.harness.wine import Wine  # noqa: E402

LOGS = os.path.join(ROOT, "build", "test-logs")
PYTHON = sys.executable
WINE_ENV = [PYTHON, os.path.join(ROOT, "tools", "wine-env.py")]
print_lock = threading.Lock()
# The suites running now, each in a session of its own: stopped with this runner.
running = set()


def say(line):
    with print_lock:
        print(line, flush=True)


# --- counting a suite by what it printed


def count_ctest(log, _name, _status):
    """ctest ends with "NN% tests passed, F tests failed out of T"."""
    found = re.findall(r"tests passed, (\d+) tests? failed out of (\d+)", log)
    if not found:
        return None
    bad, total = map(int, found[-1])
    return total - bad, bad


def count_gtest(log, _name, _status):
    """GoogleTest ends with "[  PASSED  ] N tests." and, when some failed, "[  FAILED  ] F tests"."""
    good = re.findall(r"^\[  PASSED  \] (\d+) tests?\.", log, re.M)
    bad = re.findall(r"^\[  FAILED  \] (\d+) tests?,", log, re.M)
    if not good and not bad:
        return None
    return int(good[-1]) if good else 0, int(bad[-1]) if bad else 0


def count_summary(log, name, _status):
    """A suite of ours ends with "NAME: N passed, F failed"."""
    found = re.findall(rf"^{re.escape(name)}: (\d+) passed, (\d+) failed", log, re.M)
    return tuple(map(int, found[-1])) if found else None


def count_once(_log, _name, status):
    """A suite that only has to run: one, passed when it ended with 0."""
    return (1, 0) if status == 0 else (0, 1)


def count_build(_log, _name, status):
    """A build counts only when it fails."""
    return (0, 0) if status == 0 else (0, 1)


class TestSuite:
    def __init__(self, name, command, limit, count, env=None, before=None, after=None):
        self.name, self.command, self.limit, self.count = name, command, limit, count
        self.env, self.before, self.after = env or {}, before, after
        self.tally = (0, 1)
        self.seconds = 0

    def run(self):
        started = time.monotonic()
        log_path = os.path.join(LOGS, f"{self.name}.log")
        say(f"=== {self.name}: started ({' '.join(os.path.relpath(c, ROOT) if c.startswith(ROOT) else c for c in self.command)})")
        extra = self.before() if self.before else {}
        # Into a file, not a pipe: the Wine services a program starts inherit its output and
        # outlive it, so a pipe would stay open after the program ended.
        with open(log_path, "wb") as log:
            process = subprocess.Popen(self.command, cwd=ROOT, env={**os.environ, **self.env, **extra},
                                       stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT,
                                       start_new_session=True)
            running.add(process)
            try:
                status = process.wait(timeout=self.limit)
                stopped = False
            except subprocess.TimeoutExpired:
                stop_group(process)
                status, stopped = None, True
            finally:
                running.discard(process)
        if self.after:
            self.after()
        self.seconds = time.monotonic() - started
        with open(log_path, encoding="utf-8", errors="replace") as f:
            text = f.read()
        counted = self.count(text, self.name, status)
        good, bad = counted if counted else (0, 0)
        # A crash, a time-out or no test at all is a failure the tally must show too.
        if (status != 0 and bad == 0) or (good + bad == 0 and self.count is not count_build):
            bad += 1
        self.tally = (good, bad)
        with print_lock:
            print(f"=== {self.name}: output ({log_path})")
            print(text, end="" if text.endswith("\n") or not text else "\n")
            if stopped:
                print(f"=== {self.name}: stopped after {self.limit} s")
            print(f"=== {self.name}: {good} passed, {bad} failed ({self.seconds:.0f} s)", flush=True)


def stop_group(process):
    """Stops a suite and everything it started (its own session)."""
    for signal_name in ("SIGTERM", "SIGKILL"):
        try:
            os.killpg(process.pid, getattr(signal, signal_name))
        except ProcessLookupError:
            return
        try:
            process.wait(timeout=15)
            return
        except subprocess.TimeoutExpired:
            continue


def full_disk():
    """A volume with no room for the full-disk case of the Wine unit tests: a tiny tmpfs where this
    machine lets us mount one (that test says it skipped otherwise)."""
    folder = os.path.join(ROOT, "build", "full-disk")
    os.makedirs(folder, exist_ok=True)
    mounted = subprocess.run(["mountpoint", "-q", folder]).returncode == 0 or subprocess.run(
        ["mount", "-t", "tmpfs", "-o", "size=64k", "zonepick-full-disk", folder],
        stderr=subprocess.DEVNULL).returncode == 0
    return {"ZP_FULL_DISK_FOLDER": "Z:" + folder.replace("/", "\\")} if mounted else {}


def unmount_full_disk():
    subprocess.run(["umount", os.path.join(ROOT, "build", "full-disk")], stderr=subprocess.DEVNULL)


def run_side_by_side(lanes):
    """Each lane is a list of suites run one after another; the lanes run at the same time."""
    threads = [threading.Thread(target=lambda lane=lane: [suite.run() for suite in lane]) for lane in lanes]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()


def build(*directories):
    """Builds the directories named (--shipped first: see tools/build.sh): a suite that counts only
    when it fails."""
    name = "-".join(["build"] + [os.path.basename(d) for d in directories if not d.startswith("--")])
    return TestSuite(name, [os.path.join(ROOT, "tools", "build.sh"), *directories], 3600, count_build)


def make_prefix(first):
    """The plain Wine prefix, made once, before the suites that copy it start side by side."""
    with Environment(say=say, display_first=first):
        pass


def main():
    stop_on_termination()
    started = time.monotonic()
    os.makedirs(LOGS, exist_ok=True)
    first = int(os.environ.get("ZP_DISPLAY_FIRST", "90"))
    try:
        wine = Wine(say=lambda _line: None)
    except Failure as failure:
        print(f"=== {failure}\n0 passed, 1 failed", flush=True)
        return 1
    # Said first and again by the tally, so that no report hides which build the Wine suites ran.
    say(f"=== Wine suites run {wine.build_words()}")
    wine_build = "build/" + wine.arch
    other_build = "build/win32" if wine_build == "build/win64" else "build/win64"
    # What the Wine suites run comes first; the rest is built while they wait for Wine.
    first_build = build(wine_build, "build/native")
    prefix = threading.Thread(target=make_prefix, args=(first + 60,))
    prefix.start()
    first_build.run()
    prefix.join()
    suites = [first_build]
    if first_build.tally[1] == 0:
        display = lambda offset: {"ZP_DISPLAY_FIRST": str(first + offset)}  # noqa: E731
        unit = lambda name, *options: TestSuite(  # noqa: E731
            name, WINE_ENV + ["--tag", "units", *options, "--", "sh", "-c",
                              f'exec "$ZP_WINE" "$ZP_WIN_BUILD/tests/win32/{name}.exe"'],
            1200, count_gtest, display(5))
        computing = [
            # The C++ files in the checked-in format, by the pinned clang-format.
            TestSuite("format", ["tools/check_format.sh"], 300, count_summary),
            TestSuite("native", ["ctest", "--test-dir", "build/native", "-j2", "--output-on-failure", "--no-tests=error"],
                      1800, count_ctest),
            build("build/native-sanitized"),
            # The same tests under AddressSanitizer and UndefinedBehaviorSanitizer.
            TestSuite("sanitized", ["ctest", "--test-dir", "build/native-sanitized", "-j2", "--output-on-failure",
                                    "--no-tests=error"], 1800, count_ctest),
            # The Windows build Wine does not run here: what ships (and the size benchmark's floor).
            build("--shipped", other_build),
            # Every file of the shipped 32-bit build that sees the Windows headers sees Windows 7's.
            TestSuite("windows7", [PYTHON, "tests/package/check_windows7.py", "build/win32"], 300,
                      count_summary),
            # The shipped 32-bit programs, read rather than run.
            TestSuite("package", ["tests/package/check_executables.sh", "build/win32"], 300, count_summary),
            # The 32-bit Windows code through a second compiler, clang, every warning an error: built,
            # never run; it counts as one.
            TestSuite("clang", [os.path.join(ROOT, "tools", "build.sh"), "build/win32-clang"], 1800,
                      count_once),
            # The benchmarks once each at small sizes: that they still run, never what they measure.
            TestSuite("bench", [PYTHON, "tools/bench.py", "--quick", "--no-build"], 600, count_once, display(50)),
        ]
        waiting = [
            unit("win32_tests"),
            unit("label_form_tests"),
            unit("zonepick_form_tests"),
            # On a display Wine scales to 150 %, in a prefix of its own.
            unit("scaled_display_tests", "--dpi", "144"),
            TestSuite("e2e", [PYTHON, "tests/e2e/run.py"], 1800, count_summary, display(0)),
        ]
        waiting[0].before, waiting[0].after = full_disk, unmount_full_disk
        # Every bad input and fault on each tool, its cells shared out to workers side by side.
        reliability = [TestSuite("reliability", [PYTHON, "tests/reliability/run.py"], 2400, count_summary,
                                 display(0)),
                       # The release packages, made twice and read back; they carry the committed
                       # table, which no suite writes, and they build beside the table's cells.
                       TestSuite("release", ["tests/package/check_release.sh"], 1800, count_summary)]
        only = re.compile(os.environ.get("ZP_TEST_ONLY") or ".")
        lanes = [[s for s in lane if only.search(s.name)] for lane in (computing, waiting, reliability)]
        run_side_by_side(lanes)
        suites += [suite for lane in lanes for suite in lane]
    passed = sum(suite.tally[0] for suite in suites)
    failed = sum(suite.tally[1] for suite in suites)
    failing = [suite.name for suite in suites if suite.tally[1]]
    print("=== times: " + ", ".join(f"{suite.name} {suite.seconds:.0f} s" for suite in suites))
    print(f"=== took {time.monotonic() - started:.0f} s" + (f"; failed: {' '.join(failing)}" if failing else ""))
    print(f"=== Wine suites ran {wine.build_words()}")
    print(f"{passed} passed, {failed} failed", flush=True)
    return 0 if failed == 0 else 1


if __name__ == "__main__":
    try:
        sys.exit(main())
    finally:
        for suite_process in list(running):
            stop_group(suite_process)
