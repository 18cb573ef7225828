/*
 * Runs the option menu as a small state machine over the player's options. Init lists the entries;
 * Step clears the cursor once, then hands the frame to Choose in substate 1 or Edit in substate 2.
 * Choosing an entry with a value points m_Edit straight at the option's field, so each step
 * changes the live option and cancelling writes the old value back. The options object must
 * therefore stay in place while an edit is open.
 */
#include "game/shell/logic/option_menu.h"

#include "game/play/menu_cursor.h"
#include "game/play/ranking.h"
#include "model/system/system_items.h"

#include <string>

std::vector<int32_t> ListOptionTypes(const cVector<cEdSystemText>& list)
{
    std::vector<int32_t> types;
    // Rows and types differ once an entry is disabled: without entry 1 alone, row 1 is type 2, the
    // volume. TypeAt translates between them.
    for (int32_t i = 0; i < list.Count() && i < OPTION_TYPES; i++)
        if (list[i].m_bEnable) types.push_back(i);
    if (types.empty()) types.push_back(OPTION_PALETTE);
    return types;
}

std::string OptionValueText(const cOptionData& options, int32_t nType)
{
    switch (nType) {
    case OPTION_PALETTE: return std::to_string(options.m_nPaletteVariant);
    case OPTION_MUSIC: return options.m_bBgm ? "ON" : "OFF";
    case OPTION_VOLUME: return std::to_string(options.m_nVolume);
    case OPTION_RANKING:
        // The mode is used as an index into the name table, so it is checked first.
        if (options.m_nRankingMode < 0 || options.m_nRankingMode >= RANKING_MODES) return "";
        return g_lpRankingModeNames[options.m_nRankingMode];
    case OPTION_NAME: return options.m_strName;
    }
    return "";
}

bool BeginOptionEdit(cOptionData& options, int32_t nType, OPTIONEDIT& edit)
{
    int32_t* lpValue = nullptr;
    int32_t nMax = 0;
    switch (nType) {
    case OPTION_PALETTE:
        lpValue = &options.m_nPaletteVariant;
        nMax = OPTION_PALETTE_VARIANTS - 1;
        break;
    case OPTION_MUSIC:
        lpValue = &options.m_bBgm;
        nMax = 1;
        break;
    case OPTION_VOLUME:
        lpValue = &options.m_nVolume;
        nMax = OPTION_VOLUME_STEPS - 1;
        break;
    case OPTION_RANKING:
        lpValue = &options.m_nRankingMode;
        nMax = OPTION_RANKING_MODES - 1;
        break;
    // The name and back entries have no number to edit; edit stays untouched and Choose handles
    // them itself.
    default: return false;
    }
    edit.nType = nType;
    edit.lpValue = lpValue;
    edit.nMin = 0;
    edit.nMax = nMax;
    edit.nBefore = *lpValue;
    return true;
}

bool StepOptionEdit(OPTIONEDIT& edit, uint32_t nDir)
{
    if (!edit.lpValue) return false;
    int32_t& v = *edit.lpValue;
    if (nDir & 4) {
        v++;
    } else if (nDir & 8) {
        v--;
    } else {
        return false;
    }
    // For a range of 0 to 1, up from 1 reaches 2 and becomes 0, and down from 0 reaches -1 and
    // becomes 1. A value that started outside the range is also brought back inside by its first
    // step.
    if (v < edit.nMin) {
        v = edit.nMax;
    } else if (v > edit.nMax) {
        v = edit.nMin;
    }
    return true;
}

void cOptionMenu::Init(const cVector<cEdSystemText>& list)
{
    m_vTypes = ListOptionTypes(list);
    m_Edit = OPTIONEDIT{};
    m_nSubState = 0;
}

int32_t cOptionMenu::TypeAt(int32_t nRow) const
{
    // An empty list, as before Init, gives type 0.
    if (nRow < 0 || nRow >= static_cast<int32_t>(m_vTypes.size())) return m_vTypes.empty() ? 0 : m_vTypes[0];
    return m_vTypes[static_cast<size_t>(nRow)];
}

OPTIONSTEP cOptionMenu::Step(cHistory& cursor, cOptionData& options, const OPTIONINPUT& in)
{
    if (m_nSubState == 0) {
        // Happens on the first frame after Init or after leaving; the same frame then goes on to
        // Choose and its input counts.
        if (cursor.m_lpCurrent) *cursor.m_lpCurrent = HISTORYENTRY{};
        m_nSubState = 1;
    }
    if (m_nSubState == 1) return Choose(cursor, options, in);
    return Edit(cursor, in);
}

OPTIONSTEP cOptionMenu::Choose(cHistory& cursor, cOptionData& options, const OPTIONINPUT& in)
{
    OPTIONSTEP step;
    // The cursor moves before the buttons are read, so a direction and button 1 in one frame open
    // the new row.
    MoveGridCursor(cursor, in.nDir, OPTION_CURSOR_X, OPTION_TOP_Y, 0, OPTION_ROW_STEP, 1,
                   static_cast<int>(m_vTypes.size()));
    if (in.nDir & (4 | 8)) step.nSound = 0;
    if (in.bDecide) {
        step.nSound = 1;
        const int32_t nType = TypeAt(cursor.m_lpCurrent ? cursor.m_lpCurrent->nValue[CURSOR_ROW] : 0);
        if (BeginOptionEdit(options, nType, m_Edit)) {
            cursor.Push(0);
            m_nSubState = 2;
        } else if (nType == OPTION_NAME) {
            step.bNameEntry = 1;
            step.bRender = 1;
        } else if (nType == OPTION_BACK) {
            step.bLeave = 1;
            // Makes the next visit start with a cleared cursor.
            m_nSubState = 0;
        }
        return step;
    }
    if (in.bCancel) {
        step.nSound = 2;
        step.bLeave = 1;
        m_nSubState = 0;
    }
    return step;
}

OPTIONSTEP cOptionMenu::Edit(cHistory& cursor, const OPTIONINPUT& in)
{
    OPTIONSTEP step;
    if (StepOptionEdit(m_Edit, in.nDir)) {
        step.nApplyType = m_Edit.nType;
        step.bRender = 1;
    }
    if (in.nDir & (4 | 8)) step.nSound = 0;
    if (in.bDecide) {
        step.nSound = 1;
        // Removes the entry that Choose pushed, which brings back the cursor on the edited row.
        cursor.Pop(1);
        m_nSubState = 1;
    } else if (in.bCancel) {
        step.nSound = 2;
        if (m_Edit.lpValue) *m_Edit.lpValue = m_Edit.nBefore;
        // Set even if nothing was stepped this frame, so that the scene applies the restored value
        // in place of the last one tried.
        step.nApplyType = m_Edit.nType;
        cursor.Pop(1);
        m_nSubState = 1;
        step.bRender = 1;
    }
    return step;
}
