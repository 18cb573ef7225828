// The stage harness on the factory project: stages start as the Game starts them and run frame by
// frame; what the recorders and the state dump show of a play.
#include "tests/game/stage/harness/stage_harness.h"

#include "game/play/chara_stock.h"
#include "game/play/menu_cursor.h"
#include "game/play/play_data.h"
#include "game/play/play_rules.h"
#include "game/play/player_input.h"
#include "game/stage/start/play_stage.h"
#include "tools/factory/factory_stage.h"

#include <algorithm>

namespace {

const char kHarnessStage[] = "data\\stg4\\Harness.stg4_420";

class StageHarness : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(h.Ready()) << h.Failure();
        ASSERT_EQ(h.SaveStage(cStageHarness::SmallStage(), kHarnessStage), 1);
    }
    // Frames of the fade-in: the stage scene has entered READY (or play) after them.
    int32_t RunFadeIn()
    {
        h.Step();
        EXPECT_EQ(h.Scene()->m_nState, STAGE_ENTER);
        return 1 + h.RunWhile(STAGE_ENTER);
    }
    int32_t CountRequests(int32_t nRequest) const
    {
        return static_cast<int32_t>(std::count_if(h.requests.begin(), h.requests.end(), [&](const HARNESSREQUEST& r) {
            return r.request.nRequest == nRequest;
        }));
    }

    cStageHarness h;
};

// A free play and a test play from the Editor reach play after their start displays; the
// stage's music is asked for on the first frame, outside the logic steps. The start of a free play
// costs one life (three lives leave two in the first attempt); unlimited lives and a test play
// lose none.
TEST_F(StageHarness, StagesStartAsInTheGame)
{
    struct CASE {
        const char* lpName;
        HARNESSSTART how;
        int32_t nFreeLives, bFreeUnlimited;  // free play's lives rule
        int32_t nReadyFrames;                // frames of "STAGE" and "READY"
        int32_t nLives;                      // in the first attempt
    } cases[] = {
        {"free play", HARNESSSTART{}, 3, 0, 160, 2},
        {"free play with unlimited lives", HARNESSSTART{}, 3, 1, 160, 999999},
        {"test play from the Editor", HARNESSSTART{START_FREE, GAMEMODE_FREE, 1, 1, 0}, 3, 0, 0, 999999},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        h.requests.clear();
        g_PlayRules.anLives[GAMEMODE_FREE] = c.nFreeLives;
        g_PlayRules.abInfiniteLives[GAMEMODE_FREE] = c.bFreeUnlimited;
        ASSERT_EQ(h.Start(kHarnessStage, c.how), 1);
        const int32_t nFirst = h.Frame() + 1;
        EXPECT_GT(RunFadeIn(), 5);
        ASSERT_EQ(h.Scene()->m_nState, STAGE_READY);
        EXPECT_EQ(h.RunWhile(STAGE_READY), c.nReadyFrames + 1) << "the last frame hands over";
        EXPECT_EQ(h.Scene()->m_nState, STAGE_PLAY);
        EXPECT_EQ(g_PlayStage.m_strName, "harness");
        EXPECT_EQ(g_PlayData.m_nLives, c.nLives);
        ASSERT_FALSE(h.requests.empty());
        EXPECT_EQ(h.requests[0].request.nRequest, MAINREQUEST_BGM);
        EXPECT_EQ(h.requests[0].nFrame, nFirst);
        EXPECT_EQ(h.requests[0].nSubStep, 0);
        // The set-up's trace lines went to the error log.
        const std::vector<std::string> lines = h.ErrorLines();
        EXPECT_NE(std::find(lines.begin(), lines.end(), "In SetStage"), lines.end());
        EXPECT_NE(std::find(lines.begin(), lines.end(), "Out SetStage"), lines.end());
    }
}

// The factory's own stage plays too, by its newest version.
TEST_F(StageHarness, TheFactoryStagePlays)
{
    std::string path = FactoryStagePath();
    path.replace(0, path.find('\\'), "data");
    ASSERT_EQ(h.Start(path.substr(0, path.rfind('_')) + "_001", HARNESSSTART{START_FREE, GAMEMODE_FREE, 1, 1, 1}), 1);
    EXPECT_TRUE(h.RunToPlay());
    EXPECT_EQ(g_PlayStage.m_strName, "はじまりの砂浜");
    EXPECT_TRUE(h.hooks.closes.empty());
}

