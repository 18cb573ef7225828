/*
 * Turns one frame of a character distortion into calls on the cEffectBlits it is given, with no
 * pixel access of its own. Waves, splits and bursts cut the source into lines, strips or row
 * pieces and offset each copy; the turn makes a single scaled blit. TurnBlits feeds the same step
 * to TurnInset and TurnShowsBack, so the inset and the choice of image stay in step.
 */
#include "game/media/pixels/char_effects.h"

#include <cmath>
#include <cstdint>

void WaveBlits(cEffectBlits& blits, int x, int y, int w, int h, int nWaves, double dAmplitude,
               int nPhase, int sx, int sy, int nFlags, bool bColumns) {
  const int nLines = bColumns ? w : h;
  if (nLines <= 0) return;
  const double dStep = 360.0 / nLines;
  double dAngle = nPhase;  // the line's angle before the wave count: the phase plus i + 1 steps
  for (int i = 0; i < nLines; ++i) {
    dAngle += dStep;
    // The cast truncates toward zero. Four lines, one wave, phase 0 and amplitude 5.5 give angles
    // 90, 180, 270 and 360, so shifts of 5, 0, -5 and 0.
    const int nOffset = static_cast<int>(dAmplitude * std::sin(dAngle * nWaves * kDegToRad));
    if (bColumns)
      blits.BltFast(BLT_SOURCE, x + i, y + nOffset, 1, h, sx + i, sy, nFlags);
    else
      blits.BltFast(BLT_SOURCE, x + nOffset, y + i, w, 1, sx, sy + i, nFlags);
  }
}

int SplitBlits(cEffectBlits& blits, int x, int y, int w, int h, int nStrip, int nOffset, int sx,
               int sy, int nFlags, bool bColumns) {
  if (nStrip == 0) return blits.BltFast(BLT_SOURCE, x, y, w, h, sx, sy, nFlags);
  int nResult = BLT_DONE;
  const int n = (bColumns ? w : h) / nStrip;
  auto strip = [&](int k, int nMove) {
    const int p = k * nStrip;
    if (bColumns)
      nResult = blits.BltFast(BLT_SOURCE, x + p, y + nMove, nStrip, h, sx + p, sy, nFlags);
    else
      nResult = blits.BltFast(BLT_SOURCE, x + nMove, y + p, w, nStrip, sx, sy + p, nFlags);
  };
  if (n > 1)
    for (int k = 1; k < n; k += 2) strip(k, -nOffset);
  // Even strips go last, so their final blit supplies the result. A width of 35 with strips of 10
  // gives n = 3: strip 1, then 0 and 2.
  if (n >= 1)
    for (int k = 0; k < n; k += 2) strip(k, nOffset);
  return nResult;
}

// The divisor u must be at least 1, which TurnBlits checks first. With u = 5, steps 0 to 9 give 0,
// 1, 2, 3, 4, 4, 3, 2, 1, 0.
int TurnInset(int nStep, int u) {
  const int q = nStep / u;
  const int r = nStep % u;
  return q % 2 == 0 ? r : u - r - 1;
}

// Adding n / 2 puts the change at the narrowest point: for n = 10 the back shows from step 5 to
// 14. The 64-bit sum cannot overflow.
bool TurnShowsBack(int nStep, int n) { return ((int64_t{nStep} + n / 2) / n) % 2 != 0; }

int TurnBlits(cEffectBlits& blits, int x, int y, int w, int h, int fx, int fy, int bx, int by,
              int sw, int sh, int nFlags, int nStep, int nAxis) {
  if (nAxis != 0 && nAxis != 1) return BLT_DONE;
  const int n = nAxis == 0 ? w : h;
  const int u = n / 2;
  if (u < 1) return BLT_DONE;
  const int v = TurnInset(nStep, u);
  const bool bBack = TurnShowsBack(nStep, n);
  const int nSource = bBack ? BLT_BACK_SOURCE : BLT_SOURCE;
  const int px = bBack ? bx : fx, py = bBack ? by : fy;
  if (nAxis == 0) return blits.Blt(nSource, x + v, y, w - 2 * v, h, px, py, sw, sh, nFlags);
  return blits.Blt(nSource, x, y + v, w, h - 2 * v, px, py, sw, sh, nFlags);
}

void BurstBlits(cEffectBlits& blits, int x, int y, int w, int h, int sx, int sy, int nRadius,
                int nFlags) {
  if (h < 2) return;
  const int half = w / 2;
  const int a = static_cast<int>(nRadius * std::cos(30 * kDegToRad));
  const int b = static_cast<int>(nRadius * std::sin(30 * kDegToRad));
  const int c = static_cast<int>(nRadius * std::sin(60 * kDegToRad));
  // One row piece: source columns [c0, c1) of source row `row`, moved by (mx, my).
  auto piece = [&](int row, int c0, int c1, int mx, int my) {
    if (c1 <= c0) return;
    blits.BltFast(BLT_SOURCE, x + c0 + mx, y + row + my, c1 - c0, 1, sx + c0, sy + row, nFlags);
  };
  // Each pass draws one row of the upper half and one of the lower. With half = 4 and i = 1, row 1
  // splits at columns 1, 4 and 7, row 5 at 3, 4 and 5.
  for (int i = 0; i < h / 2; ++i) {
    piece(i, 0, i, -a, -b);
    piece(i, i, half, -b, -c);
    piece(i, half, 2 * half - i, b, -c);
    piece(i, 2 * half - i, 2 * half, a, -b);
    const int row = half + i;
    piece(row, 0, half - i, -a, b);
    piece(row, half - i, half, -b, c);
    piece(row, half, half + i, b, c);
    piece(row, half + i, 2 * half, a, b);
  }
}
