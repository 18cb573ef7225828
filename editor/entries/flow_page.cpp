/*
 * Edits a list of flows, either as a sheet page over the character being edited or as a separate
 * dialog over a temporary list. Edits move in two stages: the controls and the three lower lists
 * work on m_Flow, and StoreCurrentFlow copies that buffer into the selected element of
 * m_Entry.m_FlowList. LoadSelectedFlow goes the other way when the selection changes. In the
 * temporary use m_Entry merely carries a copied list, which OK writes back. OnInit must attach the
 * lists before they are filled, and m_bInitialized and m_bWriting keep the page's own writes from
 * being taken for edits.
 */
#include "editor/entries/flow_page.h"

#include "base/helpers.h"
#include "base/log/msgbox.h"
#include "base/ui/prop_sheet.h"
#include "editor/commands/cmd_picker.h"
#include "editor/commands/cmd_text.h"
#include "editor/controls/list_dlg_seq.h"
#include "editor/controls/list_rows.h"
#include "editor/controls/list_wiring_data.h"
#include "editor/entries/cond_dlg.h"
#include "editor/entries/cond_text.h"
#include "editor/entries/entry_rules.h"
#include "editor/entries/key_cond_dlg.h"
#include "editor/entries/key_cond_text.h"
#include "editor/shell/chip_draw.h"
#include "editor/shell/gdi_canvas.h"
#include "model/editor/stage_edit_state.h"

#include <commctrl.h>

#include <cstring>
#include <vector>

// Not owned by the page: SetFlows copies from the list and OK assigns to it, so it has to outlive
// the dialog.
cEdFlowList* cFlowPage::s_pTempFlows = nullptr;
int32_t cFlowPage::s_nTempFlowOp = TEMPFLOW_ADD;
int32_t cFlowPage::s_nTempFlowId = 0;

namespace {

const char* const kCondModeNames[] = {"全ての条件が真なら成立", "1つ以上の条件が真なら成立", ""};

// The bound controls whose change is read into the current flow at once.
const uint16_t kValueIds[] = {IDC_FLOW_ID,        IDC_FLOW_GROUP,    IDC_FLOW_COND_MODE, IDC_FLOW_TIMING,
                              IDC_FLOW_TEST_PLAY, IDC_FLOW_COND_ONCE, IDC_FLOW_KEY_REPEAT, IDC_FLOW_KEY_EASE};

// The constructor gives button i of m_vButton the ID at index i and takes the group's size from
// this table.
const uint16_t kButtonIds[] = {IDC_FLOW_INSERT,     IDC_FLOW_DELETE,    IDC_FLOW_COND_INSERT, IDC_FLOW_COND_EDIT,
                               IDC_FLOW_COND_DELETE, IDC_FLOW_KEY_INSERT, IDC_FLOW_KEY_EDIT,    IDC_FLOW_KEY_DELETE,
                               IDC_FLOW_CMD_INSERT, IDC_FLOW_CMD_EDIT,  IDC_FLOW_CMD_DELETE,  IDC_FLOW_OK,
                               IDC_FLOW_CANCEL,     IDC_FLOW_TEST};

bool IsValueId(uint16_t nId)
{
    for (uint16_t n : kValueIds)
        if (n == nId) return true;
    return false;
}

bool FlowsInherited(const cEdChara& entry)
{
    const int32_t nFlag = cEdChara::INHERIT_GROUP_FLOWS;
    // The flag array may be shorter than the flag's index, and a flag that is not there counts as
    // not inherited. With the flag at 36, an array of 36 entries gives false before the element is
    // read.
    return nFlag < entry.m_bbInherit.Count() && entry.m_bbInherit[nFlag] != 0;
}

// A list without buffer back to its first row (the append row of an empty list; none without).
template <class T>
void ToFirstRow(cCtrlList<T>& list)
{
    // The rows are rebuilt before they are counted, because the bound list may just have been
    // replaced by that of another flow.
    list.FillList();
    if (list.RowCount() > 0) list.ResetSel(0, false);
}

}  // namespace

