// Shots against the characters of the other groups as the play runs it: the pass of
// shot_chara_hits.cpp, the characters that a shot touches found through an index of each character
// group (cGroupIndexes, checked again after every hit) instead of by testing them all. A shot goes
// on after the character it hit, as the plain pass does.
#include "game/stage/hits/group_hits.h"
#include "game/stage/hits/shot_target_index.h"
#include "game/stage/scene/stage_scene.h"
#include "game/stage/shot/shot.h"
#include "game/stage/start/play_stage.h"

#include <vector>

namespace {

// One shot against the characters of group c that its area touches, in list order. bUsedUp as
// for HitCharaByShot; 1 or 2 when the play ends or player 1 dies.
int32_t ShotAgainstGroup(cStageScene& scene, cGroupIndexes& indexes, int32_t c, cShot& shot, bool bOnScreenOnly,
                         bool& bUsedUp, std::vector<int32_t>& vTouched)
{
    const cList<cCharaBase*>& charas = scene.m_vCharaGroups[c];
    int32_t nFrom = 0;  // the characters from this list position on are still to be met
    for (;;) {
        cShotTargetIndex& index = indexes.For(c, charas);
        index.Query(shot.m_HitRect.Rect, nFrom, vTouched);
        bool bHit = false;
        for (const int32_t nPos : vTouched) {
            cCharaBase& chara = *index.At(nPos);
            if (!ShotMeetsChara(shot, chara, bOnScreenOnly)) continue;
            const int32_t nResult = HitCharaByShot(scene, shot, chara, bUsedUp);
            if (nResult != 0) return nResult;
            indexes.AfterHit();
            // Go on after this character, asking the index again. During the pass the group lists
            // only grow at their ends, so its place in the list stays.
            nFrom = nPos + 1;
            bHit = true;
            break;
        }
        if (!bHit) return 0;
    }
}

}  // namespace

int32_t ShotsAgainstCharas(cStageScene& scene)
{
    const bool bOnScreenOnly = g_PlayStage.m_bNoDamageOffScreen != 0;
    cGroupIndexes indexes;
    std::vector<int32_t> vTouched;
    for (int32_t s = 0; s < STAGE_GROUPS; s++) {
        cList<cShot*>& shots = scene.m_vShotGroups[s];
        for (int32_t c = 0; c < STAGE_GROUPS; c++) {
            // Without characters nothing can happen that would give the group one.
            if (c == s || scene.m_vCharaGroups[c].empty()) continue;
            for (auto itShot = shots.begin(); itShot != shots.end();) {
                cShot& shot = **itShot;
                bool bUsedUp = false;
                if (!bOnScreenOnly || shot.m_bOnScreen) {
                    const int32_t nResult =
                        ShotAgainstGroup(scene, indexes, c, shot, bOnScreenOnly, bUsedUp, vTouched);
                    if (nResult != 0) return nResult;
                }
                itShot = bUsedUp ? RemoveShot(scene, shots, itShot) : std::next(itShot);
            }
        }
    }
    return 0;
}
