"""zonepick-find's stages end to end, against the test window that writes down each click,
character and key as it arrives: a click whose change comes at once, waited for in the stage after
it (where a second call misses it); a key that closes the window, then a wait until it has gone; a
file's text typed with characters outside every code page; a stage that fails, named."""

import os

from tests.harness.drivers import driver
from tests.harness.target import Target

# In the top-left quadrant, which --turns-on-click turns magenta at the click.
REGION = (20, 20, 80, 60)



def sees_a_change_at_once(case):
    """--click, then --then --until-changes on the same region: the change the click made at once is
    seen (exit 0, both stages' lines); a second call's wait, whose first look comes after the
    change, sees none (exit 6)."""
    target = Target(case, record_clicks=True, also=["turns-on-click"])
    find = driver(case, "zonepick-find")
    region = find.write_region_file(REGION)
    client = target.client()
    line = find.line(client.left + REGION[0], client.top + REGION[1], *REGION[2:])
    find.run("--click", region, "--then", "--wait", "3", "--until-changes", region).expect(0, line * 2)
    target.expect_received([f"left {REGION[0] + REGION[2] // 2} {REGION[1] + REGION[3] // 2}"])
    target.close()
    case.probe.wait_gone("the first test window", target.window)

    again = Target(case, record_clicks=True, also=["turns-on-click"])
    find.run("--click", region).expect(0, line)
    find.run("--wait", "1", "--until-changes", region).expect(6, err=find.error(
        "the region did not come to look as asked: it did not change (waited 1000 ms)"))
    again.expect_received([f"left {REGION[0] + REGION[2] // 2} {REGION[1] + REGION[3] // 2}"])


def waits_until_the_window_it_closed_has_gone(case):
    """--key alt+f4, then --then --until-closed: the key that closed the window counts as pressed,
    the wait ends when the window has gone (exit 0, both lines), and the window is gone."""
    target = Target(case, record_clicks=True)
    find = driver(case, "zonepick-find")
    region = find.write_region_file(REGION)
    client = target.client()
    line = find.line(client.left + REGION[0], client.top + REGION[1], *REGION[2:])
    run = find.run("--key", "alt+f4", region, "--then", "--wait", "5", "--until-closed", region)
    # The last stage's line is the window as it was found, or empty when it had gone already.
    if run.out not in (line * 2, line + b"\r\n"):
        case.fail(f"the run printed {run.out!r}, expected two lines of {line!r}")
    run.expect(0, run.out)
    target.expect_received(["key 73 alt"])
    case.probe.wait_gone("the test window", target.window)


def types_a_file_outside_every_code_page(case):
    """--type-file: a UTF-8 file with a byte order mark, characters no code page holds and a line
    break, typed as the characters themselves and Enter."""
    target = Target(case, record_clicks=True)
    find = driver(case, "zonepick-find")
    region = find.write_region_file(REGION)
    text = os.path.join(case.dir, "text.txt")
    with open(text, "wb") as f:
        f.write("\ufeff\u03a9\u2014\u20ac\U0001F600\r\nx".encode("utf-8"))
    client = target.client()
    find.run("--type-file", case.windows_path(text), region).expect(
        0, find.line(client.left + REGION[0], client.top + REGION[1], *REGION[2:]))
    target.expect_received(["char 03A9", "char 2014", "char 20AC", "char D83D", "char DE00",
                                   "key 0D -", "char 000D", "char 0078"])


def names_the_stage_that_failed(case):
    """A stage whose window is not open ends the call with its code (2) and a line that starts with
    its number; the stage before it printed its line and did its click."""
    target = Target(case, record_clicks=True)
    find = driver(case, "zonepick-find")
    region = find.write_region_file(REGION)
    identity = Target.identity("No such window")
    missing = find.write_region_file(REGION, identity, path=os.path.join(case.dir, "missing.txt"))
    client = target.client()
    find.run("--click", region, "--then", "--wait", "0.5", missing).expect(
        2, find.line(client.left + REGION[0], client.top + REGION[1], *REGION[2:]),
        err=find.error(b'stage 2: no window matches "' + identity + b'" (waited 500 ms)'))
    target.expect_received([f"left {REGION[0] + REGION[2] // 2} {REGION[1] + REGION[3] // 2}"])


CASES = [
    ("zonepick-find-stages-see-a-change-at-once", sees_a_change_at_once),
    ("zonepick-find-stages-wait-until-the-window-has-gone", waits_until_the_window_it_closed_has_gone),
    ("zonepick-find-types-a-file-outside-every-code-page", types_a_file_outside_every_code_page),
    ("zonepick-find-stages-name-the-stage-that-failed", names_the_stage_that_failed),
]
