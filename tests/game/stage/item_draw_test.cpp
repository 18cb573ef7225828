// Drawing an item, read back from the null backend's record of draws: where a placed item's
// picture lands at scale 1 and 2, the two-cell animation over drawn frames and in frozen frames,
// plain and stretched pictures (a giant database bitmap at and off its own cell size), the mark
// from the mark sheet or its stretch copy, and the items that draw nothing.
#include "game/media/null/null_media.h"
#include "game/media/surface_ops.h"
#include "game/play/std_bitmaps.h"
#include "game/stage/draw/sprite.h"
#include "game/stage/item/item.h"
#include "tests/game/stage/back_buffer_blits.h"
#include "tests/game/stage/geometry_fixture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

class ItemDraw : public GeometryFixture {
protected:
    ItemDraw() : m_nSavedWidth(g_PlayStage.m_anOtherHit[OTHER_HIT_ITEM_CHARA][0]),
                 m_nSavedHeight(g_PlayStage.m_anOtherHit[OTHER_HIT_ITEM_CHARA][1])
    {
        DDNullInit(g_StdBitmapTable, STD_SURFACE_COUNT);
        // The item sheet two pictures (64 dots each) wide.
        g_StdSurfaces[40].nWidth = 128;
        // Items are 24 x 24 in the middle of their cell: picture offset 4, 4.
        g_PlayStage.m_anOtherHit[OTHER_HIT_ITEM_CHARA][0] = 24;
        g_PlayStage.m_anOtherHit[OTHER_HIT_ITEM_CHARA][1] = 24;
    }
    ~ItemDraw() override
    {
        g_StdSurfaces[40].nWidth = 0;
        g_vCharaBmpSurfaces.clear();
        g_PlayStage.m_anOtherHit[OTHER_HIT_ITEM_CHARA][0] = m_nSavedWidth;
        g_PlayStage.m_anOtherHit[OTHER_HIT_ITEM_CHARA][1] = m_nSavedHeight;
        DDNullUnInit();
    }

    // An item of the item sheet (picture 17: the second 64-dot column, row 2), at a scale, with
    // or without the mark, set up and put on stage cell (3, 4) as the stage set-up puts it; the
    // view shows the stage's top-left, so the cell's top-left is (96, 128) on screen.
    static cEdItem Entry(int8_t nScale, int8_t nMarkShow = 0, int16_t nMark = 0)
    {
        cEdItem entry;
        entry.m_nGraphicKind = SPRITE_ITEM;
        entry.m_nGraphic = 17;
        entry.m_nGiant = nScale;
        entry.m_nMarkShow = nMarkShow;
        entry.m_nMark = nMark;
        return entry;
    }
    static cItem Placed(cEdItem entry)
    {
        cItem item;
        item.Setup(1, entry, 0);
        item.SetBlockPos(3, 4);
        item.CalcScreenRect();
        return item;
    }

    // The blits of one Draw.
    static std::vector<BLIT> Draw(cItem& item, int32_t bNoAdvance = 0)
    {
        DDNullClearCalls();
        item.Draw(&BackBuffer, bNoAdvance);
        return BackBufferBlits();
    }
    // The column of the picture drawn (0 or 1 of the item's two cells), -1 when none was drawn.
    static int32_t DrawnCell(cItem& item, int32_t bNoAdvance = 0)
    {
        const std::vector<BLIT> blits = Draw(item, bNoAdvance);
        if (blits.empty()) return -1;
        return (blits[0].sx - 64) / 32;
    }

private:
    int32_t m_nSavedWidth;
    int32_t m_nSavedHeight;
};

