// The hit effect: where two objects met, shaken a little by the Game's random sequence.
#include "base/random.h"
#include "game/stage/presentation/anim_effect.h"
#include "model/database/database.h"

#include <algorithm>
#include <cmath>

// Restarts the effect centred on the overlap of two rectangles, then shifts it at random. The
// effect's record gives its size, multiplied by the scale only where the record allows it.
void cEffect::SpawnHitEffect(int32_t nEffect, const DRECT& rectA, const DRECT& rectB, int32_t nScale)
{
    m_Anim.Clear();
    const int32_t nIndex = EffectIndex(nEffect);
    m_nEffect = nIndex == 0 ? 0 : nEffect;
    m_bPauses = 0;
    m_bEnded = 0;
    const cEdEffect& record = EffectRecord(nIndex);
    if (record.m_bAllowGiant && nScale > 1) {
        m_bStretched = 1;
        m_nWidth = nScale * record.m_nWidth;
        m_nHeight = nScale * record.m_nHeight;
    } else {
        m_bStretched = 0;
        m_nWidth = record.m_nWidth;
        m_nHeight = record.m_nHeight;
    }
    const int32_t m = record.m_bAllowGiant ? nScale : 1;

    DRECT r{std::max(rectA.dLeft, rectB.dLeft), std::max(rectA.dTop, rectB.dTop),
            std::min(rectA.dRight, rectB.dRight), std::min(rectA.dBottom, rectB.dBottom)};
    // Rectangles that do not meet count as the one dot at 0, 0, so the effect lands around the
    // stage's origin.
    if (r.dLeft > r.dRight || r.dTop > r.dBottom) r = DRECT{0, 0, 0, 0};
    // The edges are inclusive, hence the + 1: 100 to 131 is 32 dots, and a 32-dot effect starts at
    // 100 + 16 - 16 = 100.
    m_dX = r.dLeft + static_cast<int32_t>(std::trunc(r.dRight - r.dLeft + 1)) / 2 - m_nWidth / 2;
    m_dY = r.dTop + static_cast<int32_t>(std::trunc(r.dBottom - r.dTop + 1)) / 2 - m_nHeight / 2;
    m_dX += NextRandom() % (8 * m + 1) - 4 * m;
    m_dY += NextRandom() % (8 * m + 1) - 4 * m;
    SetupAnim(m_nEffect);
}
