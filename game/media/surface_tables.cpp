// The standard surface table and the run-time surface containers.
#include "base/log/log.h"
#include "base/log/msgbox.h"
#include "base/strings.h"
#include "game/media/surface.h"

#include <cstring>

// Fills surface records from descriptor rows and looks after the containers that grow at run time.
// In DDLoadSurfaces one row number indexes both lpTable and g_lpBitmapTable; a failed optional row
// leaves an empty record and loading goes on, while a failed required row stops it with the
// earlier rows still loaded. The add functions append a record and its row together, so positions
// match, and both stay even when creation fails.
bool DDLoadSurfaces(DDSURFACEDATA* lpTable, const int* lpRows, int nCount)
{
    for (int k = 0; k < nCount; k++) {
        const int n = lpRows[k];
        if (!g_lpBitmapTable || n < 0 || n >= g_nSurfaceCount) {
            ErrorLogF("DDLoadSurfaces row %d is not in the table", n);
            return false;
        }
        DDSURFACEDATA* lpSD = &lpTable[n];
        // Needed before creation, which overwrites Direct3D pointers without releasing them.
        DDReleaseSurface(lpSD);
        const BMPLOADDATA& row = g_lpBitmapTable[n];
        if (std::strcmp(row.szFileName, DD_BLANK_FILE) == 0) {
            if (!DDCreateSurface(lpSD, row.nWidth, row.nHeight, row.bColorKey, row.nMemType, row.bShare, 0)) {
                // A surface that was not made leaves an empty record, never a half-made one.
                DDReleaseSurface(lpSD);
                if (!row.bOptional) {
                    OutOfMemory();
                    return false;
                }
            }
        } else {
            const int nCode = DDCreateSurfaceFromFile(lpSD, row.szFileName, row.bColorKey, g_nBpp, row.nMemType,
                                                      row.bShare, row.bIndexMap, row.nMirrorW, row.nMirrorH, 0);
            if (nCode != DDLOAD_OK) {
                DDSurfaceErrorText(nCode);
                DDReleaseSurface(lpSD);
                if (!row.bOptional) {
                    ErrorBoxF("%s の読み込みに失敗！", row.szFileName);
                    return false;
                }
            }
        }
    }
    return true;
}

bool DDAddSurface(cVector<DDSURFACEDATA>& vSurfaces, cVector<BMPLOADDATA>& vRows, int nWidth, int nHeight,
                  int bColorKey, int nMemType)
{
    vSurfaces.push_back(DDSURFACEDATA{});
    vRows.push_back(DDBlankRow(bColorKey, nMemType));
    // Created in place, after the record has reached its position. Later growth may move the
    // record, but not the texture data it points to.
    return DDCreateSurface(&vSurfaces.back(), nWidth, nHeight, bColorKey, nMemType, 0, 0);
}

bool DDAddSurfaceToList(cList<DDSURFACEDATA>& lSurfaces, cList<BMPLOADDATA>& lRows, int nWidth, int nHeight,
                        int bColorKey, int nMemType)
{
    lSurfaces.push_back(DDSURFACEDATA{});
    lRows.push_back(DDBlankRow(bColorKey, nMemType));
    return DDCreateSurface(&lSurfaces.back(), nWidth, nHeight, bColorKey, nMemType, 0, 0);
}

// The limits are inclusive: in DirectDraw mode, with a maximum of 640 x 480, a bitmap of that size
// sets 0 and one of 641 x 480 sets 1.
int DDCheckBitmapSize(int* lpbTooLarge, const char* lpFile, int nMaxW, int nMaxH)
{
    if (g_lpD3DData) return 1;
    HBITMAP hBitmap =
        static_cast<HBITMAP>(LoadImageA(nullptr, lpFile, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
    BITMAP bm = {};
    if (!hBitmap || GetObjectA(hBitmap, sizeof(bm), &bm) != sizeof(bm)) {
        if (hBitmap) DeleteObject(hBitmap);
        *lpbTooLarge = 0;
        return 0;
    }
    DeleteObject(hBitmap);
    *lpbTooLarge = (bm.bmWidth > nMaxW || bm.bmHeight > nMaxH) ? 1 : 0;
    return 1;
}

void DDReleaseSurfaceVector(cVector<DDSURFACEDATA>& vSurfaces)
{
    // The records stay in the container with null pointers, so its count still matches the
    // descriptor rows.
    for (int32_t i = 0; i < vSurfaces.Count(); i++) DDReleaseSurface(&vSurfaces[i]);
}

void DDReleaseSurfaceList(cList<DDSURFACEDATA>& lSurfaces)
{
    for (int32_t i = 0; i < lSurfaces.Count(); i++) DDReleaseSurface(&lSurfaces[i]);
}
