"""The project's 256-colour palette and the names the sheets draw with.

Layout of the palette:
  0          transparent colour (black; the top-left pixel of the palette bitmap)
  1..9       the system's static colours (kept by a windowed 8-bit screen)
  10..14     neutral tones of the user interface (outline, greys, paper)
  15         black (the Editor takes its mask colour from this entry)
  16..207    twelve colour ramps of sixteen shades each, dark to light; a ramp
             is one hue, so the palette variants (ramps rotated row by row, or
             one ramp copied into every row) recolour the art consistently
  208..239   eight groups of four colours that the menus cycle
  240..245   box frame, text colours and spare interface colours
  246..255   the system's static colours (255 is white)
"""
import colorsys

TRANSPARENT = 0
OUTLINE = 10            # darkest tone, used for lines and outlines of the interface
GREY_DARK, GREY, GREY_LIGHT, PAPER = 11, 12, 13, 14
MASK_BLACK = 15
RAMP_FIRST, RAMP_ROWS, RAMP_LEN = 16, 12, 16
CYCLE_FIRST = 208
FRAME, TEXT, TEXT_YELLOW, TEXT_RED, TEXT_GREEN, TEXT_CYAN = 240, 241, 242, 243, 244, 245
WHITE = 255

# Hue rows of the ramps (row: name).
RED, ORANGE, YELLOW, LIME, GREEN, TEAL, CYAN, AZURE, BLUE, VIOLET, MAGENTA, ROSE = range(12)
HUE_NAMES = ["red", "orange", "yellow", "lime", "green", "teal", "cyan", "azure", "blue",
             "violet", "magenta", "rose"]
HUES = [0, 28, 52, 85, 125, 160, 185, 205, 228, 265, 295, 335]

_SYSTEM_LOW = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
               (0, 128, 128), (192, 192, 192), (192, 220, 192), (166, 202, 240)]
_SYSTEM_HIGH = [(255, 251, 240), (160, 160, 164), (128, 128, 128), (255, 0, 0), (0, 255, 0),
                (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255)]


def shade(row, level):
    """Palette index of shade `level` (0 darkest .. 15 lightest) of ramp `row`."""
    if not 0 <= row < RAMP_ROWS or not 0 <= level < RAMP_LEN:
        raise ValueError("no such ramp entry: row %d level %d" % (row, level))
    return RAMP_FIRST + row * RAMP_LEN + level


def _ramp(hue_deg):
    out = []
    for k in range(RAMP_LEN):
        t = k / (RAMP_LEN - 1)
        light = 0.07 + 0.88 * t
        # Saturation peaks in the middle shades; dark shades lean cool, light ones warm,
        # as a painter shifts hues along a ramp.
        sat = 0.28 + 0.47 * (1 - abs(t - 0.55) / 0.55) ** 0.7
        if t > 0.85:
            sat *= 0.75
        h = (hue_deg + (t - 0.5) * 14) % 360
        r, g, b = colorsys.hls_to_rgb(h / 360, light, min(sat, 1.0))
        out.append((round(r * 255), round(g * 255), round(b * 255)))
    return out


def _cycle_groups():
    groups = []
    for hue, sat in [(48, 1.0), (0, 0.95), (120, 0.8), (220, 0.9), (0, 0.0), (185, 0.9),
                     (300, 0.85), (None, 1.0)]:
        if hue is None:   # a rainbow group
            groups += [tuple(round(c * 255) for c in colorsys.hls_to_rgb(h / 360, 0.55, 1.0))
                       for h in (0, 90, 180, 270)]
            continue
        for light in (0.35, 0.55, 0.75, 0.55):
            r, g, b = colorsys.hls_to_rgb(hue / 360, light, sat)
            groups.append((round(r * 255), round(g * 255), round(b * 255)))
    return groups


def build_palette():
    """The 256 colours (red, green, blue)."""
    pal = [(0, 0, 0)] * 256
    pal[0:10] = _SYSTEM_LOW
    pal[OUTLINE] = (26, 22, 40)
    pal[GREY_DARK] = (72, 70, 88)
    pal[GREY] = (128, 126, 140)
    pal[GREY_LIGHT] = (186, 184, 196)
    pal[PAPER] = (236, 232, 222)
    pal[MASK_BLACK] = (0, 0, 0)
    for row, hue in enumerate(HUES):
        for level, rgb in enumerate(_ramp(hue)):
            pal[shade(row, level)] = rgb
    pal[CYCLE_FIRST:CYCLE_FIRST + 32] = _cycle_groups()
    pal[FRAME] = (206, 214, 238)
    pal[TEXT] = (248, 248, 248)
    pal[TEXT_YELLOW] = (255, 222, 72)
    pal[TEXT_RED] = (255, 96, 88)
    pal[TEXT_GREEN] = (112, 232, 120)
    pal[TEXT_CYAN] = (96, 224, 240)
    pal[246:256] = _SYSTEM_HIGH
    # Only entries 0 and 15 may be pure black: in 16- and 32-bit screens black is the
    # transparent colour, so the art must never rely on it.
    for i, rgb in enumerate(pal):
        if rgb == (0, 0, 0) and i not in (0, 15):
            raise AssertionError("entry %d is black" % i)
    return pal


PALETTE = build_palette()


def variant_palette(variant, pal=PALETTE):
    """The palette a player sees with palette variant 0..23 on an 8-bit screen."""
    out = list(pal)
    n = RAMP_ROWS * RAMP_LEN
    if 0 <= variant < 12:
        step = RAMP_LEN * variant
        for i in range(n):
            out[RAMP_FIRST + i] = pal[RAMP_FIRST + (i + step) % n]
    elif 12 <= variant < 24:
        src = RAMP_LEN * (variant - 11)
        for i in range(n):
            out[RAMP_FIRST + i] = pal[src + i % RAMP_LEN]
    else:
        raise ValueError("palette variant %d" % variant)
    return out


def second_palette():
    """The Editor's second palette: a 6 x 6 x 6 colour cube and a grey ramp, a neutral
    target for converting pictures drawn elsewhere."""
    pal = [(0, 0, 0)] * 256
    i = 16
    for r in range(6):
        for g in range(6):
            for b in range(6):
                pal[i] = (r * 51, g * 51, b * 51)
                i += 1
    for k in range(i, 256):
        v = round((k - i + 1) * 255 / (256 - i + 1))
        pal[k] = (v, v, v)
    for k in range(1, 16):
        v = k * 16
        pal[k] = (v, v, v)
    pal[255] = (255, 255, 255)
    return pal
