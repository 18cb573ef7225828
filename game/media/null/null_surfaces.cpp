// The null backend's surfaces: a record is made by giving it a platform part of its own (the
// marker below), with the size of its bitmap or of its blank row.
#include "base/bitmap.h"
#include "base/log/log.h"
#include "base/log/msgbox.h"
#include "base/strings.h"
#include "game/media/blit.h"
#include "game/media/colour/setup_codes.h"
#include "game/media/null/null_media.h"
#include "game/media/surface_ops.h"

#include <atomic>
#include <cstring>

// The platform part of a made surface (only the null backend defines it in the native builds).
struct DDRAWSURFACE {
    uint32_t nMarker;
};

DDSURFACEDATA BackBuffer = {};

namespace {

constexpr uint32_t kMarker = 0x4E554C4Cu;  // "NULL"

// Borrowed from the caller and read again by each DDLoadSurfaces call, so the table has to stay
// alive until DDNullUnInit.
BMPLOADDATA* s_lpBitmapTable = nullptr;
int s_nSurfaceCount = 0;
// Make adds one and DDFreeSurface takes one away, so a value above zero after everything is
// released shows a leak.
std::atomic<int32_t> s_nLive{0};

// A surface the record already holds is freed first, so remaking it neither leaks nor counts
// twice. A size of zero or less then returns false, leaving lpDDSD null while the old names and
// size stay in the record.
bool Make(DDSURFACEDATA* lpSD, const char* lpType, int nWidth, int nHeight, const char* lpFile, int nMemType,
          int nMirrorW, int nMirrorH)
{
    DDFreeSurface(lpSD);
    if (nWidth <= 0 || nHeight <= 0) return false;
    lpSD->lpDDSD = new DDRAWSURFACE{kMarker};
    s_nLive++;
    CopyInto(lpSD->szSurfaceType, sizeof(lpSD->szSurfaceType), lpType);
    CopyInto(lpSD->szFileName, sizeof(lpSD->szFileName), lpFile);
    lpSD->nWidth = nWidth;
    lpSD->nHeight = nHeight;
    lpSD->nMemType = nMemType;
    lpSD->nMirrorW = nMirrorW;
    lpSD->nMirrorH = nMirrorH;
    return true;
}


}  // namespace

void DDNullInit(BMPLOADDATA* lpBitmapTable, int nCount, int nWidth, int nHeight)
{
    s_lpBitmapTable = lpBitmapTable;
    s_nSurfaceCount = nCount;
    Make(&BackBuffer, "BackBuffer", nWidth, nHeight, "", DDMEM_VIDEO, 0, 0);
    DDNullClearCalls();
}

void DDNullUnInit()
{
    // Releasing comes before the reset, because overwriting the record first would lose lpDDSD and
    // leave s_nLive one too high.
    DDReleaseSurface(&BackBuffer);
    BackBuffer = DDSURFACEDATA{};
    s_lpBitmapTable = nullptr;
    s_nSurfaceCount = 0;
}

int32_t DDNullLiveSurfaces() { return s_nLive; }

bool DDHasSurface(const DDSURFACEDATA* lpSD) { return lpSD && lpSD->lpDDSD && lpSD->lpDDSD->nMarker == kMarker; }

bool DDLoadSurfaces(DDSURFACEDATA* lpTable, const int* lpRows, int nCount)
{
    for (int k = 0; k < nCount; k++) {
        // Each entry of lpRows indexes both tables: with lpRows = {5, 2}, row 5 fills lpTable[5]
        // and then row 2 fills lpTable[2]. A bad index ends the call, and surfaces made by earlier
        // rows stay in lpTable.
        const int n = lpRows[k];
        if (!s_lpBitmapTable || !lpTable || n < 0 || n >= s_nSurfaceCount) {
            ErrorLogF("DDLoadSurfaces row %d is not in the table", n);
            return false;
        }
        DDSURFACEDATA* lpSD = &lpTable[n];
        DDReleaseSurface(lpSD);
        const BMPLOADDATA& row = s_lpBitmapTable[n];
        if (std::strcmp(row.szFileName, DD_BLANK_FILE) == 0) {
            if (!Make(lpSD, "OffScreen", row.nWidth, row.nHeight, row.szFileName, row.nMemType, 0, 0)) {
                DDReleaseSurface(lpSD);
                // A failed optional row leaves its record without a surface and loading goes on; a
                // required one ends the call.
                if (!row.bOptional) {
                    OutOfMemory();
                    return false;
                }
            }
            continue;
        }
        BMPIMAGE image;
        if (BmpReadFile(row.szFileName, image) != BMPREAD_OK) {
            ErrorLog(row.szFileName);
            DDSurfaceErrorText(DDLOAD_LOADIMAGE);
            DDReleaseSurface(lpSD);
            if (!row.bOptional) {
                ErrorBoxF("%s の読み込みに失敗！", row.szFileName);
                return false;
            }
            continue;
        }
        Make(lpSD, "OffScreenFromFile", image.nWidth, image.nHeight, row.szFileName, row.nMemType, row.nMirrorW,
             row.nMirrorH);
    }
    return true;
}

