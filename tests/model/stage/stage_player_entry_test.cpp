// The Game's player entry: the first occupied entry with control 0 in the compact character
// layer, and HasPlayer following the program's side.
#include "tests/model/stage/stage_fixture.h"

namespace {

class StagePlayerEntryTest : public StageTest {};

TEST_F(StagePlayerEntryTest, TheGameFindsThePlayerInItsCompactLayer)
{
    g_nModelSide = MODEL_GAME;
    struct CASE {
        const char* lpWhat;
        std::vector<cEdChara> layer;
        int32_t nExpected;
    };
    cEdChara blankPlayer = Player();
    blankPlayer.m_nGraphic = 0;  // control 0 without a graphic is no player
    const CASE cases[] = {
        {"empty layer", {}, -1},
        {"enemies only", {Enemy(), Enemy(3)}, -1},
        {"after an enemy and a blank entry", {Enemy(), blankPlayer, Player(), Player(9)}, 2},
        {"first entry", {Player(), Enemy()}, 0},
    };
    for (const CASE& c : cases) {
        cEdStage stage;
        stage.m_vChara.assign(c.layer.begin(), c.layer.end());
        EXPECT_EQ(stage.FindPlayerEntry(), c.nExpected) << c.lpWhat;
        EXPECT_EQ(stage.HasPlayer(), c.nExpected >= 0) << c.lpWhat;
    }
    g_nModelSide = MODEL_EDITOR;
}

TEST_F(StagePlayerEntryTest, AStageSavedByTheEditorIsReadInRowOrderByTheGame)
{
    cEdStage stage;
    stage.m_vChara[stage.CellIndex(6, 2)] = Enemy();
    stage.m_vChara[stage.CellIndex(1, 3)] = Player();
    stage.m_vChara[stage.CellIndex(0, 9)] = Enemy(4);
    const std::string bytes = StageFile(stage);
    EXPECT_TRUE(stage.HasPlayer());

    g_nModelSide = MODEL_GAME;
    cEdStage game;
    ASSERT_EQ(LoadBytes(game, bytes), 1);
    ASSERT_EQ(game.m_vChara.Count(), 3);
    EXPECT_EQ(game.FindPlayerEntry(), 1);
    EXPECT_EQ(game.m_vChara[1].m_nX, 1);
    EXPECT_EQ(game.m_vChara[1].m_nY, 3);
    EXPECT_TRUE(game.HasPlayer());
    g_nModelSide = MODEL_EDITOR;
}

TEST_F(StagePlayerEntryTest, TheEditorKeepsLookingThroughTheGrid)
{
    // An entry in a spare column (x at least the width) is outside the Editor's grid: the
    // Editor's HasPlayer does not see it, while the list scan of the Game would.
    cEdStage stage;
    ASSERT_GT(stage.m_nPitch, stage.m_nWidth);
    const int32_t nSpare = stage.CellIndex(stage.m_nWidth, 0);
    stage.m_vChara[nSpare] = Player();
    EXPECT_FALSE(stage.HasPlayer());
    EXPECT_EQ(stage.FindPlayerEntry(), nSpare);
    stage.m_vChara[stage.CellIndex(3, 4)] = Player();
    EXPECT_TRUE(stage.HasPlayer());
}

}  // namespace
