/*
 * Runs the map menu and its save, autosave and quit questions as states that each handle one frame
 * per call. A state typically moves the cursor, turns the buttons into a MAPMENUSTEP, and then
 * either hands that step to Apply and returns or redraws the back buffer from scratch. Apply
 * carries out the step's sound, play data action, cursor change and state change. The states share
 * g_MenuCursor as a stack: the save confirmation works on a pushed entry while the chosen slot
 * stays in the one below. Sub-state 0 prepares a question and falls through, so the same frame
 * already handles input.
 */
#include "game/shell/scene_mapmenu.h"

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
#include "game/play/std_bitmaps.h"
#include "game/shell/frame_step.h"
#include "game/shell/game_globals.h"
#include "game/shell/game_wnd.h"
#include "game/shell/scenes.h"
#include "game/shell/slot_list_win.h"
#include "game/stage/draw/stage_graphics.h"
#include "game/stage/scene/sound_requests.h"
#include "model/system/system.h"

namespace {

// Init passes the count 3 by hand, so it must follow this list; the destructor adapts by itself.
const int kMapMenuBitmaps[] = {45, 50, 49};
enum { WINDOW_BMP = 45 };
enum { MENU_FONT = 1, BOX_FRAME_COLOR = 240 };

// Push and Pop change which entry is current, so it is looked up at each use; a reference kept
// across Apply could name the wrong entry.
HISTORYENTRY& Top() { return *g_MenuCursor.m_lpCurrent; }

// The 16x16 cursor (source 64,0) or the chosen-entry mark (source 80,0) of the accessory bitmap.
void DrawSmallCursor(int x, int y, int nSourceX)
{
    DDBltFast(&BackBuffer, x, y, 16, 16, &g_StdSurfaces[STD_ACCESSORY], nSourceX, 0, 1 /* transparent */);
}

// Clears row and position alike, so a question does not start with the cursor of the menu it was
// opened from.
void ClearTopEntry()
{
    for (int32_t& n : Top().nValue) n = 0;
}

uint16_t Buttons() { return g_vPlayerInput[0].m_nButton; }
uint32_t Direction() { return g_vPlayerInput[0].m_nDir; }

}  // namespace

cSceneMapMenu::cSceneMapMenu() : cMenuScene(3)
{
    // The order matters, since states are chosen by number: Enter goes on to the menu by setting
    // state 1.
    SetStates({static_cast<STATEPROC>(&cSceneMapMenu::MapMenu), static_cast<STATEPROC>(&cSceneMapMenu::SaveToSlot),
               static_cast<STATEPROC>(&cSceneMapMenu::Autosave), static_cast<STATEPROC>(&cSceneMapMenu::BackToMap),
               static_cast<STATEPROC>(&cSceneMapMenu::QuitToTitle)});
}

cSceneMapMenu::~cSceneMapMenu()
{
    for (int n : kMapMenuBitmaps) DDReleaseSurface(&g_StdSurfaces[n]);
}

void cSceneMapMenu::Init()
{
    RequestMainThread(WMU_BGM, 1, 0, nullptr);
    if (!DDLoadSurfaces(g_StdSurfaces, kMapMenuBitmaps, 3)) RequestGameClose();
    // The entries depend on the system data, so a row number is not an entry type; MapMenu
    // translates through this vector.
    m_vTypes = MapMenuTypes(g_EdSystem);
    m_nEntries = static_cast<int32_t>(m_vTypes.size());
    ResetMenuCursor(g_MenuCursor);
}

void cSceneMapMenu::DrawMenu()
{
    DDClearSurface(&BackBuffer, 16);
    const std::vector<const char*> labels = MapMenuLabels(g_EdSystem, m_vTypes);
    DDDrawBox(&BackBuffer, MAPMENU_X, MAPMENU_Y, 16 * MenuWidthChars(labels, 1), 16 * m_nEntries,
              &g_StdSurfaces[WINDOW_BMP], 1, BOX_FRAME_COLOR);
    // The text starts 16 pixels inside the box, leaving the first column to the small cursor. Rows
    // are 16 pixels high, so entry 2 lies 32 pixels below entry 0.
    for (int32_t i = 0; i < m_nEntries; i++)
        g_Fonts[MENU_FONT].DrawText(&BackBuffer, MAPMENU_X + 16, MAPMENU_Y + 16 * i, labels[static_cast<size_t>(i)]);
    const TOTALSCORELINE total =
        TotalScoreLine(g_EdSystem, g_EdSystem.m_bStoryTotalScore, g_PlayData.m_nTotalScore, MAPMENU_TOTAL_Y);
    if (total.bShow) {
        g_Fonts[MENU_FONT].DrawBox(&BackBuffer, total.x, total.y, total.w, 16);
        g_Fonts[MENU_FONT].DrawText(&BackBuffer, total.x, total.y, total.strText.c_str());
    }
    CycleMenuColors();
}

