// The presentation commands of the whole stage: background layers, sound effects, music, the
// screen effect and the screen colour, through the executor table and the item table.
#include "game/stage/scene/sound_requests.h"
#include "tests/game/flow/cmd_show_fixture.h"

#include <gtest/gtest.h>

namespace {

class CmdShowScreen : public CmdShowFixture {
protected:
    CmdShowScreen()
    {
        // Three layers: shown, hidden, shown.
        g_PlayStage.m_vBack.assign(3, cEdStageBack());
        g_PlayStage.m_vBack[0].m_bShowFirst = 1;
        g_PlayStage.m_vBack[2].m_bShowFirst = 1;
    }
    static std::vector<int32_t> Shown()
    {
        std::vector<int32_t> v;
        for (const cEdStageBack& b : g_PlayStage.m_vBack) v.push_back(b.m_bShowFirst);
        return v;
    }
};

// 表示, 非表示 and 反転 act on layer n counted from 1; 反転 twice restores it.
TEST_F(CmdShowScreen, BackgroundShowHideFlip)
{
    const struct {
        int32_t nLayer, nAction;
        std::vector<int32_t> after;
    } steps[] = {
        {2, 0, {1, 1, 1}}, {1, 1, {0, 1, 1}}, {3, 2, {0, 1, 0}}, {3, 2, {0, 1, 1}}, {1, 2, {1, 1, 1}},
        {1, 2, {0, 1, 1}}, {2, 1, {0, 0, 1}}, {2, 1, {0, 0, 1}},
    };
    for (int32_t nPath : {0, 1}) {
        g_PlayStage.m_vBack[0].m_bShowFirst = 1;
        g_PlayStage.m_vBack[1].m_bShowFirst = 0;
        g_PlayStage.m_vBack[2].m_bShowFirst = 1;
        int32_t i = 0;
        for (const auto& s : steps) {
            RunBy(nPath, Show(CMD_BACKGROUND, {s.nLayer, s.nAction}));
            EXPECT_EQ(Shown(), s.after) << "path " << nPath << " step " << i++;
        }
    }
}

// A layer the stage does not have, and an unknown action, change no layer.
TEST_F(CmdShowScreen, BackgroundOutsideTheStageDoesNothing)
{
    const std::vector<int32_t> before = Shown();
    const struct {
        int32_t nLayer, nAction;
    } cases[] = {{0, 2}, {4, 2}, {-1, 0}, {100, 1}, {1, 3}, {2, -1}};
    for (int32_t nPath : {0, 1})
        for (const auto& c : cases) {
            RunBy(nPath, Show(CMD_BACKGROUND, {c.nLayer, c.nAction}));
            EXPECT_EQ(Shown(), before) << nPath << ": " << c.nLayer << ", " << c.nAction;
        }
    g_PlayStage.m_vBack.clear();
    RunBy(0, Show(CMD_BACKGROUND, {1, 2}));
    EXPECT_TRUE(g_PlayStage.m_vBack.empty());
}

// The sound plays as database sound n (table entry n + 16), but not while the runner is off
// screen when the command plays only on screen; sound 0 requests nothing.
TEST_F(CmdShowScreen, SoundPlaysUnlessSilencedOffScreen)
{
    // A player is measured against the view: player 1's box far off the 640 x 480 view.
    Player1().m_dX = 5000;
    Player1().m_dRight = 5031;
    Player1().m_dY = 5000;
    Player1().m_dBottom = 5031;
    const struct {
        int32_t nPath;
        int32_t bOnScreen;
        int8_t bOnlyOnScreen;
        int32_t nSound;
        bool bPlays;
    } cases[] = {
        {0, 1, 1, 3, true}, {0, 0, 1, 3, false}, {0, 0, 0, 3, true}, {1, 0, 1, 3, false},
        {1, 0, 0, 3, true}, {0, 1, 0, 0, false},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.nPath * 100 + t.bOnScreen * 10 + t.bOnlyOnScreen);
        requests.clear();
        Chara().m_bOnScreen = t.bOnScreen;
        cEdCommand cmd = Show(CMD_SOUND, {t.nSound});
        cmd.m_bSoundOnScreenOnly = t.bOnlyOnScreen;
        RunBy(t.nPath, cmd);
        if (!t.bPlays) {
            EXPECT_TRUE(requests.empty());
            continue;
        }
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].nRequest, MAINREQUEST_PLAYSE);
        EXPECT_EQ(requests[0].nParam1, t.nSound + 16);
    }
}

