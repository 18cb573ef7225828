/*
 * Puts the tables and rules of the game commands to work in five dialogs that edit a command in
 * place. Each constructor binds controls to the command's parameters, or to a movement record for
 * the warp, and gives a new command its starting values. UpdateKindControls then reads what the
 * controls show, has a rule function fill a MOVECTRLSTATES and lets ApplyStates carry it onto the
 * bound controls. The bindings are addresses inside the parameter list, so the list must keep its
 * size while a dialog lives.
 */
#include "editor/commands/cmd_game_dlg.h"

#include "base/ctrl_group.h"
#include "editor/commands/cmd_picker.h"
#include "editor/controls/var_rename.h"
#include "model/flow/param_layout.h"

namespace {

// Sets the mark of a check box if this vector holds it; false tells the caller to try the next
// vector. It is a template because the 8-bit and the 32-bit check boxes are different group types.
template <class V>
bool CheckIn(V& vGroups, uint16_t nId, int32_t nState)
{
    if (auto* lpGroup = FindCtrlOrNull(vGroups, nId)) {
        lpGroup->m_Ctrl.SetCheck(nState);
        return true;
    }
    return false;
}

}  // namespace

// ---- shared ----

cCmdGameDlg::cCmdGameDlg(uint16_t nResourceId, cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList,
                         HWND hOwnerCtrl)
    : cCmdDlg(nResourceId, lpOwner, 1, lpData, lpWndList, hOwnerCtrl, 1)
{
}

// Adds one control group for each row whose parameter the list really holds. A row beyond the end
// is skipped, so a command with a list of 3 binds parameters 0 to 2 and no address past them. A
// null table is fine with the count 0.
void cCmdGameDlg::BindParams(const PARAMCOMBOROW* lpCombos, int32_t nCombos, const PARAMEDITROW* lpEdits,
                             int32_t nEdits, const PARAMCHECKROW* lpChecks, int32_t nChecks)
{
    cEdCommand* lpCmd = Command();
    if (!lpCmd) return;
    // Must stay a reference: the groups receive addresses of the command's own elements, and a
    // copy would leave them pointing into a local vector.
    cVector<int32_t>& params = lpCmd->m_ParamList;
    auto Has = [&params](int32_t nParam) { return nParam >= 0 && nParam < params.Count(); };
    for (int32_t i = 0; i < nCombos; i++)
        if (Has(lpCombos[i].nParam))
            AddCtrlGroup(m_vCombo32).Set(lpCombos[i].nId, &params[lpCombos[i].nParam], lpCombos[i].lpRows, 0);
    for (int32_t i = 0; i < nEdits; i++) {
        const PARAMEDITROW& row = lpEdits[i];
        if (Has(row.nParam)) AddCtrlGroup(m_vEditVal32).Set(row.nEditId, &params[row.nParam], row.nMin, row.nMax, row.nSpinId, 1);
    }
    for (int32_t i = 0; i < nChecks; i++)
        if (Has(lpChecks[i].nParam)) AddCtrlGroup(m_vCheck32).Set(lpChecks[i].nId, &params[lpChecks[i].nParam]);
}

// Asks the window, not the bound parameter, so the rules see a new choice before OK stores it.
// CB_ERR is -1 as well, so a missing control and an empty selection look the same to the caller.
int32_t cCmdGameDlg::ComboRow(uint16_t nId) const
{
    if (!m_hWnd || !GetDlgItem(m_hWnd, nId)) return -1;
    return static_cast<int32_t>(SendDlgItemMessageA(m_hWnd, nId, CB_GETCURSEL, 0, 0));
}

bool cCmdGameDlg::IsChecked(uint16_t nId) const
{
    return m_hWnd && IsDlgButtonChecked(m_hWnd, nId) == BST_CHECKED;
}

void cCmdGameDlg::ApplyStates(const MOVECTRLSTATES& s)
{
    // The warp binds its check boxes to 8-bit record members, the other kinds to 32-bit
    // parameters, hence the two tries.
    for (uint16_t nId : s.sCleared)
        if (!CheckIn(m_vCheck8, nId, 0)) CheckIn(m_vCheck32, nId, 0);
    // Runs after the clearing, so an id named in both sets ends up ticked.
    for (uint16_t nId : s.sTicked)
        if (!CheckIn(m_vCheck8, nId, 1)) CheckIn(m_vCheck32, nId, 1);
    for (const auto& e : s.mEnabled) {
        const uint16_t nId = e.first;
        // The chain stops at the first vector that answers true, and the continue then keeps the
        // id from the report below.
        if (EnableCtrlIn(m_vEditVal16, nId, e.second) || EnableCtrlIn(m_vEditVal32, nId, e.second) ||
            EnableCtrlIn(m_vCheck8, nId, e.second) || EnableCtrlIn(m_vCheck32, nId, e.second) ||
            EnableCtrlIn(m_vCombo8, nId, e.second) || EnableCtrlIn(m_vCombo16, nId, e.second) ||
            EnableCtrlIn(m_vCombo32, nId, e.second))
            continue;
        // A rule names a control the kind never bound: the kind's fault, reported as every
        // unbound id is.
        EnableCtrl(m_vStatic, nId, e.second);
    }
}

