// Invincibility after a hit: a general one against every attacker and one per attacker that hit
// recently. The stage gives both times in 1/60 s for players and for the other characters; they
// count in logic steps, N to a frame.
#include "game/stage/chara/chara_base.h"
#include "game/stage/object/int_clamp.h"
#include "game/stage/start/play_stage.h"

#include <algorithm>

namespace {

// N x a time of the stage.
int32_t Steps(int32_t nTime) { return ClampToInt32(static_cast<int64_t>(g_PlayStage.m_nSubSteps) * nTime); }

}  // namespace

void cCharaBase::StartInvincible()
{
    m_nInvincibleSteps = Steps(m_nKind == 0 ? g_PlayStage.m_nPlayerGuardAny : g_PlayStage.m_nEnemyGuardAny);
}

void cCharaBase::StartInvincibleFrom(int32_t nKey)
{
    StartInvincible();
    INVINCIBLETIMER timer;
    timer.nKey = nKey;
    timer.nSteps = Steps(m_nKind == 0 ? g_PlayStage.m_nPlayerGuardSame : g_PlayStage.m_nEnemyGuardSame);
    m_lInvincibleFrom.push_back(timer);
}

void cCharaBase::CountInvincibility()
{
    m_nInvincibleSteps = m_nInvincibleSteps > 0 ? m_nInvincibleSteps - 1 : 0;
    for (auto it = m_lInvincibleFrom.begin(); it != m_lInvincibleFrom.end();) {
        // An entry leaves when its count reaches 0 (one of 1 or less now).
        if (it->nSteps <= 1) {
            it = m_lInvincibleFrom.erase(it);
        } else {
            it->nSteps--;
            ++it;
        }
    }
}

bool cCharaBase::IsInvincible() const { return m_nInvincibleSteps > 0; }

bool cCharaBase::IsInvincibleTo(int32_t nKey) const
{
    if (IsInvincible()) return true;
    return std::any_of(m_lInvincibleFrom.begin(), m_lInvincibleFrom.end(),
                       [nKey](const INVINCIBLETIMER& t) { return t.nKey == nKey; });
}
