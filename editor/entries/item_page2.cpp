#include "editor/entries/item_page2.h"

#include "base/name_list.h"
#include "base/ui/prop_sheet.h"
#include "editor/commands/cmd_picker.h"
#include "editor/commands/cmd_text.h"
#include "editor/controls/list_dlg_seq.h"
#include "editor/controls/list_rows.h"
#include "editor/controls/list_wiring_data.h"
#include "editor/controls/sound_preview.h"
#include "editor/entries/item_page1.h"
#include "editor/shell/chip_draw.h"
#include "editor/shell/gdi_canvas.h"
#include "model/database/database.h"
#include "model/editor/stage_edit_state.h"
#include "model/palette/inherit.h"

#include <commctrl.h>

cItemDataPage2::cItemDataPage2(cWndList* lpWndList) : cEntryPage<cEdItem>(IDD_ITEM_PAGE2, lpWndList, ITEM_PAGE_2)
{
    RegisterCmdSummaries(CMDROWS_ITEM, ItemCmdSummaries, ITEM_CMD_KINDS);
    m_vButton.resize(3);
    SetCtrlId(m_vButton[0].m_Data, IDC_ITEM_CMD_INSERT);
    SetCtrlId(m_vButton[1].m_Data, IDC_ITEM_CMD_EDIT);
    SetCtrlId(m_vButton[2].m_Data, IDC_ITEM_CMD_DELETE);
    m_Preview.m_Data.Set(IDC_LOOK_PREVIEW, 32, 32);
    m_Groups.AddRecord(m_vCombo8);
    m_Groups.AddRecord(m_vCombo16);
    m_Groups.AddRecord(m_vInherit);
    m_Groups.AddRecord(m_vCheck);
    m_Groups.AddFixed(m_vButton);
    m_Groups.AddRecordList(m_vList);
    m_Groups.AddFixedCtrl(m_Preview);
    MakeNameList(m_vSoundNames, g_EdDatabase.m_vSound, "なし", 0, 2, 0);
    SetEntry(ENTRYKIND<cEdItem>::Edited(g_StageEditState));
}

cItemDataPage2::~cItemDataPage2()
{
    SafeDelete(m_lpCmdSelectDlg);
}

void cItemDataPage2::SetEntry(const cEdItem* lpEntry)
{
    if (!lpEntry) return;
    m_Entry = *lpEntry;
    ResizeInheritFlags(m_Entry.m_bbInherit, cEdItem::INHERIT_GROUPS);
    Bind();
}

void cItemDataPage2::Bind()
{
    cEdItem& e = m_Entry;
    const bool bRebind = m_hWnd != nullptr && !m_vCombo8.empty();
    m_vCombo8.resize(2);
    m_vCombo8[0].m_Data.Set(IDC_ITEM_TAKE_MODE, &e.m_nTakeMode, ItemTakeModeNames, 0);
    m_vCombo8[1].m_Data.Set(IDC_ITEM_GIANT, &e.m_nGiant, ItemGiantNames, 1);
    m_vCombo16.resize(1);
    m_vCombo16[0].m_Data.Set(IDC_ITEM_SOUND, &e.m_nSound, &m_vSoundNames, 0);
    m_vInherit.resize(ITEM_PAGE2_ROWS);
    for (int32_t i = 0; i < ITEM_PAGE2_ROWS; i++)
        m_vInherit[i].m_Data.Set(ItemPage2Rows[i].nCheckId, &e.m_bbInherit[ItemPage2Rows[i].nFlag]);
    m_vCheck.resize(1);
    m_vCheck[0].m_Data.Set(IDC_ITEM_SHOW_ON_TAKE, &e.m_bShowOnTake);
    m_vList.resize(1);
    SetWiredListData(m_vList[0].m_Data, ELIST_ITEM_CMDS, nullptr, &e.m_CmdList, nullptr, FormatItemCommandRow);
    if (bRebind) RebindGroups();
}

void cItemDataPage2::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnInit(wParam, lParam);
    if (HWND hHidden = GetDlgItem(m_hWnd, IDC_LOOK_HIDDEN_PICTURE)) ShowWindow(hHidden, SW_HIDE);
    AttachGroups();
    SetWiredKeys(Cmds(), ELIST_ITEM_CMDS);
    // Commands copied in an earlier item window can be pasted here (not those of a flow page).
    Cmds().m_Clipboard = g_StageEditState.m_vItemCmdClip;
    AttachStepping();
    UpdateControls();
    Cmds().SetCurSel(0, true);
    EvaluateRows();
    m_bInitialized = 1;
}

