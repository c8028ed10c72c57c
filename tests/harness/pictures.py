"""Pictures as BMP files of 24 bits a pixel, the kind any program writes and reads: one a case hands
zonepick-find, written here pixel by pixel, and one zonepick-find saved, read back. Colours are
"RRGGBB", as the display reads them off the screen."""

import struct

FILE_HEADER = 14
INFO_HEADER = 40


def per_metre(dpi):
    """Pixels per metre as encoders record DPI, rounded: 96 DPI is 3780."""
    return (dpi * 10000 + 127) // 254


class Bmp:
    """WIDTH x HEIGHT pixels, each colour(x, y) to begin with."""

    def __init__(self, width, height, colour=lambda x, y: "000000"):
        self.width, self.height = width, height
        self.pixels = [[colour(x, y) for x in range(width)] for y in range(height)]

    def colour(self, x, y):
        return self.pixels[y][x]

    def set(self, x, y, colour):
        self.pixels[y][x] = colour

    def colours(self):
        return {colour for row in self.pixels for colour in row}

    def bytes(self, dpi=None):
        """The file, bottom-up, recording DPI, or none when it is None; a DPI such as 72 is what many
        programs record by default."""
        stride = (self.width * 3 + 3) & ~3
        pad = b"\0" * (stride - self.width * 3)
        data = b"".join(b"".join(bytes.fromhex(colour)[::-1] for colour in row) + pad
                        for row in reversed(self.pixels))
        resolution = per_metre(dpi) if dpi else 0
        offset = FILE_HEADER + INFO_HEADER
        return (b"BM" + struct.pack("<IHHI", offset + len(data), 0, 0, offset)
                + struct.pack("<IiiHHIIiiII", INFO_HEADER, self.width, self.height, 1, 24, 0, len(data), resolution,
                              resolution, 0, 0) + data)

    def write(self, path, dpi=None):
        with open(path, "wb") as f:
            f.write(self.bytes(dpi))

    @classmethod
    def read(cls, path):
        """The picture of a 24-bit BMP file, bottom-up or top-down; ValueError for any other file."""
        with open(path, "rb") as f:
            data = f.read()
        if data[:2] != b"BM" or len(data) < FILE_HEADER + INFO_HEADER:
            raise ValueError(f"{path} is no BMP file: {data[:16]!r}")
        offset, = struct.unpack_from("<I", data, 10)
        width, height, _, bits = struct.unpack_from("<iiHH", data, FILE_HEADER + 4)
        if bits != 24:
            raise ValueError(f"{path} holds {bits} bits a pixel, not 24")
        stride = (width * 3 + 3) & ~3
        rows = [data[offset + row * stride:offset + row * stride + width * 3] for row in range(abs(height))]
        if height > 0:
            rows.reverse()
        picture = cls(width, abs(height))
        picture.pixels = [[row[i:i + 3][::-1].hex().upper() for i in range(0, width * 3, 3)] for row in rows]
        return picture
