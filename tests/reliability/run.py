#!/usr/bin/env python3
"""Runs every reliability row on each tool it applies to, writes the table from what happened to
build/reliability/reliability.md, checks every cell against the outcome it expected and, after a
full run, the table against the committed one, docs/reliability.md (table.differences: the figures a
run measures aside). Names each failed cell and each difference; last line "reliability: N passed, F
failed", one count per cell and one for the compare; exits non-zero when any failed. It never
writes docs/reliability.md: tools/reliability-table.sh does, from a run of its own. The cells are
handed out one at a time to workers (4, or ZP_RELIABILITY_WORKERS), each on an X display and a Wine
prefix of its own, the slow ones (a grab waits 5 s) first.
  REL_ONLY=REGEX                 runs only the rows whose id matches (the table still shows every
                                 row, with the results an earlier run left for the others; the
                                 cells this run takes are counted only by what this run found),
                                 and compares no table
  REL_TOOLS_RUN="zonepick ..."   runs only these tools' columns, and compares no table
  run.py --no-compare            the cells alone count (tools/reliability-table.sh)
  run.py --worker N              a worker (what run.py starts)

A row is a Row in ROWS of a rows_*.py file here (see cell.py); the files' order is the table's."""

import json
import os
import re
import signal
import subprocess
import sys
import threading
import traceback

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, ROOT)
sys.path.insert(0, HERE)
from tests.harness.case import Suite  # noqa: E402
from tests.harness.deadline import Failure  # noqa: E402
from tests.harness.environment import Environment, stop_on_termination  # noqa: E402
from tests.harness.tools import names  # noqa: E402

import cell as cell_module  # noqa: E402
import rows_command_line  # noqa: E402
import rows_ending  # noqa: E402
import rows_faults  # noqa: E402
import rows_find_looks  # noqa: E402
import rows_find_input  # noqa: E402
import rows_find_search  # noqa: E402
import rows_find_stages  # noqa: E402
import rows_input  # noqa: E402
import rows_region_file  # noqa: E402
import rows_target  # noqa: E402
import table  # noqa: E402

ROWS = (rows_command_line.ROWS + rows_region_file.ROWS + rows_target.ROWS + rows_faults.ROWS
        + rows_ending.ROWS + rows_input.ROWS + rows_find_looks.ROWS + rows_find_input.ROWS
        + rows_find_stages.ROWS + rows_find_search.ROWS)
WORK = os.path.join(ROOT, "build", "reliability")
RESULTS = os.path.join(WORK, "results")
LOGS = os.path.join(WORK, "logs")
TABLE = os.path.join(WORK, "reliability.md")
COMMITTED = os.path.join(ROOT, "docs", "reliability.md")
# A box text that changes renumbers the legend after it: the first differences tell.
MOST_DIFFERENCES = 40


def result_path(row_id, tool):
    return os.path.join(RESULTS, row_id, f"{tool}.json")


def write_result(row_id, tool, result):
    os.makedirs(os.path.dirname(result_path(row_id, tool)), exist_ok=True)
    with open(result_path(row_id, tool), "w", encoding="utf-8") as f:
        json.dump(result, f, indent=1)


def run_cell(case, row, tool):
    """One cell: the row's steps on the tool, then what happened, judged and kept for the table."""
    cell = cell_module.cell_for(case, tool)
    stopped = None
    try:
        cell.steps(row)(cell, *row.arguments)
    except Failure as failure:
        stopped = str(failure)
    except Exception:  # noqa: BLE001 - a bug in a row fails its cell
        stopped = "the row's code failed: " + traceback.format_exc().strip().splitlines()[-1]
        print(traceback.format_exc(), file=sys.stderr)
    finally:
        os.chdir(ROOT)
    seen = cell.record()
    verdict = cell.verdict(seen, stopped)
    write_result(row.id, tool, {"expected": cell.expected, "seen": seen, "verdict": verdict,
                                "build": case.environment.wine.build_words()})
    if verdict != "pass":
        raise Failure(verdict)


def worker(number):
    """Runs the cells the parent names on standard input, one "ROW TOOL" a line, each answered
    with "done" on standard output once its result is written."""
    stop_on_termination()
    say = lambda line: print(line, file=sys.stderr, flush=True)  # noqa: E731
    rows = {row.id: row for row in ROWS}
    with Environment(tag=f"reliability-{number}", say=say) as environment, \
            Suite("reliability", environment, answer_with_keys=False,
                  work=os.path.join(WORK, "cells"), logs=os.path.join(WORK, "logs")) as suite:
        for line in sys.stdin:
            row_id, tool = line.split()
            suite.run(f"{row_id}-{tool}", run_cell, rows[row_id], tool)
            print("done", flush=True)
    return 0


# Cells with a grab wait 5 s for it: they go first, so that no worker is left with them at the end.
SLOW_ROWS = ("no-foreground", "title-", "hangs", "minimised", "client-", "larger-", "closes-", "killed-", "input-",
             rows_input.MANY_GRABS, "keys-at", "close-at", "right-click")


def columns():
    """The table's columns: every tool a row runs on, in tools.json's order."""
    named = {tool for row in ROWS for tool in row.tools}
    return [name for name in names() if name in named]


def cells(tools, only):
    chosen = [(row.id, tool) for row in ROWS if only.search(row.id) for tool in row.tools if tool in tools]
    return sorted(chosen, key=lambda cell: not (cell[0].startswith(SLOW_ROWS) or cell[1] == "zonepick-proto"))


