// The command "コードの実行" in the Game: the statement reaches the stage scene, the play data, the
// stage settings and the stage's random generator.
#include "base/random.h"
#include "game/flow/code_cmd.h"
#include "game/flow/flow_instance.h"
#include "game/play/chara_stock.h"
#include "game/stage/scene/stage_scene.h"
#include "game/stage/start/play_stage.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

namespace {

// Runs statements through CmdCode against the global play data and stage settings, with a scene
// owned by the fixture bound as the current one. SetUp saves the globals before overwriting them
// and TearDown puts them back, so no test leaves its values to the next. Run wraps a text in a
// command record and executes it for m_Chara, whose target is the scene's single player, so "tg."
// and "pl." reach the same object here. The tests then read the results from the globals, the
// scene and the characters.
class cCodeCmdTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_SavedVars = g_PlayData.m_vVar;
        m_nSavedLives = g_PlayData.m_nLives;
        m_nSavedScore = g_PlayData.m_nTotalScore;
        m_dSavedSubSteps = g_PlayStage.m_dSubSteps;
        m_nSavedModeX = g_PlayStage.m_nScrollModeX;
        m_nSavedModeY = g_PlayStage.m_nScrollModeY;
        m_nSavedSpeedX = g_PlayStage.m_nAutoScrollX;
        m_nSavedSpeedY = g_PlayStage.m_nAutoScrollY;
        g_PlayData.m_vVar.assign(256, 0);
        g_PlayData.m_nLives = 3;
        g_PlayData.m_nTotalScore = 100;
        g_PlayStage.m_dSubSteps = 2;
        g_PlayStage.m_nScrollModeX = 1;
        g_PlayStage.m_nScrollModeY = 0;
        m_Scene.m_vPlayers.resize(1);
        cPlayer& player = m_Scene.m_vPlayers[0];
        player.m_vVars.assign(CHARA_VARIABLES, 0);
        player.m_Entry.m_nHP = 100;
        player.m_nHP = 40;
        m_Chara.m_nKind = 1;
        m_Chara.m_vVars.assign(CHARA_VARIABLES, 0);
        m_Chara.m_Entry.m_nHP = 10;
        m_Chara.m_nHP = 10;
        // The target points into m_vPlayers, so the vector must not be resized after this.
        m_Chara.m_lpTarget = &player;
        g_lpStageScene = &m_Scene;
    }
    void TearDown() override
    {
        // The scene is a member and dies with the fixture, so the global pointer has to let go of
        // it first.
        g_lpStageScene = nullptr;
        g_PlayData.m_vVar = m_SavedVars;
        g_PlayData.m_nLives = m_nSavedLives;
        g_PlayData.m_nTotalScore = m_nSavedScore;
        g_PlayStage.m_dSubSteps = m_dSavedSubSteps;
        g_PlayStage.m_nScrollModeX = m_nSavedModeX;
        g_PlayStage.m_nScrollModeY = m_nSavedModeY;
        g_PlayStage.m_nAutoScrollX = m_nSavedSpeedX;
        g_PlayStage.m_nAutoScrollY = m_nSavedSpeedY;
    }
    int32_t Run(const char* lpText)
    {
        cEdCommand cmd;
        cmd.m_strText = lpText;
        return CmdCode(&m_Chara, cmd);
    }

    cHookRecorder m_Hooks;
    cStageScene m_Scene;
    cCharaBase m_Chara;
    cVector<int32_t> m_SavedVars;
    int32_t m_nSavedLives = 0, m_nSavedScore = 0, m_nSavedModeX = 0, m_nSavedModeY = 0;
    int32_t m_nSavedSpeedX = 0, m_nSavedSpeedY = 0;
    double m_dSavedSubSteps = 0;
};

