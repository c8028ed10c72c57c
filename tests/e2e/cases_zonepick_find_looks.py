"""zonepick-find's looks at the region end to end: a picture saved of it, waited for later with
--until-looks while the test window's region turns that colour 2 s after its start; --until-still
on a region that flickers for 2 s; --until-changes; a wait that runs out with exit code 6 and the
last look saved; a covered region that is not saved, and one that a round window's rectangle
alone lies over; a window that appears and draws itself only later. The pictures it writes are
read back here, pixel by pixel, and compared with the colours the test window paints."""

import os

from tests.harness.deadline import Stopwatch
from tests.harness.drivers import driver
from tests.harness.pictures import Bmp
from tests.harness.target import Target

# Inside the top-left quadrant, the one that changes; odd sizes, so a row of the BMP has padding.
REGION = (21, 30, 61, 45)
BLUE = Target.QUADRANTS[(20, 20)]


def found_line(find, target):
    client = target.client()
    return find.line(client.left + REGION[0], client.top + REGION[1], REGION[2], REGION[3])


def bmp_colours(case, path):
    """The set of colours (RRGGBB) of a 24-bit BMP file's pixels; the case fails on any other file,
    or on one of another size than the region."""
    try:
        picture = Bmp.read(path)
    except ValueError as error:
        case.fail(str(error))
    if (picture.width, picture.height) != REGION[2:]:
        case.fail(f"{path} holds {picture.width} x {picture.height} pixels, not the region's")
    return picture.colours()


def expect_colour(case, path, colour):
    got = bmp_colours(case, path)
    if got != {colour}:
        case.fail(f"{os.path.basename(path)} shows {sorted(got)[:5]}, expected only {colour}")


def until_looks_after_a_turn(case):
    """A picture saved of the region once it has turned; later a new window of the same identity,
    whose region turns 2 s after its start, is waited for until it looks like that picture. A window
    whose region never turns ends a wait of 1 s with 6, and the last look it saves is the blue one."""
    turned = Target(case, look=("turns-after", 0))
    find = driver(case, "zonepick-find")
    region = find.write_region_file(REGION)
    reference = os.path.join(case.dir, "ref.png")
    find.run("--save-image", case.windows_path(reference), region).expect(0, found_line(find, turned))
    with open(reference, "rb") as f:
        if f.read(8) != b"\x89PNG\r\n\x1a\n":
            case.fail("ref.png is no PNG file")
    turned.close()
    case.probe.wait_gone("the turned window", turned.window)

    steady = Target(case)
    last = os.path.join(case.dir, "last.bmp")
    find.run("--wait", "1", "--until-looks", case.windows_path(reference), "--save-image",
             case.windows_path(last), region).expect(
        6, err=find.error(f'the region did not come to look as asked: not like "{case.windows_path(reference)}" '
                          "(waited 1000 ms)"))
    expect_colour(case, last, BLUE)
    steady.close()
    case.probe.wait_gone("the steady window", steady.window)

    watch = Stopwatch()
    late = Target(case, look=("turns-after", 2000))
    find.run("--wait", "10", "--until-looks", case.windows_path(reference), "--save-image",
             case.windows_path(last), region).expect(0, found_line(find, late))
    if not 1.5 < watch.seconds() < 6:
        case.fail(f"the look came {watch.seconds():.1f} s after the start; the region turned at 2 s")
    expect_colour(case, last, Target.TURNED)


def until_still(case):
    """A region that flickers for 2 s after the window's start: --until-still 500 waits past the
    flicker, and the picture saved is the still one."""
    watch = Stopwatch()
    target = Target(case, look=("flickers-until", 2000))
    find = driver(case, "zonepick-find")
    region = find.write_region_file(REGION)
    still = os.path.join(case.dir, "still.bmp")
    find.run("--wait", "10", "--until-still", "500", "--save-image", case.windows_path(still),
             region).expect(0, found_line(find, target))
    if watch.seconds() < 2.5:
        case.fail(f"it ended {watch.seconds():.1f} s after the start, before 500 ms of stillness after 2 s")
    expect_colour(case, still, BLUE)


