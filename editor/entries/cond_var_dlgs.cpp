/*
 * Builds the controls of the variable, state and distance condition dialogs. Each constructor that
 * adds controls takes the condition from Condition(), puts the defaults of a new one into it where
 * the kind has any, and hands the addresses of its fields to the control groups. The common and
 * stage dialogs share one class that differs by scope and also handles the rename button. The
 * registration at the end pairs each dialog resource with the class that binds its controls.
 */
#include "editor/entries/cond_var_dlgs.h"

#include "base/choice_names.h"
#include "model/flow/vocabulary.h"

namespace {

// Grows a group list by one and returns the data of the new last entry. The reference points into
// the list, so use it up before the next AddGroup on that list, as growing may move the entries.
template <class V>
auto& AddGroup(V& vGroups)
{
    vGroups.resize(vGroups.size() + 1);
    return vGroups[static_cast<int32_t>(vGroups.size()) - 1].m_Data;
}

// The constant and the comparison of the variable kinds.
void BindValueAndCompare(cCondKindDlg& dlg, cEdCondition& cond)
{
    // The casts make the enum constants int32_t, the type of the bound field.
    AddGroup(dlg.m_vEditVal32).Set(IDC_COND_VALUE, &cond.m_nValue, int32_t(COND_VALUE_MIN), int32_t(COND_VALUE_MAX),
                                   IDC_COND_VALUE_SPIN, int32_t(1));
    AddGroup(dlg.m_vCombo8).Set(IDC_COND_COMPARE, &cond.m_nCompare, CompareNames, 0);
}

}  // namespace

// ---- common and stage variables ----

cVarCondDlg::cVarCondDlg(int32_t nScope, uint16_t nResourceId, cWnd* lpOwner, int32_t nKind,
                         const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl, int32_t bCenter)
    : cCondKindDlg(nResourceId, lpOwner, nKind, lpData, lpWndList, hOwnerCtrl, bCenter), m_nScope(nScope)
{
    // Without a condition there is no field to bind, so the dialog gets no groups.
    cEdCondition* lpCond = Condition();
    if (!lpCond) return;
    // An existing condition keeps its stored variable; only a new one is set to 1.
    if (IsNew()) lpCond->m_nVar = COND_NEW_VAR;
    MakeVarNames(m_vVarNames, m_nScope);
    // The last argument is the number of the first row: row 0 stands for variable 1. The names
    // live in a member because the combo is given their address.
    AddGroup(m_vCombo16).Set(VarComboId(), &lpCond->m_nVar, &m_vVarNames, 1);
    SetCtrlId(AddGroup(m_vButton), IDC_COND_RENAME);
    BindValueAndCompare(*this, *lpCond);
}

// Claims only the click on the rename button; false hands every other command back to the caller.
bool cVarCondDlg::OnKindCommand(uint16_t nId, uint16_t nCode)
{
    if (nId != IDC_COND_RENAME || nCode != BN_CLICKED) return false;
    cCtrlCombo<int16_t>* lpCombo = Combo16(VarComboId());
    // No row chosen reads as variable 0: nothing to rename.
    const int32_t nVar = lpCombo ? lpCombo->GetCurData() : 0;
    RenameVar(IDC_COND_RENAME, m_nScope, nVar, m_nScope == COND_VAR_COMMON, m_vVarNames, lpCombo);
    // The click counts as handled even if no name was changed.
    return true;
}

// Fixes the scope, which leaves the same parameter list as the other registered classes.
cCommonVarCondDlg::cCommonVarCondDlg(uint16_t nResourceId, cWnd* lpOwner, int32_t nKind, const EDITDLGDATA* lpData,
                                     cWndList* lpWndList, HWND hOwnerCtrl, int32_t bCenter)
    : cVarCondDlg(COND_VAR_COMMON, nResourceId, lpOwner, nKind, lpData, lpWndList, hOwnerCtrl, bCenter)
{
}

cStageVarCondDlg::cStageVarCondDlg(uint16_t nResourceId, cWnd* lpOwner, int32_t nKind, const EDITDLGDATA* lpData,
                                   cWndList* lpWndList, HWND hOwnerCtrl, int32_t bCenter)
    : cVarCondDlg(COND_VAR_STAGE, nResourceId, lpOwner, nKind, lpData, lpWndList, hOwnerCtrl, bCenter)
{
}

