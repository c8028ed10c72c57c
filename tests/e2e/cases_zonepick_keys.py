"""zonepick-keys.exe end to end: its plain boxes, a real grab from the target's own device
context, a real drag, the region file's bytes and both exit codes."""

import os

from tests.harness.drivers import driver
from tests.harness.target import Target, expect_target_picture


def grab_select_and_finish(case):
    region = os.path.join(case.dir, "region.txt")
    Target(case)
    tool = driver(case, "zonepick-keys").start(case.windows_path(region))
    tool.grab()
    expect_target_picture(case, tool.picture())
    tool.select((130, 100), (30, 40))
    case.answer(case.next_box("Zonepick"))
    case.expect_bytes(region, tool.region_bytes(Target.identity()))
    tool.finish()
    tool.expect_exit(0)


def f9_aborts(case):
    region = os.path.join(case.dir, "region.txt")
    tool = driver(case, "zonepick-keys").start(case.windows_path(region))
    tool.abort()
    tool.expect_exit(1)
    case.expect_no_file(region)


CASES = [
    ("zonepick-keys-grab-select-finish", grab_select_and_finish),
    ("zonepick-keys-f9-aborts", f9_aborts),
]
