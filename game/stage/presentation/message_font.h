// The message font's part in the stage's message windows: the size of a window's text, its
// drawing into the window's own surface, the growing box of the opening zoom, and whether a
// window's surface lost its picture to a device reset. The Windows build uses the Game's message
// font (message_font_win.cpp); the native builds measure with a font record the tests choose
// (cells, or a fixed 8 dots per byte for a proportional font) and record what is drawn
// (message_font_null.cpp).
#pragma once
#include "game/media/surface_data.h"

#include <cstdint>
#include <string>
#include <vector>

// The size of the text in the message font: a cell font counts cells; a proportional font is
// measured by GDI on the main window's device context in DirectDraw mode and is 0 x 0 with
// Direct3D. The window's one-dot margins are not included.
void MeasureMessageText(const char* lpText, int32_t* lpnWidth, int32_t* lpnHeight);
// The text in its window box at (1, 1), the box sized by the font.
void RenderMessageText(DDSURFACEDATA* lpSurface, const char* lpText);
// The message font's window box.
void DrawMessageBox(DDSURFACEDATA* lpDest, int32_t x, int32_t y, int32_t w, int32_t h);
// 1 when the surface was made again blank after a lost device (its picture must be drawn again);
// ClearMessageSurfaceLost takes the mark back.
int32_t MessageSurfaceLost(const DDSURFACEDATA* lpSurface);
void ClearMessageSurfaceLost(DDSURFACEDATA* lpSurface);

// ---- the native record ----
// The message font of the native builds: nCellW 0 is a proportional font, measured at 8 dots a
// byte. By default a cell font of 16 x 16 like the Game's standard font.
void SetNullMessageFont(int32_t nCellW, int32_t nLineH);
// Marks a surface as made again blank after a lost device.
void MarkNullMessageSurfaceLost(const DDSURFACEDATA* lpSurface);
struct MESSAGERENDER {
    const DDSURFACEDATA* lpSurface;
    std::string text;
};
// The texts drawn into message surfaces since the last clear, in order.
std::vector<MESSAGERENDER> MessageRenderCalls();
void ClearMessageRenderCalls();
