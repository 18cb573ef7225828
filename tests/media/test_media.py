"""Checks every file the media generator wrote against the formats the programs read.

The folder comes from MEDIA_DIR (the build's generated media); the generator's own
tables name what must be there."""
import os
import struct
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "media"))

import canvas      # noqa: E402
import manifest    # noqa: E402
import palette     # noqa: E402
import blend       # noqa: E402
import sounds      # noqa: E402
import ui_sheets   # noqa: E402

MEDIA = os.environ.get("MEDIA_DIR", "")


def path(rel):
    return os.path.join(MEDIA, *rel.split("/"))


def read(rel):
    with open(path(rel), "rb") as f:
        return f.read()


def parse_bmp(data):
    """What an 8- or 24-bit reader needs; raises on anything it would refuse."""
    magic, size, _, _, offset = struct.unpack_from("<2sIHHI", data, 0)
    if magic != b"BM" or size != len(data):
        raise ValueError("file header")
    (hsize, w, h, planes, bits, comp, isize, _, _, used, _) = struct.unpack_from("<IiiHHIIiiII", data, 14)
    if hsize != 40 or planes != 1 or comp != 0 or h <= 0 or w <= 0:
        raise ValueError("info header")
    table = []
    if bits == 8:
        if used not in (0, 256) or offset != 14 + 40 + 1024:
            raise ValueError("colour table")
        table = [tuple(reversed(data[54 + 4 * i:54 + 4 * i + 3])) for i in range(256)]
    elif bits == 24:
        if offset != 54:
            raise ValueError("offset")
    else:
        raise ValueError("bits %d" % bits)
    stride = (w * bits // 8 + 3) & ~3
    if offset + stride * h != len(data) or (isize not in (0, stride * h)):
        raise ValueError("pixel data size")
    rows = []                      # top row first
    for y in range(h):
        start = offset + (h - 1 - y) * stride
        line = data[start:start + stride]
        if bits == 8:
            rows.append(list(line[:w]))
        else:
            rows.append([(line[3 * x + 2], line[3 * x + 1], line[3 * x]) for x in range(w)])
    return {"w": w, "h": h, "bits": bits, "table": table, "rows": rows}


def chunks(data, start, end):
    pos = start
    while pos + 8 <= end:
        tag, size = data[pos:pos + 4], struct.unpack_from("<I", data, pos + 4)[0]
        yield tag, pos + 8, size
        pos += 8 + size + (size & 1)


def column_steps(rows):
    """The colour step from each column to the next, summed over the rows of RGB pixels; the
    last entry is the step from the last column round to the first, where two copies of the
    picture meet when it is tiled."""
    w = len(rows[0])
    return [sum(sum(abs(a - b) for a, b in zip(r[x], r[(x + 1) % w])) for r in rows) for x in range(w)]


def seam_excess(rows):
    """How far the step from the right edge into the left edge exceeds the largest step between
    neighbouring columns inside the picture: above 0 the tiled picture shows a seam."""
    steps = column_steps(rows)
    return steps[-1] - max(steps[:-1])


def rgb_rows(cv, table=palette.PALETTE):
    return [[table[cv.get(x, y)] for x in range(cv.w)] for y in range(cv.h)]


class SeamCheckTest(unittest.TestCase):
    """The seam check against small pictures drawn with the generator's own shapes."""

    def test_a_seam_is_found_where_a_shape_does_not_run_on(self):
        def hills(waves, waves2):
            def draw(cv):
                ui_sheets._hill_range(cv, palette.GREEN, 7, 40, 60, waves, waves2, 2.5)
            return draw

        def cloud(wrapped):
            def draw(cv):
                def one(dx):
                    cv.ellipse(630 + dx, 20, 22, 10, ui_sheets.S(palette.AZURE, 15))
                if wrapped:
                    ui_sheets._wrapped(cv, one)
                else:
                    one(0)
            return draw

        cases = [
            ("whole waves", hills(1, 3), False),
            ("two and five waves", hills(2, 5), False),
            ("a wave and a bit", hills(1.12, 3.02), True),
            ("half a wave", hills(0.5, 2), True),
            ("a cloud across the edge, wrapped", cloud(True), False),
            ("a cloud cut by the edge", cloud(False), True),
        ]
        for name, draw, seam in cases:
            with self.subTest(name):
                cv = canvas.Canvas(640, 120)
                ui_sheets._dither_gradient(cv, 0, 0, cv.w, cv.h, palette.AZURE, 5, 13)
                draw(cv)
                excess = seam_excess(rgb_rows(cv))
                if seam:
                    self.assertGreater(excess, 0)
                else:
                    self.assertLessEqual(excess, 0)


class BmpWriterTest(unittest.TestCase):
    def test_rows_are_stored_bottom_up_and_padded(self):
        cases = [(3, 2), (4, 1), (33, 3)]
        for w, h in cases:
            with self.subTest(size=(w, h)):
                cv = canvas.Canvas(w, h)
                for y in range(h):
                    for x in range(w):
                        cv.put(x, y, 16 + (x + 7 * y) % 190)
                bmp = parse_bmp(canvas.bmp8_bytes(cv))
                self.assertEqual(bmp["rows"], [list(cv.px[y * w:(y + 1) * w]) for y in range(h)])
                rgb = [[palette.PALETTE[cv.get(x, y)] for x in range(w)] for y in range(h)]
                bmp24 = parse_bmp(canvas.bmp24_bytes(w, h, rgb))
                self.assertEqual(bmp24["rows"], rgb)

    def test_the_reader_refuses_what_the_programs_refuse(self):
        good = canvas.bmp8_bytes(canvas.Canvas(2, 2))
        bad = {
            "top-down": good[:22] + struct.pack("<i", -2) + good[26:],
            "4 bits": good[:28] + struct.pack("<H", 4) + good[30:],
            "compressed": good[:30] + struct.pack("<I", 1) + good[34:],
            "short": good[:-1],
        }
        for name, data in bad.items():
            with self.subTest(name):
                with self.assertRaises(ValueError):
                    parse_bmp(data)


@unittest.skipUnless(MEDIA and os.path.isdir(MEDIA), "MEDIA_DIR not set")
class MediaFilesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.bmps = {rel: parse_bmp(read(rel)) for rel in manifest.BITMAPS}

    def test_every_bitmap_has_its_size_format_and_whole_cells(self):
        for rel, (w, h, bits, mirror, cw, ch) in manifest.BITMAPS.items():
            with self.subTest(rel):
                b = self.bmps[rel]
                self.assertEqual((b["w"], b["h"], b["bits"]), (w, h, bits))
                self.assertEqual((w % cw, h % ch), (0, 0))
                if mirror:
                    self.assertEqual(w % mirror, 0)

    def test_palette_bitmap(self):
        pal = self.bmps["bmp/plt/Palette.bmp"]
        rows = pal["rows"]
        self.assertEqual(rows[0][0], 0, "the top-left pixel gives the transparent colour")
        for r in range(16):
            self.assertEqual(rows[8 + r][:16], list(range(16 * r, 16 * r + 16)))
        table = pal["table"]
        self.assertEqual(table[0], (0, 0, 0))
        self.assertEqual(table[15], table[0], "the mask colour of the Editor")
        self.assertEqual([i for i, c in enumerate(table) if c == (0, 0, 0)], [0, 15])
        system = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
                  (0, 128, 128), (192, 192, 192), (192, 220, 192), (166, 202, 240)]
        self.assertEqual(table[:10], system)
        self.assertEqual(table[255], (255, 255, 255))
        self.assertEqual(table[240:243], [(206, 214, 238), (248, 248, 248), (255, 222, 72)])
        second = self.bmps["bmp/plt/Palette2.bmp"]["table"]
        self.assertNotEqual(second, table)
        self.assertEqual(second[255], (255, 255, 255))

    def test_sheets_share_the_palette_and_draw_only_with_steady_colours(self):
        table = self.bmps["bmp/plt/Palette.bmp"]["table"]
        steady = set(range(10, 15)) | set(range(16, 208)) | set(range(240, 246))
        for rel, b in self.bmps.items():
            if b["bits"] != 8 or "/plt/" in rel:
                continue
            with self.subTest(rel):
                self.assertEqual(b["table"], table)
                used = set()
                for row in b["rows"]:
                    used.update(row)
                if rel in manifest.OPAQUE:
                    self.assertNotIn(0, used, "an opaque picture shows entry 0 as the key colour")
                else:
                    self.assertIn(0, used, "a keyed sheet has transparent areas")
                self.assertEqual(used - steady - {0}, set(), "cycling, system or black entries")

    def test_character_sheets_fill_every_cell(self):
        for n in range(1, 9):
            rows = self.bmps["bmp/Character%d.bmp" % n]["rows"]
            for cy in range(15):
                for cx in range(20):
                    with self.subTest(sheet=n, row=cy, column=cx):
                        opaque = sum(1 for y in range(32) for x in range(32)
                                     if rows[cy * 32 + y][cx * 32 + x] != 0)
                        self.assertGreater(opaque, 40)

    def test_the_word_sheet_holds_a_picture_wherever_the_game_draws_one(self):
        rows = self.bmps["bmp/Word.bmp"]["rows"]
        pictures = {"STAGE": (0, 0, 128), "READY": (160, 0, 80), "REPLAY": (0, 32, 128),
                    "CLEAR!": (0, 64, 128), "GAME OVER": (0, 96, 144)}
        for k in range(10):
            pictures["digit %d" % k] = (32 * k, 128, 32)
            pictures["time digit %d" % k] = (32 * k, 160, 32)
        for name, (x0, y0, w) in pictures.items():
            with self.subTest(name):
                drawn = sum(1 for y in range(y0, y0 + 32) for x in range(x0, x0 + w) if rows[y][x] != 0)
                self.assertGreater(drawn, 3 * w, "the %d x 32 picture at (%d, %d) is empty" % (w, x0, y0))

    def test_stage_backgrounds_tile_without_a_seam(self):
        for rel in manifest.TILED:
            with self.subTest(rel):
                b = self.bmps[rel]
                rows = [[b["table"][p] for p in row] for row in b["rows"]]
                self.assertLessEqual(seam_excess(rows), 0, "the step round from the right edge into the left one")

    def test_toolbar_strips_are_sixteen_by_fifteen_buttons(self):
        counts = {"Palette": 3, "TestPlay": 2, "WorldPalette": 2, "Pen": 5, "PltEdit": 2}
        for name, count in counts.items():
            b = self.bmps["e_bmp/ToolBar_%s.bmp" % name]
            self.assertEqual((b["w"], b["h"]), (16 * count, 15))


