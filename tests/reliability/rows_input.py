"""Input at awkward moments: during the grab's wait, many presses at once, input while a box is
open, a right click during the blink, presses that begin outside the picture."""

import os

from tests.harness.deadline import Failure, Stopwatch, quiet_for, wait_until
from tests.harness.drivers import KeyEdition, picker_keys
from tests.harness.target import Target, activate_target
from tests.harness.probe import CANCEL

from cell import EDITIONS, KEY_EDITIONS, REGION_SHOWN, TARGET_IDENTITY, TARGET_TITLE, Row, escape, file_text
from rows_target import target_cell

TARGET_LINE = TARGET_IDENTITY + TARGET_TITLE
KEYS = picker_keys()
GRAB, FINISH, ABORT = KeyEdition.grab_key, KeyEdition.finish_key, KeyEdition.abort_key
MANY_GRABS = f"many-{GRAB.lower()}"


def activate_and_press(case):
    """During the wait the person activates the target, then presses every tool's keys and clicks,
    over the target and over the empty screen: all of it goes to the target or nowhere."""
    activate_target(case)
    width, height = case.display.size()
    keys = ("key", *KEYS, "click", 1, "click", 3)
    case.display.gesture(("mousemove", *case.target.client().at(50, 50)), 0.2,
                         (*keys, "mousemove", width - 80, height - 74), 0.2, keys)


def input_during_wait(cell):
    target_cell(cell, TARGET_LINE, (TARGET_TITLE, Target.PLACE, None), activate_and_press)


def many_grabs(cell):
    """Five grab keys at once: one grab."""
    target_cell(cell, TARGET_LINE, (TARGET_TITLE, Target.PLACE, None), grab_repeat=5)


def many_presses(cell, how, state):
    """Five presses at once of the key that finishes or aborts (HOW), before or after a save."""
    tool = cell.tool
    key = tool.finish_key if how == "finish" else tool.abort_key
    cell.use_region_file("previous")
    cell.start_tool(*cell.arguments)
    boxes = [tool.instructions_box(REGION_SHOWN)]
    data = escape(cell.previous_bytes())
    if state == "saved":
        cell.select()
        cell.answer()
        boxes = tool.boxes_before_selection(REGION_SHOWN) + [tool.created_box(REGION_SHOWN)]
        data = file_text(cell.new_bytes())
    tool.keys(*[key] * 5)
    if how == "finish" and state != "saved":
        cell.answer()
        boxes.append(tool.please_select_box())
        quiet_for(2)  # time for a second box, which must not come
        cell.abort()
        words = 'one box "Please select a region.", the tool running; then aborted, exit code 1'
        exit = f"1 {cell.ending()}"
    else:
        cell.end_with(f"{key} x5")
        if how == "abort":
            words, exit = "ended at once with exit code 1, the file as it was", f"1 ({key} x5)"
        else:
            words, exit = "ended with exit code 0 after the save", f"0 ({key} x5)"
    cell.expect(words, boxes, data, "none", exit)


def keys_and_drag_at_box(cell, box):
    """At every box: the tool's input that finishes or aborts (the keys on the box, the label's
    right click on its label), and a drag over the form beside the box; none of it may do
    anything."""
    tool = cell.tool
    tool.inputs_at_box(box)
    if tool.form_shown():
        tool.drag((30, 40), (130, 100))
    quiet_for(0.5)
    tool.expect_running()
    return False


def close_at_box(cell, box):
    """At every box: a close request to the form, when it is shown (a hidden form cannot be asked).
    Before a save it is refused with a box of its own; after one it ends the tool, box and all."""
    tool, case = cell.tool, cell.case
    if not tool.form_shown():
        return False
    before = len(case.boxes())
    tool.request_close()
    outcome = wait_until("a box or the end after the close request",
                         lambda: "box" if len(case.boxes()) > before
                         else "gone" if case.probe.now(box) is None else None)
    if outcome == "box":
        cell.answer()
        return False
    return True


def box_tour(cell, kind):
    """Every kind of box the tool shows, in one run, with the hook at each: the start box, the
    refusal of a read-only file, the refusal to finish unsaved, the grab's boxes, the title dialog
    and the confirmation."""
    tool, case = cell.tool, cell.case
    hook = keys_and_drag_at_box if kind == "keys" else close_at_box
    expected = []
    saved = [False]

    def tour_box(text, form_shown):
        """A box the tour expects, and for the close tour the refusal that follows it while nothing
        is saved and the form is shown."""
        expected.append(text)
        if kind == "close" and form_shown and not saved[0]:
            expected.append(tool.please_select_box())

    Target(case, TARGET_TITLE)
    cell.use_region_file("readonly")
    case.at_box = lambda box: hook(cell, box)
    tool.launch(*cell.arguments)
    start_box = tool.instructions_box(REGION_SHOWN)
    if start_box:
        cell.answer()
        tour_box(start_box, False)
    tool.wait_form()
    cell.select()
    for box in tool.selection_boxes():
        tour_box(box, True)
    cell.answer()
    tour_box(tool.error_box(tool.written_name(REGION_SHOWN), "Access denied"), True)
    if not tool.please_select_box() and kind == "close":
        # A tool that never refuses to finish has no close handler: a close ends it, its box with it.
        expected.pop()
        cell.end_with("close at a box")
        cell.expect("a close request at its error box ends it, box and all, with exit code 0", expected,
                    escape(cell.previous_bytes()), "none", "0 (close at a box)")
        return
    os.chmod(cell.written, 0o644)
    if tool.please_select_box():
        # Finishing before anything was saved is refused in a box of its own.
        tool.finish()
        cell.answer()
        tour_box(tool.please_select_box(), True)
    tool.grab()
    for box in tool.grab_boxes():
        tour_box(box, True)
    tool.drag(*tool.usual_drag)
    for box in tool.selection_boxes(Target.EXECUTABLE, Target.CLASS):
        cell.answer()
        tour_box(box, True)
    saved[0] = True
    cell.answer()
    tour_box(tool.created_box(REGION_SHOWN), True)
    if tool.writes_identity:
        data = TARGET_LINE + escape(tool.selection_bytes(b""))
    else:
        data = escape(tool.selection_bytes())
    if kind == "close":
        cell.end_with("close at a box")
        cell.expect("each close request before the save refused in a box of its own, the tool running; the "
                    "one at the confirmation ends it, box and all, with exit code 0", expected, data, "none",
                    "0 (close at a box)")
    else:
        cell.finish()
        cell.expect("nothing happens at any box; the refusal, then the save; exit code 0", expected, data,
                    "none", f"0 {cell.ending()}")


