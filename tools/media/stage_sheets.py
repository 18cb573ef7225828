"""Stage sheets: blocks, items (and their small icons), marks and shots.

  Block.bmp     256 x 480: 8 columns x 15 rows of 32 x 32 blocks; block n at
                ((n / 15) x 32, (n mod 15) x 32)
  Item.bmp      512 x 480: 8 columns x 15 rows; item n takes the 64 x 32 cell at
                ((n / 15) x 64, (n mod 15) x 32), two 32 x 32 animation cells side by side
  Item_Mini.bmp 256 x 240: the same items as 16 x 16 icons, item n at
                ((n / 15) x 32, (n mod 15) x 16), two cells side by side
  Mark.bmp      256 x 480: 32 x 32 marks laid over blocks and items, mark m at
                ((m / 15) x 32, (m mod 15) x 32)
  Shot.bmp      480 x 480: 16 x 16 shot cells; shot g has its two animation cells at
                ((g mod 30) x 16, (2 (g / 30) + k) x 16), k = 0, 1. The left 128 dots are
                also read as 32 x 16 pairs (two cells side by side), so along a row the cells
                alternate between the two animation phases as well.
"""
import random

from canvas import Canvas
from palette import shade, TRANSPARENT, OUTLINE, RAMP_ROWS
import palette as P
import pixfont


def S(row, level):
    return shade(row % RAMP_ROWS, max(0, min(15, level)))


# ---- blocks ---------------------------------------------------------------------
def _noise(seed):
    rnd = random.Random(seed)
    return [[rnd.random() for _ in range(32)] for _ in range(32)]


def _ground(c, body, top, edge_l=False, edge_r=False, has_top=True, seed=0, bottom=False):
    n = _noise(seed)
    for y in range(32):
        for x in range(32):
            v = n[y][x]
            lv = 7 if v < 0.8 else (6 if v < 0.94 else 8)
            c.put(x, y, S(body, lv))
    # pebbles
    rnd = random.Random(seed + 1)
    for _ in range(5):
        x, y = rnd.randrange(3, 28), rnd.randrange(10, 28)
        c.rect(x, y, 3, 2, S(body, 10)); c.rect(x, y + 2, 3, 1, S(body, 4))
    if has_top:
        for x in range(32):
            d = 7 + (1 if (x * 7) % 5 == 0 else 0) + (2 if (x * 3) % 7 == 0 else 0)
            c.rect(x, 0, 1, d, S(top, 9))
            c.put(x, d, S(top, 5))
            c.put(x, 0, S(top, 12))
        for x in range(2, 32, 6):
            c.put(x, 1, S(top, 13)); c.put(x + 1, 2, S(top, 11))
    if edge_l:
        c.rect(0, 0, 2, 32, S(body, 4)); c.rect(0, 0, 1, 32, OUTLINE)
        if has_top:
            c.rect(0, 0, 3, 9, S(top, 8)); c.rect(0, 0, 1, 9, S(top, 4))
    if edge_r:
        c.rect(30, 0, 2, 32, S(body, 4)); c.rect(31, 0, 1, 32, OUTLINE)
        if has_top:
            c.rect(29, 0, 3, 9, S(top, 8)); c.rect(31, 0, 1, 9, S(top, 4))
    if bottom:
        c.rect(0, 30, 32, 2, S(body, 3))
    if has_top:
        c.rect(0, 0, 32, 1, S(top, 13))


def _bricks(c, hue, light=8):
    c.rect(0, 0, 32, 32, S(hue, 3))
    for row in range(4):
        off = 0 if row % 2 == 0 else 8
        for col in range(-1, 3):
            x, y = col * 16 + off, row * 8
            c.rect(x + 1, y + 1, 15, 7, S(hue, light))
            c.rect(x + 1, y + 1, 15, 1, S(hue, light + 3))
            c.rect(x + 1, y + 7, 15, 1, S(hue, light - 2))


def _stone(c, hue):
    c.rect(0, 0, 32, 32, S(hue, 7))
    c.rect(0, 0, 32, 2, S(hue, 11)); c.rect(0, 0, 2, 32, S(hue, 10))
    c.rect(0, 30, 32, 2, S(hue, 4)); c.rect(30, 0, 2, 32, S(hue, 4))
    c.frame(0, 0, 32, 32, OUTLINE)
    c.rect(6, 6, 4, 4, S(hue, 10)); c.rect(22, 22, 4, 4, S(hue, 5))


def _question(c, hue, used=False):
    if used:
        _stone(c, P.ORANGE)
        return
    c.rect(0, 0, 32, 32, S(hue, 9))
    c.rect(0, 0, 32, 2, S(hue, 13)); c.rect(0, 30, 32, 2, S(hue, 5))
    c.rect(0, 0, 2, 32, S(hue, 12)); c.rect(30, 0, 2, 32, S(hue, 5))
    c.frame(0, 0, 32, 32, OUTLINE)
    for (x, y) in ((3, 3), (27, 3), (3, 27), (27, 27)):
        c.rect(x, y, 2, 2, S(hue, 4))
    pixfont.draw_text(c, 9, 6, "?", S(P.ORANGE, 4), scale=3, spacing=0)
    pixfont.draw_text(c, 8, 5, "?", S(P.YELLOW, 15), scale=3, spacing=0)


