/*
 * Removes, winds down or revives a character's flow effects, picked by the serial of the flow that
 * owns them.
 */
#include "game/stage/chara/chara_base.h"

void cCharaBase::RemoveFlowEffects(int32_t nSerial)
{
    m_lFlowEffects.remove_if([nSerial](const cFlowAnim& a) { return a.m_nFlowSerial == nSerial; });
}

void cCharaBase::EndFlowEffects(int32_t nSerial)
{
    for (auto it = m_lFlowEffects.begin(); it != m_lFlowEffects.end();) {
        if (it->m_nFlowSerial != nSerial) {
            // Hold 0 and remaining 0 give -1, so the effect goes now; remaining 1 gives 0, so it
            // stays and is marked as ending.
            ++it;
        } else if (static_cast<int64_t>(it->m_nHold) + it->m_nRemaining - 1 < 0) {
            it = m_lFlowEffects.erase(it);
        } else {
            it->m_bEnding = 1;
            ++it;
        }
    }
}

void cCharaBase::ResumeFlowEffects(int32_t nSerial)
{
    for (cFlowAnim& a : m_lFlowEffects)
        if (a.m_nFlowSerial == nSerial) a.m_bEnding = 0;
}
