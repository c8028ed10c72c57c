"""How a person uses each tool, written once for every suite that drives it (end to end,
reliability, screenshots, benchmarks): start it, grab, select, finish, abort, its boxes, and where
the controls of its form are. One class per tool, named by tools.json's "driver"; zonepick-find's
is in finder.py, the test window's in target.py.

Geometry comes from Windows, through the window watcher: the picture, the label and the Grab
button are child controls whose rectangles on the screen the watcher reports, so nothing here is
an offset measured by hand. Points given to a driver are picture coordinates."""

from . import tools as tool_list
from .deadline import Failure, wait_until
from .display import GESTURE_STEP
from .finder import Finder
from .probe import OK
from .target import activate_target, region_bytes

FORM_CLASS = "ZonepickForm"
PICTURE_CLASS = "ZonepickImage"
LABEL_CLASS = "ZonepickLabel"
BUTTON_CLASS = "Button"
# The arrow keys that bring the pointer onto a pixel from where a person first puts it, so far
# off it: Shift moves it ten pixels.
ARROWS_ONTO = ("shift+Right", "Down")
ARROWS_OFF = (10, 1)
# A box's buttons, as the table writes them after its texts.
OK_ONLY = " (OK)"
OK_CANCEL = " (OK/Cancel)"


class Tool:
    """What every tool shares: its program, its form (a ZonepickForm) and the picture on it."""

    form_caption = "Zonepick"
    box_caption = "Zonepick"   # of its own boxes
    error_caption = "Zonepick"  # of its error boxes: always the application's title
    title_caption = None       # of the dialog that asks for the window's title before a save
    # The editions select on their red form before any grab; the proto's picture takes the mouse
    # only once a grab has filled it.
    grabs_before_selecting = False
    # The usual selection's corners, in the order the mouse takes them.
    usual_drag = ((30, 40), (130, 100))
    writes_identity = True
    abort_exit = 1
    abort_words = "aborted, exit code 1"
    # Kills that land around a save, in seconds after the input that completes it: the save
    # follows a mouse button's release within about 10 ms, so the early ones come before it, the
    # later ones after, and some between the temporary file and the replace.
    save_kill_delays = (0, 0.003, 0.006, 0.01, 0.015, 0.02, 0.05, 0.12)

    def __init__(self, case, entry):
        self.case = case
        self.name = entry["name"]
        self.writes = entry["writes"]
        self.exe = case.program(tool_list.program(self.name))
        self.process = None
        self.form = None

    # --- start and end

    def launch(self, *arguments):
        """Starts the program, nothing more."""
        self.process = self.case.start(self.name, self.exe, *arguments)
        return self

    def start(self, *arguments):
        """Starts it and waits for its form, answering what comes before it."""
        self.launch(*arguments)
        self.await_form()
        return self

    def start_from_console(self, *arguments):
        """Starts it as a script does, from a console window in front (its process the console's,
        which ends with its exit code), and waits for its form, answering what comes before it."""
        self.process = self.case.start_from_console(self.name, self.exe, *arguments)
        self.await_form()
        return self

    def await_form(self):
        """The steps between the start, however it was started, and the form."""
        self.wait_form()

    # The control along the bottom of the form, when it has one.
    bottom_control = None

    def wait_form(self):
        """The form shown, with its controls where its layout puts them (a form is reported shown
        a moment before its controls move to their places)."""
        def laid_out():
            form = self.case.probe.find(FORM_CLASS, self.form_caption, since=self.case.mark)
            if form is None:
                return None
            places = dict(form.children)
            control = places.get(self.bottom_control or PICTURE_CLASS)
            if control is None:
                return None
            client = form.client
            full_width = (control.left, control.right) == (client.left, client.right)
            return form if full_width and control.bottom == client.bottom else None
        self.form = wait_until(f"the form of {self.name} shown", laid_out)
        return self.form

    def exit_code(self, seconds=None):
        return self.case.wait_exit(self.process, seconds)

    def expect_exit(self, code):
        self.case.expect_exit(self.process, code)

    def expect_running(self):
        self.case.expect_running(self.process, f"{self.name} ended")

    def wait_destroyed(self):
        """Its form destroyed, as the window watcher saw it once the process had ended: the boxes it
        showed went with it, so every line the watcher gives about them has been read."""
        self.case.probe.wait_destroyed(f"the form of {self.name}", self.form)

    def finish(self):
        """Closes the form as a person does from the keyboard, Alt+F4; returns how, as the
        reliability table names the ending."""
        self.keys("alt+F4")
        return "Alt+F4"

    def request_close(self):
        """A close request to the form, as the task bar sends it."""
        self.case.probe.request_close(self.form)

    def file_arguments(self, argument):
        """The command line that has the tool write the file ARGUMENT names."""
        return [argument]

    def usage_boxes(self):
        """The boxes of a start with no argument, which then ends the tool with exit code 1; none
        for a tool that runs without a file."""
        return [f"{self.box_caption}: Usage: {self.name}.exe file-name" + OK_ONLY]

    def inputs_at_box(self, box):
        """What finishes or aborts the tool, given while BOX is open over its form; a tool whose
        only ways out are its form's close box and its end gives nothing."""

    # --- its boxes as they show

    def next_box(self):
        """Its next box of its own (a confirmation, a notice, a refusal), once it shows."""
        return self.case.next_box(self.box_caption)

    def next_error_box(self):
        return self.case.next_box(self.error_caption)

    # --- the form

    def shown_form(self):
        form = self.case.probe.now(self.form)
        if form is None:
            raise Failure(f"the form of {self.name} is not shown")
        return form

    def form_shown(self):
        return self.form is not None and self.case.probe.now(self.form) is not None

    def picture(self):
        return self.shown_form().child(PICTURE_CLASS)

    def point(self, x, y):
        """A point of the picture, on the screen."""
        return self.picture().at(x, y)

    def keys(self, *keys):
        """Keys for the form, with the pointer over its picture's top-left corner, away from the
        middle where boxes show."""
        self.case.press(self.form, self.point(20, 20), *keys)

    def press_and_move(self, start, end):
        self.case.display.press_and_move(self.point(*start), self.point(*end))

    def release(self):
        self.case.display.release()

    def drag(self, start, end, to_the_pixel=False):
        """A drag over the picture from START to END; TO_THE_PIXEL, with each corner found as a person
        finds an exact pixel: the pointer put a little off it and brought onto it with the arrow keys."""
        if not to_the_pixel:
            self.case.display.drag(self.point(*start), self.point(*end))
            return
        for (x, y), button in ((start, "mousedown"), (end, "mouseup")):
            off = self.point(x - ARROWS_OFF[0], y - ARROWS_OFF[1])
            self.case.display.move(*off)
            self.case.press(self.form, off, *ARROWS_ONTO)
            self.case.display.gesture((button, 1), GESTURE_STEP)

    def select(self, start=(30, 40), end=(130, 100), title=None, to_the_pixel=False):
        """A drag over the picture, and whatever the tool asks before it saves; the box that
        confirms or refuses is left to the caller."""
        self.drag(start, end, to_the_pixel)

    def usual_selection(self):
        """The usual selection, (30, 40) to (130, 100) of the picture, made as soon as the tool can
        take it: after a grab where it needs one (the test window must be open)."""
        if self.grabs_before_selecting:
            self.grab()
        self.select(*self.usual_drag)

    def save_completion(self, start, end):
        """A drag from START to END, held before its last input: returns that input, which
        completes the save, as a function, for a fault that must strike just after it."""
        self.press_and_move(start, end)
        return self.release

    def press_below_release_over_picture(self):
        """A press on the control along the bottom of the form, moved over the picture and let go
        there: neither a click on that control nor a selection."""
        below = self.shown_form().child(self.bottom_control).middle()
        self.case.display.gesture(("mousemove", *below), 0.3, ("mousedown", 1), 0.3,
                                  ("mousemove", *self.point(100, 100)), 0.3,
                                  ("mousemove", *self.point(200, 150)), 0.3, ("mouseup", 1))

    def wait_hidden_for_grab(self):
        self.case.probe.wait_gone(f"the form of {self.name} hiding for the grab", self.form)

    def wait_form_back(self):
        """The form shown again after a grab: the tool's own, not another window like it."""
        before = self.form
        back = self.wait_form()
        if back.handle != before.handle:
            raise Failure(f"a new window {back} came back after the grab instead of the form of {self.name}")
        return back

    # --- the region file

    def written_name(self, argument):
        """The file a run writes for its file argument."""
        return argument + ".cfg" if self.writes == "region-file-cfg" else argument

    def region_bytes(self, identity, left=30, top=40, width=100, height=60):
        return region_bytes(identity, left, top, width, height)

    def selection_bytes(self, identity=b"||", left=30, top=40, width=100, height=60):
        """What a save of that selection writes; IDENTITY is the grabbed window's (none before a
        grab)."""
        return self.region_bytes(identity, left, top, width, height)

    def previous_bytes(self, _identity=None, _region=None):
        """A file an earlier run left, for this one to replace (of another window, whatever window
        is named)."""
        return b"old.exe|OldClass|Old title\r\n1\r\n1\r\n2\r\n3\r\n4\r\n"

    # --- its boxes, as "Caption: text (buttons)" (texts as the table escapes them; "..." matches
    # any text)

    def instructions_box(self, shown):
        return None

    def created_box(self, shown):
        raise NotImplementedError

    def error_box(self, shown, reason):
        return (f'{self.error_caption}: Cannot write file "{shown}": {reason}.\\n\\n'
                "Choose OK to carry on, or Cancel to end the program." + OK_CANCEL)

    def please_select_box(self):
        return f"{self.box_caption}: Please select a region." + OK_ONLY

    def selection_boxes(self, exe="", class_name=""):
        """What a selection shows before its confirmation or error box, for a grab of a window of
        the executable EXE and the class CLASS_NAME (none before any grab)."""
        return []

    def boxes_before_selection(self, shown):
        """What the tool shows from its start to its confirmation or error box, that one left out."""
        return [box for box in [self.instructions_box(shown)] if box] + self.selection_boxes()

    def grab_boxes(self):
        """What a grab shows, answered, in order."""
        return []

    def boxes_through_grab(self, shown):
        """What the tool shows from its start to the end of a grab, answered, in order."""
        return [box for box in [self.instructions_box(shown)] if box] + self.grab_boxes()


