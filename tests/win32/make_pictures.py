#!/usr/bin/env python3
"""Writes the picture files the Wine tests decode to tests/win32/pictures/: a PNG or BMP of every
kind a person may hand zonepick-find, written here byte by byte (the way another program's encoder
writes them, not through the imaging component), each with NAME.expected beside it: the pixels
and the mask the file means, and the DPI it records. Also pictures.rc, which puts them all into
win32_tests.exe. The output is the same byte for byte on every run; `--check` only says whether
the files in the folder are what this script writes.

NAME.expected: a line "WIDTH HEIGHT DPI" (DPI "-" when the file records none), then for every
pixel, row by row from the top, blue, green, red and 1 where the pixel counts or 0 where the file
makes it fully transparent."""

import os
import struct
import sys
import zlib

FOLDER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "pictures")
# Odd, so that rows of every depth end inside a byte or need padding.
WIDTH, HEIGHT = 7, 5
# A picture far larger than any screen, for the refusal before decoding; 1 bit a pixel, so that
# its file is small while decoding it whole would take 400 MB.
HUGE = 10000


def per_metre(dpi):
    return (dpi * 10000 + 127) // 254


# --- what the pictures show ---------------------------------------------------------------------

def colour(x, y):
    """A colour whose channels all differ from the neighbours', so swapped channels, a lost row or a
    shifted column show."""
    return ((x * 37 + y * 11) & 0xFF, (x * 5 + y * 71 + 9) & 0xFF, (x * 13 + y * 3 + 200) & 0xFF)


def alpha(x, y):
    """Fully transparent, faint, half and opaque pixels; only the fully transparent ones do not count."""
    return (0, 1, 128, 254, 255)[(x + 2 * y) % 5]


def index(x, y, bits):
    return (x * 3 + y * 5) % (1 << bits)


def palette(bits):
    return [((i * 73 + 20) & 0xFF, (i * 151 + 3) & 0xFF, (i * 29 + 90) & 0xFF) for i in range(1 << bits)]


def grey_level(x, y, bits):
    return (x + y * WIDTH) % (1 << bits)


def to_8_bits(level, bits):
    return level * 255 // ((1 << bits) - 1)


# --- PNG ----------------------------------------------------------------------------------------

def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def pack(samples, bits):
    """One row of samples, most significant bits first, padded to a whole byte."""
    if bits == 8:
        return bytes(samples)
    if bits == 16:
        return b"".join(struct.pack(">H", s) for s in samples)
    out, byte, used = bytearray(), 0, 0
    for s in samples:
        byte = (byte << bits) | s
        used += bits
        if used == 8:
            out.append(byte)
            byte, used = 0, 0
    if used:
        out.append(byte << (8 - used))
    return bytes(out)


def png(width, height, colour_type, bits, rows, extra=b"", phys=None):
    """rows: each a list of samples, channels interleaved. phys: (x, y, unit) per unit."""
    head = chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, bits, colour_type, 0, 0, 0))
    if phys:
        head += chunk(b"pHYs", struct.pack(">IIB", *phys))
    compressor = zlib.compressobj(9)
    data = b"".join(compressor.compress(b"\0" + pack(row, bits)) for row in rows) + compressor.flush()
    return b"\x89PNG\r\n\x1a\n" + head + extra + chunk(b"IDAT", data) + chunk(b"IEND", b"")


def wide(level):
    """An 8-bit level as the 16-bit one that every sane conversion turns back into it."""
    return level * 257


def png_palette(bits, transparent=False):
    entries = palette(bits)
    extra = chunk(b"PLTE", b"".join(bytes(c) for c in entries))
    # Fewer entries than the palette has: the others are opaque.
    alphas = [0, 128, 0] if transparent else []
    if alphas:
        extra += chunk(b"tRNS", bytes(alphas))
    rows, expected = [], []
    for y in range(HEIGHT):
        rows.append([index(x, y, bits) for x in range(WIDTH)])
        for x in range(WIDTH):
            i = index(x, y, bits)
            expected.append(entries[i] + (i >= len(alphas) or alphas[i] != 0,))
    return png(WIDTH, HEIGHT, 3, bits, rows, extra), expected


