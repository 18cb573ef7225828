// The commands that hold the play, on a stage played headless: the pause loop runs inline in
// place of its thread, with decide pressed on every other polled frame, and every wait it ran is
// recorded (its record at the start, the frames it presented, the messages it saw).
#include "game/flow/execute_command.h"
#include "game/flow/flow_instance.h"
#include "game/flow/item_commands.h"
#include "game/flow/trigger.h"
#include "game/stage/end/end_play_hooks.h"
#include "game/stage/scene/nested_loop.h"
#include "game/stage/scene/sound_requests.h"
#include "model/flow/command_kinds.h"
#include "model/flow/param_layout.h"
#include "tests/game/stage/harness/stage_harness.h"
#include "tests/support/stage_build.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const char kWaitStage[] = "data\\stg4\\Waits.stg4_420";

struct WAIT {
    cWaitRecord record;      // as the command set it
    int32_t nPresents = 0;   // frames the loop presented
    int32_t nMessages = 0;   // messages in the list when it started
    int32_t nSoundsBefore = 0;  // opening sounds (system sound 11) requested before it
};

std::vector<WAIT> s_vWaits;
int32_t s_nPresents = 0;
int32_t s_nPolls = 0;
cStageHarness* s_lpHarness = nullptr;

int32_t OpeningSounds()
{
    int32_t n = 0;
    for (const HARNESSREQUEST& r : s_lpHarness->requests)
        n += r.request.nRequest == MAINREQUEST_PLAYSE && r.request.nParam1 == SE_MESSAGE;
    return n;
}

void RunLoopInline(cStageScene* lpScene)
{
    WAIT w;
    w.record = lpScene->m_Wait;
    w.nMessages = lpScene->m_lMessages.Count();
    w.nSoundsBefore = OpeningSounds();
    s_nPresents = 0;
    PauseLoop(*lpScene);
    w.nPresents = s_nPresents;
    s_vWaits.push_back(w);
}

void CountPresent() { s_nPresents++; }
void Poll(cPlayerInput& input)
{
    input.m_nDir = 0;
    input.m_nButton = (s_nPolls++ % 2) ? 1 : 0;
}
// A loop that does not end is ended here, so that the test fails instead of hanging.
int32_t Peek() { return s_nPresents > 5000 ? LOOPMSG_QUIT : LOOPMSG_NONE; }

cEdCommand Message(const char* lpText, int32_t nShow, int32_t nTime, int32_t bPause)
{
    cEdCommand cmd;
    cmd.m_nKind = CMD_MESSAGE;
    cmd.m_strText = lpText;
    cmd.m_ParamList.assign(10, 0);
    cmd.m_ParamList[PARAM_MESSAGE_SHOW] = nShow;
    cmd.m_ParamList[PARAM_MESSAGE_TIME] = nTime;
    cmd.m_ParamList[PARAM_MESSAGE_PAUSE] = bPause;
    return cmd;
}

class StageWaits : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(h.Ready()) << h.Failure();
        s_lpHarness = &h;
        s_vWaits.clear();
        s_nPolls = 0;
        m_savedHooks = g_EndPlayHooks;
        m_savedLoopHooks = g_NestedLoopHooks;
        g_EndPlayHooks.pfnPauseLoop = RunLoopInline;
        g_NestedLoopHooks.pfnPresentFrame = CountPresent;
        g_NestedLoopHooks.pfnPollInput = Poll;
        g_NestedLoopHooks.pfnPeekMessage = Peek;
    }
    void TearDown() override
    {
        g_EndPlayHooks = m_savedHooks;
        g_NestedLoopHooks = m_savedLoopHooks;
        s_lpHarness = nullptr;
    }

    // The small stage with the player's flows, run to play.
    cStageScene* Play(std::initializer_list<cEdFlow> flows)
    {
        cEdStage stage = cStageHarness::SmallStage();
        for (cEdChara& c : stage.m_vChara)
            if (c.m_nControl == 0)
                for (const cEdFlow& f : flows) c.m_FlowList.push_back(f);
        if (h.SaveStage(stage, kWaitStage) != 1 || h.Start(kWaitStage) != 1) return nullptr;
        if (!h.RunToPlay()) return nullptr;
        return h.Scene();
    }

    cStageHarness h;

private:
    ENDPLAYHOOKS m_savedHooks{};
    NESTEDLOOPHOOKS m_savedLoopHooks{};
};

// ゲームウエイト 10: the wait record {game wait, no key, 60 frames}, the loop presents the 60
// frames with the timer in the list, and afterwards the timer is gone and play goes on.
TEST_F(StageWaits, GameWaitHoldsThePlayForItsFramesAndTakesItsTimerAway)
{
    cStageScene* lpScene = Play({});
    ASSERT_NE(lpScene, nullptr);
    const int32_t nMessagesBefore = lpScene->m_lMessages.Count();
    cEdCommand def;
    def.m_nKind = CMD_GAME_WAIT;
    def.m_ParamList.assign(1, 10);
    cCommandInstance cmd;
    cmd.m_lpDef = &def;
    const int32_t nFramesBefore = lpScene->m_nPlayFrames;
    ExecuteCommand(&lpScene->m_vPlayers[0], cmd);
    ASSERT_EQ(s_vWaits.size(), 1u);
    const WAIT& w = s_vWaits[0];
    EXPECT_EQ(w.record.m_nKind, WAIT_GAME);
    EXPECT_EQ(w.record.m_bKeyMode, 0);
    EXPECT_EQ(w.record.m_nDelay, 0);
    EXPECT_EQ(w.record.m_nFrames, 60);
    EXPECT_EQ(w.nMessages, nMessagesBefore + 1);
    EXPECT_EQ(w.nPresents, 60);
    EXPECT_EQ(lpScene->m_lMessages.Count(), nMessagesBefore);
    EXPECT_EQ(lpScene->m_nPlayFrames, nFramesBefore) << "the play stands still while it waits";
    h.Step();
    h.Step();
    ASSERT_EQ(h.Scene(), lpScene);
    EXPECT_EQ(lpScene->m_nState, STAGE_PLAY);
    EXPECT_EQ(lpScene->m_nPlayFrames, nFramesBefore + 2);
    EXPECT_EQ(s_vWaits.size(), 1u);
}

