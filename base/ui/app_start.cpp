/*
 * Opens the logs and takes the named mutex that admits one instance of a program.
 */
#include "base/ui/app_start.h"

#include "base/fs.h"
#include "base/log/log.h"
#include "base/log/sysinfo.h"
#include "base/paths.h"
#include "base/strings.h"

const char kAppVersionText[] = "420";

bool StartLogs(const char* lpReportName, const char* lpErrorName)
{
    InitErrorLog(0, lpErrorName);
    char path[PATH_BUF];
    CopyInto(path, sizeof(path), lpReportName);
    MakeFullPath(path);
    if (!InitReportLog(path)) return false;
    ReportLog("App : ver %s", kAppVersionText);
    ReportSystemInfo();
    return true;
}

HANDLE TakeInstanceMutex(const char* lpName)
{
    HANDLE hMutex = CreateMutexA(nullptr, FALSE, lpName);
    // CreateMutexA also returns a valid handle for an existing mutex, so only the error code, read
    // before another call changes it, tells the two cases apart.
    if (hMutex && GetLastError() == ERROR_ALREADY_EXISTS) {
        CloseHandle(hMutex);
        hMutex = nullptr;
        MessageBoxA(nullptr, "既に起動しています", "二重起動", MB_OK);
    }
    return hMutex;
}
