// DirectDraw 7 set-up: full screen with a flip chain, or a window with a clipper.
#include "base/log/log.h"
#include "game/media/screen.h"
#include "game/media/surface.h"

namespace {
// ShowCursor changes a counter, and the cursor is visible from 0 upwards. From -3 the calls return
// -2, -1 and 0, so three are needed.
void ShowCursorAgain()
{
    while (ShowCursor(TRUE) < 0) {
    }
}

// Makes sure the surface record exists before its interface pointer is filled in by DirectDraw.
DDRAWSURFACE* Holder(DDSURFACEDATA& sd)
{
    sd.DDAllocSurfaceData();
    return sd.lpDDSD;
}

// The primary surface is not made through DDCreateSurface, nor is the full-screen back buffer, so
// their size and memory type are recorded here.
void SetSizes(int nWidth, int nHeight)
{
    for (DDSURFACEDATA* lpSD : {&PrimarySD, &BackBuffer, &DDWorkSD}) {
        lpSD->nWidth = nWidth;
        lpSD->nHeight = nHeight;
    }
    PrimarySD.nMemType = DDMEM_VIDEO;
    BackBuffer.nMemType = DDMEM_VIDEO;
    DDWorkSD.nMemType = DDMEM_SYSTEM;
}

// The palette object from the provisional entries.
bool CreatePalette(const PALETTEENTRY pe[256])
{
    // ALLOW256 lets all 256 entries be defined; otherwise DirectDraw keeps 0 and 255 for black and
    // white. The cast is needed because the call takes a non-const pointer.
    return SUCCEEDED(g_lpDD->CreatePalette(DDPCAPS_8BIT | DDPCAPS_ALLOW256, const_cast<PALETTEENTRY*>(pe),
                                           &g_lpDDPalette, nullptr));
}
}  // namespace

