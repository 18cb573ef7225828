"""A 5 x 7 pixel font for the words and numbers drawn into the sheets."""
from palette import TRANSPARENT

_GLYPHS = {
    "A": ".###.|#...#|#...#|#####|#...#|#...#|#...#",
    "B": "####.|#...#|#...#|####.|#...#|#...#|####.",
    "C": ".###.|#...#|#....|#....|#....|#...#|.###.",
    "D": "####.|#...#|#...#|#...#|#...#|#...#|####.",
    "E": "#####|#....|#....|####.|#....|#....|#####",
    "F": "#####|#....|#....|####.|#....|#....|#....",
    "G": ".###.|#...#|#....|#.###|#...#|#...#|.####",
    "H": "#...#|#...#|#...#|#####|#...#|#...#|#...#",
    "I": "#####|..#..|..#..|..#..|..#..|..#..|#####",
    "J": "..###|...#.|...#.|...#.|#..#.|#..#.|.##..",
    "K": "#...#|#..#.|#.#..|##...|#.#..|#..#.|#...#",
    "L": "#....|#....|#....|#....|#....|#....|#####",
    "M": "#...#|##.##|#.#.#|#.#.#|#...#|#...#|#...#",
    "N": "#...#|##..#|#.#.#|#..##|#...#|#...#|#...#",
    "O": ".###.|#...#|#...#|#...#|#...#|#...#|.###.",
    "P": "####.|#...#|#...#|####.|#....|#....|#....",
    "Q": ".###.|#...#|#...#|#...#|#.#.#|#..#.|.##.#",
    "R": "####.|#...#|#...#|####.|#.#..|#..#.|#...#",
    "S": ".####|#....|#....|.###.|....#|....#|####.",
    "T": "#####|..#..|..#..|..#..|..#..|..#..|..#..",
    "U": "#...#|#...#|#...#|#...#|#...#|#...#|.###.",
    "V": "#...#|#...#|#...#|#...#|#...#|.#.#.|..#..",
    "W": "#...#|#...#|#...#|#.#.#|#.#.#|##.##|#...#",
    "X": "#...#|#...#|.#.#.|..#..|.#.#.|#...#|#...#",
    "Y": "#...#|#...#|.#.#.|..#..|..#..|..#..|..#..",
    "Z": "#####|....#|...#.|..#..|.#...|#....|#####",
    "0": ".###.|#...#|#..##|#.#.#|##..#|#...#|.###.",
    "1": "..#..|.##..|..#..|..#..|..#..|..#..|.###.",
    "2": ".###.|#...#|....#|..##.|.#...|#....|#####",
    "3": ".###.|#...#|....#|..##.|....#|#...#|.###.",
    "4": "...#.|..##.|.#.#.|#..#.|#####|...#.|...#.",
    "5": "#####|#....|####.|....#|....#|#...#|.###.",
    "6": "..##.|.#...|#....|####.|#...#|#...#|.###.",
    "7": "#####|....#|...#.|..#..|.#...|.#...|.#...",
    "8": ".###.|#...#|#...#|.###.|#...#|#...#|.###.",
    "9": ".###.|#...#|#...#|.####|....#|...#.|.##..",
    "!": "..#..|..#..|..#..|..#..|..#..|.....|..#..",
    "?": ".###.|#...#|....#|..##.|..#..|.....|..#..",
    ".": ".....|.....|.....|.....|.....|.##..|.##..",
    ":": ".....|.##..|.##..|.....|.##..|.##..|.....",
    "-": ".....|.....|.....|#####|.....|.....|.....",
    "+": ".....|..#..|..#..|#####|..#..|..#..|.....",
    "/": "....#|...#.|...#.|..#..|.#...|.#...|#....",
    "'": "..#..|..#..|.#...|.....|.....|.....|.....",
    "x": ".....|.....|#...#|.#.#.|..#..|.#.#.|#...#",
    "_": ".....|.....|.....|.....|.....|.....|#####",
    " ": ".....|.....|.....|.....|.....|.....|.....",
}
GLYPH_W, GLYPH_H = 5, 7


def glyph(ch):
    rows = _GLYPHS[ch].split("|")
    assert len(rows) == GLYPH_H and all(len(r) == GLYPH_W for r in rows), ch
    return [[c == "#" for c in r] for r in rows]


def text_width(text, scale=1, spacing=1):
    return len(text) * (GLYPH_W + spacing) * scale - spacing * scale


def draw_text(cv, x, y, text, colour, scale=1, spacing=1, shade_fn=None):
    """Draw text; shade_fn(row_in_glyph_pixels, scale) may give a colour per pixel row."""
    for i, ch in enumerate(text):
        g = glyph(ch)
        ox = x + i * (GLYPH_W + spacing) * scale
        for gy in range(GLYPH_H):
            for gx in range(GLYPH_W):
                if not g[gy][gx]:
                    continue
                for sy in range(scale):
                    c = shade_fn(gy * scale + sy, GLYPH_H * scale) if shade_fn else colour
                    for sx in range(scale):
                        cv.put(ox + gx * scale + sx, y + gy * scale + sy, c)


def draw_banner(cv, x, y, text, ramp_colours, outline, scale=3, spacing=1, shadow=None):
    """Large lettering: a vertical gradient through ramp_colours, a one-dot outline and
    an optional drop shadow. Drawn on a scratch layer so only the text is touched."""
    from canvas import Canvas
    w, h = text_width(text, scale, spacing) + 4, GLYPH_H * scale + 4
    layer = Canvas(w, h)
    n = len(ramp_colours)
    draw_text(layer, 2, 2, text, None, scale, spacing,
              shade_fn=lambda r, total: ramp_colours[min(n - 1, r * n // total)])
    layer.outline(outline, diagonal=True)
    if shadow is not None:
        sh = Canvas(w, h)
        sh.blit(layer, 0, 0)
        sh.px = bytearray(shadow if p != TRANSPARENT else TRANSPARENT for p in sh.px)
        cv.blit(sh, x + 1, y + 2)
    cv.blit(layer, x, y)
    return w, h
