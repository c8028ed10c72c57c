"""zonepick-find's picture search end to end: docs/moved-button.bat under Wine's cmd, the button
picked with zonepick and found again wherever the test window draws it on its next start, then
clicked on its middle; --until-gone of the window's loading mark; a picture at two places of the
window (exit code 3) and one that is nowhere (exit code 6, the nearest candidate named and the area
searched saved). The last two search a region away from the client area's corner, so that every
place must be told in client coordinates. Pictures are BMP files, written and read back here pixel
by pixel from what the test window draws.

The button's places in the example come from a seeded random choice, another on each run: the case
prints its seed, and ZP_E2E_SEED=N runs it with that one again."""

import os
import random

from tests.e2e.cases_script_examples import expect_clicks, expect_output, pick, start_example
from tests.harness.deadline import Stopwatch
from tests.harness.drivers import driver
from tests.harness.pictures import Bmp
from tests.harness.target import Target

# The area the region cases search, in client coordinates: (30, 40), 260 x 180.
SEARCHED = (30, 40, 260, 180)
# The loading mark shows this long after the test window's start.
LOADING_MS = 2000


def button_at(corner):
    return ("button-at", "%d,%d" % corner)


def middle_of_button(corner):
    width, height = Target.BUTTON_SIZE
    return corner[0] + width // 2, corner[1] + height // 2


def window_colour(x, y, buttons):
    """What the test window of Target.PLACE's size shows at (x, y) of its client area: a button
    where one of BUTTONS (their top-left corners) is, else its quadrant's colour."""
    width, height = Target.BUTTON_SIZE
    for left, top in buttons:
        if left <= x < left + width and top <= y < top + height:
            return Target.button_colour(x - left, y - top)
    middle_x, middle_y = Target.PLACE[2] // 2, Target.PLACE[3] // 2
    return next(colour for (qx, qy), colour in Target.QUADRANTS.items()
                if (qx < middle_x) == (x < middle_x) and (qy < middle_y) == (y < middle_y))


def moved_button(case):
    """docs/moved-button.bat: the first run, the person's pick of the button, exactly its pixels,
    and its picture kept; the test window then closes and starts again with its button elsewhere,
    and the second run finds it there, clicks its middle on the exact pixel and says where it was."""
    seed = int(os.environ.get("ZP_E2E_SEED") or random.SystemRandom().randrange(1 << 32))
    choose = random.Random(seed)
    width, height = Target.BUTTON_SIZE
    client_width, client_height = Target.PLACE[2:]

    def anywhere():
        return choose.randrange(client_width - width + 1), choose.randrange(client_height - height + 1)

    first, moved = anywhere(), anywhere()
    while moved == first:
        moved = anywhere()
    case.say(f"ZP_E2E_SEED={seed}: the button at {first}, then at {moved}")

    target = Target(case, record_clicks=True, also=[button_at(first)])
    example, tool = start_example(case, name="moved-button.bat")
    tool.grab()
    pick(case, tool, first, Target.BUTTON_SIZE)
    case.expect_exit(example, 0)
    expect_output(case, "The button is kept. Run this again to click it.")
    target.close()
    case.probe.wait_gone("the test window", target.window)

    target = Target(case, record_clicks=True, also=[button_at(moved)])
    example, _ = start_example(case, name="moved-button.bat", picks=False)
    case.expect_exit(example, 0)
    middle = middle_of_button(moved)
    client = target.client()
    expect_output(case, f"Clicked the button at {client.left + middle[0]}, {client.top + middle[1]}; "
                        f"it was at {moved[0]}, {moved[1]} in the window.")
    expect_clicks(case, target, 0, [("left", *middle)])


def until_gone(case):
    """--until-gone of the loading mark, REF written here from the mark's pattern, anywhere in the
    window: it ends with 0 once the window has taken the mark away, 2 s after its start, and not
    before; the line is the client area searched."""
    watch = Stopwatch()
    target = Target(case, also=[("loading-for", LOADING_MS)])
    left, top, width, height = Target.LOADING
    mark = os.path.join(case.dir, "loading.bmp")
    Bmp(width, height, Target.loading_colour).write(mark)
    # The person sees the mark while the script starts waiting.
    client = target.client()
    case.expect_pixels({client.at(left + x, top + y): Target.loading_colour(x, y)
                        for x, y in [(0, 0), (4, 0), (39, 11)]})
    find = driver(case, "zonepick-find")
    run = find.run("--wait", "10", "--until-gone", case.windows_path(mark), "--anywhere", find.write_region_file())
    ended = watch.seconds()
    run.expect(0, find.line(client.left, client.top, client.width, client.height))
    if not LOADING_MS / 1000 <= ended < 6:
        case.fail(f"it ended {ended:.1f} s after the window's start; the mark went at {LOADING_MS / 1000:g} s")


