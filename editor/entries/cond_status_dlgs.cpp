/*
 * Implements the two status condition dialogs, whose lists depend on what other combos show. The
 * constructors build the rows the stored condition needs and bind the controls to its fields;
 * after that each run of the rules compares the rows needed now with those shown and refills only
 * where they differ. In the first dialog the rules go from subject to item list, then to variable
 * list, enabled controls and number range. In the second they go from subject to state to value.
 * The combos are bound to row vectors held by the dialog, so those vectors must change together
 * with the combos, as Refill does.
 */
#include "editor/entries/cond_status_dlgs.h"

#include "base/choice_names.h"
#include "model/flow/vocabulary.h"

#include <utility>

namespace {

enum { ITEMS_CHARA = 0, ITEMS_SYSTEM = 1 };

// Every subject except the system shares the character items, so a change between two such
// subjects needs no new list.
int32_t ItemSetOf(int32_t nSubject) { return nSubject == SCOND_SUBJECT_SYSTEM ? ITEMS_SYSTEM : ITEMS_CHARA; }

void MakeItemNames(std::vector<std::string>& vNames, int32_t nItemSet)
{
    vNames.clear();
    if (nItemSet == ITEMS_SYSTEM)
        for (const STATUSITEM& item : SystemValueTable) vNames.emplace_back(item.lpName);
    else
        for (const STATUSITEM& item : CharaStatusTable) vNames.emplace_back(item.lpName);
}

// The rows of a variable combo's list; a list of no variables (SCOND_VARS_NONE) gives none.
void MakeVarRows(std::vector<std::string>& vNames, int32_t nVars)
{
    vNames.clear();
    // CharaVarNames has no count; an empty text ends it, and the loop stops there.
    if (nVars == SCOND_VARS_CHARA)
        for (const char* const* p = CharaVarNames; **p; p++) vNames.emplace_back(*p);
    else if (nVars == SCOND_VARS_COMMON)
        cCondKindDlg::MakeVarNames(vNames, COND_VAR_COMMON);
    else if (nVars == SCOND_VARS_STAGE)
        cCondKindDlg::MakeVarNames(vNames, COND_VAR_STAGE);
}

// Gives a combo new rows whose first row stands for nFirst, keeping its value where a row has it.
template <class T>
void Refill(cCtrlCombo<T>& combo, std::vector<std::string>& vRows, std::vector<std::string> vNew, int32_t nFirst)
{
    // The value has to be read before the rows and the offset change, because it depends on both.
    // With first value 1 the third row means 3; the same row after a change to first value 0 would
    // mean 2.
    const T cur = combo.GetCurData();
    vRows = std::move(vNew);
    // Set before SetCurData, which needs the new offset to find the row of the old value.
    combo.m_nOffset = nFirst;
    combo.SetStrings(vRows);
    combo.SetCurData(cur);
    combo.Adjust();
}

}  // namespace

// ---- status ----

