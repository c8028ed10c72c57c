"""zonepick-find end to end, run as a script runs it: a region picked with zonepick found again
and clicked with real input where the test window records its clicks; two windows of one identity;
a window that opens while it waits; a minimised window; a window covered where the click would go;
a bad command line and a bad file. Each run's exit code and both streams are checked byte for byte,
and the clicks where the target wrote them down, in its client coordinates."""

import os

from tests.harness.deadline import Stopwatch, quiet_for, wait_until
from tests.harness.drivers import driver
from tests.harness import user_guide
from tests.harness.target import Target

# Left, top, width and height: odd sizes, so that the centre rounds down, to (81, 72).
REGION = (31, 41, 101, 63)
CENTRE = (31 + 101 // 2, 41 + 63 // 2)


def found_line(find, target):
    """The default line for REGION of TARGET as it stands now: its top-left corner on the screen
    and its size."""
    client = target.client()
    return find.line(client.left + REGION[0], client.top + REGION[1], REGION[2], REGION[3])


def expect_clicks(case, target, expected, since=0):
    """The clicks TARGET received after its first SINCE ones are EXPECTED."""
    got = target.clicks()[since:]
    if got != expected:
        case.fail(f"the window '{target.title}' received the clicks {got}, expected {expected}")


def expect_in_front(target, what):
    """The window is restored and in front, as the watcher reports it a moment later."""
    wait_until(f"{what}: the window restored and in front",
               lambda: not target.now().minimised and target.now().foreground, 5)


def pick_then_click(case):
    """zonepick picks the region; zonepick-find prints where it is on the screen without touching
    anything, then, with another window in front over the region, brings the window to the front and
    clicks the exact pixel of the region's centre."""
    target = Target(case, record_clicks=True)
    region = os.path.join(case.dir, "region.txt")
    tool = driver(case, "zonepick").start(case.windows_path(region))
    tool.grab()
    tool.select((31, 41), (132, 104))
    case.answer(tool.next_box())
    tool.finish()
    tool.expect_exit(0)
    case.expect_bytes(region, tool.region_bytes(Target.identity(), *REGION))

    # The person's click during the grab is the last one before zonepick-find's.
    picked = len(target.clicks())
    find = driver(case, "zonepick-find")
    find.run(case.windows_path(region)).expect(0, found_line(find, target))
    expect_clicks(case, target, [], picked)
    # Not on top: another program's window, opened later, lies over the region's centre.
    other = Target(case, "Another program", place=(350, 250, 200, 150), record_clicks=True)
    client = target.client()
    find.run("--click", "--format", "%cx %cy %ox %oy %i %t", case.windows_path(region)).expect(
        0, b"%d %d %d %d %d " % (client.left + CENTRE[0], client.top + CENTRE[1], client.left, client.top,
                                 target.handle()) + Target.TITLE.encode() + b"\r\n")
    expect_clicks(case, target, [("left", *CENTRE)], picked)
    expect_clicks(case, other, [])
    expect_in_front(target, "after --click")


def two_windows_of_one_identity(case):
    """Two windows that the file's line matches: refused without --first, which takes the one in
    front, whichever that is."""
    first = Target(case, place=(100, 150, 320, 240))
    second = Target(case, place=(500, 400, 320, 240))
    find = driver(case, "zonepick-find")
    region = find.write_region_file(REGION)
    find.run(region).expect(3, err=find.several_windows(2, Target.identity()))
    for target in (second, first):
        target.bring_to_front()
        find.run("--first", region).expect(0, found_line(find, target))


def waits_for_the_window(case):
    """Without a window, --wait looks until its time is up; a window that opens 2 s into the wait
    is found as soon as it shows, long before the wait is over."""
    find = driver(case, "zonepick-find")
    region = find.write_region_file(REGION)
    watch = Stopwatch()
    find.run("--wait", "1", region).expect(2, err=find.no_window(Target.identity(), 1000))
    if watch.seconds() < 1:
        case.fail(f"it gave up after {watch.seconds():.1f} s of a 1 s wait")
    find.launch("--wait", "60", region)
    if quiet_for(2, lambda: find.process.poll() is not None):
        case.fail("it ended before the window opened")
    target = Target(case)
    find.ended(seconds=15).expect(0, found_line(find, target))


def minimised_window(case):
    """A minimised window is found, but it has no place on the screen to give: refused unless
    --activate restores it, and then the line is where the restored window is."""
    target = Target(case, record_clicks=True)
    find = driver(case, "zonepick-find")
    region = find.write_region_file(REGION)
    target.minimise()
    find.run(region).expect(5, err=find.minimised())
    if not target.now().minimised:
        case.fail("the window was restored without --activate")
    run = find.run("--activate", region)
    expect_in_front(target, "after --activate")
    run.expect(0, found_line(find, target))
    if target.client().left != Target.PLACE[0] or target.client().top != Target.PLACE[1]:
        case.fail(f"the window was restored at {target.client()}, not where it was")
    expect_clicks(case, target, [])


def covered_centre(case):
    """A window that stays above all others covers the region's centre: the click is refused and
    nothing receives it; once that window has closed, the click lands."""
    target = Target(case, record_clicks=True)
    cover = Target(case, "Always on top", place=(350, 250, 100, 100), record_clicks=True, topmost=True)
    find = driver(case, "zonepick-find")
    region = find.write_region_file(REGION)
    client = target.client()
    find.run("--click", region).expect(
        5, err=find.covered(client.left + CENTRE[0], client.top + CENTRE[1], "Always on top"))
    expect_clicks(case, target, [])
    expect_clicks(case, cover, [])
    cover.close()
    case.probe.wait_gone("the window on top", cover.window)
    find.run("--click", region).expect(0, found_line(find, target))
    expect_clicks(case, target, [("left", *CENTRE)])


def usage(case):
    """--help and /? print the same usage, each line ended by CR LF, starting with the command line
    the user guide shows; every option it lists is in the guide's table of options, and every
    option the table lists is in the usage."""
    find = driver(case, "zonepick-find")
    usage = find.usage()
    find.run("/?").expect(0, usage)
    if not usage.endswith(b"\r\n") or b"\n" in usage.replace(b"\r\n", b""):
        case.fail(f"the usage has lines not ended by CR LF: {usage!r}")
    first = usage.split(b"\r\n", 1)[0].decode("cp1252")
    if first != f"Usage: {user_guide.finder_command_line()}":
        case.fail(f"the usage starts '{first}', and the guide shows '{user_guide.finder_command_line()}'")
    listed, documented = find.usage_options(usage), user_guide.finder_options()
    problems = [f"{words} {', '.join(sorted(names))}" for words, names in [
        ("the usage lists, and the guide's table of options lacks,", listed - documented),
        ("the guide's table of options lists, and the usage lacks,", documented - listed)] if names]
    if problems:
        case.fail("; ".join(problems))


def bad_input(case):
    """A wrong option and a wrong file each end with exit code 4 and one line on standard error
    that says what is wrong, and nothing is clicked."""
    find = driver(case, "zonepick-find")
    target = Target(case, record_clicks=True)
    region = find.write_region_file(text=Target.identity() + b"\r\n1\r\n31\r\n41\r\nx\r\n63\r\n")
    find.run("--click", "--bogus", region).expect(4, err=find.bad_command_line("there is no option --bogus"))
    find.run("--click", region).expect(
        4, err=find.not_a_region_file(region, 5, '"x" is no whole number (the width)'))
    expect_clicks(case, target, [])


CASES = [
    ("zonepick-find-pick-then-click", pick_then_click),
    ("zonepick-find-two-windows", two_windows_of_one_identity),
    ("zonepick-find-wait", waits_for_the_window),
    ("zonepick-find-minimised", minimised_window),
    ("zonepick-find-covered", covered_centre),
    ("zonepick-find-usage", usage),
    ("zonepick-find-bad-input", bad_input),
]
