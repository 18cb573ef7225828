// The characters of the stage drawn in list order: their pictures, gauges and carried items, the
// animations of those that act off the screen, and the death displays, after which a character
// leaves the stage.
#include "game/media/surface_ops.h"
#include "game/stage/scene/stage_scene.h"

#include <algorithm>

int32_t cStageScene::DrawStageChara(cChara& chara, int32_t bFrozen)
{
    if (chara.m_bDead) {
        chara.CalcScreenRect();
        return chara.DrawDeath(&BackBuffer, bFrozen) ? 1 : 0;
    }
    if (!chara.m_bOnScreen) {
        // Off the screen an acting character keeps animating, frozen frame or not, unseen.
        if (chara.m_bActing) {
            chara.CalcScreenRect();
            chara.SelectDrawCell(0);
            chara.RunEffectOnly(0);
        }
        return 0;
    }
    chara.CalcScreenRect();
    if (chara.m_Entry.m_bTransparent) {
        chara.SelectDrawCell(0);
        chara.RunEffectOnly(0);
        chara.DrawHPGauge(&BackBuffer);
        chara.DrawSPGauge(&BackBuffer);
        return 0;
    }
    chara.DrawChara(&BackBuffer, bFrozen);
    chara.DrawHPGauge(&BackBuffer);
    chara.DrawSPGauge(&BackBuffer);
    chara.DrawCarriedItemIcon(&BackBuffer);
    return 0;
}

void cStageScene::DrawCharas(int32_t nZ, int32_t bFrozen)
{
    for (cList<cChara>::iterator it = m_lCharas.begin(); it != m_lCharas.end();) {
        cChara& chara = *it;
        if (nZ >= 0 && chara.m_Entry.m_nZ != nZ) {
            ++it;
            continue;
        }
        bool bEnded = chara.m_bDead && std::find(m_vEndedCharaIds.begin(), m_vEndedCharaIds.end(), chara.m_nId) !=
                                             m_vEndedCharaIds.end();
        if (!bEnded && DrawStageChara(chara, bFrozen)) {
            bEnded = true;
            if (m_bNestedDraw) m_vEndedCharaIds.push_back(chara.m_nId);
        }
        // The game thread stands inside a walk of this list while a nested loop draws: the ended
        // character stays, drawn no more, until the game thread draws again.
        if (bEnded && !m_bNestedDraw) {
            it = EraseChara(m_lCharas, it);
            continue;
        }
        ++it;
    }
}
