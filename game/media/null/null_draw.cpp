// The null backend's drawing calls: each one is recorded and reports success.
#include "game/media/blit.h"
#include "game/media/effects.h"
#include "game/media/fill.h"
#include "game/media/null/null_record.h"

// Starts as zeros. The blends below leave their table argument unnamed and unread, so what they
// record does not depend on its contents.
uint8_t g_HalfBlendTable[BLEND_TABLE_SIZE];

namespace {

// Builds the record but does not store it: the copy returned lets a caller add its own values
// before passing it to DDNullRecord.
DDNULLCALL Blit(const char* lpFunction, DDSURFACEDATA* lpDest, int x, int y, int w, int h, DDSURFACEDATA* lpSrc,
                int sx, int sy, int sw, int sh, int nFlags)
{
    DDNULLCALL call = DDNullCall(lpFunction, lpDest, x, y, w, h);
    call.lpSrc = lpSrc;
    call.sx = sx;
    call.sy = sy;
    call.sw = sw;
    call.sh = sh;
    call.nFlags = nFlags;
    return call;
}

// Settings have no surface, so the destination is null and the rectangle is zero; the value alone
// goes into dwValue.
void State(const char* lpFunction, uint32_t dwValue)
{
    DDNULLCALL call = DDNullCall(lpFunction, nullptr, 0, 0, 0, 0);
    call.dwValue = dwValue;
    DDNullRecord(call);
}

void Fill(const char* lpFunction, DDSURFACEDATA* lpDest, int x, int y, int w, int h, uint32_t dwValue)
{
    DDNULLCALL call = DDNullCall(lpFunction, lpDest, x, y, w, h);
    call.dwValue = dwValue;
    DDNullRecord(call);
}

}  // namespace

// ---- blits ----

int DDBlt(DDSURFACEDATA* lpDest, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sx, int sy, int sw, int sh,
          int nFlags)
{
    DDNullRecord(Blit("DDBlt", lpDest, x, y, w, h, lpSrc, sx, sy, sw, sh, nFlags));
    return 0;
}

int DDBltFast(DDSURFACEDATA* lpDest, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sx, int sy, int nFlags)
{
    // The call takes no source size, so the destination size is recorded twice: a 32 x 16 copy
    // gets w = sw = 32 and h = sh = 16.
    DDNullRecord(Blit("DDBltFast", lpDest, x, y, w, h, lpSrc, sx, sy, w, h, nFlags));
    return 0;
}

int DDBltEx(DDSURFACEDATA* lpDest, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sx, int sy, int sw, int sh,
            int nFlags, const DDBLTEXDATA& ex)
{
    DDNULLCALL call = Blit("DDBltEx", lpDest, x, y, w, h, lpSrc, sx, sy, sw, sh, nFlags);
    // Of the extra data only the colour and the colour operation are kept; DDBltFastEx uses the
    // same two fields, so both read alike.
    call.dwValue = ex.dwColor;
    call.nParam = ex.dwColorOp;
    DDNullRecord(call);
    return 0;
}

int DDBltFastEx(DDSURFACEDATA* lpDest, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sx, int sy, int nFlags,
                const DDBLTEXDATA& ex)
{
    DDNULLCALL call = Blit("DDBltFastEx", lpDest, x, y, w, h, lpSrc, sx, sy, w, h, nFlags);
    call.dwValue = ex.dwColor;
    call.nParam = ex.dwColorOp;
    DDNullRecord(call);
    return 0;
}

void DDSetBltColor(uint32_t dwColor) { State("DDSetBltColor", dwColor); }
// A reset has no argument, so a fixed value is recorded with it. The function name still tells it
// from a set call with the same value.
void DDResetBltColor() { State("DDResetBltColor", 0xFFFFFFFFu); }
void DDSetBltColorOp(int dwColorOp) { State("DDSetBltColorOp", static_cast<uint32_t>(dwColorOp)); }
void DDResetBltColorOp() { State("DDResetBltColorOp", 4); }
void DDResetBltAlphaOp() { State("DDResetBltAlphaOp", 2); }

// ---- fills and compositions ----

int DDFillSurface(DDSURFACEDATA* lpDest, int x, int y, int w, int h, uint32_t dwPalNum)
{
    // dwValue holds a palette number here but a colour value in DDFillSurface_UnPal, so the
    // function name is needed to read it.
    Fill("DDFillSurface", lpDest, x, y, w, h, dwPalNum);
    return 0;
}

