#!/usr/bin/env python3
"""Writes the media of the default project into a folder laid out like a project folder:
bmp\\ (sheets, palette, blend tables, backgrounds), wave\\, bgm\\ and e_bmp\\.

    generate.py OUT_DIR [--contact-sheet PNG] [--force]

A stamp beside OUT_DIR (OUT_DIR.stamp) records a hash of the generator's sources; when it
matches, nothing is written again (unless --force) and the stamp is only touched."""
import argparse
import concurrent.futures
import hashlib
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import blend          # noqa: E402
import canvas         # noqa: E402
import characters     # noqa: E402
import contact        # noqa: E402
import manifest       # noqa: E402
import music          # noqa: E402
import palette as P   # noqa: E402
import sounds         # noqa: E402
import stage_sheets   # noqa: E402
import ui_sheets      # noqa: E402



def sources_hash():
    h = hashlib.sha256()
    for name in sorted(os.listdir(HERE)):
        if name.endswith(".py"):
            with open(os.path.join(HERE, name), "rb") as f:
                h.update(name.encode() + b"\0" + f.read())
    return h.hexdigest()


def palette_canvas():
    """The palette bitmap: entry 16 r + c at column c, row 8 + r; rows 0..7 transparent
    (the top-left pixel gives the transparent colour); beside it the same colours as
    8 x 8 swatches for people who look at the file."""
    c = canvas.Canvas(144, 136)
    for i in range(256):
        r, col = divmod(i, 16)
        c.put(col, 8 + r, i)
        c.rect(16 + col * 8, 8 + r * 8, 8, 8, i)
    return c


def build_bitmaps():
    """path -> (Canvas or (w, h, rgb rows), keyed for the contact sheet)."""
    out = {}
    pal_cv = palette_canvas()
    out["bmp/plt/Palette.bmp"] = pal_cv
    out["bmp/plt/Palette2.bmp"] = pal_cv        # written with the second palette's table
    blocks = stage_sheets.block_sheet()
    out["bmp/Block.bmp"] = blocks
    chars = characters.character_sheets()
    for name, sheet in chars.items():
        out["bmp/%s.bmp" % name] = sheet
    items, minis = stage_sheets.item_sheets()
    out["bmp/Item.bmp"], out["bmp/Item_Mini.bmp"] = items, minis
    out["bmp/Mark.bmp"] = stage_sheets.mark_sheet()
    out["bmp/Shot.bmp"] = stage_sheets.shot_sheet()
    out["bmp/Debug.bmp"] = ui_sheets.debug_sheet()
    out["bmp/Window.bmp"] = ui_sheets.window_sheet()
    out["bmp/StatusWindow.bmp"] = ui_sheets.status_window_sheet()
    out["bmp/Title.bmp"] = ui_sheets.title_sheet(blocks)
    out["bmp/GameMode.bmp"] = ui_sheets.game_mode_sheet()
    out["bmp/Accessory.bmp"] = ui_sheets.accessory_sheet()
    out["bmp/Symbol.bmp"] = ui_sheets.symbol_sheet()
    out["bmp/Word.bmp"] = ui_sheets.word_sheet()
    out["bmp/WorldMapChip.bmp"] = ui_sheets.world_chip_sheet()
    out["bmp/WorldEvent.bmp"] = ui_sheets.world_event_sheet()
    out["bmp/WorldBack.bmp"] = ui_sheets.world_back_sheet()
    for name, bg in ui_sheets.backgrounds().items():
        out["bmp/%s.bmp" % name] = bg
    for name, strip in ui_sheets.toolbar_strips(blocks, chars["Character1"], items).items():
        out["e_bmp/%s.bmp" % name] = strip
    return out


def write(root, rel, data):
    path = os.path.join(root, *rel.split("/"))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def blend_files():
    return {"bmp/hbt/%s.dat" % name: table for name, table in blend.blend_tables().items()}


def sound_files():
    out = {"wave/" + name: data
           for name, data in list(sounds.system_sounds().items()) + list(sounds.effect_sounds().items())}
    out["wave/" + sounds.PREVIEW_SOUND] = sounds.preview_sound()
    return out


def music_files():
    out = {"bgm/" + name: data for name, data in music.midi_files().items()}
    out["bgm/Title.ogg"] = music.ogg_file("Title")
    return out


def generate(root, contact_png=None):
    # The blend tables, the sounds and the music are made by other processes while this one draws
    # the bitmaps: each is a pure function of the sources, so the files are the same either way.
    with concurrent.futures.ProcessPoolExecutor(max_workers=3) as pool:
        others = [pool.submit(f) for f in (blend_files, sound_files, music_files)]
        bitmaps = build_bitmaps()
        files = {}
        for job in others:
            files.update(job.result())
    if set(bitmaps) != set(manifest.BITMAPS):
        raise AssertionError("bitmaps and manifest differ: %s" % (set(bitmaps) ^ set(manifest.BITMAPS)))
    for rel, img in bitmaps.items():
        w, h, bits, _, cw, ch = manifest.BITMAPS[rel]
        iw, ih = (img.w, img.h) if isinstance(img, canvas.Canvas) else img[:2]
        if (iw, ih) != (w, h) or w % cw or h % ch:
            raise AssertionError("%s is %d x %d" % (rel, iw, ih))
        if bits == 8:
            pal = P.second_palette() if rel.endswith("Palette2.bmp") else P.PALETTE
            write(root, rel, canvas.bmp8_bytes(img, pal))
        else:
            write(root, rel, canvas.bmp24_bytes(*img))
    for rel, data in files.items():
        write(root, rel, data)
    if contact_png:
        items = [(rel.split("/")[-1][:-4], img, rel not in manifest.OPAQUE and not rel.startswith("e_bmp"))
                 for rel, img in sorted(bitmaps.items()) if not rel.endswith("Palette2.bmp")]
        os.makedirs(os.path.dirname(os.path.abspath(contact_png)), exist_ok=True)
        with open(contact_png, "wb") as f:
            f.write(contact.contact_sheet(items))


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("out")
    ap.add_argument("--contact-sheet")
    ap.add_argument("--force", action="store_true")
    args = ap.parse_args()
    stamp_path = os.path.normpath(args.out) + ".stamp"
    digest = sources_hash()
    if not args.force and os.path.exists(stamp_path) and os.path.isdir(args.out):
        with open(stamp_path) as f:
            if f.read().strip() == digest and (not args.contact_sheet or os.path.exists(args.contact_sheet)):
                os.utime(stamp_path)
                return 0
    generate(args.out, args.contact_sheet)
    with open(stamp_path, "w") as f:
        f.write(digest + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
