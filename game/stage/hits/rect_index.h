// Rectangles (inclusive edges) numbered by their positions, so that the ones a rectangle meets are
// found without testing them all: a look-up gives exactly the positions that RectsMeet
// (group_hits.h) would pick from a walk over all of them, in ascending order. It is a picture:
// whoever built it builds it anew when the rectangles change.
//
// The rectangles are filed in horizontal bands by their vertical extents, and within each band
// ordered by their left edges: a look-up walks only the bands it reaches and, in each, only the
// rectangles whose horizontal extents can reach it. A rectangle is filed in every band it reaches,
// so a stage twice as tall costs a look-up no more than one twice as wide.
#pragma once
#include "game/stage/object/geometry.h"

#include <cstdint>
#include <vector>

class cRectIndex {
public:
    // Pictures the rectangles, numbered by their positions in vRects; they are taken over, and
    // vRects is left with the storage of those pictured before.
    void Build(std::vector<DRECT>& vRects);
    // The positions (ascending, from nFrom on) of the rectangles that meet r, into vOut (emptied
    // first).
    void Query(const DRECT& r, int32_t nFrom, std::vector<int32_t>& vOut) const;
    // The rectangle at a position as it was pictured.
    const DRECT& At(int32_t nPos) const { return m_vRects[static_cast<size_t>(nPos)]; }
    int32_t Count() const { return static_cast<int32_t>(m_vRects.size()); }

private:
    // One rectangle's left and right edges and its position.
    struct SPAN {
        double dLeft;
        double dRight;
        int32_t nPos;
    };
    // The band of a vertical coordinate: never smaller for a larger coordinate, whatever its value
    // (infinities included), so that two vertical extents that overlap share a band.
    int32_t BandOf(double dY) const;

    std::vector<DRECT> m_vRects;     // by position
    std::vector<SPAN> m_vSpans;      // band by band, each by dLeft; rectangles with an edge that is
                                     // not a number left out
    std::vector<double> m_vReach;    // the largest dRight of the spans of its band up to each one
    std::vector<int32_t> m_vBandAt;  // where each band's spans start in m_vSpans, and the end
    double m_dBandTop = 0;           // the top of band 0 and the height of a band
    double m_dBandHeight = 1;
};
