/*
 * Checks which part of which sheet the chip drawing copies, and to where, mostly through a canvas
 * that records the copies instead of painting them. A test draws a chip or a whole entry, then
 * compares the recorded copies with the expected ones as text. The drawing also reads the global
 * database, so the fixture puts known animation sets and exception bitmaps there before each test
 * and restores the old lists afterwards. The last test paints real pixels in a memory canvas to
 * see what ends up on top.
 */
#include "editor/shell/chip_draw.h"
#include "model/database/database.h"
#include "model/palette/block.h"
#include "model/palette/chara.h"
#include "model/palette/item.h"
#include "tests/editor/shell/core/memory_canvas.h"
#include "tests/support/test_support.h"

#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {

// A canvas that only records the chip copies, with sheets of the sizes the Editor loads.
class cRecordingCanvas : public cViewCanvas {
public:
    cRecordingCanvas()
    {
        // Block chips are cells of 32 pixels numbered down columns of 15. 256 x 480 gives 8
        // columns, hence 120 chips, 0 to 119.
        m_Sizes[CHIP_BLOCK] = {256, 480};
        for (int32_t n = CHIP_CHARA; n < CHIP_ITEM; n++) m_Sizes[n] = {640, 480};
        m_Sizes[CHIP_ITEM] = {512, 480};
        m_Sizes[CHIP_ITEM_MINI] = {256, 240};
        m_Sizes[CHIP_SHOT] = {128, 480};
        m_Sizes[CHIP_MARK] = {256, 480};
    }
    void Clear() override {}
    bool SheetSize(int32_t nSheet, int32_t& w, int32_t& h) const override
    {
        // A number without an entry counts as a sheet that is not loaded; a test gets that state
        // by erasing the entry.
        const auto it = m_Sizes.find(nSheet);
        if (it == m_Sizes.end()) return false;
        w = it->second.first;
        h = it->second.second;
        return true;
    }
    void CopyChip(int32_t nSheet, int32_t sx, int32_t sy, int32_t sw, int32_t sh, int32_t dx, int32_t dy, int32_t dw,
                  int32_t dh) override
    {
        m_vCopies.push_back({nSheet, sx, sy, sw, sh, dx, dy, dw, dh});
    }
    void SetPen(int32_t, VIEWCOLOR) override {}
    void Line(int32_t, int32_t, int32_t, int32_t) override {}
    void Frame(int32_t, int32_t, int32_t, int32_t) override {}
    void Grid(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, VIEWCOLOR) override {}
    void FillRect(int32_t, int32_t, int32_t, int32_t, VIEWCOLOR) override {}
    void Text(int32_t, int32_t, const char*, VIEWCOLOR) override {}

    std::map<int32_t, std::pair<int32_t, int32_t>> m_Sizes;
    std::vector<CHIPCOPY> m_vCopies;
};

std::string Describe(const CHIPCOPY& c)
{
    return "sheet " + std::to_string(c.nSheet) + " src (" + std::to_string(c.sx) + "," + std::to_string(c.sy) + " " +
           std::to_string(c.sw) + "x" + std::to_string(c.sh) + ") dst (" + std::to_string(c.dx) + "," +
           std::to_string(c.dy) + " " + std::to_string(c.dw) + "x" + std::to_string(c.dh) + ")";
}

// The database lists the chips read, put back after each test.
class ChipDrawTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_vSavedSets = g_EdDatabase.m_vAnimeSet;
        m_vSavedExc = g_EdDatabase.m_vBmp_CharaExc;
        g_EdDatabase.m_vAnimeSet.assign(2, cEdAnimeSet());
        cEdAnimeSet& set = g_EdDatabase.m_vAnimeSet[1];
        // The three offsets give a different sum in every combination, so a wrongly read state
        // shows in the column: 8 + 4 is 12, 5 + 8 is 13, 5 + 4 is 9.
        set.m_nFlyOffset = 5;
        set.m_nBlockOffset = 8;
        set.m_nInvincibleOffset = 4;
        // Entry 0 "none", 1 plain, 2 giant of size 2, 3 giant of a size no row can hold.
        g_EdDatabase.m_vBmp_CharaExc.assign(4, cEdBmp_CharaExc());
        g_EdDatabase.m_vBmp_CharaExc[2].m_bGiant = 1;
        g_EdDatabase.m_vBmp_CharaExc[2].m_nGiantSize = 2;
        g_EdDatabase.m_vBmp_CharaExc[3].m_bGiant = 1;
        // 17 cells need 544 pixels, more than the 512 of the bitmap, so the number of chips in a
        // row is 16 / 17 = 0 and there is nothing to draw.
        g_EdDatabase.m_vBmp_CharaExc[3].m_nGiantSize = 17;
        // Entry n has two surfaces, 2n as stored and 2n + 1 for facing right, so 2 to 7 cover
        // entries 1 to 3. Each surface is 16 x 16 cells.
        for (int32_t n = CharaExcSheet(2); n < CharaExcSheet(8); n++) m_Canvas.m_Sizes[n] = {512, 512};
    }
    void TearDown() override
    {
        // The lists are global, so leaving the test data in them would change what later tests in
        // the same process read.
        g_EdDatabase.m_vAnimeSet = m_vSavedSets;
        g_EdDatabase.m_vBmp_CharaExc = m_vSavedExc;
    }
    cVector<cEdAnimeSet> m_vSavedSets;
    cVector<cEdBmp_CharaExc> m_vSavedExc;
    cRecordingCanvas m_Canvas;
};

