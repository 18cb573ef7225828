"""Character sheets: "bmp\\Character1.bmp" .. "bmp\\Character8.bmp".

A sheet is 20 columns by 15 rows of 32 x 32 cells, one character per row, drawn facing
left (the Game and the Editor mirror each cell for the facing to the right). Columns:
  0..3   standing / walking cycle (stand, step, stand, other step)
  4..7   the same while invincible (columns + 4, the animation set's default offset)
  8..11  the same as a block character (columns + 8): guarding, shield raised
  12 jump, 13 fall, 14 attack wind-up, 15 attack strike, 16 shoot, 17 hurt, 18 crouch,
  19 knocked down
Sheet 1 holds the player characters (rows 0, 1) and thirteen enemies; sheets 2..8 are
the same cast recoloured ramp by ramp, for stronger or themed variants.
"""
import math

from canvas import Canvas
from palette import shade, TRANSPARENT, OUTLINE, RAMP_ROWS, RAMP_FIRST, RAMP_LEN
import palette as P

CELL = 32
COLUMNS, ROWS = 20, 15
POSES = ["stand", "walk", "stand", "walk", "stand", "walk", "stand", "walk",
         "guard", "guard", "guard", "guard",
         "jump", "fall", "attack1", "attack2", "shoot", "hurt", "duck", "down"]
PHASES = [0, 1, 2, 3] * 3 + [0] * 8


def S(row, level):
    return shade(row % RAMP_ROWS, max(0, min(15, level)))


# ---- the player ---------------------------------------------------------------------
def draw_hero(c, pose, phase, hue):
    skin, hair, cloth, boots, metal = P.ORANGE, P.YELLOW, hue, P.ORANGE, P.AZURE
    by = 0                       # body bob
    lx = [0, 0]                  # leg x offsets (front, back)
    ly = [0, 0]                  # leg lifts
    if pose == "walk":
        s = 1 if phase == 1 else -1
        lx, ly, by = [-2 * s, 2 * s], [0, 1], -1
    if pose == "jump":
        lx, ly, by = [-2, 2], [3, 1], -2
    if pose == "fall":
        lx, ly, by = [-1, 3], [0, 2], -1
    if pose == "duck":
        by = 6
    if pose == "down":
        # lying on the back, head to the left
        c.ellipse(9, 26, 5, 5, S(skin, 11))
        c.rect(4, 22, 9, 3, S(hair, 10))
        c.rect(13, 24, 11, 6, S(cloth, 8))
        c.rect(23, 26, 7, 3, S(boots, 5))
        c.put(8, 26, OUTLINE)
        c.rect(13, 24, 11, 1, S(cloth, 10))
        c.outline(OUTLINE)
        return
    hurt = pose == "hurt"
    if hurt:
        by = -1
    # legs and boots
    for i, (dx, lift) in enumerate(zip(lx, ly)):
        x = 12 + i * 5 + dx
        top = 21 + by if pose != "duck" else 25
        c.rect(x, top, 4, 27 - top - lift, S(cloth, 5 - i))
        c.rect(x - 1, 27 - lift, 5, 4 if pose != "duck" else 4, S(boots, 4 - i))
        c.rect(x - 1, 27 - lift, 5, 1, S(boots, 7))
    # body
    top = 13 + by
    c.rect(11, top, 11, 9, S(cloth, 8))
    c.rect(11, top, 11, 2, S(cloth, 10))
    c.rect(19, top + 1, 3, 8, S(cloth, 6))
    c.rect(11, top + 7, 11, 2, S(P.ORANGE, 5))            # belt
    c.put(13, top + 7, S(P.YELLOW, 12))
    # head
    hy = 3 + by
    c.ellipse(16, hy + 5.5, 6, 5.5, S(skin, 11))
    c.rect(10, hy + 6, 3, 3, S(skin, 12))
    c.ellipse(17.5, hy + 3, 6.5, 3.5, S(hair, 10))        # hair
    c.rect(19, hy + 3, 4, 7, S(hair, 9))
    c.rect(13, hy + 1, 8, 1, S(hair, 13))
    eye_y = hy + 5
    if hurt:
        c.put(12, eye_y, OUTLINE); c.put(14, eye_y + 1, OUTLINE); c.put(13, eye_y + 1, OUTLINE)
    else:
        c.rect(12, eye_y, 2, 3, OUTLINE)
        c.put(12, eye_y, S(P.AZURE, 13))
    c.put(10, hy + 8, S(skin, 9))
    # arms and weapon
    ay = top + 2
    if pose in ("attack1",):
        c.rect(21, ay - 4, 3, 6, S(skin, 11))             # arm raised behind
        c.rect(22, ay - 12, 2, 9, S(metal, 13))           # sword up
        c.rect(21, ay - 4, 4, 1, S(P.YELLOW, 9))
    elif pose == "attack2":
        c.rect(4, ay, 8, 3, S(skin, 11))                  # arm forward
        c.rect(0, ay, 5, 2, S(metal, 13))
        c.rect(-1, ay + 1, 6, 1, S(metal, 10))
        c.rect(5, ay - 1, 1, 5, S(P.YELLOW, 9))
        c.put(2, ay - 2, S(P.YELLOW, 14)); c.put(1, ay - 3, S(P.YELLOW, 14))
    elif pose == "shoot":
        c.rect(5, ay, 7, 3, S(skin, 11))
        c.disc(4, ay + 1.5, 2.5, S(P.CYAN, 13))
        c.put(3, ay + 1, P.WHITE if False else S(P.CYAN, 15))
    elif pose == "guard":
        c.rect(7, top - 1, 5, 11, S(metal, 9))            # shield
        c.rect(7, top - 1, 5, 1, S(metal, 13))
        c.rect(8, top + 2, 3, 3, S(P.YELLOW, 11))
    elif pose == "hurt":
        c.rect(21, ay - 3, 3, 5, S(skin, 11))
        c.rect(8, ay - 3, 3, 5, S(skin, 11))
    else:
        swing = {1: 2, 3: -2}.get(phase, 0) if pose == "walk" else 0
        c.rect(14 + swing, ay, 3, 7, S(skin, 11))
        c.rect(14 + swing, ay, 3, 2, S(cloth, 9))
    c.outline(OUTLINE)


