// The nested frame loops pass by pass on the null drawing backend, with a script in place of the
// Game's frame services: the input of every polled frame, the messages of the loop's thread, the
// activity of the window and the clock. What a pass drew is read back at its present.
#include "base/platform.h"
#include "game/media/null/null_media.h"
#include "game/play/chara_stock.h"
#include "game/play/play_data.h"
#include "game/play/play_rules.h"
#include "game/play/scene.h"
#include "game/play/std_bitmaps.h"
#include "game/stage/scene/nested_loop.h"
#include "game/stage/scene/requests.h"
#include "game/stage/scene/sound_requests.h"
#include "game/stage/scene/stage_hooks.h"
#include "game/stage/scene/stage_scene.h"
#include "game/stage/start/play_stage.h"
#include "model/system/system.h"

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <vector>

namespace {

// Bits of the button word m_nButton. NEXT_LIST is bit 3, which the ranking tests call button 4
// because they count buttons from one.
enum { DECIDE = 1, NEXT_LIST = 8 };

// The script of the Game around the loop.
struct SCRIPT {
    std::vector<uint16_t> vButtons;  // the buttons of each polled frame; the last one stays
    // Also the index of the next entry of vButtons, since Poll takes the word before it counts the
    // frame.
    int32_t nPolls = 0;
    int32_t nPresents = 0;
    int32_t nDrawnPresents = 0;       // presents with a drawn frame before them
    std::vector<int32_t> vNestedAtDraw;
    std::deque<int32_t> qMessages;    // LOOPMSG_... taken one per pass, then none
    int32_t bActive = 1;
    int32_t nPostedQuits = 0;
    uint32_t nNow = 5000;
    int32_t bRestoreFails = 0;
    int32_t nCloses = 0;
    int32_t nReplayKeys = 0;          // passes in which F1/F2 is handled
    std::vector<std::vector<int32_t>> vRankings;  // kind, x, y, marked
    std::vector<MAINREQUEST> vRequests;
};
// The functions below get no pointer to a script, so they all work on this one object. SetUp
// resets it for each test, and a test that runs several cases on counters or buttons must reset it
// again per case, or the counts of the earlier cases add up.
SCRIPT s;

int32_t Peek()
{
    // A loop that does not end by its script is ended here, so that the test fails instead of hanging.
    if (s.nPolls > 5000) return LOOPMSG_QUIT;
    // With no message left the pass goes on to its frame. An empty queue therefore means a loop
    // that runs undisturbed, and LOOPMSG_NONE inside the queue lets one frame through between two
    // messages.
    if (s.qMessages.empty()) return LOOPMSG_NONE;
    const int32_t n = s.qMessages.front();
    s.qMessages.pop_front();
    return n;
}
void PostQuit() { s.nPostedQuits++; }
int32_t Active() { return s.bActive; }
int32_t Restore() { return s.bRestoreFails ? 0 : 1; }
void Poll(cPlayerInput& input)
{
    const size_t i = static_cast<size_t>(s.nPolls++);
    input.m_nDir = 0;
    // Past the end of the script the last word repeats: {0, 2} gives 0, 2, 2, 2 and so on. The
    // test for an empty script comes first, because size() - 1 would wrap around there.
    input.m_nButton = s.vButtons.empty() ? 0 : s.vButtons[i < s.vButtons.size() ? i : s.vButtons.size() - 1];
}
void Present()
{
    s.nPresents++;
    // The null backend records the draw calls, so a non-empty record means that something was
    // drawn since the last present. Clearing it below makes every present answer only for its own
    // pass.
    if (!DDNullCalls().empty()) s.nDrawnPresents++;
    DDNullClearCalls();
}
int32_t SaveReplay(cStageScene&)
{
    // A result of 1 tells the loop that a replay key was handled in this pass. The counter makes
    // that happen in the first nReplayKeys calls, after which the passes run normally.
    if (s.nReplayKeys <= 0) return 0;
    s.nReplayKeys--;
    return 1;
}
void RecordRanking(int32_t nKind, int32_t x, int32_t y, int32_t nMarked)
{
    s.vRankings.push_back({nKind, x, y, nMarked});
}
uint32_t Now() { return s.nNow; }
// The comparison adds 1 or 0, so a close with another action than CLOSE_POST leaves the counter
// alone and would fail the test that expects posted closes.
void Close(void*, int nAction) { s.nCloses += nAction == CLOSE_POST; }
int32_t Request(const MAINREQUEST& r)
{
    s.vRequests.push_back(r);
    return 1;
}
// How often the sound was asked for since the script was reset, taken from the recorded main
// requests. Tests compare it with an exact number, so a sound requested twice fails as well as a
// missing one.
int32_t Sounds(int32_t nSound)
{
    int32_t n = 0;
    for (const MAINREQUEST& r : s.vRequests) n += r.nRequest == MAINREQUEST_PLAYSE && r.nParam1 == nSound;
    return n;
}

// The loop reaches its surroundings through globals. SetUp saves those it replaces, puts in the
// script's functions and prepares one player and a scene in play; TearDown puts the saved values
// back, also after a failed ASSERT in the test body. A test that changes a further global has to
// add it to both.
class NestedLoop : public ::testing::Test {
protected:
    void SetUp() override
    {
        s = SCRIPT();
        DDNullInit(g_StdBitmapTable, STD_SURFACE_COUNT);
        g_lpStageScene = &scene;
        m_savedStage = g_PlayStage;
        m_savedHooks = g_NestedLoopHooks;
        m_savedPlatform = g_Platform;
        m_savedRequest = g_pfnMainRequest;
        m_savedInput = g_vPlayerInput;
        m_savedMainWnd = g_hMainWnd.load();
        m_savedData = g_PlayData;
        m_savedRules = g_PlayRules;
        m_savedRanking = g_EdSystem.m_RankingList;
        m_nSavedMode = g_SceneManager.m_nGameMode;
        // The functions go in by position, so this list must follow the order of the members of
        // NESTEDLOOPHOOKS. The old table has to be saved before this line.
        g_NestedLoopHooks = {Peek, PostQuit, Active, nullptr, Restore, Poll, Present, SaveReplay, RecordRanking};
        g_Platform.pfnGetTime = Now;
        g_Platform.pfnCloseWindow = Close;
        // Any address will do for the window, as Close above ignores its first argument.
        g_hMainWnd = &m_nWindow;
        g_pfnMainRequest = Request;
        g_bStageQuitRequest = 0;
        g_vPlayerInput.assign(1, cPlayerInput());
        g_PlayStage.m_vBack.clear();
        g_PlayStage.m_bStatusWindow = 0;
        g_PlayStage.m_bUseZ = 0;
        scene.m_bTimeLimitOff = 1;
        scene.m_nState = STAGE_PLAY;
        // Drops what was recorded during the preparation, so that the first present counts only
        // what the loop itself drew.
        DDNullClearCalls();
    }
    void TearDown() override
    {
        g_PlayStage = m_savedStage;
        g_NestedLoopHooks = m_savedHooks;
        g_Platform = m_savedPlatform;
        g_pfnMainRequest = m_savedRequest;
        g_vPlayerInput = m_savedInput;
        g_hMainWnd = m_savedMainWnd;
        g_PlayData = m_savedData;
        g_PlayRules = m_savedRules;
        g_EdSystem.m_RankingList = m_savedRanking;
        g_SceneManager.m_nGameMode = m_nSavedMode;
        g_bStageQuitRequest = 0;
        DDNullUnInit();
    }

