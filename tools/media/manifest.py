"""What the generator writes: every bitmap with its size and format, the sounds, the music
and the blend tables. The tests read the files back against this table."""

# path (relative to the project folder, '/' separated): (width, height, bits per pixel,
# mirror cell width or 0, cell width, cell height). Sizes must be whole multiples of the cells.
BITMAPS = {
    "bmp/plt/Palette.bmp": (144, 136, 8, 0, 1, 1),
    "bmp/plt/Palette2.bmp": (144, 136, 8, 0, 1, 1),
    "bmp/Debug.bmp": (256, 48, 8, 0, 1, 1),
    "bmp/Block.bmp": (256, 480, 8, 0, 32, 32),
    "bmp/Shot.bmp": (480, 480, 8, 16, 16, 16),
    "bmp/Item.bmp": (512, 480, 8, 0, 64, 32),
    "bmp/Item_Mini.bmp": (256, 240, 8, 0, 32, 16),
    "bmp/Mark.bmp": (256, 480, 8, 0, 32, 32),
    "bmp/Window.bmp": (640, 480, 8, 0, 1, 1),
    "bmp/StatusWindow.bmp": (640, 20, 8, 0, 1, 1),
    "bmp/Title.bmp": (640, 480, 8, 0, 1, 1),
    "bmp/GameMode.bmp": (224, 224, 8, 0, 1, 32),
    "bmp/Accessory.bmp": (128, 224, 8, 0, 16, 16),
    "bmp/Symbol.bmp": (416, 16, 8, 0, 16, 16),
    "bmp/Word.bmp": (320, 192, 8, 0, 32, 32),
    "bmp/WorldMapChip.bmp": (160, 128, 8, 0, 32, 32),
    "bmp/WorldEvent.bmp": (64, 256, 8, 0, 32, 32),
    "bmp/WorldBack.bmp": (640, 480, 8, 0, 1, 1),
    "bmp/Back.bmp": (640, 480, 8, 0, 1, 1),
    "bmp/back/Sky.bmp": (640, 480, 8, 0, 1, 1),
    "bmp/back/Night.bmp": (640, 480, 8, 0, 1, 1),
    "bmp/back/Dusk.bmp": (640, 480, 8, 0, 1, 1),
    "bmp/back/Cave.bmp": (640, 480, 8, 0, 1, 1),
    "e_bmp/ToolBar_Palette.bmp": (48, 15, 24, 0, 16, 15),
    "e_bmp/ToolBar_TestPlay.bmp": (32, 15, 24, 0, 16, 15),
    "e_bmp/ToolBar_WorldPalette.bmp": (32, 15, 24, 0, 16, 15),
    "e_bmp/ToolBar_Pen.bmp": (80, 15, 24, 0, 16, 15),
    "e_bmp/ToolBar_PltEdit.bmp": (32, 15, 24, 0, 16, 15),
}
for _n in range(1, 9):
    BITMAPS["bmp/Character%d.bmp" % _n] = (640, 480, 8, 32, 32, 32)

# The sheets that keep transparent areas (drawn with the colour key) and so must use
# palette entry 0 for them; the others are drawn opaque and never use entry 0.
OPAQUE = {"bmp/Window.bmp", "bmp/StatusWindow.bmp", "bmp/Title.bmp", "bmp/WorldBack.bmp",
          "bmp/Back.bmp", "bmp/back/Sky.bmp", "bmp/back/Night.bmp", "bmp/back/Dusk.bmp",
          "bmp/back/Cave.bmp", "bmp/WorldMapChip.bmp"}

# The stage backgrounds: a stage tiles them side by side while it scrolls, so the right edge of
# each must run on into its left edge.
TILED = ["bmp/Back.bmp", "bmp/back/Sky.bmp", "bmp/back/Night.bmp", "bmp/back/Dusk.bmp", "bmp/back/Cave.bmp"]

BLEND_TABLES = ["bmp/hbt/hbt%02d.dat" % v for v in range(24)]
MUSIC_SLOTS = ["Title", "WorldMap", "Challenge", "Option", "Stage"]
MIDI = ["bgm/%s.mid" % s for s in MUSIC_SLOTS]
OGG = ["bgm/Title.ogg"]
