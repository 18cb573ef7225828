/*
 * Copies an object's state and rescales its box and picture about the horizontal centre. SetScale
 * sets the new sizes, corrects the position, then calls the hook OnScaleChanged; the hooks do
 * nothing here and are there to be overridden.
 */
#include "game/stage/object/object.h"

cObject::~cObject() = default;

void cObject::CopyState(const cObject& other) { cObject::operator=(other); }

void cObject::SetScale(int32_t nNew, int32_t nOld)
{
    if (nNew == nOld) return;
    m_nWidth = m_nBaseWidth * nNew;
    m_nHeight = m_nBaseHeight * nNew;
    m_nPicOffsetX = m_nBasePicOffsetX * nNew;
    m_nPicOffsetY = m_nBasePicOffsetY * nNew;
    m_nDrawWidth = m_nBaseDrawWidth * nNew;
    m_nDrawHeight = m_nBaseDrawHeight * nNew;
    // Needs the new m_nWidth already set, since ClampX works out the right edge from it.
    AdjustPositionForScale(nNew, nOld);
    OnScaleChanged(nNew);
}

void cObject::AdjustPositionForScale(int32_t nNew, int32_t nOld)
{
    if (nNew == nOld) return;
    KeepCentreOnScale(nNew, nOld);
    AdjustForScale(nNew, nOld);
}

void cObject::KeepCentreOnScale(int32_t nNew, int32_t nOld)
{
    if (nNew == nOld) return;
    // Base width 32, scale 1 to 2: x moves 16 left while the box grows by 32.
    m_dX -= static_cast<double>(nNew - nOld) * (m_nBaseWidth >> 1);
    ClampX(2);
}

void cObject::OnScaleChanged(int32_t) {}
int32_t cObject::AdjustForScale(int32_t, int32_t) { return 0; }
void cObject::UpdateBoundsX() {}
void cObject::UpdateBoundsY() {}
void cObject::SetCenter(int32_t, int32_t) {}
void cObject::SetCenterStop(int32_t, int32_t, cCommandInstance&) {}
void cObject::SetCenterX(int32_t) {}
void cObject::SetCenterXStop(int32_t, cCommandInstance&) {}
void cObject::SetCenterY(int32_t) {}
void cObject::SetCenterYStop(int32_t, cCommandInstance&) {}
