/*
 * Runs four command dialogs whose controls are bound straight to elements of the command's
 * parameter list. A constructor first fills in a new command's defaults, then binds fixed tables
 * of controls through BindParams and adds by hand the combo boxes whose rows depend on stored
 * values. After that the rules functions decide from the rows shown which controls are enabled and
 * which lists they offer, and the dialog applies the decision. The status and state combo boxes
 * bypass the general enable rules and run a narrower refresh. The row lists that can change live
 * in dialog members, since the combo boxes are given their addresses.
 */
#include "editor/commands/cmd_status_dlg.h"

#include "base/choice_names.h"
#include "base/ctrl_group.h"
#include "base/platform.h"
#include "editor/commands/cmd_picker.h"
#include "editor/controls/var_rename.h"
#include "editor/entries/flow_page.h"
#include "model/editor/stage_edit_state.h"
#include "model/flow/param_layout.h"
#include "model/flow/vocabulary.h"
#include "model/palette/palette.h"
#include "model/stage/stage.h"

namespace {

// One factory serves the four classes. The resource id it is handed goes unused because each
// constructor names its own, so the id a class is registered under has to be the one its
// constructor passes on.
template <class DLG>
cCmdDlg* MakeStatusDlg(uint16_t, cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl)
{
    return new DLG(lpOwner, lpData, lpWndList, hOwnerCtrl);
}

// An index outside the list reads as 0 instead of reaching past its end, so a command with a
// shorter list still gives a value.
int32_t Param(const cEdCommand& cmd, int32_t nParam)
{
    return nParam >= 0 && nParam < cmd.m_ParamList.Count() ? cmd.m_ParamList[nParam] : 0;
}

// The value a combo over a 32-bit field shows (row 0 standing for its offset); offset - 1 without
// a selection.
int32_t ComboData(cVector<cCtrlCombo32Group>& vCombos, uint16_t nId)
{
    // Both ways of having no variable meet at 0: a missing control returns 0 here, and a combo box
    // with offset 1 and no selection gives 1 - 1 = 0. Rename relies on that.
    auto* lpGroup = FindCtrlOrNull(vCombos, nId);
    return lpGroup ? lpGroup->m_Ctrl.GetCurData() : 0;
}

}  // namespace

// ---- ターゲットの設定 ----

cCmdTargetDlg::cCmdTargetDlg(cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl)
    : cDlgOf(IDD_CMD_TARGET, lpOwner, lpData, lpWndList, hOwnerCtrl)
{
    cEdCommand* lpCmd = Command();
    if (!lpCmd) return;
    if (IsNew()) SetNewTargetDefaults(*lpCmd);
    static const PARAMCOMBOROW kCombos[] = {
        {IDC_TARGET_WHO, PARAM_TARGET_WHO, TargetWhoNames},
        {IDC_TARGET_RANGE, PARAM_TARGET_RANGE, TargetRangeNames},
    };
    static const PARAMEDITROW kEdits[] = {
        {IDC_TARGET_FACTION, IDC_TARGET_FACTION_SPIN, PARAM_TARGET_FACTION, 0, 7},
        {IDC_TARGET_ID, IDC_TARGET_ID_SPIN, PARAM_TARGET_ID, 0, 98},
    };
    static const PARAMCHECKROW kChecks[] = {
        {IDC_TARGET_ALL_FACTIONS, PARAM_TARGET_ALL_FACTIONS},
        {IDC_TARGET_BY_ID, PARAM_TARGET_BY_ID},
        {IDC_TARGET_NOT_SELF, PARAM_TARGET_NOT_SELF},
        {IDC_TARGET_NOT_INVINCIBLE_HIT, PARAM_TARGET_NOT_INVINCIBLE_HIT},
        {IDC_TARGET_NOT_INVINCIBLE_PASS, PARAM_TARGET_NOT_INVINCIBLE_PASS},
        {IDC_TARGET_NOT_BLOCK_CHARA, PARAM_TARGET_NOT_BLOCK_CHARA},
    };
    // The counts are typed by hand and must follow the tables: 2 combo boxes, 2 edits and 6 check
    // boxes. Adding a row means raising its count as well.
    BindParams(kCombos, 2, kEdits, 2, kChecks, 6);
}

