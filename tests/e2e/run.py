#!/usr/bin/env python3
"""Runs the end-to-end cases under Wine: every tests/e2e/cases_*.py, in name order, or the case
files given. Starts its own display and prefix. E2E_ONLY=REGEX runs only the cases whose names
match. Last line: "e2e: N passed, N failed"; the exit code is non-zero when any failed.

A case file lists its cases in CASES, as (name, function, arguments...): each function takes the
Case (tests/harness/case.py) and the arguments, and drives the tools through their drivers
(tests/harness/drivers.py)."""

import glob
import importlib.util
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", ".."))
from tests.harness.case import Suite  # noqa: E402
from tests.harness.deadline import Failure  # noqa: E402
from tests.harness.environment import Environment, stop_on_termination  # noqa: E402


def case_files(arguments):
    return arguments or sorted(glob.glob(os.path.join(HERE, "cases_*.py")))


def load(path):
    spec = importlib.util.spec_from_file_location(os.path.splitext(os.path.basename(path))[0], path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module.CASES


def main(arguments):
    stop_on_termination()
    say = lambda line: print(line, file=sys.stderr, flush=True)  # noqa: E731
    cases = [case for path in case_files(arguments) for case in load(path)]
    try:
        with Environment(say=say) as environment, \
                Suite("e2e", environment, only=os.environ.get("E2E_ONLY")) as suite:
            for name, function, *arguments in cases:
                suite.run(name, function, *arguments)
            return 0 if suite.summary() else 1
    except Failure as failure:
        say(f"e2e: {failure}")
        print("e2e: 0 passed, 1 failed")
        return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
