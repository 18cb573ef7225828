/*
 * Decides what the story map does each frame and reports sounds, loads and drawing through
 * MAPSTEP. The top cursor entry holds the marker's cell, and LookUp turns that cell into the event
 * and active page which the other methods read. MapCursor walks the marker and passes a world on
 * to Confirm, which asks for its stage; the caller answers with ConfirmLoaded, and the menu then
 * starts the stage or goes back. EnterAfterFade and StartFromEnter form a second path that starts
 * a stage without the menu. Init must run before any of them.
 */
#include "game/shell/logic/worldmap_logic.h"

#include "game/play/menu_cursor.h"
#include "game/play/play_data.h"
#include "game/play/ranking.h"
#include "model/worldmap/worldmap.h"

#include <algorithm>
#include <cstdio>

namespace {

// A value of an int list, or 0 outside it.
int32_t ValueAt(const cVector<int32_t>& list, int32_t n) { return n >= 0 && n < list.Count() ? list[n] : 0; }

// Cells outside the map block, while a cell inside it without a valid chip is free.
bool ChipBlocked(const cEdWorldMap& map, int32_t x, int32_t y)
{
    if (x < 0 || y < 0 || x >= map.m_nWidth || y >= map.m_nHeight) return true;
    // Rows lie a power of two apart: with a shift of 5, cell (3, 2) is index 3 + 64 = 67.
    const int32_t nCell = x + (y << map.m_nPitchShift);
    if (nCell >= map.m_CellList.Count()) return false;
    const int32_t nChip = map.m_CellList[nCell];
    if (nChip < 0 || nChip >= map.m_ChipList.Count()) return false;
    return map.m_ChipList[nChip].m_bBlocked != 0;
}

}  // namespace

bool CompareEventVariable(int32_t nVariable, int32_t nOperator, int32_t nValue)
{
    switch (nOperator) {
    case 0: return nVariable == nValue;
    case 1: return nVariable != nValue;
    case 2: return nVariable >= nValue;
    case 3: return nVariable <= nValue;
    case 4: return nVariable > nValue;
    case 5: return nVariable < nValue;
    }
    return false;
}

int32_t ActivePageIndex(const cEdWorldEvent& event, const cPlayDataBase& play)
{
    // The first match wins, so a page whose conditions hold hides those after it.
    for (int32_t i = 0; i < event.m_PageList.Count(); i++) {
        const cEdWorldEventPage& page = event.m_PageList[i];
        // World 0 or below means no condition. A world past the end of the flags reads as
        // uncleared and fails.
        if (page.m_nNeedWorld > 0 && !ValueAt(play.m_vClear, page.m_nNeedWorld)) continue;
        // Variable 0 means no condition; a number outside the variable list fails the page.
        if (page.m_nVar != 0) {
            if (page.m_nVar < 0 || page.m_nVar >= play.m_vVar.Count()) continue;
            if (!CompareEventVariable(play.m_vVar[page.m_nVar], page.m_nVarCompare, page.m_nVarValue)) continue;
        }
        if (play.m_nTotalScore < page.m_nNeedScore) continue;
        return i;
    }
    return -1;
}

// The pointer leads into the event's page list and holds only while that list is unchanged.
const cEdWorldEventPage* ActivePage(const cEdWorldEvent& event, const cPlayDataBase& play)
{
    const int32_t n = ActivePageIndex(event, play);
    return n < 0 ? nullptr : &event.m_PageList[n];
}

bool IsWorldCleared(const cEdWorldEventPage& page, const cPlayDataBase& play)
{
    return ValueAt(play.m_vClear, page.m_nWorldNo) != 0;
}

bool IsWorldPassable(const cEdWorldEventPage& page, const cPlayDataBase& play)
{
    return page.m_bPassUncleared || IsWorldCleared(page, play);
}

// With several events on one cell only the first counts, even when it has no active page.
int32_t EventIndexAt(const cEdWorldMap& map, int32_t x, int32_t y)
{
    for (int32_t i = 0; i < map.m_EventList.Count(); i++) {
        if (map.m_EventList[i].m_nX == x && map.m_EventList[i].m_nY == y) return i;
    }
    return -1;
}

void PrepareStageStart(cPlayDataBase& play, const WORLDMAPRULES& rules, const cEdWorldEventPage& page,
                       int32_t nEvent, const char* lpStageFile)
{
    play.SetStageFile(lpStageFile);
    play.m_nStage = page.m_nWorldNo;
    play.m_nPart = 1;
    if (rules.bShareLives) {
        // The life in play is counted in again: 3 lives left give 4 at entry.
        play.m_nEntryLives = rules.bInfiniteLives ? UNLIMITED_VALUE : play.m_nLives + 1;
    } else {
        play.m_nEntryLives = rules.nStartLives;
    }
    play.m_nCurEvent = nEvent;
}