@unittest.skipUnless(MEDIA and os.path.isdir(MEDIA), "MEDIA_DIR not set")
class BlendTablesTest(unittest.TestCase):
    def test_tables(self):
        steady = set(blend.CANDIDATES)
        base = read("bmp/hbt/hbt00.dat")
        for v, rel in enumerate(manifest.BLEND_TABLES):
            t = read(rel)
            vp = palette.variant_palette(v)
            with self.subTest(rel):
                self.assertEqual(len(t), 65536)
                self.assertEqual(list(t[0:256]), list(range(256)), "over transparent: the colour itself")
                for a in range(1, 256):
                    self.assertEqual(t[a * 256], a)
                    row = t[a * 256 + 1:a * 256 + 256]
                    self.assertTrue(set(row) <= steady)
                    for b in range(1, 256, 7):
                        self.assertEqual(t[a * 256 + b], t[b * 256 + a])
                for a in steady:
                    self.assertEqual(vp[t[a * 257]], vp[a], "a colour over itself stays")
                if v < 12:
                    # the rotated variants show the same colours as variant 0, elsewhere
                    for a in range(16, 208, 5):
                        for b in range(16, 208, 3):
                            sa = 16 + (a - 16 + 16 * v) % 192
                            sb = 16 + (b - 16 + 16 * v) % 192
                            self.assertEqual(vp[t[a * 256 + b]], palette.PALETTE[base[sa * 256 + sb]])

    def test_mix_is_close_to_the_true_mean(self):
        pal = palette.PALETTE
        t = read("bmp/hbt/hbt00.dat")
        errors = []
        for a in range(16, 208, 3):
            for b in range(16, 208, 5):
                mean = [(pal[a][i] + pal[b][i]) / 2 for i in range(3)]
                got = pal[t[a * 256 + b]]
                errors.append(sum(abs(got[i] - mean[i]) for i in range(3)) / 3)
        # twelve ramps cannot hold every mix; a wrong pick (for example an index taken as
        # a colour) lands far off on average
        self.assertLess(sum(errors) / len(errors), 16)
        self.assertLess(max(errors), 48)


