// The Game's screen layer opened for pixel tests under Wine: 640 x 480 at 32 bits in a window that
// is never shown, with the standard surfaces, in one of the two back ends; opened once per test
// suite and closed again.
#pragma once
#include "base/platform.h"
#include "game/media/lock.h"
#include "game/media/screen.h"
#include "game/play/std_bitmaps.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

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

// The back buffer as presented (Direct3D first copies its render-target texture back): its
// 640 x 480 pixels as 0xRRGGBB, row by row from the top; empty when it cannot be read.
inline std::vector<uint32_t> ShownPixels()
{
    enum { W = cHiddenScreen::WIDTH, H = cHiddenScreen::HEIGHT };
    DDSetRenderTargetMode(0);
    std::vector<uint32_t> v;
    DDLOCKDATA lock;
    if (!DDLockSurface(&lock, &BackBuffer, 32)) return v;
    const DDPIXELVIEW view = DDLockView(lock);
    if (view.m_nWidth >= W && view.m_nHeight >= H)
        for (int y = 0; y < H; y++)
            for (int x = 0; x < W; x++) v.push_back(PixelRow32(view, y)[x] & 0xFFFFFF);
    DDUnlockSurface(&lock);
    return v;
}

// The two screen back ends as a typed test's parameter (0 DirectDraw, 1 Direct3D) and their names.
using SCREENBACKENDS = ::testing::Types<std::integral_constant<int, 0>, std::integral_constant<int, 1>>;
class ScreenBackendNames {
public:
    template <class T>
    static std::string GetName(int)
    {
        return T::value ? "Direct3D" : "DirectDraw";
    }
};
