/*
 * Recognises value changes by comparing the control id first, then the notification code expected
 * for the control's kind.
 */
#include "base/change_notify.h"

#include "base/dlg_route.h"

namespace {
// The change notifications (high word of a WM_COMMAND's wParam).
enum : uint32_t { CHANGE_BN_CLICKED = 0, CHANGE_EN_CHANGE = 0x300, CHANGE_SELCHANGE = 1 };
}  // namespace

bool IsChangeNotify(int32_t nKind, uint16_t nId, uintptr_t wParam)
{
    if ((wParam & 0xFFFF) != nId) return false;
    // For wParam 0x03000065 the id is 0x65 and the code 0x300, which matches an edit but not a
    // list.
    const uint32_t nCode = static_cast<uint32_t>((wParam >> 16) & 0xFFFF);
    switch (nKind) {
    case CTRL_BUTTON:
    case CTRL_CHECK:
        return nCode == CHANGE_BN_CLICKED;
    case CTRL_EDITVAL:
    case CTRL_EDITTEXT:
        return nCode == CHANGE_EN_CHANGE;
    case CTRL_COMBO:
    case CTRL_LIST:
        return nCode == CHANGE_SELCHANGE;
    default:
        return false;
    }
}
