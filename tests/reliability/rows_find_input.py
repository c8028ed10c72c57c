"""What zonepick-find types: a --key that names no key is refused before anything is clicked or
typed; a key that closes the window is done; a window that closes or stops answering in the middle
of the typing is told with how much went in."""

from tests.harness.target import CLICKS, Target

from cell import FINDERS, TARGET_TITLE, Row


def typed_lines(cell):
    """What the test window read besides clicks."""
    return [line for line in cell.case.target.received() if line.split()[0] not in CLICKS]


def bad_key_name(cell):
    """--type and a good --key come before it on the command line; none of them is sent."""
    cell.use_region_file("previous")
    cell.open_target()
    cell.run_find("--type", "abc", "--key", "enter", "--key", "ctrl+q+", *cell.arguments)
    cell.expect_refused("previous", 4, cell.tool.bad_key("ctrl+q+"))
    if typed_lines(cell):
        cell.case.fail(f"typed: {typed_lines(cell)}")


def key_closes_the_window(cell):
    """--key alt+f4 after the click closes the window, which took the key: exit code 0, the window
    gone."""
    cell.use_region_file("previous")
    target = cell.open_target()
    cell.run_find("--key", "alt+f4", *cell.arguments)
    cell.case.probe.wait_gone("the window alt+f4 closed", target.window)
    cell.expect_found(what="the region's centre clicked, then alt+f4 pressed: the window closed, where the region "
                           "was printed, exit code 0")


def window_goes_while_typed(cell, how, error):
    """The test window closes or stops answering (HOW) once 3 of the characters of `--type abcdef`
    arrived: exit code 5, the count saying how much went in, which is what the window read."""
    cell.use_region_file("previous")
    Target(cell.case, TARGET_TITLE, record_clicks=True, also=[(f"{how}-after", 3)])
    cell.run_find("--type", "abcdef", *cell.arguments, click=False)
    cell.expect_refused("previous", 5, cell.tool.error(error), "typing stopped")
    if typed_lines(cell) != ["char 0061", "char 0062", "char 0063"]:
        cell.case.fail(f"the window read {typed_lines(cell)}, not the first 3 characters")


ROWS = [
    Row("find-bad-key-name", "`--key ctrl+q+`, after `--type abc --key enter`: no key of that name", bad_key_name,
        FINDERS),
    Row("find-key-closes", "`--key alt+f4`: the key closes the window", key_closes_the_window, FINDERS),
    Row("find-closes-while-typed", "The window closes once 3 characters of `--type abcdef` arrived",
        window_goes_while_typed, FINDERS, ("close", "the window closed after 3 characters and 0 keys")),
    Row("find-hangs-while-typed", "The window stops answering once 3 characters of `--type abcdef` arrived",
        window_goes_while_typed, FINDERS,
        ("hang", "typing stopped after 3 characters and 0 keys sent, the last not yet read when the window "
                 "stopped answering")),
]