namespace {

// One factory per class, with the signature the opener table takes. The template id goes unused
// because each constructor names its own.
template <class DLG>
cCmdDlg* MakeGameDlg(uint16_t, cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl)
{
    return new DLG(lpOwner, lpData, lpWndList, hOwnerCtrl);
}

}  // namespace

// ---- フローの操作 ----

cCmdFlowOperationDlg::cCmdFlowOperationDlg(cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList,
                                           HWND hOwnerCtrl)
    : cDlgOf(IDD_CMD_FLOW_OPERATION, lpOwner, lpData, lpWndList, hOwnerCtrl)
{
    cEdCommand* lpCmd = Command();
    if (!lpCmd) return;
    BindParams(FlowOperationCombos, FLOWOP_COMBOS, nullptr, 0, nullptr, 0);
    if (IsNew()) SetNewFlowOperationDefaults(*lpCmd);
}

void cCmdFlowOperationDlg::UpdateKindControls()
{
    MOVECTRLSTATES s;
    FlowOperationRules(ComboRow(IDC_FLOWOP_TARGET), s);
    ApplyStates(s);
}

// ---- ステージクリア ----

cCmdStageClearDlg::cCmdStageClearDlg(cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl)
    : cDlgOf(IDD_CMD_STAGE_CLEAR, lpOwner, lpData, lpWndList, hOwnerCtrl)
{
    cEdCommand* lpCmd = Command();
    if (!lpCmd) return;
    BindParams(StageClearCombos, CLEAR_COMBOS, StageClearEdits, CLEAR_EDITS, StageClearChecks, CLEAR_CHECKS);
    // Setting the values after the binding works because the groups hold addresses and the
    // parameters already exist; a call that made the list grow here could leave those addresses
    // dangling.
    if (IsNew()) SetNewStageClearDefaults(*lpCmd);
}

void cCmdStageClearDlg::UpdateKindControls()
{
    MOVECTRLSTATES s;
    StageClearRules(ComboRow(IDC_CLEAR_MODE), IsChecked(IDC_CLEAR_WARP), s);
    ApplyStates(s);
}

// ---- ゲームウエイト ----

cCmdGameWaitDlg::cCmdGameWaitDlg(cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl)
    : cDlgOf(IDD_CMD_GAME_WAIT, lpOwner, lpData, lpWndList, hOwnerCtrl)
{
    cEdCommand* lpCmd = Command();
    if (!lpCmd) return;
    BindParams(nullptr, 0, GameWaitEdits, GAME_WAIT_EDITS, nullptr, 0);
    if (IsNew()) SetNewGameWaitDefaults(*lpCmd);
}

// ---- メッセージ ----

cCmdMessageDlg::cCmdMessageDlg(cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl)
    : cDlgOf(IDD_CMD_MESSAGE, lpOwner, lpData, lpWndList, hOwnerCtrl),
      m_Vars({IDC_MSG_COMMON_VAR, IDC_MSG_COMMON_RENAME, IDC_MSG_STAGE_VAR, IDC_MSG_STAGE_RENAME})
{
    cEdCommand* lpCmd = Command();
    if (!lpCmd) return;
    if (IsNew()) SetNewMessageDefaults(*lpCmd);
    BindParams(MessageCombos, MSG_COMBOS, MessageEdits, MSG_EDITS, MessageChecks, MSG_CHECKS);
    // Lines of 39 bytes: a double-byte character takes two columns.
    const EDITLIMIT lim = MessageTextLimit();
    // The text lives in the command's string, not in its parameters, so BindParams cannot bind it
    // and it gets a group vector of its own.
    EDITTEXTDATA& text = AddCtrlGroup(m_vText);
    text.nId = IDC_MSG_TEXT;
    text.lpString = &lpCmd->m_strText;
    text.nBufSize = lim.nBufSize;
    text.nLineChars = lim.nLineChars;
    text.nLines = lim.nLines;
    text.bCharMode = lim.bCharMode;
    m_Vars.Bind(*this);
}

