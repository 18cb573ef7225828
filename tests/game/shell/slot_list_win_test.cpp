// The story slot list drawn with a font in both back ends: the separators in palette colour 240
// under every row but the last, the numbers, and save times only in the rows of used slots.
#include "game/media/font.h"
#include "game/shell/slot_list_win.h"
#include "tests/game/media/drawing/drawing_fixture.h"

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(cDrawingTest);

namespace {

class cSlotListDraw : public cDrawingTest {
protected:
    void SetUp() override
    {
        cDrawingTest::SetUp();
        if (HasFatalFailure()) return;
        CopyInto(m_row.szFaceName, sizeof(m_row.szFaceName), "ＭＳ ゴシック");
        m_row.nCharH = 15;
        m_row.nCellW = 16;
        m_row.nLineH = 16;
        m_row.nColorNum = 241;
        m_row.nBoxImage = ROW_BOX;
        m_row.nFrameThick = 1;
        m_row.nFrameColor = 240;
        m_row.nSymbolImage = ROW_SYMBOLS;
        ASSERT_EQ(CreateFonts(&m_font, &m_row, 1), 1);
        m_font.m_bSymbols = 0;
    }
    void TearDown() override
    {
        m_font.Release();
        cDrawingTest::TearDown();
    }
    FONTLOADDATA m_row = {};
    cFont m_font;
};

INSTANTIATE_TEST_SUITE_P(BothBackEnds, cSlotListDraw, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param ? "Direct3D" : "DirectDraw");
                         });

TEST_P(cSlotListDraw, RowsNumbersTimesAndSeparators)
{
    cVector<STORYSLOT> slots(STORY_SLOTS, STORYSLOT{0, {}});
    slots[1] = STORYSLOT{1, SAVETIME{2025, 12, 0, 24, 9, 5, 0, 0}};
    DDSURFACEDATA* lpTarget = &m_table[ROW_TARGET];
    // The background is the box colour everywhere, so that what differs from it is drawn by the list.
    const uint32_t dwBack = Rgb(kBoxColor);
    Paint(lpTarget, dwBack);
    DrawSlotList(m_font, lpTarget, 0, 8, slots, 0, 3);
    const std::vector<uint32_t> v = Read(lpTarget);
    const int w = lpTarget->nWidth;
    const uint32_t dwLine = Rgb(PaletteColor(240));

    // Separators under rows 0 and 1 across the box (Direct3D may place the next row's glyphs one
    // pixel higher, over the line, so the line is checked where no text is), none under the last.
    for (int y : {23, 39}) {
        int nLine = 0, nPlaces = 0;
        for (int x = 0; x < 320; x++) {
            if (x >= 16 && x < 40) continue;  // the number
            if (x >= 64 && y == 23) continue;  // the time of the used slot below
            nPlaces++;
            nLine += v[static_cast<size_t>(y * w + x)] == dwLine ? 1 : 0;
        }
        EXPECT_EQ(nLine, nPlaces) << "y " << y;
    }
    int nBelowLast = 0;
    for (int x = 0; x < 320; x++) nBelowLast += v[static_cast<size_t>(55 * w + x)] == dwLine ? 1 : 0;
    EXPECT_EQ(nBelowLast, 0);

    // The numbers 1, 2, 3 at x 16 on every row; the save time only on the row of the used slot.
    for (int row = 0; row < 3; row++) {
        const int y0 = 8 + 16 * row;
        EXPECT_FALSE(InkBox(v, w, dwBack, 8, y0, 48, y0 + 15).Empty()) << "number of row " << row;
        const INKBOX time = InkBox(v, w, dwBack, 60, y0, 320, y0 + 15);
        EXPECT_EQ(time.Empty(), row != 1) << "time of row " << row << " " << time.Text();
    }
}

}  // namespace
