"""How a tool ends and what the file keeps: a quit message posted to the tool's thread (as a program
that ends others politely may post it) at each place a person can leave the tool, the mouse taken
from a drag by a box, and a file the script prepared (hidden, a symbolic link, a second name)."""

import os

from tests.harness.deadline import Failure, wait_until
from tests.harness.drivers import KeyEdition
from tests.harness.probe import PROGRAM as PROBE_PROGRAM
from tests.harness.target import Target, activate_target

from cell import EDITIONS, KEY_EDITIONS, REGION_SHOWN, TARGET_TITLE, TOOLS, Row, escape, file_text


# --- a quit message


def quit_now(cell, window):
    """The quit message to the thread of WINDOW; the tool must end by itself."""
    cell.case.probe.post_quit(window)
    cell.end_with("quit")


def quit_at(cell, where):
    """The tool taken to WHERE, then the quit message: before a save it ends as an abort (exit code
    1; the proto's only code is 0) with the file as it was, after one with exit code 0 and the
    file saved. A box open then closes with the tool."""
    tool, case = cell.tool, cell.case
    setup = "readonly" if where == "error box" else "previous"
    cell.use_region_file(setup)
    if tool.grabs_before_selecting or where in ("hide notice", "now select"):
        Target(case, TARGET_TITLE)
    tool.launch(*cell.arguments)
    boxes = []
    window = None
    start_box = tool.instructions_box(REGION_SHOWN)
    if start_box:
        box = case.next_box()
        boxes.append(start_box)
        if where == "start box":
            window = box
        else:
            case.answer(box)
    if window is None:
        tool.wait_form()
        window = tool.form
    saved = where in ("after a save", "confirmation")
    if where == "please select":
        tool.finish()
        window = case.next_box()
        boxes.append(tool.please_select_box())
    elif where in ("hide notice", "now select"):
        tool.begin_grab()
        window = case.next_box()
        boxes.append(tool.hide_notice_box())
        if where == "now select":
            case.answer(window)
            tool.wait_hidden_for_grab()
            activate_target(case)
            window = case.next_box()
            boxes.append(tool.now_select_box())
    elif where == "title dialog":
        tool.drag((30, 40), (130, 100))
        window = case.next_box(tool.title_caption)
        boxes += tool.selection_boxes()
    elif where in ("error box", "confirmation", "after a save"):
        cell.select()
        boxes += tool.boxes_before_selection(REGION_SHOWN)[len(boxes):]
        window = case.next_box()
        if where == "error box":
            boxes.append(tool.error_box(tool.written_name(REGION_SHOWN), "Access denied"))
        else:
            boxes.append(tool.created_box(REGION_SHOWN))
        if where == "after a save":
            case.answer(window)
            window = tool.form
    quit_now(cell, window)
    if saved:
        cell.expect("ends with exit code 0, the region saved", boxes, file_text(cell.new_bytes()), "none",
                    "0 (quit)")
    else:
        cell.expect(f"ends as an abort: exit code {cell.abort_exit()}, the file as it was", boxes,
                    escape(cell.previous_bytes()), "none", f"{cell.abort_exit()} (quit)")


# --- the mouse taken from a drag


