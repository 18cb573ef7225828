#include "game/shell/stage_requests_win.h"

#include "game/shell/game_wnd.h"
#include "game/stage/scene/requests.h"

namespace {

// The stage's request numbers and the window's messages are two enumerations, compared as numbers.
constexpr bool IsWindowMessage(int nRequest, int nMessage) { return nRequest == nMessage; }

static_assert(IsWindowMessage(MAINREQUEST_NAMEENTRY, WMU_NAMEENTRY), "request numbers are the window's messages");
static_assert(IsWindowMessage(MAINREQUEST_SAVEREPLAY, WMU_SAVEREPLAY), "request numbers are the window's messages");
static_assert(IsWindowMessage(MAINREQUEST_PLAYSE, WMU_PLAYSE), "request numbers are the window's messages");
static_assert(IsWindowMessage(MAINREQUEST_BGM, WMU_BGM), "request numbers are the window's messages");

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
