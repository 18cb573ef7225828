// The Game's screen: one family of DD functions over two back ends, DirectDraw 7 (8, 16 or 32 bits,
// full screen or in a window) and Direct3D 9 (32 bits, every surface a render-target texture).
// DDInit picks the back end once; every DD function then takes the Direct3D path exactly when
// g_lpD3DData is not null.
#pragma once
#include "base/com_release.h"
#include "game/media/colour/palette_ops.h"
#include "game/media/colour/setup_codes.h"
#include "game/media/surface_data.h"
#include "game/media/surface_ops.h"

#include <windows.h>
#include <d3d9.h>
#include <ddraw.h>

#include <cstdint>

// Screen settings kept from DDInit.
extern int g_bDirect3D;       // the back end asked for (1 = Direct3D)
extern HWND g_hDDWnd;         // the window the screen belongs to
extern int g_nScreenW, g_nScreenH;
extern int g_nBpp;            // 8, 16 or 32 (DirectDraw); 32 (Direct3D)
extern int g_bWindowed;       // 0 full screen, 1 in a window
extern int g_nBackBuffers;    // 1 = one back buffer in the flip chain, other values two
extern int g_bVSync;
extern int g_nRefreshRate;
extern int g_bUseRefreshRate;
extern DDSURFACEDATA* g_lpSurfaceTable;  // the standard surface table
extern BMPLOADDATA* g_lpBitmapTable;     // its descriptor rows
extern int g_nSurfaceCount;
extern int g_bDDInit;         // 1 once DDInit has succeeded
extern uint8_t g_bDDInitOnce; // 1 after the first successful DDInit

// DirectDraw objects.
extern IDirectDraw7* g_lpDD;
extern IDirectDrawPalette* g_lpDDPalette;
extern IDirectDrawClipper* g_lpDDClipper;
extern RECT g_rcClient;       // window mode: the client rectangle in screen coordinates
extern int g_nDesktopBpp;     // window mode: the desktop's bit depth

// DirectDraw state record: the transparent colour's blue, green, red in 32-bit pixel byte order.
struct DDDATA {
    uint8_t byTransColor[3];
};
extern DDDATA* g_lpDDData;

// Direct3D objects and the Direct3D state record.
extern IDirect3D9* g_lpD3D;
extern IDirect3DDevice9* lpDevice;

struct D3DDATA {
    int BackBufferFormat;          // D3DFMT_X8R8G8B8
    int TextureFormat;             // D3DFMT_A8R8G8B8
    D3DPRESENT_PARAMETERS d3dpp;   // kept for the device reset
    int bVirtualBackBuffer;        // 1 = drawing aimed at BackBuffer goes to VirBackBuffer
    DDSURFACEDATA* lpTargetSD;     // the resting render target
    int bCopying;                  // 1 while DDCopySurface runs
    uint8_t byTransColor[3];       // blue, green, red of the transparent colour
    uint32_t dwTransARGB;          // the transparent colour as a texel: 0
    uint32_t dwTransOpaque;        // 0xFF000000 | the transparent colour: new textures start so
    uint16_t wTransColor16;        // 0
    int bInScene;
    uint32_t dwBltColor;           // vertex colour of the next blits
    int dwColorOp;                 // texture-stage colour operation of the next blits
    int dwAlphaOp;                 // texture-stage alpha operation of the blits
    int nNextIndex;                // serial number of the next texture surface
    int nFontCount;
};
extern D3DDATA* g_lpD3DData;

// Channel layout of the screen's pixels.
extern DDPIXELFORMATDATA g_PixelFormat;

// The fixed surfaces (and BackBuffer, surface_ops.h).
extern DDSURFACEDATA VirBackBuffer;  // Direct3D: stands in for BackBuffer while the virtual back buffer is on
extern DDSURFACEDATA WorkSD;         // Direct3D: screen-sized blank texture
extern DDSURFACEDATA DDWorkSD;       // DirectDraw: screen-sized system-memory surface
extern DDSURFACEDATA PrimarySD;      // DirectDraw: the primary surface

// Opens the screen in the chosen back end; the Game passes its Direct3D setting, its window, 640,
// 480, its bit depth, VSync, window mode, 1, 60, VSync again and its standard tables.
bool DDInit(int bDirect3D, HWND hWnd, int nWidth, int nHeight, int nBpp, int bVSync, int bWindowed,
            int nBackBuffers, int nRefreshRate, int bUseRefreshRate, DDSURFACEDATA* lpSurfaceTable,
            BMPLOADDATA* lpBitmapTable, int nCount);
int D3DInit(HWND hWnd, int nWidth, int nHeight, int nBpp);
void D3DSetRenderStates();
int DDInitFullScreen(HWND hWnd, int nWidth, int nHeight, int nBpp, int nBackBuffers);
int DDInitWindow(HWND hWnd);
// Releases everything; every later DD call takes the DirectDraw path.
void DDUnInit();
void DDCleanUp();
void DDGetPixelFormat(DDPIXELFORMATDATA* lpFormat);

// Direct3D virtual back buffer, scene and presentation.
void DDSetRenderTargetMode(int bVirtual);
int DDRedirectBackBuffer(DDSURFACEDATA** lplpSD);
int DDCopySurface(DDSURFACEDATA* lpDest, DDSURFACEDATA* lpSrc);
void DDBeginScene();
void DDEndScene();
// Ends the scene and waits until the device has carried out everything drawn so far.
void DDFinishDrawing();
// 0 when the Direct3D device is lost (the caller asks the main thread for DDRestoreSurface).
int DDFlip();

// Makes the resting render target the device's render target again.
void D3DRestoreRenderTarget();

// Device-reset hooks of the Game's fonts: told that the device is lost, and reset afterwards.
extern void (*g_pfnFontsDeviceLost)();
extern void (*g_pfnFontsDeviceReset)();

// Hides the mouse cursor however many times it was shown.
inline void HideCursorFully()
{
    while (ShowCursor(FALSE) >= 0) {
    }
}
