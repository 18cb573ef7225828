/*
 * Works out how the status condition dialog should look for a given set of choices, without
 * touching a window. The left and right sides each resolve to a variable list or none, and the
 * view derives its enables from that. A second rule takes the value range from the left side's
 * status row and names the edits it applies to. The last two functions supply the state names and
 * then the value names of a chosen state, each with the number its first row stands for.
 */
#include "editor/entries/status_cond_rules.h"

#include "model/flow/vocabulary.h"

namespace {

enum { RIGHT_CONST = 0, RIGHT_RANDOM = 1, RIGHT_STATUS = 2, RIGHT_VAR = 3 };
// The character status row of the mark number: a condition compares it down to -121, two below
// what an operation on it may add or set.
enum { CHARA_STATUS_MARK = 7, COND_MARK_MIN = -121 };
// The first character state offered ("消滅" is not).
enum { FIRST_OFFERED_CHARA_STATE = 1 };

// Scope 1 is the stage; every other value falls back to the common variables.
int32_t ScopeVars(int32_t nScope) { return nScope == 1 ? SCOND_VARS_STAGE : SCOND_VARS_COMMON; }

// The system subject is excluded first because its item numbers count a different list, where the
// number of CHARA_STATUS_VAR does not mean a character's variable.
int32_t StatusSideVars(int32_t nSubject, int32_t nItem)
{
    return nSubject != SCOND_SUBJECT_SYSTEM && nItem == CHARA_STATUS_VAR ? SCOND_VARS_CHARA : SCOND_VARS_NONE;
}

}  // namespace

// An id that is not in the list reads as disabled, the same as one listed as off.
bool STATUSCONDVIEW::IsEnabled(uint16_t nId) const
{
    for (const CTRLENABLE& ctrl : vCtrls)
        if (ctrl.nId == nId) return ctrl.bEnable;
    return false;
}

// The type decides which arguments count: the scope for a variable, the subject and item for a
// status. Values left over in the other controls have no effect.
int32_t StatusCondLeftVars(int32_t nType, int32_t nSubject, int32_t nItem, int32_t nScope)
{
    if (nType == SCOND_LEFT_VAR) return ScopeVars(nScope);
    if (nType == SCOND_LEFT_STATUS) return StatusSideVars(nSubject, nItem);
    return SCOND_VARS_NONE;
}

int32_t StatusCondRightVars(int32_t nType, int32_t nSubject, int32_t nItem, int32_t nScope)
{
    if (nType == RIGHT_VAR) return ScopeVars(nScope);
    if (nType == RIGHT_STATUS) return StatusSideVars(nSubject, nItem);
    return SCOND_VARS_NONE;
}

STATUSCONDVIEW StatusCondView(const STATUSCONDSTATE& s)
{
    STATUSCONDVIEW view;
    const bool bLeftVar = s.nLeftType == SCOND_LEFT_VAR;
    view.nLeftVars = StatusCondLeftVars(s.nLeftType, s.nLeftSubject, s.nLeftItem, s.nLeftScope);
    view.nRightVars = StatusCondRightVars(s.nRightType, s.nRightSubject, s.nRightItem, s.nRightScope);
    // Both states are listed for each control, so applying the view also switches off what an
    // earlier choice enabled. The variable combo follows the resolved list and not the type: a
    // character status on the CHARA_STATUS_VAR row enables it while scope and rename stay off.
    view.vCtrls = {
        {IDC_SCOND_LEFT_TYPE, true},
        {IDC_SCOND_LEFT_SUBJECT, !bLeftVar},
        {IDC_SCOND_LEFT_ITEM, !bLeftVar},
        {IDC_SCOND_LEFT_SCOPE, bLeftVar},
        {IDC_SCOND_LEFT_VAR, view.nLeftVars != SCOND_VARS_NONE},
        {IDC_SCOND_LEFT_RENAME, bLeftVar},
        {IDC_SCOND_RIGHT_TYPE, true},
        {IDC_SCOND_CONST, s.nRightType == RIGHT_CONST},
        {IDC_SCOND_RAND_MIN, s.nRightType == RIGHT_RANDOM},
        {IDC_SCOND_RAND_MAX, s.nRightType == RIGHT_RANDOM},
        {IDC_SCOND_RIGHT_SUBJECT, s.nRightType == RIGHT_STATUS},
        {IDC_SCOND_RIGHT_ITEM, s.nRightType == RIGHT_STATUS},
        {IDC_SCOND_RIGHT_SCOPE, s.nRightType == RIGHT_VAR},
        {IDC_SCOND_RIGHT_VAR, view.nRightVars != SCOND_VARS_NONE},
        {IDC_SCOND_RIGHT_RENAME, s.nRightType == RIGHT_VAR},
        {IDC_SCOND_COMPARE, true},
    };
    return view;
}

