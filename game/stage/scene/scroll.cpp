// A scroll axis of the stage: the view held inside the scroll limits, the automatic scrolling and
// the limits taken from the stage's settings.
#include "game/stage/object/int_clamp.h"
#include "game/stage/scene/scene_records.h"
#include "game/stage/start/play_stage.h"
#include "model/stage/stage_tables.h"

void cScroll::Clamp()
{
    if (m_dPos < m_nMin) {
        m_dPos = m_nMin;
        m_bClamped = 1;
        return;
    }
    // A view that reaches the far limit (touching it counts) ends there.
    if (m_dPos + m_nView >= m_nMax) {
        m_dPos = static_cast<double>(m_nMax) - m_nView;
        if (m_dPos < m_nMin) m_dPos = m_nMin;
        m_bClamped = 1;
        return;
    }
    m_bClamped = 0;
}

void cScroll::Update()
{
    m_dPos += m_dAutoSpeed;
    Clamp();
}

int32_t cScroll::SetAutoScroll(int32_t bOn, int32_t nSpeed)
{
    if (!bOn) {
        m_dAutoSpeed = 0;
        m_bAutoOn = 0;
        return 0;
    }
    m_dAutoSpeed = nSpeed * 0.1 / g_PlayStage.m_dSubSteps;
    m_bAutoOn = 1;
    return 0;
}

void cScroll::SetLimits(int32_t nFirst, int32_t nLast, int32_t bFirst, int32_t bLast)
{
    // Worked in 64 bits: the cells come from the stage file.
    const int64_t nBaseMin = m_nBaseMin;
    const int64_t nMin = bFirst ? nBaseMin + static_cast<int64_t>(nFirst) * STAGE_CELL_DOTS : nBaseMin;
    int64_t nMax = m_nBaseMax;
    if (bLast) {
        nMax = nBaseMin + (static_cast<int64_t>(nLast) + 1) * STAGE_CELL_DOTS;
        if (nMax < nMin) nMax = nMin;
    }
    m_nMin = ClampToInt32(nMin);
    m_nMax = ClampToInt32(nMax);
}