    // Passes of the loop until it ends (at most nLimit): the passes it took, the ending one included.
    template <class LOOP>
    static int32_t RunUntilEnd(LOOP& loop, int32_t nLimit = 1000)
    {
        // The ending pass is counted but draws nothing, so a wait that ends on pass n has drawn n
        // - 1 frames. If the limit is reached the result is -1, which matches no expected pass and
        // fails the test.
        for (int32_t n = 1; n <= nLimit; n++)
            if (loop.Pass() == LOOP_ENDED) return n;
        return -1;
    }

    // Googletest builds a new fixture for each test, so every test gets its own scene. Cases
    // looped over inside one test share it, and must set again whatever an earlier case left
    // behind.
    cStageScene scene;

private:
    int m_nWindow = 0;
    cEdStage m_savedStage;
    NESTEDLOOPHOOKS m_savedHooks{};
    PLATFORMHOOKS m_savedPlatform{};
    int32_t (*m_savedRequest)(const MAINREQUEST&) = nullptr;
    cVector<cPlayerInput> m_savedInput;
    void* m_savedMainWnd = nullptr;
    cPlayData m_savedData;
    PLAYRULES m_savedRules{};
    cVector<cEdSystemFlags> m_savedRanking;
    int32_t m_nSavedMode = 0;
};

// ---- waits that count frames ----

TEST_F(NestedLoop, GameWaitDrawsExactlyItsFramesAndEndsOnTheNextPass)
{
    // For n = 2 the wait is 12 frames: passes 1 to 12 draw and bring the counter from 12 to 0,
    // pass 13 takes it to -1 and ends. The wait is thus over when the counter falls below zero,
    // not when it reaches zero.
    for (int32_t n : {1, 2, 5}) {
        SCOPED_TRACE(n);
        s = SCRIPT();
        scene.m_Wait.Set(WAIT_GAME, 0, 6 * n, 0);
        cPauseLoop loop(scene);
        for (int32_t i = 0; i < 6 * n; i++) ASSERT_EQ(loop.Pass(), LOOP_GOES_ON) << "pass " << i;
        EXPECT_EQ(s.nDrawnPresents, 6 * n);
        EXPECT_EQ(scene.m_Wait.m_nFrames, 0);
        EXPECT_EQ(loop.Pass(), LOOP_ENDED);
        EXPECT_EQ(s.nPresents, 6 * n) << "the ending pass draws nothing";
        EXPECT_EQ(scene.m_Wait.m_nFrames, -1);
        EXPECT_EQ(scene.m_bNestedDraw, 0);
        EXPECT_EQ(scene.m_bInputLatch, 0);
    }
}

// The procedure makes the passes itself and returns 1 for a wait that ran. The ending pass still
// polls the input before it finds the wait over, hence 31 polls for 30 drawn frames.
TEST_F(NestedLoop, TheProcedureRunsTheWaitToItsEndAndGivesOne)
{
    scene.m_Wait.Set(WAIT_EXTRA_LIFE, 0, 30, 0);
    EXPECT_EQ(PauseLoop(scene), 1);
    EXPECT_EQ(s.nDrawnPresents, 30);
    EXPECT_EQ(s.nPolls, 31);
}

// A draw of the loop is a nested draw: what ends in it is only marked and stays in its list.
TEST_F(NestedLoop, TheFrameIsDrawnAsANestedDraw)
{
    scene.m_lMessages.emplace_back();
    // A reference to the element in the list, not a copy, so the mark set by the draw can be read
    // here. It is no longer valid after ClearMessages, which therefore comes last.
    cMessage& timer = scene.m_lMessages.back();
    timer.Create(MESSAGE_TIMER, nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0, MESSAGE_FOR_FRAMES, 0, 1, 0, 0, 0);
    scene.m_Wait.Set(WAIT_GAME, 0, 6, 0);
    cPauseLoop loop(scene);
    ASSERT_EQ(loop.Pass(), LOOP_GOES_ON);
    EXPECT_EQ(s.nPresents, 1);
    ASSERT_EQ(scene.m_lMessages.Count(), 1) << "nothing leaves a list in a nested draw";
    EXPECT_EQ(timer.m_bEnded, 1);
    EXPECT_EQ(scene.m_bNestedDraw, 0);
    scene.ClearMessages();
}

// ---- waits for a key ----

TEST_F(NestedLoop, AKeyWaitTakesOnlyAFreshDecideAfterItsDelay)
{
    struct CASE {
        const char* lpName;
        int32_t bHeldBefore;             // decide held in the play's records when the wait starts
        std::vector<uint16_t> vButtons;  // per polled frame
        int32_t nEndingPass;             // 1-based
    };
    // Twenty held frames reach well past the delay, then two released ones, then the fresh press
    // at index 22, which is the 23rd polled frame.
    std::vector<uint16_t> heldThenFresh(20, DECIDE);
    heldThenFresh.push_back(0);
    heldThenFresh.push_back(0);
    heldThenFresh.push_back(DECIDE);
    // The delay covers the first ten polled frames, indices 0 to 9. In the third case decide goes
    // down at index 8 and is still held at 10 and 11, so it is not fresh there; the release at 12
    // makes the press at 13 count, and the wait ends on pass 14. The last case shows that decide
    // also counts together with another button.
    const CASE cases[] = {
        {"a fresh press on the first counted frame", 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, DECIDE}, 11},
        {"presses in the delay are ignored", 0, {DECIDE, 0, DECIDE, 0, 0, DECIDE, 0, 0, 0, 0, 0, 0, DECIDE}, 13},
        {"a press in the delay held past it", 0, {0, 0, 0, 0, 0, 0, 0, 0, DECIDE, DECIDE, DECIDE, DECIDE, 0, DECIDE}, 14},
        {"held from before the wait", 1, heldThenFresh, 23},
        {"other buttons do not end it", 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 4, 0x80, 0, DECIDE | 2}, 15},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        s = SCRIPT();
        s.vButtons = c.vButtons;
        g_vPlayerInput.assign(1, cPlayerInput());
        if (c.bHeldBefore) {
            // The play's records as a menu frame leaves them with decide held.
            cPlayerInput& play = g_vPlayerInput[0];
            play.m_nButton = DECIDE;
            play.RecordHistory();
            play.TriggerButtons(0);
        }
        // Every case ends with the latch at 1. Without this reset the check of the latch below
        // would pass on the value left by the case before.
        scene.m_bInputLatch = 0;
        scene.m_Wait.Set(WAIT_MESSAGE, 1, 0, 0);
        cPauseLoop loop(scene);
        EXPECT_EQ(RunUntilEnd(loop), c.nEndingPass);
        EXPECT_EQ(s.nDrawnPresents, c.nEndingPass - 1);
        EXPECT_EQ(Sounds(SE_DECIDE), 1);
        EXPECT_EQ(scene.m_bInputLatch, 1);
    }
}