def until_changes(case):
    """--until-changes ends at the first look that differs from the first one: the turned one; a
    region that does not change in the time given ends with 6."""
    target = Target(case, look=("turns-after", 2000))
    find = driver(case, "zonepick-find")
    region = find.write_region_file(REGION)
    changed = os.path.join(case.dir, "changed.bmp")
    find.run("--wait", "10", "--until-changes", "--save-image", case.windows_path(changed),
             region).expect(0, found_line(find, target))
    expect_colour(case, changed, Target.TURNED)
    find.run("--wait", "0.5", "--until-changes", region).expect(
        6, err=find.error("the region did not come to look as asked: it did not change (waited 500 ms)"))


def covered_region_is_not_saved(case):
    """A window above the region: nothing is saved, the message names it; once it has gone, the
    picture is saved."""
    target = Target(case)
    cover = Target(case, "Always on top", place=(310, 220, 100, 100), topmost=True)
    find = driver(case, "zonepick-find")
    region = find.write_region_file(REGION)
    saved = os.path.join(case.dir, "look.bmp")
    find.run("--save-image", case.windows_path(saved), region).expect(
        5, err=find.error('another window covers the region: "Always on top" (--activate brings it to the front); '
                          "nothing was saved"))
    case.expect_no_file(saved)
    cover.close()
    case.probe.wait_gone("the window on top", cover.window)
    find.run("--save-image", case.windows_path(saved), region).expect(0, found_line(find, target))
    expect_colour(case, saved, BLUE)


def round_window_over_a_corner(case):
    """A round window on top whose rectangle, but not its ellipse, lies over the region's top-left
    corner: the region is seen whole, and its picture saved in the target's colour (exit code 0);
    a click at that corner, under the round window's rectangle, lands on the target."""
    target = Target(case, record_clicks=True)
    client = target.client()
    corner = (client.left + REGION[0], client.top + REGION[1])
    # Its rectangle's bottom-right corner a little below and right of the region's corner, where
    # the ellipse in it is far from both.
    round_window = Target(case, "Round", place=(corner[0] - 110, corner[1] - 100, 120, 106), topmost=True,
                          also=["round"])
    rect = round_window.now().rect
    if not (rect.left < corner[0] < rect.right - 4 and rect.top < corner[1] < rect.bottom - 4):
        case.fail(f"the round window's rectangle {rect} does not lie over the region's corner {corner}")
    find = driver(case, "zonepick-find")
    region = find.write_region_file(REGION)
    saved = os.path.join(case.dir, "look.bmp")
    find.run("--save-image", case.windows_path(saved), region).expect(0, found_line(find, target))
    expect_colour(case, saved, BLUE)
    find.run("--click", "--at", "0,0", region).expect(0, found_line(find, target))
    if target.clicks() != [("left", REGION[0], REGION[1])]:
        case.fail(f"the target received the clicks {target.clicks()}, not one at the region's corner")


def looks_once_drawn(case):
    """A window that appears while zonepick-find waits and keeps its thread busy for 1.5 s before it
    draws itself at all: --save-image saves its real pixels, not the black of a window not drawn
    yet, and --until-changes does not take its drawing for a change (exit code 6 once the time is
    up, the last look the window's own)."""
    find = driver(case, "zonepick-find")
    region = find.write_region_file(REGION)
    saved = os.path.join(case.dir, "saved.bmp")
    changed = os.path.join(case.dir, "changed.bmp")
    runs = [(["--wait", "4", "--save-image", case.windows_path(saved)], saved, 0),
            (["--wait", "4", "--until-changes", "--save-image", case.windows_path(changed)], changed, 6)]
    for arguments, picture, code in runs:
        run = find.launch(*arguments, region)
        target = Target(case, also=[("paint-after", 1500)])
        ended = run.ended(seconds=10)
        if ended.code != code:
            case.fail(f"{ended.name}: exit code {ended.code}, expected {code}: {ended.err!r}")
        expect_colour(case, picture, BLUE)
        target.close()
        case.probe.wait_gone("the test window", target.window)


CASES = [
    ("zonepick-find-until-looks", until_looks_after_a_turn),
    ("zonepick-find-until-still", until_still),
    ("zonepick-find-until-changes", until_changes),
    ("zonepick-find-save-covered", covered_region_is_not_saved),
    ("zonepick-find-round-window-over-a-corner", round_window_over_a_corner),
    ("zonepick-find-looks-once-drawn", looks_once_drawn),
]
