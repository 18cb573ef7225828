// The source offsets of the lens (see LensPixels), worked out a quarter row at a time and kept
// from one frame to the next while the radius, the depth and the source's row length stay the
// same. A point (i, j) of the disc with |i| = a, |j| = b shares its square root and quotients with
// its mirror images, so quarter row a holds for every b from 0 to the widest b with
// a^2 + b^2 <= r^2 the offsets oy of the rows +a (down) and -a (up) and ox of the columns +b
// (right) and -b (left). Along a quarter row oy down and ox right never fall and oy up and ox left
// never rise: which points of it lie inside the source is one run of b, found by halving.
#pragma once
#include <cstdint>
#include <vector>

#include "game/media/pixels/pixel_view.h"

#if defined(__SSE2__)

// The offsets of quarter row a for b from bLo to bHi into oyDown[b - bLo] ... (each array with
// room for bHi - bLo + 2 values; they are written two at a time): rounded by adding one half and
// truncating toward zero, the rim at distance R sampling itself. Needs R^2 and every |offset| below
// 2^31.
void LensQuarterOffsets(int64_t a, int64_t m, int64_t R, int64_t bLo, int64_t bHi, int32_t* oyDown, int32_t* oyUp,
                        int32_t* oxRight, int32_t* oxLeft);

class cLensTable {
 public:
  // The most radius a table is made for (about 3 MB of offsets).
  static constexpr int64_t kMaxRadius = 400;
  // Offsets oy and ox are kept as 16-bit values, those beyond this size as this size (still beyond
  // any bounds that lie within it), and source index offsets for rows of at most kMaxPitch pixels.
  static constexpr int64_t kLimit = 32767;
  static constexpr int64_t kMaxPitch = 32768;

  // True when the table holds the lens of radius r and depth m (outer radius R) for a source of
  // nPitch pixels a row: it is worked out when the call before asked for the same lens, so that a
  // lens that changes every frame costs no more than drawing it directly. r must be at most
  // kMaxRadius, nPitch from 1 to kMaxPitch.
  bool Ready(int64_t r, int64_t m, int64_t R, int64_t nPitch);

  // Quarter row a: its widest b, and whether its point at b = widest lies on the rim (and so samples
  // itself, out of the order of the others).
  int64_t Widest(int64_t a) const { return m_vRows[static_cast<size_t>(a)].m_nWidest; }
  bool Rim(int64_t a) const { return m_vRows[static_cast<size_t>(a)].m_bRim; }
  // From b = 0: oy of row +a (bUp false) or -a, ox of column +b (bLeft false) or -b.
  const int16_t* Oy(int64_t a, bool bUp) const { return m_vOffsets.data() + At(a, bUp ? 1 : 0); }
  const int16_t* Ox(int64_t a, bool bLeft) const { return m_vOffsets.data() + At(a, bLeft ? 3 : 2); }
  // From b = 0: the source index offsets oy x pitch + ox of the points in row +a or -a, column +b
  // or -b (exact where both offsets lie within kLimit).
  const int32_t* Index(int64_t a, bool bUp, bool bLeft) const {
    return m_vIndex.data() + At(a, (bUp ? 2 : 0) + (bLeft ? 1 : 0));
  }

 private:
  struct ROW {
    int64_t m_nWidest;
    bool m_bRim;
    size_t m_nAt;  // first of the row's four arrays in m_vOffsets and in m_vIndex
  };
  size_t At(int64_t a, int k) const {
    const ROW& row = m_vRows[static_cast<size_t>(a)];
    return row.m_nAt + static_cast<size_t>(k) * static_cast<size_t>(row.m_nWidest + 1);
  }

  struct LENS {
    int64_t r, m, R, nPitch;
    bool operator==(const LENS& o) const { return r == o.r && m == o.m && R == o.R && nPitch == o.nPitch; }
  };
  LENS m_Held = {-1, -1, -1, -1}, m_Asked = {-1, -1, -1, -1};
  std::vector<ROW> m_vRows;
  std::vector<int16_t> m_vOffsets;
  std::vector<int32_t> m_vIndex;
};

#endif
