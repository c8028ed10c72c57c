"""The reliability table from the cells' results: which build they ran, rows in the rows files' order,
a legend of every box text; a cell with no result shows as failed. And the compare of a table a run
made with the committed one, docs/reliability.md.

Two runs that find the same decide every cell alike, but not what they measure: how the rounds
killed around a save split between the old and the new file (the save's moment against the kill's,
both checked by the cell: some of each), and which build ran, a fact of the machine. The compare
holds those out and names where they differ; everything else must be the same, byte for byte."""

import difflib
import json
import re

HEAD = """# Reliability: bad input and faults on the four pickers and zonepick-find

Made by `tools/reliability-table.sh` (`tests/reliability/run.py`, which `tools/test.sh` also runs
and compares with this page) from real runs of the programs under Wine and Xvfb, driven with real
keys and mouse; do not edit it by hand. Each cell is one run of
one tool: what it was expected to do, the boxes the person saw (their texts under **Boxes** below;
→ how each was answered), the written file's bytes afterwards, anything else left in the scratch
folder, and how the run ended. A cell passes only when the run ends as its **expected** line says:
the file written and the tool ended as the person asked, or, when the file cannot be written, a
clear box that says why, with the tool still running and the previous file byte for byte intact.

Texts are escaped as C writes them (`\\\\` for a backslash; CR, LF and tab as `\\r` `\\n` `\\t`; other
bytes outside printable ASCII as `\\xNN`), with `\\|` for "|", `c{N}` for N times the character c and
`<dir>` for the scratch folder; a file of more than 256 bytes shows as its size, the start of its
SHA-256 and its first 64 bytes. Unless a case says otherwise, each tool is given the file
`<dir>\\region.txt`, which holds a previous region (the proto: previous coordinates) beforehand; the
editions select from (30, 40) to (130, 100) on their form before any grab, the proto after a grab of
a test window.

`zonepick-find` is run as a script runs it after a pick, `zonepick-find --click FILE`, with the test
window `Zonepick target` open, its client area at (300, 200); the file named holds, unless a case
says otherwise, the region (30, 40), 100 x 60, of that window. It shows no box: its cells show what
it printed on standard output (**out**) and on standard error (**err**), and the clicks each test
window open received (**clicks**, in client coordinates). The file it reads must stay as it was.

"""


def read(path):
    """A cell's result as its worker wrote it; None where there is none."""
    try:
        with open(path, encoding="utf-8") as f:
            return json.load(f)
    except (OSError, ValueError):
        return None


def builds_line(results):
    """Which Windows build the cells ran, as their workers said: one build, or each with its cells."""
    counts = {}
    for result in results:
        if result and result.get("build"):
            counts[result["build"]] = counts.get(result["build"], 0) + 1
    if not counts:
        return "No cell says which Windows build it ran.\n\n"
    if len(counts) == 1:
        return f"The cells ran {next(iter(counts))}.\n\n"
    return "The cells ran different builds: " + "; ".join(
        f"{count} cells {words}" for words, count in counts.items()) + ".\n\n"