// ---- character variables ----

cCharaVarCondDlg::cCharaVarCondDlg(uint16_t nResourceId, cWnd* lpOwner, int32_t nKind, const EDITDLGDATA* lpData,
                                   cWndList* lpWndList, HWND hOwnerCtrl, int32_t bCenter)
    : cCondKindDlg(nResourceId, lpOwner, nKind, lpData, lpWndList, hOwnerCtrl, bCenter)
{
    cEdCondition* lpCond = Condition();
    if (!lpCond) return;
    if (IsNew()) lpCond->m_nVar = COND_NEW_VAR;
    // Row n - 1 names variable n, the same offset CharaVarName uses for the condition's text.
    AddGroup(m_vCombo16).Set(IDC_COND_CHARA_VAR, &lpCond->m_nVar, CharaVarNames, 1);
    BindValueAndCompare(*this, *lpCond);
}

// ---- states ----

cStatusCond3Dlg::cStatusCond3Dlg(uint16_t nResourceId, cWnd* lpOwner, int32_t nKind, const EDITDLGDATA* lpData,
                                 cWndList* lpWndList, HWND hOwnerCtrl, int32_t bCenter)
    : cCondKindDlg(nResourceId, lpOwner, nKind, lpData, lpWndList, hOwnerCtrl, bCenter)
{
    cEdCondition* lpCond = Condition();
    if (!lpCond) return;
    AddGroup(m_vCombo8).Set(IDC_COND_SUBJECT, &lpCond->m_nLeftTarget, SubjectNames(false), 0);
    AddGroup(m_vCombo8).Set(IDC_COND_STATE, &lpCond->m_nLeftItem, CharaStateTestNames, 0);
    // The compare field holds a row of CondSenseNames here, not of CompareNames;
    // FormatConditionText must read it with the same table.
    AddGroup(m_vCombo8).Set(IDC_COND_COMPARE, &lpCond->m_nCompare, CondSenseNames, 0);
}

// ---- distance ----

cDistanceCondDlg::cDistanceCondDlg(uint16_t nResourceId, cWnd* lpOwner, int32_t nKind, const EDITDLGDATA* lpData,
                                   cWndList* lpWndList, HWND hOwnerCtrl, int32_t bCenter)
    : cCondKindDlg(nResourceId, lpOwner, nKind, lpData, lpWndList, hOwnerCtrl, bCenter)
{
    cEdCondition* lpCond = Condition();
    if (!lpCond) return;
    if (IsNew()) lpCond->m_nValue = COND_NEW_DISTANCE;
    AddGroup(m_vCombo8).Set(IDC_COND_DIRECTION, &lpCond->m_nDirection, CondDirNames, 0);
    // The distance shares m_nValue with the constant of the variable kinds, but with the range 0
    // to 40.
    AddGroup(m_vEditVal32).Set(IDC_COND_DISTANCE, &lpCond->m_nValue, int32_t(COND_DISTANCE_MIN),
                               int32_t(COND_DISTANCE_MAX), IDC_COND_DISTANCE_SPIN, int32_t(1));
    AddGroup(m_vCombo8).Set(IDC_COND_COMPARE, &lpCond->m_nCompare, CondDistNames, 0);
}

void RegisterCondVarKindClasses()
{
    // The common and stage dialogs use different combo ids, so a resource must stay with the class
    // of its scope.
    RegisterCondKindDlgClass(IDD_COND_COMMON_VAR, &MakeCondKindDlg<cCommonVarCondDlg>);
    RegisterCondKindDlgClass(IDD_COND_STAGE_VAR, &MakeCondKindDlg<cStageVarCondDlg>);
    RegisterCondKindDlgClass(IDD_COND_CHARA_VAR, &MakeCondKindDlg<cCharaVarCondDlg>);
    RegisterCondKindDlgClass(IDD_COND_STATE, &MakeCondKindDlg<cStatusCond3Dlg>);
    RegisterCondKindDlgClass(IDD_COND_DISTANCE, &MakeCondKindDlg<cDistanceCondDlg>);
}
