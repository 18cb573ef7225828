#include "game/shell/stage_load_win.h"

#include "base/log/log.h"
#include "base/thread.h"
#include "base/ui/win_platform.h"
#include "game/media/screen.h"
#include "game/shell/game_wnd.h"
#include "game/stage/start/stage_load.h"

#include <atomic>

namespace {

// The procedure that thLoad runs; written before the thread starts. What it put on the screen's
// surfaces is complete before the thread that waits for it draws with them.
std::atomic<void (*)()> s_lpLoaderProc{nullptr};

unsigned __stdcall LoaderThreadProc(void*)
{
    void (*lpProc)() = s_lpLoaderProc.load();
    if (lpProc) lpProc();
    DDFinishDrawing();
    return 0;
}

bool IsCloseOfMainWindow(const MSG& msg)
{
    HWND hMain = GetMainWnd();
    return msg.message == WM_CLOSE && hMain && msg.hwnd == hMain &&
           GetWindowThreadProcessId(hMain, nullptr) == GetCurrentThreadId();
}

}  // namespace

int RunStageLoaderOnThread(void (*lpProc)())
{
    s_lpLoaderProc = lpProc;
    // Without a thread the procedure never runs: the load then fails as an unreadable file does.
    if (!thLoad.Start(LoaderThreadProc, nullptr)) return 1;
    // A handle of our own to wait on: the window's close may end thLoad (and close its handle)
    // from the main thread while this thread waits.
    HANDLE hLoader = nullptr;
    if (!DuplicateHandle(GetCurrentProcess(), thLoad.m_hThread, GetCurrentProcess(), &hLoader, SYNCHRONIZE, FALSE,
                         0)) {
        thLoad.Wait();
        return 1;
    }
    int nResult = 1;
    bool bCloseKept = false;
    while (WaitForSingleObject(hLoader, 0) == WAIT_TIMEOUT) {
        MSG msg;
        if (!PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            MsgWaitForMultipleObjectsEx(1, &hLoader, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
            continue;
        }
        if (msg.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            ErrorLog("msg.message == WM_QUIT");
            thLoad.Exit();
            nResult = 0;
            break;
        }
        if (IsCloseOfMainWindow(msg)) {
            bCloseKept = true;
            thLoad.Exit();
            nResult = 0;
            break;
        }
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    CloseHandle(hLoader);
    // A loader that ended by itself is joined here, unless the window's close is ending it (the
    // window procedure then closes its handle).
    if (nResult && !g_GameWnd.m_bClosing) thLoad.Exit();
    if (bCloseKept) PostMessageA(GetMainWnd(), WM_CLOSE, 0, 0);
    return nResult;
}

bool StageLoaderThreadShouldQuit() { return ThreadShouldQuit(); }

void BindStageLoaderWin()
{
    g_StageLoaderHooks.pfnRun = RunStageLoaderOnThread;
    g_StageLoaderHooks.pfnShouldStop = StageLoaderThreadShouldQuit;
}
