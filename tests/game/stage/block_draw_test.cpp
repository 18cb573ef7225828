// Drawing a block palette entry's cell and its mark, read back from the null backend's record of
// draws.
#include "game/media/null/null_media.h"
#include "game/media/surface_ops.h"
#include "game/play/std_bitmaps.h"
#include "game/stage/block/block_hit.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// One recorded blit.
struct BLOCKBLIT {
    std::string function;
    const DDSURFACEDATA* lpDest;
    int32_t x, y, w, h;
    const DDSURFACEDATA* lpSrc;
    int32_t sx, sy, nFlags;
    // Surfaces are compared by address, so a blit from the wrong sheet fails even when its
    // coordinates match.
    bool operator==(const BLOCKBLIT& o) const
    {
        return function == o.function && lpDest == o.lpDest && x == o.x && y == o.y && w == o.w && h == o.h &&
               lpSrc == o.lpSrc && sx == o.sx && sy == o.sy && nFlags == o.nFlags;
    }
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BLOCKBLIT for failures to print readable blits.
void PrintTo(const BLOCKBLIT& b, std::ostream* os)
{
    // The subtraction gives a table index only for a source inside g_StdSurfaces; a null source
    // prints as -1.
    const int32_t nSrc = b.lpSrc ? static_cast<int32_t>(b.lpSrc - g_StdSurfaces) : -1;
    *os << b.function << " (" << b.x << ", " << b.y << ", " << b.w << " x " << b.h << ") from surface " << nSrc
        << " (" << b.sx << ", " << b.sy << ") flags " << b.nFlags << (b.lpDest == &BackBuffer ? "" : " elsewhere");
}

class BlockDraw : public ::testing::Test {
protected:
    void SetUp() override
    {
        DDNullInit(g_StdBitmapTable, STD_SURFACE_COUNT);
        // The block sheet 3 columns of 32 dots wide.
        g_StdSurfaces[2].nWidth = 96;
    }
    void TearDown() override
    {
        // The surface table is global, so a width left here would carry over into later tests.
        g_StdSurfaces[2].nWidth = 0;
        DDNullUnInit();
    }
    static cEdBlock Block(int16_t nGraphic, int8_t nMarkShow, int16_t nMark)
    {
        cEdBlock b;
        b.m_nGraphicKind = 0;
        b.m_nGraphic = nGraphic;
        b.m_nMarkShow = nMarkShow;
        b.m_nMark = nMark;
        return b;
    }
    // Copies only the compared fields; others in the record, such as sw, sh and nParam, go
    // unchecked.
    static std::vector<BLOCKBLIT> Drawn()
    {
        std::vector<BLOCKBLIT> v;
        for (const DDNULLCALL& c : DDNullCalls())
            v.push_back({c.function, c.lpDest, c.x, c.y, c.w, c.h, c.lpSrc, c.sx, c.sy, c.nFlags});
        return v;
    }
};

TEST_F(BlockDraw, TheCellThenItsMarkTransparentAtThePlace)
{
    DDSURFACEDATA* const lpBlocks = &g_StdSurfaces[2];
    DDSURFACEDATA* const lpMarks = &g_StdSurfaces[43];
    // Cells are numbered down columns of 15: column n / 15, row n % 15, each times 32 dots. Cell
    // 17 gives (32, 64) and mark 31 gives (64, 32). Cell 45 would start at dot 96, just past the
    // sheet's width, so no cell is drawn.
    struct CASE {
        const char* lpWhat;
        cEdBlock block;
        std::vector<BLOCKBLIT> want;
    } cases[] = {
        {"cell 17: column 1, row 2",
         Block(17, 0, 0),
         {{"DDBltFast", &BackBuffer, 64, 96, 32, 32, lpBlocks, 32, 64, 1}}},
        {"a mark not shown", Block(17, 2, 5), {{"DDBltFast", &BackBuffer, 64, 96, 32, 32, lpBlocks, 32, 64, 1}}},
        {"cell 0 with mark 31: column 2, row 1",
         Block(0, 1, 31),
         {{"DDBltFast", &BackBuffer, 64, 96, 32, 32, lpBlocks, 0, 0, 1},
          {"DDBltFast", &BackBuffer, 64, 96, 32, 32, lpMarks, 64, 32, 1}}},
        {"a cell beyond the sheet draws only its mark",
         Block(45, 1, 14),
         {{"DDBltFast", &BackBuffer, 64, 96, 32, 32, lpMarks, 0, 448, 1}}},
        {"nothing", Block(60, 0, 3), {}},
    };
    for (const CASE& c : cases) {
        // The record accumulates, so without this a case would also see the blits of the one
        // before.
        DDNullClearCalls();
        DrawBlockEntry(c.block, &BackBuffer, 64, 96);
        // Vector equality also checks count and order: an extra blit, or the mark before its cell,
        // fails.
        EXPECT_EQ(Drawn(), c.want) << c.lpWhat;
    }
}

}  // namespace
