/*
 * Lets the user choose a command kind and runs that kind's dialog. Dialog classes register a
 * factory under their dialog id; the picker labels, hides or disables its buttons by the kind
 * table and by that registry. A click writes owner and kind into the command, opens the dialog
 * modally and closes the picker with its result. For an existing command the picker clicks its own
 * button during set-up. The character and item pickers differ in their owner and in a few
 * overrides.
 */
#include "editor/commands/cmd_picker.h"

#include "base/helpers.h"
#include "base/log/msgbox.h"
#include "editor/commands/cmd_flow_change_dlg.h"
#include "model/editor/stage_edit_state.h"
#include "model/flow/command_kinds.h"

#include <map>
#include <new>

namespace {

// The map is built on first use, so a registration can come at any point in start-up without
// depending on the order of static objects.
std::map<uint16_t, CMDDLGFACTORY>& CmdDlgClasses()
{
    static std::map<uint16_t, CMDDLGFACTORY> s_Classes;
    return s_Classes;
}

}  // namespace

// Registering an id again replaces its factory, and a null factory removes the entry, so the table
// never holds a null to call.
void RegisterCmdDlgClass(uint16_t nDlgId, CMDDLGFACTORY pfnMake)
{
    if (pfnMake)
        CmdDlgClasses()[nDlgId] = pfnMake;
    else
        CmdDlgClasses().erase(nDlgId);
}

bool HasCmdDlgClass(uint16_t nDlgId) { return nDlgId != 0 && CmdDlgClasses().count(nDlgId) != 0; }

// Returns 0 when the id has no class or creation fails, otherwise the modal result. The caller's
// holder points to the dialog only while it runs and is cleaned up before the return.
INT_PTR OpenCmdDlg(cCmdDlg*& lpHolder, uint16_t nDlgId, cWnd* lpPicker, const EDITDLGDATA& data, cWndList* lpWndList,
                   HWND hOwnerCtrl)
{
    // Uses find rather than the index operator, which would add an empty factory for an unknown id
    // and make HasCmdDlgClass report it as present.
    auto it = CmdDlgClasses().find(nDlgId);
    if (nDlgId == 0 || it == CmdDlgClasses().end()) return 0;
    lpHolder = it->second(nDlgId, lpPicker, &data, lpWndList, hOwnerCtrl);
    if (!lpHolder) {
        OutOfMemory();
        return 0;
    }
    const INT_PTR nResult = lpHolder->DoModal(0);
    SafeDelete(lpHolder);
    return nResult;
}

// ---- the picker ----

void SetCmdPickerLabels(HWND hDlg, int32_t nOwner)
{
    // Entry 0 has no button, so the loop starts at 1. A button the template lacks is skipped; one
    // whose kind has no name or no dialog for this owner is hidden.
    for (int32_t k = 1; k < CMD_PICKER_ENTRIES; k++) {
        HWND hButton = GetDlgItem(hDlg, CmdPickerButtonId(k));
        if (!hButton) continue;
        const CMDKINDNAME* lpKind = FindCmdKind(nOwner, k);
        if (!lpKind || !CmdKindDialogId(nOwner, k))
            ShowWindow(hButton, SW_HIDE);
        else
            SetWindowTextA(hButton, lpKind->lpName);
    }
}

cCmdPickerDlg::cCmdPickerDlg(int32_t nOwner, uint16_t nResourceId, cWnd* lpParent, int32_t nKind,
                             EDITDLGDATA* lpData, cWndList* lpWndList, cCtrl* lpOwnerCtrl, int32_t bCenter)
    : cDlg(lpOwnerCtrl, bCenter, nResourceId, lpParent, nKind, lpWndList), m_nOwner(nOwner)
{
    // The picker works on its own copy of the data, which is also what the kind's dialog receives.
    if (lpData) m_Data = *lpData;
    // Entry k sits in slot k - 1, so entry 1 is m_vButton[0]; the same shift is used in OnInit.
    m_vButton.resize(CMD_PICKER_ENTRIES - 1);
    for (int32_t k = 1; k < CMD_PICKER_ENTRIES; k++) SetCtrlId(m_vButton[k - 1].m_Data, CmdPickerButtonId(k));
}

cCmdPickerDlg::~cCmdPickerDlg()
{
    // The kind's dialog was opened with this picker as its owner, so it goes first, while the
    // picker's window still exists.
    SafeDelete(m_lpKindDlg);
    Destroy();
}

