// The Editor's chip surfaces on real GDI surfaces: a project of small synthetic sheets (each
// pixel names its sheet and cell), loaded and composed as at start-up, read back pixel by pixel;
// the failures and their messages; the character-exception surfaces.
#include "editor/shell/chip_surfaces.h"

#include "base/draw_colors.h"
#include "model/database/database.h"
#include "model/stage/stage.h"
#include "model/system/system.h"
#include "model/worldmap/worldmap.h"
#include "tests/editor/shell/sheet_pattern.h"
#include "tests/game/media/screen/bmp_files.h"
#include "tests/support/test_support.h"

#include <windows.h>

#include <string>
#include <vector>

namespace {

// Checks LoadChipSurfaces and LoadCharaExcBitmaps by comparing palette indices rather than
// colours, so a pixel's value shows which sheet and position it was copied from. The fixture
// writes the bitmaps of kSheets into a temporary directory, makes that directory current because
// the paths are relative, and points the global stage and world map at two background files.
// SheetIndex serves both sides: it fills the files and gives the expected values. The surfaces are
// globals shared by the tests, so TearDown releases them. cHookRecorder collects message boxes and
// close requests, so the reports of a load can be counted.
enum { MASK_ENTRY = 15 };

// Colour i of the project palette: every entry distinct, entry 0 the transparent colour.
std::vector<TESTRGB> Palette()
{
    std::vector<TESTRGB> colors(256);
    // Red alone keeps the entries distinct, since green wraps: entry 37 has green 259 & 255 = 3.
    // Entry 15, the mask entry, is (15, 105, 240).
    for (int i = 0; i < 256; i++)
        colors[i] = TESTRGB{static_cast<uint8_t>(i), static_cast<uint8_t>((i * 7) & 255), static_cast<uint8_t>(255 - i)};
    return colors;
}

// nSheet is the number passed to SheetIndex, both when the file is written and when a test works
// out an expected pixel; w and h are in dots.
struct SHEET {
    const char* lpPath;
    int nSheet, w, h;
};
// The character files take the even numbers 2 to 16. The odd ones from 3 to 17 have no file,
// because the surface after each stored character surface is filled by mirroring it.
const SHEET kSheets[] = {
    {"bmp\\Block.bmp", 1, 64, 64},         {"bmp\\Character1.bmp", 2, 96, 64},
    {"bmp\\Character2.bmp", 4, 96, 64},    {"bmp\\Character3.bmp", 6, 96, 64},
    {"bmp\\Character4.bmp", 8, 96, 64},    {"bmp\\Character5.bmp", 10, 96, 64},
    {"bmp\\Character6.bmp", 12, 96, 64},   {"bmp\\Character7.bmp", 14, 96, 64},
    {"bmp\\Character8.bmp", 16, 96, 64},   {"bmp\\Item.bmp", 18, 512, 64},
    {"bmp\\Item_Mini.bmp", 19, 32, 32},    {"bmp\\Shot.bmp", 20, 128, 480},
    {"bmp\\Mark.bmp", 21, 64, 32},         {"bmp\\WorldMapChip.bmp", 23, 32, 32},
    {"bmp\\WorldEvent.bmp", 24, 32, 32},   {"bmp\\Symbol.bmp", 25, 32, 16},
    {"bmp\\Accessory.bmp", 26, 32, 32},    {"bmp\\back\\Sky.bmp", 0, 64, 48},
    {"bmp\\WorldBack.bmp", 22, 64, 48},
};

uint8_t Pixel(const cGdiSurface& s, int x, int y) { return s.m_lpBits[static_cast<size_t>(y) * s.Stride() + x]; }
// The mask has one byte per dot and shares the stride of the picture, so the same offset addresses
// both.
uint8_t MaskPixel(const cGdiSurface& s, int x, int y)
{
    return s.m_lpMaskBits[static_cast<size_t>(y) * s.Stride() + x];
}

class ChipSurfacesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Read before the directory changes, as TearDown needs it to go back.
        GetCurrentDirectoryA(sizeof m_szOldDir, m_szOldDir);
        ASSERT_TRUE(SetCurrentDirectoryA(m_dir.Path().c_str()));
        // CreateDirectoryA makes one level at a time, so bmp has to come before its subfolders.
        for (const char* lpFolder : {"bmp", "bmp\\plt", "bmp\\back"}) CreateDirectoryA(lpFolder, nullptr);
        const std::vector<TESTRGB> colors = Palette();
        // Each index appears once, for example 2 * 16 + 3 = 35 at (3, 2). Palette2 below repeats 0
        // to 15 in each row but carries the same colour table.
        WriteBmp8("bmp\\plt\\Palette.bmp", 16, 16, colors, [](int x, int y) { return static_cast<uint8_t>(y * 16 + x); });
        WriteBmp8("bmp\\plt\\Palette2.bmp", 16, 16, colors, [](int x, int y) { return static_cast<uint8_t>(x); });
        for (const SHEET& s : kSheets) {
            const int nSheet = s.nSheet;
            WriteBmp8(s.lpPath, s.w, s.h, colors, [nSheet](int x, int y) { return SheetIndex(nSheet, x, y); });
        }
        // The defaults come first so that the background names set after them stay in place.
        g_EdStage.SetDefault();
        g_EdStage.m_vBack[0].m_strFileName = "bmp\\back\\Sky.bmp";
        g_EdWorldMap.SetDefault();
        g_EdWorldMap.m_strBackPicture = "bmp\\WorldBack.bmp";
    }
    void TearDown() override
    {
        for (cGdiSurface& s : g_ChipSurface) s.Release();
        g_vCharaExcSurface.clear();
        g_EdStage.SetDefault();
        g_EdWorldMap.SetDefault();
        // m_dir is destroyed after TearDown, and Windows does not remove a directory that is still
        // the current one of a process.
        SetCurrentDirectoryA(m_szOldDir);
    }
    cTempDir m_dir;
    char m_szOldDir[MAX_PATH] = "";
};