struct CHIPCASE {
    const char* lpName;
    int32_t nEntryKind;
    int32_t nSheetKind;
    int32_t nGraphic;
    int32_t nSecond;
    int32_t nFacing;     // -1: no character entry
    int32_t nAnimeSet;   // of the character entry; it flies
    bool bHalf;
    bool bDrawn;
    CHIPCOPY copy;       // at (100, 50)
};

// Block 17 is column 1, row 2 of its sheet, so (32, 64). Each 15 character graphics share a pair
// of surfaces of 20 columns: 16 is row 1 of sheets 4 and 5, and column 21 without an entry is
// column 1 of the mirrored one. Items lie 64 pixels apart, 15 to a column: 31 is group 2, row 1,
// so (128, 32). Shots lie 32 apart, 30 to a column: 45 is group 1, row 15, so (32, 240).
TEST_F(ChipDrawTest, SourceCellsOfTheFiveSheetKinds)
{
    // Half size goes to the upper right quarter of the cell, so x 100 becomes 116. A shot is
    // centred in its space: at (108, 58) in full size, and at (116 + 4, 50 + 4) in half size. A
    // giant of size 2 has 8 chips to a row, so chip 9 starts at (64, 64) and its 64 x 64 pixels
    // shrink to one cell.
    const CHIPCASE cases[] = {
        {"block full", 0, 0, 17, 0, -1, 0, false, true, {CHIP_BLOCK, 32, 64, 32, 32, 100, 50, 32, 32}},
        {"block half", 0, 0, 17, 0, -1, 0, true, true, {CHIP_BLOCK, 32, 64, 32, 32, 116, 50, 16, 16}},
        {"block last cell", 0, 0, 119, 0, -1, 0, false, true, {CHIP_BLOCK, 224, 448, 32, 32, 100, 50, 32, 32}},
        {"block past the sheet", 0, 0, 120, 0, -1, 0, false, false, {}},
        {"block negative", 0, 0, -3, 0, -1, 0, false, false, {}},
        {"character sheet, stored column", 0, 1, 16, 3, -1, 0, false, true, {4, 96, 32, 32, 32, 100, 50, 32, 32}},
        {"character sheet, mirrored column", 2, 1, 16, 21, -1, 0, false, true, {5, 32, 32, 32, 32, 100, 50, 32, 32}},
        {"character sheet half", 0, 1, 1, 0, -1, 0, true, true, {2, 0, 32, 32, 32, 116, 50, 16, 16}},
        {"character entry facing left", 1, 1, 31, 2, 0, 0, false, true, {6, 64, 32, 32, 32, 100, 50, 32, 32}},
        {"character entry facing right", 1, 1, 31, 2, 1, 0, false, true, {7, 64, 32, 32, 32, 100, 50, 32, 32}},
        {"character entry flying, set 1", 1, 1, 31, 2, 1, 1, false, true, {7, 224, 32, 32, 32, 100, 50, 32, 32}},
        {"character entry past its surface", 1, 1, 31, 20, 0, 0, false, false, {}},
        {"character entry facing 2", 1, 1, 31, 2, 2, 0, false, false, {}},
        {"character negative column", 0, 1, 16, -1, -1, 0, false, false, {}},
        {"character past the eighth bitmap", 0, 1, 120, 0, -1, 0, false, false, {}},
        {"item full", 2, 2, 31, 0, -1, 0, false, true, {CHIP_ITEM, 128, 32, 32, 32, 100, 50, 32, 32}},
        {"item half from the small sheet", 2, 2, 31, 0, -1, 0, true, true, {CHIP_ITEM_MINI, 64, 16, 16, 16, 116, 50, 16, 16}},
        {"item past the sheet", 2, 2, 120, 0, -1, 0, false, false, {}},
        {"shot full", 0, 3, 45, 0, -1, 0, false, true, {CHIP_SHOT, 32, 240, 16, 16, 108, 58, 16, 16}},
        {"shot half", 0, 3, 45, 0, -1, 0, true, true, {CHIP_SHOT, 32, 240, 16, 16, 120, 54, 8, 8}},
        {"shot past the sheet", 0, 3, 120, 0, -1, 0, false, false, {}},
        {"exception, block entry", 0, 4, 1, 17, -1, 0, false, true, {CharaExcSheet(2), 32, 32, 32, 32, 100, 50, 32, 32}},
        {"exception, character facing right", 1, 4, 1, 17, 1, 0, false, true, {CharaExcSheet(3), 32, 32, 32, 32, 100, 50, 32, 32}},
        {"exception, flying character", 1, 4, 1, 0, 0, 1, false, true, {CharaExcSheet(2), 160, 0, 32, 32, 100, 50, 32, 32}},
        {"exception giant shrunk", 0, 4, 2, 9, -1, 0, false, true, {CharaExcSheet(4), 64, 64, 64, 64, 100, 50, 32, 32}},
        {"exception giant half", 0, 4, 2, 9, -1, 0, true, true, {CharaExcSheet(4), 64, 64, 64, 64, 116, 50, 16, 16}},
        {"exception giant beyond a row", 0, 4, 3, 0, -1, 0, false, false, {}},
        {"exception past the list", 0, 4, 4, 0, -1, 0, false, false, {}},
        {"exception cell below its bitmap", 0, 4, 1, 16 * 16, -1, 0, false, false, {}},
        {"sheet kind 5", 0, 5, 1, 0, -1, 0, false, false, {}},
        {"sheet kind -1", 0, -1, 1, 0, -1, 0, false, false, {}},
    };
    for (const CHIPCASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        cEdChara chara;
        chara.m_nAnimeSet = static_cast<int16_t>(c.nAnimeSet);
        // Flight is on and the other two states are off, so set 1 adds its 5 alone: column 2
        // becomes 7, at x 224. Set 0 adds nothing.
        chara.m_nFlight = 1;
        chara.m_bBlock = 0;
        chara.m_nInvincible = 0;
        chara.m_bFaceRight = static_cast<int8_t>(c.nFacing);
        m_Canvas.m_vCopies.clear();
        // A facing of -1 passes no character, so neither a facing nor an animation offset applies.
        DrawChip(m_Canvas, 100, 50, c.nEntryKind, c.nSheetKind, c.nGraphic, c.nSecond, c.nFacing >= 0 ? &chara : nullptr,
                 0, 0, c.bHalf);
        if (!c.bDrawn) {
            EXPECT_TRUE(m_Canvas.m_vCopies.empty());
            continue;
        }
        ASSERT_EQ(m_Canvas.m_vCopies.size(), 1u);
        EXPECT_EQ(Describe(m_Canvas.m_vCopies[0]), Describe(c.copy));
    }
}