cStatusCondDlg::cStatusCondDlg(uint16_t nResourceId, cWnd* lpOwner, int32_t nKind, const EDITDLGDATA* lpData,
                               cWndList* lpWndList, HWND hOwnerCtrl, int32_t bCenter)
    : cCondKindDlg(nResourceId, lpOwner, nKind, lpData, lpWndList, hOwnerCtrl, bCenter)
{
    cEdCondition* lpCond = Condition();
    // Without a condition there are no fields to bind; OnInit then closes the dialog before it
    // shows.
    if (!lpCond) return;
    // These defaults go straight into the condition, ahead of the list choice and the binding, so
    // the controls are first filled with them.
    if (IsNew()) {
        lpCond->m_nVar = SCOND_NEW_VAR;
        lpCond->m_nRightVar = SCOND_NEW_VAR;
    }
    // The lists the stored condition needs; a variable combo that lists nothing yet shows the
    // character variables until its side needs another list.
    m_nLeftItemSet = ItemSetOf(lpCond->m_nLeftTarget);
    m_nRightItemSet = ItemSetOf(lpCond->m_nRightTarget);
    MakeItemNames(m_vLeftItems, m_nLeftItemSet);
    MakeItemNames(m_vRightItems, m_nRightItemSet);
    // The same four choices decide the list here and in the rules later: type, subject, item and
    // scope of one side.
    m_nLeftVars = StatusCondLeftVars(lpCond->m_nLeftType, lpCond->m_nLeftTarget, lpCond->m_nLeftItem,
                                     lpCond->m_nLeftScope);
    m_nRightVars = StatusCondRightVars(lpCond->m_nRightType, lpCond->m_nRightTarget, lpCond->m_nRightItem,
                                       lpCond->m_nRightScope);
    if (m_nLeftVars == SCOND_VARS_NONE) m_nLeftVars = SCOND_VARS_CHARA;
    if (m_nRightVars == SCOND_VARS_NONE) m_nRightVars = SCOND_VARS_CHARA;
    MakeVarRows(m_vLeftVars, m_nLeftVars);
    MakeVarRows(m_vRightVars, m_nRightVars);

    // Each combo names the condition field it edits, its rows and the value of its first row. The
    // fields are written when OK reads the controls, not while the user chooses.
    AddCtrlGroup(m_vCombo8).Set(IDC_SCOND_LEFT_TYPE, &lpCond->m_nLeftType, StatusOrVarNames, 0);
    AddCtrlGroup(m_vCombo8).Set(IDC_SCOND_LEFT_SUBJECT, &lpCond->m_nLeftTarget, SubjectNames(true), 0);
    AddCtrlGroup(m_vCombo8).Set(IDC_SCOND_LEFT_ITEM, &lpCond->m_nLeftItem, &m_vLeftItems, 0);
    AddCtrlGroup(m_vCombo8).Set(IDC_SCOND_LEFT_SCOPE, &lpCond->m_nLeftScope, VarSetNames, 0);
    // Variables count from 1: the first row stands for variable 1, so a stored 5 selects the fifth
    // row.
    AddCtrlGroup(m_vCombo16).Set(IDC_SCOND_LEFT_VAR, &lpCond->m_nVar, &m_vLeftVars, 1);
    SetCtrlId(AddCtrlGroup(m_vButton), IDC_SCOND_LEFT_RENAME);
    AddCtrlGroup(m_vCombo8).Set(IDC_SCOND_RIGHT_TYPE, &lpCond->m_nRightType, OperandKindNames, 0);
    // This range is only the widest one; ApplyRange narrows it to what the chosen items allow as
    // soon as the rules run.
    AddCtrlGroup(m_vEditVal32).Set(IDC_SCOND_CONST, &lpCond->m_nValue, int32_t(SCOND_VALUE_MIN), int32_t(SCOND_VALUE_MAX),
                               IDC_SCOND_CONST_SPIN, int32_t(1));
    AddCtrlGroup(m_vEditVal32).Set(IDC_SCOND_RAND_MIN, &lpCond->m_nRandMin, int32_t(SCOND_VALUE_MIN),
                               int32_t(SCOND_VALUE_MAX), IDC_SCOND_RAND_MIN_SPIN, int32_t(1));
    AddCtrlGroup(m_vEditVal32).Set(IDC_SCOND_RAND_MAX, &lpCond->m_nRandMax, int32_t(SCOND_VALUE_MIN),
                               int32_t(SCOND_VALUE_MAX), IDC_SCOND_RAND_MAX_SPIN, int32_t(1));
    AddCtrlGroup(m_vCombo8).Set(IDC_SCOND_RIGHT_SUBJECT, &lpCond->m_nRightTarget, SubjectNames(true), 0);
    AddCtrlGroup(m_vCombo8).Set(IDC_SCOND_RIGHT_ITEM, &lpCond->m_nRightItem, &m_vRightItems, 0);
    AddCtrlGroup(m_vCombo8).Set(IDC_SCOND_RIGHT_SCOPE, &lpCond->m_nRightScope, VarSetNames, 0);
    AddCtrlGroup(m_vCombo16).Set(IDC_SCOND_RIGHT_VAR, &lpCond->m_nRightVar, &m_vRightVars, 1);
    SetCtrlId(AddCtrlGroup(m_vButton), IDC_SCOND_RIGHT_RENAME);
    AddCtrlGroup(m_vCheck8).Set(IDC_SCOND_PERCENT, &lpCond->m_bPercent);
    AddCtrlGroup(m_vCombo8).Set(IDC_SCOND_COMPARE, &lpCond->m_nCompare, CompareNames, 0);
}