int32_t FlowPageUse()
{
    const cStageEditState& state = g_StageEditState;
    // The character window is tested first, so with an item window open as well the page still
    // takes the character use.
    if (state.m_nOpenFrom == CHARA_EDIT_DEFAULT) {
        if (state.m_lpCharaDataWnd) return FLOWPAGE_CHARA;
        if (state.m_lpItemDataWnd) return FLOWPAGE_TEMP;
    } else {
        if (state.m_nLayer == 1) return FLOWPAGE_CHARA;
        if (state.m_nLayer == 2) return FLOWPAGE_TEMP;
    }
    // Reached when the default entry has neither window open, or when the layer is neither 1 nor
    // 2. Layer 3 with a temporary list set gives FLOWPAGE_TEMP, and without one FLOWPAGE_CHARA.
    return cFlowPage::s_pTempFlows ? FLOWPAGE_TEMP : FLOWPAGE_CHARA;
}

cFlowPage::cFlowPage(cWndList* lpWndList, cWnd* lpOwner) : cCharaPage(IDD_FLOW_PAGE, lpWndList, CHARA_PAGE_FLOWS)
{
    // Decided once at construction; the other methods test m_nUse and do not look at the windows
    // or the layer again.
    m_nUse = FlowPageUse();
    if (m_nUse == FLOWPAGE_TEMP) {
        // A dialog of its own over the temporary flows: no sheet, no stepping.
        m_nKind = WNDKIND_MODELESS;
        Init(IDD_FLOW_PAGE, lpOwner, lpWndList);
        // The open flow page of the flow-change command: the condition dialogs open beside it.
        m_lpOuterTempPage = g_StageEditState.m_lpFlowPage;
        // Temporary pages form a chain through m_lpOuterTempPage, and the destructor puts the
        // previous one back. Nested pages therefore have to be destroyed innermost first.
        g_StageEditState.m_lpFlowPage = this;
    }

    // The command rows of the character kinds.
    RegisterCmdSummaries(CMDROWS_CHARA, CharaCmdSummaries, CHARA_CMD_KINDS);
    m_vFlowList.resize(1);
    // The flow list gets m_Flow as its buffer, so SelToBuffer and BufferToSel copy between that
    // member and the selected element. The three lower lists have no buffer and work on the lists
    // inside m_Flow. All these bindings are addresses of members, so new data has to be assigned
    // into m_Entry and m_Flow in place.
    SetWiredListData(m_vFlowList[0].m_Data, ELIST_FLOWS, nullptr, &m_Entry.m_FlowList, &m_Flow, FormatFlowRow);
    m_vCondList.resize(1);
    SetWiredListData(m_vCondList[0].m_Data, ELIST_FLOW_CONDS, nullptr, &m_Flow.m_CondList, nullptr,
                     FormatCharaConditionRow);
    SetWiredListData(m_cgKeyCondList.m_Data, ELIST_KEY_CONDS, nullptr, &m_Flow.m_KeyCondList, nullptr,
                     FormatKeyCondition);
    m_vCmdList.resize(1);
    SetWiredListData(m_vCmdList[0].m_Data, ELIST_FLOW_CMDS, nullptr, &m_Flow.m_CmdList, nullptr,
                     FormatCharaCommandRow);

    m_vCombo.resize(4);
    // The combos, like the check boxes and the edit box after them, point into the buffer and not
    // at a list element. Reading a control therefore changes m_Flow alone until StoreCurrentFlow
    // runs.
    m_vCombo[0].m_Data.Set(IDC_FLOW_ID, &m_Flow.m_nID, FlowIDNames, 0);
    m_vCombo[1].m_Data.Set(IDC_FLOW_GROUP, &m_Flow.m_nGroup, FlowGroupNames, 0);
    m_vCombo[2].m_Data.Set(IDC_FLOW_COND_MODE, &m_Flow.m_nCondMode, kCondModeNames, 0);
    m_vCombo[3].m_Data.Set(IDC_FLOW_TIMING, &m_Flow.m_nTrigger, FlowTriggerNames, 0);
    m_vCheck.resize(3);
    m_vCheck[0].m_Data.Set(IDC_FLOW_TEST_PLAY, &m_Flow.m_bTestPlayOnly);
    m_vCheck[1].m_Data.Set(IDC_FLOW_COND_ONCE, &m_Flow.m_bCondOnce);
    m_vCheck[2].m_Data.Set(IDC_FLOW_KEY_REPEAT, &m_Flow.m_bKeyRepeat);
    m_vInheritCheck.resize(1);
    // This box belongs to the entry and not to one flow, so it has a byte of its own outside
    // m_Flow, which is refreshed from the entry's flag array.
    m_vInheritCheck[0].m_Data.Set(IDC_FLOW_INHERIT, &m_bInheritFlows);
    m_vEditVal.resize(1);
    m_vEditVal[0].m_Data.Set(IDC_FLOW_KEY_EASE, &m_Flow.m_nKeyTolerance, int8_t(0), int8_t(10), IDC_FLOW_KEY_EASE_SPIN,
                             int8_t(1));
    m_vButton.resize(sizeof kButtonIds / sizeof kButtonIds[0]);
    for (size_t i = 0; i < m_vButton.size(); i++) SetCtrlId(m_vButton[static_cast<int32_t>(i)].m_Data, kButtonIds[i]);
    m_vStatic.resize(1);
    SetCtrlId(m_vStatic[0].m_Data, IDC_FLOW_NOTE);

    // Loading comes after the bindings but before any window exists. m_bFlowsAttached is still
    // false, so SetEntry prepares the data and leaves the lists unfilled.
    if (m_nUse == FLOWPAGE_TEMP)
        SetFlows(nullptr);
    else if (g_StageEditState.m_lpEditChara)
        SetFlows(g_StageEditState.m_lpEditChara);
    else
        SetEntry(nullptr);
}

