// The two blits that the blit-built effects (waves, splits, turns, bursts, discs) are made of,
// and their form over locked pixels.
//
// An effect function draws through a cEffectBlits: the screen code forwards BltFast to DDBltFast
// and Blt to DDBlt with its own destination and source records, so the effect draws alike in both
// back ends; cPixelBlits does the same copies on pixel views with the clipping DirectDraw applies.
#pragma once
#include "game/media/pixels/pixel_view.h"

// Blit flags: 0 opaque copy, 1 transparent copy (source pixels equal to the transparent value are
// left out).
enum { BLT_OPAQUE = 0, BLT_TRANSPARENT = 1 };

// Results of the pixel blits: the rectangle was copied, or it was refused as DirectDraw refuses an
// empty or misplaced rectangle (nothing is drawn then).
enum { BLT_DONE = 0, BLT_REFUSED = -1 };

// Source numbers of a blit: the effect's source image, and the back image of a turn.
enum { BLT_SOURCE = 0, BLT_BACK_SOURCE = 1 };

class cEffectBlits {
 public:
  virtual ~cEffectBlits() = default;
  // Unscaled copy of w x h from (sx, sy) of the source to (x, y) of the destination.
  virtual int BltFast(int nSource, int x, int y, int w, int h, int sx, int sy, int nFlags) = 0;
  // Copy of sw x sh from (sx, sy) of the source scaled into w x h at (x, y).
  virtual int Blt(int nSource, int x, int y, int w, int h, int sx, int sy, int sw, int sh,
                  int nFlags) = 0;
};

// DDBltFast over pixel views (DirectDraw clipping): the source rectangle is cut to the source
// surface; a destination left or top below 0 moves the source edge in by the overhang, otherwise a
// right or bottom edge beyond the destination pulls the source edge in. A rectangle still empty or
// outside the destination after that is refused whole.
int BltFastPixels(const DDPIXELVIEW& dst, int x, int y, int w, int h, const DDPIXELVIEW& src,
                  int sx, int sy, int nFlags);
// The copy that BltFastPixels makes after that clipping: w x h from (sx, sy) of the source to
// (x, y) of the destination. False when it refuses the rectangle.
struct DDCOPYRECT {
  int x, y, w, h, sx, sy;
};
bool ClipBltFast(const DDPIXELVIEW& dst, int x, int y, int w, int h, const DDPIXELVIEW& src, int sx, int sy,
                 DDCOPYRECT& r);
// DDBlt over pixel views: a width or height of 0 or less draws nothing; the source rectangle is cut
// to the source surface, then the destination rectangle to the destination surface, moving the
// matching source edge by the overhang times the scale (truncated). Each destination pixel takes
// the nearest source pixel below its position in the scaled rectangle.
int BltPixels(const DDPIXELVIEW& dst, int x, int y, int w, int h, const DDPIXELVIEW& src, int sx,
              int sy, int sw, int sh, int nFlags);

// The blits of an effect on pixel views: one destination, the source and an optional back image.
class cPixelBlits : public cEffectBlits {
 public:
  cPixelBlits(const DDPIXELVIEW& dst, const DDPIXELVIEW& src)
      : m_Dst(dst), m_Src(src), m_Back(src) {}
  cPixelBlits(const DDPIXELVIEW& dst, const DDPIXELVIEW& src, const DDPIXELVIEW& back)
      : m_Dst(dst), m_Src(src), m_Back(back) {}
  int BltFast(int nSource, int x, int y, int w, int h, int sx, int sy, int nFlags) override;
  int Blt(int nSource, int x, int y, int w, int h, int sx, int sy, int sw, int sh,
          int nFlags) override;

 private:
  const DDPIXELVIEW& Source(int nSource) const { return nSource == BLT_BACK_SOURCE ? m_Back : m_Src; }
  DDPIXELVIEW m_Dst;
  DDPIXELVIEW m_Src;
  DDPIXELVIEW m_Back;
};
