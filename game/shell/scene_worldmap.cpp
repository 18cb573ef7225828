/*
 * Shows the world map and connects the map logic in m_Map with input, sound, stage loading and
 * drawing. Each state method passes the input to m_Map, plays the sounds of the returned step,
 * loads a stage if asked, and then calls Follow to copy the logic's state into the scene.
 * DrawFrame paints the whole picture from the scroll position and the current page. The game-clear
 * choice of the page being started is kept in a file-level variable, where the end of a play can
 * read it through a hook.
 */
#include "game/shell/scene_worldmap.h"

#include "base/log/msgbox.h"
#include "base/strings.h"
#include "base/ui/win_platform.h"
#include "game/media/blit.h"
#include "game/media/fade.h"
#include "game/media/fill.h"
#include "game/media/palette.h"
#include "game/media/screen.h"
#include "game/media/sound_effects.h"
#include "game/media/surface.h"
#include "game/play/chara_stock.h"
#include "game/play/menu_cursor.h"
#include "game/play/menu_texts.h"
#include "game/play/player_input.h"
#include "game/play/ranking.h"
#include "game/play/std_bitmaps.h"
#include "game/shell/frame_step.h"
#include "game/shell/game_globals.h"
#include "game/shell/game_wnd.h"
#include "game/shell/scenes.h"
#include "game/stage/draw/stage_graphics.h"
#include "game/stage/end/end_play_hooks.h"
#include "game/stage/end/text_panel.h"
#include "game/stage/scene/sound_requests.h"
#include "game/stage/start/play_stage.h"
#include "game/stage/start/stage_load.h"
#include "model/system/system.h"
#include "model/worldmap/worldmap.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

enum { WORLD_BACK = 54, WORLD_CHIP = 52, WORLD_EVENT = 53, WINDOW = 45 };
// Init passes the count 5 by hand, so it has to change together with this list.
const int kWorldMapBitmaps[] = {WORLD_BACK, WORLD_CHIP, WORLD_EVENT, STD_ACCESSORY, WINDOW};
enum { RANKING_PANEL_X = 367, RANKING_PANEL_Y = 64 };
const char kStageUnreadable[] = "ステージファイル %s が読み込めません！";

// The game-clear choice of the world whose stage is being played (asked by the end of a play).
int32_t s_nWorldGameClear = GAMECLEAR_NONE;
int32_t WorldGameClear() { return s_nWorldGameClear; }

int32_t MenuTextChars(const std::string& str) { return MenuWidthChars({str.c_str()}, 0); }

// Collects the settings the map logic needs from the scene manager, the system data and the play
// rules. It is called once, in the constructor, so later changes to those globals do not go
// through here again.
WORLDMAPRULES MapRules()
{
    WORLDMAPRULES rules;
    rules.bRanking = g_SceneManager.m_bRanking;
    rules.nGameMode = g_SceneManager.m_nGameMode;
    // The list can be too short to hold the story mode; the ranking then counts as off.
    rules.bStoryRanking = g_EdSystem.m_RankingList.Count() > GAMEMODE_STORY
                              ? g_EdSystem.m_RankingList[GAMEMODE_STORY].m_bRanking
                              : 0;
    rules.nRankingItems = CountEnabledEntries(g_EdSystem, rules.nGameMode);
    rules.bShareLives = g_EdSystem.m_bStoryShareLives;
    rules.bInfiniteLives = g_PlayRules.abInfiniteLives[GAMEMODE_STORY];
    rules.nStartLives = g_PlayRules.anLives[GAMEMODE_STORY];
    rules.bShowLives = g_EdSystem.m_bStoryMapLives;
    rules.bHighScore = g_EdSystem.m_bStoryHighScore;
    return rules;
}

}  // namespace

cSceneWorldMap::cSceneWorldMap()
    : cMenuScene(15), m_Map(g_MenuCursor, g_EdWorldMap, g_PlayData, g_RankingSet, MapRules())
{
    SetStates({static_cast<STATEPROC>(&cSceneWorldMap::MapCursor),
               static_cast<STATEPROC>(&cSceneWorldMap::EnterStage)});
    // The hook stays set after this scene is destroyed. That works because it points to a free
    // function that reads a file-level variable, not to anything in the scene.
    g_EndPlayHooks.pfnWorldEventClear = WorldGameClear;
}

