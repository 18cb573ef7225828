// The stage scene's states: the fade-in, the start displays, play, the pause menu, the result, the
// retry menu after a death, the game-over display and the fade-out, with the scene's Init and the
// resets of a new game and of a new attempt.
#include "base/log/log.h"
#include "base/platform.h"
#include "base/random.h"
#include "base/strings.h"
#include "game/media/blit.h"
#include "game/media/effects.h"
#include "game/media/fade.h"
#include "game/media/fill.h"
#include "game/media/palette.h"
#include "game/media/screen_query.h"
#include "game/media/surface_ops.h"
#include "game/play/chara_stock.h"
#include "game/play/menu_cursor.h"
#include "game/play/menu_texts.h"
#include "game/play/option_data.h"
#include "game/play/play_data.h"
#include "game/play/player_input.h"
#include "game/play/ranking.h"
#include "game/play/start_flags.h"
#include "game/play/std_bitmaps.h"
#include "game/stage/draw/stage_graphics.h"
#include "game/stage/draw/stage_surfaces.h"
#include "game/stage/draw/stage_text.h"
#include "game/stage/end/result_panel.h"
#include "game/stage/replay/replay.h"
#include "game/stage/replay/replay_keys.h"
#include "game/stage/scene/sound_requests.h"
#include "game/stage/scene/stage_hooks.h"
#include "game/stage/scene/stage_scene.h"
#include "game/stage/start/play_stage.h"
#include "game/stage/start/stage_load.h"
#include "game/stage/start/stage_start.h"
#include "model/system/system.h"

#include <algorithm>
#include <cstring>

namespace {

const int kBackSurfaces[STAGE_BACK_COUNT] = {55, 56, 57, 58, 59, 60, 61, 62};

// The system texts of the menus: the pause menu (quit, resume, retry) and the retry menu after a
// death (retry, give up), and the caption of the result shown while it may still be registered.
enum { TEXT_PAUSE_MENU = 19, TEXT_RETRY_MENU = 22, TEXT_REGISTER_CAPTION = 27 };

// Where the menus are drawn (x is set every frame to the left edge that centres the texts) and the
// key-wait display of the nested frame loops.
int32_t s_PauseMenuPos[4] = {320, 272, 0, 0};
int32_t s_RetryMenuPos[4] = {320, 272, 0, 0};

enum { MENU_BUTTONS = STAGE_BUTTON_DECIDE | STAGE_BUTTON_CANCEL };
enum { READY_FRAMES = 80, RESULT_FRAMES = 200 };
// Where the result panel is drawn.
enum { RESULT_PANEL_X = 336, RESULT_PANEL_Y = 224 };

// The menus take the buttons as one-shot triggers and repeat the held direction.
uint16_t MenuInput(uint16_t& nDir)
{
    cPlayerInput& input = g_vPlayerInput[0];
    input.RepeatDirection();
    input.TriggerButtons(MENU_BUTTONS);
    nDir = input.m_nDir;
    return input.m_nButton;
}

// Moves the menu cursor over nItems rows at 16-dot spacing from (x, y), sounding a move.
void MoveMenuCursor(uint16_t nDir, int x, int y, int nItems)
{
    MoveGridCursor(g_MenuCursor, nDir, x, y, 0, 16, 1, nItems);
    if (nDir & (DIRKEY_UP | DIRKEY_DOWN)) PlaySystemSE(SE_CURSOR);
}

// Puts the cursor on a row of a menu at (x, y).
void PlaceMenuCursor(int nRow, int x, int y, int nItems)
{
    if (!g_MenuCursor.m_lpCurrent) ResetMenuCursor(g_MenuCursor);
    g_MenuCursor.m_lpCurrent->nValue[CURSOR_ROW] = nRow;
    g_MenuCursor.m_lpCurrent->nValue[CURSOR_COLUMN] = 0;
    MoveGridCursor(g_MenuCursor, 0, x, y, 0, 16, 1, nItems);
}

int32_t CursorRow() { return g_MenuCursor.m_lpCurrent ? g_MenuCursor.m_lpCurrent->nValue[CURSOR_ROW] : 0; }

void DrawMenu(int32_t* lpPos, int32_t nFirst, int32_t nItems)
{
    lpPos[0] = MenuLeft(g_EdSystem, 320, nFirst, nItems, 1);
    if (g_StageHooks.pfnDrawMenuTexts) g_StageHooks.pfnDrawMenuTexts(lpPos[0], lpPos[1], nFirst, nItems, 1);
    if (g_MenuCursor.m_lpCurrent) {
        const int32_t* v = g_MenuCursor.m_lpCurrent->nValue;
        DDBltFast(&BackBuffer, lpPos[0] + v[CURSOR_X], v[CURSOR_Y], 16, 16, &g_StdSurfaces[STD_ACCESSORY], 64, 0, 1);
    }
}

// The title menu's cursor goes back to the entry that started the game.
void CursorOnStartEntry()
{
    ResetMenuCursor(g_MenuCursor);
    g_MenuCursor.m_lpCurrent->nValue[CURSOR_ROW] = g_SceneManager.m_nStartType;
}

}  // namespace