LIVESBOX LivesBox(int32_t nLives)
{
    LIVESBOX box;
    if (nLives == UNLIMITED_VALUE) {
        box.nDigits = 1;
        box.strText = "∞";
    } else {
        char sz[16];
        std::snprintf(sz, sizeof(sz), "%d", nLives);
        box.strText = sz;
        box.nDigits = 1;
        // Counts digits without the sign, in 64 bits so that the lowest int32 value can be
        // negated. For 1234 the loop runs three times, giving 4 digits and x = 605 - 64 = 541.
        for (int64_t n = nLives < 0 ? -static_cast<int64_t>(nLives) : nLives; n >= 10; n /= 10) box.nDigits++;
    }
    box.x = 605 - 16 * box.nDigits;
    return box;
}

void MarkerSource(int32_t nFacing, int32_t nCounter, int32_t& sx, int32_t& sy)
{
    switch (nFacing) {
    case MAP_FACE_UP: sx = 64, sy = 64; break;
    case MAP_FACE_LEFT: sx = 64, sy = 96; break;
    case MAP_FACE_RIGHT: sx = 0, sy = 96; break;
    default: sx = 0, sy = 64; break;
    }
    // The second picture lies one cell to the right: facing left at counter 40 gives (96, 96).
    if (nCounter >= MAP_MARKER_FRAMES / 2) sx += MAP_CELL;
}

// ---- cWorldMapLogic ----

bool cWorldMapLogic::Init()
{
    ResetMenuCursor(m_Cursor);
    int32_t* v = m_Cursor.m_lpCurrent->nValue;
    // A stored cell outside the map moves to its edge, such as 25 to 19 on a map 20 wide. The
    // outer max keeps 0 for an empty map.
    v[CURSOR_COLUMN] = std::max(0, std::min(m_Play.m_nMapX, m_Map.m_nWidth - 1));
    v[CURSOR_ROW] = std::max(0, std::min(m_Play.m_nMapY, m_Map.m_nHeight - 1));
    v[CURSOR_X] = MAP_MARKER_X;
    v[CURSOR_Y] = MAP_MARKER_Y;
    // The marker stays fixed on the screen and the map moves, so the scroll can be negative:
    // column 3 gives -6.
    m_nScrollX = v[CURSOR_COLUMN] - MAP_MARKER_COLUMN;
    m_nScrollY = v[CURSOR_ROW] - MAP_MARKER_ROW;
    m_nFacing = m_Play.m_nMapView;
    LookUp();
    // Taken once the cell is final, so a refused move or cancelled confirmation has a valid place
    // to return to.
    m_SavedEntry = *m_Cursor.m_lpCurrent;
    m_nState = WORLDMAP_ENTER;
    m_nSubState = 0;
    return PageIsWorld();
}

bool cWorldMapLogic::ShouldAutoSave(int32_t nPrevScene) const
{
    // 4 is the scene number that Confirm and StartFromEnter set when a stage starts.
    return m_Play.m_bAutoSave && nPrevScene == 4 && m_Play.m_nSlot >= 0 && m_Play.m_nSlot < STORY_SLOTS;
}

// Must follow a change of the marker's cell before the page is read again; otherwise the page
// tests still answer for the old cell.
void cWorldMapLogic::LookUp()
{
    m_nEvent = EventIndexAt(m_Map, Column(), Row());
    m_lpPage = m_nEvent < 0 ? nullptr : ActivePage(m_Map.m_EventList[m_nEvent], m_Play);
}

bool cWorldMapLogic::PageIsWorld() const { return m_lpPage && m_lpPage->m_nType == EVENT_WORLD; }
bool cWorldMapLogic::WorldCleared() const { return m_lpPage && IsWorldCleared(*m_lpPage, m_Play); }
bool cWorldMapLogic::WorldPassable() const { return m_lpPage && IsWorldPassable(*m_lpPage, m_Play); }