# ---- enemies ------------------------------------------------------------------------
def _eyes(c, x, y, big=False, angry=False, hurt=False):
    if hurt:
        for dx in (0, 5):
            c.put(x + dx, y, OUTLINE); c.put(x + dx + 1, y + 1, OUTLINE); c.put(x + dx + 2, y, OUTLINE)
        return
    for dx in (0, 5):
        c.rect(x + dx, y, 3, 4 if big else 3, S(P.YELLOW, 15))
        c.rect(x + dx, y + 1, 2, 2, OUTLINE)
    if angry:
        c.line(x - 1, y - 2, x + 2, y - 1, OUTLINE)
        c.line(x + 5, y - 1, x + 8, y - 2, OUTLINE)


def _squash(pose, phase):
    if pose == "walk":
        return [0, 2, 0, -2][phase]
    return {"jump": -4, "fall": -2, "duck": 5, "attack1": 3, "attack2": -3, "hurt": 1}.get(pose, 0)


def draw_slime(c, pose, phase, hue):
    q = _squash(pose, phase)
    if pose == "down":
        c.ellipse(16, 28, 13, 3.5, S(hue, 8)); c.outline(OUTLINE); return
    h, w = 10 - q / 2, 11 + q / 2
    lift = {"jump": 5, "fall": 3}.get(pose, 0)
    cy = 31 - h - lift
    c.ellipse(16, cy, w, h, S(hue, 8))
    c.ellipse(14, cy - 2, w - 3, h - 3, S(hue, 10))
    c.ellipse(11, cy - h / 2, 2.5, 2, S(hue, 14))
    _eyes(c, 10, int(cy) - 1, big=True, angry=pose.startswith("attack"), hurt=pose == "hurt")
    if pose in ("attack2", "shoot"):
        c.rect(6, int(cy) + 4, 5, 2, S(P.RED, 6))
    if pose == "guard":
        c.rect(4, int(cy) - 5, 4, 12, S(P.AZURE, 10)); c.rect(4, int(cy) - 5, 4, 1, S(P.AZURE, 14))
    c.outline(OUTLINE)


