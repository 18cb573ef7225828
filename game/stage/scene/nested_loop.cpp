#include "game/stage/scene/nested_loop.h"

#include "base/platform.h"
#include "game/play/chara_stock.h"
#include "game/play/menu_texts.h"
#include "game/play/play_data.h"
#include "game/play/ranking.h"
#include "game/play/scene.h"
#include "game/stage/end/text_panel.h"
#include "game/stage/replay/replay_keys.h"
#include "game/stage/scene/sound_requests.h"
#include "game/stage/scene/stage_hooks.h"
#include "game/stage/scene/stage_scene.h"
#include "model/system/system.h"

#include <climits>

namespace {

int32_t SaveReplayWhileWaiting(cStageScene&) { return SaveReplayByKey(); }

void DrawRankingOfSet(int32_t nKind, int32_t x, int32_t y, int32_t nMarked)
{
    DrawRanking(g_RankingSet, x, y, nKind, nMarked);
}

}  // namespace

// The replay keys and the ranking list are the stage's own; the frame services are the Game's.
NESTEDLOOPHOOKS g_NestedLoopHooks = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                     SaveReplayWhileWaiting, DrawRankingOfSet};

namespace {

enum { BUTTON_NEXT_LIST = 8 };  // button 4: the next ranking list

// The message check that begins every pass: LOOPMSG_... .
int32_t PeekLoopMessage()
{
    return g_NestedLoopHooks.pfnPeekMessage ? g_NestedLoopHooks.pfnPeekMessage() : LOOPMSG_NONE;
}

bool GameActive() { return !g_NestedLoopHooks.pfnIsActive || g_NestedLoopHooks.pfnIsActive(); }

// The frame's pacing, the recovery of lost surfaces (a failure asks the main window to close; the
// loop goes on) and the input of player 1 into the record.
void BeginFrame(cPlayerInput& input)
{
    const NESTEDLOOPHOOKS& h = g_NestedLoopHooks;
    if (h.pfnWaitFrame) h.pfnWaitFrame();
    if (h.pfnRestoreLostSurfaces && !h.pfnRestoreLostSurfaces()) CloseMainWindow(CLOSE_POST);
    if (h.pfnPollInput) h.pfnPollInput(input);
}

// The stage frame drawn from the loop's thread (what ends is only marked), then presented.
void DrawFrame(cStageScene& scene, int32_t bObjects)
{
    scene.m_bNestedDraw = 1;
    scene.Draw(bObjects, 1, 0, 1);
    scene.m_bNestedDraw = 0;
}

void Present()
{
    if (g_NestedLoopHooks.pfnPresentFrame) g_NestedLoopHooks.pfnPresentFrame();
}

}  // namespace

int32_t NestedQuitRequested(const cStageScene& scene)
{
    return scene.m_bQuitRequested || g_bStageQuitRequest.load() ? 1 : 0;
}

// ---- PauseLoop ----

cPauseLoop::cPauseLoop(cStageScene& scene) : m_vInput(g_vPlayerInput), m_Scene(scene)
{
    if (m_vInput.empty()) m_vInput.resize(1);
    cPlayerInput& p1 = m_vInput[0];
    p1.ClearHistory();
    p1.ResetKeyEvents();
    p1.ResetDirection();
    p1.ClearButtons();
}

int32_t cPauseLoop::Pass()
{
    const int32_t nMsg = PeekLoopMessage();
    if (nMsg == LOOPMSG_QUIT) return LOOP_ENDED;
    if (nMsg != LOOPMSG_NONE) return LOOP_GOES_ON;
    if (!GameActive()) return LOOP_GOES_ON;
    if (NestedQuitRequested(m_Scene)) {
        // Nothing is drawn any more; the main window's WM_QUIT ends the loop, or, when it was
        // lost, the loop's own one a while after the request was seen.
        const uint32_t nNow = g_Platform.pfnGetTime();
        if (!m_bQuitNoted) {
            m_bQuitNoted = 1;
            m_nQuitTime = nNow;
        }
        if (nNow - m_nQuitTime >= static_cast<uint32_t>(LOOP_QUIT_FALLBACK_MS) && g_NestedLoopHooks.pfnPostQuit)
            g_NestedLoopHooks.pfnPostQuit();
        return LOOP_GOES_ON;
    }
    cPlayerInput& p1 = m_vInput[0];
    BeginFrame(p1);
    p1.RecordHistory();
    p1.TriggerButtons(0);
    if (g_NestedLoopHooks.pfnSaveReplayByKey && g_NestedLoopHooks.pfnSaveReplayByKey(m_Scene)) return LOOP_GOES_ON;
    if (CountWait() == LOOP_ENDED) return LOOP_ENDED;
    DrawFrame(m_Scene, 0);
    Present();
    return LOOP_GOES_ON;
}

