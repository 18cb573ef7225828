// The Game's bindings of the stage runtime under Wine: the stage loader on thLoad while the caller
// handles its messages (a quit taken by the caller's pump is posted again, a close of the main
// window is kept until the load has ended, a close of the game window during a slow load ends the
// load with 0 and nothing hangs), and the requests as the game window's messages.
#include "base/log/log.h"
#include "base/thread.h"
#include "game/shell/game_wnd.h"
#include "game/shell/stage_load_win.h"
#include "game/shell/stage_requests_win.h"
#include "game/stage/scene/requests.h"
#include "game/stage/scene/sound_requests.h"
#include "tests/game/stage/stage_load_fixture.h"
#include "tests/support/blocking_source.h"
#include "tests/support/process_support.h"

#include <windows.h>

#include <atomic>
#include <vector>

namespace {

const char kFile[] = "data\\stg4\\A.stg4_420";

// A plain window that records what reaches its procedure.
std::vector<UINT> s_messages;
LRESULT CALLBACK RecordingProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    if (nMsg == WM_CLOSE || nMsg >= WM_USER) {
        s_messages.push_back(nMsg);
        return 0;
    }
    return DefWindowProcA(hWnd, nMsg, wParam, lParam);
}

HWND MakeWindow(const char* lpClass, WNDPROC lpProc)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = lpProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = lpClass;
    RegisterClassA(&wc);
    return CreateWindowA(lpClass, "", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr, wc.hInstance, nullptr);
}

class StageLoadWinTest : public StageLoadFixture {
protected:
    void SetUp() override
    {
        StageLoadFixture::SetUp();
        SaveStage(PlayableStage("A"), kFile);
        InitErrorLog(1, "EC_Test.txt");
        BindStageLoaderWin();
        g_StageLoaderHooks.pfnOpenSource = OpenBlockingSource;
        BlockingRead() = &blocking;
        s_messages.clear();
    }
    void TearDown() override
    {
        BlockingRead() = nullptr;
        InitErrorLog(0, "EC_Test.txt");
        StageLoadFixture::TearDown();
    }
    // The loader saw the stop request and ended on its own, on its own thread.
    void ExpectStoppedCooperatively(DWORD nCaller)
    {
        EXPECT_TRUE(blocking.bStopSeen);
        EXPECT_TRUE(blocking.bDestroyed);
        EXPECT_NE(blocking.nDestroyedOn.load(), nCaller);
        EXPECT_EQ(thLoad.m_hThread, nullptr);
        EXPECT_EQ(ReadFileBytes(report).find("ended by force"), std::string::npos);
        EXPECT_EQ(ReadFileBytes(report).find("did not stop"), std::string::npos);
        EXPECT_TRUE(hooks.boxes.empty());
        EXPECT_EQ(g_PlayStage.m_strName, "before");
    }

    BLOCKINGREAD blocking;
};

// ---- a quit taken by the pump ----

struct WORKER {
    std::atomic<DWORD> nId{0};
    int nResult = -1;
    bool bQuitAgain = false;
    WPARAM nQuitCode = 0;
};
WORKER* s_lpWorker = nullptr;

unsigned __stdcall LoadOnWorker(void*)
{
    WORKER& w = *s_lpWorker;
    w.nId = GetCurrentThreadId();
    w.nResult = LoadStage(kFile, 0, &g_KeepStage);
    MSG msg;
    if (PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
        w.bQuitAgain = true;
        w.nQuitCode = msg.wParam;
    }
    return 0;
}

void PostQuitToWorker(DWORD) { PostThreadMessageA(s_lpWorker->nId, WM_QUIT, 7, 0); }

TEST_F(StageLoadWinTest, AQuitTakenByThePumpIsPostedAgainAndTheLoadGivenUp)
{
    WORKER worker;
    s_lpWorker = &worker;
    blocking.pfnOnRead = PostQuitToWorker;
    g_KeepStage.m_strName = "keep";
    cThread thread;
    ASSERT_EQ(thread.Start(LoadOnWorker, nullptr), 1);
    const DWORD nEnded = WaitForSingleObject(thread.m_hThread, ScaledMs(kTimeoutMs));
    if (nEnded != WAIT_OBJECT_0) ReportGaveUp("the worker's load to end", kTimeoutMs, __FILE__, __LINE__);
    ASSERT_EQ(nEnded, WAIT_OBJECT_0) << "the worker's load did not end";
    thread.Exit();
    s_lpWorker = nullptr;

    EXPECT_EQ(worker.nResult, 0);
    // The worker's own loop still sees the quit, with its exit code.
    EXPECT_TRUE(worker.bQuitAgain);
    EXPECT_EQ(worker.nQuitCode, 7u);
    EXPECT_NE(ReadFileBytes("EC_Test.txt").find("msg.message == WM_QUIT"), std::string::npos);
    EXPECT_EQ(g_KeepStage.m_strName, "keep");
    ExpectStoppedCooperatively(worker.nId);
}

// ---- a close of the main window on its own thread ----

HWND s_hRecording = nullptr;

void PostUserAndClose(DWORD)
{
    PostMessageA(s_hRecording, WM_USER + 7, 0, 0);
    PostMessageA(s_hRecording, WM_CLOSE, 0, 0);
}

