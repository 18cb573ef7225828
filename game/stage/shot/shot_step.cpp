// One logic step of a shot: the speed it is carried at, its movement kind, acceleration,
// lifetime and range; its moves under the speed limit; and the step of the whole shot list.
#include "game/stage/object/int_clamp.h"
#include "game/stage/scene/stage_scene.h"
#include "game/stage/shot/shot.h"
#include "game/stage/start/play_stage.h"
#include "model/stage/stage_tables.h"
#include "model/system/system.h"

#include <cmath>

namespace {

// The auto-scroll speed of an axis per step, 0 while the axis is held at its limit.
double CarrierSpeed(const cScroll& axis) { return axis.m_bClamped ? 0 : axis.m_dAutoSpeed; }

}  // namespace

int32_t cShot::Step()
{
    if (!m_bIsShot) return SwordStep();
    const cStageScene& s = *StageScene();
    const bool bFlying = m_bNoGravity != 0;

    // The speed the shot is carried at before its own: the auto-scroll's when it rides it.
    if (!g_EdSystem.m_bOldAutoScroll && m_bScrollSync) {
        m_dVx = CarrierSpeed(s.m_ScrollX);
        if (bFlying) m_dVy = CarrierSpeed(s.m_ScrollY);
    } else {
        m_dVx = 0;
        if (bFlying) m_dVy = 0;
    }

    const int32_t nKind = m_Params.m_nMoveType;
    if (nKind >= 0 && nKind < SHOT_MOVE_COUNT) SHOT_MOVE_KINDS[nKind](*this);

    // From here on the shot may be falling: the fall movement lets it fall on its turn.
    if (m_bAccelOn) {
        m_dOwnVx += m_dInertiaX;
        if (m_bNoGravity)
            m_dOwnVy += m_dInertiaY;
        else
            m_dVy += m_dInertiaY;
    }
    m_dVx += m_dOwnVx;
    if (m_bNoGravity) m_dVy += m_dOwnVy;

    if (m_Params.m_bLifetime) {
        if (m_nLifeLeft <= 0) return 1;
        m_nLifeLeft--;
    }
    if (m_dVx > 0)
        m_nFacing = 1;
    else if (m_dVx < 0)
        m_nFacing = 0;

    if (!m_Params.m_bRange) return 0;
    if (m_nRangeSteps > 0) {
        m_nRangeSteps--;
        return 0;
    }
    if (!m_Params.m_bNoVanishAtEnd) return 1;
    // At the end of its range the shot stops for good, riding the auto-scroll when synced.
    m_dOwnVx = m_dOwnVy = 0;
    m_Params.m_nMoveType = 0;
    if (m_bScrollSync) {
        if (!s.m_ScrollX.m_bClamped) m_dVx = s.m_ScrollX.m_dAutoSpeed;
        if (m_bNoGravity && !s.m_ScrollY.m_bClamped) m_dVy = s.m_ScrollY.m_dAutoSpeed;
    } else {
        m_dVx = m_dVy = 0;
    }
    return 0;
}

int32_t cShot::MoveY()
{
    m_dVy += m_dInertiaY;
    if (m_dVy != 0) {
        LimitSpeed(m_dVy);
        m_dY += m_dVy;
        // Held twice: a shot taller than the map, held to one edge, lies beyond the other, and the
        // second hold puts it there. A hold that leaves the position as it was changes nothing,
        // so the second one is only taken after the first moved the shot.
        const double dHeld = m_dY;
        ClampY(2);
        if (!(m_dY == dHeld)) ClampY(2);
    }
    return 0;
}

int32_t cShot::MoveX()
{
    m_dVx += m_dInertiaX;
    if (m_dVx != 0) {
        LimitSpeed(m_dVx);
        m_dX += m_dVx;
        ClampX();
    }
    return 0;
}

int32_t cShot::ClampX()
{
    int32_t nCode = CLAMP_INSIDE;
    const int32_t nMapWidth = StageScene()->m_ScrollX.m_nExtent;
    if (m_dX < 0) {
        m_dX = 0;
        nCode = CLAMP_MAP;
    } else if (m_dX + m_nWidth - 1 >= nMapWidth) {
        m_dX = nMapWidth - m_nWidth;
        nCode = CLAMP_MAP;
    }
    m_dRight = m_dX + m_nWidth - 1;
    UpdateBoundsX();
    m_nCellLeft = TruncToInt32(m_dX) >> 5;
    m_nCellRight = TruncToInt32(m_dRight) >> 5;
    return nCode;
}

void StepShots()
{
    cStageScene& s = *StageScene();
    const cEdStage& stage = g_PlayStage;
    const cShotStepSearches searches;
    for (cList<cShot>::iterator it = s.m_lShots.begin(); it != s.m_lShots.end();) {
        cShot& shot = *it;
        bool bEnds = shot.Step() == 1;
        if (!bEnds) {
            shot.ApplyPlainGravity();
            shot.MoveY();
            shot.MoveX();
            // The erase areas are looked at once per drawn frame, and never for a sword.
            if (s.m_nSubStepIndex == 1 && shot.m_bIsShot &&
                shot.IsOutsideArea(stage.m_DirSet[shot.m_nKind == 0 ? DIRSET_PLAYER_SHOT : DIRSET_ENEMY_SHOT]))
                bEnds = true;
            else if (shot.HitsBlock())
                bEnds = true;
        }
        if (!bEnds) {
            ++it;
            continue;
        }
        // A group outside the lists was filed under list 0 (AddShot).
        const int32_t nGroup = shot.m_nGroup >= 0 && shot.m_nGroup < s.m_vShotGroups.Count() ? shot.m_nGroup : 0;
        cList<cShot*>& group = s.m_vShotGroups[nGroup];
        for (cList<cShot*>::iterator g = group.begin(); g != group.end(); ++g) {
            if (*g == &shot) {
                group.erase(g);
                break;
            }
        }
        it = s.m_lShots.erase(it);
    }
}