def cancel_in_error_box(cell):
    """Cancel in the error box ends the tool with exit code 1, the file as it was (the proto's
    error box has OK alone)."""
    cell.use_region_file("readonly")
    cell.start_tool(*cell.arguments)
    cell.select()
    cell.answer(CANCEL)
    cell.end_with("Cancel")
    cell.expect('refused in a clear box ("Access denied"); Cancel ends the tool with exit code 1, the file '
                "as it was",
                cell.tool.boxes_before_selection(REGION_SHOWN)
                + [cell.tool.error_box(cell.tool.written_name(REGION_SHOWN), "Access denied")],
                escape(cell.previous_bytes()), "none", "1 (Cancel)")


def right_click_during_blink(cell):
    """During the blink after a grab: a right click on the label, and queued behind it a left click
    on the label and a drag over the picture; the tool ends at once, with no second grab and no
    file."""
    cell.use_region_file("previous")
    cell.tool.launch(*cell.arguments)
    cell.tool.wait_form()
    cell.tool.right_click_during_the_blink()
    watch = Stopwatch()
    cell.end_with("right click")
    # A second grab would have kept it running for its 5 s wait.
    if watch.seconds() >= 4:
        raise Failure(f"the tool ran on for {watch.seconds():.1f} s after the abort")
    cell.expect("ends at once with exit code 1, the file as it was", [], escape(cell.previous_bytes()),
                "none", "1 (right click)")


def press_outside_picture(cell):
    """A press outside the picture released over it: on the control along the bottom of the form
    (the label; the proto's Grab button, after a grab, when its picture takes the mouse). Neither
    grabs nor selects; the file stays as it was."""
    tool = cell.tool
    cell.use_region_file("previous")
    cell.start_tool(*cell.arguments)
    if tool.grabs_before_selecting:
        tool.grab()
    tool.press_below_release_over_picture()
    if quiet_for(1, lambda: not tool.form_shown()):
        raise Failure("the form hid for a grab")
    refusal = tool.please_select_box()
    if refusal:
        tool.finish()
        cell.answer()
        cell.abort()
        ending = 'refused to close ("Please select a region."); then aborted with exit code 1'
    else:
        cell.finish()
        ending = "closed with exit code 0"
    cell.expect(f"no selection, no file written; {ending}", [refusal], escape(cell.previous_bytes()),
                "none", f"{cell.abort_exit()} {cell.ending()}")


ROWS = [
    Row("input-during-wait", f"{', '.join(KEYS)}, left and right clicks during the grab's wait, over the target "
        "and over the empty screen", input_during_wait),
    Row(MANY_GRABS, f"{GRAB} pressed five times quickly: one grab", many_grabs, KEY_EDITIONS),
    Row(f"many-{FINISH.lower()}-unsaved", f"{FINISH} pressed five times quickly before any region was saved",
        many_presses, KEY_EDITIONS, ("finish", "unsaved")),
    Row(f"many-{FINISH.lower()}-saved", f"{FINISH} pressed five times quickly after a save", many_presses,
        KEY_EDITIONS, ("finish", "saved")),
    Row(f"many-{ABORT.lower()}", f"{ABORT} pressed five times quickly", many_presses, KEY_EDITIONS,
        ("abort", "unsaved")),
    Row("keys-at-boxes", "At every kind of box (a read-only file refused, then made writable and saved): "
        f"{FINISH} and {ABORT} on the box (the label: a right click on its label) and a drag over the form",
        box_tour, arguments=("keys",)),
    Row("close-at-boxes", "At every kind of box: a close request to the form", box_tour,
        arguments=("close",)),
    Row("cancel-in-error-box", "Cancel in the error box of a refused save (a read-only file)",
        cancel_in_error_box, EDITIONS),
    Row("right-click-during-blink", "A right click on the label during the blink, a left click and a drag "
        "queued behind it", right_click_during_blink, ["zonepick-label"]),
    Row("press-outside-picture", "A press that begins outside the picture (on the label; on the proto's "
        "Grab button) and ends over it (the key editions' picture fills their form)", press_outside_picture,
        ["zonepick-label", "zonepick-proto"]),
]