void cWorldMapLogic::MoveMapCursor(uint32_t nDir)
{
    int32_t* v = m_Cursor.m_lpCurrent->nValue;
    // The cell is saved before the step, even if the step is then refused. CancelConfirm uses the
    // saved entry, EnterAfterFade the saved cell in the play data.
    if (nDir & (MAPKEY_LEFT | MAPKEY_RIGHT | MAPKEY_UP | MAPKEY_DOWN)) {
        m_Play.m_nSavedMapX = v[CURSOR_COLUMN];
        m_Play.m_nSavedMapY = v[CURSOR_ROW];
        m_SavedEntry = *m_Cursor.m_lpCurrent;
    }
    // One direction is taken per frame, so there are no diagonal steps. The facing changes even
    // when the move is refused.
    if (nDir & MAPKEY_LEFT) {
        m_nFacing = MAP_FACE_LEFT;
        v[CURSOR_COLUMN] = std::max(0, v[CURSOR_COLUMN] - 1);
    } else if (nDir & MAPKEY_RIGHT) {
        m_nFacing = MAP_FACE_RIGHT;
        v[CURSOR_COLUMN] = std::min(m_Map.m_nWidth - 1, v[CURSOR_COLUMN] + 1);
    } else if (nDir & MAPKEY_UP) {
        m_nFacing = MAP_FACE_UP;
        v[CURSOR_ROW] = std::max(0, v[CURSOR_ROW] - 1);
    } else if (nDir & MAPKEY_DOWN) {
        m_nFacing = MAP_FACE_DOWN;
        v[CURSOR_ROW] = std::min(m_Map.m_nHeight - 1, v[CURSOR_ROW] + 1);
    }
    LookUp();
    // An active page overrides the chip, so an event other than a wall can be entered on a blocked
    // chip.
    const bool bRefused = m_lpPage ? m_lpPage->m_nType == EVENT_WALL
                                   : ChipBlocked(m_Map, v[CURSOR_COLUMN], v[CURSOR_ROW]);
    // The lookup is repeated for the restored cell. The scroll has not been touched yet and needs
    // no undoing.
    if (bRefused) {
        *m_Cursor.m_lpCurrent = m_SavedEntry;
        LookUp();
    } else {
        m_nScrollX = v[CURSOR_COLUMN] - MAP_MARKER_COLUMN;
        m_nScrollY = v[CURSOR_ROW] - MAP_MARKER_ROW;
    }
    v[CURSOR_X] = MAP_MARKER_X;
    v[CURSOR_Y] = MAP_MARKER_Y;
}

bool cWorldMapLogic::ShowWorldInfo()
{
    if (!m_lpPage) return false;
    // The stage file is set before the score and ranking are looked up by the stage key.
    m_Play.SetStageFile(m_lpPage->m_strStage.c_str());
    m_nBestScore = m_Play.GetStageScore(m_Play.m_strStageKey);
    // The best score is already updated here, so it does not depend on the ranking switch.
    if (!m_Rules.bRanking) return false;
    LoadRanking(m_Ranking, m_Rules.nGameMode, m_Play.m_strStageKey.c_str());
    m_Play.StepSelection(m_Rules.nGameMode, 0);
    return m_Rules.bStoryRanking && m_Play.m_bRankingView;
}

void cWorldMapLogic::EnterWorld()
{
    // The cell must be read before the push: afterwards Column and Row read the confirmation's
    // entry. LookUp must not run until that entry is popped; m_lpPage keeps the world meanwhile.
    m_Play.m_nMapX = Column();
    m_Play.m_nMapY = Row();
    m_Cursor.Push(0);
    m_nSubState = 0;
    m_nState = WORLDMAP_ENTER_STAGE;
}

MAPSTEP cWorldMapLogic::MapCursor(uint32_t nDir, uint32_t nButtons)
{
    MAPSTEP step;
    MoveMapCursor(nDir);
    step.bCursorSound = true;
    LookUp();
    if (PageIsWorld()) {
        // Score and ranking are fetched only when the world's cell differs from the last one
        // shown, not on every frame.
        if (Column() != m_LastShown.nValue[CURSOR_COLUMN] || Row() != m_LastShown.nValue[CURSOR_ROW]) {
            if (ShowWorldInfo()) step.bRenderPanel = true;
            m_LastShown = *m_Cursor.m_lpCurrent;
        }
        // An impassable world opens the confirmation on arrival without a button. A passable one
        // needs decide and, once cleared, a page that allows replaying.
        const bool bEnter = !WorldPassable() ||
                            ((nButtons & MAPBUTTON_DECIDE) && (m_lpPage->m_bPlayCleared || !WorldCleared()));
        if (bEnter) {
            EnterWorld();
            step.bDraw = false;
            return step;
        }
        RankingButtons(nButtons, step);
    }
    if (nButtons & MAPBUTTON_CANCEL) {
        step.vSounds.push_back(4);
        // Init puts the marker back on this cell at the next visit.
        m_Play.m_nMapX = Column();
        m_Play.m_nMapY = Row();
        m_nSubState = 0;
        m_nNextScene = 2;
        m_nState = WORLDMAP_LEAVE;
        step.bDraw = false;
    }
    return step;
}

void cWorldMapLogic::RankingButtons(uint32_t nButtons, MAPSTEP& step)
{
    if (nButtons & MAPBUTTON_PANEL) {
        if (m_Rules.bStoryRanking) {
            step.vSounds.push_back(6);
            m_Play.m_bRankingView = !m_Play.m_bRankingView;
            step.bRenderPanel = true;
        } else if (m_Play.m_bRankingView) {
            // Without story ranking the button can only close a panel that was left open.
            m_Play.m_bRankingView = 0;
            step.bRenderPanel = true;
        }
    } else if ((nButtons & MAPBUTTON_KIND) && m_Rules.bStoryRanking) {
        // With fewer than two items there is nothing to step to, but the panel is still rendered
        // again.
        if (m_Rules.nRankingItems >= 2) {
            step.vSounds.push_back(6);
            m_Play.StepSelection(m_Rules.nGameMode, 1);
        }
        step.bRenderPanel = true;
    }
}

