/*
 * Runs the game window's procedure on the main thread and carries the workers' requests to it. A
 * worker calls RequestMainThread, whose SendMessageA ends up in GameWndProc; the handler stores
 * its answer in the shared flags, where the worker picks it up. Modal loops are counted, so that a
 * WM_CLOSE arriving inside one is kept and posted again when the last has ended. OnClose sets
 * m_bClosing before it stops the workers, and from then on requests are refused without doing
 * their work. DestroyWindow comes last, and its WM_DESTROY ends the message loop through
 * PostQuitMessage.
 */
#include "game/shell/game_wnd.h"

#include "base/log/log.h"
#include "base/log/msgbox.h"
#include "base/ui/win_platform.h"
#include "game/media/screen.h"
#include "game/media/surface.h"
#include "game/play/scene.h"
#include "game/shell/file_choosers_win.h"
#include "game/shell/game_globals.h"
#include "game/shell/logic/notice_target.h"
#include "game/shell/name_entry_dlg.h"
#include "game/shell/replay_requests_win.h"
#include "game/stage/start/stage_start.h"
#include "model/database/database.h"
#include "model/system/system.h"

std::atomic<int32_t> g_bMsgDone{0}, g_bMsgResult{0}, g_bNameEntered{0};
std::atomic<int32_t> g_bActive{0};
std::atomic<int32_t> g_nStageBgm{0};
std::atomic<int32_t> g_bStageBgmLoop{0};

namespace {

// The Editor's frame: of the top-level windows with its class and title (the Game's own window
// has them too), the first in z order that belongs to another process; null when there is none.
// FindWindowEx reads the titles without sending messages, so a hung process cannot stop the
// search; the count bounds it should the windows be reordered while it runs.
HWND FindEditorWindow()
{
    constexpr int kMaxWindows = 256;
    std::vector<NOTICEWINDOW> vWindows;
    HWND h = nullptr;
    for (int i = 0; i < kMaxWindows; i++) {
        // Passing the window found last makes the search go on behind it in z order, which keeps
        // the list in that order for PickNoticeTarget.
        h = FindWindowExA(nullptr, h, "Tessaroy4", "テッサロイ4");
        if (!h) break;
        DWORD nPid = 0;
        GetWindowThreadProcessId(h, &nPid);
        vWindows.push_back({reinterpret_cast<uintptr_t>(h), static_cast<uint32_t>(nPid)});
    }
    return reinterpret_cast<HWND>(PickNoticeTarget(vWindows, static_cast<uint32_t>(GetCurrentProcessId())));
}

void NotifyEditor(ULONG_PTR nKind, int32_t nValue, HWND hFrom)
{
    HWND hEditor = FindEditorWindow();
    if (!hEditor) return;
    int32_t nPayload = nValue;
    COPYDATASTRUCT cds = {};
    cds.dwData = nKind;
    cds.cbData = sizeof(nPayload);
    cds.lpData = &nPayload;
    // The message has to be sent, not posted: nPayload lives on this stack, and the receiver may
    // read it only while the call lasts. The caller therefore waits until the Editor has handled
    // it.
    SendMessageA(hEditor, WM_COPYDATA, reinterpret_cast<WPARAM>(hFrom), reinterpret_cast<LPARAM>(&cds));
}

}  // namespace

void NotifyEditorStart(int32_t nValue) { NotifyEditor(1, nValue, GetMainWnd()); }
void NotifyEditorExit(int32_t nValue) { NotifyEditor(0, nValue, GetMainWnd()); }

void RequestGameClose() { PostMessageA(GetMainWnd(), WM_CLOSE, 0, 0); }

// Windows counts suspensions per thread, so a worker suspended twice stays stopped after a single
// resume. A worker that calls this stops itself as well.
void SuspendWorkerThreads()
{
    for (cThread* lp : {&thGame, &thPause, &thSave, &thLoad})
        if (lp->m_hThread) SuspendThread(lp->m_hThread);
}

void ResumeWorkerThreads()
{
    for (cThread* lp : {&thGame, &thPause, &thSave, &thLoad}) lp->Resume();
}