def draw_walker(c, pose, phase, hue):
    """A round nut-like creature on two stubby feet."""
    if pose == "down":
        c.ellipse(16, 27, 12, 4, S(hue, 7)); c.outline(OUTLINE); return
    q = _squash(pose, phase)
    lift = {"jump": 4, "fall": 2}.get(pose, 0)
    feet = [(-3, 0), (3, 0)]
    if pose == "walk":
        feet = [(-4 + 2 * (phase == 1), (phase == 1) * 1), (4 - 2 * (phase == 3), (phase == 3) * 1)]
    for dx, up in feet:
        c.ellipse(16 + dx, 29 - up - lift, 4.5, 2.5, S(P.ORANGE, 3))
    top = 8 + q - lift
    c.ellipse(16, top + 9, 11, 10 - q / 3, S(hue, 6))
    c.ellipse(16, top + 14, 8, 5, S(P.ORANGE, 12))
    c.ellipse(13, top + 4, 5, 3, S(hue, 9))
    _eyes(c, 9, top + 9, angry=True, hurt=pose == "hurt")
    if pose == "guard":
        c.rect(4, top + 4, 4, 14, S(P.AZURE, 9))
    if pose in ("attack1", "attack2"):
        c.rect(7, top + 15, 6, 2, S(P.RED, 14))
    c.outline(OUTLINE)


def draw_bat(c, pose, phase, hue):
    if pose == "down":
        c.ellipse(16, 27, 6, 4, S(hue, 5)); c.polygon([(4, 30), (10, 25), (12, 30)], S(hue, 4))
        c.polygon([(20, 30), (22, 25), (28, 30)], S(hue, 4)); c.outline(OUTLINE); return
    flap = [0, 1, 2, 1][phase] if pose in ("stand", "walk", "guard") else {"jump": 2, "fall": 0}.get(pose, 1)
    cy = 16 + [0, -1, 0, 1][phase]
    tip = [cy - 10, cy - 2, cy + 7][flap]
    for sgn in (-1, 1):
        c.polygon([(16, cy - 2), (16 + 14 * sgn, tip), (16 + 11 * sgn, cy + 3),
                   (16 + 6 * sgn, cy + 1), (16 + 3 * sgn, cy + 4)], S(hue, 5))
        c.line(16 + 2 * sgn, cy - 1, 16 + 13 * sgn, tip + 1, S(hue, 8))
    c.ellipse(16, cy + 1, 5, 6, S(hue, 7))
    c.polygon([(12, cy - 4), (13, cy - 9), (15, cy - 4)], S(hue, 7))
    c.polygon([(17, cy - 4), (19, cy - 9), (20, cy - 4)], S(hue, 7))
    if pose == "hurt":
        c.put(13, cy, OUTLINE); c.put(18, cy, OUTLINE)
    else:
        c.rect(12, cy, 2, 2, S(P.RED, 13)); c.rect(17, cy, 2, 2, S(P.RED, 13))
    c.put(14, cy + 4, S(P.YELLOW, 15)); c.put(17, cy + 4, S(P.YELLOW, 15))
    if pose.startswith("attack") or pose == "shoot":
        c.rect(13, cy + 3, 6, 2, S(P.RED, 5))
    c.outline(OUTLINE)


def draw_spiky(c, pose, phase, hue):
    """A spiked shell crawler."""
    if pose == "down":
        c.ellipse(16, 24, 11, 6, S(hue, 6)); c.ellipse(16, 27, 9, 3, S(P.YELLOW, 11))
        c.outline(OUTLINE); return
    q = _squash(pose, phase)
    lift = {"jump": 5, "fall": 3}.get(pose, 0)
    base = 29 - lift
    for i, dx in enumerate((-6, 0, 6)):
        up = 1 if pose == "walk" and (phase + i) % 2 else 0
        c.rect(16 + dx - 1, base - up, 3, 3, S(P.YELLOW, 7))
    c.ellipse(16, base - 6, 12, 8 - q / 3, S(hue, 6))
    c.ellipse(14, base - 9, 7, 4, S(hue, 9))
    for k in range(5):
        x = 6 + k * 5
        c.polygon([(x - 2, base - 11 + abs(k - 2)), (x, base - 18 + abs(k - 2) * 2), (x + 2, base - 11 + abs(k - 2))],
                  S(P.PAPER if False else P.YELLOW, 14))
    c.ellipse(6, base - 4, 4, 3.5, S(P.YELLOW, 11))
    if pose == "hurt":
        c.put(5, base - 5, OUTLINE); c.put(6, base - 4, OUTLINE)
    else:
        c.rect(4, base - 6, 2, 2, OUTLINE)
    if pose in ("attack1", "attack2", "shoot"):
        c.polygon([(0, base - 3), (4, base - 6), (4, base - 1)], S(P.RED, 12))
    if pose == "guard":
        c.ellipse(16, base - 6, 12, 8, S(hue, 4)); c.ellipse(16, base - 8, 8, 4, S(hue, 7))
    c.outline(OUTLINE)


