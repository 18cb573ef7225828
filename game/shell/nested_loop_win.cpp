#include "game/shell/nested_loop_win.h"

#include "base/thread.h"
#include "game/media/screen.h"
#include "game/shell/frame_step.h"
#include "game/shell/game_wnd.h"
#include "game/shell/test_mode.h"
#include "game/stage/end/end_play_hooks.h"
#include "game/stage/scene/nested_loop.h"
#include "game/stage/scene/stage_scene.h"

namespace {

int32_t PeekLoopMessageWin()
{
    MSG msg;
    if (!PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) return LOOPMSG_NONE;
    return msg.message == WM_QUIT ? LOOPMSG_QUIT : LOOPMSG_OTHER;
}

void PostOwnQuit() { PostThreadMessageA(GetCurrentThreadId(), WM_QUIT, 0, 0); }

int32_t GameIsActive() { return g_bActive.load() ? 1 : 0; }

int32_t RestoreSurfaces() { return RestoreLostSurfaces() ? 1 : 0; }

void PollInto(cPlayerInput& input) { PollInput(input); }

void PresentNestedFrame()
{
    TestModeBeforeNestedPresent();
    PresentFrame();
}

unsigned __stdcall PauseLoopProc(void* lpParam)
{
    const int32_t nResult = PauseLoop(*static_cast<cStageScene*>(lpParam));
    DDFinishDrawing();
    return static_cast<unsigned>(nResult);
}

unsigned __stdcall WaitKeyLoopProc(void* lpParam)
{
    const int32_t nResult = WaitKeyLoop(*static_cast<cStageScene*>(lpParam));
    DDFinishDrawing();
    return static_cast<unsigned>(nResult);
}

// Starts the loop on its thread and blocks until it has ended. bPostApp: WM_APP goes to the new
// thread first, posted until it is taken (the thread's queue exists only once it has looked at
// it), or until the thread has ended without one. Each thread ends the screen's scene it drew in
// before the other goes on (the game thread here, the loop's thread at its end): what one drew (a
// message's text drawn into its surface) is then complete before the other draws with it, also
// where the drawing does not pass through one queue.
void RunNestedLoop(cThread& thread, cThread::THREADPROC lpProc, cStageScene* lpScene, bool bPostApp)
{
    DDFinishDrawing();
    if (!thread.Start(lpProc, lpScene)) return;
    if (bPostApp) {
        while (!PostThreadMessageA(thread.m_nThreadId, WM_APP, 0, 0)) {
            if (WaitForSingleObject(thread.m_hThread, 0) != WAIT_TIMEOUT) break;
            Sleep(0);
        }
    }
    thread.Wait();
}

void RunPauseLoop(cStageScene* lpScene)
{
    const int32_t nKind = lpScene->m_Wait.m_nKind;
    RunNestedLoop(thPause, PauseLoopProc, lpScene, nKind == WAIT_MESSAGE || nKind == WAIT_EXTRA_LIFE);
}

void RunWaitKeyLoop(cStageScene* lpScene) { RunNestedLoop(thSave, WaitKeyLoopProc, lpScene, true); }

}  // namespace

void BindNestedLoopsWin()
{
    NESTEDLOOPHOOKS& h = g_NestedLoopHooks;
    h.pfnPeekMessage = PeekLoopMessageWin;
    h.pfnPostQuit = PostOwnQuit;
    h.pfnIsActive = GameIsActive;
    h.pfnWaitFrame = WaitFrame;
    h.pfnRestoreLostSurfaces = RestoreSurfaces;
    h.pfnPollInput = PollInto;
    h.pfnPresentFrame = PresentNestedFrame;
    // The replay save by F1 and F2 and the ranking list keep the stage's own bindings.
    g_EndPlayHooks.pfnPauseLoop = RunPauseLoop;
    g_EndPlayHooks.pfnWaitKeyLoop = RunWaitKeyLoop;
}