@unittest.skipUnless(MEDIA and os.path.isdir(MEDIA), "MEDIA_DIR not set")
class SoundAndMusicTest(unittest.TestCase):
    def test_system_effect_and_preview_sounds_are_pcm_wave(self):
        self.assertEqual(len(sounds.SYSTEM_SOUNDS), 17)
        names = [n for n, _ in sounds.SYSTEM_SOUNDS + sounds.EFFECT_SOUNDS] + [sounds.PREVIEW_SOUND]
        for name in names:
            with self.subTest(name):
                data = read("wave/" + name)
                self.assertEqual((data[:4], data[8:12]), (b"RIFF", b"WAVE"))
                self.assertEqual(struct.unpack_from("<I", data, 4)[0], len(data) - 8)
                found = {tag: (start, size) for tag, start, size in chunks(data, 12, len(data))}
                self.assertIn(b"fmt ", found)
                self.assertIn(b"data", found)
                start, size = found[b"fmt "]
                tag, ch, rate, avg, align, bits = struct.unpack_from("<HHIIHH", data, start)
                self.assertEqual(tag, 1)
                self.assertEqual(align, ch * bits // 8)
                self.assertEqual(avg, rate * align)
                dstart, dsize = found[b"data"]
                self.assertEqual(dstart + dsize, len(data))
                self.assertEqual(dsize % align, 0)
                self.assertTrue(0.02 < dsize / avg < 3.0)

    def _read_midi(self, data):
        """Walks a Standard MIDI File as the player's converter does."""
        self.assertEqual(data[:4], b"MThd")
        hlen, fmt, ntracks, division = struct.unpack_from(">IHHH", data, 4)
        self.assertEqual(hlen, 6)
        self.assertIn(fmt, (0, 1))
        self.assertGreater(division, 0)
        pos, ends, notes = 14, [], 0
        for _ in range(ntracks):
            self.assertEqual(data[pos:pos + 4], b"MTrk")
            length = struct.unpack_from(">I", data, pos + 4)[0]
            p, end, status, tick, held = pos + 8, pos + 8 + length, None, 0, {}
            while True:
                delta = 0
                for _ in range(4):
                    byte = data[p]
                    p += 1
                    delta = (delta << 7) | (byte & 0x7F)
                    if not byte & 0x80:
                        break
                else:
                    self.fail("variable-length quantity longer than four bytes")
                tick += delta
                if data[p] & 0x80:
                    status = data[p]
                    p += 1
                self.assertIsNotNone(status)
                if status == 0xFF:
                    kind, n = data[p], data[p + 1]
                    p += 2 + n
                    if kind == 0x2F:
                        break
                elif status in (0xF0, 0xF7):
                    p += 1 + data[p]
                elif 0xC0 <= status <= 0xDF:
                    p += 1
                else:
                    key, vel = data[p], data[p + 1]
                    p += 2
                    if status & 0xF0 == 0x90 and vel:
                        held[(status & 15, key)] = tick
                        notes += 1
                    elif status & 0xF0 in (0x80, 0x90):
                        self.assertIn((status & 15, key), held)
                        del held[(status & 15, key)]
            self.assertEqual(p, end, "the track ends at its end-of-track event")
            self.assertEqual(held, {}, "every note is released")
            ends.append(tick)
            pos = end
        self.assertEqual(pos, len(data))
        return fmt, ntracks, notes, max(ends)

    def test_music_for_every_slot(self):
        formats = set()
        for rel in manifest.MIDI:
            with self.subTest(rel):
                fmt, ntracks, notes, last = self._read_midi(read(rel))
                formats.add(fmt)
                if fmt == 0:
                    self.assertEqual(ntracks, 1)
                self.assertGreater(notes, 16)
                self.assertGreater(last, 0)
        self.assertEqual(formats, {0, 1})
        for rel in manifest.OGG:
            data = read(rel)
            self.assertEqual(data[:4], b"OggS")
            self.assertIn(b"vorbis", data[:200])


if __name__ == "__main__":
    unittest.main()