// Each failing step returns its own code, which DDInit hands to DDErrorText. Objects already made
// stay in the globals, where DDUnInit releases them.
int DDInitFullScreen(HWND hWnd, int nWidth, int nHeight, int nBpp, int nBackBuffers)
{
    SetSizes(nWidth, nHeight);
    if (FAILED(DirectDrawCreateEx(nullptr, reinterpret_cast<void**>(&g_lpDD), IID_IDirectDraw7, nullptr))) {
        g_lpDD = nullptr;
        ReportLogAndError("DirectDrawCreateEx Err");
        return DDSETUP_CREATEEX;
    }
    // Exclusive mode has to be granted before the display mode can be changed freely and a
    // flipping primary surface created.
    if (FAILED(g_lpDD->SetCooperativeLevel(hWnd, DDSCL_FULLSCREEN | DDSCL_EXCLUSIVE | DDSCL_ALLOWREBOOT))) {
        ReportLogAndError("SetCooperativeLevel Err");
        return DDSETUP_SETCOOPLEVEL;
    }
    // Starting from failure makes the second call serve two cases: no refresh rate was wanted, or
    // the wanted one was refused. A rate of 0 leaves the choice to the driver.
    HRESULT hr = E_FAIL;
    if (g_bUseRefreshRate) hr = g_lpDD->SetDisplayMode(nWidth, nHeight, nBpp, g_nRefreshRate, 0);
    if (FAILED(hr)) hr = g_lpDD->SetDisplayMode(nWidth, nHeight, nBpp, 0, 0);
    if (FAILED(hr)) {
        ReportLogAndError("SetDisplayMode Err");
        return DDSETUP_SETDISPLAYMODE;
    }
    DDSURFACEDESC2 sd = {};
    sd.dwSize = sizeof(sd);
    sd.dwFlags = DDSD_CAPS | DDSD_BACKBUFFERCOUNT;
    sd.ddsCaps.dwCaps = DDSCAPS_PRIMARYSURFACE | DDSCAPS_FLIP | DDSCAPS_COMPLEX;
    // Any count other than 1, even 0, gives two back buffers.
    sd.dwBackBufferCount = nBackBuffers == 1 ? 1 : 2;
    DDRAWSURFACE* lpPrimary = Holder(PrimarySD);
    if (FAILED(g_lpDD->CreateSurface(&sd, &lpPrimary->lpSurface, nullptr))) {
        lpPrimary->lpSurface = nullptr;
        ReportLogAndError("Primary CreateSurface Err");
        return DDSETUP_CREATESURFACE;
    }
    DDSCAPS2 caps = {};
    caps.dwCaps = DDSCAPS_BACKBUFFER;
    DDRAWSURFACE* lpBack = Holder(BackBuffer);
    // The back buffer was created together with the primary as part of the flip chain, so it is
    // fetched here, not created.
    if (FAILED(lpPrimary->lpSurface->GetAttachedSurface(&caps, &lpBack->lpSurface))) {
        lpBack->lpSurface = nullptr;
        ReportLogAndError("GetAttachedSurface Err");
        return DDSETUP_GETATTACHEDSURFACE;
    }
    if (!DDCreateSurface(&DDWorkSD, nWidth, nHeight, 0, DDMEM_SYSTEM, 0, 0)) return DDSETUP_CREATESURFACE;

    PALETTEENTRY pe[256];
    // Provisional colours: entry 0 is pure blue, and entry 100 is (100, 100, 0), a dark yellow.
    for (int i = 0; i < 256; i++)
        pe[i] = {static_cast<BYTE>(i), static_cast<BYTE>(i), static_cast<BYTE>(i == 0 ? 255 : 0), PC_RESERVED};
    if (!CreatePalette(pe)) {
        ReportLogAndError("CreatePalette Err");
        return DDSETUP_CREATEPALETTE;
    }
    // Only an 8-bit primary can carry the palette. Deeper screens need the channel layout instead,
    // to turn colours into pixels.
    if (nBpp == 8) {
        if (FAILED(lpPrimary->lpSurface->SetPalette(g_lpDDPalette))) {
            ReportLogAndError("SetPalette Err");
            return DDSETUP_SETPALETTE;
        }
    } else {
        DDGetPixelFormat(&g_PixelFormat);
    }
    HideCursorFully();
    return DDSETUP_OK;
}

