// Starts the real programs in a fresh project folder and checks their start-up.
#include "tests/support/process_support.h"
#include "tests/support/test_support.h"

#include <windows.h>

#include <cstring>
#include <filesystem>

namespace {

// Carries the search terms into the window enumeration and the result back out, since the callback
// receives a single LPARAM.
struct FINDWINDOW {
    DWORD nPid;
    const char* lpClass;
    HWND hFound;
};

// Needs both the process and the class to match, because other processes may have windows of the
// same class. Returning FALSE ends the enumeration at the first match.
BOOL CALLBACK FindProc(HWND hWnd, LPARAM lParam)
{
    FINDWINDOW* find = reinterpret_cast<FINDWINDOW*>(lParam);
    DWORD pid = 0;
    GetWindowThreadProcessId(hWnd, &pid);
    char cls[64] = "";
    GetClassNameA(hWnd, cls, sizeof(cls));
    if (pid == find->nPid && std::strcmp(cls, find->lpClass) == 0) {
        find->hFound = hWnd;
        return FALSE;
    }
    return TRUE;
}

// The first top-level window of the process with that class, waiting up to kTimeoutMs (a quiet
// machine's; WaitFor stretches it).
HWND WaitForWindow(DWORD nPid, const char* lpClass, const char* lpFile = __builtin_FILE(),
                   int nLine = __builtin_LINE())
{
    FINDWINDOW find{nPid, lpClass, nullptr};
    WaitFor(
        (std::string("a window of class ") + lpClass + " of process " + std::to_string(nPid)).c_str(),
        [&] {
            // Cleared on each poll, so the result always comes from the latest enumeration.
            find.hFound = nullptr;
            // The return value is ignored: EnumWindows also returns zero when the callback stops
            // it on a match, so hFound is what counts.
            EnumWindows(FindProc, reinterpret_cast<LPARAM>(&find));
            return find.hFound != nullptr;
        },
        kTimeoutMs, lpFile, nLine);
    return find.hFound;
}

// Starts the program with the given folder as its current directory. The caller owns both returned
// handles; WaitExit closes them.
PROCESS_INFORMATION Launch(const std::string& exe, const std::string& folder)
{
    STARTUPINFOA si = {};
    si.cb = sizeof(si);
    PROCESS_INFORMATION pi = {};
    // Quoted so that a path with blanks stays one argument.
    std::string cmd = "\"" + exe + "\"";
    EXPECT_TRUE(CreateProcessA(exe.c_str(), &cmd[0], nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &si, &pi))
        << exe;
    return pi;
}

// Waits for the process, ends it if the wait gave no exit code, and closes both handles, so pi
// must not be used afterwards.
DWORD WaitExit(PROCESS_INFORMATION& pi, const char* lpFile = __builtin_FILE(), int nLine = __builtin_LINE())
{
    const int nCode = WaitExitCode(pi.hProcess, kTimeoutMs, lpFile, nLine);
    if (nCode == -1) TerminateProcess(pi.hProcess, 998);
    const DWORD code = nCode == -1 ? 999 : static_cast<DWORD>(nCode);
    CloseHandle(pi.hProcess);
    CloseHandle(pi.hThread);
    return code;
}

struct PROGRAM {
    const char* lpExe;
    const char* lpReport;
    const char* lpTitle;
};

class Programs : public ::testing::TestWithParam<PROGRAM> {};

TEST_P(Programs, StartLogOneInstanceAndClose)
{
    const PROGRAM& p = GetParam();
    cTempDir dir;
    std::string exe = dir / p.lpExe;
    // The program is copied so that it runs, and leaves its report, in the test's own folder.
    ASSERT_TRUE(CopyFileA((std::string(TS_PROGRAM_DIR) + "/" + p.lpExe).c_str(), exe.c_str(), FALSE));

    PROCESS_INFORMATION first = Launch(exe, dir.Path());
    HWND hWnd = WaitForWindow(first.dwProcessId, "Tessaroy4");
    ASSERT_NE(hWnd, nullptr) << "no main window of the first start";
    char title[64] = "";
    GetWindowTextA(hWnd, title, sizeof(title));
    EXPECT_STREQ(title, p.lpTitle);

    // Read only once the main window exists, so the test relies on the report being written before
    // that window appears.
    std::string report = ReadFileBytes(dir / p.lpReport);
    // rfind with position 0 tests just the start of the text. The labels below include the
    // preceding line break, so each must begin a line.
    EXPECT_EQ(report.rfind("App : ver 420\r\nOS : ", 0), 0u) << report;
    for (const char* line : {"\r\nDirectX : ", "\r\nCPU : ", "\r\nMem Total : ", "\r\nVir Free : ", "\r\nHD Free : "})
        EXPECT_NE(report.find(line), std::string::npos) << line;

    // A second start tells the user and ends; the first runs on.
    PROCESS_INFORMATION second = Launch(exe, dir.Path());
    // "#32770" is the system's window class for dialogs, which message boxes use too.
    HWND hBox = WaitForWindow(second.dwProcessId, "#32770");
    ASSERT_NE(hBox, nullptr) << "no box of the second start";
    char caption[64] = "", text[64] = "";
    // The box may be found before its caption and its text are set.
    WaitFor("the caption and text of the second start's box", [&] {
        GetWindowTextA(hBox, caption, sizeof(caption));
        if (HWND hText = GetDlgItem(hBox, 0xFFFF)) GetWindowTextA(hText, text, sizeof(text));
        // Also stops when the box has disappeared, so that a closed box does not use up the whole
        // timeout.
        return (caption[0] && text[0]) || !IsWindow(hBox);
    });
    EXPECT_STREQ(caption, "二重起動");
    EXPECT_STREQ(text, "既に起動しています");
    // Posts what a click on OK would send; the box closes and the second process can end.
    PostMessageA(hBox, WM_COMMAND, IDOK, 0);
    EXPECT_EQ(WaitExit(second), 0u) << "the second start's exit code (998: it did not end after its box)";
    // The second start and its end must leave the first one's window alone.
    EXPECT_TRUE(IsWindow(hWnd));

    PostMessageA(hWnd, WM_CLOSE, 0, 0);
    EXPECT_EQ(WaitExit(first), 0u) << "the first start's exit code (998: it did not end on its close)";
}

INSTANTIATE_TEST_SUITE_P(Both, Programs,
                         // (The Editor starts only on a project: its start-up has tests of its own.)
                         ::testing::Values(PROGRAM{"Game.exe", "Report_Game.txt", ""}),
                         [](const ::testing::TestParamInfo<PROGRAM>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // four characters of ".exe" are cut off: "Game.exe" becomes "Game".
                             return std::string(info.param.lpExe).substr(0, std::strlen(info.param.lpExe) - 4);
                         });

}  // namespace
