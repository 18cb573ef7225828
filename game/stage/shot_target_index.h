// The characters of one group ordered by the left edges of one of their hit areas (the shot area
// as a rule, or the body), so that the characters an area meets are found without testing every
// character of the group. It is a picture of the group list taken when it was built: the group
// hits check it against the list after anything that may have changed the characters (every hit
// runs triggers, deaths and items) and build it anew when it no longer matches, so that it always
// answers what testing every character would.
#pragma once
#include "base/containers.h"
#include "game/stage/geometry.h"
#include "game/stage/rect_index.h"

#include <cstdint>
#include <vector>

class cCharaBase;

class cShotTargetIndex {
public:
    // lpArea: the hit area of the characters that is pictured (their shot areas by default).
    explicit cShotTargetIndex(HITRECT cCharaBase::*lpArea = nullptr);

    // Pictures the group list: its characters in list order and their areas.
    void Build(const cList<cCharaBase*>& group);
    // The list still holds the same characters in the same order with the same areas.
    bool Matches(const cList<cCharaBase*>& group) const;
    // The list positions (ascending, from nFrom on) of the characters whose areas meet r
    // (inclusive edges), into vOut (emptied first).
    void Query(const DRECT& r, int32_t nFrom, std::vector<int32_t>& vOut) const { m_Rects.Query(r, nFrom, vOut); }
    // The character at a list position.
    cCharaBase* At(int32_t nPos) const { return m_vCharas[static_cast<size_t>(nPos)]; }

private:
    const DRECT& AreaOf(const cCharaBase& chara) const;

    HITRECT cCharaBase::*m_lpArea;
    std::vector<cCharaBase*> m_vCharas;  // list order
    std::vector<DRECT> m_vAreas;         // their areas, list order, while built
    cRectIndex m_Rects;                  // their areas as pictured
};
