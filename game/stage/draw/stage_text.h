// The texts that the stage draws over its frame (the status bar, the caption line, the result's
// registration hint, the result panel and the ranking lists with their window boxes) and the
// colour cycling of each drawn frame. The Windows build draws the texts and boxes with the Game's
// fonts and cycles the colours through g_pfnCycleStageColors, which the Game binds to its frame
// step's colour cycling (stage_text_win.cpp); the native builds keep a record of all three that
// tests read (stage_text_null.cpp).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The fonts the stage uses: the small one of the gauge numbers and the standard one.
enum { STAGE_FONT_SMALL = 0, STAGE_FONT_STANDARD = 1 };

// Draws the text with the font into the back buffer at (x, y).
void DrawStageText(int32_t nFont, int32_t x, int32_t y, const char* lpText);
// Draws the font's window box into the back buffer at (x, y), w x h dots.
void DrawStageBox(int32_t nFont, int32_t x, int32_t y, int32_t w, int32_t h);
// One drawn frame of the colour cycling of menus and character effects.
void CycleStageColors();
// The colour cycling that CycleStageColors runs in the Windows build (CycleMenuColors of the frame
// step); null: none.
extern void (*g_pfnCycleStageColors)();

// ---- the native record ----
struct STAGETEXT {
    int32_t nFont;
    int32_t x;
    int32_t y;
    std::string text;
};
struct STAGEBOX {
    int32_t nFont;
    int32_t x;
    int32_t y;
    int32_t w;
    int32_t h;
};
// The texts and boxes drawn since the last clear, in order, and the colour cycles counted.
std::vector<STAGETEXT> StageTextCalls();
std::vector<STAGEBOX> StageBoxCalls();
int32_t StageColorCycles();
void ClearStageTextCalls();
