#!/usr/bin/env python3
"""Takes the user guide's pictures from the real programs, under Wine on a 1024 x 768 virtual
display of its own, and saves them in docs/: each tool with Wine's Notepad captured and a band being
drawn, and the main tool's title dialog. Builds first. Usage: tools/screenshots.py [--no-build]

Each picture is a case (tests/harness/case.py), so E2E_ONLY=REGEX picks pictures by name, and a step
that fails names itself and leaves a screenshot of the whole screen in build/screenshots/ while the
picture in docs/ stays as it was. Last line "screenshots: N passed, N failed"; the exit code is
non-zero when a picture could not be taken."""

import os
import subprocess
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
sys.path.insert(0, ROOT)
from tests.harness.case import Suite  # noqa: E402
from tests.harness.deadline import Failure, quiet_for, wait_until  # noqa: E402
from tests.harness.drivers import driver  # noqa: E402
from tests.harness.environment import Environment, stop_on_termination  # noqa: E402

# Room for the prototype's designed form, whose Grab button must be on the screen to be clicked.
SCREEN = (1024, 768)
# Where a script author's files would be; the main tool's hint shows it.
REGION_FILE = "C:\\scripts\\region.txt"
NOTE = ("Order 4711\r\n\r\nCustomer:  Example Ltd.\r\nShip to:   12 Harbour Road\r\n"
        "Total:     1,250.00\r\n\r\nThe script reads the region around the total.\r\n")


class Notepad:
    """Wine's Notepad with a short note, at a place of its own: the window a person copies."""

    def __init__(self, case):
        self.case = case
        environment = case.environment
        drive_c = os.path.join(environment.wine.prefix, "drive_c")
        os.makedirs(os.path.join(drive_c, "scripts"), exist_ok=True)
        with open(os.path.join(drive_c, "scripts", "order.txt"), "w", encoding="cp1252", newline="") as f:
            f.write(NOTE)
        # Notepad keeps its place in the registry; a set place makes every picture the same.
        for name, value in [("iWindowPosX", 40), ("iWindowPosY", 30), ("iWindowPosDX", 460),
                            ("iWindowPosDY", 260), ("iPointSize", 120)]:
            subprocess.run([environment.wine.loader, "reg", "add", r"HKCU\Software\Microsoft\Notepad", "/v",
                            name, "/t", "REG_DWORD", "/d", str(value), "/f"], env=environment.env(),
                           stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        case.start("notepad", os.path.join(drive_c, "windows", "system32", "notepad.exe"),
                   "C:\\scripts\\order.txt")
        self.window = case.probe.wait_shown("Notepad", "Notepad", since=case.mark)

    def activate(self, case):
        """The person's part of a grab: a click on Notepad's text, below its last line."""
        window = case.probe.now(self.window)
        case.display.click(*window.client.at(window.client.width - 30, window.client.height - 30))


def save_picture(case, name, left, top, width, height, percent=None):
    """That part of the screen, scaled to PERCENT, as docs/NAME.png."""
    shot = case.display.screenshot(os.path.join(ROOT, "build", "screenshots", f"{name}-screen.png"))
    if not shot:
        raise Failure("no screenshot")
    scale = ["-resize", f"{percent}%"] if percent else []
    if subprocess.run(["convert", shot, "-crop", f"{width}x{height}+{left}+{top}", "+repage", *scale,
                       "-strip", os.path.join(ROOT, "docs", f"{name}.png")]).returncode:
        raise Failure(f"could not save docs/{name}.png")
    case.say(f"saved docs/{name}.png")


def grabbed(case, name, *arguments):
    """The tool started and Notepad grabbed."""
    notepad = Notepad(case)
    tool = driver(case, name).start(*arguments)
    tool.grab(notepad.activate)
    return tool


# The band from (40, 50) to (300, 130) of the picture, held there: around the note's middle lines.
BAND = ((30, 52), (300, 128))


def zonepick_select(case):
    tool = grabbed(case, "zonepick", REGION_FILE)
    tool.press_and_move(*BAND)
    # The form fills the screen: its top-left corner holds the picture.
    save_picture(case, "zonepick-select", 0, 0, 640, 360)
    tool.release()


def zonepick_title_dialog(case):
    """The dialog as the person first sees it: the title preset, and under it the count of the
    windows it matches, Notepad alone."""
    tool = grabbed(case, "zonepick", REGION_FILE)
    tool.drag(*BAND)
    dialog = case.next_box("Edit Window Title")
    wait_until("the title dialog's count", lambda: tool.title_note(dialog)[1] == b"Matches 1 window now.")
    # A moment for the paint that follows the text (a window is shown before it is painted).
    quiet_for(0.5)
    rect = case.probe.now(dialog).rect
    save_picture(case, "zonepick-title-dialog", rect.left - 12, rect.top - 12, rect.width + 24,
                 rect.height + 24)


def zonepick_keys_select(case):
    """The keyboard edition's own kind of box: plain, captioned like its form, over the copy."""
    notepad = Notepad(case)
    tool = driver(case, "zonepick-keys").start(REGION_FILE)
    tool.keys("F7")
    case.answer(case.next_box("Zonepick"))
    tool.wait_hidden_for_grab()
    notepad.activate(case)
    box = case.next_box("Zonepick")
    tool.wait_form()
    save_picture(case, "zonepick-keys-select", 0, 0, *SCREEN, 62.5)
    case.answer(box)


def zonepick_label_select(case):
    tool = grabbed(case, "zonepick-label", REGION_FILE)
    tool.press_and_move(*BAND)
    # The whole window, its caption on top and its label along the bottom.
    rect = tool.shown_form().rect
    left, top = max(rect.left, 0), max(rect.top, 0)
    save_picture(case, "zonepick-label-select", left, top, min(rect.right, SCREEN[0]) - left,
                 min(rect.bottom, SCREEN[1]) - top, 62.5)
    tool.release()


def zonepick_proto_select(case):
    tool = grabbed(case, "zonepick-proto", REGION_FILE.replace("region.txt", "coords.txt"), "second")
    tool.press_and_move(*BAND)
    # After a grab the form covers the screen, with the Grab button along the bottom.
    save_picture(case, "zonepick-proto-select", 0, 0, *SCREEN, 62.5)
    tool.release()


PICTURES = [
    ("zonepick-select", zonepick_select),
    ("zonepick-title-dialog", zonepick_title_dialog),
    ("zonepick-keys-select", zonepick_keys_select),
    ("zonepick-label-select", zonepick_label_select),
    ("zonepick-proto-select", zonepick_proto_select),
]


def main(arguments):
    stop_on_termination()
    if "--no-build" not in arguments and subprocess.run([os.path.join(ROOT, "tools", "build.sh")]).returncode:
        return 1
    say = lambda line: print(line, file=sys.stderr, flush=True)  # noqa: E731
    with Environment(screen=f"{SCREEN[0]}x{SCREEN[1]}x24", use_display=False, tag="screenshots",
                     say=say) as environment, \
            Suite("screenshots", environment, only=os.environ.get("E2E_ONLY")) as suite:
        for name, function in PICTURES:
            suite.run(name, function)
        return 0 if suite.summary() else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
