"""zonepick-find's point and typing end to end, against the test window that writes down each
click, character and key as it arrives: --at in pixels and in percent clicked on the exact pixel, a
point outside the region refused; characters outside the code page typed as themselves, then Enter
and Ctrl+A; and a window that the target opens in front while it is typed into, after which nothing
more is typed; the modifiers a person still holds as the script runs, which no key, character or
click is read with; and a console window, which gets the characters its keys make."""

import os

from tests.harness.console_window import ConsoleWindow
from tests.harness.deadline import wait_until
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


def held_modifiers(case):
    """A key held on the X display while zonepick-find runs, as a script that a hotkey started runs
    with its modifiers still down: each key arrives with the modifiers it names alone, each
    character as itself, and no menu opens as Alt is lifted or when the person lets it go: the
    next run's keys arrive too."""
    target = Target(case, record_clicks=True)
    find = driver(case, "zonepick-find")
    region = find.write_region_file(REGION)
    line = find.line(target.client().left + REGION[0], target.client().top + REGION[1], *REGION[2:])
    held = [("ctrl", ["--key", "tab", "--key", "enter"], ["key 09 -", "char 0009", "key 0D -", "char 000D"]),
            ("alt", ["--type", "hi"], ["char 0068", "char 0069"]),
            ("shift", ["--key", "a", "--key", "5"], ["key 41 -", "char 0061", "key 35 -", "char 0035"]),
            ("ctrl", ["--key", "shift+tab"], ["key 09 shift", "char 0009"]),
            ("shift", ["--click", "--at", "2,3"], [f"left {REGION[0] + 2} {REGION[1] + 3}"])]
    expected = []
    for key, arguments, arrived in held:
        case.focus(target.window)
        case.display.xdotool("keydown", key)
        try:
            find.run(*arguments, region).expect(0, line)
        finally:
            case.display.xdotool("keyup", key)
        expected += arrived
        target.expect_received(expected)


def types_into_a_console(case):
    """Wine's console window with cmd in it: a command typed with --type and --key enter runs there,
    its characters, shifted ones among them, made by the keys of the console's layout, and writes
    what it echoes into a file; a character that no key makes (alpha, under the US layout of the
    display) is refused with exit code 5 before anything is typed, so the next command runs as it
    was typed."""
    console = ConsoleWindow(case)
    find = driver(case, "zonepick-find")
    region = find.write_region_file((10, 10, 100, 60), ConsoleWindow.IDENTITY)
    line = find.line(console.client().left + 10, console.client().top + 10, 100, 60)

    def echo(text, name):
        path = os.path.join(case.dir, name)
        find.run("--type", f"echo {text}>{case.windows_path(path)}", "--key", "enter", region).expect(0, line)

        def written():
            if not os.path.exists(path):
                return False
            with open(path, "rb") as f:
                return f.read().endswith(b"\n")
        wait_until(f"cmd's {name} written", written)
        case.expect_bytes(path, text.encode() + b"\r\n")

    echo("Hello, World: 42 [ok]-_+=.", "typed.txt")
    find.run("--type", "echo \u03b1", region).expect(5, err=find.console_cannot_get(0x3B1, 6))
    echo("after", "after.txt")


CASES = [
    ("zonepick-find-at-clicks-the-point", clicks_the_point),
    ("zonepick-find-types-characters-and-keys", types_characters_and_keys),
    ("zonepick-find-typing-stops-when-another-window-takes-the-front", stops_when_another_window_takes_the_front),
    ("zonepick-find-types-nothing-into-what-a-click-opened", types_nothing_into_what_a_click_opened),
    ("zonepick-find-held-modifiers", held_modifiers),
    ("zonepick-find-types-into-a-console", types_into_a_console),
]