TEST_F(ChipDrawTest, AMissingSheetDrawsNothing)
{
    m_Canvas.m_Sizes.erase(CHIP_BLOCK);
    m_Canvas.m_Sizes.erase(CharaExcSheet(3));
    cEdChara chara;
    chara.m_bFaceRight = 1;
    DrawChip(m_Canvas, 0, 0, CHIP_ENTRY_BLOCK, CHIP_KIND_BLOCK, 1, 0, nullptr, 0, 0, false);
    // Facing right needs the mirrored surface, and the stored one does not stand in for it.
    DrawChip(m_Canvas, 0, 0, CHIP_ENTRY_CHARA, CHIP_KIND_CHARA_EXC, 1, 0, &chara, 0, 0, false);
    EXPECT_TRUE(m_Canvas.m_vCopies.empty());
    // The stored surface of the same exception bitmap is there.
    chara.m_bFaceRight = 0;
    DrawChip(m_Canvas, 0, 0, CHIP_ENTRY_CHARA, CHIP_KIND_CHARA_EXC, 1, 0, &chara, 0, 0, false);
    EXPECT_EQ(m_Canvas.m_vCopies.size(), 1u);
}

// The mark is copied after the picture, so it lies on top. Mark 16 is column 1, row 1 of its
// sheet, so (32, 32). A graphic of 0 stops both copies, whereas graphic 200, past the 120 cells,
// loses just the picture.
TEST_F(ChipDrawTest, MarksFollowTheirChip)
{
    struct {
        int32_t nGraphic, nMark;
        bool bHalf;
        std::vector<std::string> copies;
    } const cases[] = {
        {5, 16, false,
         {Describe({CHIP_BLOCK, 0, 160, 32, 32, 10, 20, 32, 32}), Describe({CHIP_MARK, 32, 32, 32, 32, 10, 20, 32, 32})}},
        {5, 16, true,
         {Describe({CHIP_BLOCK, 0, 160, 32, 32, 26, 20, 16, 16}), Describe({CHIP_MARK, 32, 32, 32, 32, 26, 20, 16, 16})}},
        {0, 16, false, {}},                                                       // no graphic, no mark
        {5, -1, false, {Describe({CHIP_BLOCK, 0, 160, 32, 32, 10, 20, 32, 32})}},   // mark outside the sheet
        {5, 120, false, {Describe({CHIP_BLOCK, 0, 160, 32, 32, 10, 20, 32, 32})}},
        {200, 16, false, {Describe({CHIP_MARK, 32, 32, 32, 32, 10, 20, 32, 32})}},  // only the picture missing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nGraphic << " mark " << c.nMark << (c.bHalf ? " half" : ""));
        cEdBlock block;
        block.m_nGraphic = static_cast<int16_t>(c.nGraphic);
        block.m_nMarkShow = 1;
        block.m_nMark = static_cast<int16_t>(c.nMark);
        m_Canvas.m_vCopies.clear();
        DrawBlockChip(m_Canvas, 10, 20, block, c.bHalf);
        std::vector<std::string> got;
        for (const CHIPCOPY& copy : m_Canvas.m_vCopies) got.push_back(Describe(copy));
        EXPECT_EQ(got, c.copies);
    }
    // Without the mark flag only the picture.
    cEdBlock block;
    block.m_nGraphic = 5;
    block.m_nMark = 16;
    m_Canvas.m_vCopies.clear();
    DrawBlockChip(m_Canvas, 10, 20, block, false);
    EXPECT_EQ(m_Canvas.m_vCopies.size(), 1u);
}