STAGEHOOKS g_StageHooks = {nullptr, nullptr};
std::atomic<int32_t> g_bStageQuitRequest{0};

bool StageKeyHeld(int32_t nVirtualKey) { return g_StageHooks.lpLiveKeys && g_StageHooks.lpLiveKeys->KeyHeld(nVirtualKey); }

void cStageScene::Frame()
{
    // A close that came while a nested frame loop ran is carried out by whichever state runs next.
    if (g_bStageQuitRequest.exchange(0)) m_bQuitRequested = 1;
    if (m_bQuitRequested) {
        m_bQuitRequested = 0;
        CloseMainWindow(CLOSE_POST);
        return;
    }
    if (m_nState == -1) {
        Init();
        m_nState = STAGE_ENTER;
    }
    RunState();
}

void cStageScene::Init()
{
    m_vResultRanks.assign(RESULT_RANKINGS, 0);
    m_vResultValues.assign(RESULT_RANKINGS, 0);
    // The background layers of the stage take rows 55 to 62 of the table.
    for (int i = 0; i < STAGE_BACK_COUNT; i++) {
        BMPLOADDATA& row = g_StdBitmapTable[STAGE_BACK_FIRST + i];
        row.szFileName[0] = 0;
        if (i >= g_PlayStage.m_vBack.Count()) continue;
        const cEdStageBack& back = g_PlayStage.m_vBack[i];
        if (back.m_bFillColor || back.m_strFileName.empty()) continue;
        int bTooLarge = 0;
        DDCheckBitmapSize(&bTooLarge, back.m_strFileName.c_str(), 640, 480);
        CopyInto(row.szFileName, sizeof(row.szFileName), back.m_strFileName.c_str());
    }
    if (g_SceneManager.m_nPrevScene != SCENE_STAGE) {
        if (!DDLoadSurfaces(g_StdSurfaces, g_anStageSurfaces, STAGE_SURFACE_COUNT)) {
            CloseMainWindow(CLOSE_POST);
            return;
        }
        BuildShotCellSheets();
        LoadCharaBitmaps();
        LoadSwordBitmaps();
        LoadEffectBitmaps();
        ResetPlay();
        TakeLife(g_PlayData);
    } else if (!DDLoadSurfaces(g_StdSurfaces, kBackSurfaces, STAGE_BACK_COUNT)) {
        CloseMainWindow(CLOSE_POST);
        return;
    }
    SetStage(0, 1);
    ResetMenuCursor(g_MenuCursor);
    m_nSubState = 0;
}