def markdown(rows, tools, result_path):
    legend = {}
    results = {(row.id, tool): read(result_path(row.id, tool)) for row in rows for tool in row.tools
               if tool in tools}

    def key(text):
        return legend.setdefault(text, f"B{len(legend) + 1}")

    def cell(row_id, tool):
        result = results[(row_id, tool)]
        if result is None:
            return "**check:** FAIL: no result"
        seen, expected = result["seen"], result["expected"]
        if seen is None:
            return f"**check:** {result['verdict']}"
        # "Caption: text [field: ...] (buttons) -> answer": the legend keeps all but the answer.
        boxes = "".join(f" {n}. {key(line.rsplit(' -> ', 1)[0])} → {line.rsplit(' -> ', 1)[1]};"
                        for n, line in enumerate(seen["boxes"], 1))
        console = [f"**{field}:** `{seen[field]}`" if seen[field] else f"**{field}:** nothing"
                   for field in ("out", "err") if field in seen]
        console += [f"**clicks:** {seen['clicks']}"] if "clicks" in seen else []
        return "<br>".join([
            f"**expected:** {expected['words'] if expected else '(none)'}",
            f"**boxes:**{boxes or ' none'}",
            f"**file:** `{seen['file']}`",
            f"**left over:** {seen['leftovers']}",
            *([f"**files after the kills:** {seen['kills']}"] if "kills" in seen else []),
            *console,
            f"**exit:** {seen['exit']}",
            f"**check:** {result['verdict']}"])

    # Which build ran stands under the title, where a reader of the table looks first.
    title, text = HEAD.split("\n\n", 1)
    lines = [f"{title}\n\n{builds_line(results.values())}{text}| Case | " + " | ".join(tools) + " |",
             "|---|" + "---|" * len(tools)]
    for row in rows:
        cells = [cell(row.id, tool) if tool in row.tools else "n/a" for tool in tools]
        lines.append(f"| **{row.id}**: {row.words} | " + " | ".join(cells) + " |")
    lines += ["", "## Boxes", ""]
    lines += [f"- **{name}** `{text}`" for text, name in legend.items()]
    return "\n".join(lines) + "\n"


# What a run measures rather than decides (see above), each with what stands for it in a compare.
MEASURED = [(re.compile(r"\*\*files after the kills:\*\* [^<|]*"), "**files after the kills:** (measured)"),
            (re.compile(r"^The cells ran .*$", re.M), "The cells ran (the machine's build).")]
# A table cell ends at a "|" that no backslash escapes.
CELL_END = re.compile(r"(?<!\\) \| ")


def steady(text):
    """TEXT with what a run measures held out."""
    for pattern, stand_in in MEASURED:
        text = pattern.sub(stand_in, text)
    return text


def quoted(line, most=200):
    """A whole line of the table in a message: a row's line runs to thousands of characters."""
    return f"'{line}'" if len(line) <= most else f"'{line[:most]}...'"


def changed(old, new, tools, differ=str.__ne__):
    """Where the table's line OLD became NEW, in words: a row's cells by their column and the parts
    of each that DIFFER, any other line whole."""
    old_cells, new_cells = CELL_END.split(old), CELL_END.split(new)
    if not (old.startswith("| **") and len(old_cells) == len(new_cells) == len(tools) + 1
            and old_cells[0] == new_cells[0]):
        return [f"{quoted(old)} is now {quoted(new)}"]
    row = old_cells[0].split("**")[1]
    words = []
    for tool, before, after in zip(tools, old_cells[1:], new_cells[1:]):
        was_parts, now_parts = before.split("<br>"), after.split("<br>")
        if len(was_parts) != len(now_parts):
            was_parts, now_parts = [before], [after]
        words += [f"{row} / {tool}: '{was}' is now '{now}'" for was, now in zip(was_parts, now_parts)
                  if differ(was, now)]
    return words


def differences(made, committed, tools):
    """The table MADE against COMMITTED, line by line: where they differ beyond what a run
    measures, and where they differ only in that; each in words (changed)."""
    differing, measured = [], []
    made_lines, committed_lines = made.splitlines(), committed.splitlines()
    matcher = difflib.SequenceMatcher(None, [steady(line) for line in committed_lines],
                                      [steady(line) for line in made_lines], autojunk=False)
    for tag, old_start, old_end, new_start, new_end in matcher.get_opcodes():
        if tag == "equal":
            for old, new in zip(committed_lines[old_start:old_end], made_lines[new_start:new_end]):
                if old != new:
                    measured += changed(old, new, tools)
            continue
        olds, news = committed_lines[old_start:old_end], made_lines[new_start:new_end]
        for old, new in zip(olds, news):
            differing += changed(old, new, tools, lambda was, now: steady(was) != steady(now))
        differing += [f"{quoted(old)} is gone" for old in olds[len(news):]]
        differing += [f"{quoted(new)} is new" for new in news[len(olds):]]
    return differing, measured
