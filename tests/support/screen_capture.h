// The screen as the user sees it, for the tests that read what another process drew: a rectangle
// of the screen copied through the screen's device context (a control's own device context in
// another process cannot be read from here).
#pragma once
#include <windows.h>

#include <cstdint>
#include <vector>

// Pixels of a screen rectangle as 0xRRGGBB, rows from the top.
struct SCREENSHOT {
    int x = 0, y = 0, w = 0, h = 0;
    std::vector<uint32_t> px;
    uint32_t At(int sx, int sy) const { return px[static_cast<size_t>(sy - y) * w + (sx - x)]; }
    // How many pixels have a colour other than rgb.
    int CountOther(uint32_t rgb) const
    {
        int n = 0;
        for (uint32_t c : px) n += c != rgb;
        return n;
    }
};

inline SCREENSHOT CaptureScreen(const RECT& rc)
{
    SCREENSHOT s;
    s.x = rc.left;
    s.y = rc.top;
    s.w = rc.right - rc.left;
    s.h = rc.bottom - rc.top;
    if (s.w <= 0 || s.h <= 0) return s;
    HDC hScreen = GetDC(nullptr);
    HDC hMem = CreateCompatibleDC(hScreen);
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = s.w;
    bi.bmiHeader.biHeight = -s.h;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void* lpBits = nullptr;
    HBITMAP hBitmap = CreateDIBSection(hMem, &bi, DIB_RGB_COLORS, &lpBits, nullptr, 0);
    HGDIOBJ hOld = SelectObject(hMem, hBitmap);
    BitBlt(hMem, 0, 0, s.w, s.h, hScreen, s.x, s.y, SRCCOPY);
    GdiFlush();
    const uint32_t* p = static_cast<const uint32_t*>(lpBits);
    if (p) s.px.assign(p, p + static_cast<size_t>(s.w) * s.h);
    for (uint32_t& c : s.px) c &= 0xFFFFFF;
    SelectObject(hMem, hOld);
    DeleteObject(hBitmap);
    DeleteDC(hMem);
    ReleaseDC(nullptr, hScreen);
    return s;
}

// A window's client area on the screen (a control as the screen shows it, without its border).
inline SCREENSHOT CaptureClient(HWND hWnd)
{
    RECT rc = {};
    GetClientRect(hWnd, &rc);
    POINT origin = {0, 0};
    ClientToScreen(hWnd, &origin);
    OffsetRect(&rc, origin.x, origin.y);
    return CaptureScreen(rc);
}

// A window's area of the screen.
inline SCREENSHOT CaptureWindow(HWND hWnd)
{
    RECT rc = {};
    GetWindowRect(hWnd, &rc);
    return CaptureScreen(rc);
}
