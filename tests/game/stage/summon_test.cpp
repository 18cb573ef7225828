// Placing and summoning objects: the copies of a placed or summoned character with their offsets
// and ids, summoned characters that stand in something solid, lifetimes and groups, summoned
// items, and block summons of the three types with their failure checks, the toggle list, locked
// cells and cells outside the block map.
#include "game/stage/block/block_map.h"
#include "game/stage/spawn/block_cells.h"
#include "model/palette/palette.h"
#include "tests/game/stage/chara_fixture.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

enum {
    STAGE_LEFT = 320,  // the stage area of the 40 x 30 stage in map dots: 320 .. 1599, 320 .. 1279
    // A summon point and the map cell under it: (960 + 16.5) >> 5 = 30, (640 + 16.5) >> 5 = 20.
    POINT_X = 960,
    POINT_Y = 640,
    POINT_COLUMN = 30,
    POINT_ROW = 20,
    // The walking enemy box of the chara fixture: 20 x 24 standing on the cell's bottom.
    PIC_OFFSET_X = 6,
    PIC_OFFSET_Y = 8,
};

class SummonTest : public CharaFixture {
protected:
    SummonTest() : m_savedCommon(g_EdCommonPalette), m_nSavedSubSteps(g_PlayStage.m_nHitLevel)
    {
        FillBlockMapEmpty();
        scene.m_vCharaGroups.assign(STAGE_GROUPS, cList<cCharaBase*>());
        // The common palette as a load leaves it: entry 0 is the empty block (no picture, stops
        // nothing).
        g_EdCommonPalette = cEdPalette();
        g_EdCommonPalette.CheckData();
        // Player 1 far from every summon of the tests unless a test moves it.
        Player1().m_nKind = 0;
        Shape(Player1(), 400, 400, 20, 28);
    }
    ~SummonTest() override
    {
        g_EdCommonPalette = m_savedCommon;
        g_PlayStage.SetHitLevel(m_nSavedSubSteps);
    }

    // The box of an object: w x h dots with its top-left on (x, y); the far edges and cells follow.
    static void Shape(cCharaBase& obj, double x, double y, int32_t w, int32_t h)
    {
        obj.m_nWidth = obj.m_nBaseWidth = w;
        obj.m_nHeight = obj.m_nBaseHeight = h;
        obj.m_dX = x;
        obj.m_dY = y;
        obj.ClampX(-1);
        obj.ClampY(-1);
    }

    // A block with a picture of hit type nType that lets no group through.
    static cEdBlock Block(int8_t nType, int16_t nGraphic = 5)
    {
        cEdBlock b;
        b.m_nGraphic = nGraphic;
        b.m_nBlockType = nType;
        b.m_nIgnoreForce = -1;
        return b;
    }
    static cEdBlock& Cell(int32_t nColumn, int32_t nRow) { return g_vBlockMap[BlockCellIndex(nColumn, nRow)]; }
    // The cells of the map that hold a picture.
    static int32_t BlocksInMap()
    {
        int32_t n = 0;
        for (const cEdBlock& b : g_vBlockMap)
            if (b.m_nGraphic != 0) n++;
        return n;
    }

    // Summon parameters of a block summon by type and failure checks.
    static cEdShot BlockParams(int8_t nType, int8_t bFailOnPlayer = 0, int8_t bFailOnEnemy = 0)
    {
        cEdShot p;
        p.m_nSummonBlockMode = nType;
        p.m_bFailOnPlayer = bFailOnPlayer;
        p.m_bFailOnEnemy = bFailOnEnemy;
        return p;
    }

    // A computer character entry with copies: "分身数", the X offset and its step, facing and the
    // X mirror byte.
    static cEdChara CopiesEntry(int8_t nClones, int16_t nX, int16_t nStepX, int8_t bFaceRight, int8_t bMirrorX)
    {
        cEdChara e = CharaEntry();
        e.m_nClones = nClones;
        e.m_nOffsetX = nX;
        e.m_nOffsetStepX = nStepX;
        e.m_bFaceRight = bFaceRight;
        e.m_bMirrorX = bMirrorX;
        return e;
    }

    std::vector<const cChara*> Charas() const
    {
        std::vector<const cChara*> v;
        for (const cChara& c : scene.m_lCharas) v.push_back(&c);
        return v;
    }
    bool InGroup(int32_t nGroup, const cCharaBase* lpChara)
    {
        for (const cCharaBase* p : scene.m_vCharaGroups[nGroup])
            if (p == lpChara) return true;
        return false;
    }