class KeyEdition(Tool):
    """zonepick-keys: F7 grabs, F8 finishes, F9 aborts; plain boxes captioned like its form."""

    def await_form(self):
        self.case.answer(self.case.next_box(self.box_caption))
        self.wait_form()

    grab_key, finish_key, abort_key = "F7", "F8", "F9"

    def begin_grab(self, repeat=1):
        """The input that starts a grab, REPEAT times at once."""
        self.keys(*[self.grab_key] * repeat)

    def grab(self, activate=activate_target, repeat=1, when_back=None):
        """The grab's notice answered, the person's part (ACTIVATE) during the 5 s wait, the form
        back and its "Now select" box answered; WHEN_BACK(box) runs with that box still open."""
        self.begin_grab(repeat)
        self.case.answer(self.case.next_box(self.box_caption))
        self.wait_hidden_for_grab()
        activate(self.case)
        box = self.case.next_box(self.box_caption)
        self.wait_form_back()
        self.check_back(box)
        if when_back:
            when_back(box)
        self.case.answer(box)

    def check_back(self, box):
        pass

    def finish(self):
        self.keys(self.finish_key)
        return self.finish_key

    def abort(self):
        self.keys(self.abort_key)
        return self.abort_key

    def inputs_at_box(self, box):
        shown = self.case.probe.now(box)
        if shown is not None:
            self.case.press(box, shown.client.middle(), self.finish_key, self.abort_key)

    def usage_boxes(self):
        # It carries on to its instructions, which name no file, and only then ends.
        return super().usage_boxes() + [self.instructions_box("")]

    def grab_boxes(self):
        return [self.hide_notice_box(), self.now_select_box()]

    def instructions_box(self, shown):
        return (f"{self.box_caption}: Press <F7> to grab a region.\\r\\n...The grabbed region will be saved to: "
                + shown + OK_ONLY)

    def created_box(self, shown):
        return (f"{self.box_caption}: Created file {shown}\\r\\n"
                "Select another region again or press <F8> to close Zonepick." + OK_ONLY)

    def hide_notice_box(self):
        return (f"{self.box_caption}: Zonepick will hide itself now.\\r\\n"
                "Please activate the target window within 5 seconds and wait..." + OK_ONLY)

    def now_select_box(self):
        return f"{self.box_caption}: Now select the region to grab." + OK_ONLY