// Without the delay the first frame has no frame before it: its decide counts as held (the
// cleared history reads back the newest word), so only a later fresh press ends the wait.
TEST_F(NestedLoop, AKeyWaitWithoutDelayTakesTheFirstFreshDecideAfterItsFirstFrame)
{
    struct CASE {
        std::vector<uint16_t> vButtons;
        int32_t nEndingPass;
    };
    // In the second case the decide of frame 1 counts as held and frame 2 merely continues it.
    // Frame 3 releases it, and the new press ends the wait on pass 4.
    const CASE cases[] = {
        {{0, DECIDE}, 2},
        {{DECIDE, DECIDE, 0, DECIDE}, 4},
        {{DECIDE, 0, DECIDE}, 3},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.nEndingPass);
        s = SCRIPT();
        s.vButtons = c.vButtons;
        scene.m_Wait.Set(WAIT_PICTURE, 1, 0, 0);
        cPauseLoop loop(scene);
        EXPECT_EQ(RunUntilEnd(loop), c.nEndingPass);
        EXPECT_EQ(s.nDrawnPresents, c.nEndingPass - 1);
        EXPECT_EQ(Sounds(SE_DECIDE), 1);
    }
}

TEST_F(NestedLoop, ThePlaysInputRecordsAreTheSameAfterTheLoop)
{
    cPlayerInput& play = g_vPlayerInput[0];
    // The words mix presses, repeats and releases, so the history position has moved and the event
    // lists hold entries before the loop starts. Empty records could not show that the loop left
    // them alone.
    for (uint16_t w : {0, 3, 3, 1, 0, 2, 2, 2}) {
        play.m_nDir = static_cast<uint16_t>(w & 3);
        play.m_nButton = w;
        play.RecordHistory();
        play.RecordKeyEvents();
    }
    const cPlayerInput before = play;
    // Button 2 is pressed twice during the wait, which would leave traces if the loop recorded
    // into the play's input. Decide at index 11 lies behind the delay and ends the wait on the
    // twelfth poll.
    s.vButtons = {0, 2, 0, 0, 2, 0, 0, 0, 0, 0, 0, DECIDE};
    scene.m_Wait.Set(WAIT_MESSAGE, 1, 0, 0);
    EXPECT_EQ(PauseLoop(scene), 1);
    EXPECT_EQ(s.nPolls, 12);
    const cPlayerInput& after = g_vPlayerInput[0];
    // The whole array is compared, not just the newest entry, so a write that was followed by
    // putting the position back would be found too.
    EXPECT_EQ(std::memcmp(after.m_aHistory, before.m_aHistory, sizeof(before.m_aHistory)), 0);
    EXPECT_EQ(after.m_anHistoryPos[0], before.m_anHistoryPos[0]);
    EXPECT_EQ(after.m_anHistoryPos[1], before.m_anHistoryPos[1]);
    EXPECT_EQ(after.m_nButton, before.m_nButton);
    EXPECT_EQ(after.m_nDir, before.m_nDir);
    EXPECT_EQ(after.m_bTriggerLatch, before.m_bTriggerLatch);
    for (int32_t i = 0; i < KEYEVENT_BUTTON_LISTS; i++) {
        // The lengths must agree before the entries are compared, since the inner loop indexes
        // both lists with the count of the old one.
        ASSERT_EQ(after.m_vButtonEvents[i].Count(), before.m_vButtonEvents[i].Count());
        for (int32_t j = 0; j < before.m_vButtonEvents[i].Count(); j++) {
            EXPECT_EQ(after.m_vButtonEvents[i][j].bPressed, before.m_vButtonEvents[i][j].bPressed);
            EXPECT_EQ(after.m_vButtonEvents[i][j].nFrames, before.m_vButtonEvents[i][j].nFrames);
        }
    }
}