    cHookRecorder hooks;

private:
    cEdPalette m_savedCommon;
    int32_t m_nSavedSubSteps;
};

// ---- copies ----

// "分身数" 2 facing right with the X mirror byte: x offsets -X, -(X + stepX), -(X + 2 stepX) with
// consecutive ids. A placed character mirrors by its entry's facing, a summoned one by the facing
// the command gives it (the entry here faces the other way).
TEST_F(SummonTest, CopiesAreMirroredByTheirFacing)
{
    struct CASE {
        const char* lpName;
        bool bSummon;
        int8_t bEntryFacesRight;
        int32_t nFacing;  // the summon's facing
        int32_t nSign;
    } cases[] = {
        {"placed facing right", false, 1, 0, -1},
        {"placed facing left", false, 0, 0, 1},
        {"summoned facing right", true, 0, 1, -1},
        {"summoned facing left", true, 1, 0, 1},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        scene.m_lCharas.clear();
        scene.m_vCharaGroups.assign(STAGE_GROUPS, cList<cCharaBase*>());
        scene.m_nNextCharaId = 7;
        cEdChara entry = CopiesEntry(2, 40, 24, c.bEntryFacesRight, 1);
        // Cell (20, 10) of the stage is map cell (30, 20): the summon point's cell.
        if (c.bSummon)
            scene.SummonChara(scene.m_lCharas, POINT_X, POINT_Y, 0, c.nFacing, cEdShot(), entry, &scene.m_nNextCharaId);
        else
            scene.PlaceCharas(scene.m_lCharas, 20, 10, &scene.m_nNextCharaId, entry, nullptr);
        const std::vector<const cChara*> charas = Charas();
        ASSERT_EQ(charas.size(), 3u);
        for (int32_t i = 0; i < 3; i++) {
            SCOPED_TRACE(testing::Message() << "copy " << i);
            EXPECT_EQ(charas[i]->m_nId, 7 + i);
            EXPECT_EQ(charas[i]->m_nCloneIndex, i);
            EXPECT_EQ(charas[i]->m_dX, POINT_X + PIC_OFFSET_X + 0.5 + c.nSign * (40 + 24 * i));
            EXPECT_EQ(charas[i]->m_dY, POINT_Y + PIC_OFFSET_Y);
        }
        EXPECT_EQ(scene.m_nNextCharaId, 10);
    }
}

// A copy outside the stage is dropped without an id: the next copy takes it. Copy 0 lies left of
// the stage, copies 1 and 2 inside it.
TEST_F(SummonTest, ACopyOutsideTheStageLeavesItsIdToTheNext)
{
    for (bool bSummon : {false, true}) {
        SCOPED_TRACE(bSummon ? "summoned" : "placed");
        scene.m_lCharas.clear();
        scene.m_vCharaGroups.assign(STAGE_GROUPS, cList<cCharaBase*>());
        Player1().m_vTargetedBy.clear();
        scene.m_nNextCharaId = 3;
        // Stage column 5 is map column 15 (dot 480): copy 0 at 486.5 - 200 is left of 320.
        cEdChara entry = CopiesEntry(2, -200, 150, 0, 0);
        if (bSummon)
            scene.SummonChara(scene.m_lCharas, 480, POINT_Y, 2, 0, cEdShot(), entry, &scene.m_nNextCharaId);
        else
            scene.PlaceCharas(scene.m_lCharas, 5, 10, &scene.m_nNextCharaId, entry, nullptr);
        const std::vector<const cChara*> charas = Charas();
        ASSERT_EQ(charas.size(), 2u);
        EXPECT_LT(480 + PIC_OFFSET_X + 0.5 - 200, STAGE_LEFT);
        EXPECT_EQ(charas[0]->m_nId, 3);
        EXPECT_EQ(charas[0]->m_nCloneIndex, 1);
        EXPECT_EQ(charas[0]->m_dX, 480 + PIC_OFFSET_X + 0.5 - 50);
        EXPECT_EQ(charas[1]->m_nId, 4);
        EXPECT_EQ(charas[1]->m_nCloneIndex, 2);
        EXPECT_EQ(scene.m_nNextCharaId, 5);
        EXPECT_EQ(Player1().m_vTargetedBy.Count(), 2) << "the dropped copy left no link behind";
    }
    EXPECT_TRUE(hooks.closes.empty());
}

// ---- summoned characters ----