def png_grey(bits, transparent=False, with_alpha=False):
    key = grey_level(3, 1, bits)
    extra = chunk(b"tRNS", struct.pack(">H", key if bits < 16 else wide(key))) if transparent else b""
    rows, expected = [], []
    for y in range(HEIGHT):
        row = []
        for x in range(WIDTH):
            level = grey_level(x, y, bits) if bits < 16 else colour(x, y)[0]
            row.append(level if bits < 16 else wide(level))
            if with_alpha:
                row.append(alpha(x, y) if bits == 8 else wide(alpha(x, y)))
            shown = to_8_bits(level, bits) if bits < 16 else level
            counts = not (transparent and level == key) and not (with_alpha and alpha(x, y) == 0)
            expected.append((shown, shown, shown, counts))
        rows.append(row)
    return png(WIDTH, HEIGHT, 4 if with_alpha else 0, bits, rows, extra), expected


def png_colour(bits, transparent=False, with_alpha=False):
    key = colour(2, 3)
    scale = (lambda v: v) if bits == 8 else wide
    extra = chunk(b"tRNS", struct.pack(">HHH", *map(scale, key))) if transparent else b""
    rows, expected = [], []
    for y in range(HEIGHT):
        row = []
        for x in range(WIDTH):
            r, g, b = colour(x, y)
            row += [scale(r), scale(g), scale(b)]
            if with_alpha:
                row.append(scale(alpha(x, y)))
            counts = not (transparent and (r, g, b) == key) and not (with_alpha and alpha(x, y) == 0)
            expected.append((r, g, b, counts))
        rows.append(row)
    return png(WIDTH, HEIGHT, 6 if with_alpha else 2, bits, rows, extra), expected


def with_phys(made, phys):
    """The same picture recording a resolution."""
    (data, expected), (x, y, unit) = made, phys
    at = data.index(b"IDAT") - 4
    return data[:at] + chunk(b"pHYs", struct.pack(">IIB", x, y, unit)) + data[at:], expected


# --- BMP ----------------------------------------------------------------------------------------

def bmp(width, height, bits, rows, top_down=False, compression=0, masks=(), colours=(), dpi=None, v5=False):
    """rows: each the bytes of one row from the top, unpadded."""
    stride = (width * bits + 31) // 32 * 4
    pixels = b"".join(row + b"\0" * (stride - len(row)) for row in (rows if top_down else rows[::-1]))
    ppm = per_metre(dpi) if dpi else 0
    table = b"".join(bytes((b, g, r, 0)) for r, g, b in colours)
    if v5:
        # BITMAPV5HEADER: the masks, alpha included, inside the header; colours in sRGB.
        red, green, blue, alpha_mask = masks
        header = struct.pack("<IiiHHIIiiII", 124, width, -height if top_down else height, 1, bits,
                             compression, len(pixels), ppm, ppm, len(colours), 0)
        header += struct.pack("<IIIII", red, green, blue, alpha_mask, 0x73524742) + b"\0" * 36
        header += struct.pack("<IIII", 4, 0, 0, 0)
    else:
        header = struct.pack("<IiiHHIIiiII", 40, width, -height if top_down else height, 1, bits,
                             compression, len(pixels), ppm, ppm, len(colours), 0)
        header += b"".join(struct.pack("<I", m) for m in masks)
    offset = 14 + len(header) + len(table)
    return b"BM" + struct.pack("<IHHI", offset + len(pixels), 0, 0, offset) + header + table + pixels


