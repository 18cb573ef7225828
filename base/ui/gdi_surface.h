// The Editor's drawing surface: a top-down device-independent bitmap selected into its own memory
// device context, optionally paired with a mask for transparent copies, with a font and a pen for
// text and lines. 8-bit surfaces share the project palette (base/draw_colors.h).
#pragma once
#include "base/bitmap.h"
#include "base/strings.h"

#include <windows.h>

class cGdiSurface {
public:
    HDC m_hDC = nullptr;
    HBITMAP m_hBitmap = nullptr;
    HGDIOBJ m_hOldBitmap = nullptr;
    BITMAP m_Info = {};          // width, height, bytes per row, planes, bits per pixel, bits
    uint8_t* m_lpBits = nullptr;  // top row first
    int32_t m_nWidth = 0;
    int32_t m_nHeight = 0;
    HFONT m_hFont = nullptr;
    HDC m_hMaskDC = nullptr;
    HBITMAP m_hMaskBitmap = nullptr;
    HGDIOBJ m_hOldMaskBitmap = nullptr;
    uint8_t* m_lpMaskBits = nullptr;
    HPEN m_hPen = nullptr;
    HGDIOBJ m_hOldPen = nullptr;

    cGdiSurface() = default;
    ~cGdiSurface();
    cGdiSurface(const cGdiSurface&) = delete;
    cGdiSurface& operator=(const cGdiSurface&) = delete;

    // A white image of the size and format (8, 24 or 32 bits), with a mask of the same format when
    // asked; 0 on failure.
    int Create(int32_t nWidth, int32_t nHeight, int32_t nBitCount, int32_t bMask);
    // Loads a BMP file (8 or 24 bits); see LoadBmp.
    int Load(const char* lpPath, int32_t nBitCount, int32_t bMask, int32_t nMirrorWidth, int32_t nMirrorHeight);
    // Loads the described bitmap ("E": an empty surface), mirrors its cells, builds the mask and
    // blackens transparent 24-bit pixels; returns 0 on failure, after the error box unless
    // bReport is false.
    int LoadBmp(const BITMAPLOADDATA& data, bool bReport = true);
    // Deletes the bitmaps, their contexts, the pen and the font.
    void Release();

    // Copies from the source: AND of its mask then OR of its image when it has a mask and bOpaque
    // is 0, otherwise a plain copy.
    void Blt(int32_t x, int32_t y, int32_t w, int32_t h, const cGdiSurface& src, int32_t sx, int32_t sy,
             int32_t bOpaque);
    void StretchBlt(const RECT& dst, const cGdiSurface& src, const RECT& srcRect, int32_t bOpaque);

    // Fills the whole surface one row at a time with a 1-pixel solid pen (the pen stays selected).
    void Fill(COLORREF color);
    void FillRGB(uint8_t b, uint8_t g, uint8_t r);

    // The surface's font: normal weight, Shift-JIS character set.
    bool CreateFont(const char* lpFace, int32_t nWidth, int32_t nHeight);
    // Draws the text; each '\n' starts a new line 20 pixels lower at the same x.
    void TextOut(int32_t x, int32_t y, const char* lpText, COLORREF color, int nBkMode);
    // Formats (at most 255 characters) and draws white on a transparent background.
    void TextOutF(int32_t x, int32_t y, const char* lpFormat, ...) TS_PRINTF(4, 5);

    // Replaces the pen; a dotted pen also sets a transparent background. 0 when it cannot be made.
    int SetPen(int nStyle, int32_t nWidth, COLORREF color);
    // Reselects the previous pen and deletes the current one; 0 when there is none.
    int DeletePen();
    // A line with the current pen (the end point is not drawn).
    void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    // The outline of the rectangle (x, y) to (x + w, y + h).
    void Frame(int32_t x, int32_t y, int32_t w, int32_t h);
    // Grid lines of the given cell size in the colour; nothing when a cell size is 0.
    void Grid(int32_t x, int32_t y, int32_t w, int32_t h, int32_t nCellWidth, int32_t nCellHeight, COLORREF color);

    // Bytes per row of the image (and of the mask).
    int32_t Stride() const { return m_Info.bmWidthBytes; }

private:
    bool CreateBitmap(int32_t nWidth, int32_t nHeight, int32_t nBitCount, HDC& hDC, HBITMAP& hBitmap,
                      HGDIOBJ& hOld, uint8_t*& lpBits);
};

// Characters of the text before the first '\n' or its end.
int LineLength(const char* lpText);
