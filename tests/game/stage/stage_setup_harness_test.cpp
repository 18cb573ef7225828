// The set-up of an attempt in a stage played as the Game plays it: the music that a fresh start
// and a restart ask for, and a set-up that runs out of memory at any of its allocations.
#include "game/media/null/null_media.h"
#include "game/media/palette.h"
#include "game/play/chara_stock.h"
#include "game/stage/scene/sound_requests.h"
#include "game/stage/scene/stage_hooks.h"
#include "game/stage/start/play_stage.h"
#include "tests/game/stage/alloc_fault.h"
#include "tests/game/stage/harness/stage_harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

const char kSetupStage[] = "data\\stg4\\Setup.stg4_420";
const char kNoMemory[] = "メモリ不足により、ステージの初期設定に失敗しました！";

class StageSetupHarness : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(h.Ready()) << h.Failure();
        std::copy(g_Palette, g_Palette + DDPAL_COUNT, m_savedPalette);
        std::copy(g_PaletteWork, g_PaletteWork + DDPAL_COUNT, m_savedPaletteWork);
    }
    // The null screen's mode and the palettes as they were.
    void TearDown() override
    {
        DDNullSetScreenMode(1, 32);
        std::copy(m_savedPalette, m_savedPalette + DDPAL_COUNT, g_Palette);
        std::copy(m_savedPaletteWork, m_savedPaletteWork + DDPAL_COUNT, g_PaletteWork);
    }

    std::vector<MAINREQUEST> Music() const
    {
        std::vector<MAINREQUEST> v;
        for (const HARNESSREQUEST& r : h.requests)
            if (r.request.nRequest == MAINREQUEST_BGM) v.push_back(r.request);
        return v;
    }

    cStageHarness h;
    DDPALENTRY m_savedPalette[DDPAL_COUNT] = {};
    DDPALENTRY m_savedPaletteWork[DDPAL_COUNT] = {};
};

