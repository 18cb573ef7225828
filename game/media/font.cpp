/*
 * Draws and measures text with a GDI font under DirectDraw and a D3DX font under Direct3D, as
 * chosen when the font is created. A cell width selects fixed cells, otherwise whole lines are
 * drawn with the font's own spacing. Symbols are blitted from an image in a second pass after the
 * characters. Direct3D fonts join a list through which device loss and reset reach them. Digit
 * surfaces are filled from a font once and drawn again when their contents are lost.
 */
#include "game/media/font.h"

#include "base/log/log.h"
#include "game/media/blit.h"
#include "game/media/draw/text_layout.h"
#include "game/media/fill.h"
#include "game/media/palette.h"
#include "game/media/surface.h"

#include <algorithm>
#include <cstdarg>

// The list is allocated and not deleted, so the destructor of a static cFont can still use it
// while the program ends.
std::vector<cFont*>& DDFontList()
{
    static std::vector<cFont*>* lpList = new std::vector<cFont*>;
    return *lpList;
}

namespace {
void FontsDeviceLost()
{
    // The list must not change during this loop, so the font's handlers may not add or remove
    // fonts.
    for (cFont* lpFont : DDFontList()) lpFont->OnLostDevice();
}
void FontsDeviceReset()
{
    for (cFont* lpFont : DDFontList()) lpFont->OnResetDevice();
}

// A font that is not in the list, such as a GDI font, leaves it unchanged.
void RemoveFromFontList(cFont* lpFont)
{
    DDFontList().erase(std::remove(DDFontList().begin(), DDFontList().end(), lpFont), DDFontList().end());
}

// The text colour of a palette number in the screen's mode. A number outside the palette (from
// project data) gives black rather than reading past the table.
uint32_t FontColor(int nColorNum)
{
    if (nColorNum < 0 || nColorNum >= DDPAL_COUNT) {
        ErrorLogF("cFont colour number %d is not in the palette", nColorNum);
        return g_lpD3DData ? 0xFF000000u : RGB(0, 0, 0);
    }
    const DDPALENTRY& e = g_Palette[nColorNum];
    // Direct3D takes alpha in the top byte, set to opaque, followed by b0, b1 and b2.
    if (g_lpD3DData) return 0xFF000000u | (uint32_t{e.b0} << 16) | (uint32_t{e.b1} << 8) | e.b2;
    if (g_nBpp == 16) {
        // At 16 bits the entries are scaled from the pixel format's own maximum to 255: with a
        // maximum of 31, the value 31 gives 255 and 16 gives 131. A maximum of 0 gives 0 instead
        // of a division by zero.
        auto scale = [](int v, int max) { return max > 0 ? v * 255 / max : 0; };
        return RGB(scale(e.b0, g_PixelFormat.nRedMax), scale(e.b1, g_PixelFormat.nGreenMax),
                   scale(e.b2, g_PixelFormat.nBlueMax));
    }
    if (g_nBpp == 8) return RGB(e.b0, e.b1, e.b2);
    // At the remaining depths b2 supplies red and b0 blue, the reverse of the order used at 8
    // bits.
    return RGB(e.b2, e.b1, e.b0);
}

// The record of a row of the standard surface table, or null.
DDSURFACEDATA* TableSurface(int nRow)
{
    // Rows outside the table, including negative ones, mean no image.
    if (!g_lpSurfaceTable || nRow < 0 || nRow >= g_nSurfaceCount) return nullptr;
    return &g_lpSurfaceTable[nRow];
}

// Size of characters drawn with the font: D3DX measures with DT_CALCRECT, GDI with the extent.
SIZE MeasureChars(const cFont& font, HDC hDC, const char* p, int nBytes)
{
    SIZE size = {0, 0};
    if (g_lpD3DData) {
        if (!font.m_lpD3DXFont) return size;
        RECT rc = {0, 0, 0, 0};
        // DT_CALCRECT only enlarges the rectangle to fit the text; nothing is drawn.
        font.m_lpD3DXFont->DrawTextA(font.m_lpSprite, p, nBytes, &rc, DT_CALCRECT, font.m_dwColor);
        size.cx = rc.right - rc.left;
        size.cy = rc.bottom - rc.top;
    } else if (hDC) {
        GetTextExtentPoint32A(hDC, p, nBytes, &size);
    }
    return size;
}

// D3DX puts the glyphs of a text one row above where GDI's TextOut puts them for the same point:
// Direct3D draws one row lower, so that a text drawn at y lies on the same rows in both back ends,
// inside the line that starts at y.
const int kD3DXRowOffset = 1;

void DrawCharsAt(const cFont& font, HDC hDC, int x, int y, const char* p, int nBytes)
{
    if (g_lpD3DData) {
        if (!font.m_lpD3DXFont) return;
        // The rectangle is empty and serves only as a starting point; DT_NOCLIP lets the text run
        // beyond it. A text at y 100 is passed as 101.
        RECT rc = {x, y + kD3DXRowOffset, x, y + kD3DXRowOffset};
        font.m_lpD3DXFont->DrawTextA(font.m_lpSprite, p, nBytes, &rc, DT_NOCLIP, font.m_dwColor);
    } else if (hDC) {
        TextOutA(hDC, x, y, p, nBytes);
    }
}
}  // namespace

