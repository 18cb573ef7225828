// The title menu's plain logic: which entries it lists, where its cursor starts, the size and place
// of its menu box, and what each state decides on the conditioned input (the sound, the next
// state or scene, what happens to the play data). The scene class draws and makes the requests
// through cTitleRequests; everything else happens here.
#pragma once
#include "base/containers.h"
#include "base/history.h"
#include "game/play/play_data.h"

#include <cstdint>
#include <vector>

class cEdSystem;
class cSceneManager;

// The title entries; an entry's row in the system data's title list is its type.
enum {
    TITLE_NEW = 0,
    TITLE_CONTINUE = 1,
    TITLE_CHALLENGE = 2,
    TITLE_FREE = 3,
    TITLE_REPLAY = 4,
    TITLE_OPTION = 5,
    TITLE_EXIT = 6,
    TITLE_TYPES = 7,
};

// The title scene's states.
enum { TITLE_STATE_ENTER = 0, TITLE_STATE_MAIN = 1, TITLE_STATE_SLOTS = 2, TITLE_STATE_LEAVE = 3 };

// Places of the menu and of the slot list, rows of the slot list, the height of a menu row.
enum {
    TITLE_MENU_X = 192,
    TITLE_MENU_Y = 240,
    TITLE_MENU_ROW = 32,
    TITLE_SLOT_X = 152,
    TITLE_SLOT_Y = 160,
    TITLE_SLOT_ROW = 16,
    TITLE_SLOT_ROWS = 10,
    TITLE_PICTURE_CENTRE = 288,
};

// What the title asks of the program around it.
class cTitleRequests {
public:
    virtual ~cTitleRequests() = default;
    virtual void PlaySystemSound(int32_t nSound) = 0;
    // The cursor sound when the direction word holds a direction of the axes (1 horizontal,
    // 2 vertical, 3 both).
    virtual void PlayCursor(uint32_t nDir, int32_t nAxes) = 0;
    // The stage file chooser; 1 when a stage was chosen and loaded for free play.
    virtual int32_t ChooseStageFile() = 0;
    // The replay chooser; 1 when a replay was chosen and loaded into buffer 0.
    virtual int32_t ChooseReplayFile() = 0;
    // Asks the Game to close.
    virtual void CloseGame() = 0;
};

// The types whose title entries are enabled, in list order; the single type 0 when none is.
std::vector<int32_t> ListTitleEntries(const cEdSystem& sys);
// The labels of the listed types.
std::vector<const char*> TitleLabels(const cEdSystem& sys, const std::vector<int32_t>& vTypes);
// The row of the listed type nStartType; 0 when it is not listed.
int32_t TitleStartRow(const std::vector<int32_t>& vTypes, int32_t nStartType);
// Left x of the menu: 192, or with the picture menu 288 - picture width / 2.
int32_t TitleMenuX(int32_t bPicture, int32_t nPictureWidth);

struct TITLEMENUSIZE {
    int32_t nWidth;
    int32_t nHeight;
};
// The menu surface: picture width + 32 (picture menu) or 32 x the widest label's characters + 34
// wide, 32 x listed entries + 2 high.
TITLEMENUSIZE TitleMenuSize(int32_t bPicture, int32_t nPictureWidth, const std::vector<const char*>& labels);

// A story game from the beginning: the play data reset, the world map's start cell, lap 0, the
// story lives (999999 at entry and now when unlimited, else the start lives at entry and one
// fewer now).
void NewGame(cPlayDataBase& data);
// A challenge without a save: the play data reset and one {0, 0} record per challenge world.
void FreshChallenge(cPlayDataBase& data, int32_t nWorlds);
// Loads story slot nSlot for play with the story lives rule; 0 (the record as it was) when the
// file cannot be opened or read.
int32_t LoadSlotForPlay(cPlayDataBase& data, int32_t nSlot);

// What the title's states work on.
struct TITLECONTEXT {
    cSceneManager& Manager;
    cPlayDataBase& Data;
    const cEdSystem& System;
    cHistory& Cursor;
    cVector<STORYSLOT>& Slots;
    cTitleRequests& Requests;
};

// The title menu: its listed entries, its place and the window of the slot list.
class cTitleMenu {
public:
    // The list, the cursor on the row of the entry chosen last time, the menu's left x.
    void Setup(const cEdSystem& sys, cHistory& cursor, int32_t nStartType, int32_t bPicture, int32_t nPictureWidth);
    // One frame of the main menu on the conditioned input; sets the scene's state. True when the
    // menu is to be drawn (no decision this frame).
    bool MainMenu(TITLECONTEXT& c, uint32_t nDir, uint32_t nButton, int32_t& nState, int32_t& nSubState);
    // Decides the entry of type nType (button 1 on it); sets the scene's state.
    void Decide(TITLECONTEXT& c, int32_t nType, int32_t& nState, int32_t& nSubState);
    // One frame of the slot list; true when the list is to be drawn.
    bool SlotMenu(TITLECONTEXT& c, uint32_t nDir, uint32_t nButton, int32_t& nState, int32_t& nSubState);

    int32_t Count() const { return static_cast<int32_t>(m_vTypes.size()); }
    // The type under the cursor (type 0 for a row outside the list).
    int32_t TypeAt(int32_t nRow) const;

    std::vector<int32_t> m_vTypes;
    int32_t m_nMenuX = TITLE_MENU_X;
    int32_t m_nMenuY = TITLE_MENU_Y;
    int32_t m_nSlotTop = 0;
    int32_t m_nSlotRows = 0;
};
