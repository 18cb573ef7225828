// A sword's step: it stands beside its owner (in front, behind, above or below, by the frame of
// its sword type) and goes through the frames of the type, each for its display time.
#include "game/stage/chara/chara_base.h"
#include "game/stage/scene/stage_scene.h"
#include "game/stage/shot/shot.h"
#include "game/stage/start/play_stage.h"
#include "model/database/database.h"

// Returns 1 once the owner is no longer found or the last frame has run its time, otherwise 0.
int32_t cShot::SwordStep()
{
    cStageScene& s = *StageScene();
    cCharaBase* lpOwner = s.FindObjectById(m_nOwnerId);
    if (!lpOwner) return 1;
    cCharaBase& owner = *lpOwner;
    // Refreshes the owner's screen edges, so it must come before they are read below.
    owner.CalcScreenRect();
    m_nFacing = owner.m_nFacing;

    const cEdSwordType& type = g_EdDatabase.m_vSwordType[m_Params.m_nMoveType];
    const cEdSwordPos& f = type.m_vPos[m_nSwordFrame];
    const int32_t nScale = m_Params.m_nScale;
    // The counter is 0 on a frame's first step; the sizes are set here because the placement below
    // needs the drawn size.
    if (m_nMoveStep == 0) {
        m_nBaseDrawWidth = m_nBaseWidth = m_HitRect.nBaseWidth = f.m_nWidth;
        m_nBaseDrawHeight = m_nBaseHeight = m_HitRect.nBaseHeight = f.m_nHeight;
        m_nDrawWidth = m_nWidth = m_HitRect.nWidth = nScale * f.m_nWidth;
        m_nDrawHeight = m_nHeight = m_HitRect.nHeight = nScale * f.m_nHeight;
    }

    // The owner's picture in stage dots (the scroll position not truncated).
    const double L = owner.m_nScreenLeft + s.m_ScrollX.m_dPos;
    const double T = owner.m_nScreenTop + s.m_ScrollY.m_dPos;
    const double R = owner.m_nScreenRight + s.m_ScrollX.m_dPos;
    const double B = owner.m_nScreenBottom + s.m_ScrollY.m_dPos;
    const int32_t W = owner.m_nDrawWidth;
    const int32_t H = owner.m_nDrawHeight;
    const bool bOwnerLeft = owner.m_nFacing == 0;
    switch (f.m_nDirection) {
    case SWORD_FRONT:
        // The right edge is inclusive, so R + 1 is the first dot outside. On the left, L = 100 and
        // a width of 32 give 68, covering 68 to 99.
        m_dX = bOwnerLeft ? L - m_nDrawWidth : R + 1;
        m_dY = T + H / 2 - m_nDrawHeight / 2;
        break;
    case SWORD_BACK:
        m_nFacing = bOwnerLeft ? 1 : 0;
        m_dX = bOwnerLeft ? R + 1 : L - m_nDrawWidth;
        m_dY = T + H / 2 - m_nDrawHeight / 2;
        break;
    case SWORD_UP:
        m_dX = L + W / 2 - m_nDrawWidth / 2;
        m_dY = T - m_nDrawHeight;
        break;
    case SWORD_DOWN:
        m_dX = L + W / 2 - m_nDrawWidth / 2;
        m_dY = B + 1;
        break;
    default:
        break;
    }
    const int32_t ox = f.m_nX * nScale;
    const int32_t oy = f.m_nY * nScale;
    // The offsets apply as stored while the owner faces left; otherwise an axis changes sign only
    // if its mirror flag is set.
    if (bOwnerLeft) {
        m_dX += ox;
        m_dY += oy;
    } else {
        m_dX += f.m_bMirrorX ? -ox : ox;
        m_dY += f.m_bMirrorY ? -oy : oy;
    }
    ClampX();
    ClampY(2);

    m_nMoveStep++;
    // The counter is raised before a strict comparison: a time of 2 with one substep gives a limit
    // of 12, and the frame ends on its 13th step.
    if (m_nMoveStep > static_cast<int64_t>(f.m_nTime) * g_PlayStage.m_nSubSteps * 6) {
        m_nMoveStep = 0;
        m_nSwordFrame++;
        if (m_nSwordFrame >= type.m_vPos.Count()) return 1;
    }
    return 0;
}