void cStageScene::ResetPlay()
{
    g_PlayData.m_nLives = g_PlayData.m_nEntryLives;
    g_PlayData.m_nPartScore = 0;
    g_PlayData.m_nWorldScore = 0;
    // The total score is the whole story's (or the challenge record's): a stage entered from the
    // world map or the challenge list goes on from it. A new story, a new challenge record, a free
    // play and a test play start it at 0 with their play data; a replay plays on from the total it
    // was recorded with.
    g_PlayData.m_nRestTime = 0;
    g_PlayData.m_nClearTime = 0;
    g_PlayData.m_nRestHP = 0;
    g_PlayData.m_nRestSP = 0;
    m_ScrollX.m_dPos = 0;
    m_ScrollY.m_dPos = 0;
    m_nSubState = 0;
    m_nReadyCounter = 0;
    m_nReadyCounter2 = 0;
    m_bInputLatch = 0;
    m_nTimeLimit = 0;
    m_bRankingDone = 0;
    ClearMessages();
    // A new game records anew; replay playback keeps the replay it plays.
    if (g_SceneManager.m_nStartType != START_REPLAY) ClearReplays();
    ResetReplayKeys();
    if (g_bTestPlay) g_PlayData.m_nPart = 1;
    if (g_SceneManager.m_bRanking)
        LoadRanking(g_RankingSet, g_SceneManager.m_nGameMode, g_PlayData.m_strStageKey.c_str());
}

int32_t cStageScene::TakeLife(cPlayDataBase& data)
{
    if (g_bTestPlay) return 1;
    if (data.m_nLives == UNLIMITED_VALUE) return 1;
    if (data.m_nLives <= 0) return 0;
    data.m_nLives--;
    return 1;
}

int32_t cStageScene::CheckPauseKey()
{
    if (!StageKeyHeld(VKEY_SPACE)) return 0;
    PlaySystemSE(SE_MENU);
    m_nSavedState = m_nState;
    m_nSavedSubstate = m_nSubState;
    return 1;
}

// ---- states ----

void cStageScene::Enter()
{
    Draw(0, 1, 0, 1);
    if (DDFadeIn(g_PaletteWork, 0, 255, 0, 0, 0, g_SceneManager.m_nFadeSpeed, g_Palette, 0)) m_nState = STAGE_READY;
}

void cStageScene::StateReady()
{
    Draw(0, 1, 0, 1);
    DDSURFACEDATA* lpWords = &g_StdSurfaces[STD_WORDS];
    const bool bSkip = g_bFromEditor && g_bTestPlay;
    if (!bSkip) {
        if (g_SceneManager.m_nStartType == START_REPLAY) {
            if (++m_nReadyCounter <= READY_FRAMES) {
                DDBltFast(&BackBuffer, 256, 224, 128, 32, lpWords, 0, 32, 1);
                return;
            }
        } else {
            if (g_PlayStage.m_bShowStageNo && ++m_nReadyCounter <= READY_FRAMES) {
                DDBltFast(&BackBuffer, 256, 224, 128, 32, lpWords, 0, 0, 1);
                DDDrawNumber(&BackBuffer, 384, 224, 32, 32, lpWords, 0, 128, 1, g_PlayData.m_nPart, 1, 0);
                return;
            }
            if (g_PlayStage.m_bShowReady && ++m_nReadyCounter2 <= READY_FRAMES) {
                DDBltFast(&BackBuffer, 280, 224, 80, 32, lpWords, 160, 0, 1);
                return;
            }
        }
    }
    if (!m_vPlayers.empty()) {
        cPlayer& player = m_vPlayers[0];
        player.m_Anim.Start(player.m_bNoGravity ? 2 : 0, 1);
    }
    m_nReadyCounter = 0;
    m_nState = STAGE_PLAY;
}

int32_t cStageScene::PauseMenuItems() const
{
    const cPlayDataBase& data = g_PlayData;
    switch (g_SceneManager.m_nGameMode) {
    case GAMEMODE_FREE: return 3;
    case GAMEMODE_STORY:
        if (g_EdSystem.m_bStoryPauseRetry && data.m_nStage >= 0 && data.m_nStage < data.m_vClear.Count() &&
            data.m_vClear[data.m_nStage])
            return 3;
        return 2;
    case GAMEMODE_CHALLENGE:
        if (g_EdSystem.m_bChallengePauseRetry && data.m_nStage >= 1 && data.m_nStage <= data.m_vChallenge.Count() &&
            data.m_vChallenge[data.m_nStage - 1].m_bCleared)
            return 3;
        return 2;
    }
    return 2;
}

