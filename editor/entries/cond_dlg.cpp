/*
 * Acts as a thin front for the kind dialogs. The constructor copies the edit context and takes the
 * button ids from CondChooserTable; OnInit binds the buttons and, for an existing condition, sends
 * the dialog the click a user would make. OnCommand turns a click into a kind, stores it and
 * closes with the kind dialog's result. OnMessage asks the parent page to redraw its lists after
 * handled messages.
 */
#include "editor/entries/cond_dlg.h"

#include "base/log/msgbox.h"
#include "model/editor/stage_edit_state.h"
#include "model/flow/condition.h"

cCondDlg::cCondDlg(uint16_t nResourceId, cWnd* lpParent, int32_t nKind, EDITDLGDATA* lpData, cWndList* lpWndList,
                   cCtrl* lpOwnerCtrl, int32_t bCenter)
    : cDlgOf(lpOwnerCtrl, bCenter, nResourceId, lpParent, nKind, lpWndList)
{
    if (lpData) m_Data = *lpData;
    m_vButton.resize(COND_DISTANCE);
    // Button k - 1 stands for kind k: kind 7 sits at index 6.
    for (int32_t k = COND_COMMON_VAR; k <= COND_DISTANCE; k++)
        SetCtrlId(m_vButton[k - 1].m_Data, CondChooserTable[k].nButtonId);
}

void SetCondChooserLabels(HWND hDlg)
{
    for (int32_t k = COND_COMMON_VAR; k <= COND_DISTANCE; k++)
        if (HWND hButton = GetDlgItem(hDlg, CondChooserTable[k].nButtonId)) SetWindowTextA(hButton, CondKindNames[k]);
}

cCondDlg::~cCondDlg()
{
    SafeDelete(m_lpKindDlg);
}

void cCondDlg::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnInit(wParam, lParam);
    AttachCtrls(this, m_vButton);
    SetCondChooserLabels(m_hWnd);
    if (!IsDistanceCondAllowed(m_Data.m_bFlowCond, g_StageEditState.m_nLayer))
        m_vButton[COND_DISTANCE - 1].m_Ctrl.Enable(0);
    UpdateControls();
    cEdCondition* lpCond = Condition();
    if (lpCond && !m_Data.m_bNew) {
        // An existing condition: its kind's dialog opens before the chooser shows. A kind
        // without a button (0, or out of range as read from a file) shows the buttons.
        const uint16_t nButton = CondChooserEntry(lpCond->m_nKind).nButtonId;
        // The command goes to the dialog and not to the button, so an existing distance condition
        // opens even where its button was just disabled. SendMessage waits for OnCommand, hence
        // for the whole modal run of the kind dialog.
        if (nButton) SendMessageA(m_hWnd, WM_COMMAND, MAKEWPARAM(nButton, BN_CLICKED), 0);
    }
    m_bInitialized = 1;
}

void cCondDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnCommand(wParam, lParam);
    const int32_t nKind = CondKindOfButton(LOWORD(wParam));
    cEdCondition* lpCond = Condition();
    if (nKind == 0 || HIWORD(wParam) != BN_CLICKED || !lpCond) return;
    // Written before the kind dialog runs, kept whatever it ends with.
    lpCond->m_nKind = static_cast<int8_t>(nKind);
    Close(OpenCondKindDlg(m_lpKindDlg, CondChooserTable[nKind].nDlgId, this, m_Data, m_lpWndList));
}

LRESULT cCondDlg::OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT nResult = DlgProc(hWnd, nMsg, wParam, lParam);
    if (nMsg == WM_CLOSE) {
        Close(0);
        Redraw();
        return 1;
    }
    if (!nResult) return 0;
    Redraw();
    return 1;
}

void cCondDlg::Redraw()
{
    if (!m_lpParentClass) {
        DebugBoxF("m_lpParentClass->RedrawList()できない！ m_lpParentClass->RedrawList() = %u", 0u);
        return;
    }
    m_lpParentClass->RedrawList();
}
