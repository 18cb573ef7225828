/*
 * Appends the video memory and monitor frequency of the open DirectDraw screen to the report log,
 * asking the driver afresh on each call.
 */
#include "game/media/video_info.h"

#include "base/log/log.h"
#include "game/media/screen.h"

#include <cstdio>

int ReportVideoInfo()
{
    FILE* fp = OpenReportLogForAppend();
    if (!fp) return 0;
    if (g_lpDD) {
        DDSCAPS2 caps = {};
        caps.dwCaps = DDSCAPS_VIDEOMEMORY;
        DWORD dwTotal = 0, dwFree = 0;
        // A query that fails is reported as zero, so its lines still appear in the log.
        if (FAILED(g_lpDD->GetAvailableVidMem(&caps, &dwTotal, &dwFree))) dwTotal = dwFree = 0;
        DWORD dwRate = 0;
        if (FAILED(g_lpDD->GetMonitorFrequency(&dwRate))) dwRate = 0;
        std::fprintf(fp, "VRAM Total : %.3fMB\r\n", dwTotal / (1024.0 * 1024.0));
        std::fprintf(fp, "VRAM Free : %.3fMB\r\n", dwFree / (1024.0 * 1024.0));
        std::fprintf(fp, "RR : %u\r\n", static_cast<unsigned>(dwRate));
    }
    std::fclose(fp);
    return 1;
}