def outline_left(cell, corners):
    """The points along the outline a band from CORNERS[0] to CORNERS[1] of the picture draws whose
    colour is not the picture's, with their colours, and the picture's colour."""
    (left, top), (right, bottom) = corners
    points = [(x, y) for x in range(left, right, 7) for y in (top, bottom - 1)]
    points += [(x, y) for y in range(top, bottom, 7) for x in (left, right - 1)]
    screen = cell.case.display.grab_screen()
    picture = screen.colour(*cell.tool.point((left + right) // 2, (top + bottom) // 2))
    colours = {point: screen.colour(*cell.tool.point(*point)) for point in points}
    return {point: colour for point, colour in colours.items() if colour != picture}, picture


def box_mid_drag(cell):
    """A drag begun over the picture; before the release, the finish key opens the box that asks
    for a selection, which takes the mouse; the box answered, the button let go over the picture.
    The drag ends cancelled: no selection, and the picture as it was, one colour before any grab,
    with no outline left where the band was."""
    tool, case = cell.tool, cell.case
    cell.use_region_file("previous")
    cell.start_tool(*cell.arguments)
    corners = ((30, 40), (130, 100))
    tool.press_and_move(*corners)
    # With the pointer where the drag stands: a band still drawn would be the one from CORNERS.
    case.press(tool.form, tool.point(*corners[1]), tool.finish_key)
    cell.answer()
    tool.release()
    # No selection was left behind: finishing is refused again, and the box that says so shows once
    # the tool has taken the release, which came first.
    tool.finish()
    box = case.next_box()
    seen = {}

    def outline_gone():
        seen["left"], seen["picture"] = outline_left(cell, corners)
        return not seen["left"]
    try:
        wait_until("the outline gone", outline_gone, 5)
    except Failure:
        point, colour = next(iter(seen["left"].items()))
        raise Failure(f"the outline stayed drawn in the picture: {len(seen['left'])} points such as {point}, "
                      f"{colour} where the picture is {seen['picture']}")
    case.answer(box)
    cell.abort()
    cell.expect('the drag ends cancelled, its outline gone; no selection ("Please select a region." again at '
                f"the next {tool.finish_key}); then aborted, exit code 1",
                [tool.instructions_box(REGION_SHOWN), tool.please_select_box(), tool.please_select_box()],
                escape(cell.previous_bytes()), "none", f"1 {cell.ending()}")


# --- a file the script prepared


def attributes(cell, path, set_to=None):
    """The file's attributes as Windows keeps them, after setting them to SET_TO when given."""
    case = cell.case
    arguments = [case.windows_path(path)] + ([f"{set_to:x}"] if set_to is not None else [])
    log = "attributes-set" if set_to is not None else "attributes"
    process = case.start(log, case.program(PROBE_PROGRAM), "attributes", *arguments)
    status = case.wait_exit(process)
    with open(case.log(log), "rb") as f:
        shown = f.read().split()
    if status or not shown:
        raise Failure(f"the attributes of {path} could not be read")
    return int(shown[-1], 16)


HIDDEN, SYSTEM = 0x2, 0x4


def saved_over(cell, words):
    """The usual selection saved over the cell's file, and the tool finished."""
    cell.start_tool(*cell.arguments)
    cell.select()
    cell.answer()
    cell.finish()
    cell.expect(f"saved: {words}; exit code 0",
                cell.tool.boxes_before_selection(REGION_SHOWN) + [cell.tool.created_box(REGION_SHOWN)],
                file_text(cell.new_bytes()), "none", f"0 {cell.ending()}")


def hidden_system_file(cell):
    """The file the script prepared is hidden and a system file: the new bytes keep both."""
    cell.use_region_file("previous")
    attributes(cell, cell.written, HIDDEN | SYSTEM)
    saved_over(cell, "the new bytes, still hidden and a system file")
    kept = attributes(cell, cell.written) & (HIDDEN | SYSTEM)
    if kept != HIDDEN | SYSTEM:
        raise Failure(f"the saved file's hidden and system attributes are {kept:#x}, not {HIDDEN | SYSTEM:#x}")


def symbolic_link(cell):
    """The name the tool is given is a symbolic link to a file beside it: the link stays a link,
    and the file it leads to gets the new bytes."""
    cell.use_region_file("previous")
    real = os.path.join(os.path.dirname(cell.written), "real.txt")
    os.rename(cell.written, real)
    os.symlink("real.txt", cell.written)
    saved_over(cell, "the link kept, the file it leads to holds the new bytes (read through the link)")
    if not os.path.islink(cell.written):
        raise Failure("the symbolic link was replaced by a plain file")
    with open(real, "rb") as f:
        if f.read() != cell.new_bytes():
            raise Failure("the file the link leads to kept its old bytes")
    cell.expected["leftovers"] = "real.txt"


def second_name(cell):
    """The file has a second name (a hard link): both names show the new bytes."""
    cell.use_region_file("previous")
    other = os.path.join(os.path.dirname(cell.written), "other name.txt")
    os.link(cell.written, other)
    saved_over(cell, "both names hold the new bytes")
    with open(other, "rb") as f:
        if f.read() != cell.new_bytes():
            raise Failure("the second name was cut off and kept the old bytes")
    cell.expected["leftovers"] = escape("other name.txt")


PLACES = [
    ("start-box", "start box", "its start box", KEY_EDITIONS),
    ("form", "form", "its form, nothing selected", TOOLS),
    ("please-select", "please select", 'the box "Please select a region."', EDITIONS),
    ("hide-notice", "hide notice", "the box that says it will hide for the grab", KEY_EDITIONS),
    ("now-select", "now select", "the box after the grab that asks for a selection", KEY_EDITIONS),
    ("title-dialog", "title dialog", "the title dialog", ["zonepick"]),
    ("error-box", "error box", "the error box of a refused save (a read-only file)", TOOLS),
    ("confirmation", "confirmation", "the box that confirms a save", TOOLS),
    ("after-save", "after a save", "its form after a save", TOOLS),
]

ROWS = [Row(f"quit-at-{id}", f"A quit message posted to the tool's thread at {words}", quit_at, tools, (where,))
        for id, where, words, tools in PLACES] + [
    Row("box-mid-drag", f"{KeyEdition.finish_key} pressed during a drag, before any selection: its box takes the "
        "mouse before the release", box_mid_drag, KEY_EDITIONS),
    Row("hidden-system-file", "The file is hidden and a system file (attributes set through Windows)",
        hidden_system_file),
    Row("symlink-file", "The name given is a symbolic link to `real.txt` beside it", symbolic_link),
    Row("hardlink-file", "The file has a second name, `other name.txt` (a hard link)", second_name),
]
