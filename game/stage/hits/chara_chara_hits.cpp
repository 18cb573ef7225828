// Characters against characters by their bodies, for every pair of groups i < j (characters of one
// group never meet here). Both are told "キャラに当たった時", first the one of the lower group; each
// is hurt by the other's body-contact power or impact unless it is invincible to that attacker.
// Block characters, dead and inactive characters take no part.
//
// The plain pass tests every pair of characters and is the reference; the play's pass finds the
// characters of the higher group whose bodies meet a character's through an index of that group
// (cGroupIndexes, checked again after every touch) and meets the same pairs in the same order.
#include "game/flow/trigger.h"
#include "game/stage/chara/kill_chara.h"
#include "game/stage/hits/group_hits.h"
#include "game/stage/hits/shot_target_index.h"
#include "game/stage/scene/sound_requests.h"
#include "game/stage/scene/stage_scene.h"
#include "game/stage/start/play_stage.h"

#include <vector>

namespace {

// The character takes part in body contact in this step (its area is tested first, by the caller).
bool MeetsBodies(const cCharaBase& chara, bool bOnScreenOnly)
{
    if (bOnScreenOnly && !chara.m_bOnScreen) return false;
    return chara.m_Entry.m_bBlock == 0 && chara.m_bActive && !chara.m_bDead;
}

bool HurtsByTouch(const cCharaBase& attacker)
{
    return attacker.m_Entry.m_nBodyPower != 0 || attacker.m_Entry.m_nBodyImpact != 0;
}

// After the hit: a character that died dies (the enemy death sound for a computer character);
// else it is kept off, a while from everyone and longer from this attacker. 1 or 2 when the play
// ends or player 1 dies.
int32_t AfterHit(cCharaBase& chara, int32_t bDied, const cCharaBase& attacker)
{
    if (!bDied) {
        chara.StartInvincibleFrom(attacker.m_nId);
        return 0;
    }
    if (chara.m_nKind != 0) PlaySystemSE(SE_ENEMY_DEATH);
    const int32_t nResult = KillCheck(&chara);
    return nResult == 1 || nResult == 2 ? nResult : 0;
}

// Two characters whose bodies touch.
int32_t Touch(cCharaBase& a, cCharaBase& b)
{
    FireTrigger(&a, TRIGGER_CHARA_HIT);
    FireTrigger(&b, TRIGGER_CHARA_HIT);
    const bool bHurtA = HurtsByTouch(b) && !a.IsInvincibleTo(b.m_nId);
    const int32_t bDiedA = bHurtA ? a.TakeDamage(b) : 0;
    const bool bHurtB = HurtsByTouch(a) && !b.IsInvincibleTo(a.m_nId);
    const int32_t bDiedB = bHurtB ? b.TakeDamage(a) : 0;
    if (!bHurtA && !bHurtB) return 0;
    PlaySystemSE(SE_DAMAGE);
    if (bHurtA) {
        const int32_t nResult = AfterHit(a, bDiedA, b);
        if (nResult != 0) return nResult;
    }
    if (bHurtB) return AfterHit(b, bDiedB, a);
    return 0;
}

// Character a against the characters of group j whose bodies meet its own, in list order.
int32_t CharaAgainstGroup(cStageScene& scene, cGroupIndexes& indexes, int32_t j, cCharaBase& a, bool bOnScreenOnly,
                          std::vector<int32_t>& vMet)
{
    const cList<cCharaBase*>& groupB = scene.m_vCharaGroups[j];
    int32_t nFrom = 0;  // the characters from this list position on are still to be met
    for (;;) {
        // A body that meets none (a block character, one switched off, dead or off the screen)
        // need not look for the others; only a touch could change that.
        if (!MeetsBodies(a, bOnScreenOnly)) return 0;
        cShotTargetIndex& index = indexes.For(j, groupB);
        index.Query(a.m_BodyHit.Rect, nFrom, vMet);
        const cCharaBase* lpTouched = nullptr;
        for (const int32_t nPos : vMet) {
            cCharaBase& b = *index.At(nPos);
            if (!MeetsBodies(b, bOnScreenOnly)) continue;
            const int32_t nResult = Touch(a, b);
            if (nResult != 0) return nResult;
            indexes.AfterHit();
            lpTouched = &b;
            break;
        }
        if (!lpTouched) return 0;
        // Go on after that character in the group list as it is now, asking the index again (a's
        // body and the others may have moved, characters may have joined the group).
        const int32_t nPos = indexes.For(j, groupB).PositionOf(lpTouched);
        if (nPos < 0) return 0;
        nFrom = nPos + 1;
    }
}

}  // namespace

int32_t CharasAgainstCharas(cStageScene& scene)
{
    const bool bOnScreenOnly = g_PlayStage.m_bNoDamageOffScreen != 0;
    cGroupIndexes indexes(&cCharaBase::m_BodyHit);
    std::vector<int32_t> vMet;
    for (int32_t i = 0; i < STAGE_GROUPS; i++) {
        cList<cCharaBase*>& groupA = scene.m_vCharaGroups[i];
        for (int32_t j = i + 1; j < STAGE_GROUPS; j++) {
            // Without characters nothing can happen that would give the group one.
            if (scene.m_vCharaGroups[j].empty()) continue;
            // Ends read anew at every step: characters summoned meanwhile are met like the rest.
            for (auto itA = groupA.begin(); itA != groupA.end(); ++itA) {
                const int32_t nResult = CharaAgainstGroup(scene, indexes, j, **itA, bOnScreenOnly, vMet);
                if (nResult != 0) return nResult;
            }
        }
    }
    return 0;
}

int32_t CharasAgainstCharasPlain(cStageScene& scene)
{
    const bool bOnScreenOnly = g_PlayStage.m_bNoDamageOffScreen != 0;
    for (int32_t i = 0; i < STAGE_GROUPS; i++) {
        cList<cCharaBase*>& groupA = scene.m_vCharaGroups[i];
        for (int32_t j = i + 1; j < STAGE_GROUPS; j++) {
            cList<cCharaBase*>& groupB = scene.m_vCharaGroups[j];
            // Ends read anew at every step: characters summoned meanwhile are met like the rest.
            for (auto itA = groupA.begin(); itA != groupA.end(); ++itA) {
                for (auto itB = groupB.begin(); itB != groupB.end(); ++itB) {
                    cCharaBase& a = **itA;
                    cCharaBase& b = **itB;
                    if (!RectsMeet(a.m_BodyHit.Rect, b.m_BodyHit.Rect)) continue;
                    if (!MeetsBodies(a, bOnScreenOnly) || !MeetsBodies(b, bOnScreenOnly)) continue;
                    const int32_t nResult = Touch(a, b);
                    if (nResult != 0) return nResult;
                }
            }
        }
    }
    return 0;
}