cFlowPage::~cFlowPage()
{
    SafeDelete(m_lpKeyCondDlg);
    SafeDelete(m_lpCmdSelectDlg);
    SafeDelete(m_lpCondDlg);
    // The constructor registers a page in the temporary use only. The comparison keeps other pages
    // from overwriting a registration that is not theirs.
    if (g_StageEditState.m_lpFlowPage == this) g_StageEditState.m_lpFlowPage = m_lpOuterTempPage;
}

void cFlowPage::SetFlows(cEdChara* lpEntry)
{
    if (lpEntry) {
        // The default flow goes into the caller's entry before the copy is taken, so entry and
        // working copy agree. SetEntry by itself would add one to the working copy only.
        if (lpEntry->m_FlowList.empty()) lpEntry->m_FlowList.push_back(cEdFlow());
        SetEntry(lpEntry);
        return;
    }
    // Only the flow list of the working entry matters here: nothing inherits.
    m_Entry = cEdChara();
    // Edits are made on this copy, so Cancel has nothing to undo. Without a temporary list the
    // copy is empty, and SetEntry then adds one default flow.
    m_Entry.m_FlowList = s_pTempFlows ? *s_pTempFlows : cEdFlowList();
    SetEntry(nullptr);
}

void cFlowPage::SetEntry(const cEdChara* lpEntry)
{
    cCharaPage::SetEntry(lpEntry);
    // Keeps the rule that the working entry has at least one flow; the read of element 0 below
    // depends on it.
    if (m_Entry.m_FlowList.empty()) m_Entry.m_FlowList.push_back(cEdFlow());
    m_bInheritFlows = FlowsInherited(m_Entry) ? 1 : 0;
    m_Flow = m_Entry.m_FlowList[0];
    // Before OnInit the lists have no windows to fill; OnInit does that itself through RefreshAll.
    if (m_bFlowsAttached) {
        FlowList().FillList();
        FlowList().ResetSel(0, true);
        ToFirstRow(CondList());
        ToFirstRow(KeyCondList());
        ToFirstRow(CmdList());
    }
}