// Reads what the combos show at this moment, not the condition's fields, which keep their old
// values until OK.
STATUSCONDSTATE cStatusCondDlg::ReadState()
{
    auto value = [this](uint16_t nId) -> int32_t {
        const cCtrlCombo<int8_t>* lpCombo = Combo8(nId);
        // A combo that is not bound reads as -1.
        return lpCombo ? lpCombo->GetCurData() : -1;
    };
    // The values are matched to the fields of STATUSCONDSTATE by position, so this order must
    // follow the order of its members.
    return {value(IDC_SCOND_LEFT_TYPE),  value(IDC_SCOND_LEFT_SUBJECT),  value(IDC_SCOND_LEFT_ITEM),
            value(IDC_SCOND_LEFT_SCOPE), value(IDC_SCOND_RIGHT_TYPE),    value(IDC_SCOND_RIGHT_SUBJECT),
            value(IDC_SCOND_RIGHT_ITEM), value(IDC_SCOND_RIGHT_SCOPE)};
}

void cStatusCondDlg::FillItems(uint16_t nComboId, int32_t nSubject, int32_t& nShown, std::vector<std::string>& vNames)
{
    const int32_t nSet = ItemSetOf(nSubject);
    cCtrlCombo<int8_t>* lpCombo = Combo8(nComboId);
    // The rules run after every change, so an unchanged set must stop here; otherwise each run
    // would rebuild the list. nShown is updated only when a refill really follows.
    if (nSet == nShown || !lpCombo) return;
    nShown = nSet;
    std::vector<std::string> vNew;
    MakeItemNames(vNew, nSet);
    Refill(*lpCombo, vNames, std::move(vNew), 0);
}

void cStatusCondDlg::FillVars(uint16_t nComboId, int32_t nVars, int32_t& nShown, std::vector<std::string>& vNames)
{
    cCtrlCombo<int16_t>* lpCombo = Combo16(nComboId);
    // When a side needs no variables its rows stay as they are. Once the constructor has replaced
    // SCOND_VARS_NONE, m_nLeftVars and m_nRightVars therefore keep naming the list that is really
    // in the combo, which Rename depends on.
    if (nVars == SCOND_VARS_NONE || nVars == nShown || !lpCombo) return;
    nShown = nVars;
    std::vector<std::string> vNew;
    MakeVarRows(vNew, nVars);
    // First value 1 matches the binding in the constructor; variable lists have no row for 0.
    Refill(*lpCombo, vNames, std::move(vNew), 1);
}

// Applies the number range and the percent box that follow from the current choices. It runs last
// in UpdateCondControls, on the state read after the item refills.
void cStatusCondDlg::ApplyRange(const STATUSCONDSTATE& state)
{
    const STATUSCONDRANGERULE rule = StatusCondRangeRule(state);
    std::vector<uint16_t> vShow;
    for (uint16_t nId : rule.vEdits) {
        cCtrlEditVal<int32_t>* lpEdit = EditVal32(nId);
        // An edit already in this range is skipped, so a run of the rules caused by typing does
        // not rewrite the text under the user's cursor.
        if (!lpEdit || (lpEdit->m_Min == rule.range.nMin && lpEdit->m_Max == rule.range.nMax)) continue;
        lpEdit->SetRange(rule.range.nMin, rule.range.nMax);
        vShow.push_back(nId);
    }
    // After a new left item all three edits are rewritten, including those whose range stayed the
    // same. The flag is cleared at once, so this happens for one run only.
    if (m_bReclamp) vShow = {IDC_SCOND_CONST, IDC_SCOND_RAND_MIN, IDC_SCOND_RAND_MAX};
    m_bReclamp = false;
    // What OK reads is the value in the range: the edits show it at once.
    for (uint16_t nId : vShow)
        if (cCtrlEditVal<int32_t>* lpEdit = EditVal32(nId)) lpEdit->SetVal(lpEdit->TextToVal());
    cCtrlCheck<int8_t>* lpPercent = Check8(IDC_SCOND_PERCENT);
    // SCOND_PERCENT_KEEP leaves the box untouched. SCOND_PERCENT_OFF clears and disables it, while
    // SCOND_PERCENT_ON enables it and leaves its check as it was.
    if (!lpPercent || rule.nPercent == SCOND_PERCENT_KEEP) return;
    if (rule.nPercent == SCOND_PERCENT_OFF) lpPercent->SetCheck(0);
    lpPercent->Enable(rule.nPercent == SCOND_PERCENT_ON);
}

