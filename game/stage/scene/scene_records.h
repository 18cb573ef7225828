// Records that the stage scene keeps beside its object lists: the two scroll axes, the wait of the
// nested frame loops and the screen colour. Plain records, zero until the stage set-up fills them.
#pragma once
#include "game/stage/scene/wait_record.h"

#include <cstdint>

// The Game's screen, which is the stage's view, and the palette colour of the parts of a frame that
// nothing is drawn over.
enum { STAGE_VIEW_WIDTH = 640, STAGE_VIEW_HEIGHT = 480, STAGE_EMPTY_COLOR = 16 };

// One scroll axis of the stage.
class cScroll {
public:
    double m_dPos = 0;       // left (top) edge of the view in stage dots
    int32_t m_bClamped = 0;  // the last clamp moved the position
    int32_t m_nAxis = 0;     // 0 horizontal, 1 vertical
    int32_t m_nView = 0;     // 640 or 480
    int32_t m_nMin = 0;      // current scroll limits in dots
    int32_t m_nMax = 0;
    int32_t m_nBaseMin = 0;  // limits of the whole stage in dots
    int32_t m_nBaseMax = 0;
    int32_t m_nMargin = 0;   // blocks of empty border on each side
    int32_t m_nExtent = 0;   // stage plus both borders in dots
    int32_t m_nCells = 0;    // stage plus both borders in blocks
    int32_t m_nStride = 0;   // block-map row length (horizontal) or height + 20 (vertical)
    int32_t m_nShift = 0;
    double m_dAutoSpeed = 0; // dots per logic step
    int32_t m_bAutoOn = 0;

    // ---- operations (scroll.cpp) ----
    // Holds the view inside the limits: below min it starts at min; else reaching max it ends at
    // max (but never starts below min). m_bClamped tells whether the position moved.
    void Clamp();
    // One logic step: the automatic scrolling moves the view, then Clamp.
    void Update();
    // The automatic scrolling on (nSpeed in 1/10 dot per drawn frame, made dots per logic step
    // with the stage's N) or off. Always 0.
    int32_t SetAutoScroll(int32_t bOn, int32_t nSpeed);
    // The limits from the stage's scroll-limit cells: each flag set takes its cell (the last
    // limit never below the first), a flag clear the stage's own edge.
    void SetLimits(int32_t nFirst, int32_t nLast, int32_t bFirst, int32_t bLast);
};

// The coloured veil over the whole frame.
struct SCREENCOLOR {
    uint8_t nRed;
    uint8_t nGreen;
    uint8_t nBlue;
    int32_t nPercent;       // strength 0..100
    int32_t bRestore;       // this command takes the previous colour back
    int32_t nFadeFrames;
    int32_t bFlash;
    int32_t nRepeats;
    int32_t bActive;
    int32_t nCounter;
    int32_t nRepeatCounter;
    int32_t nAlpha;         // 255 invisible, 0 opaque
    uint8_t nPrevRed;
    uint8_t nPrevGreen;
    uint8_t nPrevBlue;
    int32_t nPrevPercent;
    int32_t nPrevAlpha;
};

