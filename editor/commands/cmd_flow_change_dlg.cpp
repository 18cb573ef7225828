/*
 * Edits the item command that changes flows, and runs a nested modal page for the flows the
 * command carries. Two combos are bound to the command's parameters, and the operation combo
 * decides whether the other combo and the flows button are enabled. The button leads to
 * RunFlowPage, which hands the page its data through static fields of cFlowPage.
 * FlowChangeNestedCmdList reads the same state to find the inner command list while the page runs.
 */
#include "editor/commands/cmd_flow_change_dlg.h"

#include "base/helpers.h"
#include "base/log/msgbox.h"
#include "editor/commands/cmd_picker.h"
#include "editor/entries/flow_page.h"
#include "model/editor/stage_edit_state.h"
#include "model/flow/command_kinds.h"
#include "model/flow/param_layout.h"

#include <new>

cCmdFlowChangeDlg::cCmdFlowChangeDlg(cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl)
    : cDlgOf(IDD_CMD_FLOW_CHANGE, lpOwner, 1, lpData, lpWndList, hOwnerCtrl, 1)
{
    // Set before the early return below, since the destructor and RunFlowPage read it even when
    // nothing was bound.
    m_lpFlowPage = nullptr;
    cEdCommand* lpCmd = Command();
    // The base sized an item command of this kind to its two parameters; anything else has no
    // place for them.
    if (!lpCmd || lpCmd->m_ParamList.Count() <= PARAM_CHANGE_FLOW_DELETE_ID) return;
    AddCtrlGroup(m_vCombo32).Set(IDC_FLOW_CHANGE_OPERATION, &lpCmd->m_ParamList[PARAM_CHANGE_FLOW_OPERATION],
                                 ChangeFlowOperationNames, 0);
    AddCtrlGroup(m_vCombo32).Set(IDC_FLOW_CHANGE_ID, &lpCmd->m_ParamList[PARAM_CHANGE_FLOW_DELETE_ID],
                                 ChangeFlowDeleteNames, 0);
    SetCtrlId(AddCtrlGroup(m_vButton), IDC_FLOW_CHANGE_FLOWS);
}

cCmdFlowChangeDlg::~cCmdFlowChangeDlg()
{
    SafeDelete(m_lpFlowPage);
}

void cCmdFlowChangeDlg::OnInit(WPARAM wParam, LPARAM lParam)
{
    // The base closes the dialog when there is no command, hence the window test before the title
    // is set.
    cCmdDlg::OnInit(wParam, lParam);
    // The template reads "フローの操作"; the dialog shows the kind's name.
    if (m_hWnd) SetWindowTextA(m_hWnd, ItemCmdKindTable[ITEM_CMD_CHANGE_FLOW].lpName);
}

// The row comes from the combo, since the parameter does not follow a new choice until OK.
int32_t cCmdFlowChangeDlg::ShownRow(uint16_t nId)
{
    const auto* lpGroup = FindCtrl(m_vCombo32, nId);
    return FlowChangeRow(lpGroup ? lpGroup->m_Ctrl.GetCurData() : 0);
}

void cCmdFlowChangeDlg::UpdateKindControls()
{
    const auto* lpOperation = FindCtrl(m_vCombo32, IDC_FLOW_CHANGE_OPERATION);
    if (!lpOperation) return;
    const FLOWCHANGESTATES s = FlowChangeStates(lpOperation->m_Ctrl.GetCurData());
    EnableCtrl(m_vCombo32, IDC_FLOW_CHANGE_ID, s.bIdEnabled ? 1 : 0);
    EnableCtrl(m_vButton, IDC_FLOW_CHANGE_FLOWS, s.bFlowsEnabled ? 1 : 0);
}

void cCmdFlowChangeDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The flows button skips cCmdDlg::OnCommand and goes straight to the framework's handler, so
    // this click does not run the enable rules again.
    if (LOWORD(wParam) == IDC_FLOW_CHANGE_FLOWS && HIWORD(wParam) == BN_CLICKED) {
        cDlg::OnCommand(wParam, lParam);
        if (m_bInitialized && m_hWnd && Command()) RunFlowPage();
        return;
    }
    cCmdDlg::OnCommand(wParam, lParam);
}

// The page receives the address of the command's own flow list, not a copy, so the command must
// outlive the modal run. A call while a page already exists returns 0.
INT_PTR cCmdFlowChangeDlg::RunFlowPage()
{
    cEdCommand* lpCmd = Command();
    if (!lpCmd || m_lpFlowPage) return 0;
    // What the combos show now, stored or not.
    cFlowPage::s_pTempFlows = &lpCmd->m_FlowList;
    cFlowPage::s_nTempFlowOp = ShownRow(IDC_FLOW_CHANGE_OPERATION);
    cFlowPage::s_nTempFlowId = ShownRow(IDC_FLOW_CHANGE_ID);
    PrepareFlowChangeFlows(lpCmd->m_FlowList);
    m_lpFlowPage = new (std::nothrow) cFlowPage(m_lpWndList, this);
    if (!m_lpFlowPage) {
        OutOfMemory();
        // Cleared on this path as well, because a set pointer means that a nested page is in use.
        cFlowPage::s_pTempFlows = nullptr;
        return 0;
    }
    // Keeps this dialog from taking input while the page runs on top of it.
    EnableWindow(m_hWnd, FALSE);
    const INT_PTR nResult = m_lpFlowPage->DoModal(0);
    // The pointer has to be null again after the run, or the check at the top would refuse the
    // next click.
    SafeDelete(m_lpFlowPage);
    cFlowPage::s_pTempFlows = nullptr;
    EnableWindow(m_hWnd, TRUE);
    return nResult;
}

namespace {

// Returns null when memory runs out.
cCmdDlg* MakeFlowChangeDlg(uint16_t, cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl)
{
    return new (std::nothrow) cCmdFlowChangeDlg(lpOwner, lpData, lpWndList, hOwnerCtrl);
}

}  // namespace

void RegisterFlowChangeCmdDlg() { RegisterCmdDlgClass(IDD_CMD_FLOW_CHANGE, MakeFlowChangeDlg); }

// Null unless an item window is open and the nested page exists. The page pointer is tested
// besides s_pTempFlows because RunFlowPage sets the latter before it creates the page.
HWND FlowChangeNestedCmdList()
{
    const cCmdFlowChangeDlg* lpDlg = cCmdFlowChangeDlg::s_lpInstance;
    if (!g_StageEditState.m_lpItemDataWnd || !cFlowPage::s_pTempFlows || !lpDlg || !lpDlg->m_lpFlowPage) return nullptr;
    return lpDlg->m_lpFlowPage->CmdList().m_hWnd;
}
