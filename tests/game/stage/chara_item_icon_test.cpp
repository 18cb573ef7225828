// The icon of the item a character carries over its head, read back from the null backend's
// record of draws: the blink rhythm, the place, the graphic, and when it is not drawn at all.
#include "game/media/null/null_media.h"
#include "game/media/surface_ops.h"
#include "game/play/std_bitmaps.h"
#include "tests/game/stage/chara_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class CarriedItemIcon : public CharaFixture {
protected:
    void SetUp() override
    {
        DDNullInit(g_StdBitmapTable, STD_SURFACE_COUNT);
        cItem item;
        item.m_bCarried = 1;
        item.m_nDrawWidth = 32;
        item.m_nDrawHeight = 32;
        item.m_Entry.m_nGraphicKind = 2;  // the item sheet
        item.m_Entry.m_nGraphic = 17;
        chara = &SetUpChara(CharaEntry(), 500, 500, &item);
        chara->m_bOnScreen = 1;
        chara->m_nScreenLeft = 100;
        chara->m_nScreenTop = 200;
    }
    void TearDown() override { DDNullUnInit(); }

    // One drawn frame's call; the blits it made.
    std::vector<DDNULLCALL> DrawFrame()
    {
        DDNullClearCalls();
        chara->DrawCarriedItemIcon(&BackBuffer);
        return DDNullCalls();
    }

    cChara* chara = nullptr;
};

TEST_F(CarriedItemIcon, HiddenForSixtyThreeFramesThenShownThirtyThreeOfEveryNinetySix)
{
    std::vector<int32_t> shown;
    for (int32_t nFrame = 1; nFrame <= 300; nFrame++)
        if (!DrawFrame().empty()) shown.push_back(nFrame);
    std::vector<int32_t> want;
    for (int32_t nFirst : {64, 160, 256})
        for (int32_t n = nFirst; n < nFirst + 33; n++) want.push_back(n);
    EXPECT_EQ(shown, want);
    // Between frames the counter holds 0..95.
    EXPECT_LE(chara->m_nIconCounter, 95);
}

TEST_F(CarriedItemIcon, TheIconSitsAboveTheHeadCentredOnThePicture)
{
    struct CASE {
        const char* lpWhat;
        int32_t nDrawWidth, nItemDrawWidth, nItemDrawHeight;
        int32_t nWantX, nWantY;
    } cases[] = {
        // x = left + half the picture - a quarter of the item, y = top - half the item.
        {"both at scale 1", 32, 32, 32, 108, 184},
        {"a character of scale 2", 64, 32, 32, 124, 184},
        {"an item drawn 48 x 40", 32, 48, 40, 104, 180},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        chara->m_nDrawWidth = c.nDrawWidth;
        chara->m_CarriedItem.m_nDrawWidth = c.nItemDrawWidth;
        chara->m_CarriedItem.m_nDrawHeight = c.nItemDrawHeight;
        chara->m_nIconCounter = 63;
        const std::vector<DDNULLCALL> calls = DrawFrame();
        ASSERT_EQ(calls.size(), 1u);
        const DDNULLCALL& b = calls[0];
        EXPECT_EQ(b.function, "DDBltFast");
        EXPECT_EQ(b.lpDest, &BackBuffer);
        EXPECT_EQ(b.x, c.nWantX);
        EXPECT_EQ(b.y, c.nWantY);
        EXPECT_EQ(b.w, 16);
        EXPECT_EQ(b.h, 16);
        // Cell 17 of the half-size item pictures: column 1, row 2.
        EXPECT_EQ(b.lpSrc, &g_StdSurfaces[42]);
        EXPECT_EQ(b.sx, 32);
        EXPECT_EQ(b.sy, 32);
    }
}

TEST_F(CarriedItemIcon, TheItemsGraphicKindCellAndFrameChooseThePicture)
{
    cEdItem& entry = chara->m_CarriedItem.m_Entry;
    entry.m_nGraphicKind = 1;  // a character sheet
    entry.m_nGraphic = 16;     // sheet 1, row 1
    entry.m_nFrame = 2;
    chara->m_nIconCounter = 63;
    const std::vector<DDNULLCALL> calls = DrawFrame();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].function, "DDBlt");
    EXPECT_EQ(calls[0].lpSrc, &g_StdSurfaces[24]);
    EXPECT_EQ(calls[0].sx, 64);
    EXPECT_EQ(calls[0].sy, 32);
    EXPECT_EQ(calls[0].sw, 32);
    EXPECT_EQ(calls[0].w, 16);
}

TEST_F(CarriedItemIcon, NothingIsDrawnOrCountedWithoutAVisibleCarriedItem)
{
    struct CASE {
        const char* lpWhat;
        int32_t bCarried, bOnScreen;
        int8_t bTransparent, bItemTransparent;
    } cases[] = {
        {"no item carried", 0, 1, 0, 0},
        {"off screen", 1, 0, 0, 0},
        {"a transparent character", 1, 1, 1, 0},
        {"a transparent item", 1, 1, 0, 1},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        chara->m_CarriedItem.m_bCarried = c.bCarried;
        chara->m_bOnScreen = c.bOnScreen;
        chara->m_Entry.m_bTransparent = c.bTransparent;
        chara->m_CarriedItem.m_Entry.m_bTransparent = c.bItemTransparent;
        chara->m_nIconCounter = 0;
        for (int32_t i = 0; i < 100; i++) EXPECT_TRUE(DrawFrame().empty());
        EXPECT_EQ(chara->m_nIconCounter, 0);
    }
    // Visible again: the 64th frame from now is the first shown.
    chara->m_CarriedItem.m_bCarried = 1;
    chara->m_bOnScreen = 1;
    chara->m_Entry.m_bTransparent = 0;
    chara->m_CarriedItem.m_Entry.m_bTransparent = 0;
    for (int32_t i = 1; i < 64; i++) EXPECT_TRUE(DrawFrame().empty()) << i;
    EXPECT_EQ(DrawFrame().size(), 1u);
}

}  // namespace
