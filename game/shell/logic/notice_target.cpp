/*
 * Walks the windows in the given order, skipping null handles and the caller's own.
 */
#include "game/shell/logic/notice_target.h"

uintptr_t PickNoticeTarget(const std::vector<NOTICEWINDOW>& vWindows, uint32_t nOwnProcessId)
{
    for (const NOTICEWINDOW& w : vWindows)
        if (w.nWindow && w.nProcessId != nOwnProcessId) return w.nWindow;
    return 0;
}
