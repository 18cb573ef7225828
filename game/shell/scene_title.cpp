/*
 * Draws the title screen and carries out what m_Menu decides. Init loads the bitmaps, sets up the
 * menu and renders it into a work surface sized to fit. In each menu state the input and the
 * shared game data go to m_Menu as a TITLECONTEXT, and a frame is drawn only when the menu returns
 * true. Sounds, file choosers and closing the game go back through the request object in that
 * context.
 */
#include "game/shell/scene_title.h"

#include "base/ui/win_platform.h"
#include "game/media/blit.h"
#include "game/media/fade.h"
#include "game/media/fill.h"
#include "game/media/palette.h"
#include "game/media/screen.h"
#include "game/media/screen_query.h"
#include "game/media/sound_effects.h"
#include "game/media/surface.h"
#include "game/play/chara_stock.h"
#include "game/play/menu_cursor.h"
#include "game/play/player_input.h"
#include "game/play/std_bitmaps.h"
#include "game/shell/frame_step.h"
#include "game/shell/game_globals.h"
#include "game/shell/game_wnd.h"
#include "game/shell/scene_surfaces.h"
#include "game/shell/slot_list_win.h"
#include "game/stage/scene/sound_requests.h"
#include "model/system/system.h"

#include <iterator>
#include <vector>

namespace {

enum {
    BMP_WINDOW = 45,
    BMP_TITLE = 47,
    BMP_GAMEMODE = 48,
    BMP_ACCESSORY = 49,
    MENU_FRAME_COLOR = 240,
    CLEAR_COLOR = 16,
};

// Init loads and the destructor releases exactly this list, and the count is taken with std::size,
// so a further bitmap needs an entry only here.
const int kTitleBitmaps[] = {BMP_TITLE, BMP_GAMEMODE, BMP_ACCESSORY, BMP_WINDOW};

// Gives the menu logic its sounds, choosers and close request through an interface, so that the
// logic calls no window or sound function itself.
class cWinTitleRequests : public cTitleRequests {
public:
    void PlaySystemSound(int32_t n) override { PlaySystemSE(n); }
    void PlayCursor(uint32_t nDir, int32_t nAxes) override { DS_PlayCursor(nDir, nAxes, SE_CURSOR); }
    // The leading :: selects the free function; without it the method would call itself.
    int32_t ChooseStageFile() override { return ::ChooseStageFile(); }
    int32_t ChooseReplayFile() override { return ::ChooseReplayFile(); }
    void CloseGame() override { RequestGameClose(); }
};

cWinTitleRequests s_Requests;

}  // namespace

int32_t ChooseStageFile() { return RequestMainThread(WMU_OPENSTAGE, 0, 0, &g_bMsgDone); }

int32_t ChooseReplayFile() { return RequestMainThread(WMU_OPENREPLAY, 0, 0, &g_bMsgDone); }

cSceneTitle::cSceneTitle() : cMenuScene(3)
{
    SetStates({static_cast<STATEPROC>(&cSceneTitle::MainMenu), static_cast<STATEPROC>(&cSceneTitle::LoadSlotMenu)});
}

cSceneTitle::~cSceneTitle()
{
    for (int n : kTitleBitmaps) DDReleaseSurface(&g_StdSurfaces[n]);
    // The index is -1 before Init, and another scene's ReleaseSceneSurfaces can have emptied the
    // vector, hence both tests. Erasing moves any later surfaces down by one index.
    if (m_nSurface >= 0 && m_nSurface < g_vSceneSurfaces.Count()) {
        DDReleaseSurface(&g_vSceneSurfaces[m_nSurface]);
        g_vSceneSurfaces.erase(g_vSceneSurfaces.begin() + m_nSurface);
    }
}

void cSceneTitle::Init()
{
    RequestMainThread(WMU_BGM, 0, 0, nullptr);  // the title music
    if (!DDLoadSurfaces(g_StdSurfaces, kTitleBitmaps, static_cast<int>(std::size(kTitleBitmaps))))
        PostMessageA(GetMainWnd(), WM_CLOSE, 0, 0);
    m_bPicture = g_EdSystem.m_bTitlePicture;
    // The strip width is known only after the bitmaps are loaded, and both the menu setup and the
    // surface size depend on it.
    const int32_t nPictureW = g_StdSurfaces[BMP_GAMEMODE].nWidth;
    m_Menu.Setup(g_EdSystem, g_MenuCursor, g_SceneManager.m_nStartType, m_bPicture, nPictureW);
    const TITLEMENUSIZE size = TitleMenuSize(m_bPicture, nPictureW, TitleLabels(g_EdSystem, m_Menu.m_vTypes));
    // Taken before the push, the count is the index of the new record: with two surfaces present
    // it is 2. An index is kept, not a pointer, because growing the vector can move its records.
    m_nSurface = g_vSceneSurfaces.Count();
    g_vSceneSurfaces.push_back(DDSURFACEDATA{});
    if (!DDCreateSurface(&g_vSceneSurfaces[m_nSurface], size.nWidth, size.nHeight, 1, DDMEM_SYSTEM, 0, 0)) {
        PostMessageA(GetMainWnd(), WM_CLOSE, 0, 0);
    } else {
        RenderMenu();
    }
    m_nSubState = 0;
}

