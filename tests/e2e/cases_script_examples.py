"""The user guide's batch example end to end: docs/pick-region.bat as it stands, beside
zonepick.exe as in the package, run by Wine's cmd; the person grabs, selects and finishes, or
aborts, and the example reports the region or the abort with its exit code. Wine has no
PowerShell, so the guide's PowerShell example is not run here."""

import os
import shutil

from tests.harness.drivers import Target, driver
from tests.harness.wine import ROOT


def start_example(case):
    """The example from a copy beside a copy of zonepick.exe; the tool it starts, awaited."""
    tool = driver(case, "zonepick")
    shutil.copy(os.path.join(ROOT, "docs", "pick-region.bat"), case.dir)
    shutil.copy(tool.exe, case.dir)
    cmd = os.path.join(case.environment.wine.prefix, "drive_c", "windows", "system32", "cmd.exe")
    example = case.start("example", cmd, "/c", case.windows_path(os.path.join(case.dir, "pick-region.bat")))
    tool.await_form()
    return example, tool


def expect_output(case, *lines):
    with open(case.log("example"), "rb") as f:
        got = f.read().decode("cp1252").replace("\r", "")
    expected = "".join(line + "\n" for line in lines)
    if got != expected:
        case.fail(f"the example printed:\n{got}expected:\n{expected}")


def reports_the_region(case):
    Target(case)
    example, tool = start_example(case)
    tool.grab()
    tool.select((130, 100), (30, 40))
    case.answer(case.next_box("Information"))
    tool.finish()
    case.expect_exit(example, 0)
    expect_output(case, f'Window: "{Target.identity().decode()}"',
                  "Region: left 30, top 40, width 100, height 60", "Middle: 80, 70")


def reports_focus(case):
    """Before any grab a selection on the form itself still writes the file; FOCUS as the title
    makes the first line FOCUS alone."""
    example, tool = start_example(case)
    tool.select((10, 20), (50, 80), "FOCUS")
    case.answer(case.next_box("Information"))
    tool.finish()
    case.expect_exit(example, 0)
    expect_output(case, "Window: the one with the input focus",
                  "Region: left 10, top 20, width 40, height 60", "Middle: 30, 50")


def reports_an_abort(case):
    example, tool = start_example(case)
    tool.abort()
    case.expect_exit(example, 1)
    expect_output(case, "No region: the person aborted.")


CASES = [
    ("script-example-bat-region", reports_the_region),
    ("script-example-bat-focus", reports_focus),
    ("script-example-bat-abort", reports_an_abort),
]
