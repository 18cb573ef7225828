/*
 * Draws masked sheet copies, pen lines, frames, grids and filled rectangles into one vector of
 * pixels that tests can read back. Sheets are kept by number and must be added before CopyChip can
 * draw from them. Frame and Grid are built from Line, whose dots go through PenDot to Put, which
 * drops those outside the canvas; CopyChip clips its own loops and writes pixels directly. The pen
 * is state kept between calls: SetPen comes before Line or Frame, and Grid leaves no pen behind.
 */
#include "tests/editor/shell/core/memory_canvas.h"

#include <algorithm>
#include <cstdlib>

cMemorySheet::cMemorySheet(int32_t nWidth, int32_t nHeight)
    : m_vBits(static_cast<size_t>((nWidth + 3) / 4 * 4) * static_cast<size_t>(nHeight), 0)
{
    // The stride is the width rounded up to a multiple of 4, as in the allocation above: a width
    // of 5 gives rows of 8 bytes. Both must use the same rounding, or the last rows would run past
    // the bits.
    rows = {m_vBits.data(), nWidth, nHeight, (nWidth + 3) / 4 * 4, 1};
}

cMemoryCanvas::cMemoryCanvas(int32_t nWidth, int32_t nHeight)
    : m_nWidth(nWidth), m_nHeight(nHeight), m_vPixels(static_cast<size_t>(nWidth) * static_cast<size_t>(nHeight), 0)
{
}

cMemorySheet& cMemoryCanvas::AddSheet(int32_t nSheet, int32_t nWidth, int32_t nHeight)
{
    // emplace keeps an entry that already exists, so the old sheet has to go first; references to
    // it end here. The new sheet is moved into the map, which keeps its buffer and so the pointer
    // in rows.
    m_Sheets.erase(nSheet);
    return m_Sheets.emplace(nSheet, cMemorySheet(nWidth, nHeight)).first->second;
}

void cMemoryCanvas::Fill(VIEWCOLOR color) { std::fill(m_vPixels.begin(), m_vPixels.end(), color); }

bool cMemoryCanvas::SheetSize(int32_t nSheet, int32_t& nWidth, int32_t& nHeight) const
{
    const auto it = m_Sheets.find(nSheet);
    if (it == m_Sheets.end()) return false;
    nWidth = it->second.rows.nWidth;
    nHeight = it->second.rows.nHeight;
    return true;
}

void cMemoryCanvas::CopyChip(int32_t nSheet, int32_t sx, int32_t sy, int32_t sw, int32_t sh, int32_t dx, int32_t dy,
                             int32_t dw, int32_t dh)
{
    const auto it = m_Sheets.find(nSheet);
    if (it == m_Sheets.end() || sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) return;
    const cMemorySheet& sheet = it->second;
    const uint8_t nTransparent = sheet.m_nTransparent;
    // This path reads the source without checking each pixel, so the whole source rectangle must
    // lie on the sheet. A same-size copy that hangs over the sheet's edge takes the slower path
    // below.
    if (sw == dw && sh == dh && sx >= 0 && sy >= 0 && sx + sw <= sheet.rows.nWidth && sy + sh <= sheet.rows.nHeight) {
        // Same size: whole rows, the mask applied without a branch.
        const int32_t i0 = std::max(0, -dx), i1 = std::min(dw, m_nWidth - dx);
        const int32_t j0 = std::max(0, -dy), j1 = std::min(dh, m_nHeight - dy);
        for (int32_t j = j0; j < j1; j++) {
            const uint8_t* lpSrc = sheet.rows.lpBits + static_cast<size_t>(sy + j) * static_cast<size_t>(sheet.rows.nStride) +
                                   static_cast<size_t>(sx);
            VIEWCOLOR* lpDst = &m_vPixels[static_cast<size_t>(dy + j) * static_cast<size_t>(m_nWidth) + static_cast<size_t>(dx)];
            for (int32_t i = i0; i < i1; i++) {
                const uint8_t n = lpSrc[i];
                if (n != nTransparent) lpDst[i] = sheet.m_Colors[n];
            }
        }
        return;
    }
    // Source column of each target column (nearest neighbour), -1 off the sheet.
    int32_t anColumn[1024];
    // A copy through this path that is wider than the column table draws nothing.
    if (dw > 1024) return;
    for (int32_t i = 0; i < dw; i++) {
        // The product is taken in 64 bits before the division. Shrinking 32 columns to 16 from sx
        // = 32, target column 3 reads 32 + 3 * 32 / 16 = 38.
        const int32_t x = sx + static_cast<int32_t>(static_cast<int64_t>(i) * sw / dw);
        anColumn[i] = x >= 0 && x < sheet.rows.nWidth ? x : -1;
    }
    const int32_t i0 = std::max(0, -dx), i1 = std::min(dw, m_nWidth - dx);
    for (int32_t j = 0; j < dh; j++) {
        const int32_t y = dy + j;
        if (y < 0 || y >= m_nHeight) continue;
        const int32_t nSrcY = sy + static_cast<int32_t>(static_cast<int64_t>(j) * sh / dh);
        if (nSrcY < 0 || nSrcY >= sheet.rows.nHeight) continue;
        const uint8_t* lpSrc = sheet.rows.lpBits + static_cast<size_t>(nSrcY) * static_cast<size_t>(sheet.rows.nStride);
        VIEWCOLOR* lpDst = &m_vPixels[static_cast<size_t>(y) * static_cast<size_t>(m_nWidth) + static_cast<size_t>(dx)];
        for (int32_t i = i0; i < i1; i++) {
            if (anColumn[i] < 0) continue;
            const uint8_t n = lpSrc[anColumn[i]];
            if (n != nTransparent) lpDst[i] = sheet.m_Colors[n];
        }
    }
}

