// One step of the walk that turns: at a wall the stage runtime reported, and at a ledge.
#include "game/flow/flow_instance.h"
#include "game/flow/move_steps.h"
#include "game/stage/block/block_map.h"
#include "game/stage/chara/chara_base.h"
#include "game/stage/object/int_clamp.h"
#include "game/stage/scene/stage_scene.h"

namespace {

enum { HIT_SOLID = 1, HIT_DEADLY = 2 };

// Whether the cell holding the dot (x, y) is a floor for the character; a dot outside the block
// map is none.
bool FloorAt(const cCharaBase& chara, int32_t x, int32_t y)
{
    const cStageScene* lpScene = StageScene();
    if (!lpScene || x < 0 || y < 0) return false;
    const int32_t nColumn = x >> 5;
    const int32_t nRow = y >> 5;
    if (nColumn >= lpScene->m_ScrollX.m_nStride) return false;
    const int64_t nCell = static_cast<int64_t>(nColumn) + (static_cast<int64_t>(nRow) << lpScene->m_ScrollX.m_nShift);
    if (nCell >= g_vBlockMap.Count()) return false;
    const int32_t nHit = g_vBlockMap[static_cast<int32_t>(nCell)].GetHitType(chara.m_nGroup);
    return nHit == HIT_SOLID || nHit == HIT_DEADLY;
}

}  // namespace

void GroundTurnStep(cCharaBase& chara, cCommandInstance& cmd)
{
    const double dForward = chara.FacingSign() * cmd.m_dSpeed;
    cmd.m_dVx = dForward;
    cmd.m_dVy = 0;
    cmd.m_nDirection = 0;
    if (chara.m_nMoveState18) {
        chara.m_nMoveState18 = 0;
        cmd.m_dVx = -dForward;
        cmd.m_nDirection = chara.m_nFacing ? 1 : 2;
        return;
    }
    const int32_t nBelow = TruncToInt32(chara.m_dBottom) + 1;
    const bool bLeft = FloorAt(chara, TruncToInt32(chara.m_dX), nBelow);
    const bool bRight = FloorAt(chara, TruncToInt32(chara.m_dRight), nBelow);
    if (bLeft && !bRight) cmd.m_nDirection = 1;
    if (bRight && !bLeft) cmd.m_nDirection = 2;
}