int DDFillSurface_UnPal(DDSURFACEDATA* lpDest, int x, int y, int w, int h, uint32_t dwColor)
{
    Fill("DDFillSurface_UnPal", lpDest, x, y, w, h, dwColor);
    return 0;
}

int DDClearSurface(DDSURFACEDATA* lpDest, uint32_t dwPalNum)
{
    // The whole surface becomes the rectangle: one of 640 x 480 records 0, 0, 640, 480. A null
    // destination records a size of 0 x 0.
    Fill("DDClearSurface", lpDest, 0, 0, lpDest ? lpDest->nWidth : 0, lpDest ? lpDest->nHeight : 0, dwPalNum);
    return 0;
}

void DDFrameRect(DDSURFACEDATA* lpDest, int x, int y, int w, int h, int t, uint32_t dwPalNum)
{
    DDNULLCALL call = DDNullCall("DDFrameRect", lpDest, x, y, w, h);
    call.nParam = t;
    call.dwValue = dwPalNum;
    DDNullRecord(call);
}

void DDDrawBox(DDSURFACEDATA* lpDest, int x, int y, int w, int h, DDSURFACEDATA* lpBox, int t, uint32_t dwPalNum)
{
    DDNULLCALL call = DDNullCall("DDDrawBox", lpDest, x, y, w, h);
    call.lpSrc = lpBox;
    call.nParam = t;
    call.dwValue = dwPalNum;
    DDNullRecord(call);
}

int DDDrawNumber(DDSURFACEDATA* lpDest, int x, int y, int cw, int ch, DDSURFACEDATA* lpDigits, int dx, int dy,
                 int nFlags, int nValue, int nMinDigits, int bCentre)
{
    DDNULLCALL call = Blit("DDDrawNumber", lpDest, x, y, cw, ch, lpDigits, dx, dy, 0, 0, nFlags);
    // The cast keeps the bits of a negative value: -1 is recorded as 0xFFFFFFFF and has to be cast
    // back to int when read.
    call.dwValue = static_cast<uint32_t>(nValue);
    call.nParam = nMinDigits;
    call.nParam2 = bCentre;
    DDNullRecord(call);
    return 0;
}

// ---- effect blits ----

void DDWaveBlt(DDSURFACEDATA* lpDest, int x, int y, int w, int h, int nWaves, double dAmplitude, int nPhase,
               DDSURFACEDATA* lpSrc, int sx, int sy, int nFlags, int bColumns)
{
    DDNULLCALL call = Blit("DDWaveBlt", lpDest, x, y, w, h, lpSrc, sx, sy, 0, 0, nFlags);
    call.nParam = nWaves;
    call.nParam2 = nPhase;
    // The amplitude is a double and goes into dValue, which keeps its fraction; the integer fields
    // are taken by the wave count, the phase and the column switch.
    call.dValue = dAmplitude;
    call.dwValue = static_cast<uint32_t>(bColumns);
    DDNullRecord(call);
}

int DDSplitBlt(DDSURFACEDATA* lpDest, int x, int y, int w, int h, int nStrip, int nOffset, DDSURFACEDATA* lpSrc,
               int sx, int sy, int nFlags, int bColumns)
{
    DDNULLCALL call = Blit("DDSplitBlt", lpDest, x, y, w, h, lpSrc, sx, sy, 0, 0, nFlags);
    call.nParam = nStrip;
    call.nParam2 = nOffset;
    call.dwValue = static_cast<uint32_t>(bColumns);
    DDNullRecord(call);
    return 0;
}

// The second surface and its origin are not recorded, so two turns that differ only there leave
// identical records.
int DDTurnBlt(DDSURFACEDATA* lpDest, int x, int y, int w, int h, DDSURFACEDATA* lpFront, int fx, int fy,
              DDSURFACEDATA*, int, int, int sw, int sh, int nFlags, int nStep, int nAxis)
{
    DDNULLCALL call = Blit("DDTurnBlt", lpDest, x, y, w, h, lpFront, fx, fy, sw, sh, nFlags);
    call.nParam = nStep;
    call.nParam2 = nAxis;
    DDNullRecord(call);
    return 0;
}

