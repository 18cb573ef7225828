// Shots against the characters of the other groups. A character of a shot's own group is never met
// (it is not in the groups the shot is tested against). Each pair that touches tells the character
// "ショットに当たった時"; a shot with power, impact or an item then hurts it unless it is invincible
// from an earlier hit. A sword and a shot that pierces characters hit each character once and fly
// on; any other shot is used up by its hits: it still hits every character of the group it is
// tested against, then leaves before the next shot.
//
// Here the pieces of a hit and the plain pass that tests every shot against every character, the
// reference of the indexed pass that the play uses (shot_chara_indexed.cpp).
#include "game/flow/trigger.h"
#include "game/stage/chara/kill_chara.h"
#include "game/stage/hits/group_hits.h"
#include "game/stage/item/give_item.h"
#include "game/stage/scene/sound_requests.h"
#include "game/stage/scene/stage_scene.h"
#include "game/stage/shot/shot.h"
#include "game/stage/start/play_stage.h"

#include <algorithm>

namespace {

enum { SHOTS_PASS_THROUGH = 2 };  // "無敵": "ON (ショットがすり抜ける)"

bool HasHit(const cShot& shot, int32_t nId)
{
    return std::find(shot.m_lHitList.begin(), shot.m_lHitList.end(), nId) != shot.m_lHitList.end();
}

}  // namespace

bool ShotMeetsChara(const cShot& shot, const cCharaBase& chara, bool bOnScreenOnly)
{
    if (bOnScreenOnly && !chara.m_bOnScreen) return false;
    if (!chara.m_bActive || chara.m_bDead || chara.m_Entry.m_nInvincible == SHOTS_PASS_THROUGH) return false;
    return !HasHit(shot, chara.m_nId);
}

int32_t HitCharaByShot(cStageScene& scene, cShot& shot, cCharaBase& chara, bool& bUsedUp)
{
    FireTrigger(&chara, TRIGGER_SHOT_HIT);
    const cEdShot& params = shot.m_Params;
    if (params.m_nPower == 0 && params.m_nImpact == 0 && params.m_nDropPalette == DROP_NONE) return 0;
    if (chara.IsInvincible()) return 0;

    if (chara.TakeShotDamage(shot)) {
        if (chara.m_nKind != 0) PlaySystemSE(SE_ENEMY_DEATH);
        const int32_t nResult = KillCheck(&chara);
        if (nResult == 1 || nResult == 2) return nResult;
    } else {
        PlaySystemSE(SE_DAMAGE);
        chara.StartInvincible();
    }

    if (shot.m_bIsShot == 0 || params.m_bPassCharas != 0)
        shot.m_lHitList.push_back(chara.m_nId);
    else
        bUsedUp = true;

    if (cEdItem* lpEntry = FindPaletteItem(params.m_nDropPalette, params.m_nDropItem)) {
        const int32_t nResult = GiveTemporaryItem(*lpEntry, &scene.m_vPlayers[0]);
        if (nResult != 0) return nResult;
    }
    return 0;
}

int32_t ShotsAgainstCharasPlain(cStageScene& scene)
{
    const bool bOnScreenOnly = g_PlayStage.m_bNoDamageOffScreen != 0;
    for (int32_t s = 0; s < STAGE_GROUPS; s++) {
        cList<cShot*>& shots = scene.m_vShotGroups[s];
        for (int32_t c = 0; c < STAGE_GROUPS; c++) {
            if (c == s) continue;
            cList<cCharaBase*>& charas = scene.m_vCharaGroups[c];
            // Without characters nothing can happen that would give the group one.
            if (charas.empty()) continue;
            // The lists may grow while the pass runs (flows and items summon): their ends are read
            // anew at every step, so that what was appended is met like the rest.
            for (auto itShot = shots.begin(); itShot != shots.end();) {
                cShot& shot = **itShot;
                bool bUsedUp = false;
                if (!bOnScreenOnly || shot.m_bOnScreen) {
                    for (auto itChara = charas.begin(); itChara != charas.end(); ++itChara) {
                        cCharaBase& chara = **itChara;
                        if (!RectsMeet(shot.m_HitRect.Rect, chara.m_ShotHit.Rect)) continue;
                        if (!ShotMeetsChara(shot, chara, bOnScreenOnly)) continue;
                        const int32_t nResult = HitCharaByShot(scene, shot, chara, bUsedUp);
                        if (nResult != 0) return nResult;
                    }
                }
                itShot = bUsedUp ? RemoveShot(scene, shots, itShot) : std::next(itShot);
            }
        }
    }
    return 0;
}
