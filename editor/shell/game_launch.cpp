/*
 * Starts a program through the shell and keeps at most one process handle, which is polled for the
 * program's end and closed on release or before the next launch.
 */
#include "editor/shell/game_launch.h"

#include <windows.h>
#include <shellapi.h>

namespace {

HANDLE s_hGameProcess = nullptr;

}  // namespace

intptr_t LaunchGame(void* hFrame, const char* lpProgram, const char* lpParameters)
{
    ReleaseGameProcess();
    SHELLEXECUTEINFOA sei = {};
    sei.cbSize = sizeof sei;
    sei.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI;
    sei.hwnd = static_cast<HWND>(hFrame);
    sei.lpVerb = "open";
    sei.lpFile = lpProgram;
    sei.lpParameters = lpParameters;
    sei.nShow = SW_SHOW;
    const BOOL bStarted = ShellExecuteExA(&sei);
    const intptr_t nResult = reinterpret_cast<intptr_t>(sei.hInstApp);
    if (!bStarted) {
        if (sei.hProcess) CloseHandle(sei.hProcess);
        // Callers take more than 32 as success, so a failed start must not return such a value.
        return nResult > 32 ? 0 : nResult;
    }
    // The shell can succeed without giving a process handle; GameProcessEnded then stays false.
    s_hGameProcess = sei.hProcess;
    return nResult;
}

bool GameProcessEnded()
{
    // A timeout of 0 only polls, so the caller is never blocked.
    if (!s_hGameProcess || WaitForSingleObject(s_hGameProcess, 0) != WAIT_OBJECT_0) return false;
    ReleaseGameProcess();
    return true;
}

void ReleaseGameProcess()
{
    if (s_hGameProcess) CloseHandle(s_hGameProcess);
    s_hGameProcess = nullptr;
}
