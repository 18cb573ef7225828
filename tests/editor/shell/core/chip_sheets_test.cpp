/*
 * Checks which bitmap each chip surface loads, how the derived 8-bit sheets are composed from
 * loaded ones, and how the pixel copy clips. Source images are built in memory, mostly with
 * colours computed from the position, so that a wrong pixel tells which cell it came from. A
 * compose test clears a sheet, runs one composer and compares the result with the same colour
 * formula worked back from the destination.
 */
#include "editor/shell/chip_sheets.h"
#include "model/stage/stage.h"
#include "model/worldmap/worldmap.h"
#include "tests/support/test_support.h"

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// An 8-bit image in plain rows (the stride padded as a bitmap's would be).
struct cImage {
    cImage(int32_t nWidth, int32_t nHeight, int32_t nBytes = 1)
        : m_vBits(static_cast<size_t>((nWidth * nBytes + 3) / 4 * 4) * static_cast<size_t>(nHeight), 0)
    {
        // The stride is rounded up to 4 bytes: 6 one-byte pixels take 8, and 4 three-byte pixels
        // take 12. The pointer stays valid when a cImage is moved, since the vector keeps its
        // buffer, but a copy's rows still point at the original's bits.
        rows = {m_vBits.data(), nWidth, nHeight, (nWidth * nBytes + 3) / 4 * 4, nBytes};
    }
    // Every pixel from a function of its position.
    void Paint(const std::function<uint8_t(int32_t, int32_t)>& colour)
    {
        for (int32_t y = 0; y < rows.nHeight; y++)
            for (int32_t x = 0; x < rows.nWidth; x++) At(x, y) = colour(x, y);
    }
    // Goes through m_vBits and not rows.lpBits, so a copied image reads its own bits here. Nothing
    // checks the position.
    uint8_t& At(int32_t x, int32_t y, int32_t nByte = 0)
    {
        return m_vBits[static_cast<size_t>(y) * static_cast<size_t>(rows.nStride) +
                       static_cast<size_t>(x) * static_cast<size_t>(rows.nBytes) + static_cast<size_t>(nByte)];
    }
    std::vector<uint8_t> m_vBits;
    PIXELROWS rows;
};

// A composed sheet starts cleared, as the caller clears it.
cImage Sheet()
{
    cImage sheet(CHIP_SHEET_WIDTH, CHIP_SHEET_HEIGHT);
    FillPixelRows(sheet.rows, 0);
    return sheet;
}

TEST(ChipSurfaceTable, NamesEachSurfaceWithItsMaskAndMirror)
{
    // Indexed by surface number, up to CHIP_BLOCK_COPY. Each character file stands twice because
    // its stored and its mirrored surface load the same bitmap.
    const char* const names[27] = {
        "bmp\\Back.bmp", "bmp\\Block.bmp", "bmp\\Character1.bmp", "bmp\\Character1.bmp", "bmp\\Character2.bmp",
        "bmp\\Character2.bmp", "bmp\\Character3.bmp", "bmp\\Character3.bmp", "bmp\\Character4.bmp",
        "bmp\\Character4.bmp", "bmp\\Character5.bmp", "bmp\\Character5.bmp", "bmp\\Character6.bmp",
        "bmp\\Character6.bmp", "bmp\\Character7.bmp", "bmp\\Character7.bmp", "bmp\\Character8.bmp",
        "bmp\\Character8.bmp", "bmp\\Item.bmp", "bmp\\Item_Mini.bmp", "bmp\\Shot.bmp", "bmp\\Mark.bmp",
        "bmp\\WorldBack.bmp", "bmp\\WorldMapChip.bmp", "bmp\\WorldEvent.bmp", "bmp\\Symbol.bmp",
        "bmp\\Accessory.bmp"};
    for (int32_t n = 0; n < CHIP_SURFACE_COUNT; n++) {
        SCOPED_TRACE(n);
        const BITMAPLOADDATA& data = ChipSurfaceTable(n);
        // The two backgrounds (0 and 22) and the blocks (1) are the surfaces without a mask.
        EXPECT_EQ(data.nMask, (n == 0 || n == 1 || n == 22) ? 0 : 1);
        EXPECT_EQ(data.nMirrorHeight, 0);
        // The odd surface of each character pair is the mirrored one, so 3 mirrors 2, in cells 32
        // dots wide.
        const bool bMirrored = n >= CHIP_CHARA && n < CHIP_ITEM && n % 2 == 1;
        EXPECT_EQ(data.nMirrorWidth, bMirrored ? 32 : 0);
        if (n < CHIP_BLOCK_COPY) {
            EXPECT_STREQ(data.szPath, names[n]);
            EXPECT_EQ(data.nBitCount, 0);  // as the file
        } else {
            EXPECT_STREQ(data.szPath, "E");
            EXPECT_EQ(data.nBitCount, 8);
            EXPECT_EQ(data.nWidth, 256);
            EXPECT_EQ(data.nHeight, 480);
        }
        EXPECT_EQ(IsOptionalChipSurface(n), n == CHIP_BACK || n == CHIP_WORLD_BACK);
    }
}

