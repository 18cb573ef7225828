// The group hits of one logic step, after the shots moved: characters of different groups hurt
// each other by touch, shots hit the characters of the other groups, and shots cancel each other.
// The passes meet the same pairs in the same order every time, so that a replay repeats a play.
#include "game/stage/hits/group_hits.h"
#include "game/stage/scene/stage_scene.h"
#include "game/stage/shot/shot.h"

int32_t cStageScene::GroupCollisions()
{
    // Shots meet characters only in the sub-steps that the stage's shot precision picks.
    if (m_vCollisionStepMask[m_nSubStepIndex - 1] != 0) {
        const int32_t nResult = ShotsAgainstCharas(*this);
        if (nResult != 0) return nResult;
    }
    const int32_t nResult = CharasAgainstCharas(*this);
    if (nResult != 0) return nResult;
    ShotsAgainstShots(*this);
    return 0;
}

cList<cShot*>::iterator RemoveShot(cStageScene& scene, cList<cShot*>& group, cList<cShot*>::iterator it)
{
    const cShot* lpShot = *it;
    const cList<cShot*>::iterator next = group.erase(it);
    for (auto node = scene.m_lShots.begin(); node != scene.m_lShots.end(); ++node) {
        if (&*node == lpShot) {
            scene.m_lShots.erase(node);
            break;
        }
    }
    return next;
}
