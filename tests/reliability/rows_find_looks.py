"""zonepick-find's looks at the region when something is wrong: a picture to wait for that cannot be
the region's, a picture that cannot be saved, the window closing while the region is watched, and
--wait 0 with each way of waiting. The region file lies beside the case's logs, so the cell's file
is the picture the row is about; where the row is about the name a picture is saved under, the
cell's file is the region file, and the pictures are leftovers. A --save-image that names what the
run reads, by another spelling; a name Windows drops the trailing dot of; a wait that runs out and
a last look that cannot be saved."""

from tests.harness.deadline import Failure, quiet_for
from tests.harness.pictures import Bmp
from tests.harness.target import Target

from cell import FIND_REGION, FINDERS, TARGET_TITLE, Row


def region_beside_logs(cell):
    """The region file of the test window's FIND_REGION, by its Windows name."""
    return cell.tool.write_region_file(FIND_REGION, Target.identity(TARGET_TITLE),
                                       path=cell.case.log("region-file"))


def bmp(width, height, dpi=72, colour="0000FF"):
    """A BMP file of one colour, blue unless told, written as any program writes one: at 72 DPI by
    default."""
    return Bmp(width, height, lambda x, y: colour).bytes(dpi)


def reference(cell, setup, error, options=("--wait", "5", "--until-looks"), name="ref.png"):
    """OPTIONS, by default a wait with --until-looks, before a REF, NAME in the state SETUP: exit
    code 4 before any look or click, ERROR(REF) on standard error, the REF as it was."""
    ref = cell.in_dir(name)
    cell.use_file(ref, setup)
    cell.open_target()
    cell.run_find(*options, ref, region_beside_logs(cell))
    cell.expect_refused(setup, 4, cell.tool.error(error(ref)))


def save_refused(cell, name, setup, reason):
    """--save-image into NAME in the state SETUP: exit code 5 naming the file and the system's
    reason, the older file as it was, nothing clicked."""
    cell.use_file(cell.in_dir(name), setup)
    cell.open_target()
    cell.run_find("--save-image", cell.in_dir(name), region_beside_logs(cell))
    cell.expect_refused(setup, 5, cell.tool.error(f'Cannot write file "{cell.in_dir(name)}": {reason}'))


def closes_during_wait(cell):
    """The window closes 1 s into a wait for the region to change: exit code 2 at once."""
    cell.use_region_file("previous")
    target = cell.open_target()
    run = cell.tool.launch("--click", "--wait", "20", "--until-changes", *cell.arguments)
    if quiet_for(1, lambda: run.process.poll() is not None):
        raise Failure("zonepick-find ended before the window closed")
    target.close()
    ended = run.ended(seconds=10)
    cell.streams = (ended.out, ended.err)
    cell.exit = f"{ended.code} (by itself)"
    cell.expect_refused("previous", 2, cell.tool.error("the window closed while its region was watched"),
                        "ended when the window closed")


def wait_0(cell, until):
    """--wait 0 takes one look: a REF saved of the region just before is matched, and the region
    found and clicked; a change or stillness cannot be seen in one look, exit code 6."""
    cell.use_region_file("previous")
    cell.open_target()
    options = {"looks": ["--until-looks", cell.case.windows_path(cell.case.log("ref.png"))],
               "changes": ["--until-changes"], "still": ["--until-still", "100"]}[until]
    if until == "looks":
        left, top = Target.PLACE[0] + FIND_REGION[0], Target.PLACE[1] + FIND_REGION[1]
        cell.tool.run("--save-image", options[1], *cell.arguments).expect(
            0, cell.tool.line(left, top, *FIND_REGION[2:]))
    cell.run_find("--wait", "0", *options, *cell.arguments)
    if until == "looks":
        cell.expect_found()
        return
    what = "it did not change" if until == "changes" else "it did not stay still for 100 ms"
    cell.expect_refused("previous", 6, cell.tool.error(f"the region did not come to look as asked: {what}"),
                        "one look, not as asked")


