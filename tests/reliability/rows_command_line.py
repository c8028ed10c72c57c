"""The command line: what the script gives the tool as the file to write, or zonepick-find as the
file to read. The editions select before any grab; the proto, which needs a grab before it
selects, is given a second argument so that it writes its file; zonepick-find is run with --click
and the file, with the test window open (cell.find_cell)."""

from tests.harness.deadline import quiet_for

from cell import ALL, FINDERS, REGION_SHOWN, Row, escape, file_text


def no_argument(cell):
    tool = cell.tool
    usage = tool.usage_boxes()
    if usage:
        tool.launch()
        for _ in usage:
            cell.answer()
        cell.end_with("by itself")
        cell.expect("the usage box, then the end with exit code 1 and no file", usage, "(no file named)",
                    "none", "1 (by itself)")
        return
    # A tool that runs without a file: it selects and writes nothing.
    cell.start_tool()
    cell.select()
    quiet_for(1)  # a box would show by now
    cell.finish()
    cell.expect("a selection writes nothing and shows no box; closed with exit code 0", [],
                "(no file named)", "none", f"0 {cell.ending()}")


def run_without_file(cell):
    cell.find_cell(None, error=cell.tool.bad_command_line("no region file named"))


def empty_argument(cell):
    cell.file_cell("", "refused", "No file name was given", setup="none", shown="")


def run_with_empty_name(cell):
    cell.find_cell("", "none", cell.tool.bad_command_line("the region file's name is empty"))


def two_arguments(cell):
    cell.file_cell(cell.in_dir("region.txt"), "saved")


def name(cell, name):
    cell.file_cell(cell.in_dir(name), "saved")


def named_in_the_code_page(cell, name, shown):
    """Boxes show names in the ANSI code page (1252 here): é and ó are in it, α and β are shown by
    their best fit, "a" and "ß"; the file written has the name as the script gave it."""
    cell.file_cell(cell.in_dir(name), "saved", shown=cell.in_dir("").encode("cp1252") + shown)


def relative(cell):
    cell.file_cell("sub\\region.txt", "saved")


def refused(cell, argument, setup, reason, read_reason=None):
    """The pickers cannot write the file for REASON; zonepick-find cannot read it, for READ_REASON
    (default: the same)."""
    cell.file_cell(cell.in_dir(argument), "refused", reason, setup=setup, read_reason=read_reason)


def missing(cell):
    cell.find_cell(cell.in_dir("region.txt"), "none", cell.tool.cannot_read(cell.in_dir("region.txt"),
                                                                            "File not found"))


# A relative name of exactly 300 characters, in two folders of 99; and one whose only component is
# 250 characters long (the name the label edition writes for it is 254, still within 255).
def long_name(cell):
    cell.file_cell("a" * 99 + "\\" + "b" * 99 + "\\" + "c" * 96 + ".txt", "saved")


def long_component(cell):
    cell.file_cell("d" * 246 + ".txt", "saved")


def nul(cell):
    """The temporary file can be made beside it, in the current folder; putting it in the
    device's place is refused by the system."""
    cell.file_cell("NUL", "refused", "Bad device type", setup="none")


def proto_arguments(cell, count):
    cell.use_region_file("previous")
    arguments = cell.arguments[:count] + (["third"] if count == 3 else [])
    cell.start_tool(*arguments)
    cell.select()
    if count == 1:
        quiet_for(1)  # a box would show by now
        cell.finish()
        cell.expect("a selection writes nothing and shows no box; closed with exit code 0", [],
                    escape(cell.previous_bytes()), "none", f"0 {cell.ending()}")
    else:
        cell.answer()
        cell.finish()
        cell.expect("saved; closed with exit code 0", [cell.tool.created_box(REGION_SHOWN)],
                    file_text(cell.new_bytes()), "none", f"0 {cell.ending()}")


PROTO = ["zonepick-proto"]
ROWS = [
    Row("no-argument", "No argument at all", no_argument, ALL, finder=run_without_file),
    Row("empty-argument", 'An empty argument `""`', empty_argument, ALL, finder=run_with_empty_name),
    Row("two-arguments", "Two arguments: the region file and `second` (the proto always gets two)",
        two_arguments),
    Row("spaces", "A name with spaces: `my region file.txt`", name, ALL, ("my region file.txt",)),
    Row("hash", "A name with `#`: `region#1.txt`", name, arguments=("region#1.txt",)),
    Row("percent", "A name with `%PATH%` (taken as it is, never expanded): `%PATH%.txt`", name, ALL,
        ("%PATH%.txt",)),
    Row("latin1", "A name with Latin-1 characters: `régión.txt`", named_in_the_code_page, ALL,
        ("régión.txt", b"r\xe9gi\xf3n.txt")),
    Row("outside-code-page", "A name with characters outside the code page: `αβ.txt`",
        named_in_the_code_page, ALL, ("αβ.txt", b"a\xdf.txt")),
    Row("relative", "A relative name, `sub\\region.txt`, from the scratch folder as current folder",
        relative),
    Row("missing-file", "The file named does not exist", missing, FINDERS),
    Row("directory", "The file named is a folder", refused, ALL, ("region.txt", "folder", "Access denied")),
    Row("missing-folder", "A name in a folder that does not exist: `<dir>\\missing\\region.txt`",
        refused, ALL, ("missing\\region.txt", "none", "Path not found")),
    Row("read-only", "The file is read-only", refused, arguments=("region.txt", "readonly", "Access denied")),
    Row("held-open", "The file is held open, with no sharing, by another program", refused, ALL,
        ("region.txt", "held", "Sharing violation")),
    Row("name-300", "A relative name of 300 characters (two folders of 99, a file of 100)", long_name, ALL),
    Row("component-250", "A name whose last component is 250 characters long", long_component),
    Row("nul", "The device `NUL`, a relative name", nul),
    Row("proto-one-argument", "The proto with one argument", proto_arguments, PROTO, (1,)),
    Row("proto-three-arguments", "The proto with three arguments", proto_arguments, PROTO, (3,)),
]
