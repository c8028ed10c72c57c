"""zonepick-find's picture search when something is wrong: a REF larger than the area searched,
one of no pixels, one of 10,000 x 10,000 pixels, one recorded at another DPI than the window's, and
--find's options out of range or together with one they exclude. A REF the row is about is the
cell's file, beside a region file by the case's logs; where the options are what is wrong, the cell's
file is the region file and the REF lies by the logs."""

import os

from tests.harness.wine import ROOT

from cell import FINDERS, Row
from rows_find_looks import bmp, reference

PICTURES = os.path.join(ROOT, "tests", "win32", "pictures")


def picture(name):
    """One of the picture files of every kind the Wine tests decode (tests/win32/make_pictures.py)."""
    with open(os.path.join(PICTURES, name), "rb") as f:
        return f.read()


def bad_options(cell, options, error):
    """--find REF, a picture it could be searched for, with OPTIONS that are wrong: exit code 4
    before the REF is read or anything clicked, ERROR on standard error."""
    ref = cell.case.log("ref.png")
    with open(ref, "wb") as f:
        f.write(picture("rgb-8.png"))
    cell.use_region_file("previous")
    cell.open_target()
    cell.run_find("--find", cell.case.windows_path(ref), *options, *cell.arguments)
    cell.expect_refused("previous", 4, cell.tool.bad_command_line(error))


FIND = ("--find",)
ANYWHERE = ("--anywhere", "--find")

ROWS = [
    Row("find-ref-larger-than-region", "`--find` names a BMP of 101 x 60 pixels; the region is 100 x 60", reference,
        FINDERS, (bmp(101, 60, None), lambda ref: f'"{ref}" is 101 x 60 pixels, larger than the region of 100 x 60',
                  FIND, "ref.bmp")),
    Row("find-ref-larger-than-window", "`--find --anywhere` names a BMP of 321 x 240 pixels; the window's client "
        "area is 320 x 240", reference, FINDERS,
        (bmp(321, 240, None),
         lambda ref: f"\"{ref}\" is 321 x 240 pixels, larger than the window's client area of 320 x 240",
         ANYWHERE, "ref.bmp")),
    Row("find-ref-empty", "`--find` names a BMP whose header says 0 x 0 pixels", reference, FINDERS,
        (bmp(0, 0, None), lambda ref: f'cannot compare with "{ref}": its picture is cut short or damaged', FIND,
         "ref.bmp")),
    Row("find-ref-huge", "`--find --anywhere` names a PNG of 10,000 x 10,000 pixels of one colour: 12 KB as a "
        "file, 400 MB decoded", reference, FINDERS,
        (picture("huge.png"), lambda ref: f'"{ref}" is 10000 x 10000 pixels, larger than the screen of ...',
         ANYWHERE, "huge.png")),
    Row("find-ref-other-dpi", "`--find` names a PNG recorded at 144 DPI (its pHYs chunk); the window shows 96 DPI",
        reference, FINDERS,
        (picture("rgb-8-144dpi.png"), lambda ref: f'"{ref}" was saved at 144 DPI, and the window shows 96 DPI now: '
                                                  "save the picture again at this scale", FIND)),
    Row("find-misses-101", "`--find REF --misses 101%`", bad_options, FINDERS,
        (["--misses", "101%"],
         '--misses takes a number of pixels, or a percent from 0% to 100%, such as 20 or 2%, not "101%"')),
    Row("find-nth-0", "`--find REF --nth 0`", bad_options, FINDERS,
        (["--nth", "0"], '--nth takes a place\'s number, 1 to 1000, not "0"')),
    Row("find-all-click", "`--find REF --all` with `--click`", bad_options, FINDERS,
        (["--all"], "--all prints every place: it cannot click or type into one")),
]
