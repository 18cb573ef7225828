// The null screen's mode and the calls that depend on it: the Direct3D render-target mode, the
// Direct3D screen tint and the hardware palette of 8-bit screens. Each call is recorded; the mode
// is Direct3D (the Game's default) until a test chooses another.
#include "game/media/colour_ops.h"
#include "game/media/null/null_record.h"
#include "game/media/palette.h"
#include "game/media/screen_query.h"
#include "game/media/surface_ops.h"

namespace {

int s_bDirect3D = 1;
int s_nBpp = 32;

}  // namespace

void DDNullSetScreenMode(int bDirect3D, int nBpp)
{
    s_bDirect3D = bDirect3D ? 1 : 0;
    s_nBpp = s_bDirect3D ? 32 : nBpp;
}

int DDIsDirect3D() { return s_bDirect3D; }

int DDScreenBpp() { return s_nBpp; }

void DDSetRenderTargetMode(int bVirtual)
{
    DDNULLCALL call = DDNullCall("DDSetRenderTargetMode", &BackBuffer, 0, 0, 0, 0);
    call.nParam = bVirtual;
    DDNullRecord(call);
}

int DDChangeColor(DDSURFACEDATA* lpSD, int x, int y, int nWidth, int nHeight, int nAlpha, uint8_t bRed,
                  uint8_t bGreen, uint8_t bBlue)
{
    DDNULLCALL call = DDNullCall("DDChangeColor", lpSD, x, y, nWidth, nHeight);
    call.nParam = nAlpha;
    call.dwValue = (uint32_t{bRed} << 16) | (uint32_t{bGreen} << 8) | bBlue;
    DDNullRecord(call);
    return 1;
}

bool DDApplyPalette(const DDPALENTRY* lpTable, int nFirst, int nCount)
{
    DDNULLCALL call = DDNullCall("DDApplyPalette", nullptr, 0, 0, 0, 0);
    call.nParam = nFirst;
    call.nParam2 = nCount;
    // The colour of the first entry put on the screen, as the tests read a tint.
    if (lpTable && nFirst >= 0 && nFirst < DDPAL_COUNT) {
        const DDPALENTRY& e = lpTable[nFirst];
        call.dwValue = (uint32_t{e.b0} << 16) | (uint32_t{e.b1} << 8) | e.b2;
    }
    DDNullRecord(call);
    return nFirst >= 0 && nCount > 0 && nFirst + nCount <= DDPAL_COUNT;
}
