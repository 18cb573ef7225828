// The player's movement in one logic step: knock-back or inertia (slowed or sped up by a
// speed-percent block), the speed limit, then the camera and the area it stays in.
#include "game/stage/object/waves.h"
#include "game/stage/player/player.h"
#include "game/stage/start/play_stage.h"

int32_t cPlayer::StepX()
{
    if (m_dKnockX != 0) {
        m_dVx = m_dKnockX;
    } else if (m_dInertiaX != 0) {
        Decelerate(m_dInertiaX, m_bBrakeX);
        if (m_nBlockActionSteps != 0 && m_nBlockAction == BLOCK_ACTION_SPEED) {
            // The block's factor scales the change; inertia slowed to 0 stays 0 rather than turn.
            const double d = PerSecToStep(m_dSpeedBlockBase) * (m_dBlockActionAmount - 1.0);
            if (m_dInertiaX > 0) {
                m_dInertiaX += d;
                if (m_dInertiaX < 0) m_dInertiaX = 0;
            } else {
                m_dInertiaX -= d;
                if (m_dInertiaX > 0) m_dInertiaX = 0;
            }
        }
        m_dVx += m_dInertiaX;
    }
    const double dMax = g_PlayStage.m_dSpeedLimitStep;
    if (m_dVx > dMax)
        m_dVx = dMax;
    else if (m_dVx < -dMax)
        m_dVx = -dMax;
    m_dX += m_dVx;
    OnMovedX();
    return 0;
}

int32_t cPlayer::StepY()
{
    ApplyKnockY();
    if (m_dKnockY == 0 && m_bNoGravity && m_dInertiaY != 0) {
        Decelerate(m_dInertiaY, m_bBrakeY);
        m_dVy += m_dInertiaY;
    }
    const int32_t r = MoveY(m_bNoGravity ? 0 : 2);
    OnMovedY();
    if (!m_bNoGravity && (r == CLAMP_STAGE_BELOW || r == CLAMP_MAP_BOTTOM)) return 7;
    return r;
}
