/*
 * Runs this test program again as a child process on a named Wine desktop and judges it by its
 * exit code. The desktop's size is written to the registry before the desktop is created; then the
 * child starts there, and the parent waits, ending a child that takes too long.
 */
#include "tests/game/media/screen/virtual_desktop.h"
#include "tests/support/test_waits.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

bool UnderWine()
{
    HMODULE hNtdll = GetModuleHandleA("ntdll.dll");
    return hNtdll && GetProcAddress(hNtdll, "wine_get_version");
}

void RunChildOnVirtualDesktop(const char* lpDesktop, const char* lpChildVar, const char* lpFilter)
{
    HKEY hKey = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Wine\\Explorer\\Desktops", 0, nullptr, 0, KEY_WRITE,
                              nullptr, &hKey, nullptr),
              ERROR_SUCCESS);
    // The length includes the terminating zero: 8 characters plus 1.
    RegSetValueExA(hKey, lpDesktop, 0, REG_SZ, reinterpret_cast<const BYTE*>("1024x768"), 9);
    RegCloseKey(hKey);
    HDESK hDesk = CreateDesktopA(lpDesktop, nullptr, nullptr, 0, GENERIC_ALL, nullptr);
    ASSERT_NE(hDesk, nullptr);
    char szExe[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, szExe, MAX_PATH);
    std::string cmd = std::string("\"") + szExe + "\" --gtest_filter=" + lpFilter;
    // The child copies the environment when it is created, so the variable is needed only around
    // CreateProcessA.
    SetEnvironmentVariableA(lpChildVar, "1");
    STARTUPINFOA si = {};
    si.cb = sizeof(si);
    si.lpDesktop = const_cast<char*>(lpDesktop);
    PROCESS_INFORMATION pi = {};
    const BOOL bStarted = CreateProcessA(nullptr, &cmd[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi);
    SetEnvironmentVariableA(lpChildVar, nullptr);
    if (!bStarted) {
        CloseDesktop(hDesk);
        FAIL() << "cannot start " << cmd;
    }
    const DWORD nWait = WaitForSingleObject(pi.hProcess, ScaledMs(120000));
    if (nWait != WAIT_OBJECT_0) ReportGaveUp("the full-screen child test program to end", 120000, __FILE__, __LINE__);
    DWORD nExit = 1;
    // Read before the child is ended: one still running gives STILL_ACTIVE, which is not 0 either.
    GetExitCodeProcess(pi.hProcess, &nExit);
    if (nWait != WAIT_OBJECT_0) TerminateProcess(pi.hProcess, 1);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    CloseDesktop(hDesk);
    EXPECT_EQ(nWait, WAIT_OBJECT_0);
    EXPECT_EQ(nExit, 0u) << "the full-screen cases failed (their output is above)";
}
