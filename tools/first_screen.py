#!/usr/bin/env python3
"""The end of tools/run.sh on a machine without a display, inside the virtual display and Wine
prefix tools/wine-env.py gave it: zonepick started with the region file named, its first box
awaited until its texts are painted, the whole screen saved as a picture, the tool ended.
Usage: tools/first_screen.py WINDOWS-PATH PICTURE"""

import os
import sys

sys.path.insert(0, os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")))
from tests.harness.case import Suite  # noqa: E402
from tests.harness.deadline import Failure  # noqa: E402
from tests.harness.drivers import driver  # noqa: E402
from tests.harness.environment import Environment, stop_on_termination  # noqa: E402


def first_screen(case, region_file, picture):
    tool = driver(case, "zonepick").launch(region_file)
    case.wait_painted(tool.next_box(), "the first box")
    if not case.display.screenshot(picture):
        raise Failure(f"no screenshot in {picture}")


def main(arguments):
    if len(arguments) != 2:
        print(__doc__.splitlines()[-1], file=sys.stderr)
        return 2
    stop_on_termination()
    say = lambda line: print(line, file=sys.stderr, flush=True)  # noqa: E731
    with Environment(use_display=True, say=say) as environment, Suite("run", environment) as suite:
        suite.run("first-screen", first_screen, *arguments)
        return 0 if suite.summary() else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