// Two pausing key-wait messages in a row in one flow: the first opens the window with its sound and
// the 10-frame delay, the second continues it (neither). The window of each goes after its wait.
TEST_F(StageWaits, SecondKeyMessageOfAFlowContinuesTheWindow)
{
    cEdFlow flow;
    flow.m_nTrigger = TRIGGER_ALWAYS;
    flow.m_CmdList.push_back(Message("one", SHOW_UNTIL_KEY, 1, 1));
    flow.m_CmdList.push_back(Message("two", SHOW_UNTIL_KEY, 1, 1));
    cStageScene* lpScene = Play({flow});
    ASSERT_NE(lpScene, nullptr);
    for (int32_t i = 0; i < 50 && s_vWaits.size() < 2; i++) h.Step();
    ASSERT_GE(s_vWaits.size(), 2u);
    EXPECT_EQ(s_vWaits[0].record.m_nKind, WAIT_MESSAGE);
    EXPECT_EQ(s_vWaits[0].record.m_bKeyMode, 1);
    EXPECT_EQ(s_vWaits[0].record.m_nDelay, WAIT_KEY_DELAY);
    EXPECT_EQ(s_vWaits[1].record.m_nDelay, 0) << "a continued window takes the key at once";
    EXPECT_EQ(s_vWaits[1].nSoundsBefore, s_vWaits[0].nSoundsBefore) << "no opening sound for the second";
    EXPECT_EQ(s_vWaits[0].nSoundsBefore, 1);
    for (const cMessage& m : lpScene->m_lMessages) EXPECT_NE(m.m_nKind, MESSAGE_TEXT) << m.m_strText;
}

// The messages of an item's list: the first opens the window, the second continues it; a message
// with "ステージ終了まで表示" and "一時停止" holds nothing and stays on screen.
TEST_F(StageWaits, ItemListMessagesContinueAndAStageLongMessageDoesNotPause)
{
    cStageScene* lpScene = Play({});
    ASSERT_NE(lpScene, nullptr);
    cEdCommandList list;
    for (const char* lpText : {"a", "b"}) {
        cEdCommand c = Message(lpText, SHOW_UNTIL_KEY, 1, 1);
        c.m_nOwner = 1;
        c.m_nKind = CMD_MESSAGE - 15;
        list.push_back(c);
    }
    cEdCommand stays = Message("stays", SHOW_UNTIL_STAGE_END, 1, 1);
    stays.m_nOwner = 1;
    stays.m_nKind = CMD_MESSAGE - 15;
    list.push_back(stays);
    EXPECT_EQ(RunItemCommands(&lpScene->m_vPlayers[0], list), 0);
    ASSERT_EQ(s_vWaits.size(), 2u);
    EXPECT_EQ(s_vWaits[0].record.m_nDelay, WAIT_KEY_DELAY);
    EXPECT_EQ(s_vWaits[1].record.m_nDelay, 0);
    EXPECT_EQ(s_vWaits[1].nSoundsBefore, s_vWaits[0].nSoundsBefore);
    ASSERT_EQ(lpScene->m_lMessages.Count(), 1);
    EXPECT_EQ(lpScene->m_lMessages.back().m_strText, "stays");
    EXPECT_EQ(lpScene->m_lMessages.back().m_bPauses, 0);
    // A new item opens a new window.
    list.resize(1);
    RunItemCommands(&lpScene->m_vPlayers[0], list);
    ASSERT_EQ(s_vWaits.size(), 3u);
    EXPECT_EQ(s_vWaits[2].record.m_nDelay, WAIT_KEY_DELAY);
}

// A timed pausing message counts its frames without a key.
TEST_F(StageWaits, TimedPausingMessageWaitsForItsFrames)
{
    cStageScene* lpScene = Play({});
    ASSERT_NE(lpScene, nullptr);
    cEdCommand def = Message("timed", SHOW_FOR_TIME, 3, 1);
    cCommandInstance cmd;
    cmd.m_lpDef = &def;
    const int32_t nSounds = OpeningSounds();
    ExecuteCommand(&lpScene->m_vPlayers[0], cmd);
    ASSERT_EQ(s_vWaits.size(), 1u);
    EXPECT_EQ(s_vWaits[0].record.m_bKeyMode, 0);
    EXPECT_EQ(s_vWaits[0].record.m_nFrames, 18);
    EXPECT_EQ(OpeningSounds(), nSounds);
    EXPECT_EQ(lpScene->m_lMessages.Count(), 0);
}

}  // namespace
