// A registered window of the Editor for the dialog tests: a plain popup window in a framework
// window object, which a modal dialog or the busy notice disables while it runs.
#pragma once
#include "base/ui/wnd.h"

#include <windows.h>

struct REGWND {
    cWnd wnd;
    explicit REGWND(int x = 50, int y = 50)
    {
        wnd.m_hWnd = CreateWindowExA(0, "STATIC", "registered", WS_POPUP | WS_VISIBLE | WS_CAPTION, x, y, 200, 150,
                                     nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    }
    ~REGWND() { DestroyWindow(wnd.m_hWnd); }
    REGWND(const REGWND&) = delete;
    REGWND& operator=(const REGWND&) = delete;
};
