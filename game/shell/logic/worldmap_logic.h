// The world map of the story mode, without a window: which page of an event is active, cleared and
// passable worlds, the marker's walk over the cells with its facing and refused moves, the world
// information shown under the marker, the lives a world is entered with, and each state's decision
// on the frame's input (sounds, next state or scene, play-data changes). The Win32 scene
// (game/shell/scene_worldmap.h) draws and carries the decisions out.
#pragma once
#include "base/history.h"

#include <cstdint>
#include <string>
#include <vector>

class cEdWorldMap;
class cEdWorldEvent;
class cEdWorldEventPage;
class cPlayDataBase;
class cRankingSet;

// Facing of the marker (the play data's map view value keeps it between visits).
enum { MAP_FACE_DOWN = 0, MAP_FACE_UP = 1, MAP_FACE_LEFT = 2, MAP_FACE_RIGHT = 3 };
// The marker stands on visible cell (9, 7), drawn at (288, 224); the screen shows 20 x 15 cells.
enum {
    MAP_CELL = 32,
    MAP_MARKER_COLUMN = 9,
    MAP_MARKER_ROW = 7,
    MAP_MARKER_X = MAP_MARKER_COLUMN * MAP_CELL,
    MAP_MARKER_Y = MAP_MARKER_ROW * MAP_CELL,
    MAP_VISIBLE_COLUMNS = 20,
    MAP_VISIBLE_ROWS = 15,
    MAP_MARKER_FRAMES = 80,  // the marker's two pictures alternate every 40 frames
};
// Input bits of the conditioned frame input.
enum { MAPKEY_LEFT = 1, MAPKEY_RIGHT = 2, MAPKEY_UP = 4, MAPKEY_DOWN = 8 };
enum { MAPBUTTON_DECIDE = 1, MAPBUTTON_CANCEL = 2, MAPBUTTON_PANEL = 4, MAPBUTTON_KIND = 8 };
// States of the scene.
enum { WORLDMAP_ENTER = 0, WORLDMAP_CURSOR = 1, WORLDMAP_ENTER_STAGE = 2, WORLDMAP_LEAVE = 3 };
// The confirmation menu: centred on x 304 at y 260, rows 16 apart, system texts 10 and 11.
enum { CONFIRM_CENTRE_X = 304, CONFIRM_Y = 260, CONFIRM_STEP = 16, CONFIRM_FIRST_TEXT = 10, CONFIRM_TEXTS = 2 };

// The comparison of an appearance condition, common variable on the left: 0 equal, 1 not equal,
// 2 greater or equal, 3 less or equal, 4 greater, 5 less; any other operator never holds.
bool CompareEventVariable(int32_t nVariable, int32_t nOperator, int32_t nValue);
// The index of the first page whose appearance conditions all hold, or -1 (the event is then
// invisible and blocks nothing).
int32_t ActivePageIndex(const cEdWorldEvent& event, const cPlayDataBase& play);
// The same page, or null.
const cEdWorldEventPage* ActivePage(const cEdWorldEvent& event, const cPlayDataBase& play);
// The page's world number has its clear flag set (number 0: flag 0, which a new game sets).
bool IsWorldCleared(const cEdWorldEventPage& page, const cPlayDataBase& play);
// Passable without clearing it, or cleared.
bool IsWorldPassable(const cEdWorldEventPage& page, const cPlayDataBase& play);
// The index of the first placed event on the cell, or -1.
int32_t EventIndexAt(const cEdWorldMap& map, int32_t x, int32_t y);

// What the scene takes from the system data and the scene manager.
struct WORLDMAPRULES {
    int32_t bRanking = 0;        // the game mode's ranking switch chosen at the title
    int32_t bStoryRanking = 0;   // story mode's ranking switch
    int32_t nRankingItems = 0;   // ranking items enabled for the game mode (CountEnabledEntries)
    int32_t nGameMode = 0;
    int32_t bShareLives = 0;     // the lives are shared by the whole story
    int32_t bInfiniteLives = 0;  // story mode has unlimited lives
    int32_t nStartLives = 0;     // story mode's initial lives
    int32_t bShowLives = 0;      // the map shows the lives
    int32_t bHighScore = 0;      // the map shows the best score
};

// Sets the play data for entering a world: the loaded stage file as the stage file, the world
// number as the stage number, part number 1, the lives at entry (shared lives: the lives + 1, or 999999
// when unlimited; else the story's initial lives) and the event as the current world event.
void PrepareStageStart(cPlayDataBase& play, const WORLDMAPRULES& rules, const cEdWorldEventPage& page,
                       int32_t nEvent, const char* lpStageFile);

