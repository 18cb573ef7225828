// Cells of a stage: the pitch and cell index arithmetic, resizing in each direction, the player
// kept through a resize, the one-player rule and re-applying inheritance.
#include "tests/model/stage/stage_fixture.h"

namespace {

using StageCellsTest = StageTest;

TEST_F(StageCellsTest, PitchAndCellIndex)
{
    struct CASE {
        int32_t nWidth, nPitch, nShift;
    };
    const CASE cases[] = {{1, 1, 0}, {2, 2, 1}, {3, 4, 2}, {20, 32, 5}, {21, 32, 5},
                          {32, 32, 5}, {33, 64, 6}, {511, 512, 9}, {512, 512, 9}, {0, 1, 0}};
    for (const CASE& c : cases) {
        int32_t nPitch = -1, nShift = -1;
        CalcPitch(c.nWidth, nPitch, nShift);
        EXPECT_EQ(nPitch, c.nPitch) << c.nWidth;
        EXPECT_EQ(nShift, c.nShift) << c.nWidth;
    }
    cEdStage stage;
    ASSERT_EQ(stage.SetSize(21, 15, 0, 0), 1);
    EXPECT_EQ(stage.CellIndex(3, 2), 67);
    EXPECT_EQ(stage.CellIndex(20, 14), 20 + 14 * 32);
    EXPECT_EQ(stage.m_vBlock.Count(), 32 * 15);
    ASSERT_EQ(stage.SetSize(33, 2, 0, 0), 1);
    EXPECT_EQ(stage.m_nPitch, 64);
    EXPECT_EQ(stage.CellIndex(32, 1), 96);
    EXPECT_EQ(stage.m_vItem.Count(), 128);
    EXPECT_EQ(stage.m_nWidthDots, 33 * 32);
    EXPECT_EQ(stage.m_nHeightDots, 64);
}

TEST_F(StageCellsTest, ResizingKeepsTheCellsOfTheOverlap)
{
    struct CASE {
        int32_t nOldW, nOldH, nNewW, nNewH, nDirX, nDirY;
        int32_t nFromX, nFromY;  // the old cell that lands on the new cell (0, 0) ...
        int32_t nToX, nToY;      // ... or the new cell that the old cell (0, 0) lands on
    };
    const CASE cases[] = {
        {40, 15, 20, 15, 0, 0, 0, 0, 0, 0},    // shrink at the right
        {40, 15, 20, 15, 1, 0, 20, 0, 0, 0},   // shrink at the left: old columns 20..39 remain
        {20, 15, 30, 15, 0, 0, 0, 0, 0, 0},    // grow at the right
        {20, 15, 30, 15, 1, 0, 0, 0, 10, 0},   // grow at the left: ten new columns on the left
        {20, 20, 20, 15, 0, 0, 0, 0, 0, 0},    // shrink at the bottom
        {20, 20, 20, 15, 0, 1, 0, 5, 0, 0},    // shrink at the top
        {20, 15, 20, 20, 0, 0, 0, 0, 0, 0},    // grow at the bottom
        {20, 15, 20, 20, 0, 1, 0, 0, 0, 5},    // grow at the top: old rows at 5..19
        {40, 15, 25, 30, 1, 1, 15, 0, 0, 15},  // shrink left, grow on top
        {24, 30, 33, 16, 1, 0, 0, 0, 9, 0},    // grow left across a pitch, shrink at the bottom
    };
    for (const CASE& c : cases) {
        cEdStage stage;
        ASSERT_EQ(stage.SetSize(c.nOldW, c.nOldH, 0, 0), 1);
        MarkCells(stage);
        ASSERT_EQ(stage.SetSize(c.nNewW, c.nNewH, c.nDirX, c.nDirY), 1);
        ASSERT_EQ(stage.m_nWidth, c.nNewW);
        ASSERT_EQ(stage.m_nHeight, c.nNewH);
        ASSERT_EQ(stage.m_vBlock.Count(), stage.m_nPitch * c.nNewH);
        ASSERT_EQ(stage.m_vChara.Count(), stage.m_nPitch * c.nNewH);
        ASSERT_EQ(stage.m_vItem.Count(), stage.m_nPitch * c.nNewH);
        int nWrong = 0;
        for (int32_t y = 0; y < c.nNewH; y++) {
            for (int32_t x = 0; x < stage.m_nPitch; x++) {
                // The old cell this new cell comes from, if any.
                const int32_t ox = x - c.nToX + c.nFromX, oy = y - c.nToY + c.nFromY;
                const bool bKept = x < c.nNewW && x >= c.nToX && y >= c.nToY && ox < c.nOldW && oy < c.nOldH;
                const int32_t nWant = bKept ? Mark(ox, oy) : 0;
                const int32_t n = stage.CellIndex(x, y);
                if (stage.m_vBlock[n].m_nGraphic != nWant || stage.m_vChara[n].m_nGraphic != nWant ||
                    stage.m_vItem[n].m_nGraphic != nWant)
                    nWrong++;
            }
        }
        EXPECT_EQ(nWrong, 0) << c.nOldW << "x" << c.nOldH << " -> " << c.nNewW << "x" << c.nNewH << " dir "
                             << c.nDirX << "," << c.nDirY;
    }
}

TEST_F(StageCellsTest, ResizingClampsTheScrollLimits)
{
    cEdStage stage;
    ASSERT_EQ(stage.SetSize(60, 40, 0, 0), 1);
    stage.m_nLimitLeft = 35;
    stage.m_nLimitRight = 59;
    stage.m_nLimitTop = 20;
    stage.m_nLimitBottom = 39;
    ASSERT_EQ(stage.SetSize(30, 20, 0, 0), 1);
    EXPECT_EQ(stage.m_nLimitLeft, 10);
    EXPECT_EQ(stage.m_nLimitRight, 29);
    EXPECT_EQ(stage.m_nLimitTop, 5);
    EXPECT_EQ(stage.m_nLimitBottom, 19);
    // Narrower than the screen: the limits stop at 0.
    ASSERT_EQ(stage.SetSize(10, 8, 0, 0), 1);
    EXPECT_EQ(stage.m_nLimitLeft, 0);
    EXPECT_EQ(stage.m_nLimitTop, 0);
    EXPECT_EQ(stage.m_nLimitRight, 9);
}

TEST_F(StageCellsTest, APlayerInTheDroppedPartIsKept)
{
    struct CASE {
        int32_t nPx, nPy, nNewW, nNewH, nDirX, nDirY;
        int32_t nWantX, nWantY;  // where the player is afterwards
    };
    // The stage is 40 x 20.
    const CASE cases[] = {
        {30, 2, 20, 20, 0, 0, 0, 0},    // dropped on the right: to (0, 0)
        {5, 2, 20, 20, 0, 0, 5, 2},     // kept where it was
        {5, 2, 20, 20, 1, 0, 0, 0},     // dropped on the left: to (0, 0)
        {30, 2, 20, 20, 1, 0, 10, 2},   // kept, moved with its column
        {3, 1, 40, 15, 0, 1, 0, 0},     // dropped at the top
        {3, 18, 40, 15, 0, 1, 3, 13},   // kept, moved with its row
        {3, 18, 40, 15, 0, 0, 0, 0},    // dropped at the bottom
        {39, 19, 60, 30, 1, 1, 59, 29}, // growing drops nothing
    };
    for (const CASE& c : cases) {
        cEdStage stage;
        ASSERT_EQ(stage.SetSize(40, 20, 0, 0), 1);
        stage.m_vBlock[0] = Entry<cEdBlock>(3);
        stage.m_vChara[stage.CellIndex(c.nPx, c.nPy)] = Player(11);
        ASSERT_EQ(stage.SetSize(c.nNewW, c.nNewH, c.nDirX, c.nDirY), 1);
        int32_t x, y;
        stage.FindPlayer(x, y);
        EXPECT_EQ(x, c.nWantX) << c.nPx << "," << c.nPy << " dir " << c.nDirX << "," << c.nDirY;
        EXPECT_EQ(y, c.nWantY) << c.nPx << "," << c.nPy << " dir " << c.nDirX << "," << c.nDirY;
        EXPECT_EQ(stage.m_vChara[stage.CellIndex(x < 0 ? 0 : x, y < 0 ? 0 : y)].m_nGraphic, 11);
    }
}

TEST_F(StageCellsTest, SizesOutsideTheRangeAreRefused)
{
    cEdStage stage;
    MarkCells(stage);
    for (auto size : {std::make_pair(0, 15), std::make_pair(20, 0), std::make_pair(-1, 15), std::make_pair(513, 15),
                      std::make_pair(20, 513)}) {
        EXPECT_EQ(stage.SetSize(size.first, size.second, 0, 0), 0) << size.first << "x" << size.second;
        EXPECT_EQ(stage.m_nWidth, 20);
        EXPECT_EQ(stage.m_nHeight, 15);
        EXPECT_EQ(stage.m_vBlock[stage.CellIndex(19, 14)].m_nGraphic, Mark(19, 14));
    }
    EXPECT_TRUE(hooks.boxes.empty());  // the debug box shows nothing while the error log is off
    EXPECT_EQ(stage.SetSize(512, 1, 0, 0), 1);
}

TEST_F(StageCellsTest, OnePlayerPerStage)
{
    cEdStage stage;
    stage.CheckData();
    int32_t x, y;
    stage.FindPlayer(x, y);
    EXPECT_EQ(x, -1);
    EXPECT_EQ(y, -1);
    EXPECT_FALSE(stage.HasPlayer());

    // A new player: the old player's cell becomes the blank entry.
    stage.PutChara(stage.CellIndex(4, 4), Player(11));
    stage.m_vChara[stage.CellIndex(0, 0)] = Enemy();
    stage.PutChara(stage.CellIndex(7, 2), Player(12));
    stage.FindPlayer(x, y);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 2);
    EXPECT_EQ(stage.m_vChara[stage.CellIndex(4, 4)].m_nGraphic, 0);

