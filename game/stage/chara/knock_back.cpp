// The knock-back velocity in the vertical step of characters and players.
#include "game/stage/chara/chara_base.h"

void cCharaBase::ApplyKnockY()
{
    if (m_dKnockY != 0) {
        if (m_bNoGravity)
            m_dVy += m_dKnockY;
        else if (m_dKnockY > 0 && IsOnGround())
            m_dKnockY = 0;
        else
            m_dVy = m_dVy - m_dLastKnockY + m_dKnockY;
    }
    m_dLastKnockY = m_dKnockY;
}
