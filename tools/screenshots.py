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
from tests.harness.deadline import Failure, wait_until  # noqa: E402
from tests.harness.drivers import driver  # noqa: E402
from tests.harness.environment import Environment, stop_on_termination  # noqa: E402
from tests.harness.probe import Rect  # noqa: E402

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
        case.start("notepad", environment.wine.system_program("notepad.exe"), "C:\\scripts\\order.txt")
        self.window = case.probe.wait_shown("Notepad", "Notepad", since=case.mark)

    def activate(self, case):
        """The person's part of a grab: a click on Notepad's text, below its last line."""
        window = case.probe.now(self.window)
        case.display.click(*window.client.at(window.client.width - 30, window.client.height - 30))


def save_picture(case, name, rect, percent=None, margin=0):
    """RECT of the screen, MARGIN pixels wider on every side and cut to the screen, scaled to
    PERCENT, as docs/NAME.png."""
    shot = case.display.screenshot(os.path.join(ROOT, "build", "screenshots", f"{name}-screen.png"))
    if not shot:
        raise Failure("no screenshot")
    left, top = max(rect.left - margin, 0), max(rect.top - margin, 0)
    right, bottom = min(rect.right + margin, SCREEN[0]), min(rect.bottom + margin, SCREEN[1])
    scale = ["-resize", f"{percent}%"] if percent else []
    if subprocess.run(["convert", shot, "-crop", f"{right - left}x{bottom - top}+{left}+{top}", "+repage",
                       *scale, "-strip", os.path.join(ROOT, "docs", f"{name}.png")]).returncode:
        raise Failure(f"could not save docs/{name}.png")
    case.say(f"saved docs/{name}.png")


def started(case, name, *arguments):
    """Notepad open to be grabbed, and the tool started."""
    return Notepad(case), driver(case, name).start(*arguments)


def grabbed(case, name, *arguments):
    """The tool started and Notepad grabbed."""
    notepad, tool = started(case, name, *arguments)
    tool.grab(notepad.activate)
    return tool


# The band from (40, 50) to (300, 130) of the picture, held there: around the note's middle lines.
BAND = ((30, 52), (300, 128))


def band_held(case, tool, name, percent=None, part=None):
    """The band drawn and held while the picture is taken: of the whole form, or PART (left, top,
    width, height) of its picture."""
    tool.press_and_move(*BAND)
    if part:
        left, top = tool.point(*part[:2])
        rect = Rect(left, top, left + part[2], top + part[3])
    else:
        rect = tool.shown_form().rect
    save_picture(case, name, rect, percent)
    tool.release()


def zonepick_select(case):
    band_held(case, grabbed(case, "zonepick", REGION_FILE), "zonepick-select", part=(0, 0, 640, 360))


def zonepick_title_dialog(case):
    """The dialog as the person first sees it: the title preset, and under it the count of the
    windows it matches, Notepad alone."""
    tool = grabbed(case, "zonepick", REGION_FILE)
    tool.drag(*BAND)
    dialog = case.next_box(tool.title_caption)
    wait_until("the title dialog's count", lambda: tool.title_note(dialog)[1] == b"Matches 1 window now.")
    case.wait_painted(dialog, "the title dialog")
    save_picture(case, "zonepick-title-dialog", case.probe.now(dialog).rect, margin=12)


def zonepick_keys_select(case):
    """The keyboard edition's own kind of box: plain, captioned like its form, over the copy."""
    notepad, tool = started(case, "zonepick-keys", REGION_FILE)
    tool.grab(notepad.activate,
              when_back=lambda _box: save_picture(case, "zonepick-keys-select", tool.shown_form().rect, 62.5))


def zonepick_label_select(case):
    """The whole window, its caption on top and its label along the bottom."""
    band_held(case, grabbed(case, "zonepick-label", REGION_FILE), "zonepick-label-select", 62.5)


def zonepick_proto_select(case):
    """After a grab the form covers the screen, with the Grab button along the bottom."""
    tool = grabbed(case, "zonepick-proto", REGION_FILE.replace("region.txt", "coords.txt"), "second")
    band_held(case, tool, "zonepick-proto-select", 62.5)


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
