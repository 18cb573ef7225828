// Creation and release of surface records in both back ends.
#include "base/log/log.h"
#include "base/log/msgbox.h"
#include "base/strings.h"
#include "game/media/palette.h"
#include "game/media/pixels/pixel_view.h"
#include "game/media/colour/colour_pixels.h"
#include "game/media/quad.h"
#include "game/media/surface.h"

#include <d3dx9.h>

#include <algorithm>
#include <cstring>

// Creates, fills and frees surface records for whichever back end is active: a non-null
// g_lpD3DData selects Direct3D, otherwise DirectDraw is used. A DirectDraw record gets an
// off-screen surface, into which a bitmap is copied afterwards. A Direct3D record gets a
// render-target texture plus a system-memory copy of the same size and format, and a mirrored
// picture is redrawn into it from a temporary record. Default-pool textures do not survive a
// device reset, so creation enters their texture data in this list and DDFreeSurface takes it out
// again before deleting it.
std::vector<D3DTEXTUREDATA*> g_vDeviceLostList;

namespace {
// Keeps the order of the remaining entries; a pointer that is not in the list changes nothing.
void RemoveFromDeviceLostList(D3DTEXTUREDATA* lpDT)
{
    auto& v = g_vDeviceLostList;
    v.erase(std::remove(v.begin(), v.end(), lpDT), v.end());
}

// Call this after the size, name, memory kind and mirror fields are final: Restore is a snapshot,
// and later changes to the record do not reach it.
void AddToDeviceLostList(DDSURFACEDATA* lpSD)
{
    lpSD->lpDT->Restore = *lpSD;
    // One entry per texture data, because the device reset re-creates a texture for each entry it
    // finds.
    if (std::find(g_vDeviceLostList.begin(), g_vDeviceLostList.end(), lpSD->lpDT) == g_vDeviceLostList.end())
        g_vDeviceLostList.push_back(lpSD->lpDT);
}

// A bitmap file read as a device-independent section; freed with the object.
struct cBitmapFile {
    HBITMAP m_hBitmap = nullptr;
    DIBSECTION m_dib = {};
    explicit cBitmapFile(const char* lpFile)
    {
        // LR_CREATEDIBSECTION keeps the pixels in the file's own format and readable through
        // bmBits, which the 8-bit copy of palette indexes relies on.
        m_hBitmap = static_cast<HBITMAP>(
            LoadImageA(nullptr, lpFile, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
        // GetObject fills the whole DIBSECTION only for a real DIB section; any other size counts
        // as a failed load, so Ok() also vouches for m_dib.
        if (m_hBitmap && GetObjectA(m_hBitmap, sizeof(m_dib), &m_dib) != sizeof(m_dib)) {
            DeleteObject(m_hBitmap);
            m_hBitmap = nullptr;
        }
    }
    ~cBitmapFile()
    {
        if (m_hBitmap) DeleteObject(m_hBitmap);
    }
    // A copy would delete the same bitmap handle a second time in its destructor.
    cBitmapFile(const cBitmapFile&) = delete;
    cBitmapFile& operator=(const cBitmapFile&) = delete;
    bool Ok() const { return m_hBitmap != nullptr; }
    int Width() const { return m_dib.dsBm.bmWidth; }
    int Height() const { return m_dib.dsBm.bmHeight; }
};

// Clears a render-target surface to a colour and restores the resting target.
bool ClearTarget(IDirect3DSurface9* lpSurface, uint32_t dwColor)
{
    if (FAILED(lpDevice->SetRenderTarget(0, lpSurface))) return false;
    const bool bOk = SUCCEEDED(lpDevice->Clear(0, nullptr, D3DCLEAR_TARGET, dwColor, 1.0f, 0));
    // Done before the result is returned, so a failed Clear also leaves the resting target in
    // place.
    D3DRestoreRenderTarget();
    return bOk;
}

// Texels that the load made transparent become transparent black, the transparent texel that the
// blits and effects compare with (some versions of the loader keep their colour bytes).
void ClearKeyedTexels(D3DTEXTUREDATA& dt)
{
    if (!dt.lpSurface || !dt.lpSystemSurface) return;
    // Video memory of a render target cannot be locked directly, so the texels are read into the
    // system copy, corrected there and uploaded again.
    if (FAILED(lpDevice->GetRenderTargetData(dt.lpSurface, dt.lpSystemSurface))) return;
    D3DLOCKED_RECT lr = {};
    if (FAILED(dt.lpSystemSurface->LockRect(&lr, nullptr, 0))) return;
    bool bChanged = false;
    for (UINT y = 0; y < dt.Desc.Height; y++) {
        // Rows are stepped by Pitch, in bytes, since a row may be longer than Width * 4. Texels
        // are taken as 32 bits with alpha in the top byte.
        uint32_t* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(lr.pBits) + static_cast<intptr_t>(y) * lr.Pitch);
        for (UINT x = 0; x < dt.Desc.Width; x++) {
            // Example: 0x00FF00FF has alpha 0 but colour left over and becomes 0; 0xFF000000 is
            // opaque black and stays.
            if ((row[x] >> 24) == 0 && row[x] != 0) {
                row[x] = 0;
                bChanged = true;
            }
        }
    }
    dt.lpSystemSurface->UnlockRect();
    // The upload is skipped when no texel was changed.
    if (bChanged) lpDevice->UpdateSurface(dt.lpSystemSurface, nullptr, dt.lpSurface, nullptr);
}

void SetName(char (&sz)[DDNAME_MAX], const char* lpText) { CopyInto(sz, sizeof(sz), lpText); }

// The texture-side set-up of a new record: index and quad buffer unless shared.
bool PrepareTextureRecord(DDSURFACEDATA* lpSD, const char* lpType, const char* lpFile, int bColorKey, int bShare)
{
    D3DTEXTUREDATA& dt = *lpSD->lpDT;
    SetName(lpSD->szSurfaceType, lpType);
    SetName(lpSD->szFileName, lpFile);
    // These pointers are overwritten, not released. A record that already owns a texture must go
    // through DDFreeSurface before it is created anew.
    dt.lpTexture = nullptr;
    dt.lpSurface = nullptr;
    dt.lpSystemSurface = nullptr;
    dt.bColorKey = bColorKey == 1 ? 1 : 0;
    // A sharing record draws with another record's texture, so it takes no serial number and no
    // quad of its own.
    if (!bShare) {
        dt.nIndex = g_lpD3DData->nNextIndex++;
        if (!dt.lpVertexBuffer && !D3DCreateQuadBuffer(&dt.lpVertexBuffer)) {
            ReportLogAndError("CreateVertexBuffer Err");
            return false;
        }
    }
    return true;
}
}  // namespace

void DDSURFACEDATA::DDAllocSurfaceData()
{
    if (g_lpD3DData) {
        // Existing texture data is kept, so its address stays valid for the device-lost list while
        // a record is re-created.
        if (!lpDT) lpDT = new D3DTEXTUREDATA{};
    } else {
        if (!lpDDSD) lpDDSD = new DDRAWSURFACE{};
    }
}

bool DDCreateSurface(DDSURFACEDATA* lpSD, int nWidth, int nHeight, int bColorKey, int nMemType, int bShare,
                     int bRecreate)
{
    lpSD->DDAllocSurfaceData();
    if (!g_lpD3DData) {
        if (!g_lpDD) return false;
        DDRAWSURFACE& ds = *lpSD->lpDDSD;
        // A repeated call replaces the old surface. The holder itself stays, and with it any index
        // map.
        ReleaseCom(ds.lpSurface);
        DDSURFACEDESC2 sd = {};
        sd.dwSize = sizeof(sd);
        sd.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
        sd.dwWidth = static_cast<DWORD>(nWidth);
        sd.dwHeight = static_cast<DWORD>(nHeight);
        sd.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN | (nMemType == DDMEM_SYSTEM ? DDSCAPS_SYSTEMMEMORY : 0);
        if (FAILED(g_lpDD->CreateSurface(&sd, &ds.lpSurface, nullptr))) {
            ds.lpSurface = nullptr;
            // Only a request for video memory has a fallback: when it cannot be met, the same
            // surface is tried in system memory. A failed system-memory request ends here.
            if (nMemType != DDMEM_VIDEO) return false;
            sd.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN | DDSCAPS_SYSTEMMEMORY;
            if (FAILED(g_lpDD->CreateSurface(&sd, &ds.lpSurface, nullptr))) {
                ds.lpSurface = nullptr;
                return false;
            }
            nMemType = DDMEM_SYSTEM;
        }
        if (bColorKey == 1) {
            // Low and high value are equal, so exactly one colour is skipped by keyed blits.
            DDCOLORKEY key = {static_cast<DWORD>(g_dwTransColor), static_cast<DWORD>(g_dwTransColor)};
            if (FAILED(ds.lpSurface->SetColorKey(DDCKEY_SRCBLT, &key))) return false;
        }
        // A new DirectDraw surface has undefined contents, so it is filled with the colour of
        // palette entry 0.
        DDBLTFX fx = {};
        fx.dwSize = sizeof(fx);
        fx.dwFillColor = PalNumToRGB(0);
        ds.lpSurface->Blt(nullptr, nullptr, nullptr, DDBLT_COLORFILL | DDBLT_WAIT, &fx);
        lpSD->nWidth = nWidth;
        lpSD->nHeight = nHeight;
        lpSD->nMemType = nMemType;
        return true;
    }

    if (!lpDevice) return false;
    D3DTEXTUREDATA& dt = *lpSD->lpDT;
    // Re-creation after a device reset skips this step and so keeps the serial number, names,
    // colour key flag and quad buffer.
    if (!bRecreate && !PrepareTextureRecord(lpSD, "OffScreen", DD_BLANK_FILE, bColorKey, bShare)) return false;
    dt.bRenderTarget = 1;
    // A sharing record only carries the size and memory kind; no Direct3D object is made for it.
    if (bShare) {
        lpSD->nWidth = nWidth;
        lpSD->nHeight = nHeight;
        lpSD->nMemType = nMemType;
        return true;
    }
    // Render-target textures have to live in the default pool, which is why they must be rebuilt
    // after a device reset.
    HRESULT hr = D3DXCreateTexture(lpDevice, static_cast<UINT>(nWidth), static_cast<UINT>(nHeight), 1,
                                   D3DUSAGE_RENDERTARGET, static_cast<D3DFORMAT>(g_lpD3DData->TextureFormat),
                                   D3DPOOL_DEFAULT, &dt.lpTexture);
    if (FAILED(hr)) {
        dt.lpTexture = nullptr;
        ErrorBoxF("テクスチャの生成に失敗…");
        ReportLogAndError("D3DXCreateTexture Err hr = %x", static_cast<unsigned>(hr));
        return false;
    }
    hr = dt.lpTexture->GetSurfaceLevel(0, &dt.lpSurface);
    if (FAILED(hr)) {
        dt.lpSurface = nullptr;
        ReleaseCom(dt.lpTexture);
        ErrorBoxF("テクスチャの生成に失敗…");
        ReportLogAndError("GetSurfaceLevel Err hr = %x", static_cast<unsigned>(hr));
        return false;
    }
    // D3DX may adjust the requested size to what the device supports, for example 100 x 60 to 128
    // x 64 where powers of two are required. The record therefore takes its size from Desc.
    dt.lpSurface->GetDesc(&dt.Desc);
    // The system-memory copy survives a reset and is reused on re-creation. It must match the
    // texture in size and format for GetRenderTargetData and UpdateSurface to work.
    if (!bRecreate || !dt.lpSystemSurface) {
        ReleaseCom(dt.lpSystemSurface);
        hr = lpDevice->CreateOffscreenPlainSurface(dt.Desc.Width, dt.Desc.Height, dt.Desc.Format, D3DPOOL_SYSTEMMEM,
                                                   &dt.lpSystemSurface, nullptr);
        if (FAILED(hr)) {
            dt.lpSystemSurface = nullptr;
            ReleaseCom(dt.lpSurface);
            ReleaseCom(dt.lpTexture);
            ErrorBoxF("テクスチャの生成に失敗…");
            ReportLogAndError("CreateOffscreenPlainSurface Err hr = %x", static_cast<unsigned>(hr));
            return false;
        }
    }
    lpSD->nWidth = static_cast<int>(dt.Desc.Width);
    lpSD->nHeight = static_cast<int>(dt.Desc.Height);
    lpSD->nMemType = nMemType;
    ClearTarget(dt.lpSurface, g_lpD3DData->dwTransOpaque);
    // Last step, so the snapshot holds the final size. A re-created texture is already in the
    // list.
    if (!bRecreate) AddToDeviceLostList(lpSD);
    return true;
}

int DDCreateSurfaceFromFile(DDSURFACEDATA* lpSD, const char* lpFile, int bColorKey, int nBpp, int nMemType,
                            int bShare, int bIndexMap, int nMirrorW, int nMirrorH, int bRecreate)
{
    if (!g_lpD3DData) {
        cBitmapFile bmp(lpFile);
        if (!bmp.Ok()) {
            ErrorLog(lpFile);
            return DDLOAD_LOADIMAGE;
        }
        // This opens the surface at the bitmap's size; the copy below then reads the file again by
        // name.
        if (!DDCreateSurface(lpSD, bmp.Width(), bmp.Height(), bColorKey, nMemType, 0, 0)) return DDLOAD_CREATESURFACE;
        if (!DDCopyBitmapToSurface(lpSD, lpFile, nBpp, bIndexMap, nMirrorW, nMirrorH)) return DDLOAD_LOADIMAGE;
        lpSD->nWidth = bmp.Width();
        lpSD->nHeight = bmp.Height();
        lpSD->nMirrorW = nMirrorW;
        lpSD->nMirrorH = nMirrorH;
        SetName(lpSD->szFileName, lpFile);
        lpSD->nMemType = nMemType;
        return DDLOAD_OK;
    }

    if (!lpDevice) return DDLOAD_CREATESURFACE;
    lpSD->DDAllocSurfaceData();
    D3DTEXTUREDATA& dt = *lpSD->lpDT;
    if (!bRecreate && !PrepareTextureRecord(lpSD, "OffScreenFromFile", lpFile, bColorKey, bShare))
        return DDLOAD_CREATESURFACE;
    cBitmapFile bmp(lpFile);
    if (!bmp.Ok()) {
        // An empty name is reported to the caller as a load failure too, but without a log entry.
        if (lpFile[0]) ReportLogAndError("LoadImage Err %s", lpFile);
        return DDLOAD_LOADIMAGE;
    }
    dt.bRenderTarget = 1;
    if (bShare) {
        lpSD->nWidth = bmp.Width();
        lpSD->nHeight = bmp.Height();
    } else {
        const uint8_t* t = g_lpD3DData->byTransColor;  // blue, green, red
        // D3DX compares the key with alpha included, and texels of a file without alpha count as
        // opaque, hence the 0xFF on top. Bytes 255, 0, 255 give 0xFFFF00FF. The key is applied
        // whatever bColorKey says; that flag is only stored in the texture data.
        const D3DCOLOR key = 0xFF000000u | (uint32_t{t[2]} << 16) | (uint32_t{t[1]} << 8) | t[0];
        HRESULT hr = D3DXCreateTextureFromFileExA(
            lpDevice, lpFile, static_cast<UINT>(bmp.Width()), static_cast<UINT>(bmp.Height()), 1,
            D3DUSAGE_RENDERTARGET, static_cast<D3DFORMAT>(g_lpD3DData->TextureFormat), D3DPOOL_DEFAULT, D3DX_DEFAULT,
            D3DX_DEFAULT, key, nullptr, nullptr, &dt.lpTexture);
        if (FAILED(hr)) {
            dt.lpTexture = nullptr;
            ReportLogAndError("D3DXCreateTextureFromFileEx Err hr = %x", static_cast<unsigned>(hr));
            return DDLOAD_CREATESURFACE;
        }
        hr = dt.lpTexture->GetSurfaceLevel(0, &dt.lpSurface);
        if (FAILED(hr)) {
            dt.lpSurface = nullptr;
            ReleaseCom(dt.lpTexture);
            ReportLogAndError("GetSurfaceLevel Err hr = %x", static_cast<unsigned>(hr));
            return DDLOAD_CREATESURFACE;
        }
        dt.lpSurface->GetDesc(&dt.Desc);
        if (!bRecreate || !dt.lpSystemSurface) {
            ReleaseCom(dt.lpSystemSurface);
            hr = lpDevice->CreateOffscreenPlainSurface(dt.Desc.Width, dt.Desc.Height, dt.Desc.Format,
                                                       D3DPOOL_SYSTEMMEM, &dt.lpSystemSurface, nullptr);
            if (FAILED(hr)) {
                dt.lpSystemSurface = nullptr;
                ReleaseCom(dt.lpSurface);
                ReleaseCom(dt.lpTexture);
                ReportLogAndError("CreateOffscreenPlainSurface Err hr = %x", static_cast<unsigned>(hr));
                return DDLOAD_CREATESURFACE;
            }
        }
        lpSD->nWidth = static_cast<int>(dt.Desc.Width);
        lpSD->nHeight = static_cast<int>(dt.Desc.Height);
        ClearKeyedTexels(dt);
        // A texture cannot be drawn into itself, so the plain picture is loaded a second time into
        // a temporary record and drawn from there. The inner call passes mirror sizes of 0, so the
        // recursion stops after one level.
        if (nMirrorW || nMirrorH) {
            DDSURFACEDATA temp = {};
            const int nCode = DDCreateSurfaceFromFile(&temp, lpFile, bColorKey, nBpp, nMemType, 0, bIndexMap, 0, 0, 0);
            if (nCode == DDLOAD_OK) CreateMirrorSurface(lpSD, &temp, nMirrorW, nMirrorH);
            // Runs after a failed load as well. It also removes the temporary's entry from the
            // device-lost list.
            DDFreeSurface(&temp);
            if (nCode != DDLOAD_OK) return nCode;
        }
    }
    lpSD->nMirrorW = nMirrorW;
    lpSD->nMirrorH = nMirrorH;
    lpSD->nMemType = nMemType;
    // Comes after the mirror fields are stored, since the reset passes them back in from the
    // snapshot.
    if (!bShare && !bRecreate) AddToDeviceLostList(lpSD);
    return DDLOAD_OK;
}

// Flips the picture inside each cell while the cells keep their places. It acts only for a
// positive cell width with a cell height of 0; otherwise lpDest keeps the picture it has.
bool CreateMirrorSurface(DDSURFACEDATA* lpDest, DDSURFACEDATA* lpSrc, int nCellW, int nCellH)
{
    if (!g_lpD3DData || nCellW <= 0 || nCellH != 0) return true;
    if (!lpDest->lpDT || !lpDest->lpDT->lpSurface) return true;
    ClearTarget(lpDest->lpDT->lpSurface, g_lpD3DData->dwTransARGB);
    // Only whole cells are redrawn; columns left over at the right keep the clear colour.
    const int nCells = lpSrc->nWidth / nCellW;
    // The negative source width reads a cell from its right edge leftwards. With cells of 32, cell
    // 1 is drawn at x = 32 from source x = 64 with width -32.
    for (int i = 0; i < nCells; i++)
        D3DTextureBlt(lpDest, i * nCellW, 0, nCellW, lpSrc->nHeight, lpSrc, i * nCellW + nCellW, 0, -nCellW,
                      lpSrc->nHeight);
    return true;
}

bool DDCopyBitmapToSurface(DDSURFACEDATA* lpSD, const char* lpFile, int nBpp, int bIndexMap, int nMirrorW,
                           int nMirrorH)
{
    if (g_lpD3DData || !lpFile[0]) return true;
    if (!lpSD->lpDDSD || !lpSD->lpDDSD->lpSurface) return false;
    IDirectDrawSurface7* lpSurface = lpSD->lpDDSD->lpSurface;
    cBitmapFile bmp(lpFile);
    if (!bmp.Ok()) return false;
    const int w = bmp.Width(), h = bmp.Height();
    // On an 8-bit screen the palette indexes of the bitmap are copied as they are; at other depths
    // GDI converts the colours.
    if (nBpp == 8) {
        DDSURFACEDESC2 sd = {};
        void* lpBits = nullptr;
        if (DDLock(lpSD, &sd, &lpBits, nBpp)) {
            DDPIXELVIEW view;
            view.m_lpBits = static_cast<uint8_t*>(lpBits);
            view.m_nPitch = static_cast<int>(sd.lPitch);
            view.m_nWidth = static_cast<int>(sd.dwWidth);
            view.m_nHeight = static_cast<int>(sd.dwHeight);
            view.m_nBitCount = 8;
            if (bmp.m_dib.dsBm.bmBits)
                DDCopyIndexedBitmap(view, static_cast<const uint8_t*>(bmp.m_dib.dsBm.bmBits),
                                    bmp.m_dib.dsBm.bmWidthBytes, w, h, nMirrorW, nMirrorH);
            lpSurface->Unlock(nullptr);
        }
    } else {
        HDC hSurfaceDC = nullptr;
        if (FAILED(lpSurface->GetDC(&hSurfaceDC))) return false;
        HDC hMemDC = CreateCompatibleDC(hSurfaceDC);
        bool bOk = hMemDC != nullptr;
        if (bOk) {
            // The old object is selected back below, because a bitmap still selected into a DC
            // cannot be deleted by bmp's destructor.
            HGDIOBJ hOld = SelectObject(hMemDC, bmp.m_hBitmap);
            if (!nMirrorW && !nMirrorH) {
                bOk = BitBlt(hSurfaceDC, 0, 0, w, h, hMemDC, 0, 0, SRCCOPY) != 0;
            } else {
                // A direction that is not mirrored is one cell as long as the bitmap. A 64 x 48
                // bitmap with nMirrorW = 32 and nMirrorH = 0 gives 2 columns and 1 row of 32 x 48.
                const int cw = nMirrorW > 0 ? nMirrorW : w, ch = nMirrorH > 0 ? nMirrorH : h;
                const int nCols = w / cw, nRows = h / ch;
                for (int r = 0; r < nRows; r++) {
                    for (int c = 0; c < nCols; c++) {
                        // A negative width makes StretchBlt draw leftwards from dx, so dx is the
                        // cell's last pixel: for column 1 of width 32 that is 63, and the cell
                        // fills 63 down to 32.
                        const int dx = nMirrorW > 0 ? c * cw + cw - 1 : c * cw;
                        const int dw = nMirrorW > 0 ? -cw : cw;
                        const int dy = nMirrorH > 0 ? r * ch + ch - 1 : r * ch;
                        const int dh = nMirrorH > 0 ? -ch : ch;
                        // A failed cell does not stop the others, but the whole copy then counts
                        // as failed.
                        if (!StretchBlt(hSurfaceDC, dx, dy, dw, dh, hMemDC, c * cw, r * ch, cw, ch, SRCCOPY)) bOk = false;
                    }
                }
            }
            SelectObject(hMemDC, hOld);
            DeleteDC(hMemDC);
        }
        // The surface stays locked while its DC is out, so this runs on failure too and must
        // precede the DDLock for the index map.
        lpSurface->ReleaseDC(hSurfaceDC);
        if (!bOk) return false;
    }
    lpSD->nWidth = w;
    lpSD->nHeight = h;
    lpSD->nMirrorW = nMirrorW;
    lpSD->nMirrorH = nMirrorH;
    CopyInto(lpSD->szFileName, sizeof(lpSD->szFileName), lpFile);

    DDRAWSURFACE& ds = *lpSD->lpDDSD;
    // An 8-bit surface already holds palette indexes and needs no map. A map left from an earlier
    // load is dropped, as it would no longer match the picture.
    if (!bIndexMap || nBpp == 8) {
        delete[] ds.lpIndexMap;
        ds.lpIndexMap = nullptr;
        return true;
    }
    DDSURFACEDESC2 sd = {};
    void* lpBits = nullptr;
    if (!DDLock(lpSD, &sd, &lpBits, nBpp)) {
        OutOfMemory();
        return false;
    }
    delete[] ds.lpIndexMap;
    ds.lpIndexMap = nullptr;
    if (nBpp == 16) {
        DDPIXELVIEW view;
        view.m_lpBits = static_cast<uint8_t*>(lpBits);
        // The 16-bit view counts its pitch in pixels, not bytes: an lPitch of 1280 becomes 640.
        // The map uses the same pitch, so its rows include any padding at the end of a surface
        // row.
        view.m_nPitch = static_cast<int>(sd.lPitch / 2);
        view.m_nWidth = static_cast<int>(sd.dwWidth);
        view.m_nHeight = static_cast<int>(sd.dwHeight);
        view.m_nBitCount = 16;
        view.m_Format = g_PixelFormat;
        ds.lpIndexMap = new uint8_t[static_cast<size_t>(view.m_nHeight) * static_cast<size_t>(view.m_nPitch)];
        DDBuildIndexMap16(ds.lpIndexMap, view, g_Palette, g_PixelFormat);
    }
    lpSurface->Unlock(nullptr);
    return true;
}

// In DirectDraw mode a true result leaves the surface locked, and the caller has to Unlock it.
bool DDLock(DDSURFACEDATA* lpSD, DDSURFACEDESC2* lpDesc, void** lplpBits, int nBpp)
{
    if (g_lpD3DData) {
        ErrorLogF("D3DではDDLockは未対応");
        return true;
    }
    if (!lpSD || !lpSD->lpDDSD || !lpSD->lpDDSD->lpSurface) return false;
    // DirectDraw rejects a descriptor whose dwSize is not set.
    std::memset(lpDesc, 0, sizeof(*lpDesc));
    lpDesc->dwSize = sizeof(*lpDesc);
    if (FAILED(lpSD->lpDDSD->lpSurface->Lock(nullptr, lpDesc, DDLOCK_WAIT, nullptr))) return false;
    if (nBpp == 8 || nBpp == 16 || nBpp == 24 || nBpp == 32) *lplpBits = lpDesc->lpSurface;
    return true;
}

void DDReleaseSurface(DDSURFACEDATA* lpSD) { DDFreeSurface(lpSD); }

// Accepts null, and a second call on the same record finds null pointers and does nothing.
void DDFreeSurface(DDSURFACEDATA* lpSD)
{
    if (!lpSD) return;
    if (lpSD->lpDT) {
        D3DTEXTUREDATA* lpDT = lpSD->lpDT;
        // A record that borrows through lpShareSD gives up only its own texture data; the lender
        // keeps the Direct3D objects.
        if (!lpSD->lpShareSD) {
            ReleaseCom(lpDT->lpTexture);
            ReleaseCom(lpDT->lpVertexBuffer);
            ReleaseCom(lpDT->lpSystemSurface);
            ReleaseCom(lpDT->lpSurface);
            // Must come before the delete, or the next device reset would follow a dangling
            // pointer.
            RemoveFromDeviceLostList(lpDT);
        }
        delete lpDT;
        lpSD->lpDT = nullptr;
    }
    if (lpSD->lpDDSD) {
        ReleaseCom(lpSD->lpDDSD->lpSurface);
        delete[] lpSD->lpDDSD->lpIndexMap;
        delete lpSD->lpDDSD;
        lpSD->lpDDSD = nullptr;
    }
}

// Replaces the pointer by the lending record, following one link only. A null record, or one
// without lpShareSD, stays as it is.
void DDResolveShare(DDSURFACEDATA** lplpSD)
{
    if (g_lpD3DData && *lplpSD && (*lplpSD)->lpShareSD) *lplpSD = (*lplpSD)->lpShareSD;
}