cSceneWorldMap::~cSceneWorldMap()
{
    for (int n : kWorldMapBitmaps) DDReleaseSurface(&g_StdSurfaces[n]);
}

const cEdWorldEventPage* cSceneWorldMap::ActivePage(const cEdWorldEvent& event) const
{
    return ::ActivePage(event, g_PlayData);
}

// Uses the path of the loaded stage, so a stage has to be loaded before this call. Without a
// current page it does nothing and the earlier game-clear choice stays.
void cSceneWorldMap::PrepareStageStart()
{
    const cEdWorldEventPage* lpPage = m_Map.Page();
    if (!lpPage) return;
    ::PrepareStageStart(g_PlayData, m_Map.m_Rules, *lpPage, m_Map.m_nEvent, g_PlayStage.m_strLoadPath.c_str());
    s_nWorldGameClear = lpPage->m_nGameClear;
}

// m_Map owns the state and the scene holds only a copy, so this has to run after a call that may
// change it. The next scene is passed on only in the leaving state.
void cSceneWorldMap::Follow()
{
    m_nState = m_Map.m_nState;
    m_nSubState = m_Map.m_nSubState;
    if (m_nState == WORLDMAP_LEAVE) g_SceneManager.m_nNextScene = m_Map.m_nNextScene;
}

void cSceneWorldMap::Sounds(const MAPSTEP& step, uint32_t nDir, int nAxes)
{
    if (step.bCursorSound) DS_PlayCursor(nDir, nAxes, SE_CURSOR);
    for (int32_t n : step.vSounds) PlaySystemSE(n);
}

void cSceneWorldMap::Init()
{
    RequestMainThread(WMU_BGM, 1, 0, nullptr);  // the story music
    // The map names its own background, so the file name goes into the bitmap table before the
    // load below.
    CopyInto(g_StdBitmapTable[WORLD_BACK].szFileName, sizeof(g_StdBitmapTable[WORLD_BACK].szFileName),
             g_EdWorldMap.m_strBackPicture.c_str());
    if (!DDLoadSurfaces(g_StdSurfaces, kWorldMapBitmaps, 5)) RequestGameClose();
    if (m_Map.Init()) m_Map.ShowWorldInfo();
    // Writes to the slot the story is being played in; the scene the player came from helps decide
    // whether to save.
    if (m_Map.ShouldAutoSave(g_SceneManager.m_nPrevScene)) g_PlayData.SaveStorySlot(g_PlayData.m_nSlot, g_vStorySlot);
    Follow();
}

// Reports a failed load to the player but leaves the consequence to the caller: Enter closes the
// game, while EnterStage tells the map logic.
bool cSceneWorldMap::LoadWorldStage()
{
    const cEdWorldEventPage* lpPage = m_Map.Page();
    const char* lpName = lpPage ? lpPage->m_strStage.c_str() : "";
    if (LoadStage(lpName, 1, &g_KeepStage)) return true;
    ErrorBoxF(kStageUnreadable, lpName);
    return false;
}

void cSceneWorldMap::Enter()
{
    // After a given-up stage the world information is left out while the map fades in.
    const bool bBack = g_PlayData.m_bGaveUp != 0;
    DrawFrame(!bBack);
    if (!DDFadeIn(g_PaletteWork, 0, 255, 0, 0, 0, g_SceneManager.m_nFadeSpeed, g_Palette, 0)) return;
    // Once the fade is done, the logic can ask for a stage to start at once, without the cursor or
    // the confirmation menu.
    if (m_Map.EnterAfterFade()) {
        const bool bLoaded = LoadWorldStage();
        if (!bLoaded) {
            RequestGameClose();
            return;
        }
        m_Map.StartFromEnter(true, g_PlayStage.m_strLoadPath);
        s_nWorldGameClear = m_Map.Page() ? m_Map.Page()->m_nGameClear : GAMECLEAR_NONE;
    }
    Follow();
}

void cSceneWorldMap::MapCursor()
{
    const cPlayerInput& input = g_vPlayerInput[0];
    const MAPSTEP step = m_Map.MapCursor(input.m_nDir, input.m_nButton);
    Sounds(step, input.m_nDir, 3);
    Follow();
    // Tested after Follow, so that a step which has just moved to another state does not draw one
    // more cursor frame.
    if (step.bDraw && m_nState == WORLDMAP_CURSOR) DrawFrame(true);
}