TEST_F(cCodeCmdTest, StatementsReachTheStage)
{
    EXPECT_EQ(Run("C7 = 3"), 1);
    EXPECT_EQ(g_PlayData.m_vVar[7], 3);
    // Reads back the 3 that the statement before stored in C7: 3 + 1 = 4.
    EXPECT_EQ(Run("S7 = C7 + 1"), 1);
    EXPECT_EQ(m_Scene.m_vStageVars[7], 4);
    EXPECT_EQ(Run("time = 50"), 1);
    EXPECT_EQ(m_Scene.m_nTimeLimit, 50);
    EXPECT_EQ(Run("score = score + 1"), 1);
    EXPECT_EQ(g_PlayData.m_nTotalScore, 101);
    EXPECT_EQ(Run("life = 0"), 1);
    EXPECT_EQ(g_PlayData.m_nLives, 0);
    EXPECT_EQ(Run("pl.v4 = 6"), 1);
    EXPECT_EQ(m_Scene.m_vPlayers[0].m_vVars[4], 6);
    EXPECT_TRUE(m_Hooks.boxes.empty());
}

TEST_F(cCodeCmdTest, FollowUpsReachTheScene)
{
    // The scroll axis takes the stage's mode with the new speed (1/10 dot per frame, N = 2).
    EXPECT_EQ(Run("scrlx = 40"), 1);
    EXPECT_EQ(g_PlayStage.m_nAutoScrollX, 40);
    EXPECT_EQ(m_Scene.m_ScrollX.m_bAutoOn, 1);
    // 40 tenths are 4 dots per frame; divided over the 2 substeps from SetUp that gives 2.0.
    EXPECT_DOUBLE_EQ(m_Scene.m_ScrollX.m_dAutoSpeed, 2.0);
    EXPECT_EQ(Run("scrly = 40"), 1);
    EXPECT_EQ(g_PlayStage.m_nAutoScrollY, 40);
    // SetUp left the vertical mode at 0, so the speed is stored but the axis does not start
    // scrolling.
    EXPECT_EQ(m_Scene.m_ScrollY.m_bAutoOn, 0);

    // The first player's sight radius follows its sight range (no mask without a sight kind).
    EXPECT_EQ(Run("pl.sight = 3"), 1);
    // The radius is 16 times the range: 3 x 16 = 48.
    EXPECT_EQ(m_Scene.m_vPlayers[0].m_nSightRange, 48);

    // The target is the player, so its HP drops to 0 and the scene is asked for its HP check.
    EXPECT_EQ(Run("tg.hp = 0"), 1);
    EXPECT_EQ(m_Scene.m_vPlayers[0].m_nHP, 0);
    EXPECT_EQ(m_Scene.m_bHpCheckPending, 1);
}

TEST_F(cCodeCmdTest, RandDrawsFromTheStageGenerator)
{
    SeedRandom(1234);
    // rand(0,9) has a low bound of 0 and a span of 10, so its value is the plain draw modulo 10.
    const int32_t nExpected = NextRandom() % 10;
    SeedRandom(1234);
    EXPECT_EQ(Run("C1 = rand(0,9)"), 1);
    EXPECT_EQ(g_PlayData.m_vVar[1], nExpected);
    SeedRandom(1234);
    NextRandom();
    const uint32_t nAfterOne = GetRandomState();
    SeedRandom(1234);
    Run("C1 = rand(0,9)");
    EXPECT_EQ(GetRandomState(), nAfterOne);  // one draw per call
}

TEST_F(cCodeCmdTest, RunningFlowCommandAndMissingScene)
{
    cEdCommand def;
    def.m_strText = "hp = hp - 4";
    cCommandInstance cmd;
    // CmdCode also takes a running instance and finds the text through its definition: 10 - 4
    // leaves 6 HP.
    cmd.m_lpDef = &def;
    CmdCode(&m_Chara, cmd);
    EXPECT_EQ(m_Chara.m_nHP, 6);
    EXPECT_EQ(m_Chara.m_HPGauge.nFrames, 120);

    cCommandInstance empty;
    CmdCode(&m_Chara, empty);  // no record: nothing
    EXPECT_EQ(m_Chara.m_nHP, 6);

    g_lpStageScene = nullptr;
    // Without a scene nothing runs, not even a write to the character's own HP.
    EXPECT_EQ(Run("hp = 1"), 0);
    EXPECT_EQ(m_Chara.m_nHP, 6);
    // The scene is bound again so that the null character alone explains the next refusal.
    g_lpStageScene = &m_Scene;
    cEdCommand cmd2;
    cmd2.m_strText = "C1 = 1";
    EXPECT_EQ(CmdCode(nullptr, cmd2), 0);
    EXPECT_EQ(g_PlayData.m_vVar[1], 0);
}

}  // namespace
