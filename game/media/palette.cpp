/*
 * Holds the program palette and the transparent colour, and turns colours into values of the
 * current screen. The path taken depends on g_lpD3DData and g_nBpp, so the screen mode has to be
 * settled before these functions are called. Loading a palette fills the caller's table and, on
 * 8-bit DirectDraw screens, hands it to DDApplyPalette. DDSetTransmit reads one pixel and either
 * stores it as the key or passes its colour to DDSetTransmitColor.
 */
#include "game/media/palette.h"

#include "base/log/log.h"
#include "game/media/colour_ops.h"
#include "game/media/lock.h"
#include "game/media/surface.h"

DDPALENTRY g_Palette[DDPAL_COUNT] = {};
DDPALENTRY g_PaletteWork[DDPAL_COUNT] = {};
uint32_t g_dwTransColor = 0;

bool DDApplyPalette(const DDPALENTRY* lpTable, int nFirst, int nCount)
{
    // The range check also keeps pe in bounds: nFirst = DDPAL_COUNT - 1 with nCount = 2 is
    // refused.
    if (!g_lpDDPalette || nFirst < 0 || nCount <= 0 || nFirst + nCount > DDPAL_COUNT) return false;
    PALETTEENTRY pe[DDPAL_COUNT];
    for (int i = 0; i < nCount; i++) {
        const DDPALENTRY& e = lpTable[nFirst + i];
        // pe is filled from 0 while the table is read from nFirst: with nFirst = 10, pe[0] takes
        // lpTable[10] and SetEntries puts it at entry 10.
        pe[i] = {e.b0, e.b1, e.b2, e.flags};
    }
    return SUCCEEDED(g_lpDDPalette->SetEntries(0, static_cast<DWORD>(nFirst), static_cast<DWORD>(nCount), pe));
}

bool DDLoadPaletteFromFile(DDPALENTRY* lpTable, const char* lpFile, int bWindowed)
{
    HBITMAP hBitmap =
        static_cast<HBITMAP>(LoadImageA(nullptr, lpFile, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
    if (!hBitmap) return false;
    RGBQUAD colors[DDPAL_COUNT] = {};
    HDC hDC = CreateCompatibleDC(nullptr);
    if (hDC) {
        HGDIOBJ hOld = SelectObject(hDC, hBitmap);
        GetDIBColorTable(hDC, 0, DDPAL_COUNT, colors);
        // The bitmap is deselected first, because GDI does not delete a bitmap still selected into
        // a DC.
        SelectObject(hDC, hOld);
        DeleteDC(hDC);
    }
    DeleteObject(hBitmap);
    for (int i = 0; i < DDPAL_COUNT; i++)
        lpTable[i] = {colors[i].rgbRed, colors[i].rgbGreen, colors[i].rgbBlue, DDPaletteFlags(i)};

    if (!g_lpD3DData && g_nBpp == 8) {
        DDApplyPalette(lpTable, 0, DDPAL_COUNT);
    } else {
        // When this surface cannot be made, the table keeps the colours of the file and the call
        // still returns true.
        DDSURFACEDATA temp = {};
        if (DDCreateSurfaceFromFile(&temp, lpFile, 0, g_nBpp, DDMEM_SYSTEM, 0, 0, 0, 0, 0) == DDLOAD_OK)
            DDReadPaletteColors(lpTable, &temp);
        DDFreeSurface(&temp);
    }
    (void)bWindowed;
    return true;
}

int DDSetTransmit(const char* lpFile)
{
    DDSURFACEDATA temp = {};
    if (DDCreateSurfaceFromFile(&temp, lpFile, 0, g_nBpp, DDMEM_SYSTEM, 0, 0, 0, 0, 0) != DDLOAD_OK) {
        DDFreeSurface(&temp);
        ErrorLogF("%s 生成失敗！", lpFile);
        return 0;
    }
    int nResult = 1;
    {
        // The inner block ends the life of lock before temp is freed.
        DDLOCKDATA lock;
        if (!DDLockSurface(&lock, &temp, g_nBpp)) {
            ErrorLogF("Lock 失敗！");
            nResult = 0;
        } else {
            const uint8_t* p = lock.m_lpBits;
            if (g_lpD3DData) {
                // The pixel's bytes run blue, green, red, so red comes from p[2].
                DDSetTransmitColor(p[2], p[1], p[0]);
            } else if (g_nBpp == 8) {
                g_dwTransColor = p[0];
            } else if (g_nBpp == 16) {
                g_dwTransColor = *reinterpret_cast<const uint16_t*>(p);
            } else if (g_nBpp == 32) {
                g_dwTransColor = *reinterpret_cast<const uint32_t*>(p);
                if (g_lpDDData) {
                    g_lpDDData->byTransColor[0] = p[0];
                    g_lpDDData->byTransColor[1] = p[1];
                    g_lpDDData->byTransColor[2] = p[2];
                }
            }
        }
    }
    DDFreeSurface(&temp);
    return nResult;
}

void DDSetTransmitColor(uint8_t r, uint8_t g, uint8_t b)
{
    if (g_lpD3DData) {
        D3DDATA& d = *g_lpD3DData;
        d.byTransColor[0] = b;
        d.byTransColor[1] = g;
        d.byTransColor[2] = r;
        if (g_nBpp == 32) {
            d.dwTransARGB = 0;
            d.dwTransOpaque = DDTransOpaque(r, g, b);
            d.wTransColor16 = 0;
            g_dwTransColor = 0;
        }
    } else if (g_nBpp == 16) {
        g_dwTransColor = DDTransColor16(g_PixelFormat, r, g, b);
    } else if (g_nBpp == 32) {
        g_dwTransColor = DDTransColor32(r, g, b);
        if (g_lpDDData) {
            g_lpDDData->byTransColor[0] = b;
            g_lpDDData->byTransColor[1] = g;
            g_lpDDData->byTransColor[2] = r;
        }
    }
}

uint32_t DDRGBToPixel(const DDPALENTRY& e)
{
    if (g_lpD3DData) return 0;
    return DDEntryToPixel16(g_PixelFormat, e);
}

void DDRotatePalette(DDPALENTRY* lpOut, int nFirst, int nLast, int nSteps, int nDirection, const DDPALENTRY* lpSrc)
{
    if (g_nBpp != 8 && g_nBpp != 16) return;
    DDRotatePaletteEntries(lpOut, nFirst, nLast, nSteps, nDirection, lpSrc);
}

uint32_t PalNumToRGB(uint32_t dwPalNum)
{
    // The number is unsigned, so -1 passed in arrives as 4294967295, is caught here and is logged
    // as -1 by the cast.
    if (dwPalNum > 255) {
        ErrorLogF("PalNumToRGB(DWORD dwPalNum) Err dwPalNum = %d", static_cast<int>(dwPalNum));
        return 0;
    }
    // Colours come from g_Palette, not g_PaletteWork, so a fade written to the latter does not
    // alter the result.
    return DDPaletteNumberToPixel(g_Palette, dwPalNum, g_lpD3DData != nullptr, g_nBpp, g_PixelFormat,
                                  g_lpD3DData ? g_lpD3DData->dwTransARGB : 0);
}
