// Shots against shots, for every pair of shot groups j < k. Only a shot that vanishes on shot
// contact ("ショットに当たると消滅") is cancelled: when both do, the one with the smaller "消滅値"
// vanishes, both on equal values; two shots that do not vanish pass each other, so a shot that does
// not vanish need not look at a group without one that does (the usual case: hundreds of shots
// that never meet), and two groups without one need not be looked at at all.
#include "game/stage/hits/group_hits.h"
#include "game/stage/scene/stage_scene.h"
#include "game/stage/shot/shot.h"

#include <algorithm>

namespace {

bool AnyVanishesOnShot(const cList<cShot*>& group)
{
    return std::any_of(group.begin(), group.end(), [](const cShot* lp) { return lp->m_Params.m_bVanishOnShot != 0; });
}

}  // namespace

void ShotsAgainstShots(cStageScene& scene)
{
    // Shots only leave the groups here, so a group without a vanishing shot now never has one.
    bool bCanVanish[STAGE_GROUPS];
    for (int32_t g = 0; g < STAGE_GROUPS; g++) bCanVanish[g] = AnyVanishesOnShot(scene.m_vShotGroups[g]);
    for (int32_t j = 0; j < STAGE_GROUPS; j++) {
        cList<cShot*>& groupR = scene.m_vShotGroups[j];
        for (int32_t k = j + 1; k < STAGE_GROUPS; k++) {
            cList<cShot*>& groupU = scene.m_vShotGroups[k];
            const bool bUCanVanish = bCanVanish[k];
            if (!bCanVanish[j] && !bUCanVanish) continue;
            for (auto itR = groupR.begin(); itR != groupR.end();) {
                const cShot& r = **itR;
                if (!bUCanVanish && r.m_Params.m_bVanishOnShot == 0) {
                    ++itR;
                    continue;
                }
                // A cancelled R still meets the rest of group k; it leaves after them.
                bool bRVanishes = false;
                for (auto itU = groupU.begin(); itU != groupU.end();) {
                    const cShot& u = **itU;
                    const int32_t bR = r.m_Params.m_bVanishOnShot != 0;
                    const int32_t bU = u.m_Params.m_bVanishOnShot != 0;
                    bool bUVanishes = false;
                    if ((bR || bU) && RectsMeet(r.m_HitRect.Rect, u.m_HitRect.Rect)) {
                        if (bR && bU) {
                            const int8_t nR = r.m_Params.m_nVanishValue;
                            const int8_t nU = u.m_Params.m_nVanishValue;
                            if (nR <= nU) bRVanishes = true;
                            if (nU <= nR) bUVanishes = true;
                        } else if (bR) {
                            bRVanishes = true;
                        } else {
                            bUVanishes = true;
                        }
                    }
                    itU = bUVanishes ? RemoveShot(scene, groupU, itU) : std::next(itU);
                }
                itR = bRVanishes ? RemoveShot(scene, groupR, itR) : std::next(itR);
            }
        }
    }
}
