// The characters of one group ordered by the left edges of their shot areas, so that the characters
// a shot's area meets are found without testing every character of the group. It is a picture of
// the group list taken when it was built: the group hits check it against the list after anything
// that may have changed the characters (every hit runs triggers, deaths and items) and build it
// anew when it no longer matches, so that it always answers what testing every character would.
#pragma once
#include "base/containers.h"
#include "game/stage/geometry.h"

#include <cstdint>
#include <vector>

class cCharaBase;

class cShotTargetIndex {
public:
    cShotTargetIndex() = default;

    // Pictures the group list: its characters in list order and their shot areas.
    void Build(const cList<cCharaBase*>& group);
    // The list still holds the same characters in the same order with the same shot areas.
    bool Matches(const cList<cCharaBase*>& group) const;
    // The list positions (ascending, from nFrom on) of the characters whose shot areas meet r
    // (inclusive edges), into vOut (emptied first).
    void Query(const DRECT& r, int32_t nFrom, std::vector<int32_t>& vOut) const;
    // The character at a list position.
    cCharaBase* At(int32_t nPos) const { return m_vCharas[static_cast<size_t>(nPos)]; }

private:
    // One character's left and right edges and its list position.
    struct SPAN {
        double dLeft;
        double dRight;
        int32_t nPos;
    };
    std::vector<cCharaBase*> m_vCharas;  // list order
    std::vector<DRECT> m_vRects;         // their shot areas, list order
    std::vector<SPAN> m_vSpans;          // by dLeft; areas with an edge that is not a number left out
    std::vector<double> m_vReach;        // the largest dRight of the spans up to each one
};