// The play's record holds left and decide when the loop is built, and none of it may show in the
// loop's own m_vInput. Direction number 5 is the neutral one, as 4 is left. Nothing has been
// polled yet, so this is the state from the constructor alone.
TEST_F(NestedLoop, ThePrivateRecordsStartWithoutHistoryEventsDirectionOrButtons)
{
    cPlayerInput& play = g_vPlayerInput[0];
    play.m_nDir = DIRKEY_LEFT;
    play.m_nDirNum = 4;
    play.m_nButton = DECIDE;
    play.RecordHistory();
    play.RecordKeyEvents();
    cPauseLoop loop(scene);
    const cPlayerInput& p1 = loop.m_vInput[0];
    EXPECT_EQ(p1.m_nDir, 0);
    EXPECT_EQ(p1.m_nDirNum, 5);
    EXPECT_EQ(p1.m_nButton, 0);
    EXPECT_EQ(p1.KeyAt(HISTORY_BUTTON, 0), 0);
    EXPECT_EQ(p1.KeyAt(HISTORY_DIRECTION, 0), 0);
    for (const cVector<KEYEVENT>& list : p1.m_vButtonEvents)
        for (const KEYEVENT& e : list) EXPECT_EQ(e.bPressed, 0);
}

// ---- what the pass does besides the wait ----