int32_t cPauseLoop::CountWait()
{
    cWaitRecord& wait = m_Scene.m_Wait;
    if (wait.m_nDelay > 0) {
        wait.m_nDelay--;
        return LOOP_GOES_ON;
    }
    if (wait.m_bKeyMode) {
        // A new press only: a decide held over from the frame before (or from before the wait)
        // does not end it.
        const cPlayerInput& p1 = m_vInput[0];
        if (!(p1.m_nButton & STAGE_BUTTON_DECIDE) || (p1.KeyAt(HISTORY_BUTTON, 1) & STAGE_BUTTON_DECIDE))
            return LOOP_GOES_ON;
        PlaySystemSE(SE_DECIDE);
        // Play ignores the button that is still held when it goes on.
        m_Scene.m_bInputLatch = 1;
        return LOOP_ENDED;
    }
    if (wait.m_nFrames > INT_MIN) wait.m_nFrames--;
    return wait.m_nFrames < 0 ? LOOP_ENDED : LOOP_GOES_ON;
}

int32_t PauseLoop(cStageScene& scene)
{
    if (NestedQuitRequested(scene)) return 0;
    cPauseLoop loop(scene);
    while (loop.Pass() == LOOP_GOES_ON) {
    }
    return 1;
}

// ---- WaitKeyLoop ----

cWaitKeyLoop::cWaitKeyLoop(cStageScene& scene) : m_Scene(scene)
{
    g_PlayData.StepSelection(g_SceneManager.m_nGameMode, 0);
}

int32_t cWaitKeyLoop::Pass()
{
    const int32_t nMsg = PeekLoopMessage();
    if (nMsg == LOOPMSG_QUIT) return LOOP_ENDED;
    if (nMsg != LOOPMSG_NONE) return LOOP_GOES_ON;
    if (!GameActive()) return LOOP_GOES_ON;
    if (g_vPlayerInput.empty()) g_vPlayerInput.resize(1);
    cPlayerInput& p1 = g_vPlayerInput[0];
    BeginFrame(p1);
    p1.TriggerButtons(0);
    p1.RepeatDirection();
    if (p1.m_nButton & STAGE_BUTTON_DECIDE) {
        PlaySystemSE(SE_DECIDE);
        return LOOP_ENDED;
    }
    const int32_t nMode = g_SceneManager.m_nGameMode;
    if ((p1.m_nButton & BUTTON_NEXT_LIST) && CountEnabledEntries(g_EdSystem, nMode) >= 2) {
        g_PlayData.StepSelection(nMode, 1);
        PlaySystemSE(SE_PAGE);
    }
    DrawFrame(m_Scene, 1);
    if (g_NestedLoopHooks.pfnDrawRanking) {
        const int32_t nKind = g_PlayData.m_nRankingKind;
        const int32_t nMarked =
            nKind >= 0 && nKind < m_Scene.m_vResultRanks.Count() ? m_Scene.m_vResultRanks[nKind] : -1;
        g_NestedLoopHooks.pfnDrawRanking(nKind, RANKING_DISPLAY_X, RANKING_DISPLAY_Y, nMarked);
    }
    Present();
    return LOOP_GOES_ON;
}

int32_t WaitKeyLoop(cStageScene& scene)
{
    cWaitKeyLoop loop(scene);
    while (loop.Pass() == LOOP_GOES_ON) {
    }
    return 1;
}
