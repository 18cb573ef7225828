/*
 * Keeps a shot's hit rectangle in step with its scale and position, and files shots in the scene.
 * Scaling changes only offsets and sizes, so the bounds methods must run afterwards.
 */
#include "game/stage/shot/shot.h"

#include "game/stage/chara/chara_base.h"
#include "game/stage/scene/stage_scene.h"

#include <algorithm>
#include <cmath>

cShot::~cShot()
{
    if (!m_lpTarget) return;
    cVector<cShot*>& owned = m_lpTarget->m_vOwnedObjects;
    // A copy that was never registered finds no match here, and nothing is erased.
    owned.erase(std::remove(owned.begin(), owned.end(), this), owned.end());
}

void cShot::OnScaleChanged(int32_t nNew)
{
    m_HitRect.nOffsetX = m_HitRect.nBaseOffsetX * nNew;
    m_HitRect.nOffsetY = m_HitRect.nBaseOffsetY * nNew;
    m_HitRect.nWidth = m_HitRect.nBaseWidth * nNew;
    m_HitRect.nHeight = m_HitRect.nBaseHeight * nNew;
}

void cShot::UpdateBoundsX()
{
    m_HitRect.Rect.dLeft = std::trunc(m_dX) + m_HitRect.nOffsetX;
    m_HitRect.Rect.dRight = m_HitRect.Rect.dLeft + m_HitRect.nWidth - 1;
}

void cShot::UpdateBoundsY()
{
    m_HitRect.Rect.dTop = std::trunc(m_dY) + m_HitRect.nOffsetY;
    m_HitRect.Rect.dBottom = m_HitRect.Rect.dTop + m_HitRect.nHeight - 1;
}

cShot* AddShot(cShot shot)
{
    cStageScene& scene = *StageScene();
    scene.m_lShots.push_back(shot);
    // The group needs the list element's address, since the parameter dies on return.
    cShot* lpCopy = &scene.m_lShots.back();
    scene.m_vShotGroups[lpCopy->m_nGroup].push_back(lpCopy);
    return lpCopy;
}

int32_t cShot::AdjustForScale(int32_t nNew, int32_t nOld)
{
    if (nNew == nOld) return 0;
    // With base height 16, scale 1 to 3 lowers m_dY by 2 x 8 = 16.
    m_dY -= static_cast<double>(nNew - nOld) * (m_nBaseHeight / 2);
    ClampY(2);
    return 0;
}