def _metal(c, hue):
    c.rect(0, 0, 32, 32, S(hue, 8))
    for k in range(32):
        c.put(k, k, S(hue, 11)); c.put(k, 31 - k, S(hue, 6))
    c.rect(0, 0, 32, 2, S(hue, 13)); c.rect(0, 30, 32, 2, S(hue, 4))
    c.frame(0, 0, 32, 32, OUTLINE)
    for (x, y) in ((4, 4), (26, 4), (4, 26), (26, 26)):
        c.rect(x, y, 2, 2, S(hue, 14)); c.put(x + 1, y + 1, S(hue, 4))


def _water(c, frame, hue=P.AZURE, deep=False):
    c.rect(0, 0, 32, 32, S(hue, 6 if deep else 8))
    if not deep:
        for x in range(32):
            import math
            y = int(2 + 1.5 * math.sin((x + frame * 8) / 5))
            c.rect(x, 0, 1, y, TRANSPARENT)
            c.put(x, y, S(hue, 13))
    for k in range(4):
        x, y = (k * 9 + frame * 4) % 30, 10 + k * 5
        c.rect(x, y, 5, 1, S(hue, 10 if not deep else 8))


def _lava(c, frame):
    _water(c, frame, P.RED)
    for k in range(3):
        c.disc((k * 11 + frame * 5) % 30 + 1, 14 + k * 5, 1.5, S(P.YELLOW, 12))


def _spikes(c, hue):
    c.rect(0, 24, 32, 8, S(hue, 5)); c.rect(0, 24, 32, 1, S(hue, 9))
    for k in range(4):
        x = k * 8
        c.polygon([(x, 24), (x + 4, 4), (x + 8, 24)], S(hue, 10))
        c.polygon([(x + 4, 4), (x + 8, 24), (x + 5, 24)], S(hue, 6))
    c.outline(OUTLINE)


def _ladder(c):
    for x in (5, 24):
        c.rect(x, 0, 3, 32, S(P.ORANGE, 6)); c.rect(x, 0, 1, 32, S(P.ORANGE, 9))
    for y in (4, 12, 20, 28):
        c.rect(8, y, 16, 2, S(P.ORANGE, 8)); c.rect(8, y + 2, 16, 1, S(P.ORANGE, 4))


def _bridge(c):
    c.rect(0, 2, 32, 6, S(P.ORANGE, 7))
    for x in range(0, 32, 8):
        c.rect(x, 2, 1, 6, S(P.ORANGE, 4))
    c.rect(0, 2, 32, 1, S(P.ORANGE, 11))
    c.rect(0, 8, 32, 1, OUTLINE)
    c.rect(0, 0, 32, 1, S(P.ORANGE, 3))


def _cloud(c):
    c.ellipse(9, 10, 8, 6, S(P.AZURE, 15)); c.ellipse(21, 9, 9, 7, S(P.AZURE, 15))
    c.ellipse(16, 13, 14, 4, S(P.AZURE, 15)); c.ellipse(16, 15, 12, 2, S(P.AZURE, 12))
    c.outline(S(P.AZURE, 10))


def _bush(c, hue):
    c.ellipse(9, 22, 8, 8, S(hue, 6)); c.ellipse(22, 22, 9, 9, S(hue, 7)); c.ellipse(15, 16, 8, 8, S(hue, 8))
    c.rect(0, 28, 32, 4, TRANSPARENT)
    c.rect(3, 27, 27, 4, S(hue, 5))
    c.ellipse(13, 13, 3, 2, S(hue, 11)); c.ellipse(24, 18, 3, 2, S(hue, 10))
    c.outline(OUTLINE)


def _flower(c, hue):
    c.rect(15, 16, 2, 15, S(P.GREEN, 6))
    c.ellipse(11, 24, 4, 2, S(P.GREEN, 8)); c.ellipse(21, 21, 4, 2, S(P.GREEN, 8))
    for dx, dy in ((0, -4), (4, 0), (0, 4), (-4, 0)):
        c.disc(16 + dx, 12 + dy, 3.2, S(hue, 10))
    c.disc(16, 12, 2.2, S(P.YELLOW, 13))
    c.outline(OUTLINE)


def _trunk(c):
    c.rect(9, 0, 14, 32, S(P.ORANGE, 5))
    c.rect(9, 0, 3, 32, S(P.ORANGE, 8)); c.rect(20, 0, 3, 32, S(P.ORANGE, 3))
    for y in (6, 17, 26):
        c.rect(13, y, 4, 1, S(P.ORANGE, 3))
    c.outline(OUTLINE)