def bmp_true_colour(bits, top_down=False, dpi=None, with_alpha=False):
    rows, expected = [], []
    for y in range(HEIGHT):
        row = b""
        for x in range(WIDTH):
            r, g, b = colour(x, y)
            if bits == 24:
                row += bytes((b, g, r))
            else:
                # Without an alpha mask the fourth byte is no alpha: most programs leave it 0.
                row += bytes((b, g, r, alpha(x, y) if with_alpha else 0))
            expected.append((r, g, b, not with_alpha or alpha(x, y) != 0))
        rows.append(row)
    if with_alpha:
        data = bmp(WIDTH, HEIGHT, 32, rows, top_down, 3, (0xFF0000, 0xFF00, 0xFF, 0xFF000000), dpi=dpi, v5=True)
    else:
        data = bmp(WIDTH, HEIGHT, bits, rows, top_down, dpi=dpi)
    return data, expected


def bmp_palette(bits, dpi=None, top_down=False):
    # A table shorter than the depth allows, as programs write for pictures of few colours.
    entries = palette(bits)[:(1 << bits) - 1 if bits > 1 else 2]
    rows, expected = [], []
    for y in range(HEIGHT):
        indices = [index(x, y, bits) % len(entries) for x in range(WIDTH)]
        rows.append(pack(indices, bits))
        expected += [entries[i] + (True,) for i in indices]
    return bmp(WIDTH, HEIGHT, bits, rows, top_down, colours=entries, dpi=dpi), expected


def bmp_16(green_bits):
    """5-6-5 with its masks given, or 5-5-5, the layout a 16-bit BMP has without masks."""
    rows, expected = [], []
    for y in range(HEIGHT):
        row = b""
        for x in range(WIDTH):
            r8, g8, b8 = colour(x, y)
            r, g, b = r8 >> 3, g8 >> (8 - green_bits), b8 >> 3
            row += struct.pack("<H", (r << (5 + green_bits)) | (g << 5) | b)
            # Widened as the imaging component widens them: the top bits repeated below.
            wide_g = g << 2 | g >> 4 if green_bits == 6 else g << 3 | g >> 2
            expected.append((r << 3 | r >> 2, wide_g, b << 3 | b >> 2, True))
        rows.append(row)
    if green_bits == 6:
        return bmp(WIDTH, HEIGHT, 16, rows, compression=3, masks=(0xF800, 0x07E0, 0x001F)), expected
    return bmp(WIDTH, HEIGHT, 16, rows), expected


def pictures():
    """name -> (bytes, expected pixels, recorded DPI or None)."""
    made = {}
    for bits in (1, 2, 4, 8):
        made[f"palette-{bits}.png"] = png_palette(bits) + (None,)
        made[f"grey-{bits}.png"] = png_grey(bits) + (None,)
    made["palette-4-trns.png"] = png_palette(4, transparent=True) + (None,)
    made["palette-8-trns.png"] = png_palette(8, transparent=True) + (None,)
    made["grey-2-trns.png"] = png_grey(2, transparent=True) + (None,)
    made["grey-8-trns.png"] = png_grey(8, transparent=True) + (None,)
    made["grey-16.png"] = png_grey(16) + (None,)
    made["grey-16-trns.png"] = png_grey(16, transparent=True) + (None,)
    made["grey-alpha-8.png"] = png_grey(8, with_alpha=True) + (None,)
    made["grey-alpha-16.png"] = png_grey(16, with_alpha=True) + (None,)
    made["rgb-8.png"] = png_colour(8) + (None,)
    made["rgb-8-trns.png"] = png_colour(8, transparent=True) + (None,)
    made["rgb-16.png"] = png_colour(16) + (None,)
    made["rgb-16-trns.png"] = png_colour(16, transparent=True) + (None,)
    made["rgba-8.png"] = png_colour(8, with_alpha=True) + (None,)
    made["rgba-16.png"] = png_colour(16, with_alpha=True) + (None,)
    # Resolutions: per metre as most programs write them, and by aspect alone (no unit).
    for dpi in (96, 120, 144, 192):
        made[f"rgb-8-{dpi}dpi.png"] = with_phys(png_colour(8), (per_metre(dpi), per_metre(dpi), 1)) + (dpi,)
    made["rgb-8-aspect-only.png"] = with_phys(png_colour(8), (1, 1, 0)) + (None,)

    for bits in (24, 32):
        made[f"bgr-{bits}.bmp"] = bmp_true_colour(bits) + (None,)
        made[f"bgr-{bits}-top-down.bmp"] = bmp_true_colour(bits, top_down=True) + (None,)
    made["bgra-32-v5.bmp"] = bmp_true_colour(32, with_alpha=True) + (None,)
    made["bgra-32-v5-top-down.bmp"] = bmp_true_colour(32, top_down=True, with_alpha=True) + (None,)
    for bits in (1, 4, 8):
        made[f"palette-{bits}.bmp"] = bmp_palette(bits) + (None,)
    made["palette-8-top-down.bmp"] = bmp_palette(8, top_down=True) + (None,)
    made["bgr-565.bmp"] = bmp_16(6) + (None,)
    made["bgr-555.bmp"] = bmp_16(5) + (None,)
    for dpi in (96, 144):
        made[f"bgr-24-{dpi}dpi.bmp"] = bmp_true_colour(24, dpi=dpi) + (dpi,)
    return made