INT_PTR cFlowPage::DoModal(int32_t nModalFlags)
{
    // A page whose window already exists is not run a second time, and the caller gets the same 0
    // as after Cancel.
    if (m_hWnd) return 0;
    // The template is a sheet's child page: the copy run here is a popup with a frame.
    HRSRC hRes = FindResourceA(m_hInstance, MAKEINTRESOURCEA(m_nResourceId), reinterpret_cast<LPCSTR>(RT_DIALOG));
    HGLOBAL hData = hRes ? LoadResource(m_hInstance, hRes) : nullptr;
    const void* lpData = hData ? LockResource(hData) : nullptr;
    const DWORD nSize = hRes ? SizeofResource(m_hInstance, hRes) : 0;
    // A dialog template is a few kilobytes at most.
    if (!lpData || nSize < 16 || nSize > 0x10000) return -1;
    const size_t nBytes = nSize;
    // The copy is writable, and its DWORD elements give the alignment a dialog template needs. The
    // extra element takes the rest of a size that is not a multiple of four: 18 bytes give 18 / 4
    // + 1 = 5 elements, or 20 bytes.
    std::vector<DWORD> vTemplate(nBytes / sizeof(DWORD) + 1);
    memcpy(vTemplate.data(), lpData, nBytes);
    // DLGTEMPLATEEX: version, signature, help id, extended style, style.
    const WORD* lpWords = reinterpret_cast<const WORD*>(vTemplate.data());
    // A second word of 0xFFFF marks the extended form, whose style lies after three DWORDs, at
    // byte 12. The plain form begins with the style itself, at index 0. The lower size limit of 16
    // bytes ensures that index 3 lies within the template, and the reference makes the next
    // assignment change the copy.
    DWORD& nStyle = vTemplate[lpWords[1] == 0xFFFF ? 3 : 0];
    // WS_CHILD has to go because it cannot be combined with WS_POPUP, and WS_DISABLED because the
    // dialog would then take no input.
    nStyle = (nStyle & ~static_cast<DWORD>(WS_CHILD | WS_DISABLED)) | WS_POPUP | WS_SYSMENU | DS_MODALFRAME | WS_VISIBLE;

    Close(0);
    m_bModeless = 0;
    SetOthersAside(nModalFlags);
    const INT_PTR nResult =
        DialogBoxIndirectParamA(m_hInstance, reinterpret_cast<LPCDLGTEMPLATEA>(vTemplate.data()), m_hParentWnd,
                                GetDlgProc(), reinterpret_cast<LPARAM>(this));
    // The window is gone once the call returns. Clearing the handle lets the test at the top
    // accept another run.
    m_hWnd = nullptr;
    // Undoes SetOthersAside, and does so even when the dialog could not be created and the result
    // is -1.
    RestoreWindows();
    return nResult;
}

void cFlowPage::OnInit(WPARAM wParam, LPARAM lParam)
{
    // Stays 0 until the end of this method, so notifications sent while the controls are set up
    // stop at the early return in OnCommand.
    m_bInitialized = 0;
    cDlg::OnInit(wParam, lParam);
    const bool bTemp = m_nUse == FLOWPAGE_TEMP;
    if (bTemp) SetWindowTextA(m_hWnd, "フローデータ");
    if (HWND hHidden = GetDlgItem(m_hWnd, IDC_FLOW_HIDDEN_PICTURE)) ShowWindow(hHidden, SW_HIDE);
    AttachCtrls(this, m_vCombo);
    AttachCtrls(this, m_vCheck);
    AttachCtrls(this, m_vInheritCheck);
    AttachCtrls(this, m_vEditVal);
    AttachCtrls(this, m_vButton);
    AttachCtrls(this, m_vStatic);
    AttachList(this, m_vFlowList[0]);
    AttachList(this, m_vCondList[0]);
    AttachList(this, m_cgKeyCondList);
    AttachList(this, m_vCmdList[0]);
    // Set once all four lists are attached; from here on SetEntry may fill them.
    m_bFlowsAttached = true;
    SetWiredKeys(FlowList(), ELIST_FLOWS);
    SetWiredKeys(CondList(), ELIST_FLOW_CONDS);
    SetWiredKeys(KeyCondList(), ELIST_KEY_CONDS);
    SetWiredKeys(CmdList(), ELIST_FLOW_CMDS);
    // The four clipboards live on in the editor state between pages, so rows copied on one page
    // can be pasted on a page opened later.
    LoadClipboards();
    AttachStepping();
    if (!bTemp) {
        ShowCtrl(m_vButton, IDC_FLOW_OK, 0);
        ShowCtrl(m_vButton, IDC_FLOW_CANCEL, 0);
        m_DrawData.Set(IDC_FLOW_PREVIEW, 32, 32);
        m_DrawCtrl.Attach(this, m_DrawData);
    } else {
        for (int nId : {int(IDC_ENTRY_NUMBER), int(IDC_ENTRY_PREV), int(IDC_ENTRY_NEXT), int(IDC_FLOW_PREVIEW),
                        int(IDC_FLOW_INHERIT)})
            if (HWND hCtrl = GetDlgItem(m_hWnd, nId)) ShowWindow(hCtrl, SW_HIDE);
        if (s_nTempFlowOp == TEMPFLOW_CHANGE) EnableCtrl(m_vCombo, IDC_FLOW_ID, 0);
    }
    // Needs every control and list attached, and runs before the page starts to accept
    // notifications as edits.
    RefreshAll();
    m_bInitialized = 1;
}

