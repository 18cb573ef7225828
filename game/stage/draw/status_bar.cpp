// The heads-up display of the stage: the status bar with the enabled status items of the system
// (total score, stage score, HP gauge, SP gauge, lives) spread evenly over it, and the remaining
// time of a stage with a time limit with its warning sound.
#include "base/timer.h"
#include "game/media/blit.h"
#include "game/media/fill.h"
#include "game/media/surface_ops.h"
#include "game/play/chara_stock.h"
#include "game/play/play_data.h"
#include "game/play/std_bitmaps.h"
#include "game/stage/draw/stage_graphics.h"
#include "game/stage/draw/stage_text.h"
#include "game/stage/object/int_clamp.h"
#include "game/stage/scene/sound_requests.h"
#include "game/stage/scene/stage_scene.h"
#include "game/stage/start/play_stage.h"
#include "model/system/system.h"

#include <cstdio>
#include <cstring>

namespace {

enum {
    STATUS_ITEMS = 5,        // total score, stage score, HP, SP, lives
    ITEM_HP = 2,
    ITEM_SP = 3,
    ITEM_LIVES = 4,
    SURFACE_STATUS_BAR = 46, // bmp\StatusWindow.bmp
    BAR_WIDTH = 640,
    BAR_HEIGHT = 20,
    BAR_ROOM = 638,
    ITEM_Y = 3,
    GAUGE_NUMBER_Y = 6,
    ICON = 16,
    GAUGE_W = 50,
    GAUGE_LOW = 16,          // dots of fill at which the gauge turns to its low colour
    UNLIMITED_LIVES = 999999,
};

const char kInfinity[] = "∞";

int32_t LabelWidth(const cEdStatusItem& item)
{
    return item.m_bSymbol ? ICON : ICON * static_cast<int32_t>(std::strlen(item.m_strLabel.c_str()));
}

// Wide enough for damaged digit counts.
int64_t ItemWidth(int32_t i, const cEdStatusItem& item)
{
    return LabelWidth(item) + (i == ITEM_HP || i == ITEM_SP ? int64_t{GAUGE_W} : int64_t{ICON} * item.m_nDigits);
}

// A text after the label, or after the icon.
void DrawItemText(int32_t x, const cEdStatusItem& item, const char* lpValue)
{
    if (item.m_bSymbol) {
        DrawStageText(STAGE_FONT_STANDARD, x + ICON, ITEM_Y, lpValue);
        return;
    }
    const std::string text = item.m_strLabel + lpValue;
    DrawStageText(STAGE_FONT_STANDARD, x, ITEM_Y, text.c_str());
}

void DrawStatusGauge(int32_t x, int32_t i, const cEdStatusItem& item, int32_t nValue, int32_t nMax)
{
    DDSURFACEDATA* lpCursor = &g_StdSurfaces[STD_ACCESSORY];
    const int32_t nColumn = i == ITEM_HP ? 0 : 64;
    if (!item.m_bSymbol) DrawStageText(STAGE_FONT_STANDARD, x, ITEM_Y, item.m_strLabel.c_str());
    const int32_t gx = x + LabelWidth(item);
    DDBltFast(&BackBuffer, gx, ITEM_Y, GAUGE_W, ICON, lpCursor, nColumn, 128, 1);
    int64_t nLength = nMax != 0 ? int64_t{nValue} * GAUGE_W / nMax : 0;
    // Values beyond their maximum (damaged data) keep the fill inside its frame.
    if (nLength < 0) nLength = 0;
    if (nLength > GAUGE_W) nLength = GAUGE_W;
    DDBltFast(&BackBuffer, gx, ITEM_Y, static_cast<int32_t>(nLength), ICON, lpCursor, nColumn,
              nLength <= GAUGE_LOW ? 160 : 144, 1);
    if (item.m_bShowNumber) {
        char szNumber[16];
        std::snprintf(szNumber, sizeof(szNumber), "%d", nValue);
        DrawStageText(STAGE_FONT_SMALL, gx, GAUGE_NUMBER_Y, szNumber);
    }
}

}  // namespace

void cStageScene::DrawStatusBar()
{
    if (!g_PlayStage.m_bStatusWindow) return;
    const cVector<cEdStatusItem>& items = g_EdSystem.m_StatusList;
    const int32_t nItems = items.Count() < STATUS_ITEMS ? items.Count() : STATUS_ITEMS;
    int32_t nEnabled = 0;
    int64_t nWidths = 0;
    for (int32_t i = 0; i < nItems; i++) {
        if (!items[i].m_bShow) continue;
        nEnabled++;
        nWidths += ItemWidth(i, items[i]);
    }
    if (nEnabled == 0) return;
    const int64_t nSpacing = (BAR_ROOM - nWidths) / (nEnabled + 1);
    DDBltFast(&BackBuffer, 0, 0, BAR_WIDTH, BAR_HEIGHT, &g_StdSurfaces[SURFACE_STATUS_BAR], 0, 0, 0);
    const cPlayer* lpPlayer = m_vPlayers.empty() ? nullptr : &m_vPlayers[0];
    int64_t nX = nSpacing;
    for (int32_t i = 0; i < nItems; i++) {
        const cEdStatusItem& item = items[i];
        if (!item.m_bShow) continue;
        const int32_t x = ClampToInt32(nX);
        if (item.m_bSymbol)
            DDBltFast(&BackBuffer, x, ITEM_Y, ICON, ICON, &g_StdSurfaces[STD_ACCESSORY], i * ICON, 32, 1);
        char szValue[16];
        switch (i) {
        case ITEM_HP:
            DrawStatusGauge(x, i, item, lpPlayer ? lpPlayer->m_nHP : 0, lpPlayer ? lpPlayer->m_Entry.m_nHP : 0);
            break;
        case ITEM_SP:
            DrawStatusGauge(x, i, item, lpPlayer ? lpPlayer->m_nSP : 0, lpPlayer ? lpPlayer->m_Entry.m_nSP : 0);
            break;
        case ITEM_LIVES:
            if (g_PlayData.m_nLives == UNLIMITED_LIVES) {
                DrawItemText(x, item, kInfinity);
                break;
            }
            std::snprintf(szValue, sizeof(szValue), "%d", g_PlayData.m_nLives);
            DrawItemText(x, item, szValue);
            break;
        default:
            std::snprintf(szValue, sizeof(szValue), "%d", i == 0 ? g_PlayData.m_nTotalScore : g_PlayData.m_nPartScore);
            DrawItemText(x, item, szValue);
            break;
        }
        nX += ItemWidth(i, item) + nSpacing;
    }
}

void cStageScene::DrawTimeLimit(int32_t bWarning)
{
    if (m_bTimeLimitOff) return;
    DDDrawNumber(&BackBuffer, 272, 24, 32, 32, &g_StdSurfaces[STD_WORDS], 0, 160, 1, m_nTimeLimit, 3, 0);
    // The frame counter of the time limit is at 0 once per counted second.
    if (bWarning && m_nTimeLimit >= 1 && m_nTimeLimit <= g_PlayStage.m_nWarningTime &&
        EveryNFrames(2, g_SceneManager.m_nFps))
        PlaySystemSE(SE_WARNING);
}
