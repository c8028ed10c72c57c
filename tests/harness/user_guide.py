"""What the user guide (docs/user-guide.md) tells a script author, read from the guide itself, for
the checks that the programs say the same."""

import os
import re

from .deadline import Failure
from .finder import OPTION_NAME
from .wine import ROOT

GUIDE = os.path.join(ROOT, "docs", "user-guide.md")
FINDER_SECTION = "Finding the window again: zonepick-find"


def section(heading):
    """The lines of the guide's section under the level-2 HEADING, up to the next such heading."""
    with open(GUIDE, encoding="utf-8") as f:
        lines = f.read().splitlines()
    try:
        start = lines.index(f"## {heading}") + 1
    except ValueError:
        raise Failure(f"docs/user-guide.md has no section '{heading}'")
    end = next((n for n in range(start, len(lines)) if lines[n].startswith("## ")), len(lines))
    return lines[start:end]


def finder_command_line():
    """How zonepick-find is called, as the first line of the first code block of its section."""
    lines = section(FINDER_SECTION)
    try:
        return lines[next(n for n, line in enumerate(lines) if line.startswith("```")) + 1]
    except (StopIteration, IndexError):
        raise Failure(f"the guide's section '{FINDER_SECTION}' shows no command line")


def finder_options():
    """The option names of the table in zonepick-find's section whose first column is "Option":
    every name its first cells write in code (`--click`, `--click=left`: --click)."""
    lines = section(FINDER_SECTION)
    try:
        start = next(n for n, line in enumerate(lines) if re.match(r"\| *Option *\|", line)) + 2
    except StopIteration:
        raise Failure(f"the guide's section '{FINDER_SECTION}' has no table of options")
    names = set()
    for line in lines[start:]:
        if not line.startswith("|"):
            break
        first_cell = re.split(r"(?<!\\)\|", line)[1]
        for code in re.findall(r"`([^`]*)`", first_cell):
            found = OPTION_NAME.match(code)
            if found:
                names.add(found.group(1))
    return names
