// The Game's screen layer opened for pixel tests under Wine: 640 x 480 at 32 bits in a window that
// is never shown, with the standard surfaces, in one of the two back ends; opened once per test
// suite and closed again.
#pragma once
#include "base/platform.h"
#include "game/media/screen.h"
#include "game/shell/core/std_bitmaps.h"

#include <windows.h>

inline void PumpTestMessages()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
}

class cHiddenScreen {
public:
    // lpClass: the window class of the test program (registered here).
    bool Open(const char* lpClass, int bDirect3D)
    {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = DefWindowProcA;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = lpClass;
        RegisterClassA(&wc);
        m_hWnd = CreateWindowA(lpClass, "", WS_POPUP, 0, 0, WIDTH, HEIGHT, nullptr, nullptr, wc.hInstance, nullptr);
        g_hMainWnd = m_hWnd;
        PumpTestMessages();
        m_bOpen = m_hWnd && DDInit(bDirect3D, m_hWnd, WIDTH, HEIGHT, 32, 0, 1, 1, 60, 0, g_StdSurfaces,
                                   g_StdBitmapTable, STD_SURFACE_COUNT);
        return m_bOpen;
    }
    void Close()
    {
        if (m_bOpen) DDUnInit();
        m_bOpen = false;
        if (m_hWnd) DestroyWindow(m_hWnd);
        m_hWnd = nullptr;
        g_hMainWnd = nullptr;
        PumpTestMessages();
    }
    bool IsOpen() const { return m_bOpen; }

    enum { WIDTH = 640, HEIGHT = 480 };

private:
    HWND m_hWnd = nullptr;
    bool m_bOpen = false;
};