TEST_F(ChipSurfacesTest, SheetsLoadAndTheDerivedSheetsAreComposed)
{
    cHookRecorder hooks;
    ASSERT_EQ(LoadChipSurfaces(), 1);
    EXPECT_TRUE(hooks.boxes.empty());
    EXPECT_EQ(g_nTransparentIndex, 0);
    EXPECT_EQ(g_nMaskIndex, MASK_ENTRY);
    EXPECT_EQ(g_SecondPalette[3].r, 3);  // Palette2's colour table

    // The stored sheets, the odd character surfaces mirrored per 32-dot cell.
    EXPECT_EQ(g_ChipSurface[CHIP_BACK].m_nWidth, 64);
    EXPECT_EQ(Pixel(g_ChipSurface[CHIP_BACK], 5, 7), SheetIndex(0, 5, 7));
    EXPECT_EQ(Pixel(g_ChipSurface[CHIP_WORLD_BACK], 9, 2), SheetIndex(22, 9, 2));
    // Mirroring keeps the 32-dot cell and reverses the column inside it: x = 5 reads stored column
    // 26, and x = 70 reads 64 + 31 - 6 = 89.
    for (int j = 0; j < 8; j++) {
        const cGdiSurface& stored = g_ChipSurface[CHIP_CHARA + 2 * j];
        const cGdiSurface& mirrored = g_ChipSurface[CHIP_CHARA + 2 * j + 1];
        for (int x : {0, 5, 31, 32, 70})
            EXPECT_EQ(Pixel(mirrored, x, 9), Pixel(stored, x / 32 * 32 + 31 - x % 32, 9)) << j << " " << x;
    }
    // Derived sheets: 8-bit, masked, 256 x 480.
    for (int n = CHIP_BLOCK_COPY; n <= CHIP_MARK_COPY; n++) {
        EXPECT_EQ(g_ChipSurface[n].m_nWidth, CHIP_SHEET_WIDTH) << n;
        EXPECT_EQ(g_ChipSurface[n].m_nHeight, CHIP_SHEET_HEIGHT) << n;
        EXPECT_NE(g_ChipSurface[n].m_lpMaskBits, nullptr) << n;
    }
    struct PROBE {
        const char* lpName;
        int nTarget, x, y;  // a pixel of a derived sheet
        int nSheet, sx, sy;  // where it comes from (sheet -1: cleared)
    };
    // A strip puts the left 32 dots of each source side by side: character file j goes to x = 32 *
    // j, and item strip n comes from x = 64 * n. Shot cell (c, r) is read from (32 * c, 16 * r)
    // and lands 8 dots inside a 32-dot box at (64 * c, 32 * r). From row 15 on, the box moves 32
    // dots right and starts again at the top, so row 29 is at y = 32 * 14, and 30 rows fit a
    // height of 480.
    const PROBE probes[] = {
        {"block copy", CHIP_BLOCK_COPY, 40, 33, 1, 40, 33},
        {"block copy beyond the sheet", CHIP_BLOCK_COPY, 100, 10, -1, 0, 0},
        {"character strip 0", CHIP_CHARA_STRIP, 3, 20, 2, 3, 20},
        {"character strip 7", CHIP_CHARA_STRIP, 7 * 32 + 31, 63, 16, 31, 63},
        {"character strip below the sheets", CHIP_CHARA_STRIP, 40, 100, -1, 0, 0},
        {"item strip 1", CHIP_ITEM_STRIP, 32 + 4, 10, 18, 64 + 4, 10},
        {"item strip 7", CHIP_ITEM_STRIP, 7 * 32 + 30, 50, 18, 448 + 30, 50},
        {"shot cell (0, 0)", CHIP_SHOT_CELLS, 8, 8, 20, 0, 0},
        {"shot cell (1, 14)", CHIP_SHOT_CELLS, 64 + 8 + 15, 32 * 14 + 8 + 15, 20, 32 + 15, 16 * 14 + 15},
        {"shot cell (3, 15)", CHIP_SHOT_CELLS, 32 + 192 + 8 + 3, 8 + 4, 20, 96 + 3, 16 * 15 + 4},
        {"shot cell (2, 29)", CHIP_SHOT_CELLS, 32 + 128 + 8, 32 * 14 + 8, 20, 64, 16 * 29},
        {"shot cell margin", CHIP_SHOT_CELLS, 3, 3, -1, 0, 0},
        {"mark copy", CHIP_MARK_COPY, 60, 30, 21, 60, 30},
    };
    for (const PROBE& p : probes) {
        SCOPED_TRACE(p.lpName);
        const cGdiSurface& sheet = g_ChipSurface[p.nTarget];
        // A cleared pixel and a copied pixel of entry 0 are both transparent, so both expect mask
        // 255; other indices expect the mask entry.
        const uint8_t nExpected = p.nSheet < 0 ? 0 : SheetIndex(p.nSheet, p.sx, p.sy);
        EXPECT_EQ(Pixel(sheet, p.x, p.y), nExpected);
        EXPECT_EQ(MaskPixel(sheet, p.x, p.y), nExpected == 0 ? 255 : MASK_ENTRY);
    }
}

