// Damage by another character's body and by a shot: the power less the defence comes off the HP,
// the hit effect shows where the two met, the impact knocks the character back, and the
// character's flows learn of the damage and of the impact.
#include "game/flow/trigger.h"
#include "game/stage/chara/chara_base.h"
#include "game/stage/object/int_clamp.h"
#include "game/stage/scene/stage_scene.h"
#include "game/stage/shot/shot.h"

namespace {

enum { VALUE_MAX = 999999 };

// The HP lost to a hit of that power: the power less the defence, held to 0..999999. A power of
// 0 or less is taken as it is, so a negative power heals.
int32_t DamageOf(int32_t nPower, int32_t nDefence)
{
    if (nPower <= 0) return nPower;
    int64_t a = static_cast<int64_t>(nPower) - nDefence;
    if (a < 0) a = 0;
    if (a > VALUE_MAX) a = VALUE_MAX;
    return static_cast<int32_t>(a);
}

// The hit effect between the damaged area and the attacker's at the attacker's scale, into the
// stage's effect list.
void AddHitEffect(int32_t nEffect, const DRECT& own, const DRECT& attacker, int32_t nScale)
{
    cList<cEffect>& list = StageScene()->m_lEffects;
    list.emplace_back();
    list.back().SpawnHitEffect(nEffect, own, attacker, nScale);
}

}  // namespace

int32_t cCharaBase::TakeDamage(const cCharaBase& attacker)
{
    const int32_t nPower = attacker.m_Entry.m_nBodyPower;
    const int32_t bDied = AddHP(ClampToInt32(-static_cast<int64_t>(DamageOf(nPower, m_Entry.m_nDefence))), 0, 1);
    if (attacker.m_Entry.m_nBodyEffect != 0)
        AddHitEffect(attacker.m_Entry.m_nBodyEffect, m_BodyHit.Rect, attacker.m_BodyHit.Rect, attacker.m_Entry.m_nGiant);
    ApplyCharaImpact(attacker);
    if (nPower != 0) FireTrigger(this, TRIGGER_DAMAGE);
    if (attacker.m_Entry.m_nBodyImpact != 0) FireTrigger(this, TRIGGER_IMPACT);
    return bDied;
}

int32_t cCharaBase::TakeShotDamage(const cShot& shot)
{
    const int32_t nPower = shot.m_Params.m_nPower;
    const int32_t bDied = AddHP(ClampToInt32(-static_cast<int64_t>(DamageOf(nPower, m_Entry.m_nDefence))), 0, 1);
    if (shot.m_Params.m_nEffect != 0)
        AddHitEffect(shot.m_Params.m_nEffect, m_ShotHit.Rect, shot.m_HitRect.Rect, shot.m_Params.m_nScale);
    ApplyShotImpact(shot);
    if (nPower != 0) FireTrigger(this, TRIGGER_DAMAGE);
    if (shot.m_Params.m_nImpact != 0) FireTrigger(this, TRIGGER_IMPACT);
    return bDied;
}
