// An animation effect: its record, its frame animation and its drawing from the effect surfaces.
#include "game/stage/presentation/anim_effect.h"

#include "base/containers.h"
#include "game/media/blit.h"
#include "game/media/pixels/pixel_blits.h"
#include "game/stage/draw/stage_graphics.h"
#include "game/stage/object/int_clamp.h"
#include "game/stage/scene/stage_scene.h"
#include "game/stage/start/start_tables.h"
#include "model/database/database.h"

namespace {

enum {
    EFFECT_INDEX_MASK = 0xFFFF,
    EFFECT_RECORD_SIZE = 100,  // the element size the failure line names
};

}  // namespace

int32_t EffectIndex(int32_t nEffect)
{
    cVector<cEdEffect>& list = g_EdDatabase.m_vEffect;
    const int32_t nIndex = static_cast<int16_t>(nEffect & EFFECT_INDEX_MASK);
    if (nIndex >= 0 && nIndex < list.Count()) return nIndex;
    CheckedAccessFailed("err V[%d] ( %d , %d )", nIndex, list.Count(), EFFECT_RECORD_SIZE, CLOSE_POST);
    if (list.empty()) list.push_back(cEdEffect());
    return 0;
}

const cEdEffect& EffectRecord(int32_t nIndex) { return g_EdDatabase.m_vEffect[nIndex]; }

void cEffect::Set(int32_t nEffect, double x, double y, int32_t nWidth, int32_t nHeight, int32_t bPauses)
{
    const int32_t nIndex = EffectIndex(nEffect);
    m_nEffect = nIndex == 0 ? 0 : nEffect;
    m_dX = x;
    m_dY = y;
    m_nWidth = nWidth;
    m_nHeight = nHeight;
    m_bPauses = bPauses;
    m_bEnded = 0;
    m_bStretched = EffectRecord(nIndex).m_nWidth != nWidth ? 1 : 0;
    SetupAnim(m_nEffect);
}

void cEffect::SetupAnim(int32_t nEffect)
{
    m_Anim.Clear();
    // The frame table has an entry for every record the database load saw; a record that the
    // failure path added to an empty list has no frames and ends before it is animated.
    const int32_t nIndex = EffectIndex(nEffect);
    if (nIndex < g_vEffectTable.Count()) {
        cAnimation frames;
        for (const RUNFRAME& f : g_vEffectTable[nIndex]) frames.push_back(ANIMFRAME{f.nValue, f.nDuration, f.nFlag});
        m_Anim.m_vAnimation.push_back(frames);
    }
    m_Anim.Start(0, 1);
}

int32_t cEffect::Draw(DDSURFACEDATA* lpSurface, int32_t bPaused)
{
    const int32_t nIndex = EffectIndex(m_nEffect);
    const cEdEffect& record = EffectRecord(nIndex);
    if (record.m_vFrame.empty()) return 1;
    int32_t nCell = m_Anim.GetCell();
    if (m_bPauses || !bPaused) {
        nCell = m_Anim.Step();
        if (nCell == RUNFRAME_END) return 1;
    }
    const cStageScene& scene = *StageScene();
    const int x = TruncToInt32(m_dX - scene.m_ScrollX.m_dPos);
    const int y = TruncToInt32(m_dY - scene.m_ScrollY.m_dPos);
    const int32_t sx = nCell * record.m_nWidth;
    if (!m_bStretched) {
        DDBltFast(lpSurface, x, y, m_nWidth, m_nHeight, &g_vEffectSurfaces[2 * nIndex - 2], sx, 0, BLT_TRANSPARENT);
    } else {
        DDBlt(lpSurface, x, y, m_nWidth, m_nHeight, &g_vEffectSurfaces[2 * nIndex - 1], sx, 0, record.m_nWidth,
              record.m_nHeight, BLT_TRANSPARENT);
    }
    return 0;
}
