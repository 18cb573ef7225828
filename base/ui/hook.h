// The keyboard hook of the framework dialogs. Keys go to the control that has the focus, so one
// keyboard hook on the user-interface thread re-posts the keys of the active framework window to
// that window: navigation keys as message 2024 (WM_NAVKEY), others as WM_KEYDOWN and WM_KEYUP.
// Text being composed with the input method is left alone.
#pragma once
#include "base/key_route.h"

#include <windows.h>

class cHook {
public:
    HWND m_hWnd = nullptr;  // the window it belongs to
    int32_t m_nMode = 0;    // 0 modal dialog, 1 modeless

    virtual ~cHook() {}

    // Stores both and sets the window property "cHook" to this object; installs the thread's
    // keyboard hook when none is installed yet. True when the hook is (or already was) installed.
    bool Set(HWND hWnd, int32_t nMode);
    static LRESULT CALLBACK HookProc(int nCode, WPARAM wParam, LPARAM lParam);
    static bool IsNavKey(uint32_t nVirtKey) { return ::IsNavKey(nVirtKey); }
};

// The Control-held flag: 1 between a Control key-down and the next Control key-up the hook saw.
extern int32_t g_bHookControlHeld;

// Removes the hook (shut-down).
void UnhookAll();