void cCmdMessageDlg::OnControlsFilled()
{
    // The text edit is bound here, after the base's vectors: it shows its text as it attaches.
    AttachCtrls(this, m_vText);
}

void cCmdMessageDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The variable panel looks first; a message it takes does not reach the base.
    if (m_Vars.OnCommand(*this, wParam)) return;
    cCmdGameDlg::OnCommand(wParam, lParam);
}

void cCmdMessageDlg::UpdateKindControls()
{
    MOVECTRLSTATES s;
    MessageRules(ComboRow(IDC_MSG_POSITION), ComboRow(IDC_MSG_SHOW), s);
    ApplyStates(s);
}

// Needs the parameters as OK has just stored them, since the flag follows the pause mark: 1 gives
// the flag 0, 0 gives 1. A list too short to hold the mark leaves the flag as it was.
void cCmdMessageDlg::AfterOkRead()
{
    cEdCommand* lpCmd = Command();
    if (lpCmd && PARAM_MESSAGE_PAUSE < lpCmd->m_ParamList.Count())
        lpCmd->m_bParallel = MessageParallelFlag(lpCmd->m_ParamList[PARAM_MESSAGE_PAUSE]);
}

// ---- ワープ ----

cCmdWarpDlg::cCmdWarpDlg(cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl)
    : cDlgOf(IDD_CMD_WARP, lpOwner, lpData, lpWndList, hOwnerCtrl)
{
    cEdCommand* lpCmd = Command();
    if (!lpCmd) return;
    // Has to come before the test of m_spMove: it gives a new warp its record, so that the
    // controls edit the command's own.
    if (IsNew()) SetNewWarpDefaults(*lpCmd);
    if (lpCmd->m_spMove) {
        m_lpMove = lpCmd->m_spMove.get();
    } else {
        // A warp stored without its record: the controls edit one of the dialog's own, with the
        // values a new warp starts with, and Cancel leaves the command as it was.
        SetNewWarpMove(m_OwnMove);
        m_lpMove = &m_OwnMove;
    }
    // The rows hold member pointers, so the same tables serve whichever record m_lpMove names; it
    // must be set by now.
    for (const MOVECOMBOROW& row : WarpCombos) AddCtrlGroup(m_vCombo8).Set(row.nId, &(m_lpMove->*row.lpField), row.lpRows, 0);
    for (const MOVEEDITROW& row : WarpEdits)
        AddCtrlGroup(m_vEditVal16).Set(row.nEditId, &(m_lpMove->*row.lpField), row.nMin, row.nMax, row.nSpinId, int16_t(1));
    for (const MOVECHECKROW& row : WarpChecks) AddCtrlGroup(m_vCheck8).Set(row.nId, &(m_lpMove->*row.lpField));
}

void cCmdWarpDlg::UpdateKindControls()
{
    MOVECTRLSTATES s;
    WarpRules(ComboRow(IDC_MOVE_DIR_MODE), ComboRow(IDC_MOVE_TARGET_BASE), s);
    ApplyStates(s);
}

// Acts only when the controls edited the dialog's own record. NewMove makes the command's record
// first, then the edited values are copied into it; the controls stay bound to m_OwnMove.
void cCmdWarpDlg::AfterOkRead()
{
    cEdCommand* lpCmd = Command();
    if (!lpCmd || m_lpMove != &m_OwnMove) return;
    lpCmd->NewMove();
    *lpCmd->m_spMove = m_OwnMove;
}

// ---- registration ----

void RegisterGameCmdDlgs()
{
    // Each id must be paired with the class whose constructor passes that same id, as the factory
    // ignores the one it is given.
    RegisterCmdDlgClass(IDD_CMD_FLOW_OPERATION, MakeGameDlg<cCmdFlowOperationDlg>);
    RegisterCmdDlgClass(IDD_CMD_STAGE_CLEAR, MakeGameDlg<cCmdStageClearDlg>);
    RegisterCmdDlgClass(IDD_CMD_GAME_WAIT, MakeGameDlg<cCmdGameWaitDlg>);
    RegisterCmdDlgClass(IDD_CMD_MESSAGE, MakeGameDlg<cCmdMessageDlg>);
    RegisterCmdDlgClass(IDD_CMD_WARP, MakeGameDlg<cCmdWarpDlg>);
}