STATUSCONDRANGE StatusCondRange(int32_t nSubject, int32_t nItem)
{
    const int32_t nRows = nSubject == SCOND_SUBJECT_SYSTEM ? SYSTEM_VALUE_COUNT : CHARA_STATUS_COUNT;
    // An item outside its subject's list gets the full value range without percent. The table read
    // below is the character one for both subjects, so SYSTEM_VALUE_COUNT must not exceed its
    // rows.
    if (nItem < 0 || nItem >= nRows) return {SCOND_VALUE_MIN, SCOND_VALUE_MAX, false};
    // A system value compares as the character status of its row.
    const STATUSITEM& row = CharaStatusTable[nItem];
    STATUSCONDRANGE range = {row.nOperandMin, row.nOperandMax, row.bPercentOfMax != 0};
    if (nItem == CHARA_STATUS_MARK) range.nMin = COND_MARK_MIN;
    return range;
}

STATUSCONDRANGERULE StatusCondRangeRule(const STATUSCONDSTATE& s)
{
    // Stands as it is when the left side is not a status: full range, no edits to limit, and the
    // percent setting left alone.
    STATUSCONDRANGERULE rule = {{SCOND_VALUE_MIN, SCOND_VALUE_MAX, false}, {}, SCOND_PERCENT_KEEP};
    if (s.nLeftType != SCOND_LEFT_STATUS) return rule;
    rule.range = StatusCondRange(s.nLeftSubject, s.nLeftItem);
    // Only the edits in use for the right type are named. A status or variable on the right leaves
    // the list empty, yet the percent setting still follows the left status.
    if (s.nRightType == RIGHT_CONST)
        rule.vEdits = {IDC_SCOND_CONST};
    else if (s.nRightType == RIGHT_RANDOM)
        rule.vEdits = {IDC_SCOND_RAND_MIN, IDC_SCOND_RAND_MAX};
    rule.nPercent = rule.range.bPercent ? SCOND_PERCENT_ON : SCOND_PERCENT_OFF;
    return rule;
}

STATUS2LIST Status2States(int32_t nSubject)
{
    STATUS2LIST list;
    if (nSubject == SCOND_SUBJECT_SYSTEM) {
        list.nFirst = 0;
        // A state without a name still adds an empty row, which keeps each later row at its state
        // number.
        for (const STATEITEM& state : ScrollStateTable) list.vNames.emplace_back(state.lpName ? state.lpName : "");
    } else {
        list.nFirst = FIRST_OFFERED_CHARA_STATE;
        for (int32_t i = FIRST_OFFERED_CHARA_STATE; i < CHARA_STATE_COUNT; i++)
            list.vNames.emplace_back(CharaStateTable[i].lpName);
    }
    return list;
}

// Takes the state number, not the combo row: the first row offered for a character is state 1.
// State 0 of a character, like any number out of range, gives an empty list.
STATUS2LIST Status2Values(int32_t nSubject, int32_t nState)
{
    STATUS2LIST list = {{}, 0};
    const STATEITEM* lpState = nullptr;
    if (nSubject == SCOND_SUBJECT_SYSTEM) {
        if (nState >= 0 && nState < SCROLL_STATE_COUNT) lpState = &ScrollStateTable[nState];
    } else if (nState >= FIRST_OFFERED_CHARA_STATE && nState < CHARA_STATE_COUNT) {
        lpState = &CharaStateTable[nState];
    }
    if (!lpState) return list;
    // Row r of the list stands for the value nFirst + r, so the caller has to add nFirst when
    // reading the combo and subtract it when selecting.
    list.nFirst = lpState->nFirst;
    for (const char* lpName : lpState->vValueNames) list.vNames.emplace_back(lpName);
    return list;
}
