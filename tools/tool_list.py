#!/usr/bin/env python3
"""Prints the tools of tools.json, one a line, for the shell scripts:
  tools/tool_list.py                 the names
  tools/tool_list.py FIELD...        each tool's name and those fields, separated by tabs"""

import json
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")


def tools():
    with open(os.path.join(ROOT, "tools.json"), encoding="utf-8") as f:
        return json.load(f)["tools"]


def main(fields):
    for tool in tools():
        print("\t".join([tool["name"]] + [tool[field] for field in fields]))


if __name__ == "__main__":
    main(sys.argv[1:])
