// Direct3D 9 set-up, render states, the virtual back buffer, scenes and presentation.
#include "base/log/log.h"
#include "game/media/quad.h"
#include "game/media/screen.h"
#include "game/media/surface.h"

#include <cstring>

// Builds the device, then the BackBuffer record around the device's own back buffer, then the two
// screen-sized textures. It returns 0 at the first fatal step, and objects made before that stay
// in the globals for DDUnInit to release.
int D3DInit(HWND hWnd, int nWidth, int nHeight, int nBpp)
{
    g_lpD3D = Direct3DCreate9(32);
    if (!g_lpD3D) {
        ReportLogAndError("Direct3DCreate9 Err");
        return 0;
    }
    // From here on the DD functions take the Direct3D path, which the DDCreateSurface calls below
    // depend on. A new record is zeroed, so the virtual back buffer starts switched off.
    if (!g_lpD3DData) g_lpD3DData = new D3DDATA{};
    D3DDATA& d = *g_lpD3DData;
    d.lpTargetSD = nullptr;
    d.bInScene = 0;
    d.dwBltColor = 0xFFFFFFFF;
    d.dwColorOp = D3DTOP_MODULATE;
    d.dwAlphaOp = D3DTOP_MODULATE;
    if (nBpp != 32) return 0;
    d.BackBufferFormat = D3DFMT_X8R8G8B8;
    d.TextureFormat = D3DFMT_A8R8G8B8;
    // Matches A8R8G8B8: red at bit 16, green at 8, blue at 0, alpha at 24, eight bits each. Opaque
    // red 0x12, green 0x34, blue 0x56 is therefore 0xFF123456.
    g_PixelFormat = {16, 8, 0, 24, 255, 255, 255, 255};

    D3DPRESENT_PARAMETERS& pp = d.d3dpp;
    std::memset(&pp, 0, sizeof(pp));
    // In a window, a size of 0 makes Direct3D take the client area of the device window.
    pp.BackBufferWidth = g_bWindowed ? 0 : nWidth;
    pp.BackBufferHeight = g_bWindowed ? 0 : nHeight;
    pp.BackBufferFormat = D3DFMT_X8R8G8B8;
    pp.BackBufferCount = 1;
    pp.MultiSampleType = D3DMULTISAMPLE_NONE;
    pp.MultiSampleQuality = 0;
    // DISCARD leaves the back buffer's contents undefined after Present, so a frame cannot build
    // on what the last one left there.
    pp.SwapEffect = D3DSWAPEFFECT_DISCARD;
    pp.hDeviceWindow = nullptr;
    pp.Windowed = g_bWindowed ? TRUE : FALSE;
    pp.EnableAutoDepthStencil = FALSE;
    pp.AutoDepthStencilFormat = D3DFMT_X8R8G8B8;
    pp.Flags = D3DPRESENTFLAG_LOCKABLE_BACKBUFFER;
    // Direct3D demands 0 here for a windowed device; only a full-screen one may name a rate.
    pp.FullScreen_RefreshRateInHz = g_bWindowed ? 0 : 60;
    pp.PresentationInterval = g_bVSync ? D3DPRESENT_INTERVAL_DEFAULT : D3DPRESENT_INTERVAL_IMMEDIATE;

    // A windowed device cannot choose its refresh rate, so the desktop itself is switched to 60
    // Hz. Only the frequency field is marked as valid, CDS_TEST first asks whether the mode would
    // be accepted, and a refusal at either step does not stop the set-up.
    if (g_bWindowed && g_bVSync) {
        DEVMODEA dm = {};
        dm.dmSize = sizeof(dm);
        dm.dmFields = DM_DISPLAYFREQUENCY;
        dm.dmDisplayFrequency = 60;
        if (ChangeDisplaySettingsA(&dm, CDS_TEST) == DISP_CHANGE_SUCCESSFUL) {
            const LONG nResult = ChangeDisplaySettingsA(&dm, CDS_FULLSCREEN);
            if (nResult != DISP_CHANGE_SUCCESSFUL)
                ReportLogAndError("ChangeDisplaySettings Err = %x", static_cast<unsigned>(nResult));
        }
    }

    // Hardware vertex processing is tried first, and software processing serves adapters that lack
    // it. The log records which one was taken.
    if (SUCCEEDED(g_lpD3D->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, hWnd,
                                        D3DCREATE_HARDWARE_VERTEXPROCESSING, &pp, &lpDevice))) {
        ReportLogAndError("Device HAL-HARD");
    } else if (SUCCEEDED(g_lpD3D->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, hWnd,
                                               D3DCREATE_SOFTWARE_VERTEXPROCESSING, &pp, &lpDevice))) {
        ReportLogAndError("Device HAL-SOFT");
    } else {
        lpDevice = nullptr;
        return 0;
    }
    D3DSetRenderStates();
    // Resting blit state: under MODULATE a white vertex colour multiplies by 1, so a texel channel
    // of 0x80 stays 0x80. Alpha comes from the first argument alone.
    d.dwBltColor = 0xFFFFFFFF;
    d.dwColorOp = D3DTOP_MODULATE;
    d.dwAlphaOp = D3DTOP_SELECTARG1;

    // The back buffer record.
    BackBuffer.DDAllocSurfaceData();
    D3DTEXTUREDATA& bb = *BackBuffer.lpDT;
    BackBuffer.nWidth = nWidth;
    BackBuffer.nHeight = nHeight;
    BackBuffer.nMemType = DDMEM_VIDEO;
    CopyInto(BackBuffer.szSurfaceType, sizeof(BackBuffer.szSurfaceType), "BackBuffer");
    bb.lpTexture = nullptr;
    bb.lpSystemSurface = nullptr;
    bb.bColorKey = 0;
    bb.bRenderTarget = 1;
    bb.nIndex = 0;
    if (!D3DCreateQuadBuffer(&bb.lpVertexBuffer)) {
        ReportLogAndError("CreateVertexBuffer Err");
        return 0;
    }
    // GetBackBuffer adds a reference, and a device Reset fails while that reference is held.
    if (FAILED(lpDevice->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &bb.lpSurface))) {
        // Without the back buffer nothing can be drawn: set-up fails rather than go on with none.
        bb.lpSurface = nullptr;
        ReportLogAndError("GetBackBuffer Err");
        return 0;
    }
    // Index 0 belongs to the back buffer, so texture surfaces are numbered from 1.
    d.nNextIndex = 1;
    d.nFontCount = 0;

    VirBackBuffer.DDAllocSurfaceData();
    // In a new state record the mode is already 0, so nothing is copied. The device's render
    // target is set by D3DRestoreRenderTarget below, once the textures have been created.
    DDSetRenderTargetMode(0);
    d.bCopying = 0;
    DDCreateSurface(&VirBackBuffer, BackBuffer.nWidth, BackBuffer.nHeight, 0, DDMEM_VIDEO, 0, 0);
    CopyInto(VirBackBuffer.szSurfaceType, sizeof(VirBackBuffer.szSurfaceType), "VirBackBuffer");
    DDCreateSurface(&WorkSD, BackBuffer.nWidth, BackBuffer.nHeight, 0, DDMEM_VIDEO, 0, 0);
    CopyInto(WorkSD.szSurfaceType, sizeof(WorkSD.szSurfaceType), "WorkSD");
    // Restore is filled only after the surface has been created and named. The check covers a
    // creation that left no texture record.
    if (VirBackBuffer.lpDT) VirBackBuffer.lpDT->Restore = VirBackBuffer;
    if (WorkSD.lpDT) WorkSD.lpDT->Restore = WorkSD;
    D3DRestoreRenderTarget();

    if (!g_bWindowed) HideCursorFully();
    return 1;
}