def draw_ghost(c, pose, phase, hue):
    if pose == "down":
        c.ellipse(16, 27, 11, 4, S(hue, 12)); c.outline(S(hue, 3)); return
    cy = 13 + [0, -1, -2, -1][phase] + {"jump": -3, "fall": 2, "duck": 5}.get(pose, 0)
    body = S(hue, 13)
    c.ellipse(16, cy, 10, 9, body)
    c.rect(6, cy, 21, 9, body)
    for k in range(4):
        off = (k + phase) % 2
        c.polygon([(6 + k * 5, cy + 8), (8.5 + k * 5, cy + 12 + off * 2), (11 + k * 5, cy + 8)], body)
    c.ellipse(13, cy - 4, 5, 3, S(hue, 15))
    if pose == "hurt":
        c.line(10, cy - 1, 12, cy + 1, OUTLINE); c.line(16, cy - 1, 18, cy + 1, OUTLINE)
    else:
        c.ellipse(11, cy, 1.5, 2.5, OUTLINE); c.ellipse(17, cy, 1.5, 2.5, OUTLINE)
    mouth = 3 if pose.startswith("attack") or pose == "shoot" else 1
    c.ellipse(13, cy + 5, 2, mouth, S(hue, 3))
    if pose in ("attack1", "attack2"):
        c.rect(2, cy + 2, 5, 3, body)
    if pose == "guard":
        c.shade_where(lambda x, y, p: S(hue, 9) if p == body and (x + y) % 2 else None)
    c.outline(S(hue, 4))


def draw_robot(c, pose, phase, hue):
    if pose == "down":
        c.rect(5, 24, 22, 7, S(hue, 7)); c.rect(5, 24, 22, 2, S(hue, 11)); c.rect(8, 26, 3, 2, S(P.RED, 10))
        c.outline(OUTLINE); return
    lift = {"jump": 4, "fall": 2}.get(pose, 0)
    duck = 5 if pose == "duck" else 0
    for i, dx in enumerate((10, 18)):
        up = 1 if pose == "walk" and (phase == 1 + 2 * i) else 0
        c.rect(dx, 24 - lift + duck, 5, 7 - duck - up - (lift > 0), S(P.AZURE if hue != P.AZURE else P.BLUE, 4))
        c.rect(dx - 1, 29 - up - lift, 7, 2, S(hue, 5))
    top = 9 - lift + duck
    c.rect(8, top, 17, 15, S(hue, 8))
    c.rect(8, top, 17, 3, S(hue, 11))
    c.rect(22, top + 2, 3, 13, S(hue, 6))
    c.rect(9, top + 4, 11, 5, OUTLINE)
    eye = S(P.RED, 12) if pose.startswith("attack") or pose == "shoot" else S(P.CYAN, 13)
    if pose == "hurt":
        c.line(10, top + 5, 18, top + 7, S(P.YELLOW, 13))
    else:
        x = 10 + (phase % 2)
        c.rect(x, top + 5, 3, 3, eye); c.rect(x + 5, top + 5, 3, 3, eye)
    c.rect(15, top - 5, 1, 5, S(hue, 6)); c.disc(15.5, top - 6, 1.6, S(P.RED, 11))
    c.rect(10, top + 11, 9, 2, S(hue, 5))
    if pose in ("attack1", "attack2", "shoot"):
        ext = 6 if pose != "attack1" else 2
        c.rect(8 - ext, top + 9, ext, 3, S(hue, 6))
        c.rect(5 - ext, top + 8, 3, 5, S(hue, 9))
    if pose == "guard":
        c.rect(4, top + 1, 4, 14, S(P.AZURE, 11))
    c.outline(OUTLINE)