void cFlowPage::RefreshAll()
{
    m_bInheritFlows = FlowsInherited(m_Entry) ? 1 : 0;
    FlowList().FillList();
    // The first row has to be selected before LoadSelectedFlow, which copies the selected element
    // into m_Flow.
    FlowList().ResetSel(0, true);
    LoadSelectedFlow();
    // LoadSelectedFlow clears this flag on its way out, so it is set again for the second write,
    // which includes the flow list.
    m_bWriting = true;
    UpdateControls();
    m_bWriting = false;
    EvaluateLocks();
    if (m_nUse == FLOWPAGE_CHARA) ShowEntryNumber();
}

void cFlowPage::LoadSelectedFlow()
{
    // An index of -1 means no selection. If the list has elements, the first row is selected so
    // that SelToBuffer has a flow to copy.
    if (FlowList().GetCurIndex() == -1 && FlowList().ElementRows() > 0) FlowList().ResetSel(0, true);
    FlowList().SelToBuffer();
    // With s_nTempFlowId at 3, a loaded flow whose ID is 0 gets 3 in the buffer and at once in its
    // element, so the row and the locked combo agree.
    if (m_nUse == FLOWPAGE_TEMP && s_nTempFlowOp == TEMPFLOW_CHANGE && m_Flow.m_nID != s_nTempFlowId) {
        // The flows that replace a flow keep its ID.
        m_Flow.m_nID = static_cast<int8_t>(s_nTempFlowId);
        FlowList().BufferToSel();
    }
    // The lower lists show the lists inside m_Flow, so they can be refilled only after the buffer
    // holds the new flow.
    ToFirstRow(CondList());
    ToFirstRow(KeyCondList());
    ToFirstRow(CmdList());
    m_bWriting = true;
    UpdateControlsExcept(IDC_FLOW_LIST);
    m_bWriting = false;
    EvaluateLocks();
}

void cFlowPage::StoreCurrentFlow() { FlowList().BufferToSel(); }

void cFlowPage::EvaluateLocks()
{
    // The inherit box and the row it locks, from the working entry (flag 36 follows the box).
    CTRLSTATES vStates;
    EvaluateFlowLocks(vStates, m_Entry, g_StageEditState.m_nOpenFrom);
    CTRLSTATES vLocked;
    // The inherit box is set through its own control group; the remaining states are collected and
    // applied together by control ID.
    for (const CTRLSTATE& s : vStates) {
        if (s.nId == IDC_FLOW_INHERIT)
            EnableCtrl(m_vInheritCheck, IDC_FLOW_INHERIT, s.bEnable ? 1 : 0);
        else
            vLocked.push_back(s);
    }
    // The key ease's spin follows its box: a locked flow takes no click on its arrows either.
    ApplyCtrlStates(m_hWnd, vLocked, m_vEditVal);
    // The ID of a flow that replaces another stays fixed.
    if (m_nUse == FLOWPAGE_TEMP && s_nTempFlowOp == TEMPFLOW_CHANGE) EnableCtrl(m_vCombo, IDC_FLOW_ID, 0);
    // Comes last because the group combo depends on the timing as well: the rule may disable it
    // after the locks above have enabled it.
    OnTimingChanged();
}

void cFlowPage::OnTimingChanged()
{
    const FLOWTIMINGRULE rule = FlowTimingRule(m_Flow.m_nTrigger, m_bInheritFlows != 0);
    SetDlgItemTextA(m_hWnd, IDC_FLOW_NOTE, rule.lpNote);
    // The rule leaves the group alone here, so the combo keeps the state that EvaluateLocks gave
    // it.
    if (!rule.bGroupTouched) return;
    // Group 3 under a timing that resets it becomes 0 in the buffer and in the list element.
    // EvaluateLocks ends in this method, so this happens when a flow is merely loaded too, not
    // just when its timing is changed. A group that is already 0 causes no store.
    if (rule.bGroupReset && m_Flow.m_nGroup != 0) {
        m_Flow.m_nGroup = 0;
        StoreCurrentFlow();
    }
    if (auto* lpGroup = FindCtrl(m_vCombo, IDC_FLOW_GROUP)) {
        if (rule.bGroupReset) lpGroup->m_Ctrl.SetCurData(0);
        lpGroup->m_Ctrl.Enable(rule.bGroupEnabled ? 1 : 0);
    }
}