int DDInitWindow(HWND hWnd)
{
    RECT rc = {};
    GetClientRect(hWnd, &rc);
    // The primary surface covers the whole desktop, so both corners are converted to screen
    // coordinates. A 640 by 480 client area whose corner lies at (100, 80) gives {100, 80, 740,
    // 560}.
    POINT lt = {rc.left, rc.top}, rb = {rc.right, rc.bottom};
    ClientToScreen(hWnd, &lt);
    ClientToScreen(hWnd, &rb);
    g_rcClient = {lt.x, lt.y, rb.x, rb.y};
    const int nWidth = rc.right - rc.left, nHeight = rc.bottom - rc.top;
    SetSizes(nWidth, nHeight);
    HDC hDC = GetDC(hWnd);
    // Without a device context the depth is 0, and g_nBpp then keeps the value DDInit was given.
    g_nDesktopBpp = hDC ? GetDeviceCaps(hDC, BITSPIXEL) : 0;
    if (hDC) ReleaseDC(hWnd, hDC);
    // Surfaces of a windowed screen take the desktop's format, so the pixel code must use its depth.
    if (g_nDesktopBpp == 8 || g_nDesktopBpp == 16 || g_nDesktopBpp == 32) g_nBpp = g_nDesktopBpp;

    if (FAILED(DirectDrawCreateEx(nullptr, reinterpret_cast<void**>(&g_lpDD), IID_IDirectDraw7, nullptr))) {
        g_lpDD = nullptr;
        ReportLogAndError("DirectDrawCreateEx Err");
        return DDSETUP_CREATEEX;
    }
    // Normal level shares the desktop with other programs. It allows no flip chain, so BackBuffer
    // is created below as a surface of its own.
    if (FAILED(g_lpDD->SetCooperativeLevel(hWnd, DDSCL_NORMAL))) {
        ReportLogAndError("SetCooperativeLevel Err");
        return DDSETUP_SETCOOPLEVEL;
    }
    DDSURFACEDESC2 sd = {};
    sd.dwSize = sizeof(sd);
    sd.dwFlags = DDSD_CAPS;
    sd.ddsCaps.dwCaps = DDSCAPS_PRIMARYSURFACE;
    DDRAWSURFACE* lpPrimary = Holder(PrimarySD);
    if (FAILED(g_lpDD->CreateSurface(&sd, &lpPrimary->lpSurface, nullptr))) {
        lpPrimary->lpSurface = nullptr;
        ReportLogAndError("Primary CreateSurface Err");
        return DDSETUP_CREATESURFACE;
    }
    // The pixel format is needed before the first surface is cleared to palette colour 0.
    if (g_nDesktopBpp > 8) DDGetPixelFormat(&g_PixelFormat);
    if (!DDCreateSurface(&BackBuffer, nWidth, nHeight, 0, DDMEM_VIDEO, 0, 0)) return DDSETUP_CREATESURFACE;
    if (!DDCreateSurface(&DDWorkSD, nWidth, nHeight, 0, DDMEM_SYSTEM, 0, 0)) return DDSETUP_CREATESURFACE;

    PALETTEENTRY pe[256];
    // In 8-bit mode Windows keeps the first and last ten palette slots for its own colours.
    // PC_EXPLICIT makes those entries refer to the hardware slot of the same number, which leaves
    // 10 to 245, 236 entries, for the program.
    for (int i = 0; i < 256; i++) {
        if (i >= 10 && i <= 245)
            pe[i] = {static_cast<BYTE>(i), static_cast<BYTE>(i), 0, PC_RESERVED};
        else
            pe[i] = {static_cast<BYTE>(i), 0, 0, PC_EXPLICIT};
    }
    if (!CreatePalette(pe)) {
        ReportLogAndError("CreatePalette Err");
        return DDSETUP_CREATEPALETTE;
    }
    if (g_nDesktopBpp <= 8) {
        if (FAILED(lpPrimary->lpSurface->SetPalette(g_lpDDPalette))) {
            ReportLogAndError("SetPalette Err");
            return DDSETUP_SETPALETTE;
        }
    }
    // Drawing on the shared primary could spill over other windows. The clipper takes the visible
    // region from hWnd and confines blits to it.
    if (FAILED(g_lpDD->CreateClipper(0, &g_lpDDClipper, nullptr))) {
        g_lpDDClipper = nullptr;
        ReportLogAndError("CreateClipper Err");
        return DDSETUP_CLIPPER;
    }
    if (FAILED(g_lpDDClipper->SetHWnd(0, hWnd))) {
        ReportLogAndError("SetHWnd Err");
        return DDSETUP_SETHWND;
    }
    if (FAILED(lpPrimary->lpSurface->SetClipper(g_lpDDClipper))) {
        ReportLogAndError("SetClipper Err");
        return DDSETUP_SETCLIPPER;
    }
    ShowCursorAgain();
    return DDSETUP_OK;
}

// Reads the colour masks of the primary, which must therefore exist already. Without it, or if the
// query fails, lpFormat is left unchanged.
void DDGetPixelFormat(DDPIXELFORMATDATA* lpFormat)
{
    if (!PrimarySD.lpDDSD || !PrimarySD.lpDDSD->lpSurface) return;
    DDPIXELFORMAT pf = {};
    pf.dwSize = sizeof(pf);
    if (FAILED(PrimarySD.lpDDSD->lpSurface->GetPixelFormat(&pf))) return;
    *lpFormat = DDPixelFormatFromMasks(pf.dwRBitMask, pf.dwGBitMask, pf.dwBBitMask, static_cast<int>(pf.dwRGBBitCount));
}