TEST_F(NestedLoop, WhileTheGameIsInactiveNothingIsDrawnOrCounted)
{
    for (int32_t bKeyMode : {0, 1}) {
        SCOPED_TRACE(bKeyMode);
        s = SCRIPT();
        s.bActive = 0;
        scene.m_Wait.Set(bKeyMode ? WAIT_MESSAGE : WAIT_EFFECT, bKeyMode, 4, 0);
        // A copy, because the loop counts down in scene.m_Wait itself. The 50 inactive passes are
        // far more than the 4 given to Set.
        const cWaitRecord start = scene.m_Wait;
        cPauseLoop loop(scene);
        for (int32_t i = 0; i < 50; i++) ASSERT_EQ(loop.Pass(), LOOP_GOES_ON);
        EXPECT_EQ(s.nPolls, 0);
        EXPECT_EQ(s.nPresents, 0);
        EXPECT_EQ(scene.m_Wait.m_nFrames, start.m_nFrames);
        EXPECT_EQ(scene.m_Wait.m_nDelay, start.m_nDelay);
        s.bActive = 1;
        ASSERT_EQ(loop.Pass(), LOOP_GOES_ON);
        EXPECT_EQ(s.nDrawnPresents, 1);
        // One active pass takes one frame off either the delay or the frame counter, depending on
        // the mode. Comparing the sums covers both modes with one check.
        EXPECT_EQ(scene.m_Wait.m_nFrames + scene.m_Wait.m_nDelay, start.m_nFrames + start.m_nDelay - 1);
    }
}