void cCmdTargetDlg::UpdateKindControls()
{
    MOVECTRLSTATES s;
    TargetRules(ComboRow(IDC_TARGET_WHO), IsChecked(IDC_TARGET_ALL_FACTIONS), IsChecked(IDC_TARGET_BY_ID), s);
    ApplyStates(s);
}

// ---- ステータスの操作 ----

int32_t cCmdStatusDlg::s_nLastStatusRow = STATUS_ROW_NONE;

cCmdStatusDlg::cCmdStatusDlg(cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl)
    : cDlgOf(IDD_CMD_STATUS, lpOwner, lpData, lpWndList, hOwnerCtrl)
{
    cEdCommand* lpCmd = Command();
    if (!lpCmd) return;
    if (IsNew()) SetNewStatusDefaults(*lpCmd);
    static const PARAMCOMBOROW kCombos[] = {
        {IDC_STATUS_LEFT_KIND, PARAM_STATUS_LEFT_KIND, StatusOrVarNames},
        {IDC_STATUS_LEFT_OWNER, PARAM_STATUS_LEFT_OWNER, SelfTargetSystemNames},
        {IDC_STATUS_LEFT_SCOPE, PARAM_STATUS_LEFT_SET, VarSetNames},
        {IDC_STATUS_OPERATION, PARAM_STATUS_OPERATION, StatusOperationNames},
        {IDC_STATUS_RIGHT_KIND, PARAM_STATUS_RIGHT_KIND, OperandKindNames},
        {IDC_STATUS_RIGHT_OWNER, PARAM_STATUS_RIGHT_OWNER, SelfTargetSystemNames},
        {IDC_STATUS_RIGHT_SCOPE, PARAM_STATUS_RIGHT_SET, VarSetNames},
        {IDC_STATUS_PERCENT_MODE, PARAM_STATUS_PERCENT_MODE, PercentModeNames},
    };
    static const PARAMEDITROW kEdits[] = {
        {IDC_STATUS_CONST, IDC_STATUS_CONST_SPIN, PARAM_STATUS_CONST, STATUS_OPERAND_MIN, STATUS_OPERAND_MAX},
        {IDC_STATUS_RAND_MIN, IDC_STATUS_RAND_MIN_SPIN, PARAM_STATUS_RAND_MIN, STATUS_OPERAND_MIN, STATUS_OPERAND_MAX},
        {IDC_STATUS_RAND_MAX, IDC_STATUS_RAND_MAX_SPIN, PARAM_STATUS_RAND_MAX, STATUS_OPERAND_MIN, STATUS_OPERAND_MAX},
    };
    static const PARAMCHECKROW kChecks[] = {
        {IDC_STATUS_BAR, PARAM_STATUS_BAR},
        {IDC_STATUS_INVINCIBLE_OFF, PARAM_STATUS_INVINCIBLE_OFF},
        {IDC_STATUS_PERCENT, PARAM_STATUS_PERCENT},
    };
    BindParams(kCombos, 8, kEdits, 3, kChecks, 3);
    // The groups below are given addresses of elements of this list, so it must not be resized
    // while the dialog is open.
    cVector<int32_t>& p = lpCmd->m_ParamList;
    // The status combos list the statuses of their owners.
    AddCtrlGroup(m_vCombo32).Set(IDC_STATUS_LEFT_ITEM, &p[PARAM_STATUS_LEFT_ITEM],
                                 StatusNameRows(p[PARAM_STATUS_LEFT_OWNER]), 0);
    AddCtrlGroup(m_vCombo32).Set(IDC_STATUS_RIGHT_ITEM, &p[PARAM_STATUS_RIGHT_ITEM],
                                 StatusNameRows(p[PARAM_STATUS_RIGHT_OWNER]), 0);
    // The variable combos list what the side's stored values select: the character variables for
    // the status "キャラ変数", else the names of the side's scope.
    MakeVarNameRows(m_vCommonVars, VAR_SCOPE_COMMON);
    MakeVarNameRows(m_vStageVars, VAR_SCOPE_STAGE);
    // The offset of 1 makes row 0 stand for variable 1, so a stored 5 selects row 4. Character
    // variables come from a fixed table, the others from a member list that a rename can change.
    auto BindVar = [&](uint16_t nId, int32_t nParam, bool bCharaVars, int32_t nScope) {
        auto& data = AddCtrlGroup(m_vCombo32);
        if (bCharaVars)
            data.Set(nId, &p[nParam], CharaVarNames, 1);
        else
            data.Set(nId, &p[nParam], nScope == VAR_SCOPE_STAGE ? &m_vStageVars : &m_vCommonVars, 1);
    };
    BindVar(IDC_STATUS_LEFT_VAR, PARAM_STATUS_LEFT_VAR,
            p[PARAM_STATUS_LEFT_KIND] == 0 && p[PARAM_STATUS_LEFT_ITEM] == CHARA_STATUS_VAR, p[PARAM_STATUS_LEFT_SET]);
    BindVar(IDC_STATUS_RIGHT_VAR, PARAM_STATUS_RIGHT_VAR,
            p[PARAM_STATUS_RIGHT_KIND] == OPERAND_STATUS && p[PARAM_STATUS_RIGHT_ITEM] == CHARA_STATUS_VAR,
            p[PARAM_STATUS_RIGHT_SET]);
    SetCtrlId(AddCtrlGroup(m_vButton), IDC_STATUS_LEFT_RENAME);
    SetCtrlId(AddCtrlGroup(m_vButton), IDC_STATUS_RIGHT_RENAME);
}