void cSceneWorldMap::EnterStage()
{
    const cPlayerInput& input = g_vPlayerInput[0];
    const int32_t nLeft = MenuLeft(g_EdSystem, CONFIRM_CENTRE_X, CONFIRM_FIRST_TEXT, CONFIRM_TEXTS, 1);
    // In sub-state 0 the direction is withheld, so a direction still held from the map does not
    // move the new menu's cursor; the buttons are passed in either case.
    const MAPSTEP step = m_Map.Confirm(m_nSubState ? input.m_nDir : 0, input.m_nButton, nLeft);
    Sounds(step, input.m_nDir, 2);
    if (step.bLoadStage) {
        const bool bLoaded = LoadWorldStage();
        // The logic gets the result even when the load failed, with an empty path, so that it can
        // choose the next state.
        m_Map.ConfirmLoaded(bLoaded, bLoaded ? g_PlayStage.m_strLoadPath : std::string());
    }
    // Checked after ConfirmLoaded, since the load result can be what makes the logic leave.
    if (m_Map.m_nState == WORLDMAP_LEAVE && m_Map.Page()) s_nWorldGameClear = m_Map.Page()->m_nGameClear;
    Follow();
    if (!step.bDrawMenu) return;
    DrawFrame(true);
    DrawMenuTexts(nLeft, CONFIRM_Y, CONFIRM_FIRST_TEXT, CONFIRM_TEXTS, 1);
    const HISTORYENTRY* lpTop = g_MenuCursor.m_lpCurrent;
    if (lpTop)
        DDBltFast(&BackBuffer, lpTop->nValue[CURSOR_X], lpTop->nValue[CURSOR_Y], 16, 16, &g_StdSurfaces[STD_ACCESSORY],
                  64, 0, 1 /* transparent */);
}

void cSceneWorldMap::Leave()
{
    // Draws the map on each call, so the marker keeps moving during the fade.
    DrawFrame(true);
    if (!DDFadeOut(g_PaletteWork, 0, 255, 0, 0, 0, g_SceneManager.m_nFadeSpeed, g_Palette, 0)) return;
    DDClearSurface(&BackBuffer, 16);
    FinishLeave(SCENE_WORLDMAP, false);
}