void cSceneTitle::RenderMenu()
{
    DDSURFACEDATA* lpSD = &g_vSceneSurfaces[m_nSurface];
    if (!DDHasSurface(lpSD)) return;
    if (m_bPicture) {
        DDSURFACEDATA* lpPicture = &g_StdSurfaces[BMP_GAMEMODE];
        DDClearSurface(lpSD, 0);
        // The strip is picked by type but placed by position: if the second listed entry has type
        // 3, strip 3 of the picture is copied to row 1.
        for (int32_t i = 0; i < m_Menu.Count(); i++)
            DDBltFast(lpSD, 32, TITLE_MENU_ROW * i, lpPicture->nWidth, TITLE_MENU_ROW, lpPicture, 0,
                      TITLE_MENU_ROW * m_Menu.m_vTypes[static_cast<size_t>(i)], 0);
        return;
    }
    DDDrawBox(lpSD, 1, 1, lpSD->nWidth - 2, lpSD->nHeight - 2, &g_StdSurfaces[BMP_WINDOW], 1, MENU_FRAME_COLOR);
    const std::vector<const char*> labels = TitleLabels(g_EdSystem, m_Menu.m_vTypes);
    for (size_t i = 0; i < labels.size(); i++)
        g_Fonts[3].DrawText(lpSD, 32, TITLE_MENU_ROW * static_cast<int>(i), labels[i]);
}

void cSceneTitle::DrawFrame()
{
    DDBltFast(&BackBuffer, 0, 0, 640, 480, &g_StdSurfaces[BMP_TITLE], 0, 0, 0);
    if (m_nSurface >= 0 && m_nSurface < g_vSceneSurfaces.Count()) {
        DDSURFACEDATA& sd = g_vSceneSurfaces[m_nSurface];
        // RenderMenu leaves the marks alone, so they are cleared here, after the surface has its
        // contents back.
        if (SceneSurfaceLost(sd)) {
            RenderMenu();
            ClearSceneSurfaceLost(sd);
        }
        DDBltFast(&BackBuffer, m_Menu.m_nMenuX, m_Menu.m_nMenuY, sd.nWidth, sd.nHeight, &sd, 0, 0, 1);
    }
    CycleMenuColors();
}

void cSceneTitle::Enter()
{
    // In 8-bit mode the menu is rendered again on each call, so for as long as the fade runs.
    if (DDScreenBpp() == 8 && m_nSurface >= 0) RenderMenu();
    DrawFrame();
    if (DDFadeIn(g_PaletteWork, 0, 255, 0, 0, 0, g_SceneManager.m_nFadeSpeed, g_Palette, 0)) m_nState = TITLE_STATE_MAIN;
}

void cSceneTitle::MainMenu()
{
    const cPlayerInput& input = g_vPlayerInput[0];
    TITLECONTEXT c{g_SceneManager, g_PlayData, g_EdSystem, g_MenuCursor, g_vStorySlot, s_Requests};
    if (!m_Menu.MainMenu(c, input.m_nDir, input.m_nButton, m_nState, m_nSubState)) return;
    DrawFrame();
    // A true result from the menu has to mean that a current cursor entry exists, because it is
    // read here without a null test.
    const int32_t* v = g_MenuCursor.m_lpCurrent->nValue;
    DDBltFast(&BackBuffer, v[CURSOR_X], v[CURSOR_Y], 32, 32, &g_StdSurfaces[BMP_ACCESSORY], 0, 0, 1);
}

void cSceneTitle::LoadSlotMenu()
{
    const cPlayerInput& input = g_vPlayerInput[0];
    TITLECONTEXT c{g_SceneManager, g_PlayData, g_EdSystem, g_MenuCursor, g_vStorySlot, s_Requests};
    if (!m_Menu.SlotMenu(c, input.m_nDir, input.m_nButton, m_nState, m_nSubState)) return;
    // The slot list has no work surface: picture, list and cursor are drawn straight to the back
    // buffer each frame, in that order, so that the list and cursor end up on top.
    DDBltFast(&BackBuffer, 0, 0, 640, 480, &g_StdSurfaces[BMP_TITLE], 0, 0, 0);
    CycleMenuColors();
    DrawSlotList(g_Fonts[1], &BackBuffer, TITLE_SLOT_X, TITLE_SLOT_Y, g_vStorySlot,
                 static_cast<unsigned>(m_Menu.m_nSlotTop), m_Menu.m_nSlotRows);
    const int32_t* v = g_MenuCursor.m_lpCurrent->nValue;
    DDBltFast(&BackBuffer, v[CURSOR_X], v[CURSOR_Y], 16, 16, &g_StdSurfaces[BMP_ACCESSORY], 64, 0, 1);
}

void cSceneTitle::Leave()
{
    // Called again until the fade is done; only then is the screen cleared and the scene finished.
    if (!DDFadeOut(g_PaletteWork, 0, 255, 0, 0, 0, g_SceneManager.m_nFadeSpeed, g_Palette, 0)) return;
    DDClearSurface(&BackBuffer, CLEAR_COLOR);
    FinishLeave(SCENE_TITLE, false);
}
