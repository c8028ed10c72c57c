"""zonepick-find end to end where a script could once be told more than happened: a malformed
value, a line that could not be written, a click on a window that waits for its box, a file that
names no window, a file saved with a byte order mark, a click kind given apart. Each run's exit code
and both streams are checked byte for byte, and the clicks where the target wrote them down."""

import os
import subprocess

from tests.harness.deadline import Failure, Stopwatch
from tests.harness.drivers import driver
from tests.harness.target import Target, region_bytes
from tests.e2e.cases_zonepick_find import CENTRE, REGION, expect_clicks, found_line


def malformed_values(case):
    """Every value the command line cannot take is refused with exit code 4 and the usage hint,
    before any window is looked for or clicked: a wait no number parser reads whole, and a click
    kind given as an argument of its own."""
    target = Target(case, record_clicks=True)
    find = driver(case, "zonepick-find")
    region = find.write_region_file(REGION)
    for wait in ("1..", "1.2.3"):
        find.run("--click", "--wait", wait, region).expect(4, err=find.bad_command_line(
            f'--wait takes seconds, at most 86400, such as 5 or 0.5, not "{wait}"'))
    find.run("--click", "left", region).expect(
        4, err=find.bad_command_line('--click takes its kind after an "=": --click=left'))
    expect_clicks(case, target, [])
    find.run("--click=left", region).expect(0, found_line(find, target))
    expect_clicks(case, target, [("left", *CENTRE)])


def small_volume(case):
    """A folder of the case that is a volume of one page, already full; its Linux path."""
    folder = os.path.join(case.dir, "full")
    os.makedirs(folder)
    if subprocess.run(["mount", "-t", "tmpfs", "-o", "size=4k", "zonepick-find-full", folder]).returncode:
        raise Failure("cannot mount a small volume (root?)")
    case.at_end.append(lambda: subprocess.run(["umount", folder]))
    with open(os.path.join(folder, "filler"), "wb") as filler:
        filler.write(b"x" * 4096)
    return folder


def unwritable_output(case):
    """Standard output on a full disk, or on a handle open only for reading: the window is found
    and clicked as asked, but the line never arrives, and exit code 7 with a line on standard error
    says so instead of the 0 that promises the line."""
    target = Target(case, record_clicks=True)
    find = driver(case, "zonepick-find")
    region = find.write_region_file(REGION)
    read_only = os.path.join(case.dir, "read-only.txt")
    open(read_only, "wb").close()
    with open(read_only, "rb") as output:
        find.run(region, stdout=output).expect(7, err=find.output_failed())
    full = os.path.join(small_volume(case), "found.txt")
    with open(full, "wb") as output:
        find.run("--click", region, stdout=output).expect(7, err=find.output_failed())
    case.expect_bytes(full, b"")
    expect_clicks(case, target, [("left", *CENTRE)])


def waiting_for_its_box(case):
    """A window that a box of its own disabled takes no click, though Windows takes the input: the
    click is refused with exit code 5, naming the box, and nothing is clicked."""
    target = Target(case, record_clicks=True, box="Save As")
    find = driver(case, "zonepick-find")
    find.run("--click", find.write_region_file(REGION)).expect(5, err=find.waiting_for_box("Save As"))
    expect_clicks(case, target, [])


def names_no_window(case):
    """The file a picker writes when no window was in front: exit code 2 at once, saying so,
    however long --wait would have looked."""
    Target(case)
    find = driver(case, "zonepick-find")
    watch = Stopwatch()
    find.run("--wait", "30", find.write_region_file(REGION, identity=b"||")).expect(2, err=find.names_no_window())
    if watch.seconds() > 10:
        case.fail(f"it looked for {watch.seconds():.0f} s before it said so")


def byte_order_mark(case):
    """A region file saved by PowerShell's Set-Content -Encoding UTF8 or Unicode: refused with exit
    code 4, naming the encoding, rather than looked for as an executable whose name starts with the
    mark."""
    Target(case)
    find = driver(case, "zonepick-find")
    text = region_bytes(Target.identity(), *REGION)
    for encoding, written in (("UTF-8", b"\xEF\xBB\xBF" + text), ("UTF-16", text.decode("cp1252").encode("utf-16"))):
        region = find.write_region_file(text=written)
        find.run(region).expect(4, err=find.byte_order_mark(region, encoding))


CASES = [
    ("zonepick-find-malformed-values", malformed_values),
    ("zonepick-find-unwritable-output", unwritable_output),
    ("zonepick-find-waiting-for-its-box", waiting_for_its_box),
    ("zonepick-find-names-no-window", names_no_window),
    ("zonepick-find-byte-order-mark", byte_order_mark),
]
