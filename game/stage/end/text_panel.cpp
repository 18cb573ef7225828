/*
 * Draws finished layouts through the stage's text and box functions and blits the markers
 * directly. DrawRanking picks a list, has RankingListLayout build its panel and passes that to
 * DrawTextPanel, which knows nothing of rankings.
 */
#include "game/stage/end/text_panel.h"

#include "base/containers.h"
#include "game/media/blit.h"
#include "game/media/surface_ops.h"
#include "game/play/menu_texts.h"
#include "game/play/scene.h"
#include "game/play/std_bitmaps.h"
#include "game/stage/draw/stage_text.h"
#include "model/system/system.h"

namespace {

enum {
    SURFACE_ACCESSORY = 49,  // bmp\Accessory.bmp: the cursor at (16, 48)
    MARKER_SX = 16,
    MARKER_SY = 48,
    MARKER_SIZE = 16,
    TEXT_KIND_HINT = 24,     // "Vキーでジャンルの切り替え"
};

}  // namespace

int32_t DrawTextPanel(const TEXTPANEL& panel)
{
    // The box goes first so that it does not cover the texts and markers.
    if (panel.nBoxW != 0) DrawStageBox(STAGE_FONT_STANDARD, panel.nBoxX, panel.nBoxY, panel.nBoxW, panel.nBoxH);
    for (const PANELTEXT& t : panel.texts) DrawStageText(STAGE_FONT_STANDARD, t.x, t.y, t.text.c_str());
    int32_t nResult = -1;
    for (const auto& m : panel.markers)
        nResult = DDBltFast(&BackBuffer, m.first, m.second, MARKER_SIZE, MARKER_SIZE, &g_StdSurfaces[SURFACE_ACCESSORY],
                            MARKER_SX, MARKER_SY, 1);
    return nResult;
}

int32_t DrawRanking(const cRankingSet& set, int32_t x, int32_t y, int32_t nKind, int32_t nHighlight)
{
    if (!IndexChecked(nKind, set.m_vList.Count(), static_cast<int32_t>(sizeof(cRanking)))) nKind = 0;
    // Kind 0 is a valid index only if the set holds a list, so this must precede the access below.
    if (set.m_vList.empty()) return -1;
    const char* lpHint = nullptr;
    if (CountEnabledEntries(g_EdSystem, g_SceneManager.m_nGameMode) > 1) lpHint = SystemTexts(g_EdSystem, TEXT_KIND_HINT, 1)[0];
    TEXTPANEL panel;
    RankingListLayout(set.m_vList[nKind], x, y, nKind, SystemTexts(g_EdSystem, TEXT_RANKING_KIND_NAMES + nKind, 1)[0],
                      lpHint, nHighlight, panel);
    const int32_t nResult = DrawTextPanel(panel);
    // Without a highlight the answer is -1 whatever DrawTextPanel returned.
    return nHighlight == -1 ? -1 : nResult;
}