// Without this the device callbacks would call into a destroyed font.
cFont::~cFont() { RemoveFromFontList(this); }

// Stores the layout values, then makes the platform objects for the current back end. The surface
// records are kept as pointers and must stay valid while the font draws.
void cFont::Create(const char* lpFaceName, int nCharW, int nCharH, int nCellW, int nLineH, int nColorNum,
                   DDSURFACEDATA* lpBoxSD, int nFrameThick, int nFrameColor, DDSURFACEDATA* lpSymbolSD)
{
    // A font made again gives up its earlier platform objects first.
    Release();
    m_lpFaceName = lpFaceName;
    m_nCharW = nCharW;
    m_nCharH = nCharH;
    m_nCellW = nCellW;
    m_nLineH = nLineH;
    m_nColorNum = nColorNum;
    m_lpBoxSD = lpBoxSD;
    m_nFrameThick = nFrameThick;
    m_nFrameColor = nFrameColor;
    m_lpSymbolSD = lpSymbolSD;
    m_bSymbols = lpSymbolSD ? 1 : 0;
    // Worked out once from the palette as it stands now; a later palette change does not reach the
    // font until it is created again.
    m_dwColor = FontColor(nColorNum);
    if (!g_lpD3DData) {
        m_hFont = CreateFontA(nCharH, nCharW, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET,
                              OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, lpFaceName);
        // GDI fonts do not depend on the Direct3D device and so stay out of the font list.
        return;
    }
    D3DXFONT_DESCA desc = {};
    desc.Height = nCharH;
    // Width 0 leaves the character width to the font mapper, so nCharW has no effect under
    // Direct3D.
    desc.Width = 0;
    desc.Weight = 0;
    desc.MipLevels = 0;
    desc.Italic = FALSE;
    desc.CharSet = SHIFTJIS_CHARSET;
    desc.OutputPrecision = OUT_DEFAULT_PRECIS;
    desc.Quality = DEFAULT_QUALITY;
    desc.PitchAndFamily = DEFAULT_PITCH;
    CopyInto(desc.FaceName, sizeof(desc.FaceName), lpFaceName ? lpFaceName : "");
    // A failed creation leaves a null pointer, which the drawing and measuring functions test
    // before use.
    if (!lpDevice || FAILED(D3DXCreateFontIndirectA(lpDevice, &desc, &m_lpD3DXFont))) m_lpD3DXFont = nullptr;
    if (!lpDevice || FAILED(D3DXCreateSprite(lpDevice, &m_lpSprite))) m_lpSprite = nullptr;
    m_nIndex = g_lpD3DData->nFontCount++;
    // The search keeps a font in the list only once, so each device callback reaches it once.
    if (std::find(DDFontList().begin(), DDFontList().end(), this) == DDFontList().end()) DDFontList().push_back(this);
    g_pfnFontsDeviceLost = FontsDeviceLost;
    g_pfnFontsDeviceReset = FontsDeviceReset;
}

void cFont::Release()
{
    ReleaseCom(m_lpSprite);
    ReleaseCom(m_lpD3DXFont);
    // The handle is cleared after deletion, so a second Release does not delete it again. GDI
    // requires that the font is no longer selected in a device context.
    if (m_hFont) DeleteObject(m_hFont);
    m_hFont = nullptr;
    RemoveFromFontList(this);
}

// D3DX fonts and sprites hold resources that must be let go before the device can be reset;
// OnResetDevice takes them up again afterwards.
void cFont::OnLostDevice()
{
    if (m_lpD3DXFont) m_lpD3DXFont->OnLostDevice();
    if (m_lpSprite) m_lpSprite->OnLostDevice();
}

void cFont::OnResetDevice()
{
    if (m_lpD3DXFont) m_lpD3DXFont->OnResetDevice();
    if (m_lpSprite) m_lpSprite->OnResetDevice();
}

