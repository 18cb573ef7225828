// Which blocks stop a shot: the corner cells of a small body, a 32-dot grid over a wide one, never
// with "ブロックを貫通", and not a block that lets the shot's group through.
#include "tests/game/stage/shot_fixture.h"

namespace {

class ShotBlock : public ShotFixture {
protected:
    // A shot of w x h dots (group 1) with its top-left at (x, y).
    cShot At(int32_t w, int32_t h, int32_t x, int32_t y, int8_t bPierce = 0)
    {
        g_PlayStage.m_anOtherHit[OTHER_HIT_PLAYER_SHOT_SHOT][0] = w;
        g_PlayStage.m_anOtherHit[OTHER_HIT_PLAYER_SHOT_SHOT][1] = h;
        cEdShot p = Params();
        p.m_bPassBlocks = bPierce;
        return Make(Player1(), p, Spawn(x, y, 0, 0, 0));
    }
};

TEST_F(ShotBlock, CornerCellsOfASmallBodyAndAGridOverAWideOne)
{
    struct CASE {
        const char* lpWhat;
        int32_t w, h, x, y;
        int32_t nColumn, nRow;  // the one solid block
        bool bWant;
    };
    const CASE cases[] = {
        {"bottom-right corner", 16, 16, 1010, 630, 32, 20, true},
        {"one dot short", 16, 16, 1000, 630, 32, 20, false},
        {"inside one cell", 16, 16, 1040, 660, 32, 20, true},
        {"just past", 16, 16, 1056, 660, 32, 20, false},
        {"32 wide, far corner", 32, 32, 993, 609, 32, 19, true},
        // 48 wide over three columns (1010, 1042, 1057): the middle one only under the grid.
        {"48 wide, middle column", 48, 16, 1010, 650, 32, 20, true},
        {"narrow and 48 high: corners only", 16, 48, 1000, 630, 31, 20, false},
        {"48 wide, far column", 48, 16, 1010, 650, 33, 20, true},
        {"48 wide, beyond", 48, 16, 1010, 650, 34, 20, false},
        {"64 wide, grid 0, 32, 63", 64, 16, 1000, 650, 33, 20, true},
        {"64 wide, middle", 64, 16, 1000, 650, 32, 20, true},
        {"64 wide, middle of both axes", 64, 64, 1000, 620, 32, 20, true},
        {"64 wide, off the grid's rows", 64, 16, 1000, 650, 32, 21, false},
    };
    for (const CASE& c : cases) {
        FillBlockMapEmpty();
        Put(c.nColumn, c.nRow, Block(1));
        const cShot s = At(c.w, c.h, c.x, c.y);
        EXPECT_EQ(s.HitsBlock(), c.bWant) << c.lpWhat;
        const cShot pierce = At(c.w, c.h, c.x, c.y, 1);
        EXPECT_FALSE(pierce.HitsBlock()) << c.lpWhat;
    }
}

TEST_F(ShotBlock, ABlockLetsItsPassGroupThrough)
{
    struct CASE {
        int8_t nType;
        int8_t nPassGroup;
        bool bWant;
    };
    const CASE cases[] = {{1, 1, false}, {1, 2, true}, {2, -1, true}, {0, -1, false}};
    for (const CASE& c : cases) {
        cEdBlock b = Block(c.nType);
        b.m_nIgnoreForce = c.nPassGroup;
        Put(32, 20, b);
        EXPECT_EQ(At(16, 16, 1030, 650).HitsBlock(), c.bWant) << int(c.nType) << " " << c.nPassGroup;
    }
}

}  // namespace