def several_places(case):
    """Two buttons in the area searched: exit code 3, standard error naming both places in reading
    order, in client coordinates, and nothing clicked; --nth 2 clicks the second one's middle, --all
    prints both."""
    # Given lower first: reading order is the places', not the command line's.
    lower, upper = (40, 130), (200, 60)
    target = Target(case, record_clicks=True, also=[button_at(lower), button_at(upper)])
    find = driver(case, "zonepick-find")
    button = os.path.join(case.dir, "button.bmp")
    find.run("--save-image", case.windows_path(button),
             find.write_region_file((*lower, *Target.BUTTON_SIZE), path=os.path.join(case.dir, "button.txt"))).expect(
        0, find.line(target.client().left + lower[0], target.client().top + lower[1], *Target.BUTTON_SIZE))
    ref = case.windows_path(button)
    region = find.write_region_file(SEARCHED)
    find.run("--find", ref, "--click", region).expect(3, err=find.error(
        f'"{ref}" is at 2 places in the region: {upper} and {lower}; --nth K takes the K-th, in reading order'))
    expect_clicks(case, target, 0, [])
    find.run("--find", ref, "--nth", "2", "--click", "--format", "%fx %fy", region).expect(0, find.line(*lower))
    expect_clicks(case, target, 0, [("left", *middle_of_button(lower))])
    find.run("--find", ref, "--all", "--format", "%fx %fy", region).expect(0, find.line(*upper) + find.line(*lower))


def nowhere(case):
    """REF the button with three of its pixels changed, by 8, 20 and 40: a wait of 1 s ends with 6,
    standard error naming the button's place as the nearest, in client coordinates, with its misses;
    nothing clicked; the picture saved is the last look of the area searched, pixel for pixel."""
    corner = (150, 100)
    target = Target(case, record_clicks=True, also=[button_at(corner)])
    width, height = Target.BUTTON_SIZE
    changed = Bmp(width, height, Target.button_colour)
    for x, y, colour in [(30, 3, "C8C8C8"), (5, 20, "D4D4D4"), (55, 12, "E8E8E8")]:
        changed.set(x, y, colour)
    ref = os.path.join(case.dir, "changed.bmp")
    changed.write(ref)
    saved = os.path.join(case.dir, "searched.bmp")
    find = driver(case, "zonepick-find")
    find.run("--wait", "1", "--find", case.windows_path(ref), "--click", "--save-image", case.windows_path(saved),
             find.write_region_file(SEARCHED)).expect(6, err=find.error(
                 f'"{case.windows_path(ref)}" is not in the region: the nearest place, {corner}, misses in 3 of '
                 f"{width * height:,} pixels, by up to 40 (waited 1000 ms)"))
    expect_clicks(case, target, 0, [])
    picture = Bmp.read(saved)
    left, top, searched_width, searched_height = SEARCHED
    if (picture.width, picture.height) != (searched_width, searched_height):
        case.fail(f"searched.bmp is {picture.width} x {picture.height} pixels, the area searched "
                  f"{searched_width} x {searched_height}")
    wrong = [(x, y) for y in range(searched_height) for x in range(searched_width)
             if picture.colour(x, y) != window_colour(left + x, top + y, [corner])]
    if wrong:
        x, y = wrong[0]
        case.fail(f"searched.bmp differs from the window at {len(wrong)} pixels, the first ({x}, {y}): "
                  f"{picture.colour(x, y)}, the window {window_colour(left + x, top + y, [corner])}")


CASES = [
    ("script-example-bat-moved-button", moved_button),
    ("zonepick-find-until-gone", until_gone),
    ("zonepick-find-search-several", several_places),
    ("zonepick-find-search-nowhere", nowhere),
]
