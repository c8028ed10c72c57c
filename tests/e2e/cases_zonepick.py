"""zonepick end to end, beyond what every picker does (cases_pickers.py): selections that rewrite the
file, FOCUS, the arrow keys during a drag, the title dialog's count of windows, the start without an
argument, Cancel in the error box, names outside the code page and a close while its box is open."""

import os

from tests.harness.deadline import Failure, wait_until
from tests.harness.drivers import driver
from tests.harness.target import Target
from tests.harness.probe import CANCEL

NO_IDENTITY = b"||"


def selections_rewrite_the_file(case):
    """Every completed selection rewrites the file, from either diagonal, and FOCUS as the title makes
    the first line FOCUS alone (before any grab the identity is empty); the file is removed before
    each so a stale one cannot pass."""
    region = os.path.join(case.dir, "region.txt")
    tool = driver(case, "zonepick").start(case.windows_path(region))
    for start, end, title, first_line in [
            ((30, 40), (130, 100), None, NO_IDENTITY),
            ((130, 40), (30, 100), "FOCUS", b"FOCUS")]:
        os.remove(region) if os.path.exists(region) else None
        case.say(f"drag {start} to {end}{', title ' + title if title else ''}")
        tool.select(start, end, title)
        created = tool.next_box()
        case.expect_bytes(region, tool.region_bytes(first_line))
        case.answer(created)
    tool.finish()
    tool.expect_exit(0)
    case.expect_bytes(region, tool.region_bytes(b"FOCUS"))


def without_argument(case):
    """Its usage and then its instructions, naming no file, each in a box of its own; then the end,
    exit code 1."""
    tool = driver(case, "zonepick").launch()
    for _ in tool.usage_boxes():
        case.answer(tool.next_box())
    tool.expect_exit(1)


def cancel_in_the_error_box(case):
    """Before any grab the picture is the red form itself; a selection there still writes the
    file, here into a folder that does not exist."""
    missing = os.path.join(case.dir, "missing")
    tool = driver(case, "zonepick").start(case.windows_path(os.path.join(missing, "region.txt")))
    tool.select()
    box = tool.next_error_box()
    tool.expect_running()
    case.answer(box, CANCEL)
    tool.expect_exit(1)
    case.expect_no_file(missing)


def writes_exactly_the_named_file(case):
    """Names with characters outside the code page: "αβ.txt" (best fit: "aß.txt") and "sub／r.txt"
    with a fullwidth solidus (best fit: "sub/r.txt", a folder)."""
    for name in ["αβ.txt", "sub／r.txt"]:
        case.say(f"file {name}")
        tool = driver(case, "zonepick").start(case.windows_path(os.path.join(case.dir, name)))
        tool.select()
        case.answer(tool.next_box())
        tool.finish()
        tool.expect_exit(0)
        case.expect_bytes(os.path.join(case.dir, name), tool.region_bytes(NO_IDENTITY))
    written = sorted(os.listdir(case.dir))
    if written != sorted(["αβ.txt", "sub／r.txt"]):
        case.fail(f"other files were written: {written}")


def close_while_the_confirmation_is_open(case):
    """The task bar's close while the confirmation is open: the tool ends at once with exit code
    0, with no box of ours in between."""
    region = os.path.join(case.dir, "region.txt")
    tool = driver(case, "zonepick").start(case.windows_path(region))
    tool.select()
    tool.next_box()
    tool.request_close()
    tool.expect_exit(0)
    case.expect_bytes(region, tool.region_bytes(NO_IDENTITY))


def drag_with_the_arrow_keys(case):
    """The arrow keys move the pointer by a pixel (ten with Shift) while the button is held, so the
    drag ends on the exact pixel wanted."""
    region = os.path.join(case.dir, "region.txt")
    tool = driver(case, "zonepick").start(case.windows_path(region))
    x, y = tool.point(30, 40)
    case.focus(tool.form)
    keys = case.display.one_by_one(("key",), ["Right", "Right", "Right", "shift+Down", "shift+Down", "Down"], 0.1)
    case.display.gesture(("mousemove", x, y), 0.3, ("mousedown", 1), 0.3, *keys, 0.5, ("mouseup", 1))
    tool.answer_title()
    case.answer(tool.next_box())
    tool.finish()
    tool.expect_exit(0)
    case.expect_bytes(region, tool.region_bytes(NO_IDENTITY, 30, 40, 3, 21))


def title_dialog_counts_the_windows(case):
    """Under the title dialog's field a line says how many windows open now the identity with the
    title as it stands matches, and follows the typing: one for the preset title, two once the part
    that tells them apart is gone, none for a title no window has, and what FOCUS will mean. The
    file holds the title as it was when the person chose OK."""
    region = os.path.join(case.dir, "region.txt")
    first = Target(case, "Viewer - report1.txt", place=(100, 150, 320, 240))
    Target(case, "Viewer - report2.txt", place=(500, 400, 320, 240))
    tool = driver(case, "zonepick").start(case.windows_path(region))
    tool.grab(lambda _case: first.click())
    tool.drag((30, 40), (130, 100))
    dialog = case.next_box(tool.title_caption)
    shown = case.probe.now(dialog)
    places = [(name.lower(), place) for name, place in shown.children]
    field = next(place for name, place in places if name == "edit")
    buttons_top = min(place.top for name, place in places if name == "button")
    if not any(name == "static" and place.top >= field.bottom and place.bottom <= buttons_top
               and (place.left, place.right) == (field.left, field.right) for name, place in places):
        case.fail(f"no line as wide as the field between it and the buttons: {shown.children}")
    for keys, text, title, note in [
            ((), None, "Viewer - report1.txt", "Matches 1 window now."),
            (("End",) + ("BackSpace",) * len("report1.txt"), None, "Viewer - ",
             "Matches 2 windows now: keep more of the title."),
            ((), "x", "Viewer - x", "Matches no window now."),
            (("End", "shift+Home"), "FOCUS", "FOCUS",
             "FOCUS: the script will take whichever window is in front when it runs."),
            (("End", "shift+Home"), "Viewer - report2", "Viewer - report2", "Matches 1 window now.")]:
        tool.edit_title(dialog, keys, text)
        expected = (title.encode(), note.encode())
        try:
            wait_until(f"the field '{title}' and the line '{note}'", lambda: tool.title_note(dialog) == expected, 5)
        except Failure as failure:
            case.fail(f"{failure}; shown: {tool.title_note(dialog)}")
    case.answer(dialog)
    case.answer(tool.next_box())
    case.expect_bytes(region, tool.region_bytes(Target.identity("Viewer - report2")))
    tool.finish()
    tool.expect_exit(0)


CASES = [
    ("zonepick-selections-rewrite-the-file", selections_rewrite_the_file),
    ("zonepick-drag-with-arrow-keys", drag_with_the_arrow_keys),
    ("zonepick-title-dialog-counts-windows", title_dialog_counts_the_windows),
    ("zonepick-without-argument", without_argument),
    ("zonepick-error-box-cancel", cancel_in_the_error_box),
    ("zonepick-exact-file-names", writes_exactly_the_named_file),
    ("zonepick-close-during-confirmation", close_while_the_confirmation_is_open),
]