void cSceneMapMenu::DrawSlots()
{
    DDClearSurface(&BackBuffer, 16);
    DrawSlotList(g_Fonts[MENU_FONT], &BackBuffer, MAPMENU_SLOTLIST_X, MAPMENU_SLOTLIST_Y, g_vStorySlot,
                 static_cast<unsigned>(m_nSlotTop), m_nSlotRows);
}

// Negative numbers, MAPACTION_NONE and a cursor value other than push or pop leave the matching
// thing unchanged. nSlot matters only to the action, and callers without a slot pass -1. The
// action runs before the cursor stack changes.
void cSceneMapMenu::Apply(const MAPMENUSTEP& step, int32_t nSlot)
{
    if (step.nSound >= 0) PlaySystemSE(step.nSound);
    if (step.nAction != MAPACTION_NONE) ApplyMapMenuAction(g_PlayData, g_vStorySlot, step.nAction, nSlot);
    if (step.nCursor == MAPCURSOR_PUSH) {
        g_MenuCursor.Push(0);
        // Written after Push, so the row lands in the new entry and the one below keeps its own
        // row.
        Top().nValue[CURSOR_ROW] = step.nPushRow;
    } else if (step.nCursor == MAPCURSOR_POP) {
        g_MenuCursor.Pop(1);
    }
    if (step.nNextScene >= 0) g_SceneManager.m_nNextScene = step.nNextScene;
    if (step.nState >= 0) m_nState = step.nState;
    if (step.nSubState >= 0) m_nSubState = step.nSubState;
}

void cSceneMapMenu::Enter()
{
    // No input is read during the fade, so the cursor is drawn fixed at the first entry.
    DrawMenu();
    DrawSmallCursor(MAPMENU_X, MAPMENU_Y, 64);
    if (DDFadeIn(g_PaletteWork, 0, 255, 0, 0, 0, g_SceneManager.m_nFadeSpeed, g_Palette, 0)) m_nState = 1;
}

void cSceneMapMenu::MapMenu()
{
    MoveGridCursor(g_MenuCursor, Direction(), MAPMENU_X, MAPMENU_Y, 0, 16, 1, m_nEntries);
    DS_PlayCursor(Direction(), 2, SE_CURSOR);
    const int32_t nRow = Top().nValue[CURSOR_ROW];
    // A row outside the list, as with an empty menu, counts as MAPMENU_SAVE instead of reading
    // past the vector.
    const int32_t nType = (nRow >= 0 && nRow < m_nEntries) ? m_vTypes[static_cast<size_t>(nRow)] : MAPMENU_SAVE;
    const MAPMENUSTEP step = MapMenuInput(Buttons(), nType);
    // Here a new state is what marks a decision; a step without one is dropped whole, its sound
    // included, and the menu is drawn again.
    if (step.nState >= 0) {
        Apply(step, -1);
        return;
    }
    DrawMenu();
    DrawSmallCursor(Top().nValue[CURSOR_X], Top().nValue[CURSOR_Y], 64);
}

// Sub-state 0 builds the list, 1 picks a slot, and other values ask for confirmation.
void cSceneMapMenu::SaveToSlot()
{
    if (m_nSubState == 0) {
        ClearTopEntry();
        BuildSlotList(g_vStorySlot, g_PlayData);
        const SLOTLISTSTART start = SlotListStart(g_PlayData.m_nSlot, g_vStorySlot.Count());
        Top().nValue[CURSOR_ROW] = start.nRow;
        m_nSlotRows = start.nVisible;
        m_nSlotTop = start.nTop;
        m_nSubState = 1;
    }
    if (m_nSubState == 1) {
        MoveListCursor(g_MenuCursor, Direction(), 1, m_nSlotTop, MAPMENU_SLOTLIST_Y, 16, MAPMENU_SLOTLIST_X,
                       m_nSlotRows, g_vStorySlot.Count(), 1);
        DS_PlayCursor(Direction(), 3, SE_CURSOR);
        const MAPMENUSTEP step = SlotListInput(Buttons());
        // In this and the later questions a sound marks a decision: a step without one is ignored,
        // so a step that is to take effect must carry a sound.
        if (step.nSound >= 0) {
            // No slot is passed yet; the chosen row stays in its cursor entry, where the
            // confirmation finds it as m_lpPrevious.
            Apply(step, -1);
            return;
        }
        DrawSlots();
        DrawSmallCursor(Top().nValue[CURSOR_X], Top().nValue[CURSOR_Y], 64);
        return;
    }
    // The confirmation under the list; the chosen slot is the entry below the top.
    const int x = MenuLeft(g_EdSystem, MAPMENU_CENTRE_X, MAPMENU_TEXT_SAVE, 2, 1);
    MoveGridCursor(g_MenuCursor, Direction(), x, MAPMENU_SAVECONFIRM_Y, 0, 16, 1, 2);
    DS_PlayCursor(Direction(), 2, SE_CURSOR);
    const HISTORYENTRY* lpSlot = g_MenuCursor.m_lpPrevious;
    const MAPMENUSTEP step = SaveConfirmInput(Buttons(), Top().nValue[CURSOR_ROW]);
    if (step.nSound >= 0) {
        // The row is read before Apply gets the chance to pop the entry that holds it; with no
        // entry below, -1 is passed.
        Apply(step, lpSlot ? lpSlot->nValue[CURSOR_ROW] : -1);
        return;
    }
    // DrawSlots clears the back buffer, so the texts, the mark and the cursor must follow it.
    DrawSlots();
    DrawMenuTexts(x, MAPMENU_SAVECONFIRM_Y, MAPMENU_TEXT_SAVE, 2, 1);
    if (lpSlot) DrawSmallCursor(lpSlot->nValue[CURSOR_X], lpSlot->nValue[CURSOR_Y], 80);
    DrawSmallCursor(Top().nValue[CURSOR_X], Top().nValue[CURSOR_Y], 64);
}

