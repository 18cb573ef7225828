/*
 * Runs the settings menu on one full-screen work surface that holds the box, title, labels and
 * values. Init loads the bitmaps, sets up m_Menu and renders that surface; later frames copy it to
 * the back buffer and put the cursor on top. OptionMenu passes the first player's input and
 * g_OptionData to m_Menu.Step, then acts on the returned step: sound, applied setting, name entry,
 * new rendering or leaving.
 */
#include "game/shell/scene_option.h"

#include "base/ui/win_platform.h"
#include "game/media/blit.h"
#include "game/media/fade.h"
#include "game/media/fill.h"
#include "game/media/palette.h"
#include "game/media/screen.h"
#include "game/media/sound_effects.h"
#include "game/media/surface.h"
#include "game/play/menu_cursor.h"
#include "game/play/option_data.h"
#include "game/play/player_input.h"
#include "game/play/std_bitmaps.h"
#include "game/shell/frame_step.h"
#include "game/shell/game_globals.h"
#include "game/shell/game_wnd.h"
#include "game/shell/scene_surfaces.h"
#include "game/stage/draw/stage_graphics.h"
#include "game/stage/scene/sound_requests.h"
#include "model/system/system.h"


namespace {

// Init passes the count 2 by hand, so it has to change together with this list.
const int kOptionBitmaps[] = {49, 45};

// Counts characters, not bytes, in Shift-JIS text: a lead byte takes the next byte with it, so the
// bytes 83 41 42 (hex) give 2. A lead byte at the very end still counts as one.
int32_t StringChars(const std::string& str)
{
    int32_t n = 0;
    for (size_t i = 0; i < str.size(); i++, n++) {
        const uint8_t c = static_cast<uint8_t>(str[i]);
        if (((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) && i + 1 < str.size()) i++;
    }
    return n;
}

}  // namespace

void ApplySoundVolume(int32_t nStep)
{
    const int nVolume = SoundVolume(nStep);
    for (int32_t i = 0; i < g_SoundTable.Count(); i++) DS_SetVolume(&g_SoundTable[i], 0, nVolume, 0);
}

cSceneOption::cSceneOption() : cMenuScene(3)
{
    SetStates({static_cast<STATEPROC>(&cSceneOption::OptionMenu)});
}

cSceneOption::~cSceneOption()
{
    for (int n : kOptionBitmaps) DDReleaseSurface(&g_StdSurfaces[n]);
    ReleaseSceneSurfaces();
}

void cSceneOption::Init()
{
    RequestMainThread(WMU_BGM, 3, 0, nullptr);
    if (!DDLoadSurfaces(g_StdSurfaces, kOptionBitmaps, 2)) RequestGameClose();
    ResetMenuCursor(g_MenuCursor);
    m_Menu.Init(g_EdSystem.m_OptionMenu);
    if (!CreateScreenSceneSurface()) {
        RequestGameClose();
        return;
    }
    Render();
    m_nSubState = 0;
}

void cSceneOption::Render()
{
    DDSURFACEDATA* lpWork = ScreenSceneSurface();
    if (!lpWork) return;
    // Start from the blank surface: the box does not cover the texts of the previous values.
    DDClearSurface(lpWork, 0);
    g_Fonts[3].DrawBox(lpWork, 1, 1, 638, 478);
    const cVector<cEdSystemText>& title = g_EdSystem.m_TitleMenu;
    const std::string& strTitle = title[5].m_strText;
    // Centres the title on x = 320 by moving left 16 pixels per character: five characters start
    // at 240.
    g_Fonts[3].DrawText(lpWork, 320 - 16 * StringChars(strTitle), 32, strTitle.c_str());
    const cVector<cEdSystemText>& list = g_EdSystem.m_OptionMenu;
    // The row comes from the position in m_vTypes and the texts from the type, so types 0 and 2
    // alone fill rows 0 and 1 without a gap.
    for (size_t i = 0; i < m_Menu.m_vTypes.size(); i++) {
        const int32_t nType = m_Menu.m_vTypes[i];
        const int y = OPTION_TOP_Y + OPTION_ROW_STEP * static_cast<int>(i);
        g_Fonts[1].DrawText(lpWork, OPTION_LABEL_X, y, list[nType].m_strText.c_str());
        const std::string strValue = OptionValueText(g_OptionData, nType);
        if (!strValue.empty()) g_Fonts[1].DrawText(lpWork, OPTION_VALUE_X, y, strValue.c_str());
    }
    // DrawFrame tests these marks; left set, they would make it render again every frame.
    ClearSceneSurfaceLost(*lpWork);
}

void cSceneOption::DrawFrame()
{
    DDSURFACEDATA* lpWork = ScreenSceneSurface();
    if (lpWork) {
        if (SceneSurfaceLost(*lpWork)) Render();
        DDBltFast(&BackBuffer, 0, 0, 640, 480, lpWork, 0, 0, 0);
    }
    CycleMenuColors();
}

void cSceneOption::Enter()
{
    if (!g_lpD3DData && g_nBpp == 8) Render();
    DrawFrame();
    if (DDFadeIn(g_PaletteWork, 0, 255, 0, 0, 0, g_SceneManager.m_nFadeSpeed, g_Palette, 0)) m_nState = 1;
}

void cSceneOption::Apply(int32_t nType)
{
    if (nType == OPTION_PALETTE) {
        LoadHbtPalette(g_OptionData.m_nPaletteVariant);
    } else if (nType == OPTION_VOLUME) {
        ApplySoundVolume(g_OptionData.m_nVolume);
    }
}

void cSceneOption::OptionMenu()
{
    const cPlayerInput& input = g_vPlayerInput[0];
    OPTIONINPUT in;
    in.nDir = input.m_nDir;
    in.bDecide = (input.m_nButton & 1) ? 1 : 0;
    in.bCancel = (input.m_nButton & 2) ? 1 : 0;
    // Step comes first because Apply and Render read g_OptionData and have to see the values it
    // leaves there.
    const OPTIONSTEP step = m_Menu.Step(g_MenuCursor, g_OptionData, in);
    m_nSubState = m_Menu.m_nSubState;
    if (step.nSound >= 0) PlaySystemSE(step.nSound);
    if (step.nApplyType >= 0) Apply(step.nApplyType);
    if (step.bNameEntry) RequestMainThread(WMU_NAMEENTRY, 0, 0, &g_bNameEntered);
    if (step.bRender) Render();
    if (step.bLeave) {
        g_SceneManager.m_nNextScene = SCENE_TITLE;
        m_nSubState = 0;
        m_nState = LeaveState();
        return;
    }
    // A frame with decide or cancel draws nothing, so a surface rendered just above is first shown
    // by a later frame.
    if (in.bDecide || in.bCancel) return;
    DrawFrame();
    const HISTORYENTRY* lpTop = g_MenuCursor.m_lpCurrent;
    if (!lpTop) return;
    DDSURFACEDATA* lpAccessory = &g_StdSurfaces[STD_ACCESSORY];
    // While a value is edited (sub-state 2) two images share the parent entry's row: one at the
    // parent's own position, the other at the value column. Otherwise a single cursor marks the
    // current entry.
    if (m_Menu.m_nSubState == 2 && g_MenuCursor.m_lpPrevious) {
        const HISTORYENTRY* lpParent = g_MenuCursor.m_lpPrevious;
        DDBltFast(&BackBuffer, lpParent->nValue[CURSOR_X], lpParent->nValue[CURSOR_Y], 16, 16, lpAccessory, 80, 0,
                  1 /* transparent */);
        DDBltFast(&BackBuffer, OPTION_EDIT_CURSOR_X, lpParent->nValue[CURSOR_Y], 16, 16, lpAccessory, 64, 0,
                  1 /* transparent */);
    } else {
        DDBltFast(&BackBuffer, lpTop->nValue[CURSOR_X], lpTop->nValue[CURSOR_Y], 16, 16, lpAccessory, 64, 0,
                  1 /* transparent */);
    }
}

void cSceneOption::Leave()
{
    // Returns until the fade has finished, so the music switch and the save below run once, at the
    // end.
    if (!DDFadeOut(g_PaletteWork, 0, 255, 0, 0, 0, g_SceneManager.m_nFadeSpeed, g_Palette, 0)) return;
    DDClearSurface(&BackBuffer, 16);
    RequestMainThread(WMU_BGMSWITCH, g_OptionData.m_bBgm ? 1 : 0, 0, nullptr);
    g_OptionData.SaveOptionFile();
    FinishLeave(SCENE_OPTION, false);
}