STATUSOPVALUES cCmdStatusDlg::Shown() const
{
    STATUSOPVALUES v;
    v.nLeftKind = ComboRow(IDC_STATUS_LEFT_KIND);
    v.nLeftOwner = ComboRow(IDC_STATUS_LEFT_OWNER);
    v.nLeftStatus = ComboRow(IDC_STATUS_LEFT_ITEM);
    v.nLeftScope = ComboRow(IDC_STATUS_LEFT_SCOPE);
    v.nRightKind = ComboRow(IDC_STATUS_RIGHT_KIND);
    v.nRightOwner = ComboRow(IDC_STATUS_RIGHT_OWNER);
    v.nRightStatus = ComboRow(IDC_STATUS_RIGHT_ITEM);
    v.nRightScope = ComboRow(IDC_STATUS_RIGHT_SCOPE);
    return v;
}

// Lists are compared by address, so a list whose names changed in place counts as unchanged here;
// Rename therefore refills the combo boxes itself.
void cCmdStatusDlg::ApplyVarRefresh(const VARREFRESH& r)
{
    auto* lpCombo = FindCtrlOrNull(m_vCombo32, r.nComboId);
    if (lpCombo) {
        cCtrlCombo<int32_t>& combo = lpCombo->m_Ctrl;
        combo.Enable(r.bCombo ? 1 : 0);
        // The rows change only when the list changes: refilling the same list would move a
        // selection the list lacks onto one of its rows.
        switch (r.nRows) {
        case STATUS_VARS_CHARA:
            if (combo.m_lpStrTable != CharaVarNames) combo.SetStringTable(CharaVarNames);
            break;
        case STATUS_VARS_COMMON:
            if (combo.m_lpStrings != &m_vCommonVars) combo.SetStrings(m_vCommonVars);
            break;
        case STATUS_VARS_STAGE:
            if (combo.m_lpStrings != &m_vStageVars) combo.SetStrings(m_vStageVars);
            break;
        default: break;
        }
    }
    EnableCtrl(m_vButton, r.nRenameId, r.bRename ? 1 : 0);
}

// The general enable rules: one view is worked out from the rows shown and then applied to the
// states, the variable combo boxes and the status lists. Operand ranges are not touched here; they
// change in ApplyChange.
void cCmdStatusDlg::UpdateKindControls()
{
    const STATUSOPVALUES v = Shown();
    const STATUSOPVIEW view = StatusOpView(v);
    ApplyStates(view.s);
    ApplyVarRefresh(view.left);
    for (const auto& side : {std::make_pair(IDC_STATUS_LEFT_ITEM, view.lpLeftNames),
                             std::make_pair(IDC_STATUS_RIGHT_ITEM, view.lpRightNames)}) {
        auto* lpCombo = FindCtrlOrNull(m_vCombo32, static_cast<uint16_t>(side.first));
        // A null name table leaves the side's status rows as they are, and a table already in use
        // is not set again, which would refill the list under the selection.
        if (lpCombo && side.second && lpCombo->m_Ctrl.m_lpStrTable != side.second)
            lpCombo->m_Ctrl.SetStringTable(side.second);
    }
    ApplyVarRefresh(view.right);
}