def draw_bird(c, pose, phase, hue):
    if pose == "down":
        c.ellipse(16, 27, 9, 4, S(hue, 10)); c.rect(4, 26, 4, 2, S(P.ORANGE, 10)); c.outline(OUTLINE); return
    lift = {"jump": 6, "fall": 3}.get(pose, 0)
    cy = 18 - lift + (5 if pose == "duck" else 0)
    for i, dx in enumerate((13, 18)):
        up = 1 if pose == "walk" and phase == 1 + 2 * i else 0
        c.line(dx, cy + 6, dx, 30 - up - lift, S(P.ORANGE, 7))
        c.rect(dx - 2, 30 - up - lift, 4, 1, S(P.ORANGE, 7))
    c.ellipse(17, cy, 9, 7, S(hue, 10))
    c.polygon([(24, cy - 3), (31, cy - 6), (29, cy + 1)], S(hue, 7))          # tail
    wing = {"jump": -6, "fall": -3}.get(pose, [0, -2, 0, 2][phase] if pose == "walk" else 0)
    c.polygon([(14, cy - 1), (24, cy - 1 + wing), (20, cy + 5)], S(hue, 7))
    c.ellipse(10, cy - 6, 5.5, 5, S(hue, 11))
    c.polygon([(5, cy - 7), (1, cy - 5), (5, cy - 3)], S(P.ORANGE, 10))
    c.polygon([(9, cy - 11), (11, cy - 15), (13, cy - 10)], S(P.RED, 9))
    if pose == "hurt":
        c.put(8, cy - 7, OUTLINE); c.put(9, cy - 6, OUTLINE)
    else:
        c.rect(8, cy - 7, 2, 2, OUTLINE)
    if pose in ("attack1", "attack2", "shoot"):
        c.polygon([(5, cy - 5), (0, cy - 2), (5, cy - 2)], S(P.ORANGE, 8))
    if pose == "guard":
        c.polygon([(8, cy - 2), (18, cy - 10), (16, cy + 6)], S(hue, 6))
    c.outline(OUTLINE)


KINDS = {"hero": draw_hero, "slime": draw_slime, "walker": draw_walker, "bat": draw_bat,
         "spiky": draw_spiky, "ghost": draw_ghost, "robot": draw_robot, "bird": draw_bird}

# Row: (kind, main ramp)
CAST = [("hero", P.BLUE), ("hero", P.RED), ("slime", P.GREEN), ("walker", P.ORANGE),
        ("bat", P.VIOLET), ("spiky", P.RED), ("ghost", P.CYAN), ("robot", P.AZURE),
        ("bird", P.YELLOW), ("slime", P.MAGENTA), ("walker", P.TEAL), ("bat", P.ROSE),
        ("spiky", P.LIME), ("ghost", P.VIOLET), ("robot", P.ORANGE)]


def draw_cell(kind, hue, column):
    cell = Canvas(CELL, CELL)
    pose, phase = POSES[column], PHASES[column]
    KINDS[kind](cell, pose, phase, hue)
    if 4 <= column < 8:
        # invincible: lighter shades and a sparkle in turn
        cell.shade_where(lambda x, y, p: p + 4 if RAMP_FIRST <= p < RAMP_FIRST + RAMP_ROWS * RAMP_LEN
                         and (p - RAMP_FIRST) % RAMP_LEN <= 11 else None)
        sx, sy = [(5, 5), (26, 8), (7, 22), (25, 25)][column - 4]
        for dx, dy in ((0, 0), (1, 0), (-1, 0), (0, 1), (0, -1)):
            cell.put(sx + dx, sy + dy, S(P.YELLOW, 15 if (dx, dy) == (0, 0) else 13))
    return cell


def recolour_ramps(cv, shift):
    """Move every ramp colour `shift` rows along the hue circle (keeps its shade)."""
    n = RAMP_ROWS * RAMP_LEN
    mapping = {RAMP_FIRST + i: RAMP_FIRST + (i + shift * RAMP_LEN) % n for i in range(n)}
    cv.recolour(mapping)


def character_sheets():
    """The eight sheets, name -> Canvas."""
    base = Canvas(COLUMNS * CELL, ROWS * CELL)
    for row, (kind, hue) in enumerate(CAST):
        for col in range(COLUMNS):
            base.blit(draw_cell(kind, hue, col), col * CELL, row * CELL)
    sheets = {"Character1": base}
    for k in range(2, 9):
        sh = Canvas(base.w, base.h)
        sh.px = bytearray(base.px)
        recolour_ramps(sh, [0, 0, 3, 6, 9, 2, 5, 8, 11][k])
        sheets["Character%d" % k] = sh
    return sheets
