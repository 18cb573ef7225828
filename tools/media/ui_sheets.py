"""Interface sheets: cursors and gauges, symbols, the word sheet, windows, the title,
the world map, backgrounds and the Editor's toolbar strips.

  Accessory.bmp   128 x 224: 32 x 32 menu cursor (0, 0); 16 x 16 cursors (64, 0), (80, 0);
                  32 x 32 clear mark (96, 0); status icons 16 x 16 at (0..64, 32);
                  lives symbol (0, 48); ranking marker (16, 48); world map walker
                  32 x 32, two steps side by side: down (0, 64), up (64, 64), right (0, 96),
                  left (64, 96); gauges: 50 x 16 frames at (0, 128) HP and (64, 128) SP,
                  fills at rows 144 (more than 16 dots) and 160 (16 dots or less), loss 176,
                  gain 192; the 2-dot gauges over characters at rows 208, 210, 212, 214, 216
  Symbol.bmp      416 x 16: symbols for the letters a..z, 16 x 16 each
  Word.bmp        320 x 192: "STAGE" (0, 0) 128 x 32, "READY" (160, 0) 80 x 32,
                  "REPLAY" (0, 32), "CLEAR!" (0, 64), "GAME OVER" with its key 144 x 32
                  at (0, 96), 32 x 32 digits at (0, 128) and the time digits at (0, 160)
  Window.bmp      640 x 480: the picture behind text boxes (its top-left part is used)
  StatusWindow.bmp 640 x 20, Title.bmp 640 x 480, GameMode.bmp 224 x 224 (one 32-dot
                  strip per title menu entry), Debug.bmp 256 x 48,
  WorldMapChip.bmp 160 x 128: chip n at ((n mod 5) x 32, (n / 5) x 32)
  WorldEvent.bmp  64 x 256: one row per event graphic; x 0 not cleared, x 32 cleared
  WorldBack.bmp, Back.bmp and back\\*.bmp: 640 x 480 backgrounds
"""
import math
import random

from canvas import Canvas
from palette import shade, TRANSPARENT, OUTLINE, RAMP_ROWS
import palette as P
import pixfont
from characters import draw_cell, CAST


def S(row, level):
    return shade(row % RAMP_ROWS, max(0, min(15, level)))