int32_t RequestMainThread(UINT nMsg, WPARAM wParam, LPARAM lParam, std::atomic<int32_t>* lpDone)
{
    // Cleared before the send, because the handler sets the flag while SendMessageA is still
    // running; clearing it afterwards would wipe out the answer and leave the loop below waiting.
    if (lpDone) *lpDone = 0;
    HWND hWnd = GetMainWnd();
    if (!hWnd) return 0;
    SendMessageA(hWnd, nMsg, wParam, lParam);
    if (!lpDone) return 0;
    // SendMessageA returns after the window procedure has, so a handler that sets the flag before
    // returning lets this loop end at its first test.
    while (!*lpDone) {
        if (ThreadShouldQuit()) return 0;
        Sleep(1);
    }
    return g_bMsgResult;
}

void StopWorker(cThread& thread)
{
    if (!thread.m_hThread) return;
    // A suspended thread could never see the request.
    while (true) {
        // ResumeThread returns the suspend count from before the call: 3 means two suspensions
        // remain and the loop goes round again, 1 means the thread runs now, 0 that it was not
        // suspended. The failure value is the largest DWORD and needs its own test.
        DWORD n = ResumeThread(thread.m_hThread);
        if (n == static_cast<DWORD>(-1) || n <= 1) break;
    }
    PostThreadMessageA(thread.m_nThreadId, WM_QUIT, 0, 0);
    // Wait for the thread while answering what it sends to this thread; bounded like cThread::Exit.
    const DWORD nStart = GetTickCount();
    // Wakes when the thread ends, when another thread sends a message to this one, or after 1 ms.
    // A plain wait on the handle would deadlock with a worker blocked in SendMessageA.
    while (MsgWaitForMultipleObjects(1, &thread.m_hThread, FALSE, 1, QS_SENDMESSAGE) != WAIT_OBJECT_0) {
        MSG msg;
        // The peek is made for its side effect: pending sent messages are dispatched to the window
        // procedure during the call, while posted ones stay in the queue.
        PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
        // Posting fails as long as the thread has no message queue, so the quit message is
        // repeated each round.
        PostThreadMessageA(thread.m_nThreadId, WM_QUIT, 0, 0);
        // The unsigned difference stays right when the tick counter wraps: a start of 0xFFFFFF00
        // and a present count of 0x100 give 512 ms.
        if (GetTickCount() - nStart > 10000) break;
    }
    thread.Exit();  // sets the stop flag, closes the handle (at once for an ended thread)
}

LRESULT CALLBACK GameWndProcEntry(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    return g_GameWnd.GameWndProc(hWnd, nMsg, wParam, lParam);
}

LRESULT cGameWnd::OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    return GameWndProc(hWnd, nMsg, wParam, lParam);
}

void cGameWnd::EndNested(HWND hWnd)
{
    // Only the outermost loop brings the count to 0. The close is posted, not handled here, so the
    // request's handler can still store its result and release the worker before the threads are
    // stopped.
    m_nNested--;
    if (m_nNested == 0 && m_bCloseKept) {
        m_bCloseKept = 0;
        PostMessageA(hWnd, WM_CLOSE, 0, 0);
    }
}

void cGameWnd::OnClose(HWND hWnd)
{
    if (m_nNested > 0) {
        // A dialog or file chooser of a request runs: keep the request and ask the dialog to end.
        m_bCloseKept = 1;
        HWND hPopup = GetLastActivePopup(hWnd);
        // GetLastActivePopup returns the window itself when it owns no popup; posting to that
        // would only bring the close back here.
        if (hPopup && hPopup != hWnd) PostMessageA(hPopup, WM_CLOSE, 0, 0);
        return;
    }
    // StopWorker dispatches sent messages while it waits, so a second WM_CLOSE can get here before
    // the first has finished.
    if (m_bClosing) return;
    // While thPause runs, a close only asks it to quit. The window and the other workers stay
    // until a WM_CLOSE arrives after thPause has ended.
    if (thPause.m_hThread && thPause.IsRunning()) {
        ErrorLog("WM_CLOSE thPause.m_hThread");
        g_bStageQuitRequest = 1;
        PostThreadMessageA(thPause.m_nThreadId, WM_QUIT, 0, 0);
        return;
    }
    ErrorLog("WM_CLOSE 成功！");
    // Must precede the StopWorker calls, since the requests dispatched during their waits look at
    // this flag.
    m_bClosing = 1;
    g_Bgm.Stop();
    StopWorker(thLoad);
    StopWorker(thPause);
    StopWorker(thSave);
    ErrorLog("thPause.Exit()");
    StopWorker(thGame);
    ErrorLog("thGame.Exit()");
    DestroyWindow(hWnd);
}

