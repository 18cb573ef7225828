#include "base/containers.h"
#include "base/log/log.h"
#include "base/thread.h"
#include "base/ui/win_platform.h"
#include "tests/support/test_support.h"
#include "tests/support/test_waits.h"

#include <atomic>

namespace {

class ThreadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        report = dir / "Report.txt";
        ASSERT_EQ(InitReportLog(report.c_str()), 1);
        InitErrorLog(1, (dir / "EC.txt").c_str());
    }
    void TearDown() override { InitErrorLog(0, ""); }
    cTempDir dir;
    std::string report;
};

struct WORK {
    std::atomic<int> nLoops{0};
    std::atomic<bool> bCleanedUp{false};
    std::string busyUntilLogged;  // when set: stays busy until the report log holds this text
};

// Works until asked to stop, then cleans up (as a thread holding a file or the heap must). A busy
// thread gives up waiting for its text after 30 s on a quiet machine (stretched: test_waits.h).
unsigned __stdcall CooperativeProc(void* p)
{
    WORK* work = static_cast<WORK*>(p);
    DWORD start = GetTickCount();
    const DWORD nBusyMs = ScaledMs(30000);
    bool bGaveUp = false;
    for (;;) {
        work->nLoops++;
        bool bBusy = !work->busyUntilLogged.empty() && !bGaveUp &&
                     ReadFileBytes(GetReportLogPath()).find(work->busyUntilLogged) == std::string::npos;
        if (bBusy && GetTickCount() - start >= nBusyMs) {
            ReportGaveUp(("the report log to hold \"" + work->busyUntilLogged + "\"").c_str(), 30000, __FILE__,
                         __LINE__);
            bGaveUp = true;
            bBusy = false;
        }
        if (!bBusy && ThreadShouldQuit()) break;
        Sleep(1);
    }
    work->bCleanedUp = true;
    return 0;
}

// Never looks at its queue.
unsigned __stdcall DeafProc(void* p)
{
    WORK* work = static_cast<WORK*>(p);
    for (;;) {
        work->nLoops++;
        Sleep(1);
    }
    return 0;
}

TEST_F(ThreadTest, ExitOnAnEmptyObjectDoesNothing)
{
    cThread t;
    t.Exit();
    EXPECT_EQ(t.m_hThread, nullptr);
    EXPECT_FALSE(FileExists(dir / "EC.txt"));
}

TEST_F(ThreadTest, CooperativeThreadStopsAndCleansUp)
{
    WORK work;
    cThread t;
    ASSERT_EQ(t.Start(CooperativeProc, &work), 1);
    while (work.nLoops < 3) Sleep(1);
    t.Exit();
    EXPECT_TRUE(work.bCleanedUp);
    EXPECT_EQ(t.m_hThread, nullptr);
    EXPECT_EQ(ReadFileBytes(dir / "EC.txt"), "Exit A\r\nExit B\r\nExit C\r\nExit D\r\nExit E\r\n");
    // The object can be started again.
    WORK again;
    ASSERT_EQ(t.Start(CooperativeProc, &again), 1);
    t.Exit();
    EXPECT_TRUE(again.bCleanedUp);
}

TEST_F(ThreadTest, SlowThreadIsWaitedForNotKilled)
{
    WORK work;
    work.busyUntilLogged = "still waiting";  // busy past the first 200 polls, however long they take
    cThread t;
    ASSERT_EQ(t.Start(CooperativeProc, &work), 1);
    t.Exit();
    EXPECT_TRUE(work.bCleanedUp);
    EXPECT_NE(ReadFileBytes(report).find("still waiting"), std::string::npos);
}

TEST_F(ThreadTest, TerminableThreadThatNeverStopsIsEndedAndLogged)
{
    WORK work;
    cThread t;
    ASSERT_EQ(t.Start(DeafProc, &work, true), 1);
    DWORD start = GetTickCount();
    t.Exit();
    EXPECT_LT(GetTickCount() - start, ScaledMs(5000));
    EXPECT_EQ(t.m_hThread, nullptr);
    EXPECT_NE(ReadFileBytes(report).find("ended by force"), std::string::npos);
}

unsigned __stdcall BadAccessProc(void*)
{
    cVector<int32_t, cAppClose> v{1, 2};
    return static_cast<unsigned>(v[5]);
}

TEST_F(ThreadTest, CheckedAccessOnAWorkerPostsTheClose)
{
    BindWindowsPlatform();
    HWND hWnd = CreateWindowA("STATIC", "main", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(hWnd, nullptr);
    g_hMainWnd = hWnd;

    cThread t;
    ASSERT_EQ(t.Start(BadAccessProc, nullptr), 1);
    t.Wait();
    EXPECT_TRUE(IsWindow(hWnd));  // not destroyed from the worker
    MSG msg;
    EXPECT_TRUE(PeekMessageA(&msg, hWnd, WM_CLOSE, WM_CLOSE, PM_REMOVE));

    // On the owning thread the application variant destroys at once.
    cVector<int32_t, cAppClose> v{1};
    EXPECT_EQ(v[-1], 1);
    EXPECT_FALSE(IsWindow(hWnd));
    EXPECT_EQ(ReadFileBytes(report), "err V[5] ( 2 , 4 )\r\nerr V[-1] ( 1 , 4 )\r\n");
    g_hMainWnd = nullptr;
    g_Platform = DefaultPlatformHooks();
}

}  // namespace
