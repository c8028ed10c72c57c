"""What every picker does the same way, end to end, one case of each per picker: a real grab of the
test window, a real drag from lower right to upper left, the confirmation and the finish, with the
bytes of the file the tool writes for its argument; and the abort before anything was saved, with
the refusal to finish first where the tool refuses it."""

import os

from tests.harness.drivers import driver, pickers
from tests.harness.target import Target, expect_target_picture


# Clear of the console window, which Wine opens at the screen's top-left corner, so that the
# person's click during the grab reaches the test window.
BESIDE_THE_CONSOLE = (720, 520, 320, 240)


def start(case, name, from_console=False):
    """The picker NAME started on the command line that has it write region.txt in the case's
    folder, by the case or FROM_CONSOLE as a script starts it; its driver and the file it writes,
    by its name here."""
    region = os.path.join(case.dir, "region.txt")
    tool = driver(case, name)
    arguments = tool.file_arguments(case.windows_path(region))
    if from_console:
        tool.start_from_console(*arguments)
    else:
        tool.start(*arguments)
    return tool, tool.written_name(region)


def grab_select_finish(case, name):
    """The file holds the selection normalised, with the grabbed window's identity where the tool
    writes one, once the confirmation shows, and still after the finish, exit code 0; the tool
    writes no other file."""
    Target(case)
    tool, written = start(case, name)
    grab_select_finish_with(case, tool, written)


def from_a_console_as_a_person(case, name):
    """Started from a script's console window in front, with every key and every answer going to
    whichever window is in front, as a person's do, and the selection's corners found with the
    arrow keys as soon as the form is back from the grab, the whole session comes out as above: a
    window that has the front when the tool's own box goes, or when the form comes back, does not
    keep it."""
    case.as_a_person = True
    Target(case, place=BESIDE_THE_CONSOLE)
    tool, written = start(case, name, from_console=True)
    grab_select_finish_with(case, tool, written, to_the_pixel=True)


def grab_select_finish_with(case, tool, written, to_the_pixel=False):
    tool.grab()
    expect_target_picture(case, tool.picture())
    tool.select((130, 100), (30, 40), to_the_pixel=to_the_pixel)
    box = tool.next_box()
    case.expect_bytes(written, tool.selection_bytes(Target.identity()))
    others = sorted(set(os.listdir(case.dir)) - {os.path.basename(written)})
    if others:
        case.fail(f"other files were written: {others}")
    case.answer(box)
    tool.finish()
    tool.expect_exit(0)
    case.expect_bytes(written, tool.selection_bytes(Target.identity()))


def abort(case, name):
    """Before anything is saved, finishing shows a box and the tool keeps running, where the tool
    refuses it; the abort ends it with its exit code for an abort, and no file."""
    tool, written = start(case, name)
    if tool.please_select_box():
        tool.finish()
        box = tool.next_box()
        tool.expect_running()
        case.answer(box)
    tool.abort()
    tool.expect_exit(tool.abort_exit)
    case.expect_no_file(written)


CASES = [case for entry in pickers() for case in [
    (f"{entry['name']}-grab-select-finish", grab_select_finish, entry["name"]),
    (f"{entry['name']}-from-a-console-as-a-person", from_a_console_as_a_person, entry["name"]),
    (f"{entry['name']}-abort", abort, entry["name"]),
]]