void cGameWnd::OnOpenFile(HWND hWnd, bool bReplay)
{
    char szPath[PATH_BUF] = "";
    BeginNested();
    const bool bChosen =
        bReplay ? ChooseOpenFile(hWnd, szPath, "user_data\\rpl4", "リプレイファイルの選択",
                                 MakeFileFilter("ReplayFile ( *.rpl4_* )", "*.rpl4_*").c_str(), "rpl4_*")
                : ChooseOpenFile(hWnd, szPath, "data\\stg4\\", "ステージファイルの選択",
                                 MakeFileFilter("StageFile ( *.stg4_*;*.rpl4_* )", "*.stg4_*;*.rpl4_*").c_str(),
                                 "stg4_*;rpl4_*");
    EndNested(hWnd);
    if (!bChosen || m_bCloseKept || m_bClosing) {
        g_bMsgResult = 0;
        g_bMsgDone = 1;
        return;
    }
    int32_t nResult = 0;
    if (bReplay) {
        // A replay that cannot be read has been reported; the player stays where he was.
        nResult = LoadChosenReplay(szPath);
    } else {
        // A file the player chose that cannot be played has been reported; the caller does not
        // enter a stage that was not loaded, and the player stays where he was.
        nResult = StartGameFromFile(szPath, 0, 1);
    }
    g_bMsgResult = nResult;
    g_bMsgDone = 1;
}

void cGameWnd::OnSaveReplay(HWND hWnd, WPARAM wParam)
{
    BeginNested();
    const int32_t nResult = SaveReplayBuffer(hWnd, static_cast<int32_t>(wParam));
    EndNested(hWnd);
    g_bMsgResult = nResult;
    g_bMsgDone = 1;
}

void cGameWnd::OnBgm(WPARAM wParam, LPARAM lParam)
{
    cVector<int32_t>& bgmList = g_EdSystem.m_BgmList;
    cVector<uint8_t>& loops = g_EdSystem.m_BgmLoopList;
    cVector<cEdBgm>& music = g_EdDatabase.m_vBgm;
    const int n = static_cast<int>(wParam);
    switch (n) {
    case 0:
    case 2:
    case 3:
        // The system music number selects a database entry through m_BgmList, but player slot and
        // loop flag go by the number itself: with bgmList[2] = 7, request 2 plays music[7] in slot
        // 2 with loops[2].
        g_Bgm.SetFile(n, music.empty() ? "" : music[bgmList[n]].m_strPath.c_str());
        g_Bgm.Play(0, n, loops[n], 0, 1);
        break;
    case 1: {
        g_Bgm.SetFile(1, music.empty() ? "" : music[bgmList[1]].m_strPath.c_str());
        const int s = g_SceneManager.m_nScene, p = g_SceneManager.m_nPrevScene;
        // Going between the world map and the map menu, in either direction, counts as staying on
        // the same music; Play then gets 0 as its last argument where the other requests pass 1.
        const bool bKeep = (s == SCENE_WORLDMAP && p == SCENE_MAPMENU) || (s == SCENE_MAPMENU && p == SCENE_WORLDMAP);
        g_Bgm.Play(0, 1, loops[1], 0, bKeep ? 0 : 1);
        break;
    }
    case 4:
        g_nStageBgm = static_cast<int32_t>(lParam);
        g_Bgm.SetFile(4, music.empty() ? "" : music[static_cast<int32_t>(lParam)].m_strPath.c_str());
        // Number 0 means silence for a stage, so it stops the player; it is still recorded in
        // g_nStageBgm.
        if (lParam == 0) {
            g_Bgm.Stop();
        } else {
            g_Bgm.Play(0, 4, g_bStageBgmLoop, 0, 1);
        }
        break;
    }
}

