"""The window grabbed: odd titles, a window that hangs, is minimised, tiny or larger than the
screen, none at all, one that closes during the wait or after the capture. Each cell grabs once,
selects from (30, 40) to (130, 100) and finishes. And the window zonepick-find is to click: one
that hangs behind another, one that closes as it is brought to the front."""

from tests.harness.deadline import Failure, Stopwatch
from tests.harness.target import Target, activate_target

from cell import (EDITIONS, FINDERS, NO_IDENTITY, REGION_SHOWN, TARGET_IDENTITY, TARGET_TITLE,
                  Row, escape)


def nothing(_case):
    pass


def target_cell(cell, identity, target=None, activate=activate_target, after_grab=nothing, grab_repeat=1):
    """The grab of the test window TARGET (title, place, when_active; none when None), then a
    selection. IDENTITY is the region file's first line as the table shows it. The proto's picture
    always fills its form, so it selects whatever it captured. GRAB_REPEAT: how many times at once
    the input that grabs is given."""
    tool = cell.tool
    if target is not None:
        title, place, when_active = target
        Target(cell.case, title, place, when_active)
    cell.use_region_file("previous")
    tool.start(*cell.arguments)
    tool.grab(activate, repeat=grab_repeat)
    after_grab(cell.case)
    boxes = tool.boxes_through_grab(REGION_SHOWN)
    tool.drag(*tool.usual_drag)
    known = identity != NO_IDENTITY
    for box in tool.selection_boxes(Target.EXECUTABLE if known else "", Target.CLASS if known else ""):
        cell.answer()
        boxes.append(box)
    cell.answer()
    cell.finish()
    boxes.append(tool.created_box(REGION_SHOWN))
    if tool.writes_identity:
        words = f"saved with the identity {identity}; ended with exit code 0"
        data = identity + escape(tool.selection_bytes(b""))
    else:
        words, data = "saved; ended with exit code 0", escape(tool.selection_bytes())
    cell.expect(words, boxes, data, "none", f"0 {cell.ending()}")


def usual_target(when_active=None, place=Target.PLACE):
    return (TARGET_TITLE, place, when_active)


def no_foreground(cell):
    target_cell(cell, NO_IDENTITY, activate=nothing)


def title(cell, title, shown):
    target_cell(cell, TARGET_IDENTITY + shown, (title, Target.PLACE, None))


def target(cell, when_active=None, place=Target.PLACE):
    target_cell(cell, TARGET_IDENTITY + TARGET_TITLE, usual_target(when_active, place))


# A hung target may hold the form back by the title's bounded wait, 2 s, and no more: from the
# activation the form is back within the rest of the 5 s wait, those 2 s and a margin for Wine.
HUNG_GRAB_LIMIT = 12


def hung_target(cell):
    clock = {}

    def activate_and_time(case):
        activate_target(case)
        clock["activated"] = Stopwatch()

    def check_grab_time(_case):
        if clock["activated"].seconds() > HUNG_GRAB_LIMIT:
            raise Failure(f"the form came back {clock['activated'].seconds():.1f} s after the activation")
    target_cell(cell, TARGET_IDENTITY + TARGET_TITLE, usual_target("hang"), activate_and_time,
                check_grab_time)


def close_target(case):
    case.target.close()


def activate_then_close(case):
    activate_target(case)
    close_target(case)


def closes_during_wait(cell):
    target_cell(cell, NO_IDENTITY, usual_target(), activate_then_close)


def closes_after_capture(cell):
    target_cell(cell, TARGET_IDENTITY + TARGET_TITLE, usual_target(), after_grab=close_target)


def find_hung(cell):
    """The window stops answering as soon as it is shown, in the background; another program's
    window is in front, away from the region."""
    cell.use_region_file("previous")
    cell.open_target(busy=True)
    cell.open_target("Another program", (700, 500, 200, 150))
    cell.run_find(*cell.arguments)
    cell.expect_refused("previous", 5, cell.tool.error("Windows did not bring the window to the front"),
                        "not brought to the front (at most 1 s), said so")


def find_closes(cell):
    """Another program's window lies where the window found is, under it; the window found closes
    once it is activated, which zonepick-find does before the click."""
    cell.use_region_file("previous")
    cell.open_target("Another program")
    cell.open_target(when_active="close")
    cell.run_find(*cell.arguments)
    cell.expect_refused("previous", 5, cell.tool.error("Windows did not bring the window to the front"),
                        "not brought to the front, said so")


ROWS = [
    Row("no-foreground", "No window is activated during the wait", no_foreground),
    Row("title-300", "The target's title is 300 characters long (254 are read)", title, EDITIONS,
        ("t" * 300, "t{254}")),
    Row("title-empty", "The target has an empty title", title, EDITIONS, ("", "")),
    Row("title-bar", 'The title holds "\\|": `a|b|c`', title, EDITIONS, ("a|b|c", "a\\|b\\|c")),
    Row("title-crlf", "The title holds CR LF: `one\\r\\ntwo`", title, EDITIONS, ("one\r\ntwo", "one  two")),
    Row("title-non-ascii", "The title holds non-ASCII characters: `Région αβ`", title, EDITIONS,
        ("Région αβ", "R\\xe9gion a\\xdf")),
    Row("hangs", "The target stops answering once it is activated (the title is read within 2 s; "
        f"the form is back within {HUNG_GRAB_LIMIT} s of the activation)", hung_target),
    Row("minimised", "The target minimises itself once it is activated", target, arguments=("minimise",)),
    Row("client-1x1", "The target's client area is 1 x 1", target, arguments=(None, (*Target.PLACE[:2], 1, 1))),
    Row("larger-than-screen", "The target's client area (1600 x 1300) is larger than the screen "
        "(1280 x 1024)", target, arguments=(None, (*Target.PLACE[:2], 1600, 1300))),
    Row("closes-during-wait", "The target is activated, then closes during the wait", closes_during_wait),
    Row("closes-after-capture", "The target closes after the capture, before the selection",
        closes_after_capture),
    Row("find-hung", "The window found has stopped answering, and another program's window is in front",
        find_hung, FINDERS),
    Row("find-closes", "The window found closes as it is brought to the front, before the click; another "
        "program's window lies beneath it", find_closes, FINDERS),
]
