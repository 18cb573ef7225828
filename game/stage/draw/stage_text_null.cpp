// The native builds' stage texts: recorded, not drawn.
#include "game/stage/draw/stage_text.h"

namespace {

std::vector<STAGETEXT> s_texts;
std::vector<STAGEBOX> s_boxes;
int32_t s_nColorCycles = 0;

}  // namespace

void (*g_pfnCycleStageColors)() = nullptr;

void DrawStageText(int32_t nFont, int32_t x, int32_t y, const char* lpText)
{
    // A null text is recorded as an empty string, because std::string cannot be built from a null
    // pointer.
    s_texts.push_back(STAGETEXT{nFont, x, y, lpText ? lpText : ""});
}

void DrawStageBox(int32_t nFont, int32_t x, int32_t y, int32_t w, int32_t h)
{
    s_boxes.push_back(STAGEBOX{nFont, x, y, w, h});
}

void CycleStageColors()
{
    // The cycle is counted whether or not a callback is bound.
    s_nColorCycles++;
    if (g_pfnCycleStageColors) g_pfnCycleStageColors();
}

// Returned by value, so a caller's list survives a later clear.
std::vector<STAGETEXT> StageTextCalls() { return s_texts; }

std::vector<STAGEBOX> StageBoxCalls() { return s_boxes; }

int32_t StageColorCycles() { return s_nColorCycles; }

void ClearStageTextCalls()
{
    // The bound colour callback is left in place.
    s_texts.clear();
    s_boxes.clear();
    s_nColorCycles = 0;
}
