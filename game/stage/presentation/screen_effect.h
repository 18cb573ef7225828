// The stage's screen effect: a transformation of the whole drawn frame (moving, shaking, split
// strips, waves, blinking, rotation, a circle of light, zoom, lens, mosaic), one handler for each
// kind of the screen-effect database. Most handlers copy the frame into a screen-sized work
// surface, fill the back buffer with the empty colour (palette colour 16) and draw the copy back
// transformed; the blink draws the background layers over the frame instead.
//
// Each handler draws the current state and then, unless the frame is frozen, steps the effect's
// value (cScrEffect::Step) through its range. The stage scene's DrawScreenEffect
// (screen_effect.cpp) runs it and ends the effect when it reports its end.
#pragma once
#include "game/stage/presentation/effect_state.h"

#include <cstdint>

enum {
    SCREFFECT_KIND_COUNT = 14,     // kinds 0 (none) to 13
    SCREFFECT_WORK_SURFACE = 67,   // the standard surface the frame is copied into (640 x 480)
};

// What a handler takes from the stage.
struct SCREFFECTSCENE {
    int32_t nCenterX = 320;  // player 1's picture centre on the screen (circle, zoom, lens)
    int32_t nCenterY = 240;
    // Draws the background layers over the frame, behind ones (0), then front ones (1) (blink).
    void (*pfnDrawBackgrounds)(int32_t bFront) = nullptr;
};

// Draws one frame of the running effect over the back buffer and, unless bFrozen, steps it; 1
// when it has come to its end. Kind 0 draws nothing and never ends; a record of an unknown kind
// (a damaged database) ends at once. Parameters that the handlers divide by count 1 when they
// would divide by 0: the running time of the move and the shakes when 0, the splits' divisions and
// the blink interval when below 1.
int32_t RunScrEffect(cScrEffect& effect, int32_t bFrozen, const SCREFFECTSCENE& scene);