// The music request carries the database entry and the loop flag.
TEST_F(CmdShowScreen, BgmRequestsTheMusicWithItsLoopFlag)
{
    const struct {
        int32_t nPath, nBgm, bLoop;
    } cases[] = {{0, 2, 1}, {1, 5, 0}, {0, 0, 0}};
    for (const auto& t : cases) {
        requests.clear();
        RunBy(t.nPath, Show(CMD_BGM, {t.nBgm, t.bLoop}));
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].nRequest, MAINREQUEST_BGM);
        EXPECT_EQ(requests[0].nParam1, BGM_REQUEST_DATABASE);
        EXPECT_EQ(requests[0].nParam2, t.nBgm);
        EXPECT_EQ(requests[0].nValue, t.bLoop);
    }
}

// The screen effect starts on the stage from the normal or reversed table; an effect outside the
// tables leaves the running one alone.
TEST_F(CmdShowScreen, ScreenEffectStartsOnTheStage)
{
    g_vScrEffectTableA.assign(3, CHARAEFFECTSTATE{});
    g_vScrEffectTableB.assign(3, CHARAEFFECTSTATE{});
    g_vScrEffectTableA[2].v.dScrValue = 4;
    g_vScrEffectTableB[2].v.dScrValue = 9;
    for (int32_t nPath : {0, 1}) {
        for (int32_t nRun : {0, 1}) {
            scene.m_ScrEffect.Set(1, 0, 0);
            for (int32_t nBad : {-1, 3}) RunBy(nPath, Show(CMD_SCREEN_EFFECT, {nBad, nRun, 1}));
            EXPECT_EQ(scene.m_ScrEffect.nId, 1);
            RunBy(nPath, Show(CMD_SCREEN_EFFECT, {2, nRun, 1}));
            EXPECT_EQ(scene.m_ScrEffect.nId, 2);
            EXPECT_EQ(scene.m_ScrEffect.bLoop, 1);
            EXPECT_EQ(scene.m_ScrEffect.v.dScrValue, nRun ? 9 : 4);
        }
    }
}

// The screen colour takes the command's colour, strength and time; a command with fewer
// parameters counts the missing ones 0.
TEST_F(CmdShowScreen, ScreenColourFromTheParameters)
{
    RunBy(0, Show(CMD_SCREEN_COLOR, {10, 20, 30, 50, 0, 5, 0, 0}));
    EXPECT_EQ(scene.m_ScreenColor.nRed, 10);
    EXPECT_EQ(scene.m_ScreenColor.nGreen, 20);
    EXPECT_EQ(scene.m_ScreenColor.nBlue, 30);
    EXPECT_EQ(scene.m_ScreenColor.nPercent, 50);
    EXPECT_EQ(scene.m_ScreenColor.bActive, 1);
    RunBy(1, Show(CMD_SCREEN_COLOR, {200, 100}));
    EXPECT_EQ(scene.m_ScreenColor.nRed, 200);
    EXPECT_EQ(scene.m_ScreenColor.nGreen, 100);
    EXPECT_EQ(scene.m_ScreenColor.nBlue, 0);
    EXPECT_EQ(scene.m_ScreenColor.nPercent, 0);
}

// Commands without parameters, run while no stage scene is there (through both tables): none
// reaches for the scene; only the music request (music 0 stops the music) goes out.
TEST_F(CmdShowScreen, EmptyCommandsWithoutAStageScene)
{
    const std::vector<int32_t> before = Shown();
    g_lpStageScene = nullptr;
    for (int8_t nKind = CMD_GRAPHIC; nKind <= CMD_BGM; nKind++) {
        requests.clear();
        cEdCommand cmd;
        cmd.m_nKind = nKind;
        cCommandInstance inst;
        inst.m_lpDef = &cmd;
        ExecuteCommand(&Chara(), inst);
        EXPECT_EQ(RunAsItem(cmd), 0) << int(nKind);
        EXPECT_EQ(requests.size(), nKind == CMD_BGM ? 2u : 0u) << int(nKind);
    }
    g_lpStageScene = &scene;
    EXPECT_EQ(Shown(), before);
    EXPECT_TRUE(scene.m_lEffects.empty());
    EXPECT_TRUE(scene.m_lPictures.empty());
}

}  // namespace