// At scale 1 the picture covers its cell; at scale 2 it is twice as large, centred on the cell
// horizontally, and its bottom is the cell's bottom. Both come from the sheet's cell of the first
// animation column, the large one stretched from the sheet's stretch copy.
TEST_F(ItemDraw, APlacedItemDrawsOnItsCell)
{
    cItem plain = Placed(Entry(1));
    EXPECT_EQ(Draw(plain), (std::vector<BLIT>{{"DDBltFast", 96, 128, 32, 32, Std(40), 64, 64, 32, 32, 1}}));
    cItem large = Placed(Entry(2));
    EXPECT_EQ(Draw(large), (std::vector<BLIT>{{"DDBlt", 80, 96, 64, 64, Std(41), 64, 64, 32, 32, 1}}));
    EXPECT_EQ(large.m_nScreenBottom, 4 * 32 + 31) << "standing on the cell";
}

// Each drawn frame steps the animation once: the first cell until the 14th frame, then 15 frames
// of each cell in turn. A frozen frame draws the cell it holds and moves nothing on.
TEST_F(ItemDraw, TheTwoCellsAlternateEveryFifteenDrawnFrames)
{
    cItem item = Placed(Entry(1));
    std::vector<int32_t> changes;  // the frames that draw another cell than the one before
    int32_t nLast = 0;
    for (int32_t nFrame = 1; nFrame <= 75; nFrame++) {
        const int32_t nCell = DrawnCell(item);
        ASSERT_NE(nCell, -1) << nFrame;
        if (nCell != nLast) changes.push_back(nFrame);
        nLast = nCell;
    }
    EXPECT_EQ(changes, (std::vector<int32_t>{15, 30, 45, 60, 75}));

    // 75 frames: the second cell for 14 more. Frozen frames hold it however many there are.
    for (int32_t i = 0; i < 40; i++) ASSERT_EQ(DrawnCell(item, 1), 1) << "frozen frame " << i;
    for (int32_t i = 0; i < 14; i++) ASSERT_EQ(DrawnCell(item), 1) << "frame " << 76 + i;
    EXPECT_EQ(DrawnCell(item), 0) << "frame 90";
    EXPECT_EQ(DrawnCell(item, 1), 0);
}

// The mark: from the mark sheet unscaled, over the picture at its top-left, for mark kind 1 only;
// at a larger scale from the sheet's stretch copy, from one 32 x 32 cell to the drawn size.
TEST_F(ItemDraw, TheMarkOverThePicture)
{
    struct CASE {
        const char* lpWhat;
        int8_t nScale, nMarkShow;
        int16_t nMark;
        std::vector<BLIT> want;
    } cases[] = {
        {"mark 20 at scale 1", 1, 1, 20,
         {{"DDBltFast", 96, 128, 32, 32, Std(40), 64, 64, 32, 32, 1},
          {"DDBltFast", 96, 128, 32, 32, Std(43), 32, 5 * 32, 32, 32, 1}}},
        {"mark 0 at scale 3", 3, 1, 0,
         {{"DDBlt", 64, 64, 96, 96, Std(41), 64, 64, 32, 32, 1},
          {"DDBlt", 64, 64, 96, 96, Std(44), 0, 0, 32, 32, 1}}},
        {"mark 44 at scale 2", 2, 1, 44,
         {{"DDBlt", 80, 96, 64, 64, Std(41), 64, 64, 32, 32, 1},
          {"DDBlt", 80, 96, 64, 64, Std(44), 64, 14 * 32, 32, 32, 1}}},
        {"mark kind 0", 1, 0, 20, {{"DDBltFast", 96, 128, 32, 32, Std(40), 64, 64, 32, 32, 1}}},
        {"mark kind 2", 2, 2, 20, {{"DDBlt", 80, 96, 64, 64, Std(41), 64, 64, 32, 32, 1}}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        cItem item = Placed(Entry(c.nScale, c.nMarkShow, c.nMark));
        EXPECT_EQ(Draw(item), c.want);
    }
}

// A transparent item draws neither its picture nor its mark, and its animation holds meanwhile.
TEST_F(ItemDraw, ATransparentItemDrawsNothing)
{
    for (int8_t nScale : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "scale " << int(nScale));
        cEdItem entry = Entry(nScale, 1, 3);
        entry.m_bTransparent = 1;
        cItem item = Placed(entry);
        for (int32_t i = 0; i < 20; i++) EXPECT_TRUE(Draw(item).empty());
        item.m_Entry.m_bTransparent = 0;
        for (int32_t i = 1; i < 15; i++) ASSERT_EQ(DrawnCell(item), 0) << "frame " << i << " once visible";
        EXPECT_EQ(DrawnCell(item), 1);
    }
}

