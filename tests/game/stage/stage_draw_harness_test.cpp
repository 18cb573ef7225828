// The end of player 1's death display in a played stage: the next attempt, the retry menu of story
// mode or the game over, and how long the display lasts.
#include "game/play/chara_stock.h"
#include "game/play/play_data.h"
#include "game/play/play_rules.h"
#include "game/play/player_input.h"
#include "game/stage/replay/replay.h"
#include "game/stage/start/play_stage.h"
#include "model/system/system.h"
#include "tests/game/stage/harness/stage_harness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

const char kDeathStage[] = "data\\stg4\\death_000.stg4_420";
const char kDeathReplay[] = "user_data\\rpl4\\death_00.rpl4_420";

TEST(StageDrawHarness, TheEndOfThePlayersDeathDisplay)
{
    struct CASE {
        const char* lpWhat;
        int32_t nStartType, nGameMode;
        int32_t nLives;        // before the death
        int32_t bDeathToMap;   // the system's story setting
        int32_t nState;        // after the display
        int32_t nLivesAfter;   // -1: the lives of the stage start, restored
        bool bNewAttempt;      // SetStage ran: player 1 lives again
    } cases[] = {
        {"replay playback: the stage again without a life", START_REPLAY, GAMEMODE_REPLAY, 0, 0, STAGE_READY, -1, true},
        {"no life left: game over", START_FREE, GAMEMODE_FREE, 0, 0, STAGE_WAITKEY, 0, false},
        {"story with the way back to the map", START_NEW, GAMEMODE_STORY, 2, 1, STAGE_RETRY, 1, false},
        {"story without it", START_NEW, GAMEMODE_STORY, 2, 0, STAGE_READY, 1, true},
        {"free play: the next attempt", START_FREE, GAMEMODE_FREE, 3, 1, STAGE_READY, 2, true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        cStageHarness h;
        ASSERT_TRUE(h.Ready()) << h.Failure();
        cEdStage stage = cStageHarness::SmallStage();
        stage.m_bShowStageNo = 0;
        stage.m_bShowReady = 0;
        ASSERT_EQ(h.SaveStage(stage, kDeathStage), 1);
        HARNESSSTART how;
        how.nStartType = c.nStartType;
        how.nGameMode = c.nGameMode;
        if (c.nStartType == START_REPLAY) {
            // Playback of a recorded play longer than the display.
            ASSERT_EQ(h.Start(kDeathStage), 1);
            ASSERT_TRUE(h.RunToPlay());
            for (int32_t i = 0; i < 200; i++) h.Step(DIRKEY_RIGHT, 0);
            ASSERT_EQ(g_aReplay[0].replay.FrameCount(), 200);
            std::filesystem::create_directories("user_data/rpl4");
            ASSERT_EQ(g_aReplay[0].replay.SaveFile(kDeathReplay, g_PlayStage, g_KeepStage, g_aReplay[0].start), 1);
            ASSERT_EQ(h.StartReplay(kDeathReplay), 1);
        } else {
            ASSERT_EQ(h.Start(kDeathStage, how), 1);
        }
        ASSERT_TRUE(h.RunToPlay());
        cStageScene& scene = *h.Scene();
        const int32_t nStartLives = g_PlayData.m_nLives;
        g_EdSystem.m_bStoryDeathToMap = c.bDeathToMap;
        g_PlayData.m_nLives = c.nLives;
        scene.m_nSubState = 7;
        scene.PlayerDies();
        ASSERT_EQ(scene.m_nState, STAGE_PLAY);
        ASSERT_EQ(scene.m_vPlayers[0].m_bDead, 1);
        // Without a death effect the display holds one more second of drawn frames.
        int32_t nFrames = 0;
        while (scene.m_nState == STAGE_PLAY && nFrames < 1000) {
            h.Step();
            nFrames++;
        }
        EXPECT_EQ(nFrames, g_SceneManager.m_nFps + 1);
        EXPECT_EQ(scene.m_nState, c.nState);
        EXPECT_EQ(g_PlayData.m_nLives, c.nLivesAfter < 0 ? nStartLives : c.nLivesAfter);
        EXPECT_EQ(scene.m_vPlayers[0].m_bDead, c.bNewAttempt ? 0 : 1);
        if (c.nState == STAGE_RETRY) {
            EXPECT_EQ(scene.m_nSubState, 0);
        }
        g_EdSystem.m_bStoryDeathToMap = 0;
    }
}

}  // namespace