TEST_F(NestedLoop, AMessageOfTheThreadTakesThePassAndAQuitEndsTheLoop)
{
    scene.m_Wait.Set(WAIT_GAME, 0, 60, 0);
    // One entry per pass: two passes go to messages, the third runs a frame and takes the wait
    // from 60 to 59, the fourth goes to a message again and the fifth ends the loop. The quit
    // leaves the counter as it is, and the procedure still returns 1.
    s.qMessages = {LOOPMSG_OTHER, LOOPMSG_OTHER, LOOPMSG_NONE, LOOPMSG_OTHER, LOOPMSG_QUIT};
    EXPECT_EQ(PauseLoop(scene), 1);
    EXPECT_EQ(s.nPolls, 1) << "only the pass without a message ran a frame";
    EXPECT_EQ(s.nDrawnPresents, 1);
    EXPECT_EQ(scene.m_Wait.m_nFrames, 59);
}

TEST_F(NestedLoop, AHandledReplayKeyStartsThePassAgain)
{
    scene.m_Wait.Set(WAIT_GAME, 0, 6, 0);
    s.nReplayKeys = 2;
    cPauseLoop loop(scene);
    // Two passes are given up to the replay keys, six draw and one ends the wait. All nine polled,
    // so the key is looked at after the poll but before the wait is counted or anything is drawn.
    EXPECT_EQ(RunUntilEnd(loop), 9);
    EXPECT_EQ(s.nPolls, 9);
    EXPECT_EQ(s.nDrawnPresents, 6);
}

TEST_F(NestedLoop, AFailedRestoreAsksForTheCloseAndTheWaitGoesOn)
{
    s.bRestoreFails = 1;
    scene.m_Wait.Set(WAIT_GAME, 0, 6, 0);
    EXPECT_EQ(PauseLoop(scene), 1);
    // The restore is tried on every pass: six that draw and the one that ends the wait. Each
    // failure asks for the close again, yet the frame is still drawn.
    EXPECT_EQ(s.nCloses, 7);
    EXPECT_EQ(s.nDrawnPresents, 6);
}

// ---- the close of the Game ----

TEST_F(NestedLoop, AQuitRequestedBeforeTheStartEndsTheProcedureAtOnceWithZero)
{
    for (int32_t bGlobal : {0, 1}) {
        SCOPED_TRACE(bGlobal);
        s = SCRIPT();
        // Exactly one of the two flags is set in each round, so each is shown to be enough by
        // itself. The result 0 tells a wait that never started from one that ran, which gives 1.
        scene.m_bQuitRequested = !bGlobal;
        g_bStageQuitRequest = bGlobal;
        scene.m_Wait.Set(WAIT_MESSAGE, 1, 0, 0);
        EXPECT_EQ(PauseLoop(scene), 0);
        EXPECT_EQ(s.nPolls, 0);
        EXPECT_EQ(s.nPresents, 0);
        EXPECT_EQ(g_bStageQuitRequest, bGlobal) << "the game thread takes the request over";
    }
}

TEST_F(NestedLoop, AfterACloseRequestTheLoopDrawsNothingAndPostsItsOwnQuitTwoSecondsLater)
{
    scene.m_Wait.Set(WAIT_MESSAGE, 1, 0, 0);  // a key wait that would never end
    cPauseLoop loop(scene);
    ASSERT_EQ(loop.Pass(), LOOP_GOES_ON);
    EXPECT_EQ(s.nDrawnPresents, 1);
    g_bStageQuitRequest = 1;  // the main window's request; its WM_QUIT was lost
    s.nNow = 0xFFFFFF00u;     // the clock wraps on the way
    // The first step is zero: that pass sees the request and starts the two seconds. The others
    // add up to 1999 ms. Only 256 ms remain before the 32-bit clock wraps, so the step of 1000
    // crosses zero, and the elapsed time comes out right only as an unsigned difference.
    for (uint32_t nStep : {0u, 1u, 1000u, 998u}) {
        s.nNow += nStep;
        ASSERT_EQ(loop.Pass(), LOOP_GOES_ON);
    }
    EXPECT_EQ(s.nPostedQuits, 0) << "1999 ms after the request was seen";
    s.nNow += 1;
    ASSERT_EQ(loop.Pass(), LOOP_GOES_ON);
    EXPECT_EQ(s.nPostedQuits, 1);
    // Still the one frame from before the request: the passes since then neither polled nor
    // presented.
    EXPECT_EQ(s.nPolls, 1);
    EXPECT_EQ(s.nPresents, 1);
    // The loop ends through the quit message, not through the time itself. The request stays set
    // for the code that called the loop.
    s.qMessages = {LOOPMSG_QUIT};
    EXPECT_EQ(loop.Pass(), LOOP_ENDED);
    EXPECT_EQ(g_bStageQuitRequest, 1);
}