// The summon point is the top-left of the cell the character stands on, in map dots: it is set up
// at (x + 16, y + 16), so its picture's centre is 16 dots right of the point (a giant keeps that
// centre and stands on the cell's bottom, as a placed one does).
TEST_F(SummonTest, ASummonedCharacterStandsOnTheCellAtThePoint)
{
    for (int8_t nScale : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "scale " << int32_t(nScale));
        scene.m_lCharas.clear();
        cEdChara entry = CharaEntry();
        entry.m_nGiant = nScale;
        scene.SummonChara(scene.m_lCharas, POINT_X, POINT_Y, 1, 0, cEdShot(), entry, &scene.m_nNextCharaId);
        ASSERT_EQ(scene.m_lCharas.size(), 1u);
        const cChara& c = scene.m_lCharas.back();
        EXPECT_EQ(c.m_dPlaceX, POINT_X + 16);
        EXPECT_EQ(c.m_dPlaceY, POINT_Y + 16);
        EXPECT_EQ(c.m_nScreenLeft + c.m_nDrawWidth / 2 + scene.m_ScrollX.m_dPos, POINT_X + 16);
        EXPECT_EQ(c.m_dBottom, POINT_Y + 31);
    }
}

// The working copy of the entry takes the command's group and facing, and a score of 0 when the
// command asks for it; the palette's entry keeps its own. The character joins its group's list.
TEST_F(SummonTest, TheCommandGivesGroupFacingAndScore)
{
    for (int8_t bZeroScore : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "zero score " << int32_t(bZeroScore));
        scene.m_lCharas.clear();
        scene.m_vCharaGroups.assign(STAGE_GROUPS, cList<cCharaBase*>());
        cEdChara entry = CharaEntry();
        entry.m_nForce = 1;
        entry.m_nScore = 500;
        cEdShot params;
        params.m_bZeroScore = bZeroScore;
        scene.SummonChara(scene.m_lCharas, POINT_X, POINT_Y, 5, 1, params, entry, &scene.m_nNextCharaId);
        ASSERT_EQ(scene.m_lCharas.size(), 1u);
        const cChara& c = scene.m_lCharas.back();
        EXPECT_EQ(c.m_nGroup, 5);
        EXPECT_EQ(c.m_Entry.m_nForce, 5);
        EXPECT_EQ(c.m_nFacing, 1);
        EXPECT_EQ(c.m_Entry.m_nScore, bZeroScore ? 0 : 500);
        EXPECT_EQ(entry.m_nScore, 500);
        EXPECT_EQ(entry.m_nForce, 1);
        EXPECT_TRUE(InGroup(5, &c));
        EXPECT_EQ(scene.m_vCharaGroups[1].Count(), 0);
    }
}

