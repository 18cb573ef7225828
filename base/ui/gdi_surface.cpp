/*
 * Keeps a bitmap that can be both drawn on through GDI and written directly as bytes, and copies
 * it with or without a mask. Create makes the image and the optional mask; LoadBmp builds on it by
 * copying file rows in, mirroring cells and then deriving the mask. Drawing calls share the one
 * pen and font held by the object, and do nothing while there is no device context. Release undoes
 * everything and also serves as the clean-up after a failed Create.
 */
#include "base/ui/gdi_surface.h"

#include "base/draw_colors.h"
#include "base/log/msgbox.h"

#include <cstdio>
#include <cstring>

namespace {

// BITMAPINFO declares room for one colour only; this layout puts all 256 entries directly behind
// the header, where GDI expects them.
struct DIBINFO {
    BITMAPINFOHEADER header;
    RGBQUAD colors[256];
};

}  // namespace

int LineLength(const char* lpText)
{
    int n = 0;
    while (lpText[n] && lpText[n] != '\n') n++;
    return n;
}

cGdiSurface::~cGdiSurface() { Release(); }

// Each output is stored as soon as it exists, so a false result can leave some of them set. Create
// then calls Release, which copes with a partly built set.
bool cGdiSurface::CreateBitmap(int32_t nWidth, int32_t nHeight, int32_t nBitCount, HDC& hDC, HBITMAP& hBitmap,
                               HGDIOBJ& hOld, uint8_t*& lpBits)
{
    DIBINFO info = {};
    info.header.biSize = sizeof(BITMAPINFOHEADER);
    info.header.biWidth = nWidth;
    info.header.biHeight = -nHeight;  // top-down rows
    info.header.biPlanes = 1;
    info.header.biBitCount = static_cast<WORD>(nBitCount);
    info.header.biCompression = BI_RGB;
    if (nBitCount == 8) {
        BMPCOLOR table[256];
        GetSurfaceColorTable(table);
        for (int i = 0; i < 256; i++) info.colors[i] = RGBQUAD{table[i].b, table[i].g, table[i].r, 0};
        info.header.biClrUsed = 256;
    }
    void* lpvBits = nullptr;
    // GDI owns the pixel memory of the section: lpBits stays valid until the bitmap is deleted and
    // must not be freed separately.
    hBitmap = CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &lpvBits, nullptr, 0);
    if (!hBitmap) return false;
    lpBits = static_cast<uint8_t*>(lpvBits);
    hDC = CreateCompatibleDC(nullptr);
    if (!hDC) return false;
    hOld = SelectObject(hDC, hBitmap);
    return true;
}

int cGdiSurface::Create(int32_t nWidth, int32_t nHeight, int32_t nBitCount, int32_t bMask)
{
    if (nWidth <= 0 || nHeight <= 0 || (nBitCount != 8 && nBitCount != 24 && nBitCount != 32)) return 0;
    bool bOk = CreateBitmap(nWidth, nHeight, nBitCount, m_hDC, m_hBitmap, m_hOldBitmap, m_lpBits);
    if (bOk && bMask)
        bOk = CreateBitmap(nWidth, nHeight, nBitCount, m_hMaskDC, m_hMaskBitmap, m_hOldMaskBitmap, m_lpMaskBits);
    // Stride() reads m_Info, so this must come before the fill below. GDI pads rows to a multiple
    // of 4 bytes: a 24-bit row of 5 pixels holds 15 bytes and takes 16.
    if (!bOk || !GetObjectA(m_hBitmap, sizeof m_Info, &m_Info)) {
        Release();
        return 0;
    }
    m_nWidth = nWidth;
    m_nHeight = nHeight;
    // White: entry 255 of the 8-bit colour table, all bits set in 24 and 32 bits.
    memset(m_lpBits, 0xFF, static_cast<size_t>(Stride()) * static_cast<size_t>(nHeight));
    GdiFlush();
    return 1;
}

int cGdiSurface::Load(const char* lpPath, int32_t nBitCount, int32_t bMask, int32_t nMirrorWidth,
                      int32_t nMirrorHeight)
{
    BITMAPLOADDATA data = {};
    // The bit count passed on matters only for the path "E"; for a file, LoadBmp uses the depth
    // found in the file.
    CopyInto(data.szPath, sizeof data.szPath, lpPath);
    data.nBitCount = nBitCount;
    data.nMask = bMask;
    data.nMirrorWidth = nMirrorWidth;
    data.nMirrorHeight = nMirrorHeight;
    return LoadBmp(data);
}