LRESULT cGameWnd::GameWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    m_hWnd = hWnd;
    m_bAttached = 1;
    switch (nMsg) {
    case WM_CREATE:
        m_bCreated = 1;
        return 0;
    case WM_DESTROY:
        ErrorLog("WM_DESTROY");
        m_hWnd = nullptr;
        g_hMainWnd = nullptr;
        if (g_bFromEditor) NotifyEditorExit(1);
        PostQuitMessage(0);
        return 0;
    case WM_MOVE: {
        // GetClientRect starts at 0,0, so the rectangle is shifted to screen coordinates: a 640 x
        // 480 client area at 100,50 becomes 100,50 to 740,530. WM_PAINT uses it as its target on
        // the primary surface.
        POINT pt = {0, 0};
        ClientToScreen(hWnd, &pt);
        RECT rc;
        ::GetClientRect(hWnd, &rc);
        OffsetRect(&rc, pt.x, pt.y);
        g_rcClient = rc;
        return 0;
    }
    case WM_SIZE:
        UpdateStyle();
        return 0;
    case WM_PAINT: {
        if (g_lpD3DData) return 0;
        PAINTSTRUCT ps;
        BeginPaint(hWnd, &ps);
        // Without Direct3D the last frame is restored from the back buffer. Before the game has
        // started, or while a surface is absent, BeginPaint and EndPaint just mark the area as
        // painted.
        if (g_bGameStarted && PrimarySD.lpDDSD && PrimarySD.lpDDSD->lpSurface && BackBuffer.lpDDSD &&
            BackBuffer.lpDDSD->lpSurface) {
            PrimarySD.lpDDSD->lpSurface->Blt(&g_rcClient, BackBuffer.lpDDSD->lpSurface, nullptr, DDBLT_WAIT, nullptr);
        }
        EndPaint(hWnd, &ps);
        return 0;
    }
    case WM_CLOSE:
        OnClose(hWnd);
        return 0;
    case WM_ACTIVATEAPP:
        g_bActive = static_cast<int32_t>(wParam);
        return 0;
    case WM_GETMINMAXINFO:
        return 0;
    case WM_KEYDOWN:
        if (wParam == VK_ESCAPE) PostMessageA(hWnd, WM_CLOSE, 0, 0);
        return 0;
    case WM_PALETTECHANGED:
        // The window that changed the palette receives this message too; answering its own change
        // could set off another one.
        if (reinterpret_cast<HWND>(wParam) == hWnd) return 0;
        [[fallthrough]];
    case WM_QUERYNEWPALETTE:
        if (!g_lpD3DData && g_lpDDPalette && PrimarySD.lpDDSD && PrimarySD.lpDDSD->lpSurface)
            PrimarySD.lpDDSD->lpSurface->SetPalette(g_lpDDPalette);
        return 0;
    case WM_COMMAND:
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
        return 0;
    case WMU_NAMEENTRY:
        // The dialog edits the name the worker waits for; during a close it is answered at once.
        if (!m_bClosing) {
            BeginNested();
            RunNameEntry(this);
            EndNested(hWnd);
        }
        g_bNameEntered = 1;
        return 0;
    case WMU_BGMSWITCH:
        if (m_bClosing) return 0;
        g_Bgm.Stop();
        if (!wParam) {
            g_Bgm.Release();
        } else if (!g_Bgm.m_bEnabled) {
            g_Bgm.Init(1, g_szBgmOggNames, g_szBgmMidiNames, BGM_GAME_SLOTS);
        }
        return 0;
    case WMU_OPENSTAGE:
    case WMU_OPENREPLAY:
        if (m_bClosing) {
            g_bMsgResult = 0;
            g_bMsgDone = 1;
            return 0;
        }
        OnOpenFile(hWnd, nMsg == WMU_OPENREPLAY);
        return 0;
    case WMU_SAVEREPLAY:
        if (m_bClosing) {
            g_bMsgResult = 0;
            g_bMsgDone = 1;
            return 0;
        }
        OnSaveReplay(hWnd, wParam);
        return 0;
    case WMU_PLAYSE: {
        if (m_bClosing || g_SoundTable.empty()) return 0;
        const int32_t n = static_cast<int32_t>(wParam);
        DS_Play(&g_SoundTable[n], 0);  // the checked access reports a bad entry and closes
        return 0;
    }
    case WMU_BGM:
        if (!m_bClosing) OnBgm(wParam, lParam);
        return 0;
    case WMU_RESETDEVICE:
        if (!m_bClosing) DDRestoreSurface();
        return 0;
    }
    // Every case above returns by itself, so only messages without a case get the default
    // handling.
    return DefWindowProcA(hWnd, nMsg, wParam, lParam);
}