// The backgrounds are optional: an empty or missing one leaves its surface empty, silently.
TEST_F(ChipSurfacesTest, MissingBackgroundsStayEmpty)
{
    for (const char* lpName : {"", "bmp\\back\\Missing.bmp"}) {
        SCOPED_TRACE(lpName);
        g_EdStage.m_vBack[0].m_strFileName = lpName;
        g_EdWorldMap.m_strBackPicture = lpName;
        cHookRecorder hooks;
        ASSERT_EQ(LoadChipSurfaces(), 1);
        EXPECT_TRUE(hooks.boxes.empty());
        EXPECT_EQ(g_ChipSurface[CHIP_BACK].m_lpBits, nullptr);
        EXPECT_EQ(g_ChipSurface[CHIP_WORLD_BACK].m_lpBits, nullptr);
        // The block sheet shows that the load went on to the required files.
        EXPECT_NE(g_ChipSurface[CHIP_BLOCK].m_lpBits, nullptr);
    }
}

TEST_F(ChipSurfacesTest, MissingFilesFailTheLoadWithTheirMessage)
{
    struct CASE {
        const char* lpRemoved;
        const char* lpText;
        size_t nCloses;
    };
    // Only the second palette also asks the main window to close; the other failures just show
    // their box and return 0.
    const CASE cases[] = {
        {"bmp\\plt\\Palette.bmp", "パレットの生成に失敗！\nbmp\\plt\\Palette.bmp が見つかりません！", 0},
        {"bmp\\plt\\Palette2.bmp", "パレットの生成に失敗！\nbmp\\plt\\Palette2.bmp が見つかりません！", 1},
        {"bmp\\Block.bmp", "bmp\\Block.bmp が読み込めません！", 0},
        {"bmp\\Character8.bmp", "bmp\\Character8.bmp が読み込めません！", 0},
        {"bmp\\Accessory.bmp", "bmp\\Accessory.bmp が読み込めません！", 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpRemoved);
        // The file is kept in memory and written back at the end of the pass, so each case lacks
        // its own file only.
        const std::string bytes = ReadFileBytes(c.lpRemoved);
        ASSERT_TRUE(DeleteFileA(c.lpRemoved));
        // A new recorder for each case starts the counts at zero.
        cHookRecorder hooks;
        EXPECT_EQ(LoadChipSurfaces(), 0);
        ASSERT_EQ(hooks.boxes.size(), 1u);
        EXPECT_EQ(hooks.boxes[0].text, c.lpText);
        EXPECT_EQ(hooks.boxes[0].caption, "エラー");
        EXPECT_EQ(hooks.closes.size(), c.nCloses);
        WriteFileBytes(c.lpRemoved, bytes);
    }
}