TEST_F(ChipDrawTest, EntriesDrawWithTheirOwnFields)
{
    cEdChara chara;
    chara.m_nGraphicKind = CHIP_KIND_CHARA;
    chara.m_nGraphic = 2;
    chara.m_nGraphicShift = 1;
    chara.m_bFaceRight = 1;
    chara.m_nAnimeSet = 1;
    chara.m_nFlight = 0;
    chara.m_bBlock = 1;
    chara.m_nInvincible = 1;
    // Block 8 and invincible 4 add up; the flight offset is left out because the flight field is
    // 0. The chip is thus drawn from column 1 + 12 = 13.
    EXPECT_EQ(CharaColumnOffset(chara), 12);
    cEdItem item;
    item.m_nGraphicKind = CHIP_KIND_ITEM;
    item.m_nGraphic = 16;
    item.m_nFrame = 3;  // items show their first cell
    DrawCharaChip(m_Canvas, 0, 0, chara, false);
    DrawItemChip(m_Canvas, 0, 0, item, true);
    ASSERT_EQ(m_Canvas.m_vCopies.size(), 2u);
    EXPECT_EQ(Describe(m_Canvas.m_vCopies[0]), Describe({3, 32 * 13, 64, 32, 32, 0, 0, 32, 32}));
    EXPECT_EQ(Describe(m_Canvas.m_vCopies[1]), Describe({CHIP_ITEM_MINI, 32, 16, 16, 16, 16, 0, 16, 16}));
    // An animation set outside the database adds nothing.
    chara.m_nAnimeSet = 7;
    // The database holds sets 0 and 1 here, so 7 and -1 give no offset although the block and
    // invincible fields are still set.
    EXPECT_EQ(CharaColumnOffset(chara), 0);
    chara.m_nAnimeSet = -1;
    EXPECT_EQ(CharaColumnOffset(chara), 0);
}

TEST_F(ChipDrawTest, GraphicZeroDrawsNoPixelNotEvenItsMark)
{
    cMemoryCanvas canvas(64, 64);
    canvas.AddSheet(CHIP_BLOCK, 256, 480).Paint([](int32_t, int32_t) { return uint8_t{1}; });
    cMemorySheet& marks = canvas.AddSheet(CHIP_MARK, 256, 480);
    marks.Paint([](int32_t, int32_t) { return uint8_t{2}; });
    // A colour of its own for the marks lets a single pixel tell a mark from a block or the
    // background.
    marks.m_Colors[2] = 0x123456;
    canvas.Fill(0x00AA00);
    cEdBlock block;
    block.m_nMarkShow = 1;
    block.m_nMark = 3;
    // The new block has graphic 0. The half-size draw after this one would land at x 32 to 47, y
    // 16 to 31, inside the area that is checked.
    DrawBlockChip(canvas, 0, 0, block, false);
    DrawBlockChip(canvas, 16, 16, block, true);
    for (int32_t y = 0; y < 64; y++)
        for (int32_t x = 0; x < 64; x++) ASSERT_EQ(canvas.Pixel(x, y), 0x00AA00u) << x << "," << y;
    // The same entry with a graphic shows its mark.
    block.m_nGraphic = 1;
    DrawBlockChip(canvas, 0, 0, block, false);
    // The block sheet is painted all over as well, so the mark colour here shows that the mark
    // went on last.
    EXPECT_EQ(canvas.Pixel(5, 5), 0x123456u);
}

}  // namespace
