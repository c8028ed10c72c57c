"""What Windows knows about the windows on the screen, from e2e_probe.exe's watcher
(tests/e2e/window_probe.cpp): each top-level window's class, caption, rectangles and child
controls, its X window, whether it is in front or minimised, a box's texts; and the requests only
Windows can carry (a box's button, a close, a quit message, bringing a window to the front, a
raise, a minimise, ending a process with an exit code).

One watcher runs for a whole suite; a case marks where it began and sees only what showed since."""

import os
import subprocess
import threading
import time

from .deadline import Failure, wait_until

# The watcher, which also holds a file open and reads and sets a file's attributes for a case.
PROGRAM = "tests/e2e/e2e_probe.exe"
DIALOG_CLASS = "#32770"
OK = 1
CANCEL = 2


def _text(field):
    return b"" if field == "-" else bytes.fromhex(field)


class Rect:
    def __init__(self, left, top, right, bottom):
        self.left, self.top, self.right, self.bottom = left, top, right, bottom

    @classmethod
    def parse(cls, field):
        return cls(*map(int, field.split(",")))

    @property
    def width(self):
        return self.right - self.left

    @property
    def height(self):
        return self.bottom - self.top

    def middle(self):
        return (self.left + self.right) // 2, (self.top + self.bottom) // 2

    def at(self, x, y):
        """The screen point (x, y) inside this rectangle."""
        return self.left + x, self.top + y

    def __repr__(self):
        return f"{self.width}x{self.height} at ({self.left}, {self.top})"


class Window:
    """One line of the watcher: a top-level window as it was then."""

    def __init__(self, fields, order):
        (self.handle, visible, foreground, minimised, x_window, exstyle, class_name, caption, outer, client,
         children, statics, edit, buttons) = fields
        self.visible = visible == "1"
        self.foreground = foreground == "1"
        self.minimised = minimised == "1"
        self.x_window = int(x_window, 16)  # where Wine shows it on the X side
        self.exstyle = int(exstyle, 16)
        self.class_name = _text(class_name).decode("latin-1")
        self.caption_bytes = _text(caption)
        self.caption = self.caption_bytes.decode("cp1252", errors="replace")
        self.rect = Rect.parse(outer)
        self.client = Rect.parse(client)
        self.children = []
        if children != "-":
            for child in children.split(";"):
                child_class, place = child.split("@")
                self.children.append((_text(child_class).decode("latin-1"), Rect.parse(place)))
        self.statics, self.edit, self.buttons = _text(statics), _text(edit), _text(buttons)
        self.order = order  # when it first showed, counted over the whole watch
        self.changed_at = time.monotonic()  # when the watcher saw it as it is now

    def child(self, class_name):
        """The rectangle of the first visible child control of that class."""
        for name, place in self.children:
            if name.lower() == class_name.lower():
                return place
        raise Failure(f"the window '{self.caption}' has no {class_name} control")

    def button_count(self):
        """How many buttons the watcher read: they are joined by "/"."""
        return len(self.buttons.split(b"/")) if self.buttons else 0

    def age(self):
        """Seconds since the watcher last saw it change."""
        return time.monotonic() - self.changed_at

    @property
    def topmost(self):
        return bool(self.exstyle & 0x8)  # WS_EX_TOPMOST

    @property
    def is_box(self):
        return self.class_name == DIALOG_CLASS

    def __repr__(self):
        return f"{self.class_name} '{self.caption}' {self.handle} {self.rect}"


