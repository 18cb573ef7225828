// The bookkeeping of the frame step that needs no screen: the work-time average of the
// frame-rate display and the colour cycling of menus and character effects.
#pragma once
#include <cstdint>

// The frame-rate text drawn by the frame step ("FPS%2d(%2d)": frames of the last second, average
// work time in ms) and where it goes.
extern const char kFpsFormat[];
enum { FPS_TEXT_X = 495, FPS_TEXT_Y = 463, FPS_SCREEN_W = 640 };
// The left x of the frame-rate box for a text nTextWidth dots wide whose box frame is nFrameThick
// dots: FPS_TEXT_X, where the usual nine cells of 16 dots and the frame end at the screen's right
// edge; a wider text (a frame rate or work time of three digits) moves left by what it adds, so that
// the box with its frame stays on the screen.
int32_t FpsTextLeft(int32_t nTextWidth, int32_t nFrameThick);

// Sixteen work times in a ring; the average is taken each time the ring is full.
struct WORKTIMERING {
    int32_t anTimes[16];
    int32_t nPos;
    int32_t nAverage;  // 0 until the first sixteen frames were measured
};
extern WORKTIMERING g_WorkTime;
// Stores one work time; the sixteenth of a round makes the new average (sum >> 4).
void AddWorkTime(WORKTIMERING& ring, int32_t nMilliseconds);

// One pulse step: rising adds the step and turns at the high limit, falling subtracts it and turns
// at the low limit; true when a fall has just completed (the pulse turned to rising again).
bool StepColorPulse(int32_t& nValue, int32_t& bFalling, int32_t nStep, int32_t nLow, int32_t nHigh);

// The colour-cycle table of the character effects: entries 1 to 9 (entry 0 is unused).
struct COLORCYCLEENTRY {
    uint32_t dwColor;  // ARGB
    int32_t nColorOp;  // texture colour operation: 7 add, 10 subtract
};
struct COLORCYCLE {
    COLORCYCLEENTRY aEntry[10];
    int32_t anPulse[9];
    int32_t abFalling[9];
    int32_t nPhase;    // colour of entry 9: 0 red, 1 green, 2 blue, 3 yellow
    int32_t nCounter;  // 8-bit mode: calls since the last palette rotation
};
extern COLORCYCLE g_ColorCycle;
// Direct3D: advances the nine pulses and writes entries 1 to 9 from the values before the step.
void CycleColorTable(COLORCYCLE& cycle);
// 8-bit DirectDraw: counts one call; true on every sixth (the menu palette rotates then).
bool CountPaletteCycle(COLORCYCLE& cycle);
