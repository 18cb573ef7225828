// ワープ: the character jumps to a place at once: by a direction and a distance from itself or
// from its target, or to coordinates. A place outside the stage or in a block is refused.
#include "game/flow/cmd_stage.h"
#include "game/flow/flow_instance.h"
#include "game/flow/move_steps.h"
#include "game/stage/chara/chara_base.h"
#include "game/stage/scene/stage_scene.h"
#include "model/flow/move.h"

namespace {

enum { WARP_BY_DIRECTION = 0, WARP_FROM_TARGET = 1, WARP_TO_POINT = 2 };
enum { WARP_RELATIVE = 0, WARP_ABSOLUTE = 1, WARP_SCREEN = 2 };
enum { HALF_BLOCK = 16, BLOCK = 32 };
// A clamp mode that holds nothing: the far edges, the bounds and the covered cells follow the position.
enum { BOUNDS_ONLY = 3 };

// The displacement of a resolved direction code over the distance (diagonals at their share).
void Displacement(int32_t nCode, double d, double& dx, double& dy)
{
    const double s = d * MOVE_DIAGONAL;
    dx = dy = 0;
    switch (nCode) {
    case DIR_LEFT: dx = -d; break;
    case DIR_RIGHT: dx = d; break;
    case DIR_UP: dy = -d; break;
    case DIR_DOWN: dy = d; break;
    case DIR_UP_LEFT: dx = -s; dy = -s; break;
    case DIR_DOWN_LEFT: dx = -s; dy = s; break;
    case DIR_UP_RIGHT: dx = s; dy = -s; break;
    case DIR_DOWN_RIGHT: dx = s; dy = s; break;
    default: break;
    }
}

// The picture centre in stage dots.
double StageCentreX(const cCharaBase& c) { return c.m_dX - c.m_nPicOffsetX + c.m_nDrawWidth / 2; }
double StageCentreY(const cCharaBase& c) { return c.m_dY - c.m_nPicOffsetY + c.m_nDrawHeight / 2; }

// Moves the character; false when nothing moves (a warp from a target without one).
bool Move(cStageScene& scene, cCharaBase& chara, const cEdMove& move)
{
    const double dDistance =
        (static_cast<double>(move.m_nDistance) + static_cast<double>(chara.m_nCloneIndex) * move.m_nDistancePerClone) *
        HALF_BLOCK;
    double dx = 0, dy = 0;
    switch (move.m_nDirMode) {
    case WARP_BY_DIRECTION:
        Displacement(ResolveDirection(chara, move.m_nDir, FlowInputSlot()), dDistance, dx, dy);
        chara.m_dX += dx;
        chara.m_dY += dy;
        return true;
    case WARP_FROM_TARGET: {
        const cCharaBase* lpTarget = chara.m_lpTarget;
        if (!lpTarget) return false;
        Displacement(ResolveDirection(*lpTarget, move.m_nDir, FlowInputSlot()), dDistance, dx, dy);
        chara.m_dX += StageCentreX(*lpTarget) + dx - StageCentreX(chara);
        chara.m_dY += StageCentreY(*lpTarget) + dy - StageCentreY(chara);
        return true;
    }
    case WARP_TO_POINT: {
        int32_t x = move.m_nTargetX * BLOCK + move.m_nTargetDotX;
        int32_t y = move.m_nTargetY * BLOCK + move.m_nTargetDotY;
        if (chara.m_nFacing != 0) {
            if (move.m_bMirrorX) x = -x;
            if (move.m_bMirrorY) y = -y;
        }
        switch (move.m_nTargetBase) {
        case WARP_RELATIVE:
            chara.m_dX += x;
            chara.m_dY += y;
            break;
        case WARP_ABSOLUTE:
            chara.SetBlockPosX(move.m_nTargetX);
            chara.SetBlockPosY(move.m_nTargetY);
            chara.m_dX += move.m_nTargetDotX;
            chara.m_dY += move.m_nTargetDotY;
            break;
        case WARP_SCREEN:
            chara.m_dX = scene.m_ScrollX.m_dPos + x;
            chara.m_dY = scene.m_ScrollY.m_dPos + y;
            break;
        default: return false;
        }
        return true;
    }
    default: return false;
    }
}

}  // namespace

void CmdWarp(cCharaBase* lpChara, const cEdCommand& cmd)
{
    cStageScene* lpScene = StageScene();
    if (!lpChara || !lpScene || !cmd.m_spMove) return;
    cCharaBase& chara = *lpChara;
    const double dOldX = chara.m_dX, dOldY = chara.m_dY;
    if (!Move(*lpScene, chara, *cmd.m_spMove)) return;
    chara.ClampX(BOUNDS_ONLY);
    chara.ClampY(BOUNDS_ONLY);
    if (chara.IsInStage(0) && !lpScene->HitsBlock(chara)) {
        if (!chara.m_bNoGravity) chara.m_dVy = 0;
        return;
    }
    chara.m_dX = dOldX;
    chara.m_dY = dOldY;
    chara.ClampX(BOUNDS_ONLY);
    chara.ClampY(BOUNDS_ONLY);
}