TEST(ChipSurfaceLoadData, TheStageAndTheWorldMapNameTheirBackgrounds)
{
    cEdStage stage;
    stage.SetDefault();
    cEdWorldMap map;
    BITMAPLOADDATA data = {};

    // The lines below index layer 0, so a default stage without one has to end the test here.
    ASSERT_FALSE(stage.m_vBack.empty());
    stage.m_vBack[0].m_strFileName = "bmp\\back\\Sky.bmp";
    map.m_strBackPicture = "bmp\\back\\Sea.bmp";
    ASSERT_TRUE(ChipSurfaceLoadData(CHIP_BACK, stage, map, data));
    EXPECT_STREQ(data.szPath, "bmp\\back\\Sky.bmp");
    EXPECT_EQ(data.nMask, 0);
    ASSERT_TRUE(ChipSurfaceLoadData(CHIP_WORLD_BACK, stage, map, data));
    EXPECT_STREQ(data.szPath, "bmp\\back\\Sea.bmp");
    // A surface that is no background takes its name from the table, whatever the stage and map
    // hold.
    ASSERT_TRUE(ChipSurfaceLoadData(CHIP_SHOT, stage, map, data));
    EXPECT_STREQ(data.szPath, "bmp\\Shot.bmp");

    // No name (or no layer at all, or a name too long to hold): the surface stays empty.
    stage.m_vBack[0].m_strFileName.clear();
    map.m_strBackPicture.clear();
    EXPECT_FALSE(ChipSurfaceLoadData(CHIP_BACK, stage, map, data));
    EXPECT_FALSE(ChipSurfaceLoadData(CHIP_WORLD_BACK, stage, map, data));
    // A name that does not fit must be refused, not cut to a different path.
    stage.m_vBack[0].m_strFileName = std::string(300, 'a');
    EXPECT_FALSE(ChipSurfaceLoadData(CHIP_BACK, stage, map, data));
    stage.m_vBack.clear();
    EXPECT_FALSE(ChipSurfaceLoadData(CHIP_BACK, stage, map, data));
    // One past the last surface is refused as well.
    EXPECT_FALSE(ChipSurfaceLoadData(CHIP_SURFACE_COUNT, stage, map, data));
}

TEST(DerivedSheets, ShotCellsAreCentredInThirtyTwoDotCells)
{
    // Shot sheet: four 32-dot columns of thirty 16 x 16 cells; cell (j, k) has colour 1 + 30 j + k,
    // the unused right half of each column 250.
    cImage shot(128, 480);
    // The colours run from 1 to 1 + 90 + 29 = 120, so none is 0 (untouched) or 250 (the unused
    // half).
    shot.Paint([](int32_t x, int32_t y) {
        return static_cast<uint8_t>(x % 32 >= 16 ? 250 : 1 + 30 * (x / 32) + y / 16);
    });
    cImage sheet = Sheet();
    ComposeShotCells(sheet.rows, shot.rows);
    int32_t nPainted = 0;
    for (int32_t y = 0; y < CHIP_SHEET_HEIGHT; y++)
        for (int32_t x = 0; x < CHIP_SHEET_WIDTH; x++) nPainted += sheet.At(x, y) != 0;
    // With the count exact and every cell checked below, nothing can have been painted outside the
    // cells.
    EXPECT_EQ(nPainted, 4 * 30 * 16 * 16);
    for (int32_t j = 0; j < 4; j++)
        for (int32_t k = 0; k < 30; k++) {
            // Each source column of 30 cells becomes two sheet columns of 15, and the 8 centres 16
            // dots in 32. Cell (1, 17) lands at x = 32 + 64 + 8 = 104, y = 64 + 8 = 72.
            const int32_t x0 = 32 * (k / 15) + 64 * j + 8, y0 = 32 * (k % 15) + 8;
            const uint8_t colour = static_cast<uint8_t>(1 + 30 * j + k);
            for (int32_t y = 0; y < 16; y++)
                for (int32_t x = 0; x < 16; x++)
                    ASSERT_EQ(sheet.At(x0 + x, y0 + y), colour) << "cell " << j << "," << k;
        }
}

