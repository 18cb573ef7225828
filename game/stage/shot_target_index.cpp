/*
 * Copies a character list with one hit rectangle of each character, hands the rectangles to the
 * rectangle index, and later tells whether the live list still equals that copy.
 */
#include "game/stage/shot_target_index.h"

#include "game/stage/chara_base.h"

namespace {

bool SameRect(const DRECT& a, const DRECT& b)
{
    // The edges are compared exactly, so even a fraction of a dot makes the copy stale.
    return a.dLeft == b.dLeft && a.dTop == b.dTop && a.dRight == b.dRight && a.dBottom == b.dBottom;
}

}  // namespace

cShotTargetIndex::cShotTargetIndex(HITRECT cCharaBase::*lpArea) : m_lpArea(lpArea ? lpArea : &cCharaBase::m_ShotHit) {}

const DRECT& cShotTargetIndex::AreaOf(const cCharaBase& chara) const { return (chara.*m_lpArea).Rect; }

void cShotTargetIndex::Build(const cList<cCharaBase*>& group)
{
    m_vCharas.assign(group.begin(), group.end());
    m_vAreas.clear();
    for (const cCharaBase* lpChara : m_vCharas) m_vAreas.push_back(AreaOf(*lpChara));
    m_Rects.Build(m_vAreas);
}

bool cShotTargetIndex::Matches(const cList<cCharaBase*>& group) const
{
    // Equal sizes also keep m_vCharas[i] within bounds below.
    if (group.size() != m_vCharas.size()) return false;
    size_t i = 0;
    for (const cCharaBase* lpChara : group) {
        if (lpChara != m_vCharas[i] || !SameRect(AreaOf(*lpChara), m_Rects.At(static_cast<int32_t>(i)))) return false;
        i++;
    }
    return true;
}