void cFlowPage::OnStepped()
{
    // The new entry's inherit row holds at once: its checked box locks its controls now.
    RefreshAll();
    Redraw();
}

bool cFlowPage::OnListCommand(uint16_t nId, uint16_t nCode, WPARAM wParam)
{
    // The lists get the whole of wParam, whose high word tells an accelerator (1) from a menu item
    // (0).
    const uint32_t nCommand = static_cast<uint32_t>(wParam);
    // BN_CLICKED is 0, the same as the high word of a menu command, so this is also true for a
    // menu item with one of the button IDs.
    const bool bClick = nCode == BN_CLICKED;
    // The flow list itself.
    if (FlowList().OnAccelCmd(nCommand) || FlowList().OnPopupCmd(nCommand)) {
        // The command may have moved the selection or removed the flow, so the buffer is loaded
        // anew. Storing the old buffer here instead could overwrite a different flow.
        LoadSelectedFlow();
        return true;
    }
    if (bClick && nId == IDC_FLOW_INSERT) {
        FlowList().Insert();
        LoadSelectedFlow();
        return true;
    }
    if (bClick && nId == IDC_FLOW_DELETE) {
        FlowList().Delete(-1, false);
        LoadSelectedFlow();
        return true;
    }
    // The lists of the current flow; the flow's element follows every change.
    bool bLower = CondList().OnAccelCmd(nCommand) || CondList().OnPopupCmd(nCommand) ||
                  KeyCondList().OnAccelCmd(nCommand) || KeyCondList().OnPopupCmd(nCommand) ||
                  CmdList().OnAccelCmd(nCommand) || CmdList().OnPopupCmd(nCommand);
    const LISTWIRING* lpCond = FindListWiring(ELIST_FLOW_CONDS);
    const LISTWIRING* lpKey = FindListWiring(ELIST_KEY_CONDS);
    const LISTWIRING* lpCmd = FindListWiring(ELIST_FLOW_CMDS);
    // No list took the command as its accelerator or popup, so the buttons are tried. The result
    // is set to true in advance and only the last else takes it back, so a matched command counts
    // as handled even if it changed nothing.
    if (!bLower) {
        bLower = true;
        // The wiring's page insert command is matched by ID alone, while the button also needs a
        // click.
        if ((bClick && nId == IDC_FLOW_COND_INSERT) || nId == lpCond->m_nPageInsertCmd) {
            InsertElementByDlg(CondList(), m_lpCondDlg, *lpCond, m_lpWndList, 1, nullptr);
        } else if ((bClick && nId == IDC_FLOW_KEY_INSERT) || nId == lpKey->m_nPageInsertCmd) {
            InsertElementByDlg(KeyCondList(), m_lpKeyCondDlg, *lpKey, m_lpWndList, 0, nullptr);
        } else if (bClick && nId == IDC_FLOW_KEY_EDIT) {
            EditElementByDlg(KeyCondList(), m_lpKeyCondDlg, *lpKey, m_lpWndList, 0, nullptr);
        } else if ((bClick && nId == IDC_FLOW_CMD_INSERT) || nId == lpCmd->m_nPageInsertCmd) {
            InsertElementByDlg(CmdList(), m_lpCmdSelectDlg, *lpCmd, m_lpWndList, 0, nullptr);
        } else if (bClick && nId == IDC_FLOW_CMD_EDIT) {
            EditElementByDlg(CmdList(), m_lpCmdSelectDlg, *lpCmd, m_lpWndList, 0, nullptr);
        } else if (bClick && nId == IDC_FLOW_COND_DELETE) {
            CondList().Delete(-1, false);
        } else if (bClick && nId == IDC_FLOW_KEY_DELETE) {
            KeyCondList().Delete(-1, false);
        } else if (bClick && nId == IDC_FLOW_CMD_DELETE) {
            if (CmdList().GetCurIndex() != -1) CmdList().Delete(-1, false);
        } else if (bClick && nId == IDC_FLOW_COND_EDIT) {
            EditElementByDlg(CondList(), m_lpCondDlg, *lpCond, m_lpWndList, 1, nullptr);
        } else {
            bLower = false;
        }
    }
    // The lower lists changed only m_Flow. Without this store the change would be lost when
    // another flow is loaded.
    if (bLower) StoreCurrentFlow();
    return bLower;
}

void cFlowPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnCommand(wParam, lParam);
    const uint16_t nId = LOWORD(wParam);
    const uint16_t nCode = HIWORD(wParam);
    // The base class has already seen the notification; here the list is only redrawn and no
    // control is read back.
    if (!m_bInitialized || m_bWriting) {
        RedrawList();
        return;
    }
    bool bHandled = true;
    if (m_nUse == FLOWPAGE_CHARA && OnPageCommand(wParam)) {
        // Stepped (OnStepped refreshed the page).
    } else if (nId == IDC_FLOW_OK && nCode == BN_CLICKED) {
        if (m_nUse == FLOWPAGE_TEMP) {
            // The order matters: the controls go into m_Flow, m_Flow into its element, and then
            // the whole list to the caller. Leaving out either of the first two steps could drop
            // the last edit.
            ReadControls();
            StoreCurrentFlow();
            if (s_pTempFlows) *s_pTempFlows = m_Entry.m_FlowList;
            Close(IDOK);
            return;
        }
    } else if (nId == IDC_FLOW_CANCEL && nCode == BN_CLICKED) {
        if (m_nUse == FLOWPAGE_TEMP) {
            Close(0);
            return;
        }
    } else if (nId == IDC_FLOW_TEST && nCode == BN_CLICKED) {
        DebugBoxF("m_cgKeyCondList.m_Ctrl.GetCurSel() = %d", KeyCondList().GetCurSel());
    } else if (nId == IDC_FLOW_INHERIT && nCode == BN_CLICKED) {
        m_bInheritFlows = IsDlgButtonChecked(m_hWnd, IDC_FLOW_INHERIT) == BST_CHECKED ? 1 : 0;
        // The array is brought to full size only when a flag has to be written; until then
        // FlowsInherited reads a missing flag as 0.
        if (m_Entry.m_bbInherit.Count() < cEdChara::INHERIT_GROUPS)
            ResizeInheritFlags(m_Entry.m_bbInherit, cEdChara::INHERIT_GROUPS);
        m_Entry.m_bbInherit[cEdChara::INHERIT_GROUP_FLOWS] = m_bInheritFlows;
        if (m_bInheritFlows) {
            // The parent's flows replace the entry's at once.
            m_Entry.Inherit();
            // Inheriting can leave no flows at all, and the page needs at least one to select and
            // edit.
            if (m_Entry.m_FlowList.empty()) m_Entry.m_FlowList.push_back(cEdFlow());
            RefreshAll();
        } else {
            // Unchecking keeps the inherited flows as they are and only unlocks them for editing.
            EvaluateLocks();
        }
    } else if (nId == IDC_FLOW_LIST && nCode == LBN_SELCHANGE) {
        // ReadSel takes over the row the user picked, and LoadSelectedFlow then copies it. The
        // flow being left needs no store here, since edits are stored as they are made.
        FlowList().ReadSel();
        LoadSelectedFlow();
    } else if (nId == IDC_FLOW_COND_LIST && nCode == LBN_SELCHANGE) {
        CondList().ReadSel();
    } else if (nId == IDC_FLOW_KEY_LIST && nCode == LBN_SELCHANGE) {
        KeyCondList().ReadSel();
    } else if (nId == IDC_FLOW_CMD_LIST && nCode == LBN_SELCHANGE) {
        CmdList().ReadSel();
    } else if (nId == IDC_FLOW_KEY_LIST && nCode == LBN_DBLCLK) {
        EditElementByDlg(KeyCondList(), m_lpKeyCondDlg, *FindListWiring(ELIST_KEY_CONDS), m_lpWndList, 0, nullptr);
        StoreCurrentFlow();
    } else if (nId == IDC_FLOW_CMD_LIST && nCode == LBN_DBLCLK) {
        EditElementByDlg(CmdList(), m_lpCmdSelectDlg, *FindListWiring(ELIST_FLOW_CMDS), m_lpWndList, 0, nullptr);
        StoreCurrentFlow();
    } else if (nId == IDC_FLOW_COND_LIST && nCode == LBN_DBLCLK) {
        EditElementByDlg(CondList(), m_lpCondDlg, *FindListWiring(ELIST_FLOW_CONDS), m_lpWndList, 1, nullptr);
        StoreCurrentFlow();
    } else if (IsValueId(nId) && FindControlNotify(wParam)) {
        ReadControls();
        // Runs between reading and storing because the new timing may set m_nGroup to 0, and the
        // store should take that value along.
        if (nId == IDC_FLOW_TIMING) OnTimingChanged();
        StoreCurrentFlow();
    } else {
        bHandled = OnListCommand(nId, nCode, wParam);
    }
    RedrawList();
    // Only commands that nothing claimed go unreported; a mere change of selection is reported
    // too.
    if (bHandled && m_nUse == FLOWPAGE_CHARA) NotifyPageChanged(*this);
}