// Applies the decision in a fixed order: enable states, variable lists, operand ranges, then the
// operand texts. Ranges come before the texts so that the values set again meet the new limits,
// not the old ones.
void cCmdStatusDlg::ApplyChange(const STATUSCHANGE& ch)
{
    ApplyStates(ch.s);
    const STATUSOPVALUES v = Shown();
    if (ch.bLeftRefresh) ApplyVarRefresh(LeftVarRefresh(v));
    if (ch.bRightRefresh) ApplyVarRefresh(RightVarRefresh(v));
    for (uint16_t nId : ch.vRanged)
        if (auto* lpEdit = FindCtrlOrNull(m_vEditVal32, nId)) lpEdit->m_Ctrl.SetRange(ch.nMin, ch.nMax);
    if (ch.bRevalidate)
        for (uint16_t nId : {IDC_STATUS_CONST, IDC_STATUS_RAND_MIN, IDC_STATUS_RAND_MAX})
            if (auto* lpEdit = FindCtrlOrNull(m_vEditVal32, nId)) lpEdit->m_Ctrl.SetVal(lpEdit->m_Ctrl.TextToVal());
}

void cCmdStatusDlg::OnControlsFilled()
{
    // The status change of both sides, before the dialog counts as set up.
    ApplyChange(LeftStatusChange(Shown(), false, s_nLastStatusRow));
    // The rows are read again here, after the left side's change has been applied.
    ApplyChange(RightStatusChange(Shown()));
}

// Three routes: the status combo boxes go to cDlg directly and then run their own change; a rename
// click runs Rename and still reaches the base class; the rest goes to cCmdGameDlg.
void cCmdStatusDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const uint16_t nId = LOWORD(wParam);
    const uint16_t nCode = HIWORD(wParam);
    if (nId == IDC_STATUS_LEFT_ITEM || nId == IDC_STATUS_RIGHT_ITEM) {
        // The status combos run their status change, not the enable rules.
        cDlg::OnCommand(wParam, lParam);
        // While the controls are being filled, or once the window is gone, no status change may
        // run. Other notifications, such as the list dropping down, change no selection and are
        // ignored.
        if (!m_bInitialized || !m_hWnd || nCode != CBN_SELCHANGE) return;
        if (nId == IDC_STATUS_LEFT_ITEM)
            ApplyChange(LeftStatusChange(Shown(), true, s_nLastStatusRow));
        else
            ApplyChange(RightStatusChange(Shown()));
        return;
    }
    if (nCode == BN_CLICKED && (nId == IDC_STATUS_LEFT_RENAME || nId == IDC_STATUS_RIGHT_RENAME) && m_bInitialized &&
        m_hWnd)
        Rename(nId == IDC_STATUS_LEFT_RENAME);
    cCmdGameDlg::OnCommand(wParam, lParam);
}

