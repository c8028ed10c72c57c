"""The X side: a private Xvfb, the person's keys and mouse through xdotool, screenshots and pixels.

Wine, drawing its windows' frames itself, gives the X input focus to the window it activates, and
keys go to the X window that has the focus: keys for a window here focus its X window first (the
window watcher names it), or, as a person presses them, go to whichever X window has the focus.
Coordinates are the screen's, which are also Windows' screen coordinates on this single-screen
display."""

import os
import subprocess

from .deadline import Failure, pause, wait_until

# A pause between the steps of one gesture, so that Wine sees each as a message of its own.
GESTURE_STEP = 0.15
# Between two keys or two characters a person types.
KEY_STEP = 0.05


class Display:
    """An X display: our own Xvfb (start), or one that already answers (use)."""

    def __init__(self, screen="1280x1024x24", first=None):
        self.screen = screen
        self.first = int(os.environ.get("ZP_DISPLAY_FIRST", "90") if first is None else first)
        self.name = None
        self.server = None

    def env(self):
        return {"DISPLAY": self.name}

    def _answers(self, name):
        try:
            return subprocess.run(["xdotool", "getdisplaygeometry"], env={**os.environ, "DISPLAY": name},
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                  timeout=10).returncode == 0
        except subprocess.TimeoutExpired:
            return False

    def use(self, name):
        """Keeps a display that another server already shows; False when none answers there."""
        if not name or not self._answers(name):
            return False
        self.name = name
        return True

    def start(self):
        """Starts Xvfb on the first free number from ZP_DISPLAY_FIRST on (50 tried)."""
        for number in range(self.first, self.first + 50):
            if os.path.exists(f"/tmp/.X{number}-lock") or os.path.exists(f"/tmp/.X11-unix/X{number}"):
                continue
            server = subprocess.Popen(["Xvfb", f":{number}", "-screen", "0", self.screen, "-nolisten", "tcp"],
                                      stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                      stderr=subprocess.DEVNULL)
            # A server that ends at once lost a race for this number: the next one is tried.
            up = wait_until(f"Xvfb on :{number}",
                            lambda: "ended" if server.poll() is not None else self._answers(f":{number}"),
                            seconds=10)
            if up is True:
                self.server = server
                self.name = f":{number}"
                return self
            server.kill()
            server.wait()
        raise Failure(f"no free display between {self.first} and {self.first + 49}")

    def stop(self):
        if self.server is not None:
            self.server.terminate()
            try:
                self.server.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.server.kill()
                self.server.wait()
            self.server = None

    # --- the person's hands

    def xdotool(self, *steps):
        result = subprocess.run(["xdotool", *map(str, steps)], env={**os.environ, "DISPLAY": self.name},
                                stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=60)
        if result.returncode != 0:
            raise Failure(f"xdotool {' '.join(map(str, steps))}: {result.stderr.strip()}")
        return result.stdout

    def size(self):
        width, height = self.xdotool("getdisplaygeometry").split()
        return int(width), int(height)

    def focused(self):
        """The X window that has the input focus."""
        return int(self.xdotool("getwindowfocus", "-f").strip() or 0)

    def gesture(self, *steps):
        """Input as a person gives it: each tuple an xdotool chain sent at once (("mousemove", x, y,
        "click", 3)), each number a pause of that many seconds before the next."""
        for step in steps:
            if isinstance(step, tuple):
                self.xdotool(*step)
            elif isinstance(step, (int, float)):
                pause(step)
            else:
                raise TypeError(f"a gesture's step is a tuple of xdotool words or a pause in seconds, not {step!r}")

    @staticmethod
    def one_by_one(command, items, step=KEY_STEP):
        """The steps that give COMMAND (a tuple: ("key",)) each of ITEMS in turn, STEP seconds apart,
        as a person presses keys or types characters."""
        steps = []
        for item in items:
            steps += [step] * bool(steps) + [(*command, item)]
        return steps

    def move(self, x, y):
        self.gesture(("mousemove", x, y), GESTURE_STEP)

    def keys_to(self, window, point, *keys):
        """Keys for the X window WINDOW, which gets the input focus first, as a window a person
        clicks would, with the pointer at POINT over it."""
        self.gesture(("windowfocus", window, "mousemove", *point), GESTURE_STEP,
                     *self.one_by_one(("key",), keys))

    def type_to(self, window, point, text):
        self.gesture(("windowfocus", window, "mousemove", *point), GESTURE_STEP,
                     *self.one_by_one(("type", "--"), text))

    def keys(self, *keys):
        """Keys for whichever X window has the input focus, the pointer left where it is."""
        self.gesture(*self.one_by_one(("key",), keys))

    def type(self, text):
        self.gesture(*self.one_by_one(("type", "--"), text))

    def click(self, x, y, button=1):
        self.gesture(("mousemove", x, y), GESTURE_STEP, ("click", button))

    def press_and_move(self, start, end):
        """The left button pressed at START and moved by way of the middle to END, held there."""
        (x1, y1), (x2, y2) = start, end
        self.gesture(("mousemove", x1, y1), GESTURE_STEP, ("mousedown", 1), GESTURE_STEP,
                     ("mousemove", (x1 + x2) // 2, (y1 + y2) // 2), GESTURE_STEP, ("mousemove", x2, y2),
                     GESTURE_STEP)

    def release(self):
        self.gesture(("mouseup", 1), GESTURE_STEP)

    def drag(self, start, end):
        self.press_and_move(start, end)
        self.release()

    # --- the person's eyes

    def screenshot(self, path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        subprocess.run(["import", "-display", self.name, "-window", "root", path],
                       stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       timeout=60)
        return path if os.path.exists(path) else None

    def grab_screen(self):
        """The whole screen now, as a Screen to read pixels from."""
        result = subprocess.run(["import", "-display", self.name, "-window", "root", "-depth", "8", "ppm:-"],
                                stdin=subprocess.DEVNULL, capture_output=True, timeout=60)
        if result.returncode != 0:
            raise Failure(f"no screenshot: {result.stderr.decode(errors='replace').strip()}")
        return Screen(result.stdout)


class Screen:
    """A screenshot's pixels, read from ImageMagick's binary PPM."""

    def __init__(self, ppm):
        fields = []
        at = 0
        while len(fields) < 4:
            while ppm[at:at + 1].isspace():
                at += 1
            if ppm[at:at + 1] == b"#":
                at = ppm.index(b"\n", at) + 1
                continue
            end = at
            while not ppm[end:end + 1].isspace():
                end += 1
            fields.append(ppm[at:end])
            at = end
        if fields[0] != b"P6" or fields[3] != b"255":
            raise Failure("a screenshot ImageMagick did not give as 8-bit PPM")
        self.width, self.height = int(fields[1]), int(fields[2])
        self.pixels = ppm[at + 1:]

    def colours(self, rect):
        """The set of colours (RRGGBB) inside RECT, a rectangle of the screen."""
        found = set()
        left, right = max(rect.left, 0), min(rect.right, self.width)
        for y in range(max(rect.top, 0), min(rect.bottom, self.height)):
            row = self.pixels[(y * self.width + left) * 3:(y * self.width + right) * 3]
            found.update(row[at:at + 3].hex().upper() for at in range(0, len(row), 3))
        return found

    def colour(self, x, y):
        """RRGGBB at (x, y)."""
        if not (0 <= x < self.width and 0 <= y < self.height):
            return "off the screen"
        at = (y * self.width + x) * 3
        return self.pixels[at:at + 3].hex().upper()
