// Screen globals, DDInit and DDUnInit of both back ends.
#include "game/media/screen.h"

#include "base/log/log.h"
#include "base/platform.h"
#include "game/media/file_dialog_display.h"
#include "game/media/msgbox_fullscreen.h"
#include "game/media/surface.h"

int g_bDirect3D = 0;
HWND g_hDDWnd = nullptr;
int g_nScreenW = 0, g_nScreenH = 0;
int g_nBpp = 0;
int g_bWindowed = 0;
int g_nBackBuffers = 1;
int g_bVSync = 0;
int g_nRefreshRate = 0;
int g_bUseRefreshRate = 0;
DDSURFACEDATA* g_lpSurfaceTable = nullptr;
BMPLOADDATA* g_lpBitmapTable = nullptr;
int g_nSurfaceCount = 0;
int g_bDDInit = 0;
// DDUnInit leaves this at 1, so a later DirectDraw DDInit runs the clean-up again even when the
// screen is already closed. With the object pointers null, it then finds nothing to release.
uint8_t g_bDDInitOnce = 0;

IDirectDraw7* g_lpDD = nullptr;
IDirectDrawPalette* g_lpDDPalette = nullptr;
IDirectDrawClipper* g_lpDDClipper = nullptr;
RECT g_rcClient = {};
int g_nDesktopBpp = 0;
DDDATA* g_lpDDData = nullptr;

IDirect3D9* g_lpD3D = nullptr;
IDirect3DDevice9* lpDevice = nullptr;
D3DDATA* g_lpD3DData = nullptr;

DDPIXELFORMATDATA g_PixelFormat = {};

DDSURFACEDATA BackBuffer = {};
DDSURFACEDATA VirBackBuffer = {};
DDSURFACEDATA WorkSD = {};
DDSURFACEDATA DDWorkSD = {};
DDSURFACEDATA PrimarySD = {};

void (*g_pfnFontsDeviceLost)() = nullptr;
void (*g_pfnFontsDeviceReset)() = nullptr;

namespace {
// Called after each change of g_bDDInit, so the flag is true only while a full-screen screen is
// open.
void UpdateFullScreenFlag() { g_bFullScreenDisplay = g_bDDInit && !g_bWindowed; }
}  // namespace

// The settings go into the globals first because the back-end set-up reads g_bWindowed, g_bVSync
// and the refresh rate from there, not from parameters. g_bDDInit is raised only once set-up has
// succeeded.
bool DDInit(int bDirect3D, HWND hWnd, int nWidth, int nHeight, int nBpp, int bVSync, int bWindowed,
            int nBackBuffers, int nRefreshRate, int bUseRefreshRate, DDSURFACEDATA* lpSurfaceTable,
            BMPLOADDATA* lpBitmapTable, int nCount)
{
    g_bDirect3D = bDirect3D;
    g_hDDWnd = hWnd;
    g_nScreenW = nWidth;
    g_nScreenH = nHeight;
    g_nBpp = nBpp;
    g_bVSync = bVSync;
    g_bWindowed = bWindowed;
    g_nBackBuffers = nBackBuffers;
    g_nRefreshRate = nRefreshRate;
    g_bUseRefreshRate = bUseRefreshRate;
    g_lpSurfaceTable = lpSurfaceTable;
    g_lpBitmapTable = lpBitmapTable;
    g_nSurfaceCount = nCount;

    if (bDirect3D) {
        if (!D3DInit(hWnd, nWidth, nHeight, nBpp)) return false;
    } else {
        int nCode;
        if (!bWindowed) {
            if (g_bDDInitOnce) DDCleanUp();
            // The clean-up above deletes this record, so the check has to come after it.
            if (!g_lpDDData) g_lpDDData = new DDDATA{};
            SetWindowLongPtrA(hWnd, GWL_EXSTYLE, WS_EX_TOPMOST);
            SetWindowLongPtrA(hWnd, GWL_STYLE, WS_POPUP);
            nCode = DDInitFullScreen(hWnd, nWidth, nHeight, nBpp, nBackBuffers);
        } else {
            // The desktop mode is restored while the DirectDraw object still exists; DDUnInit
            // releases it and sets g_lpDD to null.
            if (g_lpDD) g_lpDD->RestoreDisplayMode();
            if (g_bDDInitOnce) DDUnInit();
            if (!g_lpDDData) g_lpDDData = new DDDATA{};
            nCode = DDInitWindow(hWnd);
        }
        if (!DDErrorText(nCode)) return false;
    }
    g_bDDInit = 1;
    g_bDDInitOnce = 1;
    DDBindFullScreenMsgBox();
    DDBindFileDialogDisplay();
    UpdateFullScreenFlag();
    return true;
}

void DDUnInit()
{
    if (g_lpDD) {
        for (int i = 0; g_lpSurfaceTable && i < g_nSurfaceCount; i++) DDReleaseSurface(&g_lpSurfaceTable[i]);
        if (g_lpDDClipper) g_lpDDClipper->Release();
        g_lpDDClipper = nullptr;
        ReleaseCom(g_lpDDPalette);
        DDReleaseSurface(&BackBuffer);
        DDReleaseSurface(&PrimarySD);
        DDReleaseSurface(&DDWorkSD);
        // Release returns the count of references left. Everything made from this object has been
        // let go above, so a count other than 0 means something still holds it, and the message
        // box reports the leak.
        if (g_lpDD->Release() != 0)
            g_Platform.pfnMessageBox(nullptr, "解放漏れがあります", "DirectDraw", BOX_OK | BOX_ICONERROR);
        g_lpDD = nullptr;
    }
    delete g_lpDDData;
    g_lpDDData = nullptr;
    // Order matters here: surfaces and textures first, then the device that made them, then the
    // Direct3D object.
    if (g_lpD3D) {
        for (int i = 0; g_lpSurfaceTable && i < g_nSurfaceCount; i++) DDReleaseSurface(&g_lpSurfaceTable[i]);
        DDReleaseSurface(&WorkSD);
        DDReleaseSurface(&VirBackBuffer);
        DDReleaseSurface(&BackBuffer);
        ReleaseCom(lpDevice);
        ReleaseCom(g_lpD3D);
        g_vDeviceLostList.clear();
    }
    // Deleted only after the surfaces, because a non-null g_lpD3DData is what sends
    // DDReleaseSurface down the Direct3D path.
    delete g_lpD3DData;
    g_lpD3DData = nullptr;
    g_bDDInit = 0;
    UpdateFullScreenFlag();
}

void DDCleanUp() { DDUnInit(); }