void cCmdPickerDlg::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnInit(wParam, lParam);
    AttachCtrls(this, m_vButton);
    SetCmdPickerLabels(m_hWnd, m_nOwner);
    for (int32_t k = 1; k < CMD_PICKER_ENTRIES; k++) {
        const uint16_t nDlgId = CmdKindDialogId(m_nOwner, k);
        // A kind that exists but has no registered class keeps its label and is greyed out instead
        // of hidden.
        if (FindCmdKind(m_nOwner, k) && nDlgId) m_vButton[k - 1].m_Ctrl.Enable(HasCmdDlgClass(nDlgId) ? 1 : 0);
    }
    UpdateControls();
    cEdCommand* lpCmd = Command();
    if (lpCmd && !m_Data.m_bNew) {
        // An existing command: its kind's dialog opens before the picker shows.
        const uint16_t nButton = CmdPickerButtonId(lpCmd->m_nKind);
        // SendMessage returns only after OnCommand has finished, so the kind's dialog has opened
        // and closed, and the picker has been told to close, before set-up ends. If the kind has
        // no registered class, OnCommand returns early and the picker appears as usual.
        if (nButton) SendMessageA(m_hWnd, WM_COMMAND, MAKEWPARAM(nButton, BN_CLICKED), 0);
    }
    m_bInitialized = 1;
}

INT_PTR cCmdPickerDlg::RunKind(int32_t nEntry, uint16_t nDlgId)
{
    HWND hOwnerCtrl = m_hOwnerCtrl;
    // The commands of the flows an item's flow-change command carries open over the command list
    // of its nested flow page.
    if (m_nOwner == CMD_OWNER_CHARA)
        if (HWND hNested = FlowChangeNestedCmdList()) hOwnerCtrl = hNested;
    return OpenCmdDlg(m_lpKindDlg, nDlgId, this, m_Data, m_lpWndList, hOwnerCtrl);
}

void cCmdPickerDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnCommand(wParam, lParam);
    const int32_t nEntry = CmdPickerEntryOfButton(LOWORD(wParam));
    if (nEntry < 1 || HIWORD(wParam) != BN_CLICKED) return;
    const uint16_t nDlgId = CmdKindDialogId(m_nOwner, nEntry);
    cEdCommand* lpCmd = Command();
    // Checked before the command is touched, so a button that cannot open a dialog leaves the old
    // owner and kind in place.
    if (!nDlgId || !lpCmd || !HasCmdDlgClass(nDlgId)) return;
    // Written before the kind dialog runs, kept whatever it ends with.
    lpCmd->m_nOwner = static_cast<int8_t>(m_nOwner);
    lpCmd->m_nKind = static_cast<int8_t>(nEntry);
    // The picker ends with the result of the kind's dialog, so whoever opened the picker sees that
    // result as its own.
    Close(RunKind(nEntry, nDlgId));
}

LRESULT cCmdPickerDlg::OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    return CmdDialogMessage(*this, hWnd, nMsg, wParam, lParam);
}

// ---- the character commands' picker ----

cCmdSelectDlg::cCmdSelectDlg(uint16_t nResourceId, cWnd* lpParent, int32_t nKind, EDITDLGDATA* lpData,
                             cWndList* lpWndList, cCtrl* lpOwnerCtrl, int32_t bCenter)
    : cDlgOf(CMD_OWNER_CHARA, nResourceId, lpParent, nKind, lpData, lpWndList, lpOwnerCtrl, bCenter)
{
}

// Passes the request on to the parent's list; without a parent class there is nothing to redraw
// and a debug message appears.
void cCmdSelectDlg::Redraw()
{
    if (m_lpParentClass)
        m_lpParentClass->RedrawList();
    else
        DebugBoxF("m_lpParentClass->RedrawList()できない！ m_lpParentClass->RedrawList() = %u", 0u);
}

// ---- the item commands' picker ----

cItemCmdSelectDlg::cItemCmdSelectDlg(uint16_t nResourceId, cWnd* lpParent, int32_t nKind, EDITDLGDATA* lpData,
                                     cWndList* lpWndList, cCtrl* lpOwnerCtrl, int32_t bCenter)
    : cDlgOf(CMD_OWNER_ITEM, nResourceId, lpParent, nKind, lpData, lpWndList, lpOwnerCtrl, bCenter)
{
}

INT_PTR cItemCmdSelectDlg::RunKind(int32_t nEntry, uint16_t nDlgId)
{
    // Without the item data window no dialog opens, yet the result is 1, and OnCommand closes the
    // picker with it after having written owner and kind.
    if (!g_StageEditState.m_lpItemDataWnd) return 1;
    return cCmdPickerDlg::RunKind(nEntry, nDlgId);
}