    // An enemy onto the player: the player moves to the first free cell in row order.
    stage.PutChara(stage.CellIndex(7, 2), Enemy(9));
    EXPECT_EQ(stage.m_vChara[stage.CellIndex(7, 2)].m_nGraphic, 9);
    stage.FindPlayer(x, y);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(stage.m_vChara[stage.CellIndex(1, 0)].m_nGraphic, 12);

    // A placed character keeps its own control: its inheritance of "操作" is cleared.
    cEdChara heir = Enemy(9);
    heir.m_bbInherit.assign(cEdChara::INHERIT_GROUPS, 1);
    stage.PutChara(stage.CellIndex(3, 3), heir);
    EXPECT_EQ(stage.m_vChara[stage.CellIndex(3, 3)].m_bbInherit[1], 0);
    EXPECT_EQ(stage.m_vChara[stage.CellIndex(3, 3)].m_bbInherit[2], 1);

    // A full stage: the player goes to cell 0.
    cEdStage full;
    ASSERT_EQ(full.SetSize(3, 2, 0, 0), 1);
    for (int32_t cy = 0; cy < 2; cy++)
        for (int32_t cx = 0; cx < 3; cx++) full.m_vChara[full.CellIndex(cx, cy)] = Enemy();
    full.m_vChara[full.CellIndex(2, 1)] = Player(11);
    full.PutChara(full.CellIndex(2, 1), Enemy(9));
    EXPECT_EQ(full.m_vChara[0].m_nGraphic, 11);
    EXPECT_TRUE(full.HasPlayer());
}

