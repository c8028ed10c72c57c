"""The user guide's batch examples end to end: docs/pick-region.bat and docs/save-button.bat as they
stand, beside the programs of zonepick and zonepick-find as in the package, run by Wine's cmd; the
person grabs, selects and finishes, or aborts, or zonepick crashes, and the example reports where
it clicked, or why it did not, with its exit code; the test window writes down the clicks,
characters and keys it received. Wine has no PowerShell, so the guide's PowerShell examples are not run
here."""

import os
import shutil

from tests.e2e.cases_zonepick_find_faults import small_volume
from tests.harness.drivers import driver
from tests.harness.target import Target
from tests.harness.wine import ROOT

# A title with what a batch file could trip over: spaces, a character outside ASCII, brackets and
# an ampersand.
TITLE = "Région (à droite) & co"
# An access violation's code, 0xC0000005, as cmd's ERRORLEVEL shows it.
CRASH = -1073741819


def start_example(case, temp=None, name="pick-region.bat", picks=True):
    """The example NAME from a copy beside copies of the programs of zonepick and zonepick-find, with
    TEMP (by default the case's folder) as its TEMP, where it keeps the region file
    (example_region); the tool it starts, awaited unless it PICKS nothing."""
    tool = driver(case, "zonepick")
    shutil.copy(os.path.join(ROOT, "docs", name), case.dir)
    for program in (tool.exe, driver(case, "zonepick-find").exe):
        shutil.copy(program, case.dir)
        case.kill_at_end(os.path.join(case.dir, os.path.basename(program)))
    # Wine sets TEMP from the prefix, whatever ours is. The example is chained, not called: Wine's
    # "call" loses the exit code of "exit /b".
    wrapper = os.path.join(case.dir, "run-example.bat")
    with open(wrapper, "w", newline="\r\n") as f:
        f.write(f'@set "TEMP={case.windows_path(temp or case.dir)}"\n@"%~dp0{name}"\n')
    example = case.start("example", case.environment.wine.system_program("cmd.exe"), "/c",
                         case.windows_path(wrapper))
    if picks:
        tool.await_form()
    return example, tool


def example_region(case):
    return os.path.join(case.dir, "zonepick-region.txt")


def expect_output(case, *lines):
    with open(case.log("example"), "rb") as f:
        got = f.read().decode("cp1252").replace("\r", "")
    expected = "".join(line + "\n" for line in lines)
    if got != expected:
        case.fail(f"the example printed:\n{got}expected:\n{expected}")


def expect_last_line(case, line):
    """The example's own last line; zonepick-find's line on standard error before it is for
    zonepick-find's own cases to check."""
    with open(case.log("example"), "rb") as f:
        last = f.read().decode("cp1252").replace("\r", "").splitlines()[-1:]
    if last != [line]:
        case.fail(f"the example's last line is {last}, expected {line!r}")


def pick(case, tool, corner, size):
    """The person's selection of SIZE from CORNER of the picture, the box that confirms it answered,
    and the finish."""
    tool.select(corner, (corner[0] + size[0], corner[1] + size[1]))
    case.answer(tool.next_box())
    tool.finish()


def expect_clicks(case, target, since, expected):
    clicked = target.clicks()[since:]
    if clicked != expected:
        case.fail(f"the window received the clicks {clicked}, expected {expected}")


def reports_the_region(case):
    """The example clicks the middle of the region picked, on its exact pixel, and says where and
    in which window, the title read whole from the line."""
    target = Target(case, title=TITLE, record_clicks=True)
    example, tool = start_example(case)
    tool.grab()
    # The person's click during the grab is the last one before the example's.
    picked = len(target.clicks())
    tool.select((130, 100), (30, 40))
    case.answer(tool.next_box())
    tool.finish()
    case.expect_exit(example, 0)
    left, top = target.client().left, target.client().top
    expect_output(case, f"Region on the screen: left {left + 30}, top {top + 40}, width 100, height 60",
                  f"Clicked its middle: {left + 80}, {top + 70}", f'In the window "{TITLE}"')
    expect_clicks(case, target, picked, [("left", 80, 70)])


def reports_focus(case):
    """Before any grab a selection on the form itself still writes the file; FOCUS as the title
    makes the first line FOCUS alone. When zonepick has gone, the window under it is in front, and
    zonepick-find clicks the region there."""
    target = Target(case, record_clicks=True)
    target.bring_to_front()
    example, tool = start_example(case)
    tool.select((10, 20), (50, 80), "FOCUS")
    case.answer(tool.next_box())
    before = len(target.clicks())
    tool.finish()
    case.expect_exit(example, 0)
    left, top = target.client().left, target.client().top
    expect_output(case, f"Region on the screen: left {left + 10}, top {top + 20}, width 40, height 60",
                  f"Clicked its middle: {left + 30}, {top + 50}", f'In the window "{Target.TITLE}"')
    expect_clicks(case, target, before, [("left", 30, 50)])


def reports_no_window(case):
    """A selection on the form before any grab names no window: zonepick-find finds none, and the
    example passes its exit code on."""
    example, tool = start_example(case)
    tool.select((10, 20), (50, 80))
    case.answer(tool.next_box())
    tool.finish()
    case.expect_exit(example, 2)
    expect_last_line(case, "Not clicked: zonepick-find ended with exit code 2.")


