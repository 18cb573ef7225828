/*
 * Turns the frame's one-shot buttons into MAPMENUSTEP records for the map menu and carries out the
 * play-data changes they ask for. The input functions change nothing themselves; a step left at
 * its defaults means that no button counted. Opening a sub-menu pushes a cursor entry, and
 * BackToMenu pops it again. Button 1 is tested first, so it wins when both are down.
 */
#include "game/shell/logic/mapmenu_logic.h"

#include "base/strings.h"
#include "game/play/menu_cursor.h"
#include "game/stage/scene/sound_requests.h"
#include "model/system/system.h"

namespace {

// Back to the menu with the sub-menu's cursor entry popped.
MAPMENUSTEP BackToMenu(int32_t nSound)
{
    MAPMENUSTEP step;
    step.nSound = nSound;
    step.nCursor = MAPCURSOR_POP;
    step.nState = MAPMENU_STATE_MENU;
    step.nSubState = 0;
    return step;
}

// A negative slot counts as no slot, and with an empty list no slot passes.
bool SlotInList(int32_t nSlot, int32_t nSlots) { return nSlot >= 0 && nSlot < nSlots; }

}  // namespace

std::vector<int32_t> MapMenuTypes(const cEdSystem& sys)
{
    std::vector<int32_t> types;
    // Stops at the shorter of the list and the known types. A type is a position in the list, not
    // a menu row: with only entry 1 disabled the result is 0, 2, 3, so row 1 stands for type 2.
    for (int32_t i = 0; i < sys.m_MapMenu.Count() && i < MAPMENU_TYPES; i++) {
        if (sys.m_MapMenu[i].m_bEnable) types.push_back(i);
    }
    if (types.empty()) types.push_back(MAPMENU_SAVE);
    return types;
}

std::vector<const char*> MapMenuLabels(const cEdSystem& sys, const std::vector<int32_t>& types)
{
    std::vector<const char*> labels;
    // The pointers lead into the system data's own strings, so the labels must be fetched again
    // after those texts change.
    for (int32_t nType : types) labels.push_back(sys.m_MapMenu[nType].m_strText.c_str());
    return labels;
}

MAPMENUSTEP MapMenuInput(uint16_t nButtons, int32_t nType)
{
    MAPMENUSTEP step;
    if (nButtons & MENU_BUTTON_1) {
        step.nSound = SE_DECIDE;
        // The states from MAPMENU_STATE_SAVE on follow the order of the entry types, so type 3
        // (title) gives 2 + 3 = 5, the quit state. Both enums must keep the same order.
        step.nState = MAPMENU_STATE_SAVE + nType;
        step.nCursor = MAPCURSOR_PUSH;
        step.nPushRow = 0;
    } else if (nButtons & MENU_BUTTON_2) {
        step.nSound = SE_CANCEL;
        step.nState = MAPMENU_STATE_BACK;
    }
    return step;
}

SLOTLISTSTART SlotListStart(int32_t nCurrentSlot, int32_t nSlots)
{
    SLOTLISTSTART start;
    start.nRow = SlotInList(nCurrentSlot, nSlots) ? nCurrentSlot : 0;
    start.nTop = start.nRow;
    // 6 slots give 6 rows, 30 give 10, and a count of zero or below gives 0.
    start.nVisible = nSlots < MAPMENU_SLOTLIST_ROWS ? (nSlots > 0 ? nSlots : 0) : MAPMENU_SLOTLIST_ROWS;
    return start;
}

MAPMENUSTEP SlotListInput(uint16_t nButtons)
{
    MAPMENUSTEP step;
    if (nButtons & MENU_BUTTON_1) {
        step.nSound = SE_DECIDE;
        step.nCursor = MAPCURSOR_PUSH;
        step.nPushRow = 1;
        // Substate 2 is the confirmation; SaveConfirmInput sets it back to 1, the open list.
        step.nSubState = 2;
    } else if (nButtons & MENU_BUTTON_2) {
        step = BackToMenu(SE_CANCEL);
    }
    return step;
}

MAPMENUSTEP SaveConfirmInput(uint16_t nButtons, int32_t nRow)
{
    MAPMENUSTEP step;
    if (nButtons & MENU_BUTTON_1) {
        step.nSound = nRow == 0 ? SE_SAVE : SE_DECIDE;
        step.nAction = nRow == 0 ? MAPACTION_SAVE : MAPACTION_NONE;
    } else if (nButtons & MENU_BUTTON_2) {
        step.nSound = SE_CANCEL;
    } else {
        // Leaves before the shared lines below, which would otherwise pop a cursor entry on every
        // frame without a button.
        return step;
    }
    step.nCursor = MAPCURSOR_POP;
    step.nSubState = 1;
    return step;
}