bool cFont::HasSymbolImage() const { return DDHasSurface(m_lpSymbolSD); }

// Draws the characters first and the symbols afterwards. Under Direct3D the characters go to the
// resolved and redirected target, while the symbol pass is given the caller's own record.
void cFont::DrawText(DDSURFACEDATA* lpDest, int x, int y, const char* lpText, int bNoSymbols)
{
    if (!lpDest || !lpText) return;
    const int bSymbols = bNoSymbols ? 0 : m_bSymbols;
    if (g_lpD3DData) {
        DDSURFACEDATA* lpTarget = lpDest;
        DDResolveShare(&lpTarget);
        DDRedirectBackBuffer(&lpTarget);
        if (lpDevice && lpTarget->lpDT && lpTarget->lpDT->lpSurface && m_lpD3DXFont) {
            DDBeginScene();
            if (SUCCEEDED(lpDevice->SetRenderTarget(0, lpTarget->lpDT->lpSurface))) {
                // The sprite batches the glyphs and is optional. End is called only after a
                // successful Begin, as D3DX requires the two to be paired.
                const bool bSprite = m_lpSprite && SUCCEEDED(m_lpSprite->Begin(D3DXSPRITE_ALPHABLEND |
                                                                                D3DXSPRITE_SORT_TEXTURE));
                DrawChars(lpTarget, nullptr, x, y, lpText, bSymbols);
                if (bSprite) m_lpSprite->End();
            }
            D3DRestoreRenderTarget();
        }
        DrawSymbols(lpDest, x, y, lpText);
        // Restored once more because the symbol blits come after the first restore.
        D3DRestoreRenderTarget();
        return;
    }
    IDirectDrawSurface7* lpSurface = lpDest->lpDDSD ? lpDest->lpDDSD->lpSurface : nullptr;
    if (lpSurface && m_hFont) {
        HDC hDC = nullptr;
        // The surface cannot be blitted to while its device context is held, which is why the
        // symbols wait until after ReleaseDC.
        if (SUCCEEDED(lpSurface->GetDC(&hDC))) {
            HGDIOBJ hOld = SelectObject(hDC, m_hFont);
            // Leaves the picture visible between the strokes instead of filling the character
            // cells.
            SetBkMode(hDC, TRANSPARENT);
            SetTextColor(hDC, m_dwColor);
            DrawChars(lpDest, hDC, x, y, lpText, bSymbols);
            // The former font goes back before the context is released, so that m_hFont is free to
            // be deleted later.
            SelectObject(hDC, hOld);
            lpSurface->ReleaseDC(hDC);
        }
    }
    DrawSymbols(lpDest, x, y, lpText);
}

void cFont::DrawTextF(DDSURFACEDATA* lpDest, int x, int y, const char* lpFormat, ...)
{
    // The formatted text shares these 256 bytes with its terminator.
    char szText[256];
    va_list args;
    va_start(args, lpFormat);
    FormatInto(szText, sizeof(szText), lpFormat, args);
    va_end(args);
    DrawText(lpDest, x, y, szText, 0);
}

// Works on the prepared context or D3DX font that DrawText set up. With a cell width each
// character is placed by its column and line, otherwise each line is drawn in one call.
void cFont::DrawChars(DDSURFACEDATA* lpDest, HDC hDC, int x, int y, const char* lpText, int bSymbols)
{
    if (!lpText) return;
    if (m_nCellW) {
        // Without a symbol image the symbol letters are treated as ordinary characters and drawn
        // with the font.
        const bool bSymbolCells = bSymbols && HasSymbolImage();
        DDWalkFixedText(lpText, m_nCellW, m_nLineH, bSymbolCells, [&](const DDTEXTCELL& c) {
            if (c.nKind == DDTEXT_BREAK || c.nKind == DDTEXT_SYMBOL) return;
            SIZE size = {0, 0};
            // The size is needed only for centring in the cell, so the extra measuring call is
            // saved otherwise.
            if (m_bCentre) size = MeasureChars(*this, hDC, c.lpText, c.nBytes);
            const DDTEXTPOS pos = DDFixedCharPos(c, x, y, m_nCellW, m_nLineH, m_bCentre, size.cx, size.cy);
            DrawCharsAt(*this, hDC, pos.x, pos.y, c.lpText, c.nBytes);
        });
        return;
    }
    int nLine = 0;
    DDForEachLine(lpText, [&](const char* lpLine, int nBytes) {
        if (nBytes > 0) DrawCharsAt(*this, hDC, x, y + nLine * m_nLineH, lpLine, nBytes);
        // Empty lines are counted too and so keep their height: with a line height of 24 the third
        // line starts at y + 48 even if the second is empty.
        nLine++;
    });
}

