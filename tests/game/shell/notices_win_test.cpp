// The Game's notices to the Editor (start and exit, through the Game's own functions) under Wine:
// they reach the Editor's window in another process (a listener program beside this test) and never
// a window of the Game's own process that carries the same class and title, whichever of the two
// lies above the other.
#include "base/platform.h"
#include "game/shell/game_wnd.h"
#include "tests/support/process_support.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

const char kClass[] = "Tessaroy4";
const char kTitle[] = "テッサロイ4";

// What reached the window of this process.
std::vector<ULONG_PTR> s_vOwnKinds;

LRESULT CALLBACK OwnWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    if (nMsg == WM_COPYDATA) {
        s_vOwnKinds.push_back(reinterpret_cast<const COPYDATASTRUCT*>(lParam)->dwData);
        return TRUE;
    }
    return DefWindowProcA(hWnd, nMsg, wParam, lParam);
}

// The line the listener writes for a notice.
std::string NoticeLine(unsigned nKind, long nValue, HWND hFrom)
{
    char sz[96];
    snprintf(sz, sizeof(sz), "%u 4 %ld %llx\n", nKind, nValue,
             static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(hFrom)));
    return sz;
}

class GameNotices : public ::testing::Test {
protected:
    void SetUp() override
    {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = OwnWndProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = kClass;
        RegisterClassA(&wc);  // once for the whole program; later calls find it registered
        s_vOwnKinds.clear();
        m_savedMainWnd = g_hMainWnd.load();
    }
    void TearDown() override
    {
        g_hMainWnd = m_savedMainWnd;
        if (m_hOwn) DestroyWindow(m_hOwn);
        EndListener();
    }

    // The Game's own window: this process's main window, with the Editor's class and title.
    HWND CreateOwnWindow()
    {
        m_hOwn = CreateWindowA(kClass, kTitle, WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
        g_hMainWnd = m_hOwn;
        return m_hOwn;
    }

    // Starts the listener writing to the file; its window, null when it did not come.
    HWND StartListener(const std::string& out)
    {
        std::string cmd = "\"" + ProgramBesideTest("notice_listener.exe") + "\" \"" + out + "\"";
        STARTUPINFOA si = {};
        si.cb = sizeof(si);
        if (!CreateProcessA(nullptr, &cmd[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &m_pi))
            return nullptr;
        m_bListener = true;
        return WaitForWindow(m_pi.dwProcessId, kClass, kTitle, false);
    }

    // Closes the listener; its exit code (-1 when it had to be ended by force).
    int EndListener()
    {
        if (!m_bListener) return 0;
        m_bListener = false;
        if (HWND h = FindProcessWindow(m_pi.dwProcessId, kClass, nullptr)) PostMessageA(h, WM_CLOSE, 0, 0);
        int nCode = WaitExitCode(m_pi.hProcess);
        if (nCode < 0) {
            TerminateProcess(m_pi.hProcess, 1);
            WaitForSingleObject(m_pi.hProcess, ScaledMs(10000));
        }
        CloseHandle(m_pi.hThread);
        CloseHandle(m_pi.hProcess);
        return nCode;
    }

    cTempDir m_dir;
    HWND m_hOwn = nullptr;
    PROCESS_INFORMATION m_pi = {};
    bool m_bListener = false;
    void* m_savedMainWnd = nullptr;
};

// Without an Editor the notices go nowhere: not to the Game's own window, which a lookup by class
// and title alone finds, and the calls return at once.
TEST_F(GameNotices, WithoutAnEditorNoWindowOfTheGameTakesThem)
{
    NotifyEditorStart(1);  // no window of the class at all
    HWND hOwn = CreateOwnWindow();
    ASSERT_NE(hOwn, nullptr);
    ASSERT_EQ(FindWindowA(kClass, kTitle), hOwn);
    NotifyEditorStart(1);
    NotifyEditorExit(1);
    PumpFor(100);
    EXPECT_TRUE(s_vOwnKinds.empty());
}

// With the Editor in another process, the start notice (kind 1) and the exit notice (kind 0) reach
// it with their 4-byte values and the Game's window as the sender, whether the Game's own window
// lies above the Editor's (where a lookup by class and title would take the Game's own) or below.
TEST_F(GameNotices, GoToTheEditorOfAnotherProcess)
{
    struct ORDERCASE {
        const char* lpName;
        bool bOwnAbove;
    };
    const ORDERCASE cases[] = {{"the Game's window above", true}, {"the Game's window below", false}};
    int nRun = 0;
    for (const ORDERCASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        s_vOwnKinds.clear();
        const std::string out = m_dir / ("notices" + std::to_string(nRun++) + ".txt");
        if (!c.bOwnAbove) {
            ASSERT_NE(CreateOwnWindow(), nullptr);
        }
        HWND hEditor = StartListener(out);
        ASSERT_NE(hEditor, nullptr);
        if (c.bOwnAbove) {
            ASSERT_NE(CreateOwnWindow(), nullptr);
        }
        // The order the case is about: the upper of the two is the one a lookup by class and title finds.
        ASSERT_EQ(FindWindowA(kClass, kTitle), c.bOwnAbove ? m_hOwn : hEditor);

        NotifyEditorStart(5);
        NotifyEditorExit(-9);
        EXPECT_EQ(ReadFileBytes(out), NoticeLine(1, 5, m_hOwn) + NoticeLine(0, -9, m_hOwn));
        PumpFor(50);
        EXPECT_TRUE(s_vOwnKinds.empty());

        EXPECT_EQ(EndListener(), 0) << "the listener's exit code (-1: it did not end on its close)";
        // With the Editor gone, nothing more is written and the Game's window still takes nothing.
        NotifyEditorExit(1);
        EXPECT_EQ(ReadFileBytes(out), NoticeLine(1, 5, m_hOwn) + NoticeLine(0, -9, m_hOwn));
        EXPECT_TRUE(s_vOwnKinds.empty());
        DestroyWindow(m_hOwn);
        m_hOwn = nullptr;
    }
}

}  // namespace
