"""Faults while the file is written: a full disk, the folder gone, the process killed between the
temporary file and the replace."""

import os
import shutil
import subprocess

from tests.harness.deadline import Failure, after

from cell import Row, escape, file_text


def full_disk(cell):
    """The scratch folder becomes a volume of one page, which the previous file fills: the
    temporary file can be made, its bytes cannot be written."""
    case = cell.case
    if subprocess.run(["mount", "-t", "tmpfs", "-o", "size=4k", "zonepick-full", case.dir]).returncode:
        raise Failure("cannot mount a small volume (root?)")
    case.at_end.append(lambda: subprocess.run(["umount", case.dir]))
    os.chdir(case.dir)
    cell.file_cell(cell.in_dir("region.txt"), "refused", "Disk full")


def folder_removed(cell):
    def remove_the_folder():
        shutil.rmtree(os.path.dirname(cell.written))
    cell.file_cell(cell.in_dir("gone\\region.txt"), "refused", "Path not found", setup="removed",
                   after_start=remove_the_folder)


def kill_round(cell, delay, offset):
    """The tool started, a selection at a place of its own so that its bytes differ from the
    file's, the tool killed DELAY after the input that completes the save. Returns the bytes the
    save writes, as the table shows them."""
    tool, case = cell.tool, cell.case
    cell.start_tool(*cell.arguments)
    if tool.grabs_before_selecting:
        tool.grab()
    complete = tool.save_completion((10 + offset, 10), (60 + offset, 50))
    killer = after(delay, tool.process.kill)
    complete()
    killer.join()
    tool.process.wait()
    # A box the killed tool showed at the last moment is no box the next round answers: once the
    # watcher saw the form destroyed, it has reported every box that went with it.
    tool.wait_destroyed()
    case.skip_boxes()
    return escape(tool.selection_bytes(b"||", 10 + offset, 10, 50, 40))


def killed_mid_save(cell):
    cell.use_region_file("previous")
    outcomes = []
    # Densest around the save: the cell fails when no kill left the old file, or none the new one.
    delays = cell.tool.save_kill_delays
    for round, delay in enumerate(delays, 1):
        with open(cell.written, "rb") as f:
            old = escape(f.read())
        new = kill_round(cell, delay, round * 5)
        with open(cell.written, "rb") as f:
            now = escape(f.read())
        if now not in (old, new):
            raise Failure(f"after the kill {delay} s after the save's input the file is neither old nor "
                          f"new: {now}")
        outcomes.append("old" if now == old else "new")
    cell.kills = outcomes
    # A killed process may leave its temporary file; the next save must work beside them all the same.
    cell.killed = True
    cell.case.mark = cell.case.probe.mark()
    cell.case.taken = 0
    cell.file_cell(cell.in_dir("region.txt"), "saved")
    saved = cell.expected
    cell.expect(f"after each of {len(delays)} kills (0 to {delays[-1]:g} s after the input that completes "
                "the save) the old or the new bytes, never a mix, and both among the rounds; temporary "
                "files of killed runs may stay; then a save works: saved, exit code 0",
                saved["boxes"], file_text(cell.new_bytes()), "none besides temporary files of killed runs",
                saved["exit"])
    # A sweep whose kills all land on one side of the replace never tried the replace itself.
    for outcome in ("old", "new"):
        if outcome not in outcomes:
            raise Failure(f"no kill left the {outcome} file: the kills missed the save")


ROWS = [
    Row("full-disk", "The disk is full (a volume of 4 KiB that the previous file fills)", full_disk),
    Row("folder-removed", "The file's folder, with the previous file, is removed between the start and "
        "the save", folder_removed),
    Row("killed-mid-save", "The process is killed (kill -9) at a sweep of moments around the save, one "
        "round per moment; then a normal save", killed_mid_save),
]
