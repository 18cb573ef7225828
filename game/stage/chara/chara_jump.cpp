// The jump command "ジャンプ" on a stage character: a jump of the command's fixed height, never
// cut short.
#include "game/flow/flow_instance.h"
#include "game/stage/chara/chara.h"
#include "game/stage/scene/sound_requests.h"

int32_t cChara::Jump(cCommandInstance& move)
{
    if (m_bAirborne) return m_bAirborne;
    if (m_nMoveState6) return m_nMoveState6;
    if (m_bKnockedBack) return m_bKnockedBack;
    if (m_nMoveState7) return m_nMoveState7;
    PlaySE(move.m_lpDef ? move.m_lpDef->m_nSound : 0);
    m_dVy = move.m_dSpeed;
    m_bJumping = 1;
    m_bJumpCut = 1;
    m_bOnBlockChara = 0;
    return 1;
}
