#!/usr/bin/env python3
"""Prints the tools of tools.json, one a line, for the shell scripts:
  tools/tool_list.py                 the names
  tools/tool_list.py FIELD...        each tool's name and those fields, separated by tabs"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from tests.harness.tools import tools  # noqa: E402


def main(fields):
    for tool in tools():
        print("\t".join([tool["name"]] + [tool[field] for field in fields]))


if __name__ == "__main__":
    main(sys.argv[1:])