// Walks the text with the same cell sizes as DrawChars, so the symbols fall into the cells left
// free there. Fonts without a cell width have no symbols.
void cFont::DrawSymbols(DDSURFACEDATA* lpDest, int x, int y, const char* lpText)
{
    if (!m_bSymbols || !HasSymbolImage() || !m_nCellW || !lpText) return;
    DDWalkFixedText(lpText, m_nCellW, m_nLineH, true, [&](const DDTEXTCELL& c) {
        if (c.nKind != DDTEXT_SYMBOL) return;
        // The symbol image holds its cells side by side from 'a': with a cell width of 24 the
        // letter 'c' is taken from column 48.
        DDBltFast(lpDest, x + c.nColumn, y + c.nLine, m_nCellW, m_nLineH, m_lpSymbolSD, m_nCellW * (c.lpText[0] - 'a'),
                  0, 1);
    });
}

void cFont::DrawBox(DDSURFACEDATA* lpDest, int x, int y, int w, int h)
{
    const int nImageW = m_lpBoxSD ? m_lpBoxSD->nWidth : 0, nImageH = m_lpBoxSD ? m_lpBoxSD->nHeight : 0;
    x = DDCentreBoxPos(x, nImageW, w);
    y = DDCentreBoxPos(y, nImageH, h);
    DDDrawBox(lpDest, x, y, w, h, m_lpBoxSD, m_nFrameThick, static_cast<uint32_t>(m_nFrameColor));
}

// Fixed text is measured by counting cells and needs no font. Proportional text is measured with
// GDI, and under Direct3D its size is reported as 0 by 0.
void cFont::MeasureText(const char* lpText, int* lpnWidth, int* lpnHeight)
{
    DDTEXTSIZE s = {0, 0};
    if (m_nCellW) {
        s = DDMeasureFixedText(lpText, m_nCellW, m_nLineH);
    } else if (!g_lpD3DData) {
        // Proportional text is measured with the font on a memory device context.
        HDC hDC = CreateCompatibleDC(nullptr);
        HGDIOBJ hOld = (hDC && m_hFont) ? SelectObject(hDC, m_hFont) : nullptr;
        s = DDMeasureProportionalText(lpText, m_nLineH, [&](const char* lpLine, int nBytes) {
            SIZE size = {0, 0};
            if (hDC) GetTextExtentPoint32A(hDC, lpLine, nBytes, &size);
            return static_cast<int>(size.cx);
        });
        // The old object is selected back before the context is deleted, so the font does not stay
        // tied to it.
        if (hOld) SelectObject(hDC, hOld);
        if (hDC) DeleteDC(hDC);
    }
    *lpnWidth = s.nWidth;
    *lpnHeight = s.nHeight;
}

// Measures on the caller's context and restores its font afterwards. Under Direct3D, or with a
// null context or text, the size is 0 by 0.
void cFont::MeasureGdi(HDC hDC, const char* lpText, int* lpnWidth, int* lpnHeight)
{
    DDTEXTSIZE s = {0, 0};
    if (!g_lpD3DData && hDC && lpText) {
        HGDIOBJ hOld = m_hFont ? SelectObject(hDC, m_hFont) : nullptr;
        s = DDMeasureProportionalText(lpText, m_nLineH, [&](const char* lpLine, int nBytes) {
            SIZE size = {0, 0};
            GetTextExtentPoint32A(hDC, lpLine, nBytes, &size);
            return static_cast<int>(size.cx);
        });
        if (hOld) SelectObject(hDC, hOld);
    }
    *lpnWidth = s.nWidth;
    *lpnHeight = s.nHeight;
}

void cFont::MeasureCells(const char* lpText, int* lpnWidth, int* lpnHeight)
{
    const DDTEXTSIZE s = DDMeasureCellText(lpText ? lpText : "", m_nCellW, m_nLineH);
    *lpnWidth = s.nWidth;
    *lpnHeight = s.nHeight;
}

