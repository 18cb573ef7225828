/*
 * Draws the editor's views on a GDI surface, taking chip images from sheets addressed by one
 * number. Sheet turns that number into a source surface, and both SheetSize and CopyChip rely on
 * it, so a missing sheet is reported or skipped in one way. The constructor changes the target's
 * stretch mode and the destructor puts it back, so the target must outlive the canvas.
 */
#include "editor/shell/gdi_canvas.h"

#include "editor/shell/chip_surfaces.h"

cGdiCanvas::cGdiCanvas(cGdiSurface& target) : cGdiCanvas(target, g_ChipSurface, g_vCharaExcSurface) {}

cGdiCanvas::cGdiCanvas(cGdiSurface& target, const cGdiSurface* lpChips,
                       const std::vector<std::unique_ptr<cGdiSurface>>& charaExc)
    : m_Target(target), m_lpChips(lpChips), m_vCharaExc(charaExc)
{
    // Shrunk chips keep whole pixels (the mask and the image shrink alike).
    if (m_Target.m_hDC) m_nOldStretchMode = SetStretchBltMode(m_Target.m_hDC, COLORONCOLOR);
}

cGdiCanvas::~cGdiCanvas()
{
    // The pen chosen through SetPen ends with the canvas; a later canvas on the same target has to
    // set its own.
    m_Target.DeletePen();
    // SetStretchBltMode returns 0 on failure, so 0 means there is no earlier mode to restore.
    if (m_Target.m_hDC && m_nOldStretchMode) SetStretchBltMode(m_Target.m_hDC, m_nOldStretchMode);
}

void cGdiCanvas::Clear()
{
    if (m_Target.m_hDC) PatBlt(m_Target.m_hDC, 0, 0, m_Target.m_nWidth, m_Target.m_nHeight, BLACKNESS);
}

// Numbers below CHIP_SURFACE_COUNT index the chip array, and those from CHARA_EXC_SHEET_BASE on
// index the vector, so base + 2 is its third surface. Numbers in between, negative ones and
// surfaces without a device context give null.
const cGdiSurface* cGdiCanvas::Sheet(int32_t nSheet) const
{
    const cGdiSurface* lpSurface = nullptr;
    if (nSheet >= 0 && nSheet < CHIP_SURFACE_COUNT) {
        lpSurface = m_lpChips ? &m_lpChips[nSheet] : nullptr;
    } else if (nSheet >= CHARA_EXC_SHEET_BASE) {
        const size_t k = static_cast<size_t>(nSheet - CHARA_EXC_SHEET_BASE);
        if (k < m_vCharaExc.size()) lpSurface = m_vCharaExc[k].get();
    }
    return lpSurface && lpSurface->m_hDC ? lpSurface : nullptr;
}

bool cGdiCanvas::SheetSize(int32_t nSheet, int32_t& nWidth, int32_t& nHeight) const
{
    const cGdiSurface* lpSurface = Sheet(nSheet);
    // The caller's width and height stay untouched when there is no such sheet.
    if (!lpSurface) return false;
    nWidth = lpSurface->m_nWidth;
    nHeight = lpSurface->m_nHeight;
    return true;
}

void cGdiCanvas::CopyChip(int32_t nSheet, int32_t sx, int32_t sy, int32_t sw, int32_t sh, int32_t dx, int32_t dy,
                          int32_t dw, int32_t dh)
{
    const cGdiSurface* lpSurface = Sheet(nSheet);
    if (!lpSurface) return;
    // Equal sizes take the plain copy; only a changed width or height needs stretching.
    if (sw == dw && sh == dh) {
        m_Target.Blt(dx, dy, dw, dh, *lpSurface, sx, sy, 0);
        return;
    }
    // RECT excludes its right and bottom edges, so position plus size covers exactly dw by dh
    // pixels.
    const RECT dst = {dx, dy, dx + dw, dy + dh};
    const RECT src = {sx, sy, sx + sw, sy + sh};
    m_Target.StretchBlt(dst, *lpSurface, src, 0);
}

void cGdiCanvas::SetPen(int32_t nWidth, VIEWCOLOR color) { m_Target.SetPen(PS_SOLID, nWidth, color); }

void cGdiCanvas::Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2) { m_Target.Line(x1, y1, x2, y2); }

void cGdiCanvas::Frame(int32_t x, int32_t y, int32_t w, int32_t h) { m_Target.Frame(x, y, w, h); }

void cGdiCanvas::Grid(int32_t x, int32_t y, int32_t w, int32_t h, int32_t nCellWidth, int32_t nCellHeight,
                      VIEWCOLOR color)
{
    m_Target.Grid(x, y, w, h, nCellWidth, nCellHeight, color);
}

void cGdiCanvas::FillRect(int32_t x, int32_t y, int32_t w, int32_t h, VIEWCOLOR color)
{
    // An empty or negative size draws nothing; GDI would otherwise be handed a reversed rectangle.
    if (!m_Target.m_hDC || w <= 0 || h <= 0) return;
    HBRUSH hBrush = CreateSolidBrush(color);
    if (!hBrush) return;
    const RECT rc = {x, y, x + w, y + h};
    ::FillRect(m_Target.m_hDC, &rc, hBrush);
    // The brush belongs to this call and is deleted each time, since repeated fills would
    // otherwise use up the process's GDI handles.
    DeleteObject(hBrush);
}

void cGdiCanvas::Text(int32_t x, int32_t y, const char* lpText, VIEWCOLOR color)
{
    m_Target.TextOut(x, y, lpText, color, TRANSPARENT);
}
