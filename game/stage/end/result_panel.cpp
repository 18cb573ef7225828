/*
 * Turns the totals of a play into a panel in two steps. DrawResult collects the values, names and
 * shown flags from the global play, stage and system data, and ResultPanelLayout computes
 * positions from its arguments alone. The layout measures the shown lines first, since the value
 * column depends on the longest name, and places them in a second pass. DrawTextPanel then does
 * the drawing.
 */
#include "game/stage/end/result_panel.h"

#include "base/helpers.h"
#include "base/text_limit.h"
#include "game/play/chara_stock.h"
#include "game/play/menu_texts.h"
#include "game/play/scene.h"
#include "game/play/start_flags.h"
#include "game/stage/end/text_panel.h"
#include "game/stage/start/play_stage.h"
#include "model/system/system.h"

#include <algorithm>

namespace {

enum { TIME_WIDTH = 8 };

}  // namespace

void ResultPanelLayout(int32_t x, int32_t y, const RESULTLINES& lines, const cVector<int32_t>& ranks, TEXTPANEL& out)
{
    out = TEXTPANEL{};
    int32_t nLines = 0, L = 1, V = 1;
    for (int32_t k = 0; k < RANKING_KINDS; k++) {
        if (!lines.abShown[k]) continue;
        nLines++;
        L = std::max(L, CountChars(lines.alpName[k] ? lines.alpName[k] : ""));
        V = std::max(V, k == RANKING_KIND_CLEAR_TIME ? int32_t(TIME_WIDTH) : int32_t(GetDigitNum(lines.anValue[k])));
    }
    // The panel was reset above, so its box width stays 0 and nothing is drawn.
    if (nLines == 0) return;
    out.nBoxX = x;
    out.nBoxY = y;
    // With L = 5 and V = 8 the box is 256 dots wide: marker 16, name 80, gap 16, value 128, right
    // margin 16.
    out.nBoxW = (V + L + 3) * 16;
    out.nBoxH = 16 * nLines;
    int32_t ly = y;
    for (int32_t k = 0; k < RANKING_KINDS; k++) {
        if (!lines.abShown[k]) continue;
        out.texts.push_back({x + 16, ly, lines.alpName[k] ? lines.alpName[k] : ""});
        const int32_t v = lines.anValue[k];
        out.texts.push_back({x + 32 + 16 * L, ly, k == RANKING_KIND_CLEAR_TIME ? FormatTime(v) : std::to_string(v)});
        if (k < ranks.Count() && ranks[k] != -1) out.markers.push_back({x, ly});
        // Only shown kinds advance the line, so a hidden kind leaves no gap.
        ly += 16;
    }
}

void DrawResult(int32_t x, int32_t y, const cVector<int32_t>& ranks)
{
    const cPlayData& d = g_PlayData;
    RESULTLINES lines = {{d.m_nWorldScore, d.m_nRestTime, d.m_nClearTime, d.m_nRestHP, d.m_nRestSP}, {}, {}};
    const int32_t nMode = g_SceneManager.m_nGameMode;
    // Checked before the mode indexes the rules table.
    const bool bModeKnown = nMode >= 0 && nMode < GAMEMODE_RULES;
    const std::vector<const char*> names = SystemTexts(g_EdSystem, TEXT_RANKING_KIND_NAMES, RANKING_KINDS);
    for (int32_t k = 0; k < RANKING_KINDS; k++) {
        const bool bStage = k < g_PlayStage.m_vRanking.Count() && g_PlayStage.m_vRanking[k] != 0;
        const bool bMode = g_bTestPlay || (bModeKnown && g_PlayRules.aabRankingKind[nMode][k] != 0);
        lines.abShown[k] = bStage && bMode;
        lines.alpName[k] = names[static_cast<size_t>(k)];
    }
    TEXTPANEL panel;
    ResultPanelLayout(x, y, lines, ranks, panel);
    DrawTextPanel(panel);
}