// Each step uses the result of the one before: the subject picks the items, the item shown
// afterwards helps to pick the variables and the enabled controls, and the same state gives the
// range.
void cStatusCondDlg::UpdateCondControls()
{
    STATUSCONDSTATE state = ReadState();
    FillItems(IDC_SCOND_LEFT_ITEM, state.nLeftSubject, m_nLeftItemSet, m_vLeftItems);
    FillItems(IDC_SCOND_RIGHT_ITEM, state.nRightSubject, m_nRightItemSet, m_vRightItems);
    // A refill may have moved an item to the end of the shorter list.
    state = ReadState();
    const STATUSCONDVIEW view = StatusCondView(state);
    FillVars(IDC_SCOND_LEFT_VAR, view.nLeftVars, m_nLeftVars, m_vLeftVars);
    FillVars(IDC_SCOND_RIGHT_VAR, view.nRightVars, m_nRightVars, m_vRightVars);
    // Controls are matched by id over everything attached to the dialog; an id without a control
    // is passed over.
    for (const CTRLENABLE& ctrl : view.vCtrls)
        for (cCtrl* lpCtrl : m_vCtrl)
            if (lpCtrl->m_nId == ctrl.nId) lpCtrl->Enable(ctrl.bEnable ? 1 : 0);
    ApplyRange(state);
}

// Renames the variable selected in one side's combo. nVars is the list that combo shows, which can
// differ from the scope combo while the side needs no variables.
void cStatusCondDlg::Rename(uint16_t nButtonId, uint16_t nVarId, int32_t nVars)
{
    // Only the project's and the stage's variables can be renamed; for the fixed character
    // variables the button just beeps.
    if (nVars != SCOND_VARS_COMMON && nVars != SCOND_VARS_STAGE) {
        MessageBeep(MB_OK);
        return;
    }
    const int32_t nScope = nVars == SCOND_VARS_STAGE ? COND_VAR_STAGE : COND_VAR_COMMON;
    const bool bLeft = nVarId == IDC_SCOND_LEFT_VAR;
    cCtrlCombo<int16_t>* lpCombo = Combo16(nVarId);
    // The combo gives the variable's number, not its row, thanks to the offset of 1.
    const int32_t nVar = lpCombo ? lpCombo->GetCurData() : 0;
    // The common list is written when the Editor shuts down.
    if (!RenameVar(nButtonId, nScope, nVar, false, bLeft ? m_vLeftVars : m_vRightVars, lpCombo)) return;
    // The other side's combo shows the new name too when it lists the same variables.
    const int32_t nOther = bLeft ? m_nRightVars : m_nLeftVars;
    cCtrlCombo<int16_t>* lpOther = Combo16(bLeft ? IDC_SCOND_RIGHT_VAR : IDC_SCOND_LEFT_VAR);
    // If both sides list stage variables, a rename on the left rebuilds the right rows as well; if
    // the right side lists common ones, nothing there has changed.
    if (nOther != nVars || !lpOther) return;
    std::vector<std::string>& vOther = bLeft ? m_vRightVars : m_vLeftVars;
    MakeVarRows(vOther, nOther);
    lpOther->SetStrings(vOther);
}