// Renames the variable selected on one side. The number comes from the combo box, the scope from
// the side's scope row, and the new name lands in the member list both sides may show.
void cCmdStatusDlg::Rename(bool bLeft)
{
    const uint16_t nComboId = bLeft ? IDC_STATUS_LEFT_VAR : IDC_STATUS_RIGHT_VAR;
    const uint16_t nButtonId = bLeft ? IDC_STATUS_LEFT_RENAME : IDC_STATUS_RIGHT_RENAME;
    // No row chosen reads as variable 0.
    const int32_t nVar = ComboData(m_vCombo32, nComboId);
    if (nVar <= 0) {
        g_Platform.pfnBeep();
        return;
    }
    const STATUSOPVALUES v = Shown();
    const bool bVar = bLeft ? v.nLeftKind == 1 : v.nRightKind == OPERAND_VAR;
    // With the status "キャラ変数" the combo box lists character variables, which belong to neither
    // scope, so the click ends here without a beep.
    if (!bVar) return;
    // Anything but the stage row counts as common, a scope combo box without a selection included.
    const int32_t nScope = (bLeft ? v.nLeftScope : v.nRightScope) == VAR_SCOPE_STAGE ? VAR_SCOPE_STAGE : VAR_SCOPE_COMMON;
    std::vector<std::string>& vNames = nScope == VAR_SCOPE_STAGE ? m_vStageVars : m_vCommonVars;
    auto* lpButton = FindCtrlOrNull(m_vButton, nButtonId);
    // The common names are written when the Editor shuts down, not here.
    if (!RenameVariable(this, lpButton ? &lpButton->m_Ctrl : nullptr, nScope, nVar, false, vNames, nullptr)) return;
    // Both sides may show the renamed list.
    for (uint16_t nId : {IDC_STATUS_LEFT_VAR, IDC_STATUS_RIGHT_VAR})
        if (auto* lpCombo = FindCtrlOrNull(m_vCombo32, nId))
            if (lpCombo->m_Ctrl.m_lpStrings == &vNames) lpCombo->m_Ctrl.SetStrings(vNames);
}

// ---- ステータスの操作2 ----

cCmdStatus2Dlg::cCmdStatus2Dlg(cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl)
    : cDlgOf(IDD_CMD_STATUS2, lpOwner, lpData, lpWndList, hOwnerCtrl)
{
    cEdCommand* lpCmd = Command();
    if (!lpCmd) return;
    if (IsNew()) SetNewStatus2Defaults(*lpCmd);
    static const PARAMCOMBOROW kCombos[] = {
        {IDC_STATUS2_OWNER, PARAM_STATUS2_OWNER, SelfTargetSystemNames},
    };
    BindParams(kCombos, 1, nullptr, 0, nullptr, 0);
    cVector<int32_t>& p = lpCmd->m_ParamList;
    const int32_t nOwner = p[PARAM_STATUS2_OWNER];
    m_vStateRows = Status2StateRows(nOwner);
    // The value rows and row 0's value of the stored state; a value below it is raised only by the
    // state refresh when the dialog opens.
    const STATUS2REFRESH r = Status2Refresh(nOwner, p[PARAM_STATUS2_ITEM], p[PARAM_STATUS2_VALUE]);
    m_vValueRows = r.vRows;
    // State rows start at value 0, value rows at the first value the state allows: with r.nFirst =
    // 1, row 0 stands for 1 and a stored 3 selects row 2.
    AddCtrlGroup(m_vCombo32).Set(IDC_STATUS2_STATE, &p[PARAM_STATUS2_ITEM], &m_vStateRows, 0);
    AddCtrlGroup(m_vCombo32).Set(IDC_STATUS2_VALUE, &p[PARAM_STATUS2_VALUE], &m_vValueRows, r.nFirst);
}

// Rebuilds the value list for the owner and state shown. It hands over the value in the command
// itself, not the selected row, since a row means a different value once the first value changes.
void cCmdStatus2Dlg::StateRefresh()
{
    auto* lpValue = FindCtrlOrNull(m_vCombo32, IDC_STATUS2_VALUE);
    if (!lpValue || !lpValue->m_Ctrl.m_lpVar) return;
    const STATUS2REFRESH r =
        Status2Refresh(ComboRow(IDC_STATUS2_OWNER), ComboRow(IDC_STATUS2_STATE), *lpValue->m_Ctrl.m_lpVar);
    // The combo box was bound to this vector, so the new rows have to be in it before SetMin works
    // with them.
    m_vValueRows = r.vRows;
    // Row 0 stands for the first value; the command's value is raised to it at once.
    lpValue->m_Ctrl.SetMin(r.nFirst);
}

// The state list is compared by content because the rows are built anew on each call; equal rows
// leave the selection alone. The value list follows last, as it depends on the state selected in
// the refilled list.
void cCmdStatus2Dlg::UpdateKindControls()
{
    std::vector<std::string> vStates = Status2StateRows(ComboRow(IDC_STATUS2_OWNER));
    if (vStates != m_vStateRows) {
        m_vStateRows = std::move(vStates);
        if (auto* lpState = FindCtrlOrNull(m_vCombo32, IDC_STATUS2_STATE)) lpState->m_Ctrl.SetStrings(m_vStateRows);
    }
    StateRefresh();
}

