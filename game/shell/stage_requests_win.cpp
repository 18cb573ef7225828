#include "game/shell/stage_requests_win.h"

#include "game/shell/game_wnd.h"
#include "game/stage/requests.h"

static_assert(MAINREQUEST_NAMEENTRY == WMU_NAMEENTRY, "request numbers are the window's messages");
static_assert(MAINREQUEST_SAVEREPLAY == WMU_SAVEREPLAY, "request numbers are the window's messages");
static_assert(MAINREQUEST_PLAYSE == WMU_PLAYSE, "request numbers are the window's messages");
static_assert(MAINREQUEST_BGM == WMU_BGM, "request numbers are the window's messages");

namespace {

int32_t SendToGameWindow(const MAINREQUEST& r)
{
    const WPARAM wParam = static_cast<WPARAM>(static_cast<intptr_t>(r.nParam1));
    const LPARAM lParam = static_cast<LPARAM>(r.nParam2);
    switch (r.nRequest) {
    case MAINREQUEST_NAMEENTRY:
        return RequestMainThread(WMU_NAMEENTRY, wParam, lParam, &g_bNameEntered);
    case MAINREQUEST_SAVEREPLAY:
        return RequestMainThread(WMU_SAVEREPLAY, wParam, lParam, &g_bMsgDone);
    case MAINREQUEST_PLAYSE:
        return RequestMainThread(WMU_PLAYSE, wParam, lParam, nullptr);
    case MAINREQUEST_BGM:
        // The loop flag is read by the window procedure while it handles the message.
        g_bStageBgmLoop = r.nValue;
        return RequestMainThread(WMU_BGM, wParam, lParam, nullptr);
    }
    return 0;
}

}  // namespace

void BindStageRequestsWin() { g_pfnMainRequest = SendToGameWindow; }
