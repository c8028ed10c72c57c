"""zonepick-label end to end, beyond what every picker does (cases_pickers.py): a press on its label
released over the picture, and a right click on the label during the blink after a grab."""

import os

from tests.harness.deadline import Stopwatch, quiet_for
from tests.harness.drivers import driver


def press_on_label_release_over_picture(case):
    """A press on the label released over the picture is neither a click on the label nor a
    selection: no grab starts, no file is written, and closing is still refused."""
    region = os.path.join(case.dir, "region")
    tool = driver(case, "zonepick-label").start(case.windows_path(region))
    tool.press_below_release_over_picture()
    if quiet_for(1, lambda: not tool.form_shown()):
        case.fail("the form hid for a grab")
    tool.finish()
    case.answer(tool.next_box())  # "Please select a region."
    tool.abort()
    tool.expect_exit(1)
    case.expect_no_file(tool.written_name(region))


def abort_during_the_blink(case):
    """During the blink, a right click on the label and, queued behind it, a left click on the
    label and a drag over the picture: the tool ends with exit code 1 without a second grab or a
    file."""
    region = os.path.join(case.dir, "region")
    tool = driver(case, "zonepick-label").start(case.windows_path(region))
    tool.right_click_during_the_blink()
    watch = Stopwatch()
    tool.expect_exit(1)
    # A second grab would have kept it running for its 5 s wait.
    if watch.seconds() >= 4:
        case.fail(f"the tool ran on for {watch.seconds():.1f} s after the abort")
    case.expect_no_file(tool.written_name(region))


CASES = [
    ("zonepick-label-press-label-release-picture", press_on_label_release_over_picture),
    ("zonepick-label-abort-during-blink", abort_during_the_blink),
]