bool DDCreateSurface(DDSURFACEDATA* lpSD, int nWidth, int nHeight, int /*bColorKey*/, int nMemType, int /*bShare*/,
                     int /*bRecreate*/)
{
    return Make(lpSD, "OffScreen", nWidth, nHeight, DD_BLANK_FILE, nMemType, 0, 0);
}

int DDCreateSurfaceFromFile(DDSURFACEDATA* lpSD, const char* lpFile, int /*bColorKey*/, int /*nBpp*/, int nMemType,
                            int /*bShare*/, int /*bIndexMap*/, int nMirrorW, int nMirrorH, int /*bRecreate*/)
{
    BMPIMAGE image;
    // An unreadable file returns before Make, so lpSD keeps the surface it had; a failure inside
    // Make comes after that surface is freed.
    if (BmpReadFile(lpFile, image) != BMPREAD_OK) {
        ErrorLog(lpFile);
        return DDLOAD_LOADIMAGE;
    }
    if (!Make(lpSD, "OffScreenFromFile", image.nWidth, image.nHeight, lpFile, nMemType, nMirrorW, nMirrorH))
        return DDLOAD_CREATESURFACE;
    return DDLOAD_OK;
}

bool DDAddSurface(cVector<DDSURFACEDATA>& vSurfaces, cVector<BMPLOADDATA>& vRows, int nWidth, int nHeight,
                  int bColorKey, int nMemType)
{
    // Record and row are appended before the surface is made, so both containers grow by one even
    // when Make returns false.
    vSurfaces.push_back(DDSURFACEDATA{});
    vRows.push_back(DDBlankRow(bColorKey, nMemType));
    return Make(&vSurfaces.back(), "OffScreen", nWidth, nHeight, "", nMemType, 0, 0);
}

bool DDAddSurfaceToList(cList<DDSURFACEDATA>& lSurfaces, cList<BMPLOADDATA>& lRows, int nWidth, int nHeight,
                        int bColorKey, int nMemType)
{
    lSurfaces.push_back(DDSURFACEDATA{});
    lRows.push_back(DDBlankRow(bColorKey, nMemType));
    return Make(&lSurfaces.back(), "OffScreen", nWidth, nHeight, "", nMemType, 0, 0);
}

// The result tells whether the file could be read, the flag whether it is too large. With limits
// of 640 x 480, a 640 x 480 image gives flag 0 and a 641 x 480 one gives flag 1; both return 1.
int DDCheckBitmapSize(int* lpbTooLarge, const char* lpFile, int nMaxW, int nMaxH)
{
    BMPIMAGE image;
    if (BmpReadFile(lpFile, image) != BMPREAD_OK) {
        *lpbTooLarge = 0;
        return 0;
    }
    *lpbTooLarge = (image.nWidth > nMaxW || image.nHeight > nMaxH) ? 1 : 0;
    return 1;
}

void DDReleaseSurface(DDSURFACEDATA* lpSD) { DDFreeSurface(lpSD); }

void DDFreeSurface(DDSURFACEDATA* lpSD)
{
    // A null record or one without a surface is skipped, and lpDDSD is cleared below, so releasing
    // twice lowers the count once.
    if (!lpSD || !lpSD->lpDDSD) return;
    delete lpSD->lpDDSD;
    lpSD->lpDDSD = nullptr;
    s_nLive--;
}

void DDReleaseSurfaceVector(cVector<DDSURFACEDATA>& vSurfaces)
{
    // The records stay in the vector with lpDDSD null; only their surfaces go.
    for (int32_t i = 0; i < vSurfaces.Count(); i++) DDReleaseSurface(&vSurfaces[i]);
}

void DDReleaseSurfaceList(cList<DDSURFACEDATA>& lSurfaces)
{
    for (int32_t i = 0; i < lSurfaces.Count(); i++) DDReleaseSurface(&lSurfaces[i]);
}