// Paints back to front: background, chips, events, marker, lives and world information, so each
// layer covers the ones before it.
void cSceneWorldMap::DrawFrame(bool bInfo)
{
    const cEdWorldMap& map = g_EdWorldMap;
    const int32_t nScrollX = m_Map.m_nScrollX, nScrollY = m_Map.m_nScrollY;
    DDClearSurface(&BackBuffer, static_cast<uint32_t>(map.m_nBackColor));
    if (map.m_bBackPicture) {
        // A negative scroll moves the picture on the screen, a positive one moves the start inside
        // the picture: scroll -2 draws it two cells in from its origin, scroll 3 skips its first
        // three cells.
        DDBltFast(&BackBuffer, std::max(0, -MAP_CELL * nScrollX), std::max(0, -MAP_CELL * nScrollY), 640, 480,
                  &g_StdSurfaces[WORLD_BACK], std::max(0, MAP_CELL * nScrollX), std::max(0, MAP_CELL * nScrollY), 0);
    }
    // Map chips of the visible cells inside the map.
    for (int32_t vy = 0; vy < MAP_VISIBLE_ROWS; vy++) {
        for (int32_t vx = 0; vx < MAP_VISIBLE_COLUMNS; vx++) {
            const int32_t x = nScrollX + vx, y = nScrollY + vy;
            if (x < 0 || y < 0 || x >= map.m_nWidth || y >= map.m_nHeight) continue;
            // Rows are a power of two apart: with a pitch shift of 5, the cell x = 3, y = 2 has
            // index 3 + 64 = 67.
            const int32_t nCell = x + (y << map.m_nPitchShift);
            if (nCell >= map.m_CellList.Count()) continue;
            const int32_t nChip = map.m_CellList[nCell];
            if (nChip < 0 || nChip >= map.m_ChipList.Count()) continue;
            // The chip sheet has five chips per row, so graphic 7 is in column 2 of row 1.
            const int32_t n = map.m_ChipList[nChip].m_nGraphic;
            DDBltFast(&BackBuffer, MAP_CELL * vx, MAP_CELL * vy, MAP_CELL, MAP_CELL, &g_StdSurfaces[WORLD_CHIP],
                      MAP_CELL * (n % 5), MAP_CELL * (n / 5), 1);
        }
    }
    // Events with an active page.
    for (int32_t i = 0; i < map.m_EventList.Count(); i++) {
        const cEdWorldEvent& event = map.m_EventList[i];
        const cEdWorldEventPage* lpPage = ::ActivePage(event, g_PlayData);
        if (!lpPage) continue;
        const int32_t dx = MAP_CELL * (event.m_nX - nScrollX), dy = MAP_CELL * (event.m_nY - nScrollY);
        // Skips events that lie wholly outside the 640 x 480 screen.
        if (dx <= -MAP_CELL || dy <= -MAP_CELL || dx >= 640 || dy >= 480) continue;
        // The graphic number selects the row of the event sheet; the second column holds the image
        // for a cleared world.
        DDBltFast(&BackBuffer, dx, dy, MAP_CELL, MAP_CELL, &g_StdSurfaces[WORLD_EVENT],
                  IsWorldCleared(*lpPage, g_PlayData) ? MAP_CELL : 0, MAP_CELL * lpPage->m_nGraphic, 1);
    }
    // The marker.
    int32_t sx = 0, sy = 0;
    MarkerSource(m_Map.m_nFacing, m_nMarkerCounter, sx, sy);
    // Advances once per drawn frame, so the marker stands still while nothing is drawn.
    m_nMarkerCounter = (m_nMarkerCounter + 1) % MAP_MARKER_FRAMES;
    DDBltFast(&BackBuffer, MAP_MARKER_X, MAP_MARKER_Y, MAP_CELL, MAP_CELL, &g_StdSurfaces[STD_ACCESSORY], sx, sy, 1);
    // The lives.
    if (m_Map.m_Rules.bShowLives) {
        const LIVESBOX box = LivesBox(g_PlayData.m_nLives);
        // One 16-pixel cell for the icon plus one per digit: two digits make a box 48 wide.
        g_Fonts[1].DrawBox(&BackBuffer, box.x, 17, 16 * (box.nDigits + 1), 20);
        DDBltFast(&BackBuffer, box.x, 19, 16, 16, &g_StdSurfaces[STD_ACCESSORY], 0, 48, 1);
        g_Fonts[1].DrawText(&BackBuffer, box.x + 16, 19, box.strText.c_str());
    }
    // The world information.
    if (bInfo && m_Map.PageIsWorld()) {
        const cEdWorldEventPage& page = *m_Map.Page();
        if (m_Map.m_Rules.bStoryRanking && g_PlayData.m_bRankingView) {
            DrawRanking(g_RankingSet, RANKING_PANEL_X, RANKING_PANEL_Y, g_PlayData.m_nRankingKind, -1);
        }
        const bool bScore = m_Map.m_Rules.bHighScore && m_Map.m_nBestScore > 0;
        // With a best score the name moves up to 184 and the score takes 204; without one the name
        // itself is at 204.
        const int32_t y = bScore ? 184 : 204;
        if (!page.m_strWorldName.empty()) {
            const int32_t n = MenuTextChars(page.m_strWorldName);
            // Centred on x = 304 at 16 pixels per character: ten characters start at 224 and are
            // 160 wide.
            DrawTextInBoxF(&g_Fonts[1], &BackBuffer, 304 - 8 * n, y, 16 * n, 16, "%s", page.m_strWorldName.c_str());
        }
        if (bScore) {
            const std::string strLabel = g_EdSystem.m_TermList[2];
            char szScore[32];
            std::snprintf(szScore, sizeof(szScore), "%d", m_Map.m_nBestScore);
            const std::string strText = strLabel + szScore;
            const int32_t n = MenuTextChars(strText);
            DrawTextInBoxF(&g_Fonts[1], &BackBuffer, 304 - 8 * n, y + 20, 0, 0, "%s", strText.c_str());
        }
    }
    CycleMenuColors();
}
