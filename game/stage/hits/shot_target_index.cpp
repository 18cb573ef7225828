/*
 * Copies a group's character pointers and hit rectangles into a searchable index and decides when
 * that copy is stale. The first For after AfterHit compares the copy with the live list and
 * rebuilds it only on a difference; later calls skip the comparison.
 */
#include "game/stage/hits/shot_target_index.h"

#include "game/stage/chara/chara_base.h"
#include "game/stage/scene/stage_scene.h"

#include <algorithm>

namespace {

bool SameRect(const DRECT& a, const DRECT& b)
{
    return a.dLeft == b.dLeft && a.dTop == b.dTop && a.dRight == b.dRight && a.dBottom == b.dBottom;
}

}  // namespace

// A null member pointer becomes the shot area, so AreaOf can apply m_lpArea unconditionally.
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
    // Equal sizes keep index i within the stored copy in the loop below.
    if (group.size() != m_vCharas.size()) return false;
    size_t i = 0;
    for (const cCharaBase* lpChara : group) {
        if (lpChara != m_vCharas[i] || !SameRect(AreaOf(*lpChara), m_Rects.At(static_cast<int32_t>(i)))) return false;
        i++;
    }
    return true;
}

int32_t cShotTargetIndex::PositionOf(const cCharaBase* lpChara) const
{
    const auto it = std::find(m_vCharas.begin(), m_vCharas.end(), lpChara);
    return it == m_vCharas.end() ? -1 : static_cast<int32_t>(it - m_vCharas.begin());
}

cGroupIndexes::cGroupIndexes(HITRECT cCharaBase::*lpArea)
    : m_vIndex(STAGE_GROUPS, cShotTargetIndex(lpArea)), m_vBuilt(STAGE_GROUPS, 0), m_vChecked(STAGE_GROUPS, 0)
{
}

cShotTargetIndex& cGroupIndexes::For(int32_t c, const cList<cCharaBase*>& group)
{
    const size_t i = static_cast<size_t>(c);
    if (!m_vChecked[i]) {
        // An empty group would match a never-built index, so m_vBuilt forces the first Build.
        if (!m_vBuilt[i] || !m_vIndex[i].Matches(group)) m_vIndex[i].Build(group);
        m_vBuilt[i] = 1;
        m_vChecked[i] = 1;
    }
    return m_vIndex[i];
}

// Clears only the checked marks; built indexes stay and are reused if they still match.
void cGroupIndexes::AfterHit() { m_vChecked.assign(STAGE_GROUPS, 0); }
