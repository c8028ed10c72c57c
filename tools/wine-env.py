#!/usr/bin/env python3
"""Runs a command with an X display and a Wine prefix of this checkout, then takes both down:
  tools/wine-env.py [--screen WxHxD] [--tag NAME] [--dpi N] [--use-display] [COMMAND ARGS...]
  tools/wine-env.py --build-dir   prints the build directory whose programs Wine runs here
                                  (build/win32 or build/win64), and starts nothing
Without a command it starts an interactive bash. The command finds DISPLAY, WINEPREFIX, ZP_WINE
(the loader to run .exe files with), ZP_WINE_ARCH, ZP_WIN_BUILD (the build whose .exe files
ZP_WINE runs), ZP_ROOT and ZP_PRIVATE_DISPLAY (1 when the display is our own Xvfb) in its
environment; the exit code is the command's. --dpi gives a prefix of its own whose display Wine
scales to N DPI (144: 150 %)."""

import argparse
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from tests.harness.deadline import Failure  # noqa: E402
from tests.harness.environment import Environment, stop_on_termination  # noqa: E402
from tests.harness.wine import ROOT, Wine  # noqa: E402


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--screen")
    parser.add_argument("--tag")
    parser.add_argument("--dpi", type=int)
    parser.add_argument("--use-display", action="store_true", default=None,
                        help="keep $DISPLAY when a server answers there")
    parser.add_argument("--build-dir", action="store_true")
    parser.add_argument("command", nargs=argparse.REMAINDER)
    options = parser.parse_args()
    stop_on_termination()
    say = lambda line: print(line, file=sys.stderr, flush=True)  # noqa: E731
    if options.build_dir:
        try:
            print(os.path.relpath(Wine(say=say).build, ROOT))
            return 0
        except Failure as failure:
            say(f"wine-env: {failure}")
            return 1
    try:
        with Environment(screen=options.screen, use_display=options.use_display, tag=options.tag,
                         dpi=options.dpi, say=say) as environment:
            command = options.command or ["bash", "-i"]
            if command[0] == "--":
                command = command[1:]
            return subprocess.run(command, env=environment.env()).returncode
    except Failure as failure:
        say(f"wine-env: {failure}")
        return 1


if __name__ == "__main__":
    sys.exit(main())