MAPSTEP cWorldMapLogic::Confirm(uint32_t nDir, uint32_t nButtons, int32_t nMenuLeft)
{
    MAPSTEP step;
    // The substate is left at 0 here; until ConfirmLoaded sets it to 1, each call asks for the
    // load again.
    if (m_nSubState == 0) {
        step.vSounds.push_back(1);
        step.bLoadStage = true;
        step.bDraw = false;
        return step;
    }
    MoveGridCursor(m_Cursor, nDir, nMenuLeft, CONFIRM_Y, 0, CONFIRM_STEP, 1, CONFIRM_TEXTS);
    step.bCursorSound = true;
    if (nButtons & MAPBUTTON_DECIDE) {
        step.vSounds.push_back(1);
        step.bDraw = false;
        // Row 0 starts the stage only if it was loaded; after a failed load it acts like cancel.
        if (m_Cursor.m_lpCurrent->nValue[CURSOR_ROW] == 0 && m_bStageLoaded) {
            // Init reads the facing back from here on the next visit.
            m_Play.m_nMapView = m_nFacing;
            StartStage(m_strLoadedFile);
            m_nSubState = 0;
            m_nNextScene = 4;
            m_nState = WORLDMAP_LEAVE;
        } else {
            CancelConfirm();
        }
        return step;
    }
    if (nButtons & MAPBUTTON_CANCEL) {
        step.vSounds.push_back(2);
        step.bDraw = false;
        CancelConfirm();
        return step;
    }
    RankingButtons(nButtons, step);
    step.bDrawMenu = true;
    return step;
}

void cWorldMapLogic::ConfirmLoaded(bool bLoaded, const std::string& strLoadedFile)
{
    m_bStageLoaded = bLoaded;
    m_strLoadedFile = bLoaded ? strLoadedFile : std::string();
    // Row 1 is preselected, so deciding without moving the cursor cancels.
    m_Cursor.m_lpCurrent->nValue[CURSOR_ROW] = 1;
    m_nSubState = 1;
}

void cWorldMapLogic::CancelConfirm()
{
    // The confirmation's own entry goes; an impassable world puts the marker back on the cell it
    // came from.
    m_Cursor.Pop(1);
    // The pop must come first, so that the marker's entry and not the menu's is overwritten. The
    // page and scroll remain those of the world until the next MoveMapCursor.
    if (!WorldPassable()) *m_Cursor.m_lpCurrent = m_SavedEntry;
    m_nSubState = 0;
    m_nState = WORLDMAP_CURSOR;
}

void cWorldMapLogic::StartStage(const std::string& strLoadedFile)
{
    if (m_lpPage) PrepareStageStart(m_Play, m_Rules, *m_lpPage, m_nEvent, strLoadedFile.c_str());
}

bool cWorldMapLogic::EnterAfterFade()
{
    // The map runs unless an uncleared world below sets the state back.
    m_nState = WORLDMAP_CURSOR;
    if (!PageIsWorld()) return false;
    if (m_Play.m_bGaveUp) {
        // The flag is used up here, so the next entry is treated normally.
        m_Play.m_bGaveUp = 0;
        if (!WorldCleared()) {
            int32_t* v = m_Cursor.m_lpCurrent->nValue;
            v[CURSOR_COLUMN] = m_Play.m_nSavedMapX;
            v[CURSOR_ROW] = m_Play.m_nSavedMapY;
            m_nScrollX = v[CURSOR_COLUMN] - MAP_MARKER_COLUMN;
            m_nScrollY = v[CURSOR_ROW] - MAP_MARKER_ROW;
            LookUp();
        }
        return false;
    }
    if (WorldCleared()) return false;
    // Stays in Enter while the caller loads the stage and reports to StartFromEnter.
    m_nState = WORLDMAP_ENTER;
    return true;
}

bool cWorldMapLogic::StartFromEnter(bool bLoaded, const std::string& strLoadedFile)
{
    if (!bLoaded) return false;
    StartStage(strLoadedFile);
    // The saved cell becomes the world itself, so after a give-up EnterAfterFade leaves the marker
    // here and runs the map instead of starting the stage again.
    m_Play.m_nSavedMapX = Column();
    m_Play.m_nSavedMapY = Row();
    m_nSubState = 0;
    m_nNextScene = 4;
    m_nState = WORLDMAP_LEAVE;
    return true;
}
