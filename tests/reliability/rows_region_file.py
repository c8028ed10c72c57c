"""What zonepick-find is given to read: files that are not a region file as the pickers write it,
each beside the test window that a lax reader would find and click. Every one is refused with the
line where it goes wrong, exit code 4, and nothing clicked."""

from tests.harness.target import Target

from cell import FINDERS, FIND_REGION, TARGET_TITLE, Row

IDENTITY = Target.identity(TARGET_TITLE)
LINES = [IDENTITY, b"1"] + [b"%d" % n for n in FIND_REGION]


def lines(*replaced, end=b"\r\n"):
    """The region file's six lines with some replaced: (index, bytes), None for a line left out."""
    chosen = dict(replaced)
    return b"".join(chosen.get(n, line) + end for n, line in enumerate(LINES) if chosen.get(n, line) is not None)


# A PNG picture's first bytes: the signature (with a CR LF and a lone LF in it) and its header.
PICTURE = b"\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR\x00\x00\x01@\x00\x00\x00\xf0\x08\x02\x00\x00\x00"


def malformed(cell, contents, line, what):
    name = cell.in_dir("region.txt")
    cell.find_cell(name, contents, cell.tool.not_a_region_file(name, line, what))


ROWS = [Row(id, words, malformed, FINDERS, arguments) for id, words, arguments in [
    ("file-empty", "The region file is empty", (b"", 1, "the file is empty")),
    ("file-five-lines", "The region file has five lines (the height left out)",
     (lines((5, None)), 6, "the file ends after line 5, and a region file has six lines")),
    ("file-seven-lines", "The region file has a seventh line",
     (lines() + b"7\r\n", 7, "the file goes on after line 6")),
    ("file-lf-only", "The region file's lines end with LF alone",
     (lines(end=b"\n"), 1, "the line ends with LF alone, not CR LF")),
    ("file-not-integer", "Its left is `30.5`", (lines((2, b"30.5")), 3, '"30.5" is no whole number (the left)')),
    ("file-line2", "Its line 2 is `2`, not `1`", (lines((1, b"2")), 2, '"2" should be 1')),
    ("file-zero-width", "Its width is `0`", (lines((4, b"0")), 5, "the width is less than 1")),
    ("file-binary", "The file is a picture (a PNG file's first bytes)",
     (PICTURE, 2, "the line ends with LF alone, not CR LF")),
    ("file-long-line", "Its line 1 is 5000 characters long (the title goes on), ended by CR LF",
     (lines((0, IDENTITY + b"t" * (5000 - len(IDENTITY)))), 1,
      "the line goes on past byte 4096, and no region file is that long")),
]]
