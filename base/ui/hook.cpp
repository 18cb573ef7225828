/*
 * Watches the thread's keyboard messages through a single shared hook and posts copies of chosen
 * keys to the active window. Set ties an object to its window by a property; HookProc finds the
 * object again from the active window and lets KeyRoute decide what to post.
 */
#include "base/ui/hook.h"

#include "base/log/msgbox.h"

#include <imm.h>

int32_t g_bHookControlHeld = 0;

namespace {

HHOOK s_hHook = nullptr;
const char kHookProp[] = "cHook";

// True while the input method composes text in the window; a missing input context counts as no
// composition.
bool IsComposing(HWND hWnd)
{
    HIMC hImc = ImmGetContext(hWnd);
    if (!hImc) {
        DebugBoxF("Err ImmGetContext");
        return false;
    }
    // With no buffer the call only returns the length in bytes; an error code is negative and so
    // counts as no composition.
    bool bComposing = ImmGetCompositionStringA(hImc, GCS_COMPSTR, nullptr, 0) > 0;
    ImmReleaseContext(hWnd, hImc);
    return bComposing;
}

}  // namespace

bool cHook::Set(HWND hWnd, int32_t nMode)
{
    m_hWnd = hWnd;
    m_nMode = nMode;
    SetPropA(hWnd, kHookProp, this);
    if (!s_hHook) s_hHook = SetWindowsHookExA(WH_KEYBOARD, HookProc, nullptr, GetCurrentThreadId());
    return s_hHook != nullptr;
}

LRESULT CALLBACK cHook::HookProc(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode == HC_ACTION) {
        HWND hActive = GetActiveWindow();
        cHook* lpHook = hActive ? static_cast<cHook*>(GetPropA(hActive, kHookProp)) : nullptr;
        // A property left on a window that the object no longer belongs to is ignored.
        if (lpHook && lpHook->m_hWnd == hActive) {
            uint32_t nKey = static_cast<uint32_t>(wParam);
            // Bit 31 of lParam is set when the key is being released.
            bool bReleased = (static_cast<uint32_t>(lParam) & 0x80000000u) != 0;
            // The input method is asked only for keys whose routing depends on it.
            bool bComposing = KeyNeedsComposition(nKey, bReleased) && IsComposing(hActive);
            int nPost = KeyRoute(nKey, bReleased, bComposing, lpHook->m_nMode, g_bHookControlHeld);
            if (nPost & KEYPOST_NAV) PostMessageA(hActive, WM_NAVKEY, wParam, lParam);
            if (nPost & KEYPOST_KEYDOWN) PostMessageA(hActive, WM_KEYDOWN, wParam, lParam);
            if (nPost & KEYPOST_KEYUP) PostMessageA(hActive, WM_KEYUP, wParam, lParam);
        }
    }
    // The key is passed on in every case, so the posted messages come in addition to its normal
    // delivery.
    return CallNextHookEx(s_hHook, nCode, wParam, lParam);
}

void UnhookAll()
{
    if (s_hHook) UnhookWindowsHookEx(s_hHook);
    s_hHook = nullptr;
}