void cSceneMapMenu::Autosave()
{
    if (m_nSubState == 0) {
        ClearTopEntry();
        const AUTOSAVESTART start = AutosaveStart(g_PlayData, g_vStorySlot.Count());
        Top().nValue[CURSOR_ROW] = start.nRow;
        // AutosaveStart decides what is shown: 1 asks the question, another nonzero value gives
        // the notice that there is no slot.
        m_nSubState = start.nSubState;
    }
    if (m_nSubState == 1) {
        const int x = MenuLeft(g_EdSystem, MAPMENU_CENTRE_X, MAPMENU_TEXT_AUTOSAVE, 2, 1);
        MoveGridCursor(g_MenuCursor, Direction(), x, MAPMENU_AUTOSAVE_Y, 0, 16, 1, 2);
        DS_PlayCursor(Direction(), 2, SE_CURSOR);
        const MAPMENUSTEP step = AutosaveInput(Buttons(), Top().nValue[CURSOR_ROW]);
        if (step.nSound >= 0) {
            // The action gets the slot held in the play data; the cursor row only tells which
            // answer was chosen.
            Apply(step, g_PlayData.m_nSlot);
            return;
        }
        DDClearSurface(&BackBuffer, 16);
        DrawMenuTexts(x, MAPMENU_AUTOSAVE_Y, MAPMENU_TEXT_AUTOSAVE, 2, 1);
        DrawSmallCursor(Top().nValue[CURSOR_X], Top().nValue[CURSOR_Y], 64);
        return;
    }
    // The notice offers no choice, so no cursor is moved or drawn; it stays until a button yields
    // a step with a sound.
    const int x = MenuLeft(g_EdSystem, MAPMENU_CENTRE_X, MAPMENU_TEXT_NO_SLOT, 1, 0);
    const MAPMENUSTEP step = NoSlotNoticeInput(Buttons());
    if (step.nSound >= 0) {
        Apply(step, -1);
        return;
    }
    DDClearSurface(&BackBuffer, 16);
    DrawMenuTexts(x, MAPMENU_NOTICE_Y, MAPMENU_TEXT_NO_SLOT, 1, 0);
}

// Reads no input and draws nothing; it only sets the next scene and hands over to Leave.
void cSceneMapMenu::BackToMap()
{
    m_nSubState = 0;
    g_SceneManager.m_nNextScene = SCENE_WORLDMAP;
    m_nState = MAPMENU_STATE_LEAVE;
}

void cSceneMapMenu::QuitToTitle()
{
    if (m_nSubState == 0) {
        ClearTopEntry();
        // The second of the two answers is preselected; ClearTopEntry alone would leave the cursor
        // on the first.
        Top().nValue[CURSOR_ROW] = 1;
        m_nSubState = 1;
    }
    const int x = MenuLeft(g_EdSystem, MAPMENU_CENTRE_X, MAPMENU_TEXT_QUIT, 2, 1);
    MoveGridCursor(g_MenuCursor, Direction(), x, MAPMENU_QUIT_Y, 0, 16, 1, 2);
    DS_PlayCursor(Direction(), 2, SE_CURSOR);
    const MAPMENUSTEP step = QuitInput(Buttons(), Top().nValue[CURSOR_ROW]);
    if (step.nSound >= 0) {
        Apply(step, -1);
        return;
    }
    DDClearSurface(&BackBuffer, 16);
    DrawMenuTexts(x, MAPMENU_QUIT_Y, MAPMENU_TEXT_QUIT, 2, 1);
    DrawSmallCursor(Top().nValue[CURSOR_X], Top().nValue[CURSOR_Y], 64);
}

void cSceneMapMenu::Leave()
{
    // Until the fade reports its end each call stops here, so the next scene cannot take over a
    // picture that is still fading.
    if (!DDFadeOut(g_PaletteWork, 0, 255, 0, 0, 0, g_SceneManager.m_nFadeSpeed, g_Palette, 0)) return;
    DDClearSurface(&BackBuffer, 16);
    // The cursor stack is left to the next scene's Init.
    FinishLeave(SCENE_MAPMENU, true);
}