// A fresh start with keep-music off always asks for the stage's music; with keep-music on only
// when another piece plays or the stage has none (0 stops the music); a restart only when another
// piece plays.
TEST_F(StageSetupHarness, TheMusicOfAnAttempt)
{
    struct CASE {
        const char* lpName;
        int32_t bFreshStart, bKeep, nPlaying, nStage;
        bool bRequest;
    } cases[] = {
        {"fresh, the same piece", 1, 0, 5, 5, true},
        {"fresh, another piece", 1, 0, 2, 5, true},
        {"fresh keeping, the same piece", 1, 1, 5, 5, false},
        {"fresh keeping, another piece", 1, 1, 2, 5, true},
        {"fresh keeping, no music", 1, 1, 0, 0, true},
        {"fresh keeping, the stage has none", 1, 1, 3, 0, true},
        {"restart, the same piece", 0, 0, 5, 5, false},
        {"restart keeping, the same piece", 0, 1, 5, 5, false},
        {"restart, another piece", 0, 0, 2, 5, true},
        {"restart, no music", 0, 0, 0, 0, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        cEdStage stage = cStageHarness::SmallStage();
        stage.m_nBgm = c.nStage;
        stage.m_bBgmKeep = c.bKeep;
        stage.m_bBgmLoop = 1;
        ASSERT_EQ(h.SaveStage(stage, kSetupStage), 1);
        ASSERT_EQ(h.Start(kSetupStage), 1);
        g_PlayData.m_nBgm = c.nPlaying;
        h.requests.clear();
        h.Step();  // the first attempt: a fresh start
        ASSERT_NE(h.Scene(), nullptr);
        if (!c.bFreshStart) {
            g_PlayData.m_nBgm = c.nPlaying;
            h.requests.clear();
            h.Scene()->SetStage(1, 0);
        }
        const std::vector<MAINREQUEST> music = Music();
        ASSERT_EQ(music.size(), c.bRequest ? 1u : 0u);
        if (c.bRequest) {
            EXPECT_EQ(music[0].nParam1, BGM_REQUEST_DATABASE);
            EXPECT_EQ(music[0].nParam2, c.nStage);
            EXPECT_EQ(music[0].nValue, 1) << "the stage's loop flag";
        }
    }
}

// The set-up's trace lines go to the error log in the order of its steps.
TEST_F(StageSetupHarness, TheTraceOfTheSetUp)
{
    ASSERT_EQ(h.SaveStage(cStageHarness::SmallStage(), kSetupStage), 1);
    ASSERT_EQ(h.Start(kSetupStage), 1);
    h.Step();
    const std::vector<std::string> expected = {"In SetStage", "A", "B", "10", "11", "12", "C", "D", "Out SetStage"};
    std::vector<std::string> trace;
    for (const std::string& line : h.ErrorLines())
        if (std::find(expected.begin(), expected.end(), line) != expected.end()) trace.push_back(line);
    EXPECT_EQ(trace, expected);
}

// Every attempt puts the Direct3D render target back on the screen; an 8-bit screen also shows
// the palette as loaded again (a fade of the last attempt undone), other screens keep theirs.
TEST_F(StageSetupHarness, TheScreenOfAnAttempt)
{
    ASSERT_EQ(h.SaveStage(cStageHarness::SmallStage(), kSetupStage), 1);
    ASSERT_EQ(h.Start(kSetupStage), 1);
    ASSERT_TRUE(h.RunToPlay());
    for (int nBpp : {8, 16, 32}) {
        SCOPED_TRACE(testing::Message() << nBpp << " bits");
        DDNullSetScreenMode(nBpp == 32, nBpp);
        for (int i = 0; i < DDPAL_COUNT; i++) {
            g_Palette[i] = DDPALENTRY{static_cast<uint8_t>(i), 1, 2, 0};
            g_PaletteWork[i] = DDPALENTRY{0, 0, 0, 0};
        }
        DDNullClearCalls();
        h.Scene()->SetStage(1, 0);
        int nApplied = 0, nTarget = 0;
        for (const DDNULLCALL& call : h.Draws()) {
            if (call.function == "DDApplyPalette") {
                nApplied++;
                EXPECT_EQ(call.nParam, 0);
                EXPECT_EQ(call.nParam2, DDPAL_COUNT);
            } else if (call.function == "DDSetRenderTargetMode") {
                nTarget++;
                EXPECT_EQ(call.nParam, 0);
            }
        }
        EXPECT_EQ(nTarget, 1);
        EXPECT_EQ(nApplied, nBpp == 8 ? 1 : 0);
        EXPECT_EQ(g_PaletteWork[200].b0, nBpp == 8 ? 200 : 0);
        EXPECT_EQ(g_PaletteWork[255].b2, nBpp == 8 ? 2 : 0);
    }
}

// Whichever allocation of the set-up fails, the player is told, the window is asked to close and
// no frame is played on the half-built stage meanwhile (Space does not pause, nothing is drawn);
// the next set-up that succeeds plays again.
TEST_F(StageSetupHarness, ASetUpThatRunsOutOfMemory)
{
    cEdStage stage = cStageHarness::SmallStage();
    cEdChara enemy = stage.m_vChara[0];
    enemy.m_nControl = 1;
    enemy.m_nX = 8;
    enemy.m_nClones = 1;
    enemy.m_nOffsetX = 32;
    enemy.m_nHeldItem = 0;
    stage.m_vChara.push_back(enemy);
    enemy.m_nX = 14;
    enemy.m_nClones = 0;
    enemy.m_nHeldItem = -1;
    stage.m_vChara.push_back(enemy);
    for (int16_t x : {8, 11}) {
        cEdItem item;
        item.m_nGraphic = 1;
        item.m_nX = x;
        item.m_nY = 12;
        stage.m_vItem.push_back(item);
    }
    ASSERT_EQ(h.SaveStage(stage, kSetupStage), 1);
    ASSERT_EQ(h.Start(kSetupStage), 1);
    ASSERT_TRUE(h.RunToPlay());
    cStageScene& scene = *h.Scene();
    ASSERT_EQ(scene.m_lCharas.size(), 3u);
    ASSERT_EQ(scene.m_lItems.size(), 1u);

    // Allocation n of the set-up fails, for every n until a set-up makes fewer allocations than
    // that (the lists and the block map reuse what they hold, so the count varies).
    int64_t n = 1;
    for (;; n++) {
        SCOPED_TRACE(testing::Message() << "allocation " << n);
        h.hooks.boxes.clear();
        h.hooks.closes.clear();
        FailAllocation(n);
        scene.SetStage(1, 0);
        const bool bFailed = AllocationFailed();
        FailAllocation(0);
        if (!bFailed) break;
        ASSERT_EQ(h.hooks.boxes.size(), 1u);
        EXPECT_EQ(h.hooks.boxes[0].text, kNoMemory);
        EXPECT_EQ(h.hooks.boxes[0].caption, "エラー");
        EXPECT_EQ(h.hooks.closes.size(), 1u);
        EXPECT_EQ(scene.m_bSetupFailed, 1);

        h.requests.clear();
        h.Step(0, 0, {VKEY_SPACE});
        ASSERT_EQ(h.Scene(), &scene);
        EXPECT_EQ(scene.m_nState, STAGE_PLAY);
        EXPECT_TRUE(h.Draws().empty());
        EXPECT_TRUE(h.requests.empty()) << "no pause sound";
    }
    EXPECT_GT(n, 20) << "the set-up allocates";
    EXPECT_TRUE(h.hooks.boxes.empty()) << "the set-up that did not fail";

    h.hooks.boxes.clear();
    h.hooks.closes.clear();
    scene.SetStage(1, 0);
    EXPECT_EQ(scene.m_bSetupFailed, 0);
    EXPECT_TRUE(h.hooks.boxes.empty());
    EXPECT_EQ(scene.m_lCharas.size(), 3u);
    h.Step(0, 0, {VKEY_SPACE});
    EXPECT_EQ(scene.m_nState, STAGE_PAUSE);
}

}  // namespace
