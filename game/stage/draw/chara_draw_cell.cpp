// What a character shows: the animation cell (its own animation's or that of a flow animation)
// and the column offset of its state on the graphic sheet with the invincibility colour.
#include "game/media/screen_query.h"
#include "game/play/frame_stats.h"
#include "game/stage/chara/chara_base.h"
#include "model/database/database.h"
#include "model/system/system.h"

#include <climits>

namespace {

enum { ANIM_END = -4, INVINCIBLE_COLORS = 9 };

}  // namespace

int32_t cCharaBase::SelectDrawCell(int32_t bNoAdvance)
{
    if (!bNoAdvance) {
        m_Anim.Step();
        for (auto it = m_lFlowEffects.begin(); it != m_lFlowEffects.end();) {
            if (it->m_bEnding) {
                ++it;
            } else if (it->m_Anim.Step() == ANIM_END) {
                it = m_lFlowEffects.erase(it);
            } else {
                it->m_nRemaining--;
                ++it;
            }
        }
    }
    if (m_lFlowEffects.empty()) return m_Anim.GetCell();

    // A priority animation with time left shows before the others, the one with the least time
    // first; once priority animations have run out, the one that ran out last among those that
    // follow. An animation without priority shows only while none other was chosen.
    int32_t nBest = INT_MAX;
    cFlowAnim* lpChosen = nullptr;
    bool bExpiredFound = false;
    for (cFlowAnim& a : m_lFlowEffects) {
        if (a.m_bEnding) continue;
        if (bExpiredFound) {
            if (a.m_nRemaining <= 0 && nBest <= 0 && a.m_nRemaining > nBest) {
                nBest = a.m_nRemaining;
                lpChosen = &a;
            }
        } else if (a.m_nPriority == 1) {
            if (a.m_nRemaining <= 0 && nBest <= 0) {
                nBest = a.m_nRemaining;
                lpChosen = &a;
                bExpiredFound = true;
            } else if (a.m_nRemaining < nBest) {
                nBest = a.m_nRemaining;
                lpChosen = &a;
            }
        } else if (a.m_nPriority == 0 && !lpChosen) {
            nBest = INT_MAX;
            lpChosen = &a;
        }
    }
    return lpChosen ? lpChosen->m_Anim.GetCell() : m_Anim.GetCell();
}

int32_t cCharaBase::BaseColumn(SPRITESOURCE& src) const
{
    int32_t nColumn = m_Entry.m_nGraphicShift;
    const cVector<cEdAnimeSet>& sets = g_EdDatabase.m_vAnimeSet;
    const cEdAnimeSet* lpSet =
        m_Entry.m_nAnimeSet >= 0 && m_Entry.m_nAnimeSet < sets.Count() ? &sets[m_Entry.m_nAnimeSet] : nullptr;
    src.bBlend = 0;
    if (!lpSet) return nColumn;
    if (m_Entry.m_nFlight != 0) nColumn += lpSet->m_nFlyOffset;
    if (m_Entry.m_bBlock) nColumn += lpSet->m_nBlockOffset;
    if (m_Entry.m_nInvincible != 0) {
        nColumn += lpSet->m_nInvincibleOffset;
        const int32_t nFx = m_Entry.m_nInvincibleFx;
        if (DDIsDirect3D() && g_EdSystem.m_bInvincibleEffect && nFx >= 1 && nFx <= INVINCIBLE_COLORS) {
            src.bBlend = 1;
            src.dwBlendColor = g_ColorCycle.aEntry[nFx].dwColor;
            src.nBlendOp = g_ColorCycle.aEntry[nFx].nColorOp;
        }
    }
    return nColumn;
}