def clear_result(row_id, tool):
    """A cell queued in this run shows only what this run found: nothing, until its worker writes."""
    try:
        os.remove(result_path(row_id, tool))
    except FileNotFoundError:
        pass


def lost(process, row_id, tool):
    """The result of a cell whose worker ended before it answered: failed, and the table says why."""
    if process.poll() is None:
        # It answered something other than "done": it is no worker to give more cells to.
        os.killpg(process.pid, signal.SIGTERM)
    status = process.wait()
    verdict = f"FAIL: its worker ended (status {status}) before the cell's end"
    print(f"reliability: {row_id} / {tool}: {verdict}", file=sys.stderr)
    write_result(row_id, tool, {"expected": None, "seen": None, "verdict": verdict})


def feed(process, queue, lock):
    """Hands a worker one cell after another until none is left, or until the worker ends: the cell
    it had then is failed, and the others go to the workers left."""
    while True:
        with lock:
            if not queue:
                break
            cell = queue.pop(0)
        try:
            process.stdin.write(f"{cell[0]} {cell[1]}\n".encode())
            process.stdin.flush()
            answer = process.stdout.readline()
        except OSError:
            answer = b""
        if answer.strip() != b"done":
            lost(process, *cell)
            break
    try:
        process.stdin.close()
    except OSError:
        pass


def compared(made):
    """The table MADE against the committed one: (passed, failed) as one count, each difference
    named."""
    with open(COMMITTED, encoding="utf-8") as f:
        committed = f.read()
    differing, measured = table.differences(made, committed, columns())
    for line in measured:
        print(f"reliability: measured, not compared: {line}")
    for line in differing[:MOST_DIFFERENCES]:
        print(f"reliability: the table differs from docs/reliability.md: {line}")
    if len(differing) > MOST_DIFFERENCES:
        print(f"reliability: ... and in {len(differing) - MOST_DIFFERENCES} more places")
    if differing:
        print("reliability: FAIL the table build/reliability/reliability.md is not docs/reliability.md; "
              "tools/reliability-table.sh commits the table a full run makes")
        return 0, 1
    print("reliability: PASS the table is docs/reliability.md, the figures a run measures aside")
    return 1, 0


def main(compare):
    stop_on_termination()
    tools = os.environ.get("REL_TOOLS_RUN", "").split() or columns()
    only = re.compile(os.environ.get("REL_ONLY") or ".")
    full = tools == columns() and not os.environ.get("REL_ONLY")
    os.makedirs(LOGS, exist_ok=True)
    first = int(os.environ.get("ZP_DISPLAY_FIRST", "90"))
    queue = cells(tools, only)
    for cell in queue:
        clear_result(*cell)
    lock = threading.Lock()
    workers = []
    try:
        for number in range(1, min(int(os.environ.get("ZP_RELIABILITY_WORKERS", "4")), len(queue)) + 1):
            log = open(os.path.join(LOGS, f"worker-{number}.log"), "wb")
            env = {**os.environ, "ZP_DISPLAY_FIRST": str(first + 10 * number)}
            env.pop("ZP_WINEPREFIX", None)
            env.pop("ZP_USE_DISPLAY", None)
            # A session of its own, so that stopping it stops everything it started.
            process = subprocess.Popen([sys.executable, __file__, "--worker", str(number)], env=env,
                                       stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=log,
                                       start_new_session=True)
            log.close()
            workers.append((process, threading.Thread(target=feed, args=(process, queue, lock))))
        for _, thread in workers:
            thread.start()
        for process, thread in workers:
            thread.join()
            if process.wait() != 0:
                print(f"reliability: a worker ended with status {process.returncode}", file=sys.stderr)
    finally:
        for process, _ in workers:
            if process.poll() is None:
                os.killpg(process.pid, signal.SIGTERM)
                process.wait()
    for number in range(1, len(workers) + 1):
        with open(os.path.join(LOGS, f"worker-{number}.log"), encoding="utf-8", errors="replace") as f:
            for line in f:
                if line.startswith(("PASS", "FAIL")):
                    print(line, end="", file=sys.stderr)

    made = table.markdown(ROWS, columns(), result_path)
    with open(TABLE, "w", encoding="utf-8") as f:
        f.write(made)
    passed = failed = 0
    for row in ROWS:
        if not only.search(row.id):
            continue
        for tool in row.tools:
            if tool not in tools:
                continue
            result = table.read(result_path(row.id, tool))
            verdict = result["verdict"] if result else "FAIL: no result from this run"
            if verdict == "pass":
                passed += 1
            else:
                failed += 1
                print(f"reliability: {row.id} / {tool}: {verdict} (logs: build/reliability/logs/worker-*.log)")
    if compare and full:
        good, bad = compared(made)
        passed, failed = passed + good, failed + bad
    elif compare:
        print("reliability: a partial run: its table is not compared with docs/reliability.md")
    print(f"reliability: {passed} passed, {failed} failed")
    return 0 if failed == 0 else 1


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "--worker":
        sys.exit(worker(int(sys.argv[2])))
    if sys.argv[1:] not in ([], ["--no-compare"]):
        print("usage: run.py [--no-compare]", file=sys.stderr)
        sys.exit(2)
    sys.exit(main(compare=not sys.argv[1:]))