// A device Reset returns these states to their defaults, so they have to be set again after one.
void D3DSetRenderStates()
{
    if (!lpDevice) return;
    // Without culling, a quad is drawn whichever way its corners wind, so mirrored ones appear
    // too. With depth testing off, drawing order alone decides what lies on top.
    lpDevice->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    lpDevice->SetRenderState(D3DRS_ZENABLE, D3DZB_FALSE);
    lpDevice->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
    // Ordinary alpha blending: source 200 at alpha 128 over 100 gives (200 * 128 + 100 * 127) /
    // 255, about 150.
    lpDevice->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    lpDevice->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    lpDevice->SetRenderState(D3DRS_DIFFUSEMATERIALSOURCE, D3DMCS_COLOR1);
    lpDevice->SetRenderState(D3DRS_COLORVERTEX, TRUE);
    for (DWORD stage = 0; stage < 2; stage++) {
        lpDevice->SetSamplerState(stage, D3DSAMP_ADDRESSU, D3DTADDRESS_WRAP);
        lpDevice->SetSamplerState(stage, D3DSAMP_ADDRESSV, D3DTADDRESS_WRAP);
        // Point sampling takes one texel as it is, so neighbouring texels do not bleed into each
        // other at the edges of a picture.
        lpDevice->SetSamplerState(stage, D3DSAMP_MINFILTER, D3DTEXF_POINT);
        lpDevice->SetSamplerState(stage, D3DSAMP_MAGFILTER, D3DTEXF_POINT);
    }
}