void cCmdStatus2Dlg::OnControlsFilled() { StateRefresh(); }

void cCmdStatus2Dlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == IDC_STATUS2_STATE) {
        // The state combo runs the state refresh, not the enable rules.
        cDlg::OnCommand(wParam, lParam);
        if (m_bInitialized && m_hWnd && HIWORD(wParam) == CBN_SELCHANGE) StateRefresh();
        return;
    }
    cCmdGameDlg::OnCommand(wParam, lParam);
}

// ---- アイテムの取得 ----

cCmdItemGetDlg::cCmdItemGetDlg(cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl)
    : cDlgOf(IDD_CMD_ITEM_GET, lpOwner, lpData, lpWndList, hOwnerCtrl)
{
    cEdCommand* lpCmd = Command();
    if (!lpCmd) return;
    if (IsNew()) SetNewItemGetDefaults(*lpCmd);
    // Which palettes are offered is decided once, by where the entry was opened from.
    m_lpSourceRows = ItemGetSourceRows(g_StageEditState.m_nOpenFrom);
    cVector<int32_t>& p = lpCmd->m_ParamList;
    // The two members start equal but part later: m_nRowsSource follows the list on show,
    // m_nStoredPalette keeps the original as the fallback of SourceInForce.
    m_nRowsSource = Param(*lpCmd, PARAM_GET_ITEM_PALETTE);
    m_nStoredPalette = m_nRowsSource;
    ItemGetEntryRows(m_vEntryRows, m_nRowsSource, g_EdCommonPalette, g_EdStage);
    AddCtrlGroup(m_vCombo32).Set(IDC_ITEM_GET_PALETTE, &p[PARAM_GET_ITEM_PALETTE], m_lpSourceRows, 0);
    // Entries count from 1, so a stored entry 3 selects row 2. The list is built from the stored
    // palette even when the palette combo box has no row for it.
    AddCtrlGroup(m_vCombo32).Set(IDC_ITEM_GET_ENTRY, &p[PARAM_GET_ITEM_ENTRY], &m_vEntryRows, 1);
    SetCtrlId(AddCtrlGroup(m_vStatic), IDC_ITEM_GET_NOTE);
}

void cCmdItemGetDlg::UpdateKindControls()
{
    auto* lpEntry = FindCtrlOrNull(m_vCombo32, IDC_ITEM_GET_ENTRY);
    const int32_t nSource = SourceInForce();
    // Rebuilt when the palette changes (the same list again would move an entry it lacks onto
    // its last row).
    if (!lpEntry || nSource == m_nRowsSource) return;
    m_nRowsSource = nSource;
    ItemGetEntryRows(m_vEntryRows, nSource, g_EdCommonPalette, g_EdStage);
    lpEntry->m_Ctrl.SetStrings(m_vEntryRows);
}

int32_t cCmdItemGetDlg::SourceInForce() const
{
    const int32_t nRow = ComboRow(IDC_ITEM_GET_PALETTE);
    return nRow >= 0 ? nRow : m_nStoredPalette;
}

void cCmdItemGetDlg::OnControlsFilled()
{
    const bool bShown = ItemGetNoteShown(g_StageEditState.m_lpCharaDataWnd != nullptr,
                                         g_StageEditState.m_lpItemDataWnd != nullptr, cFlowPage::s_pTempFlows != nullptr);
    if (auto* lpNote = FindCtrlOrNull(m_vStatic, IDC_ITEM_GET_NOTE)) lpNote->m_Ctrl.Show(bShown ? 1 : 0);
}

// ---- registration ----

void RegisterStatusCmdDlgs()
{
    RegisterCmdDlgClass(IDD_CMD_TARGET, MakeStatusDlg<cCmdTargetDlg>);
    RegisterCmdDlgClass(IDD_CMD_STATUS, MakeStatusDlg<cCmdStatusDlg>);
    RegisterCmdDlgClass(IDD_CMD_STATUS2, MakeStatusDlg<cCmdStatus2Dlg>);
    RegisterCmdDlgClass(IDD_CMD_ITEM_GET, MakeStatusDlg<cCmdItemGetDlg>);
}
