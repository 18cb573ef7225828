// Moving distortions of a character image drawn as a series of ordinary blits: waves, splits, the
// pseudo-3D turn and the burst. Each function draws one frame from a source rectangle; the caller
// advances the phase, offset, step or radius from frame to frame. Nothing is kept between calls.
//
// The screen code's DDWaveBlt, DDSplitBlt, DDTurnBlt and DDBurstBlt call these with a cEffectBlits
// that forwards to DDBltFast / DDBlt of their destination and source records (the turn's back image
// is source BLT_BACK_SOURCE); on locked pixels a cPixelBlits does the same copies.
#pragma once
#include "game/media/pixels/pixel_blits.h"

// Cuts the w x h rectangle into 1-pixel lines and shifts each by a sine of its position: line i
// (a row, or a column when bColumns) is shifted by amplitude x sin(angle) (truncated), the angle
// being (phase + (i + 1) x 360 / line count) degrees times the wave count.
void WaveBlits(cEffectBlits& blits, int x, int y, int w, int h, int nWaves, double dAmplitude,
               int nPhase, int sx, int sy, int nFlags, bool bColumns);

// Cuts the rectangle into strips of nStrip pixels; the odd strips move by -offset and the even ones
// by +offset (columns move up and down, rows left and right). Strip size 0 draws the rectangle
// whole. Pixels beyond the last whole strip are not drawn. Returns the last blit's result (BLT_DONE
// when nothing was drawn).
int SplitBlits(cEffectBlits& blits, int x, int y, int w, int h, int nStrip, int nOffset, int sx,
               int sy, int nFlags, bool bColumns);

// Squeezes the image toward its centre line (axis 0: vertical line, the width shrinks; axis 1:
// horizontal line) and shows the back image every other half turn; the period is twice the half
// size. One scaled blit of sw x sh from the front image at (fx, fy) or the back image at (bx, by).
// A half size below 1 or another axis draws nothing. Returns the blit's result (BLT_DONE when
// nothing was drawn).
int TurnBlits(cEffectBlits& blits, int x, int y, int w, int h, int fx, int fy, int bx, int by,
              int sw, int sh, int nFlags, int nStep, int nAxis);
// The inset of the turn at a step (half size u): rises 0..u-1 and falls back.
int TurnInset(int nStep, int u);
// True when the turn shows the back image at a step (full size n).
bool TurnShowsBack(int nStep, int n);

// Breaks the image (treated as square, half = w / 2) into eight triangles that fly outward by the
// radius. A height below 2 draws nothing; radius 0 draws the image whole.
void BurstBlits(cEffectBlits& blits, int x, int y, int w, int h, int sx, int sy, int nRadius,
                int nFlags);