TEST(DerivedSheets, TheItemStripTakesEveryOtherColumn)
{
    // Item sheet 512 x 480, colour 1 + column + 16 row per 32-dot cell.
    cImage item(512, 480);
    // The highest colour is 1 + 15 + 16 * 14 = 240, which still fits a byte.
    item.Paint([](int32_t x, int32_t y) { return static_cast<uint8_t>(1 + x / 32 + 16 * (y / 32)); });
    cImage sheet = Sheet();
    ComposeItemStrip(sheet.rows, item.rows);
    // Sheet column c comes from item column 2c with its row kept: the pixel (40, 70) is in column
    // 1, row 2, and must be 1 + 2 + 32 = 35.
    for (int32_t y = 0; y < CHIP_SHEET_HEIGHT; y++)
        for (int32_t x = 0; x < CHIP_SHEET_WIDTH; x++)
            ASSERT_EQ(sheet.At(x, y), 1 + 2 * (x / 32) + 16 * (y / 32)) << x << "," << y;
}

TEST(DerivedSheets, TheCharacterStripTakesTheFirstColumnOfEachSheet)
{
    // Sheet j: colour 1 + 15 j + row in its first column, 250 in the others.
    std::vector<cImage> charas;
    for (int32_t j = 0; j < CHARA_SHEET_COUNT; j++) {
        charas.emplace_back(480, 480);
        charas.back().Paint(
            [j](int32_t x, int32_t y) { return static_cast<uint8_t>(x < 32 ? 1 + 15 * j + y / 32 : 250); });
    }
    // Taken only once the vector is full, because growing it moves the images and would leave
    // earlier pointers dangling.
    const PIXELROWS* lpCharas[CHARA_SHEET_COUNT];
    for (int32_t j = 0; j < CHARA_SHEET_COUNT; j++) lpCharas[j] = &charas[static_cast<size_t>(j)].rows;
    lpCharas[5] = nullptr;  // a sheet that did not load is skipped

    cImage sheet = Sheet();
    ComposeCharaStrip(sheet.rows, lpCharas);
    for (int32_t y = 0; y < CHIP_SHEET_HEIGHT; y++)
        for (int32_t x = 0; x < CHIP_SHEET_WIDTH; x++) {
            // The missing sheet leaves its own column at 0 and the later ones do not close up: x =
            // 200, y = 100 belongs to sheet 6 and must be 1 + 90 + 3 = 94.
            const int32_t j = x / 32;
            ASSERT_EQ(sheet.At(x, y), j == 5 ? 0 : 1 + 15 * j + y / 32) << x << "," << y;
        }
}

TEST(DerivedSheets, OddCharacterSurfacesAreMirroredPerCell)
{
    // What the surface loader does with the table's mirror width: each 32-dot cell flipped.
    for (int32_t j = 0; j < CHARA_SHEET_COUNT; j++) {
        const BITMAPLOADDATA& stored = ChipSurfaceTable(CHIP_CHARA + 2 * j);
        const BITMAPLOADDATA& mirrored = ChipSurfaceTable(CHIP_CHARA + 2 * j + 1);
        EXPECT_STREQ(stored.szPath, mirrored.szPath);
        cImage sheet(96, 32);
        sheet.Paint([](int32_t x, int32_t y) { return static_cast<uint8_t>(x + y); });
        cImage copy = sheet;
        // The copied rows still point at the bits of sheet. Without this line the mirroring would
        // flip the original and leave the copy as it was.
        copy.rows.lpBits = copy.m_vBits.data();
        BmpMirrorCells(copy.rows.lpBits, 96, 32, copy.rows.nStride, 1, mirrored.nMirrorWidth, mirrored.nMirrorHeight);
        // The flip stays within a cell: x = 40 in the copy must hold what x = 32 + 31 - 8 = 55
        // held before, not a pixel of another cell.
        for (int32_t y = 0; y < 32; y++)
            for (int32_t x = 0; x < 96; x++)
                ASSERT_EQ(copy.At(x, y), sheet.At(32 * (x / 32) + 31 - x % 32, y)) << j << ": " << x << "," << y;
        EXPECT_EQ(stored.nMirrorWidth, 0);
    }
}