// A summoned character standing in a solid block (of any corner cell) or in an acting block
// character is not created and uses no id; a block it passes (not solid, its group let through,
// or the character flies through blocks) does not stop it.
TEST_F(SummonTest, ACharacterInSomethingSolidIsNotCreated)
{
    struct CASE {
        const char* lpName;
        int8_t nBlockType;   // in the cell under the point; -1 none
        int8_t nIgnoreForce; // the block's "無効勢力"
        int8_t nFlight;
        bool bBlockChara;    // an acting block character over the cell
        bool bCreated;
    } cases[] = {
        {"empty cell", -1, -1, 0, false, true},
        {"solid block", 1, -1, 0, false, false},
        {"deadly block", 2, -1, 0, false, false},
        {"block that stops nothing", 0, -1, 0, false, true},
        {"block that lets its group through", 1, 4, 0, false, true},
        {"flying through blocks", 1, -1, 1, false, true},
        {"flying, colliding with blocks", 1, -1, 2, false, false},
        {"block character", -1, -1, 0, true, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        FillBlockMapEmpty();
        scene.m_lCharas.clear();
        scene.m_vCharaGroups.assign(STAGE_GROUPS, cList<cCharaBase*>());
        Player1().m_vTargetedBy.clear();
        if (c.nBlockType >= 0) {
            cEdBlock b = Block(c.nBlockType);
            b.m_nIgnoreForce = c.nIgnoreForce;
            Cell(POINT_COLUMN, POINT_ROW) = b;
        }
        if (c.bBlockChara) {
            cEdChara block = CharaEntry();
            block.m_bBlock = 1;
            cChara& bc = SetUpChara(block, POINT_X + 20, POINT_Y + 20);
            bc.m_bActive = 1;
        }
        const size_t nBefore = scene.m_lCharas.size();
        scene.m_nNextCharaId = 10;
        // Two copies: the second, 5 cells to the right, always stands free and takes the first
        // free id.
        cEdChara entry = CopiesEntry(1, 0, 160, 0, 0);
        entry.m_nFlight = c.nFlight;
        scene.SummonChara(scene.m_lCharas, POINT_X, POINT_Y, 4, 0, cEdShot(), entry, &scene.m_nNextCharaId);
        const std::vector<const cChara*> charas = Charas();
        ASSERT_EQ(charas.size(), nBefore + (c.bCreated ? 2 : 1));
        const cChara& last = *charas.back();
        EXPECT_EQ(last.m_nCloneIndex, 1);
        EXPECT_EQ(last.m_nId, c.bCreated ? 11 : 10);
        EXPECT_EQ(scene.m_nNextCharaId, c.bCreated ? 12 : 11);
        EXPECT_EQ(scene.m_vCharaGroups[4].Count(), c.bCreated ? 2 : 1);
        EXPECT_EQ(Player1().m_vTargetedBy.Count(), static_cast<int32_t>(charas.size()));
    }
}

// With "存在時間(1/10s)" a summoned character or item lives value x N x 6 logic steps; without it
// for ever.
TEST_F(SummonTest, Lifetimes)
{
    // The summon dialogs keep "存在時間(1/10s)" in the record's range pair; the shot's own lifetime
    // pair means nothing to a summon.
    struct CASE {
        int32_t nLevel;  // hit-test level: N logic steps per frame
        int8_t bLifetime;
        int16_t nValue;
        int8_t bShotLifetime;
        int32_t nSteps;
    } cases[] = {
        {1, 1, 25, 0, 150},          {3, 1, 25, 0, 450},           {13, 1, 10, 0, 180},
        {10, 1, 32767, 0, 1966020},  {3, 0, 25, 0, LIFE_FOREVER},  {3, 0, 25, 1, LIFE_FOREVER},
        {3, 1, 25, 1, 450},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.nLevel << ", value " << c.nValue << ", shot's pair "
                                        << int(c.bShotLifetime));
        g_PlayStage.SetHitLevel(c.nLevel);
        scene.m_lCharas.clear();
        scene.m_lItems.clear();
        cEdShot params;
        params.m_bRange = c.bLifetime;
        params.m_nRange = c.nValue;
        // The shot's pair, when set, holds another value.
        params.m_bLifetime = c.bShotLifetime;
        params.m_nLifetime = c.bShotLifetime ? 7 : 0;
        cEdChara chara = CharaEntry();
        scene.SummonChara(scene.m_lCharas, POINT_X, POINT_Y, 1, 0, params, chara, &scene.m_nNextCharaId);
        cEdItem item;
        item.m_nGraphic = 2;
        scene.SummonItem(scene.m_lItems, POINT_X, POINT_Y, params, item, &scene.m_nNextItemId);
        ASSERT_EQ(scene.m_lCharas.size(), 1u);
        ASSERT_EQ(scene.m_lItems.size(), 1u);
        EXPECT_EQ(scene.m_lCharas.back().m_nLifeSteps, c.nSteps);
        EXPECT_EQ(scene.m_lItems.back().m_nLifeSteps, c.nSteps);
    }
}

// ---- summoned items ----

