"""The programs Zonepick ships, from tools.json (the one list of them)."""

import json
import os

from .wine import ROOT


def tools():
    with open(os.path.join(ROOT, "tools.json"), encoding="utf-8") as f:
        return json.load(f)["tools"]


def names():
    return [tool["name"] for tool in tools()]


def program(name):
    """The program of the tool NAME, by its path inside a Windows build."""
    return f"{name}/{name}.exe"