def expected_bytes(expected, dpi):
    head = f"{WIDTH} {HEIGHT} {dpi if dpi else '-'}\n".encode()
    return head + b"".join(bytes((b, g, r, 1 if counts else 0)) for r, g, b, counts in expected)


def huge():
    """A 1-bit grey PNG of HUGE x HUGE pixels, all black."""
    row = b"\0" + b"\0" * ((HUGE + 7) // 8)
    compressor = zlib.compressobj(9)
    data = b"".join(compressor.compress(row) for _ in range(HUGE)) + compressor.flush()
    head = chunk(b"IHDR", struct.pack(">IIBBBBB", HUGE, HUGE, 1, 0, 0, 0, 0))
    return b"\x89PNG\r\n\x1a\n" + head + chunk(b"IDAT", data) + chunk(b"IEND", b"")


def resource_name(name):
    return name.replace(".", "_").replace("-", "_").upper()


def files():
    """file name -> bytes, everything the folder holds."""
    out, lines = {}, [
        "// Made by tests/win32/make_pictures.py: each picture file and what it means, by one name.\n"]
    for name, (data, expected, dpi) in sorted(pictures().items()):
        out[name] = data
        out[name + ".expected"] = expected_bytes(expected, dpi)
        lines.append(f'{resource_name(name)} PICTURE "tests/win32/pictures/{name}"\n')
        lines.append(f'{resource_name(name)} EXPECTED "tests/win32/pictures/{name}.expected"\n')
    out["huge.png"] = huge()
    lines.append('HUGE_PNG HUGE "tests/win32/pictures/huge.png"\n')
    out["pictures.rc"] = "".join(lines).encode()
    return out


def main():
    check = sys.argv[1:] == ["--check"]
    wanted = files()
    if check:
        present = set(os.listdir(FOLDER)) if os.path.isdir(FOLDER) else set()
        stale = sorted(name for name, data in wanted.items()
                       if name not in present or open(os.path.join(FOLDER, name), "rb").read() != data)
        stale += sorted(present - set(wanted))
        if stale:
            print("make_pictures.py: not what it writes, run it again: " + ", ".join(stale), file=sys.stderr)
            return 1
        return 0
    os.makedirs(FOLDER, exist_ok=True)
    for name in set(os.listdir(FOLDER)) - set(wanted):
        os.remove(os.path.join(FOLDER, name))
    for name, data in wanted.items():
        with open(os.path.join(FOLDER, name), "wb") as f:
            f.write(data)
    return 0


if __name__ == "__main__":
    sys.exit(main())
