// The Windows build's stage texts: drawn with the Game's fonts; the colour cycling through the
// Game's binding.
#include "game/media/surface_ops.h"
#include "game/shell/game_globals.h"
#include "game/stage/draw/stage_text.h"

void (*g_pfnCycleStageColors)() = nullptr;

void DrawStageText(int32_t nFont, int32_t x, int32_t y, const char* lpText)
{
    if (nFont < 0 || nFont >= GAME_FONT_COUNT || !lpText) return;
    g_Fonts[nFont].DrawText(&BackBuffer, x, y, lpText);
}

void DrawStageBox(int32_t nFont, int32_t x, int32_t y, int32_t w, int32_t h)
{
    if (nFont < 0 || nFont >= GAME_FONT_COUNT) return;
    g_Fonts[nFont].DrawBox(&BackBuffer, x, y, w, h);
}

void CycleStageColors()
{
    if (g_pfnCycleStageColors) g_pfnCycleStageColors();
}

// Nothing is recorded in the Windows build.
std::vector<STAGETEXT> StageTextCalls() { return {}; }
std::vector<STAGEBOX> StageBoxCalls() { return {}; }
int32_t StageColorCycles() { return 0; }
void ClearStageTextCalls() {}
