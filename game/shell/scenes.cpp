#include "game/shell/scenes.h"

#include "base/log/msgbox.h"
#include "base/ui/win_platform.h"
#include "game/media/fade.h"
#include "game/media/fill.h"
#include "game/media/palette.h"
#include "game/media/screen.h"
#include "game/media/surface.h"
#include "game/shell/core/std_bitmaps.h"
#include "game/shell/frame_step.h"
#include "game/shell/game_globals.h"
#include "game/shell/logic/menu_cursor.h"
#include "game/shell/logic/menu_texts.h"
#include "game/stage/stage_scene.h"
#include "model/system/system.h"

#include <new>
#include <string>
#include <vector>

namespace {

struct SCENEINFO {
    const char* lpText;
    uint16_t nButtonMask;
    std::vector<int> vBitmaps;  // rows of the standard bitmap table the scene loads
};

const SCENEINFO& Info(int32_t nId)
{
    static const SCENEINFO kInfo[SCENE_COUNT] = {
        {"タイトル画面（準備中）", 3, {47, 48, 49, 45}},
        {"ワールドマップ画面（準備中）", 15, {54, 52, 53, 49, 45}},
        {"マップメニュー画面（準備中）", 3, {45, 50, 49}},
        {"チャレンジ選択画面（準備中）", 15, {49, 45}},
        {"", 3, {}},  // the stage scene is a scene of its own
        {"オプション画面（準備中）", 3, {49, 45}},
    };
    return kInfo[(nId >= 0 && nId < SCENE_COUNT) ? nId : 0];
}

class cEmptyScene : public cMenuScene {
public:
    explicit cEmptyScene(int32_t nId) : cMenuScene(Info(nId).nButtonMask), m_nId(nId)
    {
        SetStates({static_cast<STATEPROC>(&cEmptyScene::Show)});
    }
    ~cEmptyScene() override
    {
        for (int n : Info(m_nId).vBitmaps) DDReleaseSurface(&g_StdSurfaces[n]);
    }
    void Init() override
    {
        const std::vector<int>& rows = Info(m_nId).vBitmaps;
        if (!DDLoadSurfaces(g_StdSurfaces, rows.data(), static_cast<int>(rows.size()))) {
            PostMessageA(GetMainWnd(), WM_CLOSE, 0, 0);
        }
    }
    void Enter() override
    {
        Draw();
        if (DDFadeIn(g_PaletteWork, 0, 255, 0, 0, 0, g_SceneManager.m_nFadeSpeed, g_Palette, 0)) m_nState = 1;
    }
    void Show() { Draw(); }
    void Leave() override
    {
        if (!DDFadeOut(g_PaletteWork, 0, 255, 0, 0, 0, g_SceneManager.m_nFadeSpeed, g_Palette, 0)) return;
        DDClearSurface(&BackBuffer, 16);
        FinishLeave(m_nId, m_nId == SCENE_MAPMENU);
    }

private:
    void Draw()
    {
        DDClearSurface(&BackBuffer, 16);
        g_Fonts[1].DrawText(&BackBuffer, 32, 32, Info(m_nId).lpText);
        CycleMenuColors();
    }
    int32_t m_nId;
};

}  // namespace

const char* EmptySceneText(int32_t nId) { return Info(nId).lpText; }

cScene* CreateGameScene(int32_t nId)
{
    if (nId < 0 || nId >= SCENE_COUNT) return nullptr;
    if (nId == SCENE_STAGE) return new (std::nothrow) cStageScene();
    return new (std::nothrow) cEmptyScene(nId);
}

void DrawMenuTexts(int x, int y, int32_t nFirst, int32_t nCount, int bCursor)
{
    if (nCount <= 0) return;
    const std::vector<const char*> texts = SystemTexts(g_EdSystem, nFirst, nCount);
    const std::string block = MenuTextBlock(texts, bCursor);
    DrawTextInBoxF(&g_Fonts[1], &BackBuffer, x, y, 16 * MenuWidthChars(texts, bCursor), 16 * nCount, "%s",
                   block.c_str());
}
