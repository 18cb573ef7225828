// The stage view's canvas in the Editor: the view control's off-screen surface, with the chip
// surfaces and the character-exception surfaces (chip_surfaces.h) as its sheets.
#pragma once
#include "base/ui/gdi_surface.h"
#include "editor/shell/view_canvas.h"

#include <memory>
#include <vector>

class cGdiCanvas : public cViewCanvas {
public:
    // Draws onto the target with the Editor's chip surfaces.
    explicit cGdiCanvas(cGdiSurface& target);
    // The same with other sheets (chip surfaces: CHIP_SURFACE_COUNT of them).
    cGdiCanvas(cGdiSurface& target, const cGdiSurface* lpChips,
               const std::vector<std::unique_ptr<cGdiSurface>>& charaExc);
    ~cGdiCanvas() override;

    void Clear() override;
    bool SheetSize(int32_t nSheet, int32_t& nWidth, int32_t& nHeight) const override;
    void CopyChip(int32_t nSheet, int32_t sx, int32_t sy, int32_t sw, int32_t sh, int32_t dx, int32_t dy, int32_t dw,
                  int32_t dh) override;
    void SetPen(int32_t nWidth, VIEWCOLOR color) override;
    void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
    void Frame(int32_t x, int32_t y, int32_t w, int32_t h) override;
    void Grid(int32_t x, int32_t y, int32_t w, int32_t h, int32_t nCellWidth, int32_t nCellHeight,
              VIEWCOLOR color) override;
    // A solid brush of the colour; the text in the surface's font (the Editor's usual one).
    void FillRect(int32_t x, int32_t y, int32_t w, int32_t h, VIEWCOLOR color) override;
    void Text(int32_t x, int32_t y, const char* lpText, VIEWCOLOR color) override;

private:
    // The loaded surface of a sheet number, or null.
    const cGdiSurface* Sheet(int32_t nSheet) const;

    cGdiSurface& m_Target;
    const cGdiSurface* m_lpChips;
    const std::vector<std::unique_ptr<cGdiSurface>>& m_vCharaExc;
    int m_nOldStretchMode = 0;
};