def _leaves(c, hue):
    c.disc(16, 16, 15.5, S(hue, 6))
    c.disc(13, 12, 10, S(hue, 8))
    c.disc(10, 9, 4, S(hue, 10))
    for (x, y) in ((20, 20), (8, 22), (22, 8)):
        c.disc(x, y, 2, S(hue, 4))
    c.outline(OUTLINE)


def _pipe(c, hue, part):
    if part == "top":
        c.rect(1, 4, 30, 28, S(hue, 7))
        c.rect(1, 4, 30, 10, S(hue, 8))
        c.rect(4, 4, 5, 28, S(hue, 11)); c.rect(24, 4, 4, 28, S(hue, 4))
        c.frame(1, 4, 30, 10, OUTLINE); c.rect(1, 14, 30, 18, TRANSPARENT)
        c.rect(4, 14, 24, 18, S(hue, 7)); c.rect(6, 14, 4, 18, S(hue, 11)); c.rect(23, 14, 4, 18, S(hue, 4))
        c.outline(OUTLINE)
    else:
        c.rect(4, 0, 24, 32, S(hue, 7)); c.rect(6, 0, 4, 32, S(hue, 11)); c.rect(23, 0, 4, 32, S(hue, 4))
        c.rect(3, 0, 1, 32, OUTLINE); c.rect(28, 0, 1, 32, OUTLINE)


def _door(c):
    c.rect(4, 2, 24, 30, S(P.ORANGE, 5))
    c.ellipse(16, 8, 12, 7, S(P.ORANGE, 5))
    for x in (9, 16, 23):
        c.rect(x, 4, 1, 28, S(P.ORANGE, 3))
    c.disc(22, 19, 1.6, S(P.YELLOW, 13))
    c.outline(OUTLINE)


def _torch(c, frame):
    c.rect(14, 14, 4, 16, S(P.ORANGE, 5)); c.rect(12, 13, 8, 3, S(P.GREY if False else P.AZURE, 6))
    c.ellipse(16, 8 - frame, 4, 6 + frame, S(P.RED, 9))
    c.ellipse(16, 10 - frame, 2.5, 3.5, S(P.YELLOW, 13))
    c.outline(OUTLINE)


def _sign(c):
    c.rect(15, 16, 3, 16, S(P.ORANGE, 4))
    c.rect(4, 4, 24, 14, S(P.ORANGE, 9)); c.rect(4, 4, 24, 2, S(P.ORANGE, 12))
    c.polygon([(11, 8), (7, 11), (11, 14)], S(P.ORANGE, 3)); c.rect(11, 10, 12, 2, S(P.ORANGE, 3))
    c.outline(OUTLINE)


def _fence(c):
    for x in (3, 13, 23):
        c.rect(x, 8, 6, 22, S(P.ORANGE, 11)); c.polygon([(x, 8), (x + 3, 4), (x + 6, 8)], S(P.ORANGE, 11))
        c.rect(x + 4, 8, 2, 22, S(P.ORANGE, 8))
    c.rect(0, 12, 32, 3, S(P.ORANGE, 9)); c.rect(0, 22, 32, 3, S(P.ORANGE, 9))
    c.outline(OUTLINE)


def _switch(c, on):
    c.rect(2, 22, 28, 10, S(P.AZURE, 5)); c.rect(2, 22, 28, 2, S(P.AZURE, 9))
    h = 4 if on else 10
    c.rect(8, 22 - h, 16, h, S(P.RED if not on else P.GREEN, 9))
    c.rect(8, 22 - h, 16, 2, S(P.RED if not on else P.GREEN, 13))
    c.outline(OUTLINE)


def _arrow_block(c, direction):
    _stone(c, P.AZURE)
    pts = {"left": [(6, 16), (16, 6), (16, 12), (26, 12), (26, 20), (16, 20), (16, 26)],
           "right": [(26, 16), (16, 6), (16, 12), (6, 12), (6, 20), (16, 20), (16, 26)],
           "up": [(16, 6), (26, 16), (20, 16), (20, 26), (12, 26), (12, 16), (6, 16)],
           "down": [(16, 26), (26, 16), (20, 16), (20, 6), (12, 6), (12, 16), (6, 16)]}[direction]
    c.polygon(pts, S(P.YELLOW, 12))


def _crate(c):
    c.rect(0, 0, 32, 32, S(P.ORANGE, 8))
    c.frame(0, 0, 32, 32, OUTLINE); c.frame(1, 1, 30, 30, S(P.ORANGE, 4))
    for k in range(2, 30):
        c.put(k, k, S(P.ORANGE, 5)); c.put(k, k + 1, S(P.ORANGE, 11))
    c.rect(2, 2, 28, 2, S(P.ORANGE, 11))


