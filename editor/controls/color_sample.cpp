/*
 * Fills the picture's drawing surface with one palette colour and copies it straight to the
 * window.
 */
#include "editor/controls/color_sample.h"

#include "base/draw_colors.h"

void DrawColorNumberSample(cCtrlBitmap& pic, cCtrlEditVal<int32_t>& edit)
{
    if (!pic.m_gsDraw.m_hDC || !pic.m_gsWindow.m_hDC) return;
    const int32_t n = ClampVal(edit.TextToVal(), edit.m_Min, edit.m_Max);
    // The edit's range may reach beyond the palette indexes, so clamping alone does not protect
    // the lookup.
    if (n < 0 || n > 255) return;
    const BMPCOLOR& c = g_ProjectPalette[n];
    pic.m_gsDraw.FillRGB(c.b, c.g, c.r);
    BitBlt(pic.m_gsWindow.m_hDC, 0, 0, pic.m_gsDraw.m_nWidth, pic.m_gsDraw.m_nHeight, pic.m_gsDraw.m_hDC, 0, 0,
           SRCCOPY);
}