TEST_F(StageHarness, StagesThatCannotStart)
{
    EXPECT_EQ(h.Start("data\\stg4\\Missing.stg4_420"), 0);
    h.Step();
    EXPECT_EQ(h.Scene(), nullptr) << "no scene runs";
    ASSERT_EQ(h.hooks.boxes.size(), 1u);
    EXPECT_EQ(h.hooks.boxes[0].text, "ステージファイル data\\stg4\\Missing.stg4_420 の読み込みに失敗しました！");
    h.hooks.boxes.clear();

    cEdStage empty = cStageHarness::SmallStage();
    ClearEntries(empty.m_vChara);
    ASSERT_EQ(h.SaveStage(empty, "data\\stg4\\Empty.stg4_420"), 1);
    EXPECT_EQ(h.Start("data\\stg4\\Empty.stg4_420"), 0);
    ASSERT_EQ(h.hooks.boxes.size(), 1u);
    EXPECT_EQ(h.hooks.boxes[0].text, "主人公が配置されていないのでプレイできません！");
    EXPECT_EQ(h.hooks.closes.size(), 1u);
}

// Space held in play pauses with the menu sound, recorded with its frame; the menu takes the
// buttons as presses, and quitting a test play asks the window to close.
TEST_F(StageHarness, LiveKeysAndButtonsDriveThePauseMenu)
{
    ASSERT_EQ(h.Start(kHarnessStage, HARNESSSTART{START_FREE, GAMEMODE_FREE, 1, 0, 0}), 1);
    ASSERT_TRUE(h.RunToPlay());
    h.requests.clear();
    h.Step(0, 0, {VKEY_SPACE});
    ASSERT_EQ(h.Scene()->m_nState, STAGE_PAUSE);
    ASSERT_EQ(h.requests.size(), 1u);
    EXPECT_EQ(h.requests[0].request.nRequest, MAINREQUEST_PLAYSE);
    EXPECT_EQ(h.requests[0].nFrame, h.Frame());
    h.Step();
    // Down twice (released in between so that each press moves), then decide: quit.
    h.Step(DIRKEY_DOWN);
    h.Step();
    h.Step(DIRKEY_DOWN);
    h.Step();
    h.Step(0, 1);
    EXPECT_EQ(h.Scene()->m_nState, STAGE_LEAVE);
    EXPECT_EQ(h.hooks.closes.size(), 1u);
}

// Leaving to the title deletes the stage scene: no scene runs, its surfaces are released and
// the scene pointer is cleared.
TEST_F(StageHarness, LeavingTheStageEndsTheScene)
{
    const int32_t nSurfaces = DDNullLiveSurfaces();
    ASSERT_EQ(h.Start(kHarnessStage), 1);
    ASSERT_TRUE(h.RunToPlay());
    EXPECT_GT(DDNullLiveSurfaces(), nSurfaces);
    h.Step(0, 0, {VKEY_SPACE});
    h.Step();
    for (int i = 0; i < 2; i++) {
        h.Step(DIRKEY_DOWN);
        h.Step();
    }
    EXPECT_EQ(g_MenuCursor.m_lpCurrent->nValue[CURSOR_ROW], 0) << "quit is the first item";
    h.Step(0, 1);
    ASSERT_EQ(h.Scene()->m_nState, STAGE_LEAVE);
    EXPECT_GT(h.RunWhile(STAGE_LEAVE), 5);
    EXPECT_EQ(g_SceneManager.m_nScene, SCENE_TITLE);
    h.Step();
    EXPECT_EQ(h.Scene(), nullptr);
    EXPECT_EQ(g_lpStageScene, nullptr);
    EXPECT_EQ(DDNullLiveSurfaces(), nSurfaces);
    EXPECT_TRUE(h.hooks.closes.empty());
}

// The same start and the same input give the same dump, frame for frame.
TEST_F(StageHarness, PlaysRepeat)
{
    auto Play = [this]() {
        std::vector<std::string> dumps;
        EXPECT_EQ(h.Start(kHarnessStage), 1);
        for (int i = 0; i < 200; i++) {
            h.Step(i % 3 == 0 ? DIRKEY_RIGHT : 0, i % 5 == 0 ? 1 : 0);
            dumps.push_back(h.Dump());
        }
        return dumps;
    };
    const std::vector<std::string> first = Play();
    EXPECT_EQ(Play(), first);
    EXPECT_NE(first.back().find("state=2"), std::string::npos) << first.back();
}

}  // namespace