LRESULT cFlowPage::OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT nBase = DlgProc(hWnd, nMsg, wParam, lParam);
    if (m_bInitialized && IsRightClicked()) {
        // The lists are tried in turn, and the first one under the pointer selects its row and
        // shows its menu. A hit in the flow list loads that flow before the menu opens, so the
        // lower lists already match it.
        if (FlowList().SelectAtPoint(m_ptPopup)) {
            LoadSelectedFlow();
            TrackPopupMenu(FlowList().GetPopupMenu());
        } else if (CondList().SelectAtPoint(m_ptPopup)) {
            TrackPopupMenu(CondList().GetPopupMenu());
        } else if (KeyCondList().SelectAtPoint(m_ptPopup)) {
            TrackPopupMenu(KeyCondList().GetPopupMenu());
        } else if (CmdList().SelectAtPoint(m_ptPopup)) {
            TrackPopupMenu(CmdList().GetPopupMenu());
        }
    }
    switch (nMsg) {
    case WM_NOTIFY: {
        const NMHDR* lpHdr = reinterpret_cast<const NMHDR*>(lParam);
        if (m_bInitialized && lpHdr && lpHdr->code == static_cast<UINT>(PSN_SETACTIVE)) {
            // Another page may have changed the working entry.
            m_bInheritFlows = FlowsInherited(m_Entry) ? 1 : 0;
            // Unlike RefreshAll, this does not ask for the first row; LoadSelectedFlow falls back
            // to it only if nothing is selected.
            FlowList().FillList();
            LoadSelectedFlow();
            m_bWriting = true;
            UpdateControls();
            m_bWriting = false;
            EvaluateLocks();
            ShowEntryNumber();
            Redraw();
            return 1;
        }
        break;
    }
    case WM_CLOSE:
        if (m_nUse == FLOWPAGE_TEMP) {
            // Closing the window counts as Cancel: the result is 0 and the temporary list stays as
            // it was.
            Close(0);
            return 1;
        }
        break;
    case WM_DESTROY:
        SaveClipboards();
        break;
    default:
        break;
    }
    if (m_nUse == FLOWPAGE_CHARA && OnPageMessage(nMsg, lParam)) return 1;
    if (!nBase) return 0;
    Redraw();
    return 1;
}

void cFlowPage::Redraw()
{
    // OnInit attaches m_DrawCtrl only in the character use, so the temporary dialog has no preview
    // to draw on.
    if (!m_bInitialized || m_nUse != FLOWPAGE_CHARA) return;
    DrawChipPreview(m_DrawCtrl, [this](cViewCanvas& canvas) { DrawCharaChip(canvas, 0, 0, m_Entry, false); });
}

void cFlowPage::SaveClipboards()
{
    // The stored clipboards are replaced, not merged. Of two pages open together, the one
    // destroyed last leaves its contents for the next page.
    g_StageEditState.m_vFlowClip = FlowList().m_Clipboard;
    g_StageEditState.m_vFlowCondClip = CondList().m_Clipboard;
    g_StageEditState.m_vKeyCondClip = KeyCondList().m_Clipboard;
    g_StageEditState.m_vCmdClip = CmdList().m_Clipboard;
}

void cFlowPage::LoadClipboards()
{
    FlowList().m_Clipboard = g_StageEditState.m_vFlowClip;
    CondList().m_Clipboard = g_StageEditState.m_vFlowCondClip;
    KeyCondList().m_Clipboard = g_StageEditState.m_vKeyCondClip;
    CmdList().m_Clipboard = g_StageEditState.m_vCmdClip;
}