def save_over_what_is_read(cell, read, spelling, what):
    """--save-image names the region file (READ "region") or the REF that --until-looks compares
    with (READ "ref"), by the other SPELLING of its name: exit code 4 before any window is looked
    for, both files as they were."""
    cell.use_region_file("previous")
    cell.open_target()
    compared = []
    shown = cell.in_dir("region.txt")
    if read == "ref":
        shown = cell.in_dir("ref.png")
        with open(cell.unix_path(shown), "wb") as f:
            f.write(bmp(*FIND_REGION[2:]))
        compared = ["--until-looks", shown]
    named = cell.in_dir(spelling)
    cell.run_find(*compared, "--save-image", named, *cell.arguments)
    cell.expect_refused("previous", 4, cell.tool.error(
        f'--save-image "{named}" is {what}, "{shown}": save the picture under another name'),
        leftovers="ref.png" if read == "ref" else "none")


def save_as_bmp_with_a_dot(cell):
    """--save-image "a.bmp.": Windows drops the name's trailing dot, and the file it gets, a.bmp, is
    a BMP file."""
    cell.use_region_file("previous")
    cell.open_target()
    cell.run_find("--save-image", cell.in_dir("a.bmp."), *cell.arguments)
    with open(cell.unix_path(cell.in_dir("a.bmp")), "rb") as f:
        if f.read(2) != b"BM":
            raise Failure("a.bmp is no BMP file")
    cell.expect_found(what="found: the region saved as a BMP file a.bmp, its centre clicked, where the region is "
                           "printed, exit code 0", leftovers="a.bmp")


def wait_runs_out_and_the_save_fails(cell):
    """--wait 1 --until-looks a picture the region never looks like, --save-image into a folder
    that does not exist: exit code 6, the message naming both the picture not matched and the file
    not written."""
    cell.use_region_file("previous")
    cell.open_target()
    never = cell.in_dir("never.png")
    with open(cell.unix_path(never), "wb") as f:
        f.write(bmp(*FIND_REGION[2:], 96, "FF0000"))
    last = cell.in_dir("no-such-folder\\last.png")
    cell.run_find("--wait", "1", "--until-looks", never, "--save-image", last, *cell.arguments)
    cell.expect_refused("previous", 6, cell.tool.error(
        f'the region did not come to look as asked: not like "{never}" (waited 1000 ms); and Cannot write file '
        f'"{last}": Path not found'), "not as asked, the last look not saved", leftovers="never.png")


ROWS = [
    Row("find-ref-wrong-size", "--until-looks names a BMP of 5 x 5 pixels; the region is 100 x 60", reference,
        FINDERS, (bmp(5, 5), lambda ref: f'"{ref}" is 5 x 5 pixels, the region 100 x 60')),
    Row("find-ref-broken", "--until-looks names a file that begins as a PNG and holds no picture", reference,
        FINDERS, (b"\x89PNG\r\n\x1a\n" + b"no picture here" * 8,
                  lambda ref: f'cannot compare with "{ref}": its picture is cut short or damaged')),
    Row("find-ref-missing", "--until-looks names a file that does not exist", reference, FINDERS,
        ("none", lambda ref: f'cannot read "{ref}": File not found')),
    Row("find-save-read-only", "--save-image names a read-only file", save_refused, FINDERS,
        ("look.png", "readonly", "Access denied")),
    Row("find-save-missing-folder", "--save-image names a file in a folder that does not exist", save_refused,
        FINDERS, ("gone\\look.png", "none", "Path not found")),
    Row("find-save-held", "--save-image names a file another program holds open without sharing", save_refused,
        FINDERS, ("look.png", "held", "Sharing violation")),
    Row("find-closes-while-looking", "The window closes while zonepick-find waits for its region to change",
        closes_during_wait, FINDERS),
    Row("find-wait-0-looks", "--wait 0 --until-looks a picture of the region saved just before", wait_0, FINDERS,
        ("looks",)),
    Row("find-wait-0-changes", "--wait 0 --until-changes", wait_0, FINDERS, ("changes",)),
    Row("find-wait-0-still", "--wait 0 --until-still 100", wait_0, FINDERS, ("still",)),
    Row("find-save-over-region-file", "--save-image names the region file in capitals", save_over_what_is_read,
        FINDERS, ("region", "REGION.TXT", "the region file")),
    Row("find-save-over-ref", "--save-image names the REF of --until-looks by way of `.\\`", save_over_what_is_read,
        FINDERS, ("ref", ".\\ref.png", "the picture compared with")),
    Row("find-save-bmp-dot", '--save-image "a.bmp."', save_as_bmp_with_a_dot, FINDERS),
    Row("find-wait-and-save-fail", "--wait 1 --until-looks a picture never matched, --save-image into a folder "
        "that does not exist", wait_runs_out_and_the_save_fails, FINDERS),
]
