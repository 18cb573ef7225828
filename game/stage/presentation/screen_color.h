// The screen colour of a stage: a veil of one colour over the whole frame (the screen-colour
// command) that fades in to its strength and stays, flashes a number of times, or takes the
// previous veil back. Direct3D lays the veil over the frame; an 8-bit DirectDraw screen tints its
// palette toward the colour instead; 16- and 32-bit DirectDraw screens show none.
//
// The stepping here is the same for every screen; the stage scene's DrawScreenColor
// (screen_color.cpp) draws what it gives.
#pragma once
#include "base/containers.h"
#include "game/stage/scene/scene_records.h"

#include <cstdint>

// What one drawn frame shows of the screen colour.
struct SCREENCOLORFRAME {
    int32_t nAlpha = 255;      // 255 invisible .. 0 opaque
    uint8_t nRed = 0;
    uint8_t nGreen = 0;
    uint8_t nBlue = 0;
    int32_t bPaletteBack = 0;  // a flash has ended its round: the screen shows its own colours again
};

// A screen-colour command: the parameter list in the command's order (PARAM_COLOR_..., param_layout.h;
// a missing parameter counts 0). With bDirect3D set, a restore while no colour is active does nothing.
void SetScreenColorParams(SCREENCOLOR& color, const cVector<int32_t>& vParams, int32_t bDirect3D);

// One drawn frame of an active screen colour: its alpha (kept in nAlpha) and colour, and, unless
// frozen, the counters stepped. bPalette: the 8-bit rules, under which a faded-in colour ends
// (its tint stays in the palette) whatever its strength; otherwise only a strength of 0 ends.
SCREENCOLORFRAME StepScreenColor(SCREENCOLOR& color, int32_t bFrozen, int32_t bPalette);

// The palette fade level (0 the pure colour .. 256 the palette itself) of a veil's alpha.
int32_t ScreenColorLevel(int32_t nAlpha);