def _ice(c):
    c.rect(0, 0, 32, 32, S(P.CYAN, 12))
    for k in range(0, 32, 2):
        c.put(k, 31 - k, S(P.CYAN, 15)); c.put(k + 1, 31 - k, S(P.CYAN, 15))
    c.rect(0, 0, 32, 2, S(P.CYAN, 15)); c.rect(0, 30, 32, 2, S(P.CYAN, 9))
    c.frame(0, 0, 32, 32, S(P.CYAN, 6))


def _dark(c, hue):
    c.rect(0, 0, 32, 32, S(hue, 2))
    n = _noise(hue)
    for y in range(32):
        for x in range(32):
            if n[y][x] > 0.85:
                c.put(x, y, S(hue, 4))


def block_cells():
    """The 120 blocks in order; each entry draws one 32 x 32 cell."""
    G, Sd, Sn, Dk = (P.GREEN, P.ORANGE), (P.YELLOW, P.YELLOW), (P.CYAN, P.AZURE), (P.VIOLET, P.VIOLET)
    cells = []

    def terrain(top, body, seed):
        t, b = top, body
        return [lambda c: _ground(c, b, t, seed=seed),
                lambda c: _ground(c, b, t, has_top=False, seed=seed + 1),
                lambda c: _ground(c, b, t, edge_l=True, seed=seed + 2),
                lambda c: _ground(c, b, t, edge_r=True, seed=seed + 3),
                lambda c: _ground(c, b, t, has_top=False, edge_l=True, seed=seed + 4),
                lambda c: _ground(c, b, t, has_top=False, edge_r=True, seed=seed + 5),
                lambda c: _ground(c, b, t, edge_l=True, edge_r=True, seed=seed + 6),
                lambda c: _ground(c, b, t, has_top=False, bottom=True, seed=seed + 7)]
    # column 0: grass on earth (and a few loose pieces)
    col = terrain(P.GREEN, P.ORANGE, 10) + [lambda c: _bricks(c, P.ORANGE), lambda c: _stone(c, P.AZURE),
                                            lambda c: _question(c, P.YELLOW), lambda c: _question(c, P.YELLOW, True),
                                            lambda c: _crate(c), lambda c: _metal(c, P.AZURE), lambda c: _bridge(c)]
    cells += col
    # column 1: sand, column 2: snow and ice, column 3: castle and caves
    cells += terrain(P.YELLOW, P.ORANGE if False else P.YELLOW, 30)[:8] + [
        lambda c: _bricks(c, P.YELLOW, 9), lambda c: _stone(c, P.YELLOW), lambda c: _question(c, P.LIME),
        lambda c: _metal(c, P.YELLOW), lambda c: _crate(c), lambda c: _spikes(c, P.YELLOW), lambda c: _fence(c)]
    cells += terrain(P.CYAN, P.CYAN, 50)[:8] + [
        lambda c: _ice(c), lambda c: _bricks(c, P.AZURE, 9), lambda c: _stone(c, P.CYAN),
        lambda c: _question(c, P.CYAN), lambda c: _metal(c, P.BLUE), lambda c: _spikes(c, P.AZURE), lambda c: _cloud(c)]
    cells += terrain(P.VIOLET, P.BLUE, 70)[:8] + [
        lambda c: _bricks(c, P.VIOLET), lambda c: _bricks(c, P.RED, 6), lambda c: _stone(c, P.VIOLET),
        lambda c: _dark(c, P.VIOLET), lambda c: _dark(c, P.BLUE), lambda c: _spikes(c, P.RED), lambda c: _door(c)]
    # column 4: liquids and hazards (two animation frames each), column 5: scenery
    cells += [lambda c: _water(c, 0), lambda c: _water(c, 1), lambda c: _water(c, 0, deep=True),
              lambda c: _water(c, 1, deep=True), lambda c: _lava(c, 0), lambda c: _lava(c, 1),
              lambda c: _water(c, 0, P.RED, True), lambda c: _spikes(c, P.AZURE), lambda c: _ladder(c),
              lambda c: _torch(c, 0), lambda c: _torch(c, 1), lambda c: _switch(c, False),
              lambda c: _switch(c, True), lambda c: _water(c, 0, P.GREEN), lambda c: _water(c, 1, P.GREEN)]
    cells += [lambda c: _bush(c, P.GREEN), lambda c: _bush(c, P.LIME), lambda c: _flower(c, P.RED),
              lambda c: _flower(c, P.YELLOW), lambda c: _flower(c, P.VIOLET), lambda c: _trunk(c),
              lambda c: _leaves(c, P.GREEN), lambda c: _leaves(c, P.LIME), lambda c: _leaves(c, P.ORANGE),
              lambda c: _sign(c), lambda c: _fence(c), lambda c: _cloud(c), lambda c: _bush(c, P.TEAL),
              lambda c: _flower(c, P.MAGENTA), lambda c: _flower(c, P.AZURE)]
    # column 6: pipes and arrows, column 7: coloured bricks and stones
    cells += [lambda c: _pipe(c, P.GREEN, "top"), lambda c: _pipe(c, P.GREEN, "body"),
              lambda c: _pipe(c, P.AZURE, "top"), lambda c: _pipe(c, P.AZURE, "body"),
              lambda c: _pipe(c, P.RED, "top"), lambda c: _pipe(c, P.RED, "body"),
              lambda c: _arrow_block(c, "left"), lambda c: _arrow_block(c, "right"),
              lambda c: _arrow_block(c, "up"), lambda c: _arrow_block(c, "down"),
              lambda c: _metal(c, P.GREEN), lambda c: _metal(c, P.RED), lambda c: _metal(c, P.VIOLET),
              lambda c: _question(c, P.RED), lambda c: _question(c, P.GREEN)]
    cells += [(lambda h: (lambda c: _bricks(c, h)))(h) for h in (P.RED, P.GREEN, P.BLUE, P.TEAL, P.ROSE)] + \
             [(lambda h: (lambda c: _stone(c, h)))(h) for h in (P.RED, P.GREEN, P.BLUE, P.TEAL, P.ROSE)] + \
             [(lambda h: (lambda c: _ice(c) if h is None else _dark(c, h)))(h) for h in (P.RED, P.GREEN, P.ORANGE, P.TEAL, None)]
    assert len(cells) == 120, len(cells)
    return cells