def _dither_gradient(c, x, y, w, h, row, lo, hi):
    """Vertical gradient through the shades lo..hi of a ramp with an ordered dither."""
    bayer = [[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]
    for yy in range(h):
        t = yy / max(1, h - 1) * (hi - lo)
        base, frac = int(t), t - int(t)
        for xx in range(w):
            lv = lo + base + (1 if frac * 16 > bayer[yy % 4][xx % 4] else 0)
            c.put(x + xx, y + yy, S(row, min(lv, max(lo, hi))))


# ---- accessory ------------------------------------------------------------------
def _arrow_cursor(c, x, y, size, hue):
    s = size
    c.polygon([(x + s * 0.15, y + s * 0.15), (x + s * 0.85, y + s * 0.5), (x + s * 0.15, y + s * 0.85),
               (x + s * 0.35, y + s * 0.5)], S(hue, 11))
    c.polygon([(x + s * 0.15, y + s * 0.15), (x + s * 0.85, y + s * 0.5), (x + s * 0.35, y + s * 0.5)], S(hue, 14))


def _walker_front(step, back):
    """The hero facing the viewer (or away from it) for the world map."""
    cv = Canvas(32, 32)
    cloth, skin, hair = CAST[0][1], P.ORANGE, P.YELLOW
    for i, x in enumerate((11, 17)):
        lift = 1 if step == i else 0
        cv.rect(x, 21, 4, 7 - lift, S(cloth, 5))
        cv.rect(x - 1, 27 - lift, 6, 4, S(P.ORANGE, 4))
    cv.rect(10, 13, 12, 9, S(cloth, 8)); cv.rect(10, 13, 12, 2, S(cloth, 10))
    cv.rect(10, 20, 12, 2, S(P.ORANGE, 5))
    for x, up in ((7, step), (22, 1 - step)):
        cv.rect(x, 14 + up, 3, 7, S(skin, 11)); cv.rect(x, 14 + up, 3, 2, S(cloth, 9))
    cv.ellipse(16, 8.5, 6.5, 5.5, S(skin, 11))
    cv.ellipse(16, 5.5, 7, 3.5, S(hair, 10))
    if back:
        cv.ellipse(16, 8, 6.5, 5.5, S(hair, 10)); cv.rect(10, 7, 13, 5, S(hair, 9))
    else:
        cv.rect(10, 5, 2, 5, S(hair, 10)); cv.rect(21, 5, 2, 5, S(hair, 10))
        cv.rect(13, 8, 2, 3, OUTLINE); cv.rect(18, 8, 2, 3, OUTLINE)
        cv.rect(15, 12, 3, 1, S(skin, 8))
    cv.rect(12, 3, 9, 1, S(hair, 13))
    cv.outline(OUTLINE)
    return cv


def accessory_sheet():
    c = Canvas(128, 224)
    layer = Canvas(128, 64)
    _arrow_cursor(layer, 0, 0, 32, P.YELLOW)
    _arrow_cursor(layer, 64, 0, 16, P.YELLOW)
    _arrow_cursor(layer, 80, 0, 16, P.AZURE)
    # clear mark: a gold medal with a check
    layer.disc(112, 16, 12, S(P.YELLOW, 10)); layer.disc(112, 16, 9, S(P.YELLOW, 13))
    layer.line(106, 16, 110, 21, S(P.GREEN, 5)); layer.line(110, 21, 118, 10, S(P.GREEN, 5))
    layer.line(106, 17, 110, 22, S(P.GREEN, 5)); layer.line(110, 22, 118, 11, S(P.GREEN, 5))
    # status icons: world score (trophy), score (coin), HP (heart), SP (bolt), lives (face)
    layer.rect(4, 35, 8, 6, S(P.YELLOW, 11)); layer.rect(7, 41, 2, 3, S(P.YELLOW, 8)); layer.rect(5, 44, 6, 2, S(P.YELLOW, 8))
    layer.ellipse(24, 40, 5, 6, S(P.YELLOW, 11)); layer.rect(23, 37, 2, 6, S(P.YELLOW, 7))
    for cx in (37, 43):
        layer.disc(cx - 0.5, 38, 3, S(P.RED, 10))
    layer.polygon([(33, 39), (47, 39), (40, 46)], S(P.RED, 10))
    layer.polygon([(57, 33), (51, 41), (55, 41), (53, 47), (60, 38), (56, 38)], S(P.AZURE, 12))
    layer.disc(72, 40, 6, S(P.ORANGE, 12)); layer.rect(69, 38, 2, 2, OUTLINE); layer.rect(74, 38, 2, 2, OUTLINE)
    layer.rect(70, 42, 5, 1, OUTLINE); layer.ellipse(72, 35, 6, 2.5, S(P.YELLOW, 10))
    # lives symbol (the hero's head) and the ranking marker
    layer.disc(8, 56, 6, S(P.ORANGE, 12)); layer.ellipse(9, 52, 6, 3, S(P.YELLOW, 10))
    layer.rect(4, 55, 2, 3, OUTLINE)
    _arrow_cursor(layer, 16, 48, 16, P.RED)
    layer.outline(OUTLINE)
    c.blit(layer, 0, 0)
    # map walker: the hero seen from the front, from behind and from the sides, two steps each
    for step in (0, 1):
        c.blit(_walker_front(step, back=False), 32 * step, 64)
        c.blit(_walker_front(step, back=True), 64 + 32 * step, 64)
        side = draw_cell("hero", CAST[0][1], 1 + 2 * step if step else 0)
        c.blit(side, 32 * step, 96, mirror=True)          # facing right
        c.blit(side, 64 + 32 * step, 96)                  # facing left
    # gauges of the status window: frame, fill, low fill, loss, gain
    for col, hue, low in ((0, P.GREEN, P.RED), (64, P.AZURE, P.VIOLET)):
        c.rect(col, 128, 50, 16, OUTLINE); c.rect(col + 1, 129, 48, 14, S(hue, 2))
        c.frame(col, 128, 50, 16, P.FRAME)
        for row, h in ((144, hue), (160, low)):
            for yy in range(16):
                lv = [6, 9, 12, 13, 12, 11, 10, 10, 9, 9, 8, 8, 7, 7, 6, 5][yy]
                c.rect(col, row + yy, 50, 1, S(h, lv))
        for yy in range(16):
            c.rect(col, 176 + yy, 50, 1, S(P.RED, 13 if yy < 3 else 9))
            c.rect(col, 192 + yy, 50, 1, S(P.YELLOW, 15 if yy < 3 else 12))
        # the thin gauges drawn over characters
        c.rect(col, 208, 50, 2, OUTLINE)
        c.rect(col, 210, 50, 2, S(hue, 11)); c.rect(col, 210, 50, 1, S(hue, 13))
        c.rect(col, 212, 50, 2, S(low, 11)); c.rect(col, 212, 50, 1, S(low, 13))
        c.rect(col, 214, 50, 2, S(P.RED, 13))
        c.rect(col, 216, 50, 2, S(P.YELLOW, 14))
    return c


# ---- symbols --------------------------------------------------------------------
def symbol_sheet():
    """Twenty-six 16 x 16 symbols that stand for the letters a..z in texts."""
    c = Canvas(416, 16)
    hues = [P.RED, P.ORANGE, P.YELLOW, P.LIME, P.GREEN, P.TEAL, P.CYAN, P.AZURE, P.BLUE, P.VIOLET,
            P.MAGENTA, P.ROSE]
    for k in range(26):
        x = k * 16
        h = hues[k % 12]
        if k < 4:      # a..d: arrows left, up, right, down
            pts = [[(1, 8), (8, 2), (8, 6), (14, 6), (14, 10), (8, 10), (8, 14)],
                   [(8, 1), (14, 8), (10, 8), (10, 14), (6, 14), (6, 8), (2, 8)],
                   [(15, 8), (8, 2), (8, 6), (2, 6), (2, 10), (8, 10), (8, 14)],
                   [(8, 15), (14, 8), (10, 8), (10, 2), (6, 2), (6, 8), (2, 8)]][k]
            c.polygon([(x + px, py) for px, py in pts], S(P.YELLOW, 12))
        elif k == 4:   # e: circle
            c.disc(x + 8, 8, 6, S(P.RED, 10)); c.disc(x + 8, 8, 3.5, TRANSPARENT)
        elif k == 5:   # f: cross
            c.line(x + 3, 3, x + 12, 12, S(P.AZURE, 11)); c.line(x + 12, 3, x + 3, 12, S(P.AZURE, 11))
            c.line(x + 4, 3, x + 13, 12, S(P.AZURE, 11)); c.line(x + 13, 3, x + 4, 12, S(P.AZURE, 11))
        elif k == 6:   # g: triangle
            c.polygon([(x + 8, 2), (x + 14, 13), (x + 2, 13)], S(P.GREEN, 10))
        elif k == 7:   # h: square
            c.rect(x + 3, 3, 10, 10, S(P.MAGENTA, 10))
        elif k == 8:   # i: heart
            c.disc(x + 5.5, 6, 3, S(P.RED, 10)); c.disc(x + 10.5, 6, 3, S(P.RED, 10))
            c.polygon([(x + 2.5, 7), (x + 13.5, 7), (x + 8, 14)], S(P.RED, 10))
        elif k == 9:   # j: star
            pts = [(x + 8 + (6 if i % 2 == 0 else 2.5) * math.cos(-math.pi / 2 + i * math.pi / 5),
                    8.5 + (6 if i % 2 == 0 else 2.5) * math.sin(-math.pi / 2 + i * math.pi / 5)) for i in range(10)]
            c.polygon(pts, S(P.YELLOW, 12))
        elif k == 10:  # k: note
            c.disc(x + 5, 12, 2.5, S(P.MAGENTA, 10)); c.rect(x + 7, 3, 1, 9, S(P.MAGENTA, 10))
            c.rect(x + 7, 3, 5, 2, S(P.MAGENTA, 10))
        elif k == 11:  # l: coin
            c.ellipse(x + 8, 8, 5, 6, S(P.YELLOW, 11)); c.rect(x + 7, 5, 2, 6, S(P.YELLOW, 7))
        elif k == 12:  # m: key
            c.disc(x + 5, 6, 3, S(P.YELLOW, 10)); c.rect(x + 7, 5, 7, 2, S(P.YELLOW, 10)); c.rect(x + 11, 7, 2, 3, S(P.YELLOW, 10))
        elif k == 13:  # n: sword
            c.line(x + 3, 12, x + 13, 2, S(P.AZURE, 13)); c.line(x + 2, 10, x + 6, 14, S(P.YELLOW, 9))
        elif k == 14:  # o: shield
            c.polygon([(x + 3, 3), (x + 13, 3), (x + 13, 8), (x + 8, 14), (x + 3, 8)], S(P.AZURE, 9))
        elif k == 15:  # p: potion
            c.disc(x + 8, 10, 4.5, S(P.RED, 10)); c.rect(x + 6, 2, 4, 4, S(P.AZURE, 13))
        elif k == 16:  # q: skull
            c.disc(x + 8, 7, 5, S(P.ORANGE, 15)); c.rect(x + 5, 10, 6, 4, S(P.ORANGE, 15))
            c.rect(x + 5, 6, 2, 2, OUTLINE); c.rect(x + 9, 6, 2, 2, OUTLINE)
        elif k == 17:  # r: clock
            c.disc(x + 8, 8, 6, S(P.AZURE, 14)); c.line(x + 8, 8, x + 8, 4, OUTLINE); c.line(x + 8, 8, x + 11, 9, OUTLINE)
        elif k == 18:  # s: flag
            c.rect(x + 3, 2, 1, 12, S(P.ORANGE, 6)); c.polygon([(x + 4, 2), (x + 13, 5), (x + 4, 8)], S(P.RED, 10))
        elif k == 19:  # t: crown
            c.polygon([(x + 2, 12), (x + 2, 4), (x + 5, 8), (x + 8, 3), (x + 11, 8), (x + 14, 4), (x + 14, 12)], S(P.YELLOW, 11))
        elif k == 20:  # u: gem
            c.polygon([(x + 3, 6), (x + 6, 3), (x + 10, 3), (x + 13, 6), (x + 8, 13)], S(P.CYAN, 11))
        elif k == 21:  # v: bomb
            c.disc(x + 7, 9, 4.5, S(P.BLUE, 4)); c.disc(x + 12, 3, 1.5, S(P.YELLOW, 14))
        elif k == 22:  # w: drop
            c.disc(x + 8, 10, 4, S(P.AZURE, 11)); c.polygon([(x + 8, 2), (x + 11.5, 9), (x + 4.5, 9)], S(P.AZURE, 11))
        elif k == 23:  # x: sun
            c.disc(x + 8, 8, 4, S(P.ORANGE, 12))
            for a in range(8):
                c.put(x + 8 + int(round(6.5 * math.cos(a * math.pi / 4))), 8 + int(round(6.5 * math.sin(a * math.pi / 4))), S(P.ORANGE, 12))
        elif k == 24:  # y: moon
            c.disc(x + 8, 8, 6, S(P.YELLOW, 13)); c.disc(x + 11, 6, 5, TRANSPARENT)
        else:          # z: leaf
            c.ellipse(x + 8, 8, 6, 3.5, S(P.GREEN, 10)); c.line(x + 2, 8, x + 14, 8, S(P.GREEN, 5))
    c.outline(OUTLINE)
    return c


# ---- words and digits -----------------------------------------------------------
def word_sheet():
    c = Canvas(320, 192)
    gold = [S(P.YELLOW, 15), S(P.YELLOW, 13), S(P.YELLOW, 11), S(P.ORANGE, 10), S(P.ORANGE, 8)]
    blue = [S(P.CYAN, 15), S(P.AZURE, 12), S(P.AZURE, 10), S(P.BLUE, 9), S(P.BLUE, 7)]
    red = [S(P.ROSE, 15), S(P.RED, 12), S(P.RED, 10), S(P.RED, 8), S(P.RED, 6)]
    green = [S(P.LIME, 15), S(P.LIME, 12), S(P.GREEN, 10), S(P.GREEN, 8), S(P.GREEN, 6)]

    def banner(x, y, w, text, ramp, scale=3):
        tw = pixfont.text_width(text, scale, 1) + 4
        pixfont.draw_banner(c, x + (w - tw) // 2, y + (32 - (7 * scale + 4)) // 2, text, ramp, OUTLINE,
                            scale=scale, spacing=1, shadow=S(P.BLUE, 2))
    banner(0, 0, 128, "STAGE", gold)
    banner(160, 0, 80, "READY", green, scale=2)
    banner(0, 32, 128, "REPLAY", blue)
    banner(0, 64, 128, "CLEAR!", red)
    banner(160, 32, 128, "TIME", gold)
    # The game-over picture, 144 x 32 at (0, 96): the words and the key that goes on (decide, the
    # title) below them.
    over_w = pixfont.text_width("GAME OVER", 2, 1) + 4
    pixfont.draw_banner(c, (144 - over_w) // 2, 96, "GAME OVER", red, OUTLINE, scale=2, spacing=1,
                        shadow=S(P.BLUE, 2))
    hint_w = pixfont.text_width("Z: TITLE", 1, 1) + 4
    pixfont.draw_banner(c, (144 - hint_w) // 2, 96 + 20, "Z: TITLE", blue, OUTLINE, scale=1, spacing=1)
    for k in range(10):
        d = str(k)
        pixfont.draw_banner(c, k * 32 + 5, 128 + 2, d, gold, OUTLINE, scale=3, shadow=S(P.BLUE, 2))
        pixfont.draw_banner(c, k * 32 + 5, 160 + 2, d, blue, OUTLINE, scale=3, shadow=S(P.BLUE, 2))
    return c


# ---- windows --------------------------------------------------------------------
def window_sheet():
    c = Canvas(640, 480)
    _dither_gradient(c, 0, 0, 640, 480, P.BLUE, 4, 1)
    for y in range(0, 480, 4):
        for x in range((y // 4) % 2 * 2, 640, 4):
            if c.get(x, y) == S(P.BLUE, 2):
                c.put(x, y, S(P.BLUE, 3))
    return c


def status_window_sheet():
    c = Canvas(640, 20)
    _dither_gradient(c, 0, 0, 640, 20, P.BLUE, 5, 2)
    c.rect(0, 0, 640, 1, S(P.AZURE, 10)); c.rect(0, 19, 640, 1, OUTLINE)
    c.rect(0, 18, 640, 1, S(P.BLUE, 1))
    return c


# ---- title ----------------------------------------------------------------------
def _wrapped(c, draw):
    """Calls draw(dx) for the picture itself and its two horizontal neighbours, so that a shape
    that runs over the left or right edge comes back in at the other one (stage backgrounds are
    tiled side by side while they scroll)."""
    for dx in (-c.w, 0, c.w):
        draw(dx)


def _sky_and_hills(c, seed, sky=P.AZURE, hill=P.GREEN, far=P.TEAL, stars=False):
    """A sky with clouds (or stars) over two ranges of hills; it tiles horizontally: the clouds
    wrap around and the hills rise and fall a whole number of times across the width."""
    _dither_gradient(c, 0, 0, c.w, c.h, sky, 5 if not stars else 1, 13 if not stars else 5)
    rnd = random.Random(seed)
    if stars:
        for _ in range(140):
            c.put(rnd.randrange(c.w), rnd.randrange(c.h * 2 // 3), S(P.YELLOW, rnd.choice((12, 14, 15))))
    else:
        for k in range(6):
            cx, cy = rnd.randrange(c.w), rnd.randrange(40, c.h // 2)

            def cloud(dx, cx=cx, cy=cy):
                for j in range(4):
                    c.ellipse(cx + dx + j * 18 - 27, cy - (j % 2) * 6, 22, 10, S(sky, 15))
                c.ellipse(cx + dx, cy + 7, 44, 4, S(sky, 13))
            _wrapped(c, cloud)
    # (shade, amplitude, base line, waves across the width, waves of the second harmonic)
    for layer, (lv, amp, base, waves, waves2) in enumerate(((7, 40, c.h * 0.62, 1, 3), (5, 30, c.h * 0.75, 2, 5))):
        _hill_range(c, far if layer == 0 else hill, lv, amp, base, waves, waves2, rnd.random() * 6)


def _hill_range(c, hue, lv, amp, base, waves, waves2, ph):
    """A range of hills from the base line down to the bottom, with a lit ridge: two sine waves
    that rise and fall waves and waves2 times across the width (whole numbers tile seamlessly)."""
    for x in range(c.w):
        t = 2 * math.pi * x / c.w
        top = int(base - amp * (0.6 * math.sin(waves * t + ph) + 0.4 * math.sin(waves2 * t + ph * 2)))
        for y in range(max(top, 0), c.h):
            c.put(x, y, S(hue, lv - (1 if (y - top) > 6 else 0) + (2 if y - top < 2 else 0)))


def title_sheet(block_sheet):
    c = Canvas(640, 480)
    _sky_and_hills(c, 7)
    # ground of grass blocks
    for x in range(0, 640, 32):
        c.blit(block_sheet, x, 416, 0, 0, 32, 32)
        c.blit(block_sheet, x, 448, 0, 32, 32, 32)
    c.blit(block_sheet, 96, 384, 32 * 5, 32 * 0, 32, 32)       # bush
    c.blit(block_sheet, 512, 384, 32 * 5, 32 * 2, 32, 32)      # flower
    # the title, the hero and a slime
    gold = [S(P.YELLOW, 15), S(P.YELLOW, 13), S(P.YELLOW, 11), S(P.ORANGE, 10), S(P.ORANGE, 8), S(P.ORANGE, 6)]
    w = pixfont.text_width("TESSAROY", 8, 1) + 4
    pixfont.draw_banner(c, (640 - w) // 2, 56, "TESSAROY", gold, OUTLINE, scale=8, shadow=S(P.BLUE, 3))
    w4 = pixfont.text_width("4", 6) + 4
    pixfont.draw_banner(c, (640 + w) // 2 + 6, 70, "4", [S(P.RED, 13), S(P.RED, 10), S(P.RED, 7)],
                        OUTLINE, scale=6, shadow=S(P.BLUE, 3))
    c.blit(draw_cell("hero", CAST[0][1], 12), 420, 336, scale=2, mirror=True)
    c.blit(draw_cell("slime", CAST[2][1], 0), 520, 352, scale=2)
    return c


MENU_WORDS = ["NEW GAME", "CONTINUE", "CHALLENGE", "FREE PLAY", "REPLAY", "OPTION", "QUIT"]


def game_mode_sheet():
    c = Canvas(224, 224)
    white = [S(P.AZURE, 15), S(P.AZURE, 14), S(P.AZURE, 12), S(P.AZURE, 10)]
    for k, word in enumerate(MENU_WORDS):
        pixfont.draw_banner(c, 4, k * 32 + 5, word, white, OUTLINE, scale=3, spacing=1)
    return c


def debug_sheet():
    """Small 6 x 8 characters for diagnostics: digits, letters and signs."""
    c = Canvas(256, 48)
    chars = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ!?.:-+/' "
    for k, ch in enumerate(chars):
        pixfont.draw_text(c, (k % 40) * 6, (k // 40) * 8, ch, P.TEXT)
    c.outline(OUTLINE)
    # hit box colours: body, item, shot and attack
    for k, hue in enumerate((P.GREEN, P.YELLOW, P.AZURE, P.RED)):
        c.rect(k * 16, 32, 16, 16, S(hue, 9)); c.frame(k * 16, 32, 16, 16, S(hue, 13))
    return c


# ---- world map ------------------------------------------------------------------
def world_chip_sheet():
    c = Canvas(160, 128)
    rnd = random.Random(3)

    def chip(n, draw):
        cell = Canvas(32, 32)
        draw(cell)
        c.blit(cell, (n % 5) * 32, (n // 5) * 32, keyed=False)

    def water(cell, lv=7):
        cell.rect(0, 0, 32, 32, S(P.AZURE, lv))
        for k in range(4):
            x, y = rnd.randrange(0, 26), rnd.randrange(2, 30)
            cell.rect(x, y, 5, 1, S(P.AZURE, lv + 3))

    def grass(cell, lv=8, hue=P.GREEN):
        cell.rect(0, 0, 32, 32, S(hue, lv))
        for k in range(10):
            x, y = rnd.randrange(0, 31), rnd.randrange(0, 30)
            cell.put(x, y, S(hue, lv + 2)); cell.put(x, y + 1, S(hue, lv - 2))

    def mountain(cell):
        grass(cell)
        cell.polygon([(2, 29), (16, 4), (30, 29)], S(P.ORANGE, 6))
        cell.polygon([(16, 4), (30, 29), (18, 29)], S(P.ORANGE, 4))
        cell.polygon([(12, 11), (16, 4), (20, 11), (17, 9), (15, 11)], S(P.AZURE, 15))

    def forest(cell):
        grass(cell, 6)
        for (x, y) in ((8, 10), (22, 8), (15, 21), (26, 24), (5, 25)):
            cell.polygon([(x - 6, y + 6), (x, y - 7), (x + 6, y + 6)], S(P.GREEN, 5))
            cell.polygon([(x, y - 7), (x + 6, y + 6), (x + 1, y + 6)], S(P.GREEN, 3))

    def rock(cell):
        grass(cell)
        cell.ellipse(16, 18, 12, 10, S(P.BLUE, 7)); cell.ellipse(13, 14, 6, 4, S(P.BLUE, 10))

    def road(cell):
        grass(cell)
        cell.rect(10, 0, 12, 32, S(P.ORANGE, 11)); cell.rect(10, 0, 1, 32, S(P.ORANGE, 8)); cell.rect(21, 0, 1, 32, S(P.ORANGE, 8))

    def road_h(cell):
        grass(cell)
        cell.rect(0, 10, 32, 12, S(P.ORANGE, 11)); cell.rect(0, 10, 32, 1, S(P.ORANGE, 8)); cell.rect(0, 21, 32, 1, S(P.ORANGE, 8))

    def sand(cell):
        grass(cell, 12, P.YELLOW)

    def bridge(cell):
        water(cell)
        cell.rect(0, 9, 32, 14, S(P.ORANGE, 8))
        for x in range(0, 32, 5):
            cell.rect(x, 9, 1, 14, S(P.ORANGE, 5))

    def flowers(cell):
        grass(cell)
        for (x, y, h) in ((6, 6, P.RED), (20, 9, P.YELLOW), (12, 20, P.MAGENTA), (25, 24, P.RED)):
            cell.disc(x, y, 2, S(h, 11)); cell.put(x, y, S(P.YELLOW, 14))

    def snow(cell):
        grass(cell, 14, P.AZURE)

    def lava(cell):
        cell.rect(0, 0, 32, 32, S(P.RED, 7))
        for k in range(5):
            cell.disc(rnd.randrange(4, 28), rnd.randrange(4, 28), 2, S(P.YELLOW, 12))

    # 0..4 impassable, 5..9 passable (the world map's default chips), then more of each
    for n, draw in enumerate([lambda cc: water(cc, 6), mountain, forest, rock, lava,
                              grass, road, road_h, sand, bridge,
                              flowers, snow, lambda cc: grass(cc, 7, P.LIME), lambda cc: water(cc, 9),
                              lambda cc: grass(cc, 4, P.VIOLET),
                              lambda cc: grass(cc, 10, P.ORANGE), lambda cc: grass(cc, 5, P.TEAL),
                              lambda cc: grass(cc, 3, P.BLUE), lambda cc: grass(cc, 11, P.ROSE),
                              lambda cc: grass(cc, 13, P.CYAN)]):
        chip(n, draw)
    return c


def world_event_sheet():
    """Rows: 0 stage spot, 1 castle, 2 house, 3 tower, 4 cave, 5 flag, 6 gate (wall), 7 star spot."""
    c = Canvas(64, 256)
    for row in range(8):
        for cleared in (0, 1):
            cell = Canvas(32, 32)
            hue = P.GREEN if cleared else P.RED
            if row == 0:
                cell.ellipse(16, 18, 11, 8, S(hue, 5)); cell.ellipse(16, 16, 10, 7, S(hue, 10))
                cell.ellipse(13, 14, 4, 2, S(hue, 14))
            elif row == 1:
                cell.rect(5, 12, 22, 18, S(P.AZURE, 11)); cell.rect(3, 6, 8, 10, S(P.AZURE, 12)); cell.rect(21, 6, 8, 10, S(P.AZURE, 12))
                for x in (3, 7, 21, 25):
                    cell.rect(x, 4, 3, 3, S(P.AZURE, 12))
                cell.rect(13, 20, 6, 10, OUTLINE); cell.rect(15, 0, 1, 8, S(P.ORANGE, 5))
                cell.polygon([(16, 0), (24, 2), (16, 4)], S(hue, 10))
            elif row == 2:
                cell.rect(6, 14, 20, 16, S(P.ORANGE, 13)); cell.polygon([(3, 15), (16, 4), (29, 15)], S(hue, 8))
                cell.rect(14, 21, 5, 9, S(P.ORANGE, 5)); cell.rect(8, 18, 4, 4, S(P.AZURE, 12))
            elif row == 3:
                cell.rect(10, 8, 12, 22, S(P.VIOLET, 9)); cell.polygon([(8, 9), (16, 0), (24, 9)], S(hue, 9))
                cell.rect(14, 14, 4, 6, S(P.YELLOW, 13))
            elif row == 4:
                cell.ellipse(16, 22, 14, 10, S(P.ORANGE, 6)); cell.rect(0, 26, 32, 6, TRANSPARENT)
                cell.ellipse(16, 24, 7, 6, OUTLINE); cell.rect(0, 27, 32, 5, TRANSPARENT)
                cell.rect(8, 26, 16, 2, S(hue, 10))
            elif row == 5:
                cell.rect(9, 4, 2, 26, S(P.ORANGE, 5)); cell.polygon([(11, 4), (27, 9), (11, 15)], S(hue, 10))
                cell.rect(5, 28, 10, 3, S(P.ORANGE, 8))
            elif row == 6:
                cell.rect(2, 6, 28, 24, S(P.BLUE, 8)); cell.rect(2, 6, 28, 3, S(P.BLUE, 11))
                if cleared:
                    cell.rect(9, 12, 14, 18, TRANSPARENT)
                else:
                    cell.rect(9, 12, 14, 18, S(P.ORANGE, 6)); cell.disc(19, 21, 1.5, S(P.YELLOW, 13))
            else:
                pts = [(16 + (13 if i % 2 == 0 else 5) * math.cos(-math.pi / 2 + i * math.pi / 5),
                        17 + (13 if i % 2 == 0 else 5) * math.sin(-math.pi / 2 + i * math.pi / 5)) for i in range(10)]
                cell.polygon(pts, S(P.YELLOW if not cleared else P.GREEN, 12))
            cell.outline(OUTLINE)
            c.blit(cell, cleared * 32, row * 32)
    return c


def world_back_sheet():
    c = Canvas(640, 480)
    _dither_gradient(c, 0, 0, 640, 480, P.AZURE, 6, 3)
    rnd = random.Random(11)
    for _ in range(300):
        x, y = rnd.randrange(640), rnd.randrange(480)
        c.rect(x, y, rnd.randrange(3, 8), 1, S(P.AZURE, 8))
    return c


def backgrounds():
    """Stage backgrounds: bmp\\Back.bmp and a few under bmp\\back\\; each tiles horizontally
    without a seam."""
    day = Canvas(640, 480)
    _sky_and_hills(day, 21)
    night = Canvas(640, 480)
    _sky_and_hills(night, 5, sky=P.BLUE, hill=P.VIOLET, far=P.BLUE, stars=True)
    dusk = Canvas(640, 480)
    _sky_and_hills(dusk, 9, sky=P.ORANGE, hill=P.RED, far=P.ROSE)
    cave = Canvas(640, 480)
    _dither_gradient(cave, 0, 0, 640, 480, P.VIOLET, 1, 4)
    rnd = random.Random(2)
    for _ in range(40):
        x = rnd.randrange(640)
        h = rnd.randrange(20, 90)

        def spikes(dx, x=x, h=h):
            cave.polygon([(x + dx - 10, 0), (x + dx, h), (x + dx + 10, 0)], S(P.VIOLET, 5))
            cave.polygon([(x + dx - 14, 480), (x + dx, 480 - h), (x + dx + 14, 480)], S(P.VIOLET, 5))
        _wrapped(cave, spikes)
    return {"Back": day, "back/Sky": day, "back/Night": night, "back/Dusk": dusk, "back/Cave": cave}


# ---- the Editor's toolbar strips (24-bit, 16 x 15 per button, grey button face) ----
FACE = (192, 192, 192)


def toolbar_strips(block_sheet, character_sheet, item_sheet):
    """name -> (width, height, rows of RGB)."""
    from palette import PALETTE

    def strip(icons):
        w = 16 * len(icons)
        rows = [[FACE] * w for _ in range(15)]
        for k, icon in enumerate(icons):
            for y in range(15):
                for x in range(16):
                    p = icon.get(x, y)
                    if p != TRANSPARENT:
                        rows[y][16 * k + x] = PALETTE[p]
        return (w, 15, rows)

    def from_sheet(sheet, sx, sy):
        from stage_sheets import shrink
        return shrink(sheet.crop(sx, sy, 32, 32))

    def icon(draw):
        cv = Canvas(16, 15)
        draw(cv)
        return cv

    play = icon(lambda cv: (cv.polygon([(4, 2), (13, 7.5), (4, 13)], S(P.GREEN, 8)), cv.outline(OUTLINE)))

    def play_all(cv):
        cv.polygon([(1, 2), (8, 7.5), (1, 13)], S(P.GREEN, 8)); cv.polygon([(7, 2), (14, 7.5), (7, 13)], S(P.GREEN, 10))
        cv.outline(OUTLINE)

    def pen(cv):
        cv.line(3, 12, 12, 3, S(P.ORANGE, 8)); cv.line(4, 12, 13, 3, S(P.ORANGE, 10)); cv.put(2, 13, OUTLINE)

    def line_tool(cv):
        cv.line(2, 12, 13, 2, OUTLINE); cv.rect(1, 11, 3, 3, S(P.RED, 9)); cv.rect(12, 1, 3, 3, S(P.RED, 9))

    def rect_tool(cv):
        cv.frame(2, 3, 12, 10, OUTLINE); cv.rect(3, 4, 10, 8, S(P.AZURE, 12))

    def fill_tool(cv):
        cv.polygon([(3, 7), (8, 2), (13, 7), (8, 12)], S(P.AZURE, 12)); cv.outline(OUTLINE)
        cv.rect(12, 9, 2, 4, S(P.AZURE, 8))

    def params(cv):
        for y, w in ((3, 10), (7, 7), (11, 12)):
            cv.rect(2, y, w, 2, OUTLINE)
        cv.rect(12, 2, 2, 4, S(P.ORANGE, 9))

    def right_edit(cv):
        cv.frame(3, 1, 10, 13, OUTLINE); cv.rect(4, 2, 8, 11, P.TEXT); cv.rect(5, 4, 6, 1, OUTLINE); cv.rect(5, 7, 6, 1, OUTLINE)

    def right_menu(cv):
        cv.frame(2, 2, 12, 11, OUTLINE); cv.rect(3, 3, 10, 9, P.TEXT)
        for y in (5, 8):
            cv.rect(4, y, 8, 1, S(P.BLUE, 7))
        cv.rect(3, 3, 10, 1, S(P.BLUE, 9))

    return {
        "ToolBar_Palette": strip([from_sheet(block_sheet, 0, 0), from_sheet(character_sheet, 0, 0),
                                  from_sheet(item_sheet, 0, 0)]),
        "ToolBar_TestPlay": strip([play, icon(play_all)]),
        "ToolBar_WorldPalette": strip([icon(lambda cv: (cv.rect(1, 1, 14, 13, S(P.GREEN, 8)),
                                                        cv.rect(1, 1, 7, 6, S(P.AZURE, 8)),
                                                        cv.frame(1, 1, 14, 13, OUTLINE))),
                                       icon(lambda cv: (cv.rect(7, 1, 1, 12, S(P.ORANGE, 5)),
                                                        cv.polygon([(8, 1), (14, 4), (8, 7)], S(P.RED, 9)),
                                                        cv.rect(4, 12, 7, 2, S(P.ORANGE, 8))))]),
        "ToolBar_Pen": strip([icon(pen), icon(line_tool), icon(rect_tool), icon(fill_tool), icon(params)]),
        "ToolBar_PltEdit": strip([icon(right_edit), icon(right_menu)]),
    }