// Pictures from a database character bitmap: a giant bitmap is drawn as it is at its own cell size
// and stretched at any other scale (from its whole giant cell); a plain one is stretched above
// scale 1. The frame word chooses the cell; the animation column does not move it.
TEST_F(ItemDraw, DatabaseBitmapsAtTheirOwnSizeOrStretched)
{
    // Bitmap 1 plain, bitmap 2 giant with 2 x 2 cells.
    g_EdDatabase.m_vBmp_CharaExc.resize(3);
    g_EdDatabase.m_vBmp_CharaExc[1].m_bGiant = 0;
    g_EdDatabase.m_vBmp_CharaExc[2].m_bGiant = 1;
    g_EdDatabase.m_vBmp_CharaExc[2].m_nGiantSize = 2;
    g_vCharaBmpSurfaces.assign(8, DDSURFACEDATA{});
    DDSURFACEDATA* lpPlain = &g_vCharaBmpSurfaces[0];
    DDSURFACEDATA* lpPlainStretch = &g_vCharaBmpSurfaces[2];
    DDSURFACEDATA* lpGiant = &g_vCharaBmpSurfaces[4];
    DDSURFACEDATA* lpGiantStretch = &g_vCharaBmpSurfaces[6];
    struct CASE {
        const char* lpWhat;
        int16_t nBitmap;
        int8_t nScale;
        BLIT want;
    } cases[] = {
        // Frame 9: the plain bitmap's column 9 of row 0; the giant one's cell 1 of its second row
        // (8 giant cells a row).
        {"plain at scale 1", 1, 1, {"DDBltFast", 96, 128, 32, 32, lpPlain, 9 * 32, 0, 32, 32, 1}},
        {"plain at scale 2", 1, 2, {"DDBlt", 80, 96, 64, 64, lpPlainStretch, 9 * 32, 0, 32, 32, 1}},
        {"giant at its size", 2, 2, {"DDBltFast", 80, 96, 64, 64, lpGiant, 64, 64, 64, 64, 1}},
        {"giant at scale 1", 2, 1, {"DDBlt", 96, 128, 32, 32, lpGiantStretch, 64, 64, 64, 64, 1}},
        {"giant at scale 3", 2, 3, {"DDBlt", 64, 64, 96, 96, lpGiantStretch, 64, 64, 64, 64, 1}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        cEdItem entry = Entry(c.nScale);
        entry.m_nGraphicKind = SPRITE_CHARA_BMP;
        entry.m_nGraphic = c.nBitmap;
        entry.m_nFrame = 9;
        cItem item = Placed(entry);
        for (int32_t nFrame = 0; nFrame < 20; nFrame++) ASSERT_EQ(Draw(item), (std::vector<BLIT>{c.want})) << nFrame;
    }
}

// A picture number that lies outside the loaded sheets draws no picture (there is no surface to
// draw from); the mark is still drawn.
TEST_F(ItemDraw, APictureOutsideTheSheetsIsLeftOut)
{
    cEdItem entry = Entry(1, 1, 2);
    entry.m_nGraphic = 30;  // the third 64-dot column of a sheet two wide
    cItem item = Placed(entry);
    EXPECT_EQ(Draw(item), (std::vector<BLIT>{{"DDBltFast", 96, 128, 32, 32, Std(43), 0, 64, 32, 32, 1}}));
}

}  // namespace