bool cStatusCondDlg::OnKindCommand(uint16_t nId, uint16_t nCode)
{
    // Both rename buttons report the command as handled, since a new name changes neither the
    // enabled controls nor the range.
    if (nId == IDC_SCOND_LEFT_RENAME && nCode == BN_CLICKED) {
        Rename(nId, IDC_SCOND_LEFT_VAR, m_nLeftVars);
        return true;
    }
    if (nId == IDC_SCOND_RIGHT_RENAME && nCode == BN_CLICKED) {
        Rename(nId, IDC_SCOND_RIGHT_VAR, m_nRightVars);
        return true;
    }
    // A new left item: the right operand's edits show their values in its range.
    if (nId == IDC_SCOND_LEFT_ITEM && nCode == CBN_SELCHANGE) m_bReclamp = true;
    return false;
}

// ---- status 2 ----

cStatusCond2Dlg::cStatusCond2Dlg(uint16_t nResourceId, cWnd* lpOwner, int32_t nKind, const EDITDLGDATA* lpData,
                                 cWndList* lpWndList, HWND hOwnerCtrl, int32_t bCenter)
    : cCondKindDlg(nResourceId, lpOwner, nKind, lpData, lpWndList, hOwnerCtrl, bCenter)
{
    cEdCondition* lpCond = Condition();
    if (!lpCond) return;
    // Set before the value list is chosen below, because that list depends on the state.
    if (IsNew()) lpCond->m_nLeftItem = SCOND2_NEW_STATE;
    STATUS2LIST states = Status2States(lpCond->m_nLeftTarget);
    STATUS2LIST values = Status2Values(lpCond->m_nLeftTarget, lpCond->m_nLeftItem);
    // Only the names are moved out; nFirst stays valid and is used as the combo's first value
    // below.
    m_vStates = std::move(states.vNames);
    m_vValues = std::move(values.vNames);
    AddCtrlGroup(m_vCombo8).Set(IDC_SCOND2_SUBJECT, &lpCond->m_nLeftTarget, SubjectNames(true), 0);
    AddCtrlGroup(m_vCombo8).Set(IDC_SCOND2_STATE, &lpCond->m_nLeftItem, &m_vStates, states.nFirst);
    // The value is kept in m_nVar, the field the other status dialog uses for its left variable.
    AddCtrlGroup(m_vCombo16).Set(IDC_SCOND2_VALUE, &lpCond->m_nVar, &m_vValues, values.nFirst);
    AddCtrlGroup(m_vCombo8).Set(IDC_SCOND2_COMPARE, &lpCond->m_nCompare, CompareNames, 0);
}

// Brings the state list in line with the subject, then the value list in line with subject and
// state. Rows that already match are left alone, so the selection is not disturbed on every run.
void cStatusCond2Dlg::FillLists()
{
    cCtrlCombo<int8_t>* lpSubject = Combo8(IDC_SCOND2_SUBJECT);
    cCtrlCombo<int8_t>* lpState = Combo8(IDC_SCOND2_STATE);
    cCtrlCombo<int16_t>* lpValue = Combo16(IDC_SCOND2_VALUE);
    if (!lpSubject || !lpState || !lpValue) return;
    const int32_t nSubject = lpSubject->GetCurData();
    STATUS2LIST states = Status2States(nSubject);
    // The first value is compared too: equal names that start at another number would store a
    // different value for the same row.
    if (states.vNames != m_vStates || states.nFirst != lpState->m_nOffset)
        Refill(*lpState, m_vStates, std::move(states.vNames), states.nFirst);
    // The state is read from the combo only now, because the refill above may have changed which
    // one is selected.
    STATUS2LIST values = Status2Values(nSubject, lpState->GetCurData());
    if (values.vNames != m_vValues || values.nFirst != lpValue->m_nOffset)
        Refill(*lpValue, m_vValues, std::move(values.vNames), values.nFirst);
}

// Runs before the rules on opening, so the lists already fit the values the combos really show
// after the fill.
void cStatusCond2Dlg::OnControlsFilled() { FillLists(); }

void cStatusCond2Dlg::UpdateCondControls() { FillLists(); }

// Ties each template to its class through a factory. OpenCondKindDlg returns 0 for these templates
// until this has run.
void RegisterCondStatusKindClasses()
{
    RegisterCondKindDlgClass(IDD_COND_STATUS, &MakeCondKindDlg<cStatusCondDlg>);
    RegisterCondKindDlgClass(IDD_COND_STATUS2, &MakeCondKindDlg<cStatusCond2Dlg>);
}