void DDBurstBlt(DDSURFACEDATA* lpDest, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sx, int sy, int nRadius,
                int nFlags)
{
    DDNULLCALL call = Blit("DDBurstBlt", lpDest, x, y, w, h, lpSrc, sx, sy, 0, 0, nFlags);
    call.nParam = nRadius;
    DDNullRecord(call);
}

void DDCircleBlt(DDSURFACEDATA* lpDest, int dcx, int dcy, int nHalfW, int nHalfH, int nRadius, DDSURFACEDATA* lpSrc,
                 int scx, int scy, int nFlags)
{
    // Centre and half sizes are stored as given, not turned into a rectangle: centre (100, 80)
    // with halves 20 and 10 records 100, 80, 20, 10 rather than 80, 70, 40, 20.
    DDNULLCALL call = Blit("DDCircleBlt", lpDest, dcx, dcy, nHalfW, nHalfH, lpSrc, scx, scy, 0, 0, nFlags);
    call.nParam = nRadius;
    DDNullRecord(call);
}

bool DDRotationBlt(DDSURFACEDATA* lpDest, int dcx, int dcy, int w, int h, int cx, int cy, int nAngle,
                   DDSURFACEDATA* lpSrc, int sx, int sy, int bColorKey)
{
    // cx and cy travel in the source size fields, since the call has no source size; read sw and
    // sh as that pair here. The colour key switch goes into nFlags.
    DDNULLCALL call = Blit("DDRotationBlt", lpDest, dcx, dcy, w, h, lpSrc, sx, sy, cx, cy, bColorKey);
    call.nParam = nAngle;
    DDNullRecord(call);
    return true;
}

// Passes the work on to LoadBlendTable and returns its result instead of a fixed success; no
// record is made here.
bool DDLoadBlendTable(uint8_t* lpTable, const char* lpPath) { return LoadBlendTable(lpTable, lpPath); }

bool DDHalfBlend(DDSURFACEDATA* lpDest, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sx, int sy,
                 int bColorKey, const uint8_t*)
{
    DDNullRecord(Blit("DDHalfBlend", lpDest, x, y, w, h, lpSrc, sx, sy, 0, 0, bColorKey));
    return true;
}

// The palette and the blend table are not recorded; colour and level are, in dwValue and nParam.
bool DDHalfBlend_SimpleColor(DDSURFACEDATA* lpDest, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sx, int sy,
                             int bColorKey, const DDPALENTRY*, const uint8_t*, uint32_t dwColor, int nLevel)
{
    DDNULLCALL call = Blit("DDHalfBlend_SimpleColor", lpDest, x, y, w, h, lpSrc, sx, sy, 0, 0, bColorKey);
    call.dwValue = dwColor;
    call.nParam = nLevel;
    DDNullRecord(call);
    return true;
}

bool DDMosaic(DDSURFACEDATA* lpDest, int x, int y, int w, int h, int nCell, DDSURFACEDATA* lpSrc, int sx, int sy,
              int bColorKey)
{
    DDNULLCALL call = Blit("DDMosaic", lpDest, x, y, w, h, lpSrc, sx, sy, 0, 0, bColorKey);
    call.nParam = nCell;
    DDNullRecord(call);
    return true;
}

bool DDBlur(DDSURFACEDATA* lpDest, int x, int y, int w, int h, int rx, int ry, DDSURFACEDATA* lpSrc, int sx, int sy,
            int bColorKey)
{
    DDNULLCALL call = Blit("DDBlur", lpDest, x, y, w, h, lpSrc, sx, sy, 0, 0, bColorKey);
    // rx and ry keep separate fields, so a blur with 4 and 0 can be told from one with 0 and 4.
    call.nParam = rx;
    call.nParam2 = ry;
    DDNullRecord(call);
    return true;
}

bool DDLensBlt(DDSURFACEDATA* lpDest, int cx, int cy, int nRadius, int nDepth, DDSURFACEDATA* lpSrc, int scx,
               int scy, int bColorKey)
{
    // The call gives a centre and no size, so w and h are 0; the extent has to be taken from the
    // radius in nParam.
    DDNULLCALL call = Blit("DDLensBlt", lpDest, cx, cy, 0, 0, lpSrc, scx, scy, 0, 0, bColorKey);
    call.nParam = nRadius;
    call.nParam2 = nDepth;
    DDNullRecord(call);
    return true;
}
