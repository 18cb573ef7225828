// The characters of one group ordered by the left edges of one of their hit areas (the shot area
// as a rule, or the body), so that the characters an area meets are found without testing every
// character of the group. It is a picture of the group list taken when it was built: the group
// hits check it against the list after anything that may have changed the characters (every hit
// runs triggers, deaths and items) and build it anew when it no longer matches, so that it always
// answers what testing every character would.
#pragma once
#include "base/containers.h"
#include "game/stage/hits/rect_index.h"
#include "game/stage/object/geometry.h"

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
    // The list position of the character, or -1.
    int32_t PositionOf(const cCharaBase* lpChara) const;

private:
    const DRECT& AreaOf(const cCharaBase& chara) const;

    HITRECT cCharaBase::*m_lpArea;
    std::vector<cCharaBase*> m_vCharas;  // list order
    std::vector<DRECT> m_vAreas;         // their areas, list order, while built
    cRectIndex m_Rects;                  // their areas as pictured
};

// The indexes of the character groups for one pass of the group hits: each built when first asked
// for, and checked against its group list again (built anew when it differs) after every hit,
// since a hit runs triggers, deaths and items that may move, summon or change anything. Between
// two hits nothing but the pass runs, so an index checked since the last hit answers for its group
// as it is.
class cGroupIndexes {
public:
    // lpArea: the hit area of the characters that is indexed (their shot areas by default).
    explicit cGroupIndexes(HITRECT cCharaBase::*lpArea = nullptr);

    // The index of group c, whose list is group.
    cShotTargetIndex& For(int32_t c, const cList<cCharaBase*>& group);
    // Anything may have changed.
    void AfterHit();

private:
    std::vector<cShotTargetIndex> m_vIndex;
    std::vector<uint8_t> m_vBuilt;
    std::vector<uint8_t> m_vChecked;
};