// A summoned item stands on the cell at the point as a placed item stands on its cell (its box
// centred, a giant one grown upwards), moved by the entry's placement offsets; outside the stage
// it is dropped and takes no id.
TEST_F(SummonTest, ASummonedItemStandsOnTheCellAtThePoint)
{
    g_PlayStage.m_anOtherHit[OTHER_HIT_ITEM_CHARA][0] = 20;
    g_PlayStage.m_anOtherHit[OTHER_HIT_ITEM_CHARA][1] = 16;  // picture offset 6, 8
    scene.m_nNextItemId = 4;

    cEdItem plain;
    plain.m_nGraphic = 2;
    plain.m_nOffsetX = 5;
    plain.m_nOffsetY = -3;
    scene.SummonItem(scene.m_lItems, POINT_X, POINT_Y, cEdShot(), plain, &scene.m_nNextItemId);
    cEdItem giant;
    giant.m_nGraphic = 2;
    giant.m_nGiant = 2;
    scene.SummonItem(scene.m_lItems, POINT_X, POINT_Y, cEdShot(), giant, &scene.m_nNextItemId);
    cEdItem below;  // its offset puts it below the stage
    below.m_nGraphic = 2;
    below.m_nOffsetY = 700;
    scene.SummonItem(scene.m_lItems, POINT_X, POINT_Y, cEdShot(), below, &scene.m_nNextItemId);
    cEdItem last;
    last.m_nGraphic = 2;
    scene.SummonItem(scene.m_lItems, 400, 400, cEdShot(), last, &scene.m_nNextItemId);

    ASSERT_EQ(scene.m_lItems.size(), 3u);
    auto it = scene.m_lItems.begin();
    const cItem& a = *it++;
    EXPECT_EQ(a.m_nId, 4);
    EXPECT_EQ(a.m_dX, POINT_X + 6 + 5);
    EXPECT_EQ(a.m_dY, POINT_Y + 8 - 3);
    EXPECT_EQ(a.m_dRight, a.m_dX + 19);
    EXPECT_EQ(a.m_nScreenLeft, static_cast<int32_t>(a.m_dX - 6 - scene.m_ScrollX.m_dPos));
    EXPECT_EQ(a.m_bCarried, 0);
    const cItem& b = *it++;
    EXPECT_EQ(b.m_nId, 5);
    EXPECT_EQ(b.m_nWidth, 40);
    EXPECT_EQ(b.m_nDrawWidth, 64);
    EXPECT_EQ(b.m_dX, POINT_X + 6 - 10);
    EXPECT_EQ(b.m_dY, POINT_Y + 8 - (16 + 8));
    const cItem& d = *it++;
    EXPECT_EQ(d.m_nId, 6) << "the item below the stage took no id";
    EXPECT_EQ(d.m_dX, 400 + 6);
    EXPECT_EQ(scene.m_nNextItemId, 7);
}

// ---- block summons ----