class MainTool(KeyEdition):
    """zonepick: the key edition's steps with topmost "Information" boxes and the title dialog
    after each selection."""

    box_caption = "Information"
    title_caption = "Edit Window Title"
    # The title dialog's OK, sent by the window watcher that is already running, is followed by
    # the save within about 5 ms.
    save_kill_delays = (0, 0.002, 0.004, 0.006, 0.008, 0.012, 0.03, 0.1)

    def await_form(self):
        box = self.case.next_box(self.box_caption)
        # Stays above every window, though the form does not yet.
        self.case.expect_topmost(box, "the instructions box")
        self.case.answer(box)
        self.wait_form()

    def check_back(self, box):
        # Back over every window, and so is its box.
        self.case.expect_topmost(self.form, "the form after the grab")
        self.case.expect_topmost(box, "the box after the grab")

    def select(self, start=(30, 40), end=(130, 100), title=None, to_the_pixel=False):
        self.drag(start, end, to_the_pixel)
        self.answer_title(title)

    def save_completion(self, start, end):
        # The drag's release only opens the title dialog; its OK saves.
        self.press_and_move(start, end)
        self.release()
        dialog = self.case.next_box(self.title_caption)
        return lambda: self.case.probe.answer(dialog, OK)

    def answer_title(self, title=None):
        """Answers the title dialog: None keeps the preset title, else TITLE replaces it."""
        dialog = self.case.next_box(self.title_caption)
        if title is not None:
            self.edit_title(dialog, ("End", "shift+Home"), title)
        self.case.answer(dialog)
        return dialog

    def edit_title(self, dialog, keys=(), text=None):
        """KEYS, then TEXT typed, into the title dialog's field, as a person types: where the
        pointer stands, over the dialog."""
        middle = self.case.probe.now(dialog).client.middle()
        if keys:
            self.case.press(dialog, middle, *keys)
        if text:
            self.case.type(dialog, middle, text)

    def title_note(self, dialog):
        """The title dialog as shown now: the text in its field and the line under the field (the
        last of its static texts, after the prompt), as bytes."""
        shown = self.case.probe.now(dialog)
        if shown is None:
            raise Failure("the title dialog is not shown")
        return shown.edit, shown.statics.rsplit(b"\n", 1)[-1]

    def instructions_box(self, shown):
        return (f"{self.box_caption}: Press <F7> to grab a region.\\r\\n...\\r\\n"
                "The grabbed region will be saved to: \\r\\n" + shown + OK_ONLY)

    def title_box(self, exe="", class_name=""):
        return f"{self.title_caption}: Executable: {exe}\\r\\nWindow class: {class_name}\\r\\n..." + OK_CANCEL

    def created_box(self, shown):
        return f"{self.box_caption}: Created file {shown}\\r\\n\\r\\nIf you are not satisfied..." + OK_ONLY

    def selection_boxes(self, exe="", class_name=""):
        return [self.title_box(exe, class_name)]