int cGdiSurface::LoadBmp(const BITMAPLOADDATA& data, bool bReport)
{
    std::string text;
    // This case ends right after Create: the image stays white, and neither mirroring nor mask
    // building takes place.
    if (strcmp(data.szPath, "E") == 0) {
        if (!Create(data.nWidth, data.nHeight, data.nBitCount, data.nMask)) {
            if (bReport) ErrorBox(BmpFailureText(BMPREAD_CANNOT_READ, data.szPath, text));
            return 0;
        }
        return 1;
    }
    // The file is read completely before Create is called, so a failed read leaves the surface as
    // it was.
    BMPIMAGE image;
    int nResult = BmpReadFile(data.szPath, image);
    if (nResult != BMPREAD_OK) {
        if (bReport) ErrorBox(BmpFailureText(nResult, data.szPath, text));
        return 0;
    }
    if (!Create(image.nWidth, image.nHeight, image.nBitCount, data.nMask)) {
        // An 8-bit surface that cannot be made is reported; a 24-bit one only fails.
        if (bReport && image.nBitCount == 8) ErrorBox(BmpFailureText(BMPREAD_CANNOT_READ, data.szPath, text));
        return 0;
    }
    // GDI may still hold batched drawing; it has to be finished before the pixels are written
    // directly.
    GdiFlush();
    for (int32_t y = 0; y < image.nHeight; y++)
        memcpy(m_lpBits + static_cast<size_t>(y) * Stride(), image.bits.data() + static_cast<size_t>(y) * image.nStride,
               static_cast<size_t>(image.nStride));
    int32_t nBytes = image.nBitCount / 8;
    // Mirroring comes before the mask is built, so that the mask matches the final position of the
    // pixels.
    BmpMirrorCells(m_lpBits, m_nWidth, m_nHeight, Stride(), nBytes, data.nMirrorWidth, data.nMirrorHeight);
    const uint8_t* t = g_TransparentValue;
    if (data.nMask) {
        if (image.nBitCount == 8)
            BmpBuildMask8(m_lpBits, m_lpMaskBits, m_nWidth, m_nHeight, Stride(), g_nTransparentIndex, g_nMaskIndex);
        else
            BmpBuildMask24(m_lpBits, m_lpMaskBits, m_nWidth, m_nHeight, Stride(), t[0], t[1], t[2]);
    }
    // Blackening must follow the mask, which is found by the very colour erased here. Zero pixels
    // are what lets the OR step of a masked copy keep the destination.
    if (image.nBitCount == 24) BmpBlackenColor24(m_lpBits, m_nWidth, m_nHeight, Stride(), t[0], t[1], t[2]);
    return 1;
}

// Handles are tested one by one because Create may have stopped halfway, and the fields are reset
// so that a second call, such as the destructor's, finds nothing to delete.
void cGdiSurface::Release()
{
    DeletePen();
    if (m_hFont) {
        DeleteObject(m_hFont);
        m_hFont = nullptr;
    }
    if (m_hDC) {
        // A bitmap cannot be deleted properly while it is selected into a context, so the original
        // one goes back first.
        if (m_hOldBitmap) SelectObject(m_hDC, m_hOldBitmap);
        DeleteDC(m_hDC);
    }
    if (m_hBitmap) DeleteObject(m_hBitmap);
    if (m_hMaskDC) {
        if (m_hOldMaskBitmap) SelectObject(m_hMaskDC, m_hOldMaskBitmap);
        DeleteDC(m_hMaskDC);
    }
    if (m_hMaskBitmap) DeleteObject(m_hMaskBitmap);
    m_hDC = m_hMaskDC = nullptr;
    m_hBitmap = m_hMaskBitmap = nullptr;
    m_hOldBitmap = m_hOldMaskBitmap = nullptr;
    m_lpBits = m_lpMaskBits = nullptr;
    m_Info = BITMAP();
    m_nWidth = m_nHeight = 0;
}

void cGdiSurface::Blt(int32_t x, int32_t y, int32_t w, int32_t h, const cGdiSurface& src, int32_t sx, int32_t sy,
                      int32_t bOpaque)
{
    if (!m_hDC || !src.m_hDC) return;
    if (src.m_hMaskDC && !bOpaque) {
        // The AND has to come first. Where the mask is 0xFF and the image 0, a destination byte
        // 0x5A stays 0x5A; where the mask is 0, it is cleared and then takes the image byte.
        BitBlt(m_hDC, x, y, w, h, src.m_hMaskDC, sx, sy, SRCAND);
        BitBlt(m_hDC, x, y, w, h, src.m_hDC, sx, sy, SRCPAINT);
    } else {
        BitBlt(m_hDC, x, y, w, h, src.m_hDC, sx, sy, SRCCOPY);
    }
}

void cGdiSurface::StretchBlt(const RECT& d, const cGdiSurface& src, const RECT& s, int32_t bOpaque)
{
    if (!m_hDC || !src.m_hDC) return;
    // Right and bottom are exclusive: left 10 and right 42 give a width of 32.
    int dw = d.right - d.left, dh = d.bottom - d.top, sw = s.right - s.left, sh = s.bottom - s.top;
    if (src.m_hMaskDC && !bOpaque) {
        ::StretchBlt(m_hDC, d.left, d.top, dw, dh, src.m_hMaskDC, s.left, s.top, sw, sh, SRCAND);
        ::StretchBlt(m_hDC, d.left, d.top, dw, dh, src.m_hDC, s.left, s.top, sw, sh, SRCPAINT);
    } else {
        ::StretchBlt(m_hDC, d.left, d.top, dw, dh, src.m_hDC, s.left, s.top, sw, sh, SRCCOPY);
    }
}

