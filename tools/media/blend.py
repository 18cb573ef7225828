"""The 24 half-blend tables "bmp\\hbt\\hbt00.dat" .. "hbt23.dat", one per palette variant.

Byte 256 a + b of a table is the palette index that shows colour b laid at half strength
over colour a, under the palette that variant puts on an 8-bit screen. The result is the
nearest colour (weighted red-green-blue distance) among the entries that hold still on the
screen: not the transparent entry, not the system's static colours, not the entries the
menus cycle. Index 0 (transparent) blends to the other colour unchanged.
"""
import palette as P

CANDIDATES = [i for i in range(256)
              if (10 <= i <= 207 and i != P.MASK_BLACK) or P.FRAME <= i <= 245]
VARIANTS = 24
TABLE_SIZE = 65536


def _nearest_index(pal, candidates):
    cache = {}
    cands = [(i, pal[i]) for i in candidates]

    def nearest(rgb):
        hit = cache.get(rgb)
        if hit is not None:
            return hit
        r, g, b = rgb
        best, best_d = None, None
        for i, (cr, cg, cb) in cands:
            # ties go to the colour, not to the entry, so that every variant picks the
            # same colour wherever the variant has put it
            d = (3 * (r - cr) ** 2 + 4 * (g - cg) ** 2 + 2 * (b - cb) ** 2, cr, cg, cb)
            if best_d is None or d < best_d:
                best, best_d = i, d
        cache[rgb] = best
        return best
    return nearest


def blend_table(pal):
    nearest = _nearest_index(pal, CANDIDATES)
    table = bytearray(TABLE_SIZE)
    for a in range(256):
        ra, ga, ba = pal[a]
        row = a * 256
        for b in range(a, 256):
            if a == 0:
                v = b
                table[row + b] = v
                table[b * 256] = b
                continue
            rb, gb, bb = pal[b]
            v = nearest(((ra + rb) >> 1, (ga + gb) >> 1, (ba + bb) >> 1))
            table[row + b] = v
            table[b * 256 + a] = v
    return bytes(table)


def blend_tables(pal=P.PALETTE):
    """name -> 65,536 bytes. Variants 0..11 show the same colours as the base palette in
    other entries, so their tables are the base table with the indices moved."""
    colours = [pal[i] for i in CANDIDATES]
    if len(set(colours)) != len(colours):
        raise AssertionError("two blend candidates share a colour")
    base = blend_table(pal)
    out = {"hbt00": base}
    for v in range(1, 12):
        vp = P.variant_palette(v, pal)
        # entry i of the variant shows the base colour of entry src[i]; inverse maps back
        inv = {}
        for i in range(256):
            src = i
            if P.RAMP_FIRST <= i < P.RAMP_FIRST + P.RAMP_ROWS * P.RAMP_LEN:
                n = P.RAMP_ROWS * P.RAMP_LEN
                src = P.RAMP_FIRST + (i - P.RAMP_FIRST + P.RAMP_LEN * v) % n
            assert vp[i] == pal[src]
            inv[src] = i
        fwd = [inv[k] if k in inv else k for k in range(256)]
        srcs = [None] * 256
        for s, i in inv.items():
            srcs[i] = s
        t = bytearray(TABLE_SIZE)
        for a in range(256):
            sa = srcs[a]
            for b in range(256):
                t[a * 256 + b] = fwd[base[sa * 256 + srcs[b]]]
        out["hbt%02d" % v] = bytes(t)
    for v in range(12, VARIANTS):
        out["hbt%02d" % v] = blend_table(P.variant_palette(v, pal))
    return out