class LabelEdition(Tool):
    """zonepick-label: an ordinary maximised window; a left click on its yellow label grabs, a
    right click aborts, closing finishes."""

    bottom_control = LABEL_CLASS

    def label(self):
        return self.shown_form().child(LABEL_CLASS)

    def click_label(self, button=1):
        self.case.display.click(*self.label().middle(), button)

    def begin_grab(self, repeat=1):
        for _ in range(repeat):
            self.click_label(1)

    def grab(self, activate=activate_target, repeat=1):
        """A left click on the label, the person's part during the wait, the form back and its
        picture blinked."""
        self.begin_grab(repeat)
        self.wait_hidden_for_grab()
        activate(self.case)
        self.wait_form_back()
        self.wait_blinked()

    def wait_blinked(self):
        """The picture vanishes three times for 100 ms after the grab: once it has stayed shown
        for longer than a step, the blink is over."""
        def steady():
            form = self.case.probe.now(self.form)
            return (form is not None and any(name == PICTURE_CLASS for name, _ in form.children)
                    and form.age() > 0.3)
        wait_until("the picture's blink", steady)

    def right_click_during_the_blink(self):
        """A grab, and during the blink after it a right click on the label with, queued behind it,
        a left click on the label and a drag over the picture."""
        self.click_label(1)
        self.wait_hidden_for_grab()
        self.wait_form_back()
        label = self.label().middle()
        # The picture fills the client area above the label, shown or not.
        client = self.shown_form().client
        self.case.display.gesture(("mousemove", *label, "click", 3, "click", 1,
                                   "mousemove", *client.at(50, 50), "mousedown", 1,
                                   "mousemove", *client.at(150, 120), "mouseup", 1))

    def abort(self):
        self.click_label(3)
        return "right click"

    def inputs_at_box(self, box):
        # Closing is no input at a box: a close goes to the box, not to the form under it.
        if self.form_shown():
            self.click_label(3)

    def created_box(self, shown):
        return f"{self.box_caption}: Created file {shown}\\r\\nClose Zonepick to continue." + OK_ONLY