void cItemDataPage2::EvaluateRows()
{
    const bool bPalette = m_Entry.m_nInheritSrc != INHERIT_NONE;
    CTRLSTATES vStates;
    cInheritFlags flags(cEdItem::INHERIT_GROUPS, 0);
    for (int32_t i = 0; i < ITEM_PAGE2_ROWS; i++)
        flags[ItemPage2Rows[i].nFlag] = IsDlgButtonChecked(m_hWnd, ItemPage2Rows[i].nCheckId) == BST_CHECKED ? 1 : 0;
    LockInheritRows(vStates, ItemPage2Rows, ITEM_PAGE2_ROWS, flags, g_StageEditState.m_nOpenFrom, false);
    for (const INHERITROW& row : ItemPage2Rows) vStates.push_back({row.nCheckId, bPalette});
    for (const CTRLSTATE& s : vStates)
        if (HWND hCtrl = GetDlgItem(m_hWnd, s.nId)) EnableWindow(hCtrl, s.bEnable ? TRUE : FALSE);
}

void cItemDataPage2::ApplyInherit()
{
    ReadControls();
    InheritFromPalettes(m_Entry, g_EdStage);
    UpdateControls();
    Cmds().Update();
}

void cItemDataPage2::OnStepped()
{
    // The rows picked in the last entry's commands are not picked in this one.
    Cmds().ResetSel(0, true);
    UpdateControls();
    EvaluateRows();
}

void cItemDataPage2::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnCommand(wParam, lParam);
    const uint16_t nId = LOWORD(wParam);
    const uint16_t nCode = HIWORD(wParam);
    bool bHandled = OnPageCommand(wParam);
    if (m_bInitialized && !bHandled) {
        bHandled = true;
        const LISTWIRING* lpWiring = FindListWiring(ELIST_ITEM_CMDS);
        const bool bClick = nCode == BN_CLICKED;
        if (nId >= ItemPage2Rows[0].nCheckId && nId < ItemPage2Rows[0].nCheckId + ITEM_PAGE2_ROWS && bClick) {
            if (IsDlgButtonChecked(m_hWnd, nId) == BST_CHECKED) ApplyInherit();
            EvaluateRows();
        } else if (nId == IDC_ITEM_SOUND && nCode == CBN_SELCHANGE) {
            PlaySoundPreview(m_hWnd, m_vCombo16, IDC_ITEM_SOUND);
        } else if (nId == IDC_ITEM_CMDS && nCode == LBN_SELCHANGE) {
            Cmds().ReadSel();
        } else if ((bClick && nId == IDC_ITEM_CMD_INSERT) || nId == lpWiring->m_nPageInsertCmd) {
            InsertElementByDlg(Cmds(), m_lpCmdSelectDlg, *lpWiring, m_lpWndList, 0, nullptr);
        } else if ((bClick && nId == IDC_ITEM_CMD_EDIT) || (nId == IDC_ITEM_CMDS && nCode == LBN_DBLCLK)) {
            EditElementByDlg(Cmds(), m_lpCmdSelectDlg, *lpWiring, m_lpWndList, 0, nullptr);
        } else if (bClick && nId == IDC_ITEM_CMD_DELETE) {
            if (Cmds().GetCurIndex() != -1) Cmds().Delete(-1, false);
        } else {
            bHandled = Cmds().OnAccelCmd(static_cast<uint32_t>(wParam)) || Cmds().OnPopupCmd(static_cast<uint32_t>(wParam)) ||
                       FindControlNotify(wParam) != 0;
        }
    }
    RedrawList();
    if (m_bInitialized && bHandled) NotifyPageChanged(*this);
}

LRESULT cItemDataPage2::OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT nBase = DlgProc(hWnd, nMsg, wParam, lParam);
    if (IsRightClicked() && Cmds().SelectAtPoint(m_ptPopup)) TrackPopupMenu(Cmds().GetPopupMenu());
    switch (nMsg) {
    case WM_NOTIFY: {
        const NMHDR* lpHdr = reinterpret_cast<const NMHDR*>(lParam);
        const UINT nCode = lpHdr ? lpHdr->code : 0;
        if (nCode == static_cast<UINT>(PSN_SETACTIVE)) {
            UpdateControls();
            Cmds().Update();
            EvaluateRows();
            ShowEntryNumber();
            return 1;
        }
        break;
    }
    case WM_DESTROY:
        g_StageEditState.m_vItemCmdClip = Cmds().m_Clipboard;
        break;
    default:
        break;
    }
    if (OnPageMessage(nMsg, lParam)) return 1;
    if (!nBase) return 0;
    Redraw();
    return 1;
}

void cItemDataPage2::Redraw()
{
    if (!m_bInitialized) return;
    DrawChipPreview(m_Preview.m_Ctrl, [this](cViewCanvas& canvas) { DrawItemChip(canvas, 0, 0, m_Entry, false); });
}
