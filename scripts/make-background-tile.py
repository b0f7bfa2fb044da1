#!/usr/bin/env python3
"""Draws the title screen's background tile sample/bor6.bmp: a 64 x 64 light woven pattern,
24 bits a pixel, whose edges meet seamlessly when tiled."""
import math
import struct
import sys
from pathlib import Path

SIZE = 64


def pixel(x, y):
    # Two gentle waves crossing at right angles, one period across the tile, on a warm paper tone.
    a = math.sin(2 * math.pi * (x + y) / SIZE * 2)
    b = math.sin(2 * math.pi * (x - y) / SIZE * 2)
    weave = (a * b + 1) / 2  # 0 .. 1
    grain = ((x * 7 + y * 13) % 5) - 2  # a faint, regular grain
    r = 226 + round(14 * weave) + grain
    g = 222 + round(12 * weave) + grain
    b_ = 204 + round(10 * weave) + grain
    return r, g, b_


def main():
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).parent.parent / "sample" / "bor6.bmp"
    row_bytes = SIZE * 3  # 192, already a multiple of 4
    pixels = bytearray()
    for y in range(SIZE - 1, -1, -1):  # bottom-up rows
        for x in range(SIZE):
            r, g, b = pixel(x, y)
            pixels += bytes((b, g, r))
    header_size = 14 + 40
    file_header = struct.pack("<2sIHHI", b"BM", header_size + len(pixels), 0, 0, header_size)
    info_header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE, 1, 24, 0, len(pixels), 3780, 3780, 0, 0)
    out.write_bytes(file_header + info_header + pixels)
    assert row_bytes % 4 == 0


if __name__ == "__main__":
    main()