// The cell under the point is (trunc(x + 16.5) >> 5, trunc(y + 16.5) >> 5) of the map.
TEST_F(SummonTest, TheCellUnderTheSummonPoint)
{
    struct CASE {
        double x, y;
        int32_t nColumn, nRow;
    } cases[] = {
        {POINT_X, POINT_Y, 30, 20}, {47.4, 47.5, 1, 2}, {975.4, 0, 30, 0}, {975.5, 0, 31, 0}, {-17.4, -16.5, 0, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        FillBlockMapEmpty();
        EXPECT_EQ(scene.SummonBlock(c.x, c.y, BlockParams(0), Block(1)), 1);
        EXPECT_EQ(Cell(c.nColumn, c.nRow).m_nGraphic, 5);
        EXPECT_EQ(BlocksInMap(), 1);
    }
}

// Type 0 writes a copy of the entry with its satisfied flag cleared; type 1 writes the common
// palette's empty block, its flag cleared too.
TEST_F(SummonTest, SummonAndErase)
{
    cEdBlock entry = Block(1, 9);
    entry.m_nAction = 3;
    entry.m_nActionX = 150;
    entry.m_bCondMet = 1;
    Cell(POINT_COLUMN, POINT_ROW).m_bCondMet = 1;
    EXPECT_EQ(scene.SummonBlock(POINT_X, POINT_Y, BlockParams(0), entry), 1);
    const cEdBlock& cell = Cell(POINT_COLUMN, POINT_ROW);
    EXPECT_EQ(cell.m_nGraphic, 9);
    EXPECT_EQ(cell.m_nBlockType, 1);
    EXPECT_EQ(cell.m_nAction, 3);
    EXPECT_EQ(cell.m_nActionX, 150);
    EXPECT_EQ(cell.m_bCondMet, 0);

    Cell(POINT_COLUMN, POINT_ROW).m_bCondMet = 1;
    EXPECT_EQ(scene.SummonBlock(POINT_X, POINT_Y, BlockParams(1), entry), 1);
    EXPECT_EQ(cell.m_nGraphic, 0);
    EXPECT_EQ(cell.m_nBlockType, 0) << "the empty block stops nothing";
    EXPECT_EQ(cell.m_nAction, 0);
    EXPECT_EQ(cell.m_bCondMet, 0);
    EXPECT_EQ(BlocksInMap(), 0);
}

// Type 2 erases a present block whose conditions hold now and writes the entry into any other
// cell; a cell already in the toggle list is left alone, so one command changes a cell once.
TEST_F(SummonTest, ToggleOncePerCell)
{
    cEdCondition holds;  // stage variable 1 equals 1
    holds.m_nKind = COND_STAGE_VAR;
    holds.m_nVar = 1;
    holds.m_nValue = 1;
    scene.m_vStageVars[1] = 1;
    cEdCondition fails = holds;
    fails.m_nVar = 2;

    struct CASE {
        const char* lpName;
        int16_t nPresent;  // graphic in the cell, 0 empty
        const cEdCondition* lpCondition;
        int16_t nAfter;    // graphic in the cell afterwards
    } cases[] = {
        {"empty cell", 0, nullptr, 7},
        {"present block", 5, nullptr, 0},
        {"present block whose conditions hold", 5, &holds, 0},
        {"present block whose conditions fail", 5, &fails, 7},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        FillBlockMapEmpty();
        scene.m_vToggledCells.clear();
        if (c.nPresent) {
            cEdBlock present = Block(1, c.nPresent);
            if (c.lpCondition) present.m_CondList.push_back(*c.lpCondition);
            Cell(POINT_COLUMN, POINT_ROW) = present;
        }
        EXPECT_EQ(scene.SummonBlock(POINT_X, POINT_Y, BlockParams(2), Block(1, 7)), 1);
        EXPECT_EQ(Cell(POINT_COLUMN, POINT_ROW).m_nGraphic, c.nAfter);
        ASSERT_EQ(scene.m_vToggledCells.Count(), 1);
        EXPECT_EQ(scene.m_vToggledCells[0], BlockCellIndex(POINT_COLUMN, POINT_ROW));
        // A second toggle of the same cell by the same command, from another point in it.
        EXPECT_EQ(scene.SummonBlock(POINT_X + 10, POINT_Y - 5, BlockParams(2), Block(1, 7)), 0);
        EXPECT_EQ(Cell(POINT_COLUMN, POINT_ROW).m_nGraphic, c.nAfter);
        EXPECT_EQ(scene.m_vToggledCells.Count(), 1);
        // The next command empties the list first: the cell toggles back.
        scene.m_vToggledCells.clear();
        EXPECT_EQ(scene.SummonBlock(POINT_X, POINT_Y, BlockParams(2), Block(1, 7)), 1);
        EXPECT_EQ(Cell(POINT_COLUMN, POINT_ROW).m_nGraphic, c.nAfter == 0 ? 7 : 0);
    }
}

// A cell whose block has "ブロック召喚を無効化" never changes, whatever the summon type.
TEST_F(SummonTest, ALockedCellNeverChanges)
{
    cEdBlock locked = Block(1, 5);
    locked.m_bNoSummon = 1;
    for (int8_t nType : {0, 1, 2}) {
        SCOPED_TRACE(testing::Message() << "type " << int32_t(nType));
        Cell(POINT_COLUMN, POINT_ROW) = locked;
        scene.m_vToggledCells.clear();
        EXPECT_EQ(scene.SummonBlock(POINT_X, POINT_Y, BlockParams(nType), Block(0, 7)), 0);
        EXPECT_EQ(Cell(POINT_COLUMN, POINT_ROW).m_nGraphic, 5);
        EXPECT_EQ(Cell(POINT_COLUMN, POINT_ROW).m_bNoSummon, 1);
        EXPECT_EQ(scene.m_vToggledCells.Count(), 0);
    }
}

// A block over player 1: it is held against being squeezed out (squeezeGuard 2) whether the
// block stays or not; with "召喚先に、ブロックに当たる主人公がいれば失敗" the summon is undone and
// the cell comes back as it was, its satisfied flag too. The enemies' check does not look at the
// player; a player that the block does not stop, or a dead one, is not covered.
TEST_F(SummonTest, ABlockOverThePlayer)
{
    struct CASE {
        const char* lpName;
        int8_t bFailOnPlayer, bFailOnEnemy;
        int8_t nBlockType;
        int8_t nIgnoreForce;
        int32_t bDead;
        int32_t nGuard;
        bool bUndone;
    } cases[] = {
        {"no check", 0, 0, 1, -1, 0, 2, false},
        {"player check", 1, 0, 1, -1, 0, 2, true},
        {"player check, deadly block", 1, 0, 2, -1, 0, 2, true},
        {"enemy check only", 0, 1, 1, -1, 0, 2, false},
        {"player check, block stops nothing", 1, 0, 0, -1, 0, 0, false},
        {"player check, block lets the group through", 1, 0, 1, 3, 0, 0, false},
        {"player check, dead player", 1, 0, 1, -1, 1, 0, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        FillBlockMapEmpty();
        // The old cell: a decoration whose conditions have held once.
        cEdBlock old = Block(0, 4);
        old.m_bCondMet = 1;
        Cell(POINT_COLUMN, POINT_ROW) = old;
        cPlayer& p = Player1();
        p.m_nGroup = 3;
        p.m_bDead = c.bDead;
        p.m_nSqueezeGuard = 0;
        // The player's box reaches one dot into the cell from the left.
        Shape(p, POINT_COLUMN * 32 - 20, POINT_ROW * 32 + 4, 21, 28);
        cEdBlock entry = Block(c.nBlockType, 8);
        entry.m_nIgnoreForce = c.nIgnoreForce;
        const int32_t nResult = scene.SummonBlock(POINT_X, POINT_Y, BlockParams(0, c.bFailOnPlayer, c.bFailOnEnemy), entry);
        const cEdBlock& cell = Cell(POINT_COLUMN, POINT_ROW);
        EXPECT_EQ(nResult, c.bUndone ? 0 : 1);
        EXPECT_EQ(cell.m_nGraphic, c.bUndone ? 4 : 8);
        EXPECT_EQ(cell.m_bCondMet, c.bUndone ? 1 : 0);
        EXPECT_EQ(p.m_nSqueezeGuard, c.nGuard);
    }
}

// The cell covers its 32 dots less a tenth: a box that ends on the dot before it, or starts on the
// next cell's first dot, is not covered.
TEST_F(SummonTest, TheEdgesOfTheCoveredCell)
{
    struct CASE {
        double x;
        int32_t nGuard;
    } cases[] = {
        {POINT_COLUMN * 32 - 20, 0},   // right edge on the last dot of the cell before
        {POINT_COLUMN * 32 - 19, 2},   // one dot inside
        {POINT_COLUMN * 32 + 31.8, 2}, // left edge in the cell's last tenth
        {POINT_COLUMN * 32 + 32, 0},   // the next cell
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x);
        FillBlockMapEmpty();
        cPlayer& p = Player1();
        p.m_nSqueezeGuard = 0;
        Shape(p, c.x, POINT_ROW * 32, 20, 28);
        scene.SummonBlock(POINT_X, POINT_Y, BlockParams(0), Block(1));
        EXPECT_EQ(p.m_nSqueezeGuard, c.nGuard);
    }
}

// Characters: only acting, living ones count, and only with the enemies' check does a covered one
// undo the summon; the player's check does not look at them.
TEST_F(SummonTest, ABlockOverACharacter)
{
    struct CASE {
        const char* lpName;
        int8_t bFailOnPlayer, bFailOnEnemy;
        int32_t bActive, bDead;
        int32_t nGuard;
        bool bUndone;
    } cases[] = {
        {"no check", 0, 0, 1, 0, 2, false},
        {"enemy check", 0, 1, 1, 0, 2, true},
        {"player check only", 1, 0, 1, 0, 2, false},
        {"enemy check, not acting", 0, 1, 0, 0, 0, false},
        {"enemy check, dead", 0, 1, 1, 1, 0, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        FillBlockMapEmpty();
        scene.m_lCharas.clear();
        cChara& chara = SetUpChara(CharaEntry(), POINT_X + 10, POINT_Y + 10);
        chara.m_bActive = c.bActive;
        chara.m_bDead = c.bDead;
        const int32_t nResult = scene.SummonBlock(POINT_X, POINT_Y, BlockParams(0, c.bFailOnPlayer, c.bFailOnEnemy), Block(1, 8));
        EXPECT_EQ(nResult, c.bUndone ? 0 : 1);
        EXPECT_EQ(Cell(POINT_COLUMN, POINT_ROW).m_nGraphic, c.bUndone ? 0 : 8);
        EXPECT_EQ(chara.m_nSqueezeGuard, c.nGuard);
    }
}

// A toggle that writes a block and fails its check restores the cell and does not enter the
// toggle list, so the same command may try the cell again.
TEST_F(SummonTest, AFailedToggleIsNotListed)
{
    cPlayer& p = Player1();
    Shape(p, POINT_X + 4, POINT_Y + 4, 20, 20);
    EXPECT_EQ(scene.SummonBlock(POINT_X, POINT_Y, BlockParams(2, 1, 0), Block(1, 8)), 0);
    EXPECT_EQ(Cell(POINT_COLUMN, POINT_ROW).m_nGraphic, 0);
    EXPECT_EQ(scene.m_vToggledCells.Count(), 0);
    Shape(p, 400, 400, 20, 20);
    EXPECT_EQ(scene.SummonBlock(POINT_X, POINT_Y, BlockParams(2, 1, 0), Block(1, 8)), 1);
    EXPECT_EQ(Cell(POINT_COLUMN, POINT_ROW).m_nGraphic, 8);
    EXPECT_EQ(scene.m_vToggledCells.Count(), 1);
}

// A point whose cell lies outside the block map changes nothing and covers nobody: past the
// map's border on any side, in the columns of a row beyond the map's width, or past the row's end
// (which would be the start of the next row). No access outside the map is reported either.
TEST_F(SummonTest, ACellOutsideTheMapChangesNothing)
{
    // The 40 x 30 stage: 60 columns in rows of 64 cells, 50 rows.
    ASSERT_EQ(scene.m_ScrollX.m_nCells, 60);
    ASSERT_EQ(scene.m_ScrollX.m_nStride, 64);
    ASSERT_EQ(scene.m_ScrollY.m_nCells, 50);
    struct CASE {
        const char* lpName;
        int32_t nColumn, nRow;
    } cases[] = {
        {"left of the map", -1, 20},   {"above the map", 30, -1},         {"below the map", 30, 50},
        {"past the columns", 60, 20},  {"last column of the row", 63, 20}, {"past the row's end", 64, 20},
        {"far past the row's end", 64 + 30, 19},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        for (int8_t nType : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << "type " << int32_t(nType));
            FillBlockMapEmpty();
            // Blocks in the cells that a wrapped index would reach.
            Cell(0, 21) = Block(1, 3);
            Cell(30, 20) = Block(1, 3);
            scene.m_vToggledCells.clear();
            // The player stands in the cell the point names.
            cPlayer& p = Player1();
            p.m_nSqueezeGuard = 0;
            Shape(p, c.nColumn * 32 + 4, c.nRow * 32 + 4, 20, 20);
            EXPECT_EQ(scene.SummonBlock(c.nColumn * 32, c.nRow * 32, BlockParams(nType), Block(1, 8)), 0);
            EXPECT_EQ(BlocksInMap(), 2);
            EXPECT_EQ(Cell(0, 21).m_nGraphic, 3);
            EXPECT_EQ(Cell(30, 20).m_nGraphic, 3);
            EXPECT_EQ(p.m_nSqueezeGuard, 0) << "the covered cell was not tested";
            EXPECT_EQ(scene.m_vToggledCells.Count(), 0);
        }
    }
    // A point that is no number, or too far to be a dot.
    for (double d : {std::numeric_limits<double>::quiet_NaN(), 1e12, -1e12}) {
        EXPECT_EQ(scene.SummonBlock(d, POINT_Y, BlockParams(0), Block(1, 8)), 0);
        EXPECT_EQ(scene.SummonBlock(POINT_X, d, BlockParams(0), Block(1, 8)), 0);
    }
    EXPECT_EQ(BlocksInMap(), 2);
    EXPECT_TRUE(hooks.closes.empty());
}

// ---- whole cells ----

// A saved cell comes back whole: its fields, its condition list and its satisfied flag.
TEST_F(SummonTest, ASavedCellComesBackWhole)
{
    cEdBlock original = Block(2, 6);
    original.m_nMark = 12;
    original.m_nItemSrc = 1;
    original.m_nItem = 3;
    original.m_CondList.push_back(cEdCondition());
    original.m_CondList[0].m_nKind = COND_STAGE_VAR;
    original.m_bCondMet = 1;
    const int32_t nCell = BlockCellIndex(POINT_COLUMN, POINT_ROW);
    g_vBlockMap[nCell] = original;

    cEdBlock saved;
    SaveBlockCell(nCell, saved);
    CopyBlockCell(g_vBlockMap[nCell], Block(0, 1));
    EXPECT_EQ(g_vBlockMap[nCell].m_nGraphic, 1);
    EXPECT_EQ(g_vBlockMap[nCell].m_bCondMet, 0);
    EXPECT_TRUE(g_vBlockMap[nCell].m_CondList.empty());
    RestoreBlockCell(nCell, saved);
    const cEdBlock& back = g_vBlockMap[nCell];
    EXPECT_TRUE(back == original);
    EXPECT_EQ(back.m_nBlockType, 2);
    EXPECT_EQ(back.m_nItem, 3);
    ASSERT_EQ(back.m_CondList.size(), 1u);
    EXPECT_EQ(back.m_CondList[0].m_nKind, COND_STAGE_VAR);
    EXPECT_EQ(back.m_bCondMet, 1);
}

}  // namespace
