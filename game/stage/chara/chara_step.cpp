// The movement of a stage character in one logic step, one axis at a time. The knock-back
// replaces the character's own movement while it lasts; gravity comes between the two axes
// (the play frame applies it).
#include "game/stage/chara/chara.h"

int32_t cChara::StepX()
{
    if (m_dKnockX != 0) {
        m_dVx = m_dKnockX;
    } else if (m_dInertiaX != 0) {
        Decelerate(m_dInertiaX, m_bBrakeX);
        m_dVx += m_dInertiaX;
    }
    const int32_t r = MoveX(2);
    OnMovedX();
    return r == CLAMP_MAP ? 4 : r;
}

int32_t cChara::StepY()
{
    ApplyKnockY();
    // A walking character's vertical inertia plays no part here.
    if (m_dKnockY == 0 && m_bNoGravity && m_dInertiaY != 0) {
        Decelerate(m_dInertiaY, m_bBrakeY);
        m_dVy += m_dInertiaY;
    }
    const int32_t r = MoveY(2);
    OnMovedY();
    if (m_bNoGravity) return r == CLAMP_MAP || r == CLAMP_MAP_BOTTOM ? 8 : r;
    return r == CLAMP_STAGE_BELOW || r == CLAMP_MAP_BOTTOM ? 7 : r;
}