TEST_F(ChipSurfacesTest, CharacterExceptionSurfaces)
{
    ASSERT_EQ(LoadChipSurfaces(), 1);
    // Entry i owns surfaces 2 * i (stored) and 2 * i + 1 (mirrored), so four entries give eight.
    // Entry 2 is given no path yet: its pair stays empty and the load still succeeds.
    cVector<cEdBmp_CharaExc> list(4);
    list[0].m_strPath = "bmp\\NoSuchFile.bmp";  // the "none" entry never loads
    list[1].m_strPath = "bmp\\Character1.bmp";
    list[3].m_strPath = "bmp\\Character2.bmp";
    list[3].m_bGiant = 1;
    list[3].m_nGiantSize = 3;
    cHookRecorder hooks;
    std::vector<std::unique_ptr<cGdiSurface>> surfaces;
    ASSERT_EQ(LoadCharaExcBitmaps(surfaces, list), 1);
    EXPECT_TRUE(hooks.boxes.empty());
    ASSERT_EQ(surfaces.size(), 8u);
    const bool loaded[8] = {false, false, true, true, false, false, true, true};
    for (int i = 0; i < 8; i++) EXPECT_EQ(surfaces[i]->m_lpBits != nullptr, loaded[i]) << i;
    EXPECT_EQ(Pixel(*surfaces[2], 40, 5), SheetIndex(2, 40, 5));
    EXPECT_EQ(Pixel(*surfaces[3], 40, 5), SheetIndex(2, 32 + 31 - 8, 5));  // 32-dot cells
    EXPECT_EQ(Pixel(*surfaces[7], 40, 5), SheetIndex(4, 95 - 40, 5));      // one 96-dot cell
    // The dot has to be one where the pattern of sheet 2 gives entry 0, so a change to SheetIndex
    // may require another position.
    EXPECT_EQ(MaskPixel(*surfaces[2], 13, 0), 255);                         // transparent

    // Entry 2 now names a file that exists but holds no bitmap, which fails the whole call. The
    // recorder is still the one from above; it was empty until here, so the single box belongs to
    // this call.
    list[2].m_strPath = "bmp\\Unreadable.bmp";
    WriteFileBytes("bmp\\Unreadable.bmp", "BM not a bitmap");
    EXPECT_EQ(LoadCharaExcBitmaps(surfaces, list), 0);
    ASSERT_EQ(hooks.boxes.size(), 1u);
    EXPECT_EQ(hooks.boxes[0].text, "bmp\\Unreadable.bmp の読み込みに失敗！");
}

}  // namespace