void D3DRestoreRenderTarget()
{
    if (!lpDevice || !g_lpD3DData) return;
    DDSURFACEDATA* lpSD = g_lpD3DData->lpTargetSD;
    IDirect3DSurface9* lpSurface = (lpSD && lpSD->lpDT) ? lpSD->lpDT->lpSurface : nullptr;
    // A resting target without a surface (not created yet, or lost) leaves the back buffer set.
    if (!lpSurface && BackBuffer.lpDT) lpSurface = BackBuffer.lpDT->lpSurface;
    if (lpSurface) lpDevice->SetRenderTarget(0, lpSurface);
}

void DDSetRenderTargetMode(int bVirtual)
{
    if (!g_lpD3DData) return;
    D3DDATA& d = *g_lpD3DData;
    // Only the step from 1 to 0 copies, so the last virtual frame is not lost. Setting 0 twice
    // copies nothing.
    if (d.bVirtualBackBuffer == 1 && bVirtual == 0 && VirBackBuffer.lpDT && VirBackBuffer.lpDT->lpSurface)
        DDCopySurface(&BackBuffer, &VirBackBuffer);
    d.bVirtualBackBuffer = bVirtual;
    d.lpTargetSD = bVirtual == 1 ? &BackBuffer : &VirBackBuffer;
    DDSURFACEDATA* lpSD = d.lpTargetSD;
    if (lpDevice && lpSD->lpDT && lpSD->lpDT->lpSurface) lpDevice->SetRenderTarget(0, lpSD->lpDT->lpSurface);
}

int DDRedirectBackBuffer(DDSURFACEDATA** lplpSD)
{
    // The caller's pointer is exchanged only if it names BackBuffer while the mode is 1; the
    // result says whether that happened.
    if (g_lpD3DData && g_lpD3DData->bVirtualBackBuffer == 1 && *lplpSD == &BackBuffer) {
        *lplpSD = &VirBackBuffer;
        return 1;
    }
    return 0;
}

// Both rectangles take their size from lpSrc, so the copy is unscaled: a 640 by 480 source fills
// (0, 0) to (640, 480).
int DDCopySurface(DDSURFACEDATA* lpDest, DDSURFACEDATA* lpSrc)
{
    if (!g_lpD3DData) return 0;
    g_lpD3DData->bCopying = 1;
    // While copying, the blit always draws VirBackBuffer onto BackBuffer.
    const int nResult = D3DTextureBlt(&BackBuffer, 0, 0, lpSrc->nWidth, lpSrc->nHeight, &VirBackBuffer, 0, 0,
                                      lpSrc->nWidth, lpSrc->nHeight)
                            ? 1
                            : 0;
    g_lpD3DData->bCopying = 0;
    (void)lpDest;
    return nResult;
}

void DDBeginScene()
{
    if (lpDevice && g_lpD3DData && !g_lpD3DData->bInScene) {
        // The flag follows the device: a second call inside a scene does nothing, and after a
        // failed BeginScene the next call tries again.
        if (SUCCEEDED(lpDevice->BeginScene())) g_lpD3DData->bInScene = 1;
    }
}

void DDEndScene()
{
    if (lpDevice && g_lpD3DData && g_lpD3DData->bInScene) {
        lpDevice->EndScene();
        g_lpD3DData->bInScene = 0;
    }
}

// The event query puts a marker behind all commands issued so far, and GetData returns S_FALSE
// until the device has reached it.
void DDFinishDrawing()
{
    DDEndScene();
    if (!lpDevice) return;
    IDirect3DQuery9* lpQuery = nullptr;
    if (FAILED(lpDevice->CreateQuery(D3DQUERYTYPE_EVENT, &lpQuery)) || !lpQuery) return;
    lpQuery->Issue(D3DISSUE_END);
    // The flush flag pushes queued commands to the device; without it the marker might never be
    // reached. Any result but S_FALSE, an error included, ends the wait, as does the 2000th poll.
    for (int i = 0; i < 2000 && lpQuery->GetData(nullptr, 0, D3DGETDATA_FLUSH) == S_FALSE; i++) Sleep(0);
    lpQuery->Release();
}

int DDFlip()
{
    if (!g_lpD3DData || !lpDevice) return 1;
    // The copy is itself drawing, so it comes before the scene is closed. Present must then follow
    // EndScene.
    if (g_lpD3DData->bVirtualBackBuffer == 1) DDCopySurface(&BackBuffer, &VirBackBuffer);
    DDEndScene();
    const HRESULT hr = lpDevice->Present(nullptr, nullptr, nullptr, nullptr);
    // Only a lost device gives 0; other Present failures still count as 1. A full-screen window is
    // minimised without activating it, so that it does not cover the desktop.
    if (hr == D3DERR_DEVICELOST) {
        if (!g_bWindowed) ShowWindow(g_hDDWnd, SW_SHOWMINNOACTIVE);
        return 0;
    }
    return 1;
}
