#!/usr/bin/env python3
"""Writes the Editor's program icon (32x32, 32-bit): a grass block on a sky tile with a grid,
the picture of a stage cell. Usage: editor_icon.py OUT.ico"""
import struct
import sys

SIZE = 32


def pixel(x, y):
    if x in (0, SIZE - 1) or y in (0, SIZE - 1):
        return (40, 40, 40, 255)            # frame
    if x % 8 == 0 or y % 8 == 0:
        return (255, 255, 255, 255)         # grid lines
    if y >= 20:
        return (40, 90, 150, 255) if y >= 24 else (40, 170, 60, 255)  # soil under grass
    return (230, 190, 110, 255)             # sky (blue, green, red order below)


def main(path):
    rows = []
    for y in range(SIZE - 1, -1, -1):       # bottom-up
        for x in range(SIZE):
            r, g, b, a = pixel(x, y)
            rows.append(struct.pack('<BBBB', r, g, b, a))
    image = b''.join(rows)
    mask = b'\0' * (SIZE * SIZE // 8)       # AND mask: all opaque
    header = struct.pack('<IiiHHIIiiII', 40, SIZE, SIZE * 2, 1, 32, 0, len(image) + len(mask), 0, 0, 0, 0)
    data = header + image + mask
    icondir = struct.pack('<HHH', 0, 1, 1)
    entry = struct.pack('<BBBBHHII', SIZE, SIZE, 0, 0, 1, 32, len(data), 6 + 16)
    with open(path, 'wb') as f:
        f.write(icondir + entry + data)


if __name__ == '__main__':
    main(sys.argv[1])
