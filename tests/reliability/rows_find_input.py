"""What zonepick-find types: a --key that names no key is refused before anything is clicked or
typed."""

from tests.harness.target import CLICKS

from cell import FINDERS, Row


def bad_key_name(cell):
    """--type and a good --key come before it on the command line; none of them is sent."""
    cell.use_region_file("previous")
    cell.open_target()
    cell.run_find("--type", "abc", "--key", "enter", "--key", "ctrl+q+", *cell.arguments)
    cell.expect_refused("previous", 4, cell.tool.bad_key("ctrl+q+"))
    typed = [line for line in cell.case.target.received() if line.split()[0] not in CLICKS]
    if typed:
        cell.case.fail(f"typed: {typed}")


ROWS = [
    Row("find-bad-key-name", "`--key ctrl+q+`, after `--type abc --key enter`: no key of that name", bad_key_name,
        FINDERS),
]
