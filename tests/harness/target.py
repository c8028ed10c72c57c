"""The test window every grab is made from and zonepick-find finds again, and what a case knows of
it: its identity, its quadrants, the region file a picker writes of it."""

import os

from .deadline import Failure, wait_until


# The buttons of the click lines the target writes down.
CLICKS = ("left", "right", "middle", "double")


class Target:
    """e2e_target.exe, the window every grab is made from and zonepick-find finds again: a known
    class and title, its client area at a known place away from the screen's corner (a picture
    copied from the wrong place cannot pass for the right one), in four solid quadrants. A case may
    open several; each is told from the others by its handle, whatever its title.

    when_active: "hang", "minimise" or "close" once it has been activated (a window that closes is
    shown without activation); record_clicks: it writes down every click on its client area
    (clicks()), and every character and key it reads (received()); topmost: it stays above every
    other window; busy: it is shown without activation and stops answering at once; box: the title
    of a box of its own that disables it and stands beside it; look: ("turns-after", MS), the
    top-left quadrant turns TURNED MS ms after its start, or ("flickers-until", MS), it changes every
    50 ms until then and is blue after; front_after: once that many characters arrived, it opens a
    window of its own in front (FRONT_TITLE); also: more of e2e_target.exe's options, each a name
    ("turns-on-click", "front-on-click", "save-dialog", "round") or a (name, value) pair
    (("button-at", "30,40"), ("loading-for", MS), ("paint-after", MS), ("close-after", N),
    ("hang-after", N)): with "save-dialog", ctrl+s
    and a click on the button open its Save As dialog (DIALOG_CLASS, DIALOG_TITLE), whose name
    field lies at DIALOG_FIELD of its client area."""

    EXECUTABLE = "e2e_target.exe"
    PROGRAM = "tests/e2e/" + EXECUTABLE
    CLASS = "ZonepickE2ETarget"
    TITLE = "Zonepick E2E target"
    # Its client area's left, top, width and height on the screen.
    PLACE = (300, 200, 320, 240)
    FRONT_TITLE = "Zonepick E2E front"
    # Quadrant colours at points inside each quadrant of a 320 x 240 client area.
    QUADRANTS = {(20, 20): "0000FF", (300, 20): "00FF00", (20, 220): "FFFF00", (300, 220): "00FFFF"}
    TURNED = "FF00FF"
    BUTTON_SIZE = (60, 24)
    # The "loading" mark of ("loading-for", MS): its left, top, width and height in the client area.
    LOADING = (10, 10, 40, 12)
    DIALOG_CLASS = "ZonepickE2EDialog"
    DIALOG_TITLE = "Save As"
    DIALOG_FIELD = (10, 10, 200, 24)

    def __init__(self, case, title=TITLE, place=PLACE, when_active=None, record_clicks=False, topmost=False,
                 busy=False, box=None, look=None, front_after=None, also=()):
        self.case = case
        self.title = title
        opened = case.targets
        name = "target" if not opened else f"target-{len(opened) + 1}"
        arguments = ["--when-active", when_active] if when_active else []
        self.clicks_file = None
        if record_clicks:
            # Beside the case's logs, so that it is nothing the case's own folder is checked for.
            self.clicks_file = case.log(f"{name}-clicks")
            if os.path.exists(self.clicks_file):
                os.remove(self.clicks_file)
            arguments += ["--record-clicks", case.windows_path(self.clicks_file)]
        arguments += ["--topmost"] * topmost + ["--busy"] * busy + (["--box", box] if box else [])
        if look:
            arguments += [f"--{look[0]}", str(look[1])]
        arguments += ["--front-after", str(front_after)] if front_after is not None else []
        for behaviour in also:
            arguments += [f"--{behaviour}"] if isinstance(behaviour, str) else \
                [f"--{behaviour[0]}", str(behaviour[1])]
        self.process = case.start(name, case.program(Target.PROGRAM), *arguments, title, *place)
        # Found by its class: its title may be anything, and another target's may be the same.
        self.window = case.probe.wait_shown("the test window", Target.CLASS, since=case.mark,
                                            exclude={target.window.handle for target in opened})
        case.targets.append(self)
        case.target = self

    @classmethod
    def identity(cls, title=TITLE):
        return f"{cls.EXECUTABLE}|{cls.CLASS}|{title}".encode("cp1252")

    @classmethod
    def dialog_identity(cls):
        return f"{cls.EXECUTABLE}|{cls.DIALOG_CLASS}|{cls.DIALOG_TITLE}".encode("cp1252")

    @staticmethod
    def button_colour(x, y):
        """Pixel (x, y) of a button of ("button-at", ...), from its top-left corner: a black frame
        two pixels wide, grey inside, and three black bars 6 x 10, 12 pixels apart."""
        width, height = Target.BUTTON_SIZE
        frame = x < 2 or y < 2 or x >= width - 2 or y >= height - 2
        bar = 7 <= y < 17 and 14 <= x < 44 and (x - 14) % 12 < 6
        return "000000" if frame or bar else "C0C0C0"

    @staticmethod
    def loading_colour(x, y):
        """Pixel (x, y) of the loading mark, from its top-left corner: squares of 4 pixels, black
        in its corner."""
        return "FFFFFF" if (x // 4 + y // 4) % 2 else "000000"

    def now(self):
        now = self.case.probe.now(self.window)
        if now is None:
            raise Failure(f"the test window '{self.title}' is not shown")
        return now

    def client(self):
        return self.now().client

    def handle(self):
        """Its handle as zonepick-find's %i prints it, in decimal."""
        return int(self.window.handle, 16)

    def click(self, x=0, y=0):
        """A click on its client area: Wine activates the window clicked."""
        self.case.display.click(*self.client().at(x, y))

    def close(self):
        """As its close box would."""
        self.case.probe.request_close(self.window)

    def bring_to_front(self):
        """A person's click on it, and the window on top of the others, where Windows puts the
        window a click activates (Wine without a window manager leaves it where it was)."""
        self.click()
        wait_until(f"the test window '{self.title}' in front", lambda: self.now().foreground)
        if not self.case.probe.raise_to_top(self.window):
            raise Failure(f"the test window '{self.title}' did not go on top of the others")

    def minimise(self):
        """As its minimise box would, and waits until it is."""
        if not self.case.probe.minimise(self.window):
            raise Failure(f"the test window '{self.title}' went before it could be minimised")
        wait_until(f"the test window '{self.title}' minimised", lambda: self.now().minimised)

    def clicks(self):
        """Every click it received so far, as (button, x, y) in client coordinates; button is
        left, right, middle or double (the modifiers held, which its line names after them when
        there are any, are received()'s)."""
        return [(button, int(x), int(y)) for button, x, y in
                (line.split()[:3] for line in self.received() if line.split()[0] in CLICKS)]

    def expect_received(self, expected):
        """Fails the case unless the window wrote down exactly EXPECTED (received()'s lines)."""
        got = self.received()
        if got != expected:
            self.case.fail(f"the window '{self.title}' received {got}, expected {expected}")

    def received(self):
        """Every line it wrote down so far, in the order its input arrived: a click as "left X Y"
        (clicks()), "left X Y ctrl" with a modifier held; a character as "char XXXX", one UTF-16
        unit in hex; a key other than a modifier as "key XX MODIFIERS", its virtual key in hex and
        the modifiers held ("ctrl+shift", "-" for none); what the window it opened in front
        received with "front " before it. The window makes its file before it shows: without one,
        nothing recorded its input."""
        if not os.path.exists(self.clicks_file):
            raise Failure(f"the test window '{self.title}' keeps no record of its clicks "
                          f"({self.clicks_file} was never made)")
        with open(self.clicks_file, encoding="ascii") as f:
            return [line.rstrip("\n") for line in f]


def region_bytes(identity, left=30, top=40, width=100, height=60):
    """A region file's six lines, as the pickers write them."""
    return identity + b"\r\n1\r\n" + b"".join(b"%d\r\n" % n for n in (left, top, width, height))


def activate_target(case):
    """The person's part of a grab by default: a click on the test window, when one is open."""
    if getattr(case, "target", None) is not None:
        case.target.click()


def expect_target_picture(case, picture):
    """The picture shows the target's client area pixel for pixel from its top-left corner: one
    pixel inside each quadrant proves origin, size and orientation."""
    case.expect_pixels({picture.at(x, y): colour for (x, y), colour in Target.QUADRANTS.items()})