class Probe:
    def __init__(self, environment, log_path):
        self.environment = environment
        self.log_path = log_path
        self.lock = threading.Lock()
        self.current = {}   # handle: Window, as last reported, visible or not, while it exists
        self.shown = []     # every window in the order it first showed, as it first showed
        self.latest = []    # the same windows as last reported, destroyed ones too
        self.index = {}     # handle: its window's place in shown
        self.gone = set()
        self.replies = []
        self.process = None

    def start(self):
        program = os.path.join(self.environment.wine.build, PROGRAM)
        self.process = self.environment.start(program, ["watch"], output=self.log_path,
                                              stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        self.ready = False
        threading.Thread(target=self._read, daemon=True).start()
        wait_until("the window watcher's start", lambda: self.ready or self.process.poll() is not None)
        if not self.ready:
            raise Failure(f"the window watcher ({PROGRAM} watch) did not start")
        return self

    def stop(self):
        if self.process is not None:
            try:
                self.process.stdin.close()
            except OSError:
                pass
            self.process.kill()
            self.process.wait()
            self.process = None

    def _read(self):
        # Every line as it came, with the time it came, for a failure to be read afterwards.
        with open(self.log_path[:-len(".log")] + "-lines.log", "wb") as lines:
            for raw in self.process.stdout:
                lines.write(b"%.3f " % time.monotonic() + raw)
                lines.flush()
                self._take(raw)

    def _take(self, raw):
        fields = raw.decode("latin-1").split()
        if not fields:
            return
        with self.lock:
            if fields[0] == "ready":
                self.ready = True
            elif fields[0] == "window" and len(fields) == 15:
                # A handle used again after its window was destroyed is a new window.
                place = None if fields[1] in self.gone else self.index.get(fields[1])
                earlier = None if place is None else self.latest[place]
                window = Window(fields[1:], earlier.order if earlier else len(self.shown))
                if earlier is not None and not window.class_name:
                    # A window being destroyed may no longer tell its class: it is still what it was.
                    window.class_name = earlier.class_name
                if earlier is not None and window.is_box:
                    # A box's texts stay as the person saw them, from its fullest reading: one
                    # being destroyed loses its caption and controls first (a reading with fewer
                    # buttons is one of those), and a text the watcher could not read in time is
                    # empty. Its texts may change while it is whole (the title dialog's field).
                    if window.button_count() < earlier.button_count():
                        window.statics, window.edit = earlier.statics, earlier.edit
                        window.buttons = earlier.buttons
                    if not window.caption_bytes:
                        window.caption_bytes, window.caption = earlier.caption_bytes, earlier.caption
                    window.statics = window.statics or earlier.statics
                    window.edit = window.edit or earlier.edit
                if earlier is None:
                    self.index[fields[1]] = len(self.shown)
                    self.shown.append(window)
                    self.latest.append(window)
                else:
                    self.latest[place] = window
                self.current[fields[1]] = window
                self.gone.discard(fields[1])
            elif fields[0] == "gone":
                self.current.pop(fields[1], None)
                self.gone.add(fields[1])
            elif fields[0] in ("answered", "closed", "activated", "minimised", "raised", "quit",
                               "terminated"):
                self.replies.append((fields[0], fields[1], fields[2]))

    # --- what is on the screen

    def mark(self):
        """Where a case begins: windows that showed before it are not its own."""
        with self.lock:
            return len(self.shown)

    def visible(self):
        with self.lock:
            return [window for window in self.current.values() if window.visible]

    def now(self, window):
        """That window as it is now; None once it is destroyed or hidden."""
        with self.lock:
            latest = self.current.get(window.handle)
        return latest if latest is not None and latest.visible else None

    def find(self, class_name=None, caption=None, since=0, exclude=()):
        """The earliest visible window, first shown at or after SINCE, that matches."""
        matches = [window for window in self.visible()
                   if window.order >= since and window.handle not in exclude
                   and (class_name is None or window.class_name == class_name)
                   and (caption is None or window.caption == caption)]
        return min(matches, key=lambda window: window.order) if matches else None

    def wait_shown(self, what, class_name=None, caption=None, since=0, exclude=(), seconds=None):
        return wait_until(f"{what} shown", lambda: self.find(class_name, caption, since, exclude), seconds)

    def wait_gone(self, what, window, seconds=None):
        wait_until(f"{what} gone", lambda: self.now(window) is None, seconds)

    def wait_destroyed(self, what, window, seconds=None):
        """Until the watcher reported WINDOW destroyed, not merely hidden: a look of the watcher's
        that began after it was."""
        def destroyed():
            with self.lock:
                latest = self.current.get(window.handle)
            return latest is None or latest.order != window.order
        wait_until(f"{what} destroyed", destroyed, seconds)

    def boxes_since(self, mark):
        """Every box (dialog) first shown since MARK, in order, as it last was, gone or not."""
        with self.lock:
            return [window for window in self.latest[mark:] if window.is_box]

    # --- requests only Windows can carry

    def _request(self, verb, reply, window, *arguments):
        with self.lock:
            start = len(self.replies)
        try:
            self.process.stdin.write(" ".join([verb, window.handle, *map(str, arguments)]).encode() + b"\n")
            self.process.stdin.flush()
        except (OSError, AttributeError):
            raise Failure("the window watcher is gone")

        def replied():
            with self.lock:
                for kind, handle, outcome in self.replies[start:]:
                    if kind == reply and handle == window.handle:
                        return outcome
            return None
        return wait_until(f"the watcher's reply to '{verb}'", replied) == "ok"

    def answer(self, box, button):
        """Ends the box as a press of its button would (OK, CANCEL); False when it had gone."""
        return self._request("answer", "answered", box, button)

    def activate(self, window):
        """Brings the window to the front, as a click on its caption would."""
        return self._request("activate", "activated", window)

    def raise_to_top(self, window):
        """Puts the window on top of the z-order, as Windows does with the window it activates
        (Wine without a window manager does not); False when it had gone or would not go there."""
        return self._request("raise", "raised", window)

    def minimise(self, window):
        """Minimises the window, as its minimise box would; False when it had gone."""
        return self._request("minimise", "minimised", window)

    def post_quit(self, window):
        """A quit message to the thread of the window, as a program that ends others politely may
        post it."""
        if not self._request("quit", "quit", window):
            raise Failure(f"{window} went before the quit message")

    def terminate(self, window, code):
        """Ends the window's process at once with exit code CODE, as a crash (0xC0000005 is
        -1073741819 as a signed code) or Task Manager's End task does."""
        if not self._request("terminate", "terminated", window, code):
            raise Failure(f"{window} went before its process could be ended")

    def request_close(self, window):
        """A close request to the window itself, as the task bar sends it."""
        if not self._request("close", "closed", window):
            raise Failure(f"{window} went before the close request")
