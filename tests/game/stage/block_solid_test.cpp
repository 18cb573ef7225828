// Whether an object stands in anything solid, as a summon or a warp asks: a block at a corner of
// the cells it covers, or a living, acting block character over its box.
#include "tests/game/stage/block_fixture.h"

#include <string>

namespace {

class BlockSolid : public BlockFixture {
protected:
    // A block character of the stage's list with a w x h box at (x, y).
    cChara& AddBlockChara(int32_t nId, double x, double y, int32_t w, int32_t h)
    {
        scene.m_lCharas.push_back(cChara());
        cChara& c = scene.m_lCharas.back();
        c.m_nId = nId;
        c.m_Entry.m_bBlock = 1;
        c.m_bActive = 1;
        MakeChara(c, x, y, w, h);
        return c;
    }
};

// Only the four corner cells count: a block in the middle of a large box is not seen.
TEST_F(BlockSolid, TheCornerCellsOfTheBox)
{
    struct CASE {
        const char* lpName;
        int32_t nColumn;
        int32_t nRow;
        int8_t nType;
        int32_t nResult;
    } cases[] = {
        {"top-left", 20, 20, 1, 1}, {"top-right", 22, 20, 1, 1},  {"bottom-left", 20, 22, 2, 1},
        {"bottom-right", 22, 22, 1, 1}, {"middle", 21, 21, 1, 0}, {"not solid", 20, 20, 0, 0},
        {"outside the box", 23, 22, 1, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        FillBlockMapEmpty();
        Put(c.nColumn, c.nRow, Block(c.nType));
        cChara obj;
        MakeChara(obj, 650, 650, 64, 64);  // cells 20..22 on both axes
        EXPECT_EQ(scene.HitsBlock(obj), c.nResult);
    }
    // A block that lets the object's group through.
    FillBlockMapEmpty();
    cEdBlock passable = Block(1);
    passable.m_nIgnoreForce = 4;
    Put(20, 20, passable);
    cChara obj;
    MakeChara(obj, 650, 650, 64, 64);
    obj.m_nGroup = 4;
    EXPECT_EQ(scene.HitsBlock(obj), 0);
    obj.m_nGroup = 3;
    EXPECT_EQ(scene.HitsBlock(obj), 1);
}

// A block character counts when it overlaps the box (edges included) and is a living, acting
// block character other than the object itself.
TEST_F(BlockSolid, BlockCharactersOverTheBox)
{
    struct CASE {
        const char* lpName;
        double x, y;         // the block character's 32 x 32 box
        int32_t nId;
        int8_t bBlock;
        int32_t bDead;
        int32_t bActive;
        int32_t nResult;
    } cases[] = {
        {"overlapping", 660, 660, 2, 1, 0, 1, 1},
        {"touching the right edge", 681, 650, 2, 1, 0, 1, 1},
        {"touching the bottom edge", 650, 681, 2, 1, 0, 1, 1},
        {"touching the left edge", 619, 650, 2, 1, 0, 1, 1},
        {"touching the top edge", 650, 619, 2, 1, 0, 1, 1},
        {"one dot right of it", 682, 650, 2, 1, 0, 1, 0},
        {"one dot above it", 650, 618, 2, 1, 0, 1, 0},
        {"not a block character", 660, 660, 2, 0, 0, 1, 0},
        {"dead", 660, 660, 2, 1, 1, 1, 0},
        {"not acting", 660, 660, 2, 1, 0, 0, 0},
        {"the object's own id", 660, 660, 7, 1, 0, 1, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        scene.m_lCharas.clear();
        cChara& other = AddBlockChara(c.nId, c.x, c.y, 32, 32);
        other.m_Entry.m_bBlock = c.bBlock;
        other.m_bDead = c.bDead;
        other.m_bActive = c.bActive;
        cChara obj;
        obj.m_nId = 7;
        MakeChara(obj, 650, 650);  // 650..681 on both axes
        EXPECT_EQ(scene.HitsSolidChara(obj, scene.m_lCharas), c.nResult);
        EXPECT_EQ(scene.HitsBlock(obj), c.nResult) << "no block in the map";
    }
}

// One of several characters is enough; the list passed is the one searched.
TEST_F(BlockSolid, AnyOfTheListCounts)
{
    AddBlockChara(2, 100, 100, 32, 32);
    AddBlockChara(3, 660, 660, 32, 32);
    cChara obj;
    obj.m_nId = 7;
    MakeChara(obj, 650, 650);
    EXPECT_EQ(scene.HitsSolidChara(obj, scene.m_lCharas), 1);
    cList<cChara> empty;
    EXPECT_EQ(scene.HitsSolidChara(obj, empty), 0);
}

}  // namespace
