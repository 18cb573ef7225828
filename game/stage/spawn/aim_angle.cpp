// The angle at which a formation aims at the owner's target.
#include "game/stage/chara/chara_base.h"
#include "game/stage/object/angles.h"
#include "game/stage/object/int_clamp.h"
#include "game/stage/scene/stage_scene.h"
#include "game/stage/shot/shot.h"
#include "game/stage/spawn/fire_origin.h"
#include "game/stage/start/play_stage.h"

#include <cmath>

namespace {

// An axis of the auto-scroll moves in this step: it has a speed and is not held at its limit.
bool AutoScrollMoves(const cScroll& axis) { return axis.m_dAutoSpeed != 0 && !axis.m_bClamped; }

}  // namespace

int32_t AngleToTarget(int32_t x, int32_t y, cCharaBase& owner, const cEdShot& params, SPAWNPARAMS& spawn)
{
    const cCharaBase* lpTarget = owner.m_lpTarget;
    if (!lpTarget) return owner.m_nFacing == 1 ? 180 : 0;

    const cStageScene* lpScene = StageScene();
    const int32_t tSX = TruncToInt32(lpScene->m_ScrollX.m_dPos);
    const int32_t tSY = TruncToInt32(lpScene->m_ScrollY.m_dPos);
    const bool bScrolling = AutoScrollMoves(lpScene->m_ScrollX) || AutoScrollMoves(lpScene->m_ScrollY);
    if (bScrolling && !params.m_bScrollSync && lpTarget->m_bScrollSync) {
        // A shot that does not ride the scroll leads a target that does: the velocity of a shot
        // set up as this one will be, aimed by AimVelocity, gives both the angle and the speed.
        cEdShot source = params;
        cShot shot;
        shot.Init(0, owner, 11, source, spawn);
        const double N = g_PlayStage.m_dSubSteps;
        const double s = (params.m_nSpeed + params.m_nSpeedPerClone * shot.m_nCloneIndex) * 0.1 / N;
        double vx = 0;
        double vy = 0;
        int32_t nDir = 0;
        cCharaBase::AimVelocity(vx, vy, nDir, lpTarget, x - tSX, y - tSY,
                                lpTarget->m_nScreenLeft + (lpTarget->m_nDrawWidth >> 1),
                                lpTarget->m_nScreenTop + (lpTarget->m_nDrawHeight >> 1), s, 0, 0, 0);
        spawn.dSpeed = std::sqrt(vx * vx + vy * vy) * N;
        return TruncToInt32(Atan2Deg(vy, vx) + 180);
    }

    const int32_t dx = tSX + (lpTarget->m_nDrawWidth >> 1) + lpTarget->m_nScreenLeft - x;
    const int32_t dy = tSY + (lpTarget->m_nDrawHeight >> 1) + lpTarget->m_nScreenTop - y;
    return TruncToInt32(Atan2Deg(dy, dx) + 180 + 0.5);
}
