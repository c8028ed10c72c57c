"""zonepick-proto end to end, beyond what every picker does (cases_pickers.py): its designed form's
place and size, and the crop to the selection after a grab with the pointer standing over the
test window."""

import os

from tests.harness.deadline import Failure, wait_until
from tests.harness.drivers import driver
from tests.harness.target import Target, expect_target_picture


def grab_select_crop(case):
    coordinates = os.path.join(case.dir, "coords.txt")
    Target(case)
    tool = driver(case, "zonepick-proto").start(case.windows_path(coordinates), "second")
    form = tool.shown_form()
    # Designed with its outer corner at (220, 117) and a client area of 758 x 545.
    if (form.rect.left, form.rect.top, form.client.width, form.client.height) != (220, 117, 758, 545):
        case.fail(f"the designed form is at ({form.rect.left}, {form.rect.top}) with a client area of "
                  f"{form.client.width} x {form.client.height}, expected (220, 117) and 758 x 545")
    tool.grab()
    # The client area pixel for pixel at the picture's top-left. The cursor is not looked for:
    # Wine cannot read the image of another process's cursor, so it draws none (the Wine unit
    # tests check it over a window of their own).
    picture = tool.picture()
    expect_target_picture(case, picture)
    # Dragged from lower right to upper left: the file holds left top right bottom, no line end.
    tool.select((130, 100), (30, 40))
    box = tool.next_box()
    case.expect_bytes(coordinates, tool.coordinates())
    case.answer(box)
    # Cropped: 100 x 60 pixels of the blue quadrant at the top-left, the form's colour beyond.
    seen = {}

    def cropped():
        screen = case.display.grab_screen()
        seen["inside"], seen["beyond"] = screen.colour(*picture.at(99, 59)), screen.colour(*picture.at(300, 20))
        return seen["inside"] == "0000FF" and seen["beyond"] not in ("00FF00", "0000FF")
    try:
        wait_until("the crop", cropped, 5)
    except Failure:
        case.fail(f"not cropped: {seen['inside']} at (99, 59), {seen['beyond']} at (300, 20)")
    tool.finish()
    tool.expect_exit(0)
    case.expect_bytes(coordinates, tool.coordinates())


CASES = [("proto-grab-select-crop", grab_select_crop)]