def block_sheet():
    sheet = Canvas(256, 480)
    for n, draw in enumerate(block_cells()):
        cell = Canvas(32, 32)
        draw(cell)
        sheet.blit(cell, (n // 15) * 32, (n % 15) * 32)
    return sheet


# ---- items ----------------------------------------------------------------------
def _coin(c, f, hue=P.YELLOW):
    w = [9, 4][f]
    c.ellipse(16, 16, w, 10, S(hue, 9)); c.ellipse(16 - w / 4, 15, w * 0.6, 8, S(hue, 12))
    c.rect(15, 10, 2, 12, S(hue, 6) if f == 0 else S(hue, 13))


def _gem(c, f, hue):
    c.polygon([(8, 13), (12, 7), (20, 7), (24, 13), (16, 26)], S(hue, 8))
    c.polygon([(8, 13), (12, 7), (16, 13)], S(hue, 12)); c.polygon([(16, 13), (24, 13), (16, 26)], S(hue, 5))
    if f:
        c.put(12, 9, S(hue, 15)); c.rect(11, 10, 3, 1, S(hue, 15)); c.rect(12, 8, 1, 3, S(hue, 15))


def _heart(c, f, hue=P.RED):
    r = 5 + f * 0.7
    c.disc(11.5, 12, r, S(hue, 9)); c.disc(20.5, 12, r, S(hue, 9))
    c.polygon([(6.5 - f, 14), (25.5 + f, 14), (16, 26 + f)], S(hue, 9))
    c.disc(10, 10, 2, S(hue, 14))


def _star(c, f, hue=P.YELLOW):
    import math
    pts = []
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5 + f * 0.1
        r = 12 if k % 2 == 0 else 5
        pts.append((16 + r * math.cos(a), 17 + r * math.sin(a)))
    c.polygon(pts, S(hue, 10 + f * 2))
    c.rect(13, 13, 2, 4, OUTLINE); c.rect(18, 13, 2, 4, OUTLINE)


def _mushroom(c, f, hue=P.RED):
    c.rect(11, 17, 10, 10 - f, S(P.ORANGE, 13))
    c.ellipse(16, 15 + f, 12, 9, S(hue, 8)); c.rect(3, 16 + f, 27, 3, TRANSPARENT)
    c.rect(11, 17, 10, 10 - f, S(P.ORANGE, 13))
    for (x, y) in ((10, 10), (20, 9), (15, 5)):
        c.disc(x, y + f, 2.5, S(hue, 15))
    c.rect(13, 20, 2, 3, OUTLINE); c.rect(18, 20, 2, 3, OUTLINE)


def _potion(c, f, hue):
    c.rect(13, 5, 6, 5, S(P.AZURE, 13)); c.rect(12, 4, 8, 2, S(P.ORANGE, 6))
    c.disc(16, 19, 8, S(P.AZURE, 14))
    c.ellipse(16, 21, 7, 5 + f, S(hue, 9))
    c.disc(13, 16, 1.5, P.TEXT)


def _key(c, f, hue=P.YELLOW):
    c.disc(10, 12, 6, S(hue, 10)); c.disc(10, 12, 2.5, TRANSPARENT)
    c.rect(15, 11, 13, 3, S(hue, 10)); c.rect(24, 14, 2, 4, S(hue, 10)); c.rect(20, 14, 2, 3, S(hue, 10))
    if f:
        c.put(8, 8, S(hue, 15))


def _fruit(c, f, hue=P.RED):
    c.disc(16, 18, 9, S(hue, 8)); c.disc(13, 15, 3, S(hue, 13))
    c.rect(16, 6, 2, 5, S(P.ORANGE, 5)); c.ellipse(21, 8 - f, 4, 2, S(P.GREEN, 9))


def _clock(c, f):
    c.disc(16, 17, 11, S(P.AZURE, 14)); c.disc(16, 17, 9, S(P.YELLOW, 15))
    c.line(16, 17, 16, 10, OUTLINE); c.line(16, 17, 21 if f else 11, 20, OUTLINE)
    c.rect(13, 3, 6, 3, S(P.RED, 9))


def _bomb(c, f):
    c.disc(15, 19, 9, S(P.BLUE, 4)); c.disc(12, 16, 2.5, S(P.BLUE, 9))
    c.rect(19, 8, 4, 4, S(P.AZURE, 6)); c.line(22, 8, 25, 4, S(P.ORANGE, 10))
    c.disc(25.5, 3.5, 2 + f, S(P.YELLOW, 14 - f * 2))


def _shield(c, f, hue=P.AZURE):
    c.polygon([(6, 6), (26, 6), (26, 16), (16, 28), (6, 16)], S(hue, 9))
    c.polygon([(16, 6), (26, 6), (26, 16), (16, 28)], S(hue, 7))
    c.rect(14, 9, 4, 14, S(P.YELLOW, 12)); c.rect(10, 12, 12, 4, S(P.YELLOW, 12))
    if f:
        c.rect(8, 8, 3, 1, S(hue, 15))


def _sword(c, f):
    c.polygon([(23, 4), (27, 4), (27, 8), (13, 22), (9, 18)], S(P.AZURE, 13))
    c.line(25, 5, 11, 19, S(P.AZURE, 15) if f else S(P.AZURE, 11))
    c.line(6, 17, 14, 25, S(P.YELLOW, 10)); c.line(7, 17, 15, 25, S(P.YELLOW, 8))
    c.polygon([(5, 23), (9, 27), (6, 30), (2, 26)], S(P.ORANGE, 6))


def _oneup(c, f):
    _mushroom(c, f, P.GREEN)


def _bell(c, f):
    c.polygon([(10 + f, 8), (22 + f, 8), (25 + f, 23), (7 + f, 23)], S(P.YELLOW, 10))
    c.ellipse(16 + f, 9, 6, 4, S(P.YELLOW, 10)); c.rect(6 + f, 22, 20, 3, S(P.YELLOW, 7))
    c.disc(16 + f * 2, 26, 2, S(P.ORANGE, 6)); c.rect(12 + f, 8, 2, 12, S(P.YELLOW, 14))


def _crown(c, f):
    c.polygon([(6, 24), (6, 10), (11, 16), (16, 7), (21, 16), (26, 10), (26, 24)], S(P.YELLOW, 10))
    c.rect(6, 20, 21, 4, S(P.YELLOW, 7))
    for x, h in ((10, P.RED), (16, P.AZURE), (22, P.GREEN)):
        c.disc(x, 21.5, 1.6, S(h, 12 if f else 9))


def _ring(c, f):
    c.disc(16, 19, 9, S(P.YELLOW, 10)); c.disc(16, 19, 6, TRANSPARENT)
    _gem_small = S(P.MAGENTA, 12 if f else 9)
    c.polygon([(12, 10), (16, 5), (20, 10), (16, 13)], _gem_small)


def _feather(c, f):
    c.polygon([(8, 26), (22, 5), (26, 8), (11, 27)], S(P.TEAL, 11))
    c.line(8, 27, 24, 6, S(P.TEAL, 6))
    if f:
        c.put(22, 9, S(P.TEAL, 15))


def _boot(c, f):
    c.rect(11, 6, 10, 14, S(P.ORANGE, 7)); c.rect(6, 18, 18, 8, S(P.ORANGE, 7))
    c.rect(6, 25, 18, 2, S(P.ORANGE, 3)); c.polygon([(21, 9), (29, 6 - f), (27, 12)], S(P.AZURE, 14))


def _note(c, f):
    c.disc(11, 23, 4, S(P.MAGENTA, 9)); c.rect(14, 7, 2, 16, S(P.MAGENTA, 9))
    c.polygon([(14, 7), (24, 5 + f), (24, 10 + f), (16, 12)], S(P.MAGENTA, 9))


def _scroll(c, f):
    c.rect(8, 8, 16, 18, S(P.ORANGE, 14)); c.rect(6, 6, 20, 4, S(P.ORANGE, 11)); c.rect(6, 24, 20, 4, S(P.ORANGE, 11))
    for y in (13, 17, 21):
        c.rect(11, y, 10 - f * 2, 1, S(P.ORANGE, 6))


def _orb(c, f, hue):
    c.disc(16, 16, 10, S(hue, 8)); c.disc(16, 16, 7, S(hue, 10)); c.disc(12, 12, 3, S(hue, 14))
    if f:
        c.disc(20, 20, 1.5, S(hue, 15))


ITEMS_A = [lambda c, f: _coin(c, f), lambda c, f: _gem(c, f, P.RED), lambda c, f: _heart(c, f),
           lambda c, f: _star(c, f), lambda c, f: _mushroom(c, f), lambda c, f: _oneup(c, f),
           lambda c, f: _potion(c, f, P.RED), lambda c, f: _potion(c, f, P.AZURE), lambda c, f: _key(c, f),
           lambda c, f: _fruit(c, f), lambda c, f: _clock(c, f), lambda c, f: _bomb(c, f),
           lambda c, f: _shield(c, f), lambda c, f: _sword(c, f), lambda c, f: _bell(c, f)]
ITEMS_B = [lambda c, f: _crown(c, f), lambda c, f: _ring(c, f), lambda c, f: _feather(c, f),
           lambda c, f: _boot(c, f), lambda c, f: _note(c, f), lambda c, f: _scroll(c, f),
           lambda c, f: _orb(c, f, P.RED), lambda c, f: _orb(c, f, P.GREEN), lambda c, f: _orb(c, f, P.BLUE),
           lambda c, f: _gem(c, f, P.GREEN), lambda c, f: _gem(c, f, P.AZURE), lambda c, f: _gem(c, f, P.MAGENTA),
           lambda c, f: _coin(c, f, P.AZURE), lambda c, f: _fruit(c, f, P.LIME), lambda c, f: _star(c, f, P.ROSE)]


def _item_cell(draw, frame, shift):
    from characters import recolour_ramps
    cell = Canvas(32, 32)
    draw(cell, frame)
    if shift:
        recolour_ramps(cell, shift)
    cell.outline(OUTLINE)
    return cell


def item_sheets():
    """Item.bmp and Item_Mini.bmp. Columns 0 and 1 hold thirty items; columns 2..7 repeat
    them recoloured."""
    big, mini = Canvas(512, 480), Canvas(256, 240)
    for col in range(8):
        src = ITEMS_A if col % 2 == 0 else ITEMS_B
        shift = [0, 0, 4, 4, 8, 8, 2, 6][col]
        for row, draw in enumerate(src):
            for f in range(2):
                cell = _item_cell(draw, f, shift)
                big.blit(cell, col * 64 + f * 32, row * 32)
                mini.blit(shrink(cell), col * 32 + f * 16, row * 16)
    return big, mini


def shrink(cell):
    """A 16 x 16 icon from a 32 x 32 cell: each 2 x 2 block keeps its most common colour,
    the outline winning over the background so that the icon keeps its edge."""
    out = Canvas(cell.w // 2, cell.h // 2)
    for y in range(out.h):
        for x in range(out.w):
            ps = [cell.get(2 * x + dx, 2 * y + dy) for dy in (0, 1) for dx in (0, 1)]
            opaque = [p for p in ps if p != TRANSPARENT]
            if len(opaque) < 2:
                continue
            inner = [p for p in opaque if p != OUTLINE]
            pick = max(set(inner), key=inner.count) if len(inner) >= 2 else OUTLINE
            out.put(x, y, pick)
    return out


# ---- marks ----------------------------------------------------------------------
def _badge(c, hue, text=None, draw=None):
    c.disc(24, 8, 7, S(hue, 9)); c.disc(22.5, 6.5, 3, S(hue, 12))
    if text:
        pixfont.draw_text(c, 22, 5, text, P.TEXT)
    if draw:
        draw(c)
    c.outline(OUTLINE)


def mark_sheet():
    """Marks are badges in the upper right of a cell, so the picture below stays visible:
    column 0 symbols, column 1 digits 0..9 and signs, column 2 letters A..O."""
    sheet = Canvas(256, 480)
    symbols = ["!", "?", "+", "-", "x", ":", ".", "/", "'", "1", "2", "3", "4", "5", "6"]
    hues = [P.RED, P.YELLOW, P.GREEN, P.BLUE, P.VIOLET, P.TEAL, P.ORANGE, P.AZURE, P.ROSE, P.RED,
            P.ORANGE, P.YELLOW, P.GREEN, P.AZURE, P.VIOLET]
    texts = [symbols, list("0123456789!?+-x"), list("ABCDEFGHIJKLMNO"), list("PQRSTUVWXYZ!?+-")]
    for col, column in enumerate(texts):
        for row, t in enumerate(column):
            cell = Canvas(32, 32)
            _badge(cell, hues[(row + col * 3) % len(hues)], t)
            sheet.blit(cell, col * 32, row * 32)
    # column 4: arrows and frames that cover the whole cell
    for row in range(15):
        cell = Canvas(32, 32)
        hue = hues[row]
        if row < 4:
            pts = [[(2, 16), (10, 8), (10, 24)], [(30, 16), (22, 8), (22, 24)],
                   [(16, 2), (8, 10), (24, 10)], [(16, 30), (8, 22), (24, 22)]][row]
            cell.polygon(pts, S(P.YELLOW, 13)); cell.outline(OUTLINE)
        else:
            cell.frame(0, 0, 32, 32, S(hue, 11)); cell.frame(1, 1, 30, 30, S(hue, 7))
        sheet.blit(cell, 4 * 32, row * 32)
    return sheet


# ---- shots ----------------------------------------------------------------------
def _shot_shape(c, band, hue, phase):
    """One 16 x 16 shot picture facing left; phase 0/1 are its two animation cells."""
    import math
    p = phase
    if band == 0:                                   # pellet
        c.disc(8, 8, 3 + p * 0.5, S(hue, 10)); c.disc(7, 7, 1.4, S(hue, 15))
    elif band == 1:                                 # energy ball
        c.disc(8, 8, 6 - p, S(hue, 7)); c.disc(8, 8, 4 - p, S(hue, 11)); c.disc(7, 7, 2, S(hue, 15))
    elif band == 2:                                 # arrow
        c.rect(4, 7, 11, 2, S(P.ORANGE, 7)); c.polygon([(0, 8), (5, 4), (5, 12)], S(hue, 12))
        c.polygon([(12, 8), (16, 4 + p), (15, 8)], S(hue, 9)); c.polygon([(12, 8), (16, 12 - p), (15, 8)], S(hue, 9))
    elif band == 3:                                 # fireball with a tail
        c.ellipse(9 + p, 8, 6, 4 - p * 0.5, S(hue, 8)); c.disc(6, 8, 4, S(hue, 11)); c.disc(5, 8, 2, S(hue, 15))
    elif band == 4:                                 # star
        pts = []
        for k in range(10):
            a = k * math.pi / 5 + p * math.pi / 10
            r = 7 if k % 2 == 0 else 3
            pts.append((8 + r * math.cos(a), 8 + r * math.sin(a)))
        c.polygon(pts, S(hue, 12))
    elif band == 5:                                 # beam segment
        c.rect(0, 5, 16, 6, S(hue, 8)); c.rect(0, 6 + p, 16, 3 - p, S(hue, 13))
    elif band == 6:                                 # ring
        c.disc(8, 8, 6 + p * 0.5, S(hue, 10)); c.disc(8, 8, 3.5 + p * 0.5, TRANSPARENT)
    elif band == 7:                                 # diamond needle
        c.polygon([(0, 8), (8, 5 + p), (16, 8), (8, 11 - p)], S(hue, 11)); c.rect(3, 8, 10, 1, S(hue, 15))
    elif band == 8:                                 # shuriken
        rot = p * 2
        c.polygon([(8, 1 + rot), (10, 6), (15 - rot, 8), (10, 10), (8, 15 - rot), (6, 10), (1 + rot, 8), (6, 6)], S(hue, 11))
        c.disc(8, 8, 1.5, OUTLINE)
    elif band == 9:                                 # crescent wave
        c.disc(8, 8, 7, S(hue, 11)); c.disc(11 - p, 8, 6, TRANSPARENT)
    elif band == 10:                                # bubble
        c.disc(8, 8, 5 + p, S(hue, 12)); c.disc(8, 8, 4 + p, S(hue, 6)); c.disc(6, 6, 1.5, S(hue, 15))
    elif band == 11:                                # bomb
        c.disc(8, 9, 5, S(P.BLUE, 4)); c.disc(12, 3, 1.5 + p, S(P.YELLOW, 14 - p * 3)); c.disc(6, 7, 1.3, S(P.BLUE, 9))
    elif band == 12:                                # lightning
        c.polygon([(10, 0), (4, 9), (8, 9), (5, 16), (12, 6), (8, 6)] if not p else
                  [(6, 0), (11, 8), (7, 8), (10, 16), (4, 7), (8, 7)], S(hue, 13))
    elif band == 13:                                # leaf
        c.ellipse(8, 8, 6, 3 + p, S(hue, 9)); c.line(2, 8, 14, 8, S(hue, 5))
    else:                                           # spark burst
        for k in range(8):
            a = k * math.pi / 4 + p * math.pi / 8
            c.line(8, 8, int(round(8 + 6 * math.cos(a))), int(round(8 + 6 * math.sin(a))), S(hue, 12))
        c.disc(8, 8, 2, S(hue, 15))
    c.outline(OUTLINE)


SHOT_HUES = [P.RED, P.ORANGE, P.YELLOW, P.LIME, P.GREEN, P.TEAL, P.CYAN, P.AZURE, P.BLUE,
             P.VIOLET, P.MAGENTA, P.ROSE, P.YELLOW, P.AZURE, P.RED]


def shot_sheet():
    """Cell (i, j): shape by band j / 2, colour by i / 2, phase (i + j) mod 2."""
    sheet = Canvas(480, 480)
    for j in range(30):
        for i in range(30):
            cell = Canvas(16, 16)
            _shot_shape(cell, j // 2, SHOT_HUES[i // 2], (i + j) % 2)
            sheet.blit(cell, i * 16, j * 16)
    return sheet