// The lives box of the map: the number of decimal digits (one for 999999), its left x 605 - 16 i,
// and the text ("∞" for 999999, else the number).
struct LIVESBOX {
    int32_t nDigits;
    int32_t x;
    std::string strText;
};
LIVESBOX LivesBox(int32_t nLives);
// Source of the marker's picture in bmp\Accessory.bmp by facing and frame counter (0 .. 79).
void MarkerSource(int32_t nFacing, int32_t nCounter, int32_t& sx, int32_t& sy);

// The effects a state's frame asks of the platform side.
struct MAPSTEP {
    std::vector<int32_t> vSounds;  // system sounds, in order
    bool bCursorSound = false;     // the cursor sound for the frame's direction word
    bool bRenderPanel = false;     // render the ranking panel again
    bool bLoadStage = false;       // load the page's start stage for play (the confirmation opens)
    bool bDraw = true;             // draw a frame with the world information
    bool bDrawMenu = false;        // draw the confirmation menu and its cursor
};

// The scene's state without the window: the cursor (the top entry of the menu cursor stack is the
// marker's cell), the scroll, the event and page under the marker, the facing, the entry saved
// before the last move, the last cell whose information was shown and the shown best score.
class cWorldMapLogic {
public:
    cWorldMapLogic(cHistory& cursor, cEdWorldMap& map, cPlayDataBase& play, cRankingSet& ranking,
                   const WORLDMAPRULES& rules)
        : m_Cursor(cursor), m_Map(map), m_Play(play), m_Ranking(ranking), m_Rules(rules)
    {
    }

    // The set-up of the scene's first frame: one cursor entry on the play data's map cursor, the
    // scroll, the stored facing, the event under the marker, the saved entry. True when the page
    // under the marker is a world (its information is then shown).
    bool Init();
    // Autosave is on, the map comes back from a stage and a current slot exists.
    bool ShouldAutoSave(int32_t nPrevScene) const;

    // Looks up the event under the marker and its active page.
    void LookUp();
    // Moves the marker one cell by the direction word (left, right, up, down in that priority):
    // any direction saves the cell in the play data and the entry in the scene first; the move
    // turns the marker and is refused (back to the saved entry) by an obstacle page or, without
    // an active page, an impassable chip. Otherwise the scroll follows.
    void MoveMapCursor(uint32_t nDir);
    // Stores the page's start stage as the stage file and the stage's best score; with the
    // ranking on it loads the stage's ranking and normalises the ranking kind. True when the
    // panel is to be rendered again (it is shown).
    bool ShowWorldInfo();
    bool PageIsWorld() const;
    bool WorldCleared() const;
    bool WorldPassable() const;

    // The map cursor state (1), one frame.
    MAPSTEP MapCursor(uint32_t nDir, uint32_t nButtons);
    // Buttons 3 and 4: the ranking panel switch and the ranking kind.
    void RankingButtons(uint32_t nButtons, MAPSTEP& step);
    // The confirmation (state 2): substate 0 opens it (decide sound, load the stage), then the
    // caller reports the load with ConfirmLoaded; substate 1 runs the menu. nMenuLeft is the
    // menu's left x.
    MAPSTEP Confirm(uint32_t nDir, uint32_t nButtons, int32_t nMenuLeft);
    void ConfirmLoaded(bool bLoaded, const std::string& strLoadedFile);
    // Enter (state 0) once the fade is complete: after a give-up the marker goes back to the saved
    // cell (an uncleared world) and the map runs; an uncleared world under the marker asks for its
    // stage to be loaded (true); otherwise the map runs.
    bool EnterAfterFade();
    // The stage of the world under the marker was loaded (or not) by Enter: on success the stage
    // starts without the map being shown (true), else false (the Game closes).
    bool StartFromEnter(bool bLoaded, const std::string& strLoadedFile);

    int32_t Column() const { return m_Cursor.m_lpCurrent->nValue[0]; }
    int32_t Row() const { return m_Cursor.m_lpCurrent->nValue[1]; }
    const cEdWorldEventPage* Page() const { return m_lpPage; }

    cHistory& m_Cursor;
    cEdWorldMap& m_Map;
    cPlayDataBase& m_Play;
    cRankingSet& m_Ranking;
    WORLDMAPRULES m_Rules;

    int32_t m_nState = WORLDMAP_ENTER;
    int32_t m_nSubState = 0;
    int32_t m_nNextScene = -1;  // set when the state hands over to Leave
    int32_t m_nScrollX = 0;
    int32_t m_nScrollY = 0;
    int32_t m_nEvent = -1;
    const cEdWorldEventPage* m_lpPage = nullptr;
    int32_t m_nFacing = MAP_FACE_DOWN;
    HISTORYENTRY m_SavedEntry = {};
    HISTORYENTRY m_LastShown = {};
    int32_t m_nBestScore = 0;
    bool m_bStageLoaded = false;
    std::string m_strLoadedFile;

private:
    void EnterWorld();
    void CancelConfirm();
    void StartStage(const std::string& strLoadedFile);
};
