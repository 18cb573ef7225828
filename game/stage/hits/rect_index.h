// Rectangles (inclusive edges) numbered by their positions, ordered by their left edges, so that
// the ones a rectangle meets are found without testing them all: a look-up gives exactly the
// positions that RectsMeet (group_hits.h) would pick from a walk over all of them, in ascending
// order. It is a picture: whoever built it builds it anew when the rectangles change.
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
    std::vector<DRECT> m_vRects;    // by position
    std::vector<SPAN> m_vSpans;     // by dLeft; rectangles with an edge that is not a number left out
    std::vector<double> m_vReach;   // the largest dRight of the spans up to each one
};
