#!/usr/bin/env python3
"""Writes the tools' icons to resources/: a frame in the tool's own colour around a light picture,
with the dash-dot-dot band of the region picker in blue. Each .ico holds a 16 x 16 and a 32 x 32
image with 32-bit colour and alpha. Run it again after changing a colour; the output is the same
byte for byte on every run."""

import os
import struct

import tool_list

BAND = (0x10, 0x30, 0xE0)
PICTURE = (0xF4, 0xF4, 0xF0)
# One period of the band's pen: dash, gap, dot, gap, dot, gap.
DASH_DOT_DOT = [1, 1, 1, 1, 0, 0, 1, 0, 0, 1, 0, 0]


def image(size, frame_colour):
    """Rows top to bottom of (r, g, b, a)."""
    frame = 1 if size == 16 else 2
    left = top = size // 4
    right = bottom = size - size // 4 - 1
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            if x < frame or y < frame or x >= size - frame or y >= size - frame:
                row.append(frame_colour + (0xFF,))
                continue
            on_band = ((y in (top, bottom) and left <= x <= right) or
                       (x in (left, right) and top <= y <= bottom))
            # Walk the outline clockwise so the dashes run on around the corners.
            if on_band:
                if y == top:
                    step = x - left
                elif x == right:
                    step = (right - left) + (y - top)
                elif y == bottom:
                    step = 2 * (right - left) + (bottom - top) + (right - x)
                else:
                    step = 3 * (right - left) + (bottom - top) + (bottom - y)
                if DASH_DOT_DOT[step % len(DASH_DOT_DOT)]:
                    row.append(BAND + (0xFF,))
                    continue
            row.append(PICTURE + (0xFF,))
        rows.append(row)
    return rows


def dib(rows):
    """The icon image as a DIB: header, colour rows bottom up, then the AND mask."""
    size = len(rows)
    colour = b"".join(struct.pack("<BBBB", b, g, r, a) for row in reversed(rows)
                      for (r, g, b, a) in row)
    mask_stride = ((size + 31) // 32) * 4
    mask = bytearray(mask_stride * size)  # all opaque
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 32, 0,
                         len(colour) + len(mask), 0, 0, 0, 0)
    return header + colour + bytes(mask)


def ico(frame_colour):
    images = [dib(image(size, frame_colour)) for size in (16, 32)]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, data in zip((16, 32), images):
        out += struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    return out + b"".join(images)


def main():
    resources = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")
    for tool in tool_list.tools():
        frame_colour = tuple(bytes.fromhex(tool["icon"]))
        with open(os.path.join(resources, tool["name"] + ".ico"), "wb") as f:
            f.write(ico(frame_colour))


if __name__ == "__main__":
    main()