TEST_F(StageCellsTest, RemoveExtraPlayersKeepsTheLastInRowOrder)
{
    cEdStage stage;
    stage.m_vChara[stage.CellIndex(9, 1)] = Player(11);
    stage.m_vChara[stage.CellIndex(2, 3)] = Player(12);
    stage.m_vChara[stage.CellIndex(1, 3)] = Player(13);
    stage.m_vChara[stage.CellIndex(0, 0)] = Enemy();
    stage.RemoveExtraPlayers();
    int nPlayers = 0;
    for (const cEdChara& chara : stage.m_vChara) nPlayers += chara.m_nGraphic != 0 && chara.m_nControl == 0;
    EXPECT_EQ(nPlayers, 1);
    EXPECT_EQ(stage.m_vChara[stage.CellIndex(2, 3)].m_nGraphic, 12);
    EXPECT_EQ(stage.m_vChara[stage.CellIndex(9, 1)].m_nGraphic, 0);
    EXPECT_EQ(stage.m_vChara[stage.CellIndex(0, 0)].m_nGraphic, 8);
    // One player stays as it is.
    stage.RemoveExtraPlayers();
    EXPECT_EQ(stage.m_vChara[stage.CellIndex(2, 3)].m_nGraphic, 12);
}

TEST_F(StageCellsTest, ReinheritanceFollowsThePalettes)
{
    g_EdCommonPalette.m_vItem.resize(3);
    g_EdCommonPalette.m_vItem[2].m_strName = "common";
    cEdStage stage;
    stage.CheckData();
    stage.m_vPalItem.push_back(Entry<cEdItem>(4, "stage"));  // entry 2
    cEdItem fromCommon = Entry<cEdItem>(4);
    fromCommon.m_nInheritSrc = INHERIT_COMMON;
    fromCommon.m_nParent = 2;
    fromCommon.m_bbInherit[0] = 1;  // the name
    cEdItem fromStage = fromCommon;
    fromStage.m_nInheritSrc = INHERIT_STAGE;
    stage.m_vPalItem[2].m_nInheritSrc = INHERIT_COMMON;
    stage.m_vPalItem[2].m_nParent = 2;
    stage.m_vPalItem[2].m_bbInherit[0] = 1;
    stage.m_vItem[stage.CellIndex(1, 1)] = fromCommon;
    stage.m_vItem[stage.CellIndex(2, 1)] = fromStage;

    // The stage palette changed: only the cells of source 2.
    stage.m_vPalItem[2].m_strName = "stage 2";
    stage.ReinheritPlacedItems();
    EXPECT_EQ(stage.m_vItem[stage.CellIndex(2, 1)].m_strName, "stage 2");
    EXPECT_EQ(stage.m_vItem[stage.CellIndex(1, 1)].m_strName, "");

    // The common palette changed: the stage palette first, then the cells of both sources.
    g_EdCommonPalette.m_vItem[2].m_strName = "common 2";
    stage.ReinheritItems();
    EXPECT_EQ(stage.m_vPalItem[2].m_strName, "common 2");
    EXPECT_EQ(stage.m_vItem[stage.CellIndex(1, 1)].m_strName, "common 2");
    EXPECT_EQ(stage.m_vItem[stage.CellIndex(2, 1)].m_strName, "common 2");

    // A reference past the stage palette loses its source in CheckEntries.
    stage.m_vItem[stage.CellIndex(2, 1)].m_nParent = 9;
    stage.CheckEntries(0);
    EXPECT_EQ(stage.m_vItem[stage.CellIndex(2, 1)].m_nInheritSrc, INHERIT_NONE);
}

}  // namespace
