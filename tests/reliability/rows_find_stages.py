"""zonepick-find's stages and what names the window better, when something is wrong: --then with
nothing after it, a hundred stages, a stage whose region file is missing, a --type-file that is a
folder or no UTF-8 text, --pid 0 and the id of a process that has ended."""

import os

from tests.harness.target import Target

from cell import FIND_REGION, FINDERS, TARGET_TITLE, Row


def then_without_a_stage(cell, after):
    """--then followed by AFTER: the stage it begins names no region file, exit code 4 before the
    first stage clicks."""
    cell.use_region_file("previous")
    cell.open_target()
    cell.run_find(*cell.arguments, "--then", *after)
    cell.expect_refused("previous", 4, cell.tool.bad_command_line("stage 2: no region file named"))


def hundred_stages(cell):
    """The first stage clicks, the 99 after it print an empty line each: exit code 0."""
    cell.use_region_file("previous")
    cell.open_target()
    cell.run_find(*cell.arguments, *["--then", "--format", "", *cell.arguments] * 99)
    left, top = Target.PLACE[0] + FIND_REGION[0], Target.PLACE[1] + FIND_REGION[1]
    cell.expect_found(out=cell.tool.line(left, top, *FIND_REGION[2:]) + b"\r\n" * 99,
                      what="a hundred stages: the first clicked, each printed its line, exit code 0")


def stage_file_missing(cell):
    """The second stage's region file is missing: exit code 4 naming the stage, before the first
    stage clicks."""
    cell.use_region_file("previous")
    cell.open_target()
    missing = cell.in_dir("missing.txt")
    cell.run_find(*cell.arguments, "--then", missing)
    cell.expect_refused("previous", 4, cell.tool.error(f'stage 2: cannot read "{missing}": File not found'))


def type_file(cell, setup, error):
    """--type-file names SETUP: "folder", a folder, or a file of those bytes, in the cell's folder
    (taken away after the run, so that what is left is the region file alone): exit code 4 before
    anything is clicked or typed, ERROR(name) on standard error."""
    text = cell.in_dir("text")
    path = cell.unix_path(text)
    if setup == "folder":
        os.makedirs(path, exist_ok=True)
    else:
        with open(path, "wb") as f:
            f.write(setup)
    cell.use_region_file("previous")
    cell.open_target()
    cell.run_find("--type-file", text, *cell.arguments)
    if setup == "folder":
        os.rmdir(path)
    else:
        os.remove(path)
    cell.expect_refused("previous", 4, cell.tool.error(error(text)))


def pid_zero(cell):
    cell.use_region_file("previous")
    cell.open_target()
    cell.run_find("--pid", "0", *cell.arguments)
    cell.expect_refused("previous", 4, cell.tool.bad_command_line(
        '--pid takes a process id, a whole number from 1 to 4294967295, not "0"'))


def pid_ended(cell):
    """--pid names the process of a test window that has closed since: no window matches, exit
    code 2."""
    cell.use_region_file("previous")
    gone = Target(cell.case, "Zonepick gone", (700, 500, 100, 100))
    process = int(cell.tool.run("--format", "%p", cell.tool.write_region_file(
        (0, 0, 10, 10), Target.identity("Zonepick gone"), path=cell.case.log("gone.txt"))).out)
    gone.close()
    cell.case.probe.wait_gone("the window of the ended process", gone.window)
    cell.case.wait_exit(gone.process, 10)
    cell.open_target()
    cell.run_find("--pid", str(process), *cell.arguments)
    # The id differs from run to run: the table shows where it stands.
    out, err = cell.streams
    cell.streams = (out, err.replace(b"process %d" % process, b"process <id>"))
    cell.expect_refused("previous", 2, cell.tool.error(
        f'no window matches "{Target.identity(TARGET_TITLE).decode("cp1252")}" of process <id>'))


ROWS = [
    Row("find-then-no-file", "`--then --wait 1` after the first stage: no file after it", then_without_a_stage,
        FINDERS, (["--wait", "1"],)),
    Row("find-then-last", "`--then` as the last argument", then_without_a_stage, FINDERS, ([],)),
    Row("find-hundred-stages", "A hundred stages on one region file", hundred_stages, FINDERS),
    Row("find-stage-file-missing", "The second stage's region file does not exist", stage_file_missing, FINDERS),
    Row("find-type-file-folder", "`--type-file` names a folder", type_file, FINDERS,
        ("folder", lambda name: f'cannot read --type-file "{name}": Access denied')),
    Row("find-type-file-not-utf8", "`--type-file` names a file of ANSI text, not UTF-8", type_file, FINDERS,
        ("caf\xe9".encode("cp1252"),
         lambda name: f'--type-file "{name}" is no UTF-8 text: the byte at offset 3 begins no character')),
    Row("find-pid-0", "`--pid 0`", pid_zero, FINDERS),
    Row("find-pid-ended", "`--pid` of a process that has ended", pid_ended, FINDERS),
]
