"""zonepick-find's point and typing end to end, against the test window that writes down each
click, character and key as it arrives: --at in pixels and in percent clicked on the exact pixel, a
point outside the region refused; characters outside the code page typed as themselves, then Enter
and Ctrl+A; and a window that the target opens in front while it is typed into, after which nothing
more is typed."""

from tests.harness.drivers import driver
from tests.harness.target import Target

# Left, top, width and height: odd sizes, so that percent rounds down.
REGION = (31, 41, 101, 63)



def clicks_the_point(case):
    """--at in pixels and in percent of the region's size, rounded down, clicks that pixel and
    prints it as %cx %cy; the region's last pixel is in it, the one past it is refused (exit 4) and
    nothing is clicked."""
    target = Target(case, record_clicks=True)
    find = driver(case, "zonepick-find")
    region = find.write_region_file(REGION)
    client = target.client()
    points = [("5,12", 5, 12), ("10%,50%", 10, 31), ("100,62", 100, 62)]
    for at, x, y in points:
        find.run("--click", "--at", at, "--format", "%cx %cy", region).expect(
            0, find.line(client.left + REGION[0] + x, client.top + REGION[1] + y))
    clicked = [f"left {REGION[0] + x} {REGION[1] + y}" for _, x, y in points]
    target.expect_received(clicked)
    find.run("--click", "--at", "101,0", region).expect(4, err=find.outside("101,0", 101, 0, 101, 63))
    find.run("--click", "--at", "0,100%", region).expect(4, err=find.outside("0,100%", 0, 63, 101, 63))
    target.expect_received(clicked)


def types_characters_and_keys(case):
    """After the click: characters outside the code page (é is in it, α, € and an emoji beyond
    16 bits are not in the same way) arrive as themselves, then Enter and Ctrl+A as keys with their
    modifiers held, each written down in the order it arrived."""
    target = Target(case, record_clicks=True)
    find = driver(case, "zonepick-find")
    region = find.write_region_file(REGION)
    client = target.client()
    find.run("--click", "--at", "2,3", "--type", "é\u03b1\u20ac\U0001F600", "--key", "enter", "--key", "ctrl+a",
             region).expect(0, find.line(client.left + REGION[0], client.top + REGION[1], *REGION[2:]))
    target.expect_received([f"left {REGION[0] + 2} {REGION[1] + 3}", "char 00E9", "char 03B1", "char 20AC",
                                   "char D83D", "char DE00", "key 0D -", "char 000D", "key 41 ctrl", "char 0001"])


def stops_when_another_window_takes_the_front(case):
    """The target opens a window of its own in front once it read three characters: typing stops
    there (exit 5) and says so with the count; nothing reaches the window in front."""
    target = Target(case, record_clicks=True, front_after=3)
    find = driver(case, "zonepick-find")
    region = find.write_region_file(REGION)
    find.run("--type", "abcdef", "--key", "enter", region).expect(
        5, err=find.typing_stopped(3, 0, Target.FRONT_TITLE))
    target.expect_received(["char 0061", "char 0062", "char 0063"])


def types_nothing_into_what_a_click_opened(case):
    """A click that opens a window of the program's own is handled before anything is typed: a
    window in front of its own, then nothing typed (exit 5, that window named, and it received
    nothing); a dialog that holds the window, then nothing typed either (exit 5, the dialog
    named)."""
    target = Target(case, record_clicks=True, also=["front-on-click"])
    find = driver(case, "zonepick-find")
    region = find.write_region_file(REGION)
    middle = f"left {REGION[0] + REGION[2] // 2} {REGION[1] + REGION[3] // 2}"
    find.run("--click", "--type", "abc", region).expect(5, err=find.typing_stopped(0, 0, Target.FRONT_TITLE))
    target.expect_received([middle])
    target.close()
    case.probe.wait_gone("the first test window", target.window)

    width, height = Target.BUTTON_SIZE
    button = (REGION[0], REGION[1])
    dialog = Target(case, record_clicks=True, also=["save-dialog", ("button-at", "%d,%d" % button)])
    on_button = find.write_region_file((button[0], button[1], width, height))
    find.run("--click", "--type", "abc", on_button).expect(
        5, err=find.waiting_for_box(Target.DIALOG_TITLE))
    dialog.expect_received([f"left {button[0] + width // 2} {button[1] + height // 2}"])


CASES = [
    ("zonepick-find-at-clicks-the-point", clicks_the_point),
    ("zonepick-find-types-characters-and-keys", types_characters_and_keys),
    ("zonepick-find-typing-stops-when-another-window-takes-the-front", stops_when_another_window_takes_the_front),
    ("zonepick-find-types-nothing-into-what-a-click-opened", types_nothing_into_what_a_click_opened),
]