void cMemoryCanvas::SetPen(int32_t nWidth, VIEWCOLOR color)
{
    // Zero is kept for the state without a pen, so a requested width below 1 becomes 1.
    m_nPenWidth = nWidth < 1 ? 1 : nWidth;
    m_PenColor = color;
}

void cMemoryCanvas::PenDot(int32_t x, int32_t y)
{
    // An even width puts its extra dot before the centre, as a wide pen covers it.
    const int32_t nFirst = -(m_nPenWidth / 2);
    for (int32_t j = 0; j < m_nPenWidth; j++)
        for (int32_t i = 0; i < m_nPenWidth; i++) Put(x + nFirst + i, y + nFirst + j, m_PenColor);
}

void cMemoryCanvas::Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    if (m_nPenWidth == 0) return;
    // Horizontal and vertical lines clipped to the canvas first, so that long lines cost little.
    if (y1 == y2 || x1 == x2) {
        const bool bHorizontal = y1 == y2;
        const int32_t a = bHorizontal ? x1 : y1, b = bHorizontal ? x2 : y2;
        // The dots from a toward b, b left out.
        const int32_t nFirst = std::max(a <= b ? a : b + 1, -m_nPenWidth);
        const int32_t nLast = std::min(a <= b ? b - 1 : a, (bHorizontal ? m_nWidth : m_nHeight) + m_nPenWidth);
        for (int32_t t = nFirst; t <= nLast; t++) {
            if (bHorizontal)
                PenDot(t, y1);
            else
                PenDot(x1, t);
        }
        return;
    }
    // Bresenham for the rest; the end point is not drawn.
    const int32_t dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    const int32_t sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    int32_t err = dx + dy;
    int32_t x = x1, y = y1;
    while (x != x2 || y != y2) {
        PenDot(x, y);
        // Both tests use the e2 taken before either step, so one pass can move on both axes. From
        // (0, 0) to (2, 1), err starts at 1 and the dots are (0, 0) and (1, 1).
        const int32_t e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

void cMemoryCanvas::Frame(int32_t x, int32_t y, int32_t w, int32_t h)
{
    // The sides run round in one direction, so the end point each leaves out is drawn as the start
    // of the next. The frame therefore reaches x + w and y + h inclusive.
    Line(x, y, x + w, y);
    Line(x + w, y, x + w, y + h);
    Line(x + w, y + h, x, y + h);
    Line(x, y + h, x, y);
}

void cMemoryCanvas::Grid(int32_t x, int32_t y, int32_t w, int32_t h, int32_t nCellWidth, int32_t nCellHeight,
                         VIEWCOLOR color)
{
    if (nCellWidth == 0 || nCellHeight == 0) return;
    SetPen(1, color);
    for (int32_t k = 0; k <= w / nCellWidth; k++) Line(x + k * nCellWidth, y, x + k * nCellWidth, y + h);
    // The closing line lies inside the area, for sizes that are no multiple of the cell: 40 wide
    // with cells of 16 gives 0, 16, 32 and then 39.
    Line(x + w - 1, y, x + w - 1, y + h);
    for (int32_t k = 0; k <= h / nCellHeight; k++) Line(x, y + k * nCellHeight, x + w, y + k * nCellHeight);
    Line(x, y + h - 1, x + w, y + h - 1);
    m_nPenWidth = 0;
}

void cMemoryCanvas::FillRect(int32_t x, int32_t y, int32_t w, int32_t h, VIEWCOLOR color)
{
    // The far edges are summed in 64 bits, so a very large width or height cannot overflow before
    // it is clipped.
    const int32_t x0 = std::max(0, x), x1 = static_cast<int32_t>(std::min<int64_t>(m_nWidth, int64_t{x} + w));
    const int32_t y0 = std::max(0, y), y1 = static_cast<int32_t>(std::min<int64_t>(m_nHeight, int64_t{y} + h));
    for (int32_t j = y0; j < y1; j++)
        for (int32_t i = x0; i < x1; i++) Put(i, j, color);
}

void cMemoryCanvas::Text(int32_t x, int32_t y, const char* lpText, VIEWCOLOR color)
{
    m_vTexts.push_back({x, y, lpText ? lpText : "", color});
}