AUTOSAVESTART AutosaveStart(const cPlayDataBase& play, int32_t nSlots)
{
    AUTOSAVESTART start;
    start.nRow = play.m_bAutoSave ? 0 : 1;
    start.nSubState = SlotInList(play.m_nSlot, nSlots) ? 1 : 2;
    return start;
}

MAPMENUSTEP AutosaveInput(uint16_t nButtons, int32_t nRow)
{
    if (nButtons & MENU_BUTTON_1) {
        MAPMENUSTEP step = BackToMenu(SE_DECIDE);
        step.nAction = nRow == 0 ? MAPACTION_AUTOSAVE_ON : MAPACTION_AUTOSAVE_OFF;
        return step;
    }
    if (nButtons & MENU_BUTTON_2) return BackToMenu(SE_CANCEL);
    return MAPMENUSTEP();
}

MAPMENUSTEP NoSlotNoticeInput(uint16_t nButtons)
{
    if (nButtons & MENU_BUTTON_1) return BackToMenu(SE_DECIDE);
    if (nButtons & MENU_BUTTON_2) return BackToMenu(SE_CANCEL);
    return MAPMENUSTEP();
}

MAPMENUSTEP QuitInput(uint16_t nButtons, int32_t nRow)
{
    if (nButtons & MENU_BUTTON_1) {
        if (nRow != 0) return BackToMenu(SE_DECIDE);
        MAPMENUSTEP step;
        // Unlike the other answers this one leaves the cursor stack alone, because the whole scene
        // is left.
        step.nSound = SE_DECIDE;
        step.nNextScene = 0;
        step.nState = MAPMENU_STATE_LEAVE;
        return step;
    }
    if (nButtons & MENU_BUTTON_2) return BackToMenu(SE_CANCEL);
    return MAPMENUSTEP();
}

int ApplyMapMenuAction(cPlayDataBase& play, cVector<STORYSLOT>& slots, int32_t nAction, int32_t nSlot)
{
    switch (nAction) {
    case MAPACTION_SAVE: {
        if (!SlotInList(nSlot, slots.Count())) return 0;
        // SaveStorySlot works on play itself, so the slot is switched before the call, and both
        // the slot and the save time are put back when it fails.
        const int32_t nOldSlot = play.m_nSlot;
        const SAVETIME oldTime = play.m_SaveTime;
        play.m_nSlot = nSlot;
        if (play.SaveStorySlot(nSlot, slots)) return 1;
        play.m_nSlot = nOldSlot;
        play.m_SaveTime = oldTime;
        return 0;
    }
    case MAPACTION_AUTOSAVE_ON: {
        // A damaged slot file may leave no current slot: then there is nothing to save to.
        if (!SlotInList(play.m_nSlot, slots.Count())) return 0;
        const SAVETIME oldTime = play.m_SaveTime;
        if (!play.SaveStorySlot(play.m_nSlot, slots)) {
            play.m_SaveTime = oldTime;
            return 0;
        }
        // Set only after the save succeeded, so a failed write leaves the switch as it was.
        play.m_bAutoSave = 1;
        return 1;
    }
    case MAPACTION_AUTOSAVE_OFF:
        play.m_bAutoSave = 0;
        return 1;
    }
    // Reached for MAPACTION_NONE and unknown actions, which change nothing.
    return 0;
}

int32_t ScoreDigits(int32_t n)
{
    int32_t nDigits = 1;
    // Counts in 64 bits because the lowest int32_t has no positive counterpart in 32. For 250 the
    // loop sees 250 and 25, then stops at 2: 3 digits. A minus sign is not counted.
    for (int64_t v = n < 0 ? -static_cast<int64_t>(n) : n; v >= 10; v /= 10) nDigits++;
    return nDigits;
}

TOTALSCORELINE TotalScoreLine(const cEdSystem& sys, int32_t bDisplay, int32_t nTotal, int32_t y)
{
    TOTALSCORELINE line = {0, 0, y, 0, ""};
    if (!bDisplay || nTotal <= 0) return line;
    const char* lpLabel = sys.m_TermList[MAPMENU_TEXT_TOTAL].c_str();
    line.bShow = 1;
    // A label of 6 characters and the total 1234 give w = 16 * (6 + 4) = 160 and x = 320 - 80 =
    // 240.
    line.w = 16 * (MenuWidthChars({lpLabel}, 0) + ScoreDigits(nTotal));
    line.x = MAPMENU_CENTRE_X - line.w / 2;
    StrFormat(line.strText, "%s%d", lpLabel, nTotal);
    return line;
}