// ---- the ranking display ----

TEST_F(NestedLoop, TheRankingDisplayStepsItsListsAndEndsOnDecide)
{
    g_SceneManager.m_nGameMode = 1;
    g_EdSystem.m_RankingList.assign(4, cEdSystemFlags());
    g_EdSystem.m_RankingList[1].m_bRanking = 1;
    // Clears the table first, so that kinds 1 and 3 are the only ones switched on, whatever rules
    // were loaded before.
    std::memset(g_PlayRules.aabRankingKind, 0, sizeof(g_PlayRules.aabRankingKind));
    for (int32_t k : {1, 3}) {
        g_EdSystem.m_RankingList[1].m_RankItemList[k] = 1;
        g_PlayRules.aabRankingKind[1][k] = 1;
    }
    // Kind 0 is not among the lists of this mode, so the display has to begin with the first one
    // that is, kind 1.
    g_PlayData.m_nRankingKind = 0;
    scene.m_vResultRanks = {-1, 4, -1, 0, -1};
    // The buttons are one-shot triggers: a held button 4 steps once.
    s.vButtons = {0, NEXT_LIST, NEXT_LIST, 0, NEXT_LIST, 0, DECIDE};
    EXPECT_EQ(WaitKeyLoop(scene), 1);
    EXPECT_EQ(s.nDrawnPresents, 6);
    // Each row is one drawn frame, and its last number is m_vResultRanks at that kind: 4 for kind
    // 1, 0 for kind 3. The press at index 1 goes from 1 to 3, holding it at index 2 changes
    // nothing, and the press at index 4 wraps from 3 back to 1. Decide on the seventh frame ends
    // the display without a draw.
    const std::vector<std::vector<int32_t>> expected = {{1, 184, 64, 4}, {3, 184, 64, 0}, {3, 184, 64, 0},
                                                        {3, 184, 64, 0}, {1, 184, 64, 4}, {1, 184, 64, 4}};
    EXPECT_EQ(s.vRankings, expected) << "the first list, then a step for each new press of button 4";
    EXPECT_EQ(Sounds(SE_PAGE), 2);
    EXPECT_EQ(Sounds(SE_DECIDE), 1);
}

TEST_F(NestedLoop, TheRankingDisplayWithOneListDoesNotStep)
{
    g_SceneManager.m_nGameMode = 0;
    g_EdSystem.m_RankingList.assign(4, cEdSystemFlags());
    g_EdSystem.m_RankingList[0].m_bRanking = 1;
    g_EdSystem.m_RankingList[0].m_RankItemList[2] = 1;
    std::memset(g_PlayRules.aabRankingKind, 0, sizeof(g_PlayRules.aabRankingKind));
    g_PlayRules.aabRankingKind[0][2] = 1;
    g_PlayData.m_nRankingKind = 0;
    scene.m_vResultRanks = {-1, -1, 7, -1, -1};
    s.vButtons = {NEXT_LIST, 0, DECIDE};
    // The message takes the first pass without a poll, so the button script still begins with its
    // first word on the pass after it. Two frames are drawn before decide ends the display.
    s.qMessages = {LOOPMSG_OTHER};
    EXPECT_EQ(WaitKeyLoop(scene), 1);
    const std::vector<std::vector<int32_t>> expected = {{2, 184, 64, 7}, {2, 184, 64, 7}};
    EXPECT_EQ(s.vRankings, expected);
    EXPECT_EQ(Sounds(SE_PAGE), 0);
}

}  // namespace
