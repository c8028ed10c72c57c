#!/usr/bin/python3
"""opencv_search.py AREA.png WIDTH HEIGHT X Y REF_WIDTH REF_HEIGHT [REPETITIONS]

The picture search's peer: OpenCV's matchTemplate (TM_SQDIFF) and the best position it gives
(minMaxLoc), on the same pixels as picture_search_bench: the area's top-left WIDTH x HEIGHT of the
PNG, the reference cut from it at X, Y. Prints the figures picture_search_bench prints for the same
searches (matchTemplate does the same work whatever the tolerance or the misses allowed):
search_exact_ms, search_tolerance_ms, search_misses_ms, and on a field of one colour the area's
size search_worst_ms (a reference of that colour with one odd pixel) and search_uniform_ms (a
reference of that colour alone), each the median of REPETITIONS (default 5) after one not counted.
Exits 2 when a search does not find what it should.

Run by Debian's python3, which has python3-opencv; tools/bench.py alone runs it."""

import statistics
import sys
import time

import cv2
import numpy

FIELD = 0xC0


def median_ms(repetitions, search, check):
    times = []
    for repetition in range(repetitions + 1):
        begin = time.perf_counter()
        found = search()
        elapsed = (time.perf_counter() - begin) * 1000
        check(found)
        if repetition:
            times.append(elapsed)
    return statistics.median(times)


def fail(why):
    print(why, file=sys.stderr)
    sys.exit(2)


def best(area, reference):
    return cv2.minMaxLoc(cv2.matchTemplate(area, reference, cv2.TM_SQDIFF))


def main():
    if len(sys.argv) < 8:
        fail(__doc__.splitlines()[0])
    width, height, x, y, ref_width, ref_height = map(int, sys.argv[2:8])
    repetitions = int(sys.argv[8]) if len(sys.argv) > 8 else 5
    screen = cv2.imread(sys.argv[1], cv2.IMREAD_COLOR)
    if screen is None or screen.shape[0] < height or screen.shape[1] < width:
        fail(f"{sys.argv[1]} holds no picture of {width}x{height} pixels")
    area = numpy.ascontiguousarray(screen[:height, :width])
    reference = area[y:y + ref_height, x:x + ref_width].copy()

    def at_its_place(found):
        # The sums come through a Fourier transform in floating point: an exact match is near 0.
        if found[2] != (x, y):
            fail("matchTemplate does not find the reference where it was cut")

    for figure in ("search_exact_ms", "search_tolerance_ms", "search_misses_ms"):
        print(figure, f"{median_ms(repetitions, lambda: best(area, reference), at_its_place):.6g}", flush=True)

    field = numpy.full((height, width, 3), FIELD, numpy.uint8)
    odd_one = numpy.full((ref_height, ref_width, 3), FIELD, numpy.uint8)
    odd_one[-1, -1] = 0

    one_pixel = 3 * FIELD ** 2

    def one_pixel_off(found):
        # Every position is one pixel off; in floating point some come out a little nearer.
        if abs(found[0] - one_pixel) > one_pixel / 100:
            fail("matchTemplate does not find the nearest one pixel off")

    print("search_worst_ms", f"{median_ms(repetitions, lambda: best(field, odd_one), one_pixel_off):.6g}",
          flush=True)

    plain = numpy.full((ref_height, ref_width, 3), FIELD, numpy.uint8)

    def near_nothing(found):
        if found[0] > one_pixel / 100:
            fail("matchTemplate finds the plain reference nowhere")

    print("search_uniform_ms", f"{median_ms(repetitions, lambda: best(field, plain), near_nothing):.6g}",
          flush=True)


if __name__ == "__main__":
    main()