void cStageScene::StatePause()
{
    if (SaveReplayByKey()) return;
    const int32_t nItems = PauseMenuItems();
    if (m_nSubState == 0) {
        PlaceMenuCursor(1, 0, s_PauseMenuPos[1], nItems);
        m_nSubState = 1;
    }
    uint16_t nDir = 0;
    const uint16_t nButtons = MenuInput(nDir);
    MoveMenuCursor(nDir, 0, s_PauseMenuPos[1], nItems);
    if (nButtons & STAGE_BUTTON_DECIDE) {
        PlaySystemSE(SE_DECIDE);
        switch (CursorRow()) {
        case 0:
            m_nState = STAGE_LEAVE;
            if (g_bTestPlay) {
                CloseMainWindow(CLOSE_POST);
            } else {
                g_SceneManager.m_nNextScene = SCENE_TITLE;
                CursorOnStartEntry();
                m_nSubState = 0;
            }
            return;
        case 1:
            m_bInputLatch = 1;
            m_nState = m_nSavedState;
            m_nSubState = m_nSavedSubstate;
            return;
        default:
            m_bInputLatch = 1;
            g_PlayData.RestoreStageStart(1, g_SceneManager.m_nGameMode, g_bTestPlay);
            SetStage(1, 0);
            m_nState = STAGE_READY;
            m_nSubState = 0;
            return;
        }
    }
    if (nButtons & STAGE_BUTTON_CANCEL) {
        PlaySystemSE(SE_CANCEL);
        m_bInputLatch = 1;
        m_nState = m_nSavedState;
        m_nSubState = nItems == 3 ? m_nSavedSubstate : 0;
        return;
    }
    Draw(0, 1, 0, 1);
    DrawMenu(s_PauseMenuPos, TEXT_PAUSE_MENU, nItems);
}

void cStageScene::StateResult()
{
    if (!g_PlayStage.m_bNoClearWait && CheckPauseKey()) {
        m_nSubState = 0;
        m_nState = STAGE_PAUSE;
        return;
    }
    // With the options' registration on the F3 key, F3 enters the result in the ranking.
    const bool bRegisterOnDecide = g_OptionData.m_nRankingMode >= 2;
    if (!g_PlayStage.m_bNoClearWait) {
        SaveReplayByKey();
        if (!bRegisterOnDecide && StageKeyHeld(VKEY_F3)) RegisterRanking();
    }
    if (m_nSubState == 0) {
        m_nReadyCounter = 0;
        m_nSubState = 1;
    }
    uint16_t nDir = 0;
    const uint16_t nButtons = MenuInput(nDir);
    const bool bLeave = g_PlayStage.m_bNoClearWait
                            ? m_nReadyCounter >= RESULT_FRAMES
                            : (nButtons & STAGE_BUTTON_DECIDE) && m_nReadyCounter >= RESULT_FRAMES;
    if (bLeave) {
        // With the registration on decide, a ranked result is entered now; otherwise decide
        // sounds, only when the player decided (auto-advance leaves silently).
        if (m_bRankingOn && bRegisterOnDecide)
            RegisterRanking();
        else if (!g_PlayStage.m_bNoClearWait)
            PlaySystemSE(SE_DECIDE);
        g_SceneManager.m_nNextScene = ResultHandOver();
        m_nReadyCounter = 0;
        m_nSubState = 0;
        m_nState = STAGE_LEAVE;
        return;
    }
    // While the result may still be entered by F3, its hint takes the place of the caption.
    const bool bRankable = std::any_of(m_vResultRanks.begin(), m_vResultRanks.end(), [](int32_t n) { return n != -1; });
    if (!g_PlayStage.m_bNoClearWait && !m_bRankingDone && bRankable && !bRegisterOnDecide) {
        Draw(0, 1, 0, 0);
        const char* lpHint = SystemTexts(g_EdSystem, TEXT_REGISTER_CAPTION, 1)[0];
        DrawStageText(STAGE_FONT_STANDARD, 320 - 8 * static_cast<int32_t>(std::strlen(lpHint)), 456, lpHint);
    } else {
        Draw(0, 1, 0, 1);
    }
    if (g_PlayStage.m_bShowClear) {
        m_nReadyCounter += 4;
        DDSURFACEDATA* lpWords = &g_StdSurfaces[STD_WORDS];
        if (m_nReadyCounter < 100)
            DDSplitBlt(&BackBuffer, 256, 192, 128, 32, 1, 100 - m_nReadyCounter, lpWords, 0, 64, 1, 0);
        else
            DDBltFast(&BackBuffer, 256, 192, 128, 32, lpWords, 0, 64, 1);
    } else {
        m_nReadyCounter = RESULT_FRAMES;
    }
    if (m_nReadyCounter >= RESULT_FRAMES && g_SceneManager.m_bRanking && !g_PlayStage.m_bNoClearWait)
        DrawResult(RESULT_PANEL_X, RESULT_PANEL_Y, m_vResultRanks);
}