class Prototype(Tool):
    """zonepick-proto: a designed form captioned MainForm with a Grab button under the picture; it
    writes one line of coordinates when given two arguments, and always ends with exit code 0."""

    form_caption = "MainForm"
    bottom_control = BUTTON_CLASS
    grabs_before_selecting = True
    # From lower right to upper left: its file holds left top right bottom, which only a
    # normalised selection gets right.
    usual_drag = ((130, 100), (30, 40))
    writes_identity = False
    abort_exit = 0
    abort_words = "closed, exit code 0 (the proto has no other)"

    def grab_button(self):
        return self.shown_form().child(BUTTON_CLASS)

    def begin_grab(self, repeat=1):
        for _ in range(repeat):
            self.case.display.click(*self.grab_button().middle())

    def grab(self, activate=activate_target, repeat=1):
        """A click on Grab, the person's part during the wait with the pointer left standing over
        the target (the capture draws the cursor in), the form back."""
        self.begin_grab(repeat)
        self.wait_hidden_for_grab()
        activate(self.case)
        if getattr(self.case, "target", None) is not None and self.case.probe.now(self.case.target.window):
            self.case.display.move(*self.case.target.client().at(100, 80))
        self.wait_form_back()

    def abort(self):
        """It has no abort: a close, and its exit code is 0 all the same."""
        return self.finish()

    def file_arguments(self, argument):
        # It writes only when it is given a second argument, whatever that is.
        return [argument, "second"]

    def usage_boxes(self):
        return []

    def coordinates(self, left=30, top=40, right=130, bottom=100):
        return b"%d %d %d %d" % (left, top, right, bottom)

    def selection_bytes(self, _identity=None, left=30, top=40, width=100, height=60):
        return self.coordinates(left, top, left + width, top + height)

    def previous_bytes(self, _identity=None, _region=None):
        return b"1 2 3 4"

    def please_select_box(self):
        """None: it finishes whether or not anything was selected."""
        return None

    def created_box(self, shown):
        return f"{self.box_caption}: {shown}" + OK_ONLY

    def error_box(self, shown, reason):
        return f'{self.error_caption}: Cannot write file "{shown}": {reason}.' + OK_ONLY


DRIVERS = {cls.__name__: cls for cls in (MainTool, KeyEdition, LabelEdition, Prototype, Finder)}


def pickers():
    """tools.json's entries of the tools a person picks a region with: a form and its picture."""
    return [entry for entry in tool_list.tools()
            if entry.get("driver") in DRIVERS and issubclass(DRIVERS[entry["driver"]], Tool)]


def key_editions():
    """tools.json's entries of the pickers a person drives with F7, F8 and F9."""
    return [entry for entry in pickers() if issubclass(DRIVERS[entry["driver"]], KeyEdition)]


def picker_keys():
    """Every key a picker takes (grab, finish, abort), once each."""
    drivers = [DRIVERS[entry["driver"]] for entry in key_editions()]
    return list(dict.fromkeys(key for cls in drivers for key in (cls.grab_key, cls.finish_key, cls.abort_key)))


def finders():
    """tools.json's entries of the programs a script runs after a pick to find the window again."""
    return [entry for entry in tool_list.tools() if entry.get("driver") == Finder.__name__]


def driver(case, name):
    """The driver of the tool NAME for CASE."""
    for entry in tool_list.tools():
        if entry["name"] == name:
            return DRIVERS[entry["driver"]](case, entry)
    raise Failure(f"tools.json has no tool named {name}")
