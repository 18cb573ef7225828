/*
 * Formats one failure line, cut to 127 characters, and writes it to both logs before asking for
 * the close.
 */
#include "base/containers.h"

#include "base/log/log.h"

#include <cstdio>

void CheckedAccessFailed(const char* lpFormat, int32_t nPos, int32_t nCount, int32_t nSize, int nCloseAction)
{
    char line[128];
    std::snprintf(line, sizeof(line), lpFormat, nPos, nCount, nSize);
    ErrorLog(line);
    ReportLogText(line);
    CloseMainWindow(nCloseAction);
}
