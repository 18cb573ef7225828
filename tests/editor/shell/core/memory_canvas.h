// A canvas of plain 32-bit pixels (COLORREF values) for tests and timings of the stage view: its
// sheets are 8-bit images with a transparent index and a colour table, copied masked and shrunk
// nearest-neighbour, and its pens draw solid lines and frames as the Editor's surface does.
#pragma once
#include "editor/shell/chip_sheets.h"
#include "editor/shell/view_canvas.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// An 8-bit sheet: rows of colour indices, the transparent index and the colour of each index.
struct cMemorySheet {
    cMemorySheet(int32_t nWidth, int32_t nHeight);
    cMemorySheet(const cMemorySheet&) = delete;  // rows points into the bits
    cMemorySheet& operator=(const cMemorySheet&) = delete;
    cMemorySheet(cMemorySheet&&) = default;
    // Every pixel from a function of its position.
    template <class F>
    void Paint(F colour)
    {
        for (int32_t y = 0; y < rows.nHeight; y++)
            for (int32_t x = 0; x < rows.nWidth; x++) At(x, y) = colour(x, y);
    }
    uint8_t& At(int32_t x, int32_t y) { return m_vBits[static_cast<size_t>(y) * static_cast<size_t>(rows.nStride) + static_cast<size_t>(x)]; }
    std::vector<uint8_t> m_vBits;
    PIXELROWS rows;
    uint8_t m_nTransparent = 0;
    std::array<VIEWCOLOR, 256> m_Colors{};
};

// A text drawn on a memory canvas: glyphs are the platform's, so only the call is kept.
struct MEMORYTEXT {
    int32_t x, y;
    std::string text;
    VIEWCOLOR color;
};

class cMemoryCanvas : public cViewCanvas {
public:
    cMemoryCanvas(int32_t nWidth, int32_t nHeight);

    // A sheet of the size (replacing one of that number), every pixel transparent.
    cMemorySheet& AddSheet(int32_t nSheet, int32_t nWidth, int32_t nHeight);

    VIEWCOLOR Pixel(int32_t x, int32_t y) const { return m_vPixels[static_cast<size_t>(y) * static_cast<size_t>(m_nWidth) + static_cast<size_t>(x)]; }
    int32_t Width() const { return m_nWidth; }
    int32_t Height() const { return m_nHeight; }
    // Every pixel to the colour (tests paint a known background with it).
    void Fill(VIEWCOLOR color);

    void Clear() override { Fill(0); }
    bool SheetSize(int32_t nSheet, int32_t& nWidth, int32_t& nHeight) const override;
    void CopyChip(int32_t nSheet, int32_t sx, int32_t sy, int32_t sw, int32_t sh, int32_t dx, int32_t dy, int32_t dw,
                  int32_t dh) override;
    void SetPen(int32_t nWidth, VIEWCOLOR color) override;
    void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
    void Frame(int32_t x, int32_t y, int32_t w, int32_t h) override;
    void Grid(int32_t x, int32_t y, int32_t w, int32_t h, int32_t nCellWidth, int32_t nCellHeight,
              VIEWCOLOR color) override;
    // The pixels of the rectangle inside the canvas take the colour.
    void FillRect(int32_t x, int32_t y, int32_t w, int32_t h, VIEWCOLOR color) override;
    // Recorded in Texts(), in drawing order; no pixel changes.
    void Text(int32_t x, int32_t y, const char* lpText, VIEWCOLOR color) override;
    const std::vector<MEMORYTEXT>& Texts() const { return m_vTexts; }
    void ForgetTexts() { m_vTexts.clear(); }

private:
    // One dot of the pen centred on (x, y): the pen's width of dots on each axis.
    void PenDot(int32_t x, int32_t y);
    void Put(int32_t x, int32_t y, VIEWCOLOR color)
    {
        if (x >= 0 && y >= 0 && x < m_nWidth && y < m_nHeight)
            m_vPixels[static_cast<size_t>(y) * static_cast<size_t>(m_nWidth) + static_cast<size_t>(x)] = color;
    }

    int32_t m_nWidth;
    int32_t m_nHeight;
    std::vector<VIEWCOLOR> m_vPixels;
    std::map<int32_t, cMemorySheet> m_Sheets;
    int32_t m_nPenWidth = 0;  // 0: no pen, lines draw nothing
    VIEWCOLOR m_PenColor = 0;
    std::vector<MEMORYTEXT> m_vTexts;
};