void cGdiSurface::Fill(COLORREF color)
{
    if (!m_hDC || !SetPen(PS_SOLID, 1, color)) return;
    // LineTo leaves out its end point, so ending at m_nWidth colours columns 0 to m_nWidth - 1.
    for (int32_t y = 0; y < m_nHeight; y++) Line(0, y, m_nWidth, y);
}

// The parameters come in blue, green, red order, while the RGB macro takes red first.
void cGdiSurface::FillRGB(uint8_t b, uint8_t g, uint8_t r) { Fill(RGB(r, g, b)); }

bool cGdiSurface::CreateFont(const char* lpFace, int32_t nWidth, int32_t nHeight)
{
    // TextOut selects the font only while it draws, so the old one is free to be deleted here. If
    // the new font cannot be made, m_hFont is null and text uses the context's own font.
    if (m_hFont) DeleteObject(m_hFont);
    m_hFont = ::CreateFontA(nHeight, nWidth, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS,
                          CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, lpFace);
    return m_hFont != nullptr;
}

void cGdiSurface::TextOut(int32_t x, int32_t y, const char* lpText, COLORREF color, int nBkMode)
{
    if (!m_hDC || !lpText) return;
    SetTextColor(m_hDC, color);
    SetBkMode(m_hDC, nBkMode);
    HGDIOBJ hOldFont = m_hFont ? SelectObject(m_hDC, m_hFont) : nullptr;
    // For "AB\nC" at y 10 this draws two characters at 10, skips three bytes and draws "C" at 30.
    for (;;) {
        int n = LineLength(lpText);
        ::TextOutA(m_hDC, x, y, lpText, n);
        if (lpText[n] != '\n') break;
        lpText += n + 1;
        y += 20;
    }
    if (hOldFont) SelectObject(m_hDC, hOldFont);
}

void cGdiSurface::TextOutF(int32_t x, int32_t y, const char* lpFormat, ...)
{
    char buf[256];
    va_list args;
    va_start(args, lpFormat);
    FormatInto(buf, sizeof buf, lpFormat, args);
    va_end(args);
    TextOut(x, y, buf, RGB(255, 255, 255), TRANSPARENT);
}

int cGdiSurface::SetPen(int nStyle, int32_t nWidth, COLORREF color)
{
    if (!m_hDC) return 0;
    // The old pen goes before the new one is made, so after a failure the context is back to its
    // original pen.
    DeletePen();
    HPEN hPen = CreatePen(nStyle, nWidth, color);
    if (!hPen) return 0;
    m_hPen = hPen;
    m_hOldPen = SelectObject(m_hDC, hPen);
    if (nStyle == PS_DOT) SetBkMode(m_hDC, TRANSPARENT);
    return 1;
}

int cGdiSurface::DeletePen()
{
    if (!m_hPen) return 0;
    // The pen must be out of the context before it can be deleted.
    if (m_hDC && m_hOldPen) SelectObject(m_hDC, m_hOldPen);
    DeleteObject(m_hPen);
    m_hPen = nullptr;
    m_hOldPen = nullptr;
    return 1;
}

void cGdiSurface::Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    if (!m_hDC) return;
    MoveToEx(m_hDC, x1, y1, nullptr);
    LineTo(m_hDC, x2, y2);
}

void cGdiSurface::Frame(int32_t x, int32_t y, int32_t w, int32_t h)
{
    if (!m_hDC) return;
    // The far edges lie on x + w and y + h themselves, so w = 10 covers 11 columns. Each segment
    // omits its end point, which the next one draws as its start.
    MoveToEx(m_hDC, x, y, nullptr);
    LineTo(m_hDC, x + w, y);
    LineTo(m_hDC, x + w, y + h);
    LineTo(m_hDC, x, y + h);
    LineTo(m_hDC, x, y);
}

void cGdiSurface::Grid(int32_t x, int32_t y, int32_t w, int32_t h, int32_t nCellWidth, int32_t nCellHeight,
                       COLORREF color)
{
    if (nCellWidth == 0 || nCellHeight == 0 || !SetPen(PS_SOLID, 1, color)) return;
    // With w = 64 and cells of 16, k runs from 0 to 4 and the last line falls on x + 64, just
    // outside the area. The extra line at x + 63 closes the grid inside it; the rows work the same
    // way.
    for (int32_t k = 0; k <= w / nCellWidth; k++) Line(x + k * nCellWidth, y, x + k * nCellWidth, y + h);
    Line(x + w - 1, y, x + w - 1, y + h);
    for (int32_t k = 0; k <= h / nCellHeight; k++) Line(x, y + k * nCellHeight, x + w, y + k * nCellHeight);
    Line(x, y + h - 1, x + w, y + h - 1);
    // Unlike Fill, this leaves no pen of its own selected.
    DeletePen();
}
