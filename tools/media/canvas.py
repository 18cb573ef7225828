"""An 8-bit indexed picture with the few drawing operations the sheets need, and the
BMP writer (8-bit with a 256-entry colour table, or 24-bit; uncompressed, bottom-up,
40-byte information header)."""
import struct

from palette import PALETTE, TRANSPARENT


class Canvas:
    def __init__(self, width, height, fill=TRANSPARENT):
        self.w, self.h = width, height
        self.px = bytearray([fill]) * (width * height)

    # --- pixels -------------------------------------------------------------------
    def get(self, x, y):
        if 0 <= x < self.w and 0 <= y < self.h:
            return self.px[y * self.w + x]
        return TRANSPARENT

    def put(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h and c is not None:
            self.px[y * self.w + x] = c

    def rect(self, x, y, w, h, c):
        for yy in range(max(y, 0), min(y + h, self.h)):
            for xx in range(max(x, 0), min(x + w, self.w)):
                self.px[yy * self.w + xx] = c

    def frame(self, x, y, w, h, c):
        self.rect(x, y, w, 1, c)
        self.rect(x, y + h - 1, w, 1, c)
        self.rect(x, y, 1, h, c)
        self.rect(x + w - 1, y, 1, h, c)

    def line(self, x0, y0, x1, y1, c):
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err = dx + dy
        while True:
            self.put(x0, y0, c)
            if x0 == x1 and y0 == y1:
                return
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def ellipse(self, cx, cy, rx, ry, c):
        """Filled ellipse centred on (cx, cy) (half-pixel centres allowed)."""
        for y in range(int(cy - ry) - 1, int(cy + ry) + 2):
            for x in range(int(cx - rx) - 1, int(cx + rx) + 2):
                dx, dy = (x + 0.5 - cx) / max(rx, 0.01), (y + 0.5 - cy) / max(ry, 0.01)
                if dx * dx + dy * dy <= 1.0:
                    self.put(x, y, c)

    def disc(self, cx, cy, r, c):
        self.ellipse(cx, cy, r, r, c)

    def polygon(self, pts, c):
        ys = [p[1] for p in pts]
        for y in range(int(min(ys)), int(max(ys)) + 1):
            yc = y + 0.5
            xs = []
            for i in range(len(pts)):
                (x0, y0), (x1, y1) = pts[i], pts[(i + 1) % len(pts)]
                if (y0 <= yc < y1) or (y1 <= yc < y0):
                    xs.append(x0 + (yc - y0) * (x1 - x0) / (y1 - y0))
            xs.sort()
            for a, b in zip(xs[0::2], xs[1::2]):
                for x in range(int(round(a)), int(round(b))):
                    self.put(x, y, c)

    def shade_where(self, fn, x=0, y=0, w=None, h=None):
        """Replace each opaque pixel p at (x, y) by fn(x, y, p) (None keeps it)."""
        w = self.w if w is None else w
        h = self.h if h is None else h
        for yy in range(max(y, 0), min(y + h, self.h)):
            for xx in range(max(x, 0), min(x + w, self.w)):
                p = self.px[yy * self.w + xx]
                if p != TRANSPARENT:
                    q = fn(xx, yy, p)
                    if q is not None:
                        self.px[yy * self.w + xx] = q

    def outline(self, c, x=0, y=0, w=None, h=None, diagonal=False):
        """Draw colour c on every transparent pixel next to an opaque one, inside the box."""
        w = self.w if w is None else w
        h = self.h if h is None else h
        marks = []
        nbrs = [(-1, 0), (1, 0), (0, -1), (0, 1)]
        if diagonal:
            nbrs += [(-1, -1), (1, -1), (-1, 1), (1, 1)]
        for yy in range(y, y + h):
            for xx in range(x, x + w):
                if self.get(xx, yy) != TRANSPARENT:
                    continue
                for dx, dy in nbrs:
                    nx, ny = xx + dx, yy + dy
                    if x <= nx < x + w and y <= ny < y + h and self.get(nx, ny) != TRANSPARENT \
                            and self.get(nx, ny) != c:
                        marks.append((xx, yy))
                        break
        for xx, yy in marks:
            self.put(xx, yy, c)

    # --- composition --------------------------------------------------------------
    def blit(self, src, dx, dy, sx=0, sy=0, w=None, h=None, keyed=True, mirror=False, scale=1):
        w = src.w if w is None else w
        h = src.h if h is None else h
        for y in range(h):
            for x in range(w):
                p = src.get(sx + (w - 1 - x if mirror else x), sy + y)
                if keyed and p == TRANSPARENT:
                    continue
                if scale == 1:
                    self.put(dx + x, dy + y, p)
                else:
                    self.rect(dx + x * scale, dy + y * scale, scale, scale, p)

    def crop(self, x, y, w, h):
        out = Canvas(w, h)
        out.blit(self, 0, 0, x, y, w, h, keyed=False)
        return out

    def recolour(self, mapping):
        self.px = bytearray(mapping.get(p, p) for p in self.px)

    # --- output -------------------------------------------------------------------
    def rgb_rows(self, pal=PALETTE):
        return [[pal[self.px[y * self.w + x]] for x in range(self.w)] for y in range(self.h)]


def bmp8_bytes(canvas, pal=PALETTE):
    """An 8-bit BMP: file header, 40-byte header, 256 colour-table entries, rows bottom-up."""
    stride = (canvas.w + 3) & ~3
    image = bytearray()
    for y in range(canvas.h - 1, -1, -1):
        row = canvas.px[y * canvas.w:(y + 1) * canvas.w]
        image += row + bytes(stride - canvas.w)
    table = b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in pal)
    assert len(table) == 1024
    offset = 14 + 40 + len(table)
    header = struct.pack("<2sIHHI", b"BM", offset + len(image), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, canvas.w, canvas.h, 1, 8, 0, len(image), 2835, 2835,
                       256, 0)
    return header + info + table + bytes(image)


def bmp24_bytes(width, height, rows):
    """A 24-bit BMP from rows of (red, green, blue), top row first; stored bottom-up."""
    stride = (width * 3 + 3) & ~3
    image = bytearray()
    for y in range(height - 1, -1, -1):
        line = bytearray()
        for (r, g, b) in rows[y]:
            line += bytes((b, g, r))
        image += line + bytes(stride - len(line))
    offset = 14 + 40
    header = struct.pack("<2sIHHI", b"BM", offset + len(image), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(image), 2835, 2835, 0, 0)
    return header + info + bytes(image)
