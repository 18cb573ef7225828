// One drawn frame of the stage, in its fixed order: the background layers, pictures and blocks
// behind, the objects (by Z layer when the stage asks for it), the layers, blocks and pictures in
// front, the effects and messages, the screen effect, the status bar, the time limit, the caption line, the colour
// cycling and the screen colour.
#include "game/media/screen_query.h"
#include "game/media/surface_ops.h"
#include "game/play/menu_texts.h"
#include "game/play/start_flags.h"
#include "game/stage/draw/stage_text.h"
#include "game/stage/scene/stage_scene.h"
#include "game/stage/start/play_stage.h"
#include "model/system/system.h"

#include <cstring>

namespace {

enum {
    Z_LAYERS = 8,
    TEXT_CAPTION_EDITOR = 25,  // "スペースキーでタイトルへ戻る"
    TEXT_CAPTION_TEST = 26,    // "スペースキーで終了"
    CAPTION_Y = 456,
};

// Player 1 when nZ is -1 or its layer, then the items, the characters and the shots and swords
// of that layer (those in view).
void DrawObjectLayer(cStageScene& scene, int32_t nZ, int32_t bFrozen)
{
    if (!scene.m_vPlayers.empty() && (nZ < 0 || scene.m_vPlayers[0].m_Entry.m_nZ == nZ)) scene.DrawPlayer(bFrozen);
    for (cItem& item : scene.m_lItems) {
        if (nZ >= 0 && item.m_Entry.m_nZ != nZ) continue;
        if (!item.m_bOnScreen || item.m_bCarried) continue;
        item.CalcScreenRect();
        item.Draw(&BackBuffer, bFrozen);
    }
    scene.DrawCharas(nZ, bFrozen);
    for (cShot& shot : scene.m_lShots) {
        if (nZ >= 0 && shot.m_Params.m_nZ != nZ) continue;
        if (!shot.IsOnScreen()) continue;
        shot.CalcScreenRect();
        shot.Draw(&BackBuffer, bFrozen);
    }
}

void DrawCaption()
{
    int32_t nText = -1;
    if (g_bTestPlay)
        nText = TEXT_CAPTION_TEST;
    else if (g_bFromEditor)
        nText = TEXT_CAPTION_EDITOR;
    if (nText < 0) return;
    const char* lpText = SystemTexts(g_EdSystem, nText, 1)[0];
    const int32_t nLength = static_cast<int32_t>(std::strlen(lpText));
    DrawStageText(STAGE_FONT_STANDARD, 320 - 8 * nLength, CAPTION_Y, lpText);
}

}  // namespace

void cStageScene::Draw(int32_t bObjects, int32_t bFrozen, int32_t bWarning, int32_t bCaption)
{
    // A running screen effect transforms the drawn frame: Direct3D draws it into a texture.
    if (m_ScrEffect.nId != 0) DDSetRenderTargetMode(1);
    AdvanceBackgrounds();
    DrawBackgrounds(0);
    if (!bObjects && m_nState == STAGE_PAUSE && g_EdSystem.m_bHideObjectsPaused) {
        DrawBackgrounds(1);
        DrawScreenColor(bFrozen);
        return;
    }
    DrawPictures(0, bFrozen);
    DrawBlocks(0);
    if (g_PlayStage.m_bUseZ) {
        for (int32_t nZ = 0; nZ < Z_LAYERS; nZ++) DrawObjectLayer(*this, nZ, bFrozen);
    } else {
        DrawObjectLayer(*this, -1, bFrozen);
    }
    // Every character that a nested loop's draw marked has now been erased.
    if (!m_bNestedDraw) m_vEndedCharaIds.clear();
    DrawBackgrounds(1);
    DrawBlocks(1);
    if (!m_vPlayers.empty()) m_vPlayers[0].DrawSightMask(&BackBuffer);
    DrawPictures(1, bFrozen);
    DrawEffects(bFrozen);
    DrawMessages(bFrozen);
    DrawScreenEffect(bFrozen);
    DrawStatusBar();
    DrawTimeLimit(bWarning);
    if (bCaption) DrawCaption();
    CycleStageColors();
    DrawScreenColor(bFrozen);
}
