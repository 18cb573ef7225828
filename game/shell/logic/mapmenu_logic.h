// The map menu's rules without a window: which entries it lists, what each of its states does
// with the frame's one-shot buttons (sound, next state, cursor entry, play-data change), where the
// slot list opens, and the changes of the play data that saving and the autosave switch make.
#pragma once
#include "game/play/play_data.h"

#include <cstdint>
#include <string>
#include <vector>

class cEdSystem;

// Entry types of the map menu (the position in the system data's map-menu list).
enum { MAPMENU_SAVE = 0, MAPMENU_AUTOSAVE = 1, MAPMENU_BACK = 2, MAPMENU_TITLE = 3, MAPMENU_TYPES = 4 };

// States of the map menu scene.
enum {
    MAPMENU_STATE_ENTER = 0,
    MAPMENU_STATE_MENU = 1,
    MAPMENU_STATE_SAVE = 2,
    MAPMENU_STATE_AUTOSAVE = 3,
    MAPMENU_STATE_BACK = 4,
    MAPMENU_STATE_QUIT = 5,
    MAPMENU_STATE_LEAVE = 6,
};

// Fixed places of the map menu.
enum {
    MAPMENU_X = 264,
    MAPMENU_Y = 192,
    MAPMENU_TOTAL_Y = 260,
    MAPMENU_SLOTLIST_X = 152,
    MAPMENU_SLOTLIST_Y = 160,
    MAPMENU_SLOTLIST_ROWS = 10,
    MAPMENU_SAVECONFIRM_Y = 400,
    MAPMENU_AUTOSAVE_Y = 224,
    MAPMENU_NOTICE_Y = 232,
    MAPMENU_QUIT_Y = 224,
    MAPMENU_CENTRE_X = 320,
};

// System texts of the map menu.
enum {
    MAPMENU_TEXT_TOTAL = 4,
    MAPMENU_TEXT_SAVE = 12,   // and 13
    MAPMENU_TEXT_AUTOSAVE = 14,  // and 15
    MAPMENU_TEXT_NO_SLOT = 16,
    MAPMENU_TEXT_QUIT = 17,   // and 18
};

// What a menu state does with the cursor stack.
enum { MAPCURSOR_KEEP = 0, MAPCURSOR_PUSH = 1, MAPCURSOR_POP = 2 };
// The play-data change of a map menu decision.
enum { MAPACTION_NONE = 0, MAPACTION_SAVE = 1, MAPACTION_AUTOSAVE_ON = 2, MAPACTION_AUTOSAVE_OFF = 3 };

// One frame's decision of a menu state. The scene plays the sound, then makes the play-data
// change, then changes the cursor stack, then the state and substate.
struct MAPMENUSTEP {
    int32_t nSound = -1;       // system sound, -1 none
    int32_t nAction = MAPACTION_NONE;
    int32_t nCursor = MAPCURSOR_KEEP;
    int32_t nPushRow = 0;      // row of a pushed cursor entry
    int32_t nState = -1;       // next state, -1 unchanged
    int32_t nSubState = -1;    // next substate, -1 unchanged
    int32_t nNextScene = -1;   // the manager's next scene, -1 unchanged
};

// The types of the enabled map-menu entries in list order; the save entry alone when none is
// enabled.
std::vector<int32_t> MapMenuTypes(const cEdSystem& sys);
// The labels of those entries.
std::vector<const char*> MapMenuLabels(const cEdSystem& sys, const std::vector<int32_t>& types);

// The menu: button 1 opens the state of the type under the cursor with a cleared cursor entry
// pushed; button 2 goes back to the map.
MAPMENUSTEP MapMenuInput(uint16_t nButtons, int32_t nType);

// Where the save list opens: the cursor on the current slot (the first slot when there is none or
// it lies outside the list), the first visible row on the cursor row, at most 10 rows shown.
struct SLOTLISTSTART {
    int32_t nRow;
    int32_t nTop;
    int32_t nVisible;
};
SLOTLISTSTART SlotListStart(int32_t nCurrentSlot, int32_t nSlots);
// The save list: button 1 asks for the confirmation (a pushed entry on "cancel", row 1); button 2
// closes the list.
MAPMENUSTEP SlotListInput(uint16_t nButtons);
// The confirmation under the list: button 1 on row 0 saves to the chosen slot (sound 5); every
// answer pops the confirmation and the list stays open.
MAPMENUSTEP SaveConfirmInput(uint16_t nButtons, int32_t nRow);

// Where the autosave state starts: the choice with its cursor on the switch's setting (row 0 on,
// 1 off), or the missing-slot notice (substate 2) when the play data has no slot of the list.
struct AUTOSAVESTART {
    int32_t nRow;
    int32_t nSubState;
};
AUTOSAVESTART AutosaveStart(const cPlayDataBase& play, int32_t nSlots);
// The autosave choice: button 1 switches on (saving first) on row 0, off on row 1; button 1 or 2
// goes back to the menu.
MAPMENUSTEP AutosaveInput(uint16_t nButtons, int32_t nRow);
// The missing-slot notice: either button goes back to the menu.
MAPMENUSTEP NoSlotNoticeInput(uint16_t nButtons);
// The quit confirmation: button 1 on row 0 goes to the title; otherwise back to the menu.
MAPMENUSTEP QuitInput(uint16_t nButtons, int32_t nRow);

// The play-data change of a decision. Saving makes nSlot the current slot and writes the slot file
// (SaveStorySlot); switching autosave on saves to the current slot first. A save that fails, a
// slot outside the list or no current slot change nothing of the play data (current slot, save
// time, switch). 1 when the change was made.
int ApplyMapMenuAction(cPlayDataBase& play, cVector<STORYSLOT>& slots, int32_t nAction, int32_t nSlot);

// The total score line of a menu: "%s%d" of system text 4 and the total, a box 16 dots per
// character (the text's characters and the digits) centred on x 320. Not shown while the total
// is 0 or below or the mode's total-score display is off.
struct TOTALSCORELINE {
    int32_t bShow;
    int32_t x, y, w;
    std::string strText;
};
TOTALSCORELINE TotalScoreLine(const cEdSystem& sys, int32_t bDisplay, int32_t nTotal, int32_t y);
// Digits of a non-negative number (1 for 0).
int32_t ScoreDigits(int32_t n);