TEST(PixelRows, CopiesAreClippedToBothImages)
{
    // The source is 6 x 6 and the target 10 x 8. In "left of the source" the first 3 of 5 columns
    // have no source pixel, so only target columns 3 and 4 are painted; in "past the source" 6 - 4
    // = 2 columns and rows remain of 8.
    struct {
        const char* lpName;
        int32_t dx, dy, sx, sy, w, h;
        int32_t x0, y0, x1, y1;  // the destination rectangle painted (x1, y1 exclusive)
    } const cases[] = {
        {"inside", 2, 3, 0, 0, 4, 2, 2, 3, 6, 5},
        {"left of the target", -2, 0, 0, 0, 4, 2, 0, 0, 2, 2},
        {"above the target", 0, -3, 0, 0, 2, 4, 0, 0, 2, 1},
        {"past the right and bottom", 8, 6, 0, 0, 5, 5, 8, 6, 10, 8},
        {"left of the source", 0, 0, -3, 0, 5, 1, 3, 0, 5, 1},
        {"past the source", 0, 0, 4, 4, 8, 8, 0, 0, 2, 2},
        {"wholly outside", 10, 0, 0, 0, 4, 4, 0, 0, 0, 0},
        {"empty", 1, 1, 0, 0, 0, 3, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lpName);
        cImage src(6, 6);
        src.Paint([](int32_t x, int32_t y) { return static_cast<uint8_t>(100 + 10 * y + x); });
        cImage dst(10, 8);
        FillPixelRows(dst.rows, 7);
        CopyPixelRect(dst.rows, c.dx, c.dy, src.rows, c.sx, c.sy, c.w, c.h);
        for (int32_t y = 0; y < 8; y++)
            for (int32_t x = 0; x < 10; x++) {
                const bool bPainted = x >= c.x0 && x < c.x1 && y >= c.y0 && y < c.y1;
                // Clipping on the left or top has to advance the source too: with dx = -2 the
                // target pixel (0, 0) shows source column 2, colour 102. The source colours start
                // at 100, so 7 can only mean untouched.
                const int32_t expected = bPainted ? 100 + 10 * (y - c.dy + c.sy) + (x - c.dx + c.sx) : 7;
                ASSERT_EQ(dst.At(x, y), expected) << x << "," << y;
            }
    }
}

TEST(PixelRows, ThreeBytePixelsCopyWholeAndMixedSizesNothing)
{
    cImage src(4, 2, 3);
    for (int32_t x = 0; x < 4; x++)
        for (int32_t b = 0; b < 3; b++) src.At(x, 1, b) = static_cast<uint8_t>(10 * x + b);
    cImage dst(4, 2, 3);
    FillPixelRows(dst.rows, 0);
    // Two pixels go from (2, 1) to (1, 0). Byte 2 of source pixel 2 is 22, byte 0 of pixel 3 is
    // 30, and target pixel 3 lies past the copied width.
    CopyPixelRect(dst.rows, 1, 0, src.rows, 2, 1, 2, 1);
    EXPECT_EQ(dst.At(1, 0, 2), 22);
    EXPECT_EQ(dst.At(2, 0, 0), 30);
    EXPECT_EQ(dst.At(3, 0, 0), 0);

    cImage eight(4, 2);
    FillPixelRows(eight.rows, 9);
    CopyPixelRect(eight.rows, 0, 0, src.rows, 0, 0, 4, 2);
    // Rows of 4 one-byte pixels have no padding, so the whole buffer can be compared.
    EXPECT_EQ(eight.m_vBits, std::vector<uint8_t>(eight.m_vBits.size(), 9));
}

TEST(CharaExcMirrorWidth, IsOneCellOrTheGiantSize)
{
    // The size counts only for a giant, in cells of 32 dots (10 gives 320). A giant of size 0
    // still gets one cell, never a width of 0.
    struct {
        int32_t bGiant, nSize, nExpected;
    } const cases[] = {{0, 5, 32}, {1, 2, 64}, {1, 10, 320}, {1, 0, 32}};
    for (const auto& c : cases) {
        cEdBmp_CharaExc entry;
        entry.m_bGiant = c.bGiant;
        entry.m_nGiantSize = c.nSize;
        EXPECT_EQ(CharaExcMirrorWidth(entry), c.nExpected) << c.bGiant << " " << c.nSize;
    }
}

}  // namespace