// A width or height of 0 is replaced by the measured size of the text. A given width is used as it
// is, and the indent then lies inside it.
void cFont::DrawTextInBox(DDSURFACEDATA* lpDest, int x, int y, int w, int h, const char* lpText, int nIndent)
{
    if (!lpText) lpText = "";
    if (w == 0 || h == 0) {
        int nWidth = 0, nHeight = 0;
        MeasureText(lpText, &nWidth, &nHeight);
        // The indent is part of the measured width: an indent of 8 and a text of 120 give a box of
        // 128.
        if (w == 0) w = nIndent + nWidth;
        if (h == 0) h = nHeight;
    }
    const int nImageW = m_lpBoxSD ? m_lpBoxSD->nWidth : 0, nImageH = m_lpBoxSD ? m_lpBoxSD->nHeight : 0;
    x = DDCentreBoxPos(x, nImageW, w);
    y = DDCentreBoxPos(y, nImageH, h);
    DDDrawBox(lpDest, x, y, w, h, m_lpBoxSD, m_nFrameThick, static_cast<uint32_t>(m_nFrameColor));
    // The text starts from the position after centring, so it moves together with the box.
    DrawText(lpDest, x + nIndent, y, lpText, 0);
}

void cFont::DrawTextInBoxColor(DDSURFACEDATA* lpDest, int x, int y, int w, int h, const char* lpText, int nIndent)
{
    DrawTextInBox(lpDest, x, y, w, h, lpText, nIndent);
}

void DrawTextInBoxF(cFont* lpFont, DDSURFACEDATA* lpDest, int x, int y, int w, int h, const char* lpFormat, ...)
{
    if (!lpFont) return;
    char szText[512];
    va_list args;
    va_start(args, lpFormat);
    FormatInto(szText, sizeof(szText), lpFormat, args);
    va_end(args);
    lpFont->DrawTextInBox(lpDest, x, y, w, h, szText, 0);
}

// lpFonts and lpRows must both hold nCount elements. The surface table has to be set up before
// this call, since the box and symbol rows are looked up here; the result is 1 even if a font
// could not be made.
int CreateFonts(cFont* lpFonts, const FONTLOADDATA* lpRows, int nCount)
{
    for (int i = 0; i < nCount; i++) {
        const FONTLOADDATA& r = lpRows[i];
        lpFonts[i].Create(r.szFaceName, r.nCharW, r.nCharH, r.nCellW, r.nLineH, r.nColorNum, TableSurface(r.nBoxImage),
                          r.nFrameThick, r.nFrameColor, TableSurface(r.nSymbolImage));
    }
    return 1;
}

// The three row arrays and the font array run in parallel by index, and the fonts must already be
// created.
int CreateDigitSurfaces(DDSURFACEDATA* lpSurfaces, const BMPLOADDATA* lpRows, int nCount, cFont* lpFonts,
                        const FONTLOADDATA* lpFontRows)
{
    for (int i = 0; i < nCount; i++) {
        // Room for ten digit cells in one row: a cell width of 16 gives a surface 160 wide, the
        // side-by-side layout that DDDrawNumber reads.
        DDCreateSurface(&lpSurfaces[i], 10 * lpFontRows[i].nCellW, lpFontRows[i].nLineH, lpRows[i].bColorKey,
                        lpRows[i].nMemType, lpRows[i].bShare, 0);
        DrawDigits(&lpSurfaces[i], &lpFonts[i]);
    }
    return 1;
}

void DrawDigits(DDSURFACEDATA* lpSD, cFont* lpFont)
{
    if (!lpSD || !lpFont) return;
    // Clearing with colour 0 first removes the old contents, because the text is drawn without a
    // background of its own.
    DDFillSurface(lpSD, 0, 0, lpSD->nWidth, lpSD->nHeight, 0);
    lpFont->DrawText(lpSD, 0, 0, "0123456789", 0);
}

// Redraws the digits whose contents were lost. One failed restore sets the result to 0, but the
// remaining surfaces are still handled.
int RestoreDigitSurfaces(DDSURFACEDATA* lpSurfaces, int nCount, cFont* lpFonts)
{
    int nResult = 1;
    for (int i = 0; i < nCount; i++) {
        DDSURFACEDATA& sd = lpSurfaces[i];
        if (g_lpD3DData) {
            if (sd.lpDT && sd.lpDT->bContentsLost) {
                DrawDigits(&sd, &lpFonts[i]);
                // Cleared after the redraw, so the digits are not drawn again on the next call.
                sd.lpDT->bContentsLost = 0;
            }
            continue;
        }
        IDirectDrawSurface7* lpSurface = sd.lpDDSD ? sd.lpDDSD->lpSurface : nullptr;
        if (!lpSurface || lpSurface->IsLost() != DDERR_SURFACELOST) continue;
        if (FAILED(lpSurface->Restore())) {
            nResult = 0;
            continue;
        }
        // Restore gives the surface its memory back but not its picture, so the digits have to be
        // drawn anew.
        if (sd.nMemType == DDMEM_VIDEO) DrawDigits(&sd, &lpFonts[i]);
    }
    return nResult;
}
