"""The contact sheet: one PNG that shows every generated bitmap with its name, for review."""
import struct
import zlib

import pixfont
from canvas import Canvas
from palette import PALETTE

BACKDROP = (60, 60, 72)
CHECK = ((96, 96, 110), (112, 112, 128))   # shows where a sheet is transparent


def png_bytes(width, height, rows):
    raw = bytearray()
    for row in rows:
        raw.append(0)
        for (r, g, b) in row:
            raw += bytes((r, g, b))

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def _label(text):
    cv = Canvas(pixfont.text_width(text) + 2, pixfont.GLYPH_H + 2)
    pixfont.draw_text(cv, 1, 1, text, 241)
    return cv


def contact_sheet(items, max_width=1800, pad=10):
    """items: list of (name, Canvas or (w, h, rgb rows), keyed). Returns PNG bytes."""
    placed, x, y, shelf = [], pad, pad, 0
    for name, img, keyed in items:
        w, h = (img.w, img.h) if isinstance(img, Canvas) else img[:2]
        scale = 2 if max(w, h) <= 160 else 1
        bw, bh = w * scale, h * scale + 12
        if x + bw + pad > max_width and x > pad:
            x, y, shelf = pad, y + shelf + pad, 0
        placed.append((name, img, keyed, x, y, scale))
        x += max(bw, pixfont.text_width(name.upper()) + 2) + pad
        shelf = max(shelf, bh)
    width = max_width
    height = y + shelf + pad
    out = [[BACKDROP] * width for _ in range(height)]
    for name, img, keyed, px, py, scale in placed:
        lab = _label(name.upper()) if all(ch.upper() in pixfont._GLYPHS for ch in name) else None
        if lab:
            for ly in range(lab.h):
                for lx in range(lab.w):
                    if lab.get(lx, ly):
                        out[py + ly][px + lx] = PALETTE[lab.get(lx, ly)]
        top = py + 12
        if isinstance(img, Canvas):
            w, h = img.w, img.h
            get = lambda xx, yy: img.px[yy * w + xx]
            for yy in range(h * scale):
                for xx in range(w * scale):
                    p = get(xx // scale, yy // scale)
                    if keyed and p == 0:
                        colour = CHECK[((xx // 8) + (yy // 8)) % 2]
                    else:
                        colour = PALETTE[p]
                    out[top + yy][px + xx] = colour
        else:
            w, h, rows = img
            for yy in range(h * scale):
                for xx in range(w * scale):
                    out[top + yy][px + xx] = rows[yy // scale][xx // scale]
    return png_bytes(width, height, out)
