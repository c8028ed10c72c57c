"""The user guide's batch example end to end: docs/pick-region.bat as it stands, beside
zonepick.exe and zonepick-find.exe as in the package, run by Wine's cmd; the person grabs, selects
and finishes, or aborts, and the example reports where it clicked, or why it did not, with its exit
code; the test window writes down where the click landed. Wine has no PowerShell, so the guide's
PowerShell example is not run here."""

import os
import shutil

from tests.harness.drivers import driver
from tests.harness.target import Target
from tests.harness.wine import ROOT


def start_example(case):
    """The example from a copy beside copies of zonepick.exe and zonepick-find.exe; the tool it
    starts, awaited."""
    tool = driver(case, "zonepick")
    shutil.copy(os.path.join(ROOT, "docs", "pick-region.bat"), case.dir)
    shutil.copy(tool.exe, case.dir)
    shutil.copy(case.program("zonepick-find/zonepick-find.exe"), case.dir)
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
    """The example clicks the middle of the region picked, on its exact pixel, and says where."""
    target = Target(case, record_clicks=True)
    example, tool = start_example(case)
    tool.grab()
    # The person's click during the grab is the last one before the example's.
    picked = len(target.clicks())
    tool.select((130, 100), (30, 40))
    case.answer(case.next_box("Information"))
    tool.finish()
    case.expect_exit(example, 0)
    left, top = target.client().left, target.client().top
    expect_output(case, f"Region on the screen: left {left + 30}, top {top + 40}, width 100, height 60",
                  f"Clicked its middle: {left + 80}, {top + 70}")
    clicked = target.clicks()[picked:]
    if clicked != [("left", 80, 70)]:
        case.fail(f"the window received the clicks {clicked}, expected one left click at (80, 70)")


def reports_focus(case):
    """Before any grab a selection on the form itself still writes the file; FOCUS as the title
    makes the first line FOCUS alone. Once zonepick has gone, no window is in front here, so
    zonepick-find finds none (exit code 2) and the example says so, after zonepick-find's own
    line."""
    example, tool = start_example(case)
    tool.select((10, 20), (50, 80), "FOCUS")
    case.answer(case.next_box("Information"))
    tool.finish()
    case.expect_exit(example, 2)
    expect_output(case, 'zonepick-find: no window matches "FOCUS"',
                  "Not clicked: zonepick-find ended with exit code 2.")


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
