// Whether a stage character acts in a logic step. A character acts while it is in view (its
// action range "範囲" may leave out one axis or both), while another character of its action
// group ("グループ番号") is in view, and, when it walks, while it is in a jump or in the air once
// it has woken. With the judgement type
// "一度範囲かグループが真になると、以後無条件で成立" it acts for good once it has acted.
//
// The judgement type "範囲とグループが偽なら成立" has no test of its own: it acts as type 0,
// "範囲かグループが真なら成立". The projects made so far were made with that behaviour.
#include "game/stage/chara/chara.h"

namespace {

enum { ACT_MODE_ONCE_FOR_GOOD = 1 };

}  // namespace

int32_t cChara::MarkActivity(cVector<uint8_t>& vActivityFlags)
{
    if (!IsOnScreenAxes(m_bIgnoreViewX, m_bIgnoreViewY)) {
        m_bInView = 0;
        return 0;
    }
    m_bInView = 1;
    if (m_Entry.m_bHasGroup) vActivityFlags[m_Entry.m_nGroup] = 1;
    return 1;
}

int32_t cChara::TestActivity(const cVector<uint8_t>& vActivityFlags)
{
    const bool bWalking = m_bNoGravity == 0;
    const bool bActs = m_bInView == 1 || (m_Entry.m_bHasGroup && vActivityFlags[m_Entry.m_nGroup] == 1) ||
                       (bWalking && m_bJumping) || (bWalking && m_bWokeOnce && m_bAirborne);
    if (!bActs) return 0;
    m_bWokeOnce = 1;
    // From now on the view test always passes.
    if (m_Entry.m_nActMode == ACT_MODE_ONCE_FOR_GOOD) {
        m_bIgnoreViewX = 1;
        m_bIgnoreViewY = 1;
    }
    CalcScreenRect();
    return 1;
}
