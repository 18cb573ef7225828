// Locating the picture of a graphic number on the standard sheets and the database character
// bitmaps, for both facings, and refusing numbers outside the sheets.
#include "game/play/std_bitmaps.h"
#include "game/stage/chara/chara.h"
#include "game/stage/draw/sprite.h"
#include "tests/game/stage/stage_fixture.h"

#include <gtest/gtest.h>

namespace {

// Checks how LocateSprite turns a draw kind, source kind, cell and frame into a surface, its
// stretch and opposite-facing counterparts, and a source position in dots. The fixture fills the
// global sheet widths and bitmap surfaces that bound the lookup. One test walks numbers that
// resolve, the other numbers that must return 0 with null surfaces.
class Sprites : public StageFixture {
protected:
    Sprites()
    {
        // The block sheet 3 columns wide, the item sheet 2 columns (64 dots each).
        g_StdSurfaces[2].nWidth = 96;
        g_StdSurfaces[40].nWidth = 128;
        // Two database bitmaps (entry 0 is never loaded): 1 plain, 2 giant with 4 x 4 cells.
        g_EdDatabase.m_vBmp_CharaExc.resize(3);
        g_EdDatabase.m_vBmp_CharaExc[2].m_bGiant = 1;
        g_EdDatabase.m_vBmp_CharaExc[2].m_nGiantSize = 4;
        // Bitmap n owns four surfaces from 4 * (n - 1): left, right, left stretch, right stretch.
        // Bitmaps 1 and 2 therefore need eight.
        g_vCharaBmpSurfaces.assign(8, DDSURFACEDATA{});
    }
    ~Sprites() override
    {
        g_StdSurfaces[2].nWidth = 0;
        g_StdSurfaces[40].nWidth = 0;
        g_vCharaBmpSurfaces.clear();
    }
    static DDSURFACEDATA* Std(int32_t n) { return &g_StdSurfaces[n]; }
    static DDSURFACEDATA* Bmp(int32_t n) { return &g_vCharaBmpSurfaces[n]; }
};

// Standard cells count down columns of 15 rows, and 37 is 2 * 15 + 7. On the block sheet that is
// column 2, row 7; for a character it is row 7 of sheet pair 2, whose columns are frames. Pairs
// start at surface 4, left before right, so pair 2 is 8 and 9.
TEST_F(Sprites, SourceKindsAndFacings)
{
    cChara left, right;
    right.m_nFacing = 1;
    struct CASE {
        const char* lpWhat;
        // Draw kind 0 ignores the object's facing: the shot cell entry stays on surface 63
        // although its object faces right. Character entry frames run across the pair at 20 a
        // sheet, so frame 21 is column 1 of surface 7.
        int32_t nDrawKind, nSourceKind, nCell, nFrame;
        const cObject* lpObject;
        // Counted in 32-dot columns: character frame 2 + 3 gives column 5. Items add it with draw
        // kind 2 (64 + 32 = 96) but not with 0.
        int32_t nExtra;
        DDSURFACEDATA *lpSurface, *lpStretch, *lpOpp, *lpOppStretch;
        int32_t nSrcX, nSrcY, bGiant, nCellSize;
    } cases[] = {
        {"block", 1, 0, 37, 0, &right, 0, Std(2), Std(3), Std(2), Std(3), 64, 7 * 32, 0, 1},
        {"character facing left", 1, 1, 37, 2, &left, 3, Std(8), Std(26), Std(9), Std(27), 5 * 32, 7 * 32, 0, 1},
        {"character facing right", 1, 1, 37, 2, &right, 3, Std(9), Std(27), Std(8), Std(26), 5 * 32, 7 * 32, 0, 1},
        {"last character cell", 1, 1, 119, 0, &right, 0, Std(19), Std(37), Std(18), Std(36), 0, 14 * 32, 0, 1},
        {"character entry, first sheet", 0, 1, 16, 19, nullptr, 5, Std(6), Std(24), Std(6), Std(24), 19 * 32, 32, 0, 1},
        {"character entry, second sheet", 0, 1, 16, 21, nullptr, 5, Std(7), Std(25), Std(7), Std(25), 32, 32, 0, 1},
        {"item", 0, 2, 20, 0, nullptr, 1, Std(40), Std(41), Std(40), Std(41), 64, 5 * 32, 0, 1},
        {"item with an extra column", 2, 2, 20, 0, nullptr, 1, Std(40), Std(41), Std(40), Std(41), 96, 5 * 32, 0, 1},
        {"shot cell facing right", 1, 3, 65, 0, &right, 0, Std(64), Std(64), Std(63), Std(63), 128, 5 * 32, 0, 1},
        {"shot cell facing left", 1, 3, 65, 0, &left, 0, Std(63), Std(63), Std(64), Std(64), 128, 5 * 32, 0, 1},
        {"shot cell entry", 0, 3, 65, 0, &right, 0, Std(63), Std(63), Std(63), Std(63), 128, 5 * 32, 0, 1},
        {"bitmap 1 facing right", 1, 4, 1, 17, &right, 2, Bmp(1), Bmp(3), Bmp(0), Bmp(2), 3 * 32, 32, 0, 1},
        {"bitmap 1 entry", 0, 4, 1, 17, &right, 2, Bmp(0), Bmp(2), Bmp(1), Bmp(3), 32, 32, 0, 1},
        {"giant bitmap 2", 1, 4, 2, 5, &left, 0, Bmp(4), Bmp(6), Bmp(5), Bmp(7), 1 * 128, 1 * 128, 1, 4},
    };
    for (const CASE& c : cases) {
        SPRITESOURCE src{};
        src.bBlend = 1;  // set by the caller beforehand; locating leaves it
        ASSERT_EQ(LocateSprite(src, c.nDrawKind, c.nSourceKind, c.nCell, c.nFrame, c.lpObject, c.nExtra), 1)
            << c.lpWhat;
        EXPECT_EQ(src.lpSurface, c.lpSurface) << c.lpWhat;
        EXPECT_EQ(src.lpStretch, c.lpStretch) << c.lpWhat;
        EXPECT_EQ(src.lpOppSurface, c.lpOpp) << c.lpWhat;
        EXPECT_EQ(src.lpOppStretch, c.lpOppStretch) << c.lpWhat;
        EXPECT_EQ(src.nSrcX, c.nSrcX) << c.lpWhat;
        EXPECT_EQ(src.nSrcY, c.nSrcY) << c.lpWhat;
        EXPECT_EQ(src.bGiant, c.bGiant) << c.lpWhat;
        EXPECT_EQ(src.nCellSize, c.nCellSize) << c.lpWhat;
        EXPECT_EQ(src.bBlend, 1) << c.lpWhat;
    }
}

// The limits follow from 15 rows a column: 120 / 15 = 8 is past character pairs 0 to 7, 45 / 15 =
// 3 past the block sheet's three columns, and 30 / 15 = 2 past the item sheet's two.
TEST_F(Sprites, NumbersOutsideTheSheetsLocateNothing)
{
    cChara right;
    right.m_nFacing = 1;
    struct CASE {
        const char* lpWhat;
        int32_t nDrawKind, nSourceKind, nCell;
    } cases[] = {
        {"character cell past the eighth sheet", 1, 1, 120},
        {"character entry past the eighth sheet", 0, 1, 5000},
        {"negative character cell", 1, 1, -1},
        {"block column past the sheet", 1, 0, 45},
        {"item column past the sheet", 0, 2, 30},
        {"shot cell past the cell sheets", 1, 3, 120},
        {"bitmap 0 (never loaded)", 1, 4, 0},
        {"bitmap past the database", 1, 4, 3},
        {"unknown kind", 1, 5, 0},
    };
    for (const CASE& c : cases) {
        SPRITESOURCE src{};
        // Preset so that the null check proves a refusal clears the pointer instead of leaving a
        // stale surface.
        src.lpSurface = Std(1);
        EXPECT_EQ(LocateSprite(src, c.nDrawKind, c.nSourceKind, c.nCell, 0, &right, 0), 0) << c.lpWhat;
        EXPECT_EQ(src.lpSurface, nullptr) << c.lpWhat;
        EXPECT_EQ(src.lpOppStretch, nullptr) << c.lpWhat;
    }
    // A bitmap the database has but whose surfaces were not loaded.
    g_vCharaBmpSurfaces.resize(4);
    SPRITESOURCE src{};
    // Bitmap 2 needs surfaces 4 to 7, which the resize removed; bitmap 1 keeps 0 to 3 and still
    // resolves.
    EXPECT_EQ(LocateSprite(src, 1, 4, 2, 0, &right, 0), 0);
    EXPECT_EQ(LocateSprite(src, 1, 4, 1, 0, &right, 0), 1);
}

}  // namespace