TEST_F(StageLoadWinTest, ACloseOfTheMainWindowIsKeptUntilTheLoadHasEnded)
{
    s_hRecording = MakeWindow("TsStageLoadRecording", RecordingProc);
    ASSERT_TRUE(s_hRecording);
    g_hMainWnd = s_hRecording;
    blocking.pfnOnRead = PostUserAndClose;

    EXPECT_EQ(LoadStage(kFile, 0, nullptr), 0);
    // Other messages were dispatched during the load; the close was not.
    EXPECT_EQ(s_messages, std::vector<UINT>{WM_USER + 7});
    ExpectStoppedCooperatively(GetCurrentThreadId());
    EXPECT_EQ(ReadFileBytes("EC_Test.txt").find("msg.message == WM_QUIT"), std::string::npos);

    // The close waits in the queue, once.
    MSG msg;
    EXPECT_TRUE(PeekMessageA(&msg, s_hRecording, WM_CLOSE, WM_CLOSE, PM_REMOVE));
    EXPECT_FALSE(PeekMessageA(&msg, s_hRecording, WM_CLOSE, WM_CLOSE, PM_REMOVE));
    DestroyWindow(s_hRecording);
    s_hRecording = nullptr;
}

TEST_F(StageLoadWinTest, WithoutQuitOrCloseTheStageIsReadOnTheLoaderThread)
{
    g_StageLoaderHooks.pfnOpenSource = OpenStageLoaderFile;
    PostThreadMessageA(GetCurrentThreadId(), WM_USER + 9, 0, 0);
    ASSERT_EQ(LoadStage(kFile, 0, &g_KeepStage), 1);
    EXPECT_EQ(g_PlayStage.m_strName, "A");
    EXPECT_EQ(g_KeepStage.m_strName, "A");
    EXPECT_EQ(thLoad.m_hThread, nullptr);
    // The thread message was taken off the queue on the way.
    MSG msg;
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, WM_USER + 9, WM_USER + 9, PM_REMOVE));
    EXPECT_TRUE(hooks.boxes.empty());
}

// ---- the game window closed while the game thread loads ----

std::atomic<int> s_nGameResult{-1};

unsigned __stdcall GameThreadLoad(void*)
{
    s_nGameResult = LoadStage(kFile, 1, &g_KeepStage);
    return 1;
}

HWND s_hGame = nullptr;
void CloseGameWindow(DWORD) { PostMessageA(s_hGame, WM_CLOSE, 0, 0); }

TEST_F(StageLoadWinTest, ClosingTheGameWindowDuringASlowLoadEndsTheLoadWithZero)
{
    s_hGame = MakeWindow("TsStageLoadGame", GameWndProcEntry);
    ASSERT_TRUE(s_hGame);
    g_hMainWnd = s_hGame;
    blocking.pfnOnRead = CloseGameWindow;
    s_nGameResult = -1;
    ASSERT_EQ(thGame.Start(GameThreadLoad, nullptr), 1);

    // The main thread's loop, as the Game runs it, until the window is gone.
    const DWORD nStart = GetTickCount();
    bool bQuit = false;
    while (GetTickCount() - nStart < ScaledMs(kTimeoutMs)) {
        MSG msg;
        if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                bQuit = true;
                break;
            }
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        } else {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        }
    }
    if (!bQuit) ReportGaveUp("the quit after the game window's close", kTimeoutMs, __FILE__, __LINE__);
    EXPECT_TRUE(bQuit) << "no quit came after the game window's close";
    EXPECT_FALSE(IsWindow(s_hGame));
    EXPECT_EQ(s_nGameResult.load(), 0);
    EXPECT_EQ(thGame.m_hThread, nullptr);
    ExpectStoppedCooperatively(0);
    g_GameWnd.m_bClosing = 0;
    s_hGame = nullptr;
}

// ---- requests ----

struct RECEIVED {
    UINT nMsg;
    WPARAM wParam;
    LPARAM lParam;
    int32_t bLoop;
};
std::vector<RECEIVED> s_received;

LRESULT CALLBACK RequestProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    if (nMsg < WMU_NAMEENTRY || nMsg > WMU_BGM) return DefWindowProcA(hWnd, nMsg, wParam, lParam);
    s_received.push_back({nMsg, wParam, lParam, g_bStageBgmLoop.load()});
    if (nMsg == WMU_NAMEENTRY) g_bNameEntered = 1;
    if (nMsg == WMU_SAVEREPLAY) {
        g_bMsgResult = 1;
        g_bMsgDone = 1;
    }
    return 0;
}

TEST_F(StageLoadWinTest, RequestsReachTheGameWindowAsItsMessages)
{
    HWND hWnd = MakeWindow("TsStageRequests", RequestProc);
    ASSERT_TRUE(hWnd);
    g_hMainWnd = hWnd;
    BindStageRequestsWin();
    s_received.clear();
    g_bStageBgmLoop = 0;

    PlaySE(1);
    PlaySystemSE(SE_STAGE_CLEAR);
    RequestBgm(5, 1);
    RequestBgm(0, 0);
    EXPECT_EQ(SendMainRequest(MAINREQUEST_NAMEENTRY, 0, 0), 0);
    EXPECT_EQ(SendMainRequest(MAINREQUEST_SAVEREPLAY, 2, 0), 1);
    g_pfnMainRequest = NoMainRequest;

    const RECEIVED expected[] = {{WMU_PLAYSE, 17, 0, 0},     {WMU_PLAYSE, 14, 0, 0},   {WMU_BGM, 4, 5, 1},
                                 {WMU_BGM, 4, 0, 0},         {WMU_NAMEENTRY, 0, 0, 0}, {WMU_SAVEREPLAY, 2, 0, 0}};
    ASSERT_EQ(s_received.size(), sizeof(expected) / sizeof(expected[0]));
    for (size_t i = 0; i < s_received.size(); i++) {
        EXPECT_EQ(s_received[i].nMsg, expected[i].nMsg) << i;
        EXPECT_EQ(s_received[i].wParam, expected[i].wParam) << i;
        EXPECT_EQ(s_received[i].lParam, expected[i].lParam) << i;
        EXPECT_EQ(s_received[i].bLoop, expected[i].bLoop) << i;
    }
    DestroyWindow(hWnd);
}

}  // namespace