void cStageScene::StateRetryMenu()
{
    if (SaveReplayByKey()) return;
    if (m_nSubState == 0) {
        PlaceMenuCursor(0, 0, s_RetryMenuPos[1], 2);
        m_nSubState = 1;
    }
    uint16_t nDir = 0;
    const uint16_t nButtons = MenuInput(nDir);
    MoveMenuCursor(nDir, 0, s_RetryMenuPos[1], 2);
    if (nButtons & STAGE_BUTTON_DECIDE) {
        PlaySystemSE(SE_DECIDE);
        if (CursorRow() == 0) {
            SetStage(1, 0);
            m_nState = STAGE_READY;
        } else {
            g_PlayData.m_bGaveUp = 1;
            g_SceneManager.m_nNextScene = SCENE_WORLDMAP;
            CursorOnStartEntry();
            m_nSubState = 0;
            m_nState = STAGE_LEAVE;
        }
        return;
    }
    Draw(0, 1, 0, 1);
    DrawMenu(s_RetryMenuPos, TEXT_RETRY_MENU, 2);
}

void cStageScene::StateWaitKey()
{
    if (CheckPauseKey()) {
        m_nSubState = 0;
        m_nState = STAGE_PAUSE;
        return;
    }
    SaveReplayByKey();
    uint16_t nDir = 0;
    if (MenuInput(nDir) & STAGE_BUTTON_DECIDE) {
        PlaySystemSE(SE_DECIDE);
        m_nState = STAGE_LEAVE;
        g_SceneManager.m_nNextScene = SCENE_TITLE;
        return;
    }
    Draw(0, 1, 0, 1);
    if (g_PlayStage.m_bShowGameOver)
        DDBltFast(&BackBuffer, 248, 224, 144, 32, &g_StdSurfaces[STD_WORDS], 0, 96, 1);
}

void cStageScene::Leave()
{
    Draw(0, 1, 0, 1);
    if (!DDFadeOut(g_PaletteWork, 0, 255, 0, 0, 0, g_SceneManager.m_nFadeSpeed, g_Palette, 0)) return;
    DDClearSurface(&BackBuffer, 16);
    // Free play starts its game again from the file the player chose, unless the scene goes on
    // with the next part of the stage that the hand-over loaded.
    if (g_SceneManager.m_nStartType == START_FREE && !g_bChallengeCourse && !m_bNextPartLoaded) {
        if (!RestartGameFromFile()) CloseMainWindow(CLOSE_POST);
    }
    m_bNextPartLoaded = 0;
    g_SceneManager.m_nFps = 60;
    g_SceneManager.m_nScene = g_SceneManager.m_nNextScene;
    g_SceneManager.m_nPrevScene = SCENE_STAGE;
    m_nState = -1;
}
