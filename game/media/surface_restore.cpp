// Recovery of lost DirectDraw surfaces and of a lost Direct3D device.
#include "base/log/log.h"
#include "game/media/palette.h"
#include "game/media/surface.h"

namespace {
// Brings surfaces back after a loss, by a separate route for each back end. In DirectDraw mode the
// primary surface decides whether DDRestore acts at all, and DDRestoreRecord treats single records
// of other containers; restoring returns memory but not pixels, so pictures are read again from
// their files. In Direct3D mode DDRestoreSurface releases the default-pool objects, resets the
// device, and then rebuilds the textures in the device-lost list from the Restore snapshots.
IDirectDrawSurface7* SurfaceOf(DDSURFACEDATA& sd) { return sd.lpDDSD ? sd.lpDDSD->lpSurface : nullptr; }
}  // namespace

bool DDRestore()
{
    if (g_lpD3DData) {
        ErrorLogF("D3DではDDRestoreは未対応");
        return true;
    }
    IDirectDrawSurface7* lpPrimary = SurfaceOf(PrimarySD);
    if (!lpPrimary || lpPrimary->IsLost() != DDERR_SURFACELOST) return true;
    // While the display is not ours (another program in front) the restore fails: try next frame.
    if (FAILED(lpPrimary->Restore())) return true;
    IDirectDrawSurface7* lpBack = SurfaceOf(BackBuffer);
    if (lpBack && lpBack->IsLost() == DDERR_SURFACELOST && FAILED(lpBack->Restore())) return true;
    bool bOk = true;
    for (int i = 0; g_lpSurfaceTable && i < g_nSurfaceCount; i++) {
        DDSURFACEDATA& sd = g_lpSurfaceTable[i];
        IDirectDrawSurface7* lpSurface = SurfaceOf(sd);
        // Records without a DirectDraw surface are passed over, so unloaded rows of the table do
        // no harm.
        if (!lpSurface || lpSurface->IsLost() != DDERR_SURFACELOST) continue;
        if (FAILED(lpSurface->Restore())) {
            ErrorLogF("Restore Err %s", sd.szFileName);
            bOk = false;
            continue;
        }
        // Only surfaces with a bitmap can be refilled here; blank ones are restored without a
        // picture.
        if (sd.nMemType == DDMEM_VIDEO && !DDIsNoFile(sd.szFileName) && !DDReloadSurface(&sd, g_nBpp)) bOk = false;
    }
    if (g_nBpp == 8) DDApplyPalette(g_PaletteWork, 0, DDPAL_COUNT);
    return bOk;
}

bool DDRestoreRecord(DDSURFACEDATA* lpSD)
{
    IDirectDrawSurface7* lpSurface = SurfaceOf(*lpSD);
    if (!lpSurface || lpSurface->IsLost() != DDERR_SURFACELOST) return true;
    if (FAILED(lpSurface->Restore())) {
        ErrorLogF("Restore Err %s", lpSD->szFileName);
        return false;
    }
    if (DDIsNoFile(lpSD->szFileName)) {
        lpSD->lpDDSD->bRestored = 1;
        return true;
    }
    return DDReloadSurface(lpSD, g_nBpp);
}

bool DDReloadSurface(DDSURFACEDATA* lpSD, int nBpp)
{
    if (g_lpD3DData) return true;
    ErrorLogF("lpSD->szFileName = %s", lpSD->szFileName);
    // An existing index map is the sign that the surface was loaded with one, so it is built again
    // from the reloaded pixels.
    const int bIndexMap = (lpSD->lpDDSD && lpSD->lpDDSD->lpIndexMap) ? 1 : 0;
    return DDCopyBitmapToSurface(lpSD, lpSD->szFileName, nBpp, bIndexMap, lpSD->nMirrorW, lpSD->nMirrorH);
}

int DDRestoreSurface()
{
    if (!g_lpD3DData) {
        ErrorLogF("DDではDDRestoreSurfaceは未対応");
        return 1;
    }
    if (!lpDevice) return 0;
    for (D3DTEXTUREDATA* lpDT : g_vDeviceLostList) {
        // Reset fails while any default-pool object is still held. The system-memory copies may
        // stay.
        ReleaseCom(lpDT->lpTexture);
        ReleaseCom(lpDT->lpSurface);
    }
    if (g_pfnFontsDeviceLost) g_pfnFontsDeviceLost();
    if (BackBuffer.lpDT) ReleaseCom(BackBuffer.lpDT->lpSurface);

    // A device that is still lost is asked again after the next failed present. A device that is
    // not lost at all is reset too: the default-pool objects are already released.
    const HRESULT hrState = lpDevice->TestCooperativeLevel();
    if (hrState != D3DERR_DEVICENOTRESET && hrState != D3D_OK) return 0;
    ErrorLog("a");
    if (FAILED(lpDevice->Reset(&g_lpD3DData->d3dpp))) return 0;
    g_lpD3DData->bInScene = 0;
    // Reset puts the device's render states back to their defaults, so they are set again before
    // drawing.
    D3DSetRenderStates();
    if (BackBuffer.lpDT && FAILED(lpDevice->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &BackBuffer.lpDT->lpSurface))) {
        BackBuffer.lpDT->lpSurface = nullptr;
        return 0;
    }

    int nResult = 1;
    // A copy: re-creating a mirrored surface adds and removes a temporary record.
    const std::vector<D3DTEXTUREDATA*> vList = g_vDeviceLostList;
    for (size_t i = 0; i < vList.size(); i++) {
        DDSURFACEDATA& sd = vList[i]->Restore;
        ErrorLogF("i = %d lpSD->szSurfaceType = %s lpSD->szFileName = %s Size = (%d,%d)", static_cast<int>(i),
                  sd.szSurfaceType, sd.szFileName, sd.nWidth, sd.nHeight);
        // The new texture goes into the same texture data the owning record points to, so that
        // record sees it without being touched.
        sd.lpDT = vList[i];
        bool bOk;
        if (!DDIsNoFile(sd.szFileName)) {
            bOk = DDCreateSurfaceFromFile(&sd, sd.szFileName, sd.lpDT->bColorKey, g_nBpp, sd.nMemType,
                                          sd.lpShareSD ? 1 : 0, 0, sd.nMirrorW, sd.nMirrorH, 1) == DDLOAD_OK;
        } else {
            bOk = DDCreateSurface(&sd, sd.nWidth, sd.nHeight, sd.lpDT->bColorKey, sd.nMemType, sd.lpShareSD ? 1 : 0, 1);
            // The texture comes back cleared; what had been drawn into it is gone, and this flag
            // tells so.
            sd.lpDT->bContentsLost = 1;
        }
        // A failed texture makes the result 0, but the remaining ones are still re-created.
        if (!bOk) {
            ErrorLogF("re-create Err %s", sd.szFileName);
            nResult = 0;
        }
    }
    if (g_pfnFontsDeviceReset) g_pfnFontsDeviceReset();
    D3DRestoreRenderTarget();
    if (!g_bWindowed) ShowWindow(g_hDDWnd, SW_SHOWNORMAL);
    return nResult;
}