def reports_a_line_it_could_not_write(case):
    """TEMP on a volume with room for the region file and no more: zonepick-find clicks, but its
    line cannot be written, and the example says so and passes exit code 7 on."""
    target = Target(case, record_clicks=True)
    temp = small_volume(case)
    # One page free, which the region file takes.
    os.remove(os.path.join(temp, "filler"))
    example, tool = start_example(case, temp)
    tool.grab()
    picked = len(target.clicks())
    tool.select((130, 100), (30, 40))
    case.answer(tool.next_box())
    tool.finish()
    case.expect_exit(example, 7)
    found = case.windows_path(temp) + "\\zonepick-found.txt"
    expect_last_line(case, f'Clicked, but zonepick-find could not write its line to "{found}".')
    expect_clicks(case, target, picked, [("left", 80, 70)])


def reports_an_abort(case):
    example, tool = start_example(case)
    tool.abort()
    case.expect_exit(example, 1)
    expect_output(case, "No region: the person aborted.")


def ignores_an_old_region_after_a_crash(case):
    """A region file of an earlier run names the open test window; zonepick crashes before the
    person finishes. The example deletes the old file before the pick, says how zonepick ended and
    clicks nothing."""
    target = Target(case, record_clicks=True)
    driver(case, "zonepick-find").write_region_file(path=example_region(case))
    example, tool = start_example(case)
    case.probe.terminate(tool.form, CRASH)
    case.expect_exit(example, 1)
    expect_output(case, f"No region: zonepick ended with exit code {CRASH}.")
    expect_clicks(case, target, 0, [])
    case.expect_no_file(example_region(case))


def saves_with_the_button(case):
    """docs/save-button.bat: the person picks the test window's button as its Save button, then,
    with the dialog the button opens, the dialog's name field; the example keeps the button's
    picture and, in one call, waits until the button looks so, clicks its middle on the exact pixel,
    clicks the dialog's name field, types the file name, presses Enter and waits until the dialog
    has closed; the window and its dialog received exactly that, in that order."""
    button = (30, 40)
    target = Target(case, record_clicks=True, also=["save-dialog", ("button-at", "%d,%d" % button)])
    example, tool = start_example(case, name="save-button.bat")
    tool.grab()
    # What the window received during the grab comes before the example's input.
    picked = len(target.received())
    pick(case, tool, button, Target.BUTTON_SIZE)
    tool.wait_destroyed()
    # The example clicked the button: its dialog is open for the person's second pick.
    dialog = driver(case, "zonepick")
    dialog.await_form()
    shown = case.probe.wait_shown("the Save As dialog", Target.DIALOG_CLASS, since=case.mark)
    dialog.grab(lambda _case: case.display.click(*shown.client.at(100, 50)))
    pick(case, dialog, Target.DIALOG_FIELD[:2], Target.DIALOG_FIELD[2:])
    case.expect_exit(example, 0)
    width, height = Target.BUTTON_SIZE
    middle = (button[0] + width // 2, button[1] + height // 2)
    client = target.client()
    expect_output(case, f"Clicked the Save button at {client.left + middle[0]}, {client.top + middle[1]}, "
                        "typed report.txt into the dialog and pressed Enter.")
    expected = [f"left {middle[0]} {middle[1]}", "dialog cancelled", f"left {middle[0]} {middle[1]}"] + \
        [f"dialog char {ord(c):04X}" for c in "report.txt"] + ["dialog saved"]
    received = target.received()[picked:]
    if received != expected:
        case.fail(f"the window received {received}, expected {expected}")


def saves_as_in_one_call(case):
    """docs/save-as.bat, with the region files of an earlier run: one call of zonepick-find presses
    ctrl+s in the test window, clicks the name field of the Save As dialog that opens, types the
    name, presses Enter and waits until the dialog has closed; the window and its dialog received
    exactly that."""
    target = Target(case, record_clicks=True, also=["save-dialog"])
    find = driver(case, "zonepick-find")
    find.write_region_file(path=os.path.join(case.dir, "zonepick-editor.txt"))
    find.write_region_file(Target.DIALOG_FIELD, Target.dialog_identity(),
                           path=os.path.join(case.dir, "zonepick-save-as.txt"))
    example, _ = start_example(case, name="save-as.bat", picks=False)
    case.expect_exit(example, 0)
    expect_output(case, "Saved as report.txt.")
    expected = ["key 53 ctrl", "char 0013"] + [f"dialog char {ord(c):04X}" for c in "report.txt"] + \
        ["dialog saved"]
    if target.received() != expected:
        case.fail(f"the window received {target.received()}, expected {expected}")
    # The window watcher may not have looked again since the dialog closed: it must see it go soon.
    dialog = case.probe.find(Target.DIALOG_CLASS, Target.DIALOG_TITLE, since=case.mark)
    if dialog is not None:
        case.probe.wait_gone("the Save As dialog", dialog, seconds=5)


CASES = [
    ("script-example-bat-region", reports_the_region),
    ("script-example-bat-focus", reports_focus),
    ("script-example-bat-no-window", reports_no_window),
    ("script-example-bat-line-not-written", reports_a_line_it_could_not_write),
    ("script-example-bat-abort", reports_an_abort),
    ("script-example-bat-crash", ignores_an_old_region_after_a_crash),
    ("script-example-bat-save-button", saves_with_the_button),
    ("script-example-bat-save-as", saves_as_in_one_call),
]
