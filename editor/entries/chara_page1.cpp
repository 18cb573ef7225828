/*
 * Runs the first character page and owns the edit that the whole window works on. The constructor
 * opens the edit and binds the controls to m_Entry, the page's working copy; OnInit attaches them
 * to the dialog and fills them. After that OnCommand answers changes by reading the controls into
 * m_Entry, applying inheritance, writing the controls back and evaluating the row locks, in that
 * order. OnMessage handles the sheet's notifications, and on Apply hands m_Entry to the edit.
 */
#include "editor/entries/chara_page1.h"

#include "base/ui/prop_sheet.h"
#include "editor/controls/list_dlg_seq.h"
#include "editor/entries/chara_data_wnd.h"
#include "editor/entries/cond_dlg.h"
#include "editor/entries/cond_text.h"
#include "editor/shell/chip_draw.h"
#include "editor/shell/gdi_canvas.h"
#include "editor/shell/stage_editor_services.h"
#include "model/editor/edit_config.h"
#include "model/editor/stage_edit_state.h"
#include "model/flow/condition.h"
#include "model/palette/inherit.h"
#include "model/stage/stage.h"

#include <commctrl.h>

namespace {

const char* const kControlNames[3] = {"プレイヤー", "コンピューター", ""};
const char* const kPlayerNoNames[2] = {"1", ""};
// Positions in m_vCombo8 as Bind fills it; ComboValue searches by control id and does not depend
// on them.
enum { PAGE1_COMBO_SOURCE = 0, PAGE1_COMBO_CONTROL = 1, PAGE1_COMBO_PLAYER_NO = 2, PAGE1_COMBO_COND_MODE = 3 };

}  // namespace

cCharaDataPage1::cCharaDataPage1(cWndList* lpWndList)
    : cCharaPage(IDD_CHARA_PAGE1, lpWndList, CHARA_PAGE_1), m_Edit(g_StageEditState, g_EdStage)
{
    // Has to come before the uses of Edited below, which is null until an entry is open.
    m_Edit.Open();
    g_StageEditState.m_lpEditChara = m_Edit.Edited();
    m_vButton.resize(3);
    SetCtrlId(m_vButton[0].m_Data, IDC_CHARA_COND_INSERT);
    SetCtrlId(m_vButton[1].m_Data, IDC_CHARA_COND_EDIT);
    SetCtrlId(m_vButton[2].m_Data, IDC_CHARA_COND_DELETE);
    m_Preview.m_Data.Set(IDC_CHARA_PREVIEW, 32, 32);
    // These vectors are still empty when they are registered; Bind gives them their sizes through
    // SetEntry at the end.
    m_Groups.AddRecord(m_vCombo8);
    m_Groups.AddRecord(m_vCombo16);
    m_Groups.AddRecord(m_vInherit);
    m_Groups.AddRecord(m_vCheck);
    m_Groups.AddRecord(m_vText);
    m_Groups.AddRecord(m_vVal8);
    m_Groups.AddRecord(m_vVal16);
    m_Groups.AddFixed(m_vButton);
    m_Groups.AddRecordList(m_vList);
    m_Groups.AddFixedCtrl(m_Preview);
    SetEntry(m_Edit.Edited());
}

cCharaDataPage1::~cCharaDataPage1()
{
    // The page owns the condition dialog that it passes to the insert and edit helpers.
    SafeDelete(m_lpCondDlg);
}

void cCharaDataPage1::SetEntry(const cEdChara* lpEntry)
{
    if (!lpEntry) return;
    m_Entry = *lpEntry;
    // The flags get their full length before Bind takes the address of single elements. Resizing
    // them later without binding again would leave the check boxes with stale addresses.
    ResizeInheritFlags(m_Entry.m_bbInherit, cEdChara::INHERIT_GROUPS);
    MakeParentNames<cEdChara>(m_vParentNames, m_Entry.m_nInheritSrc, g_EdStage);
    Bind();
}

void cCharaDataPage1::Bind()
{
    cEdChara& e = m_Entry;
    // Taken before the resizes below, which would make the combo test true. It is false in the
    // constructor, where no window exists and OnInit attaches the groups later, and true when an
    // entry is replaced in an open page.
    const bool bRebind = m_hWnd != nullptr && !m_vCombo8.empty();
    m_vCombo8.resize(4);
    m_vCombo8[PAGE1_COMBO_SOURCE].m_Data.Set(IDC_CHARA_SOURCE, &e.m_nInheritSrc,
                                             InheritSourceNames(g_StageEditState.m_nOpenFrom), 0);
    m_vCombo8[PAGE1_COMBO_CONTROL].m_Data.Set(IDC_CHARA_CONTROL, &e.m_nControl, kControlNames, 0);
    m_vCombo8[PAGE1_COMBO_PLAYER_NO].m_Data.Set(IDC_CHARA_PLAYER_NO, &e.m_nPlayerNo, kPlayerNoNames, 0);
    m_vCombo8[PAGE1_COMBO_COND_MODE].m_Data.Set(1255, &e.m_nCondMode, CondModeNames, 0);
    m_vCombo16.resize(1);
    // The list starts at parent 1, so row 0 stands for parent 1 and row 4 for parent 5.
    m_vCombo16[0].m_Data.Set(IDC_CHARA_PARENT, &e.m_nParent, &m_vParentNames, 1);
    // The check boxes have consecutive ids in row order; OnCommand recognises a click on one of
    // them by that range.
    m_vInherit.resize(CHARA_PAGE1_ROWS);
    for (int32_t i = 0; i < CHARA_PAGE1_ROWS; i++)
        m_vInherit[i].m_Data.Set(static_cast<uint16_t>(IDC_CHARA_INHERIT_FIRST + i), &e.m_bbInherit[i]);
    m_vCheck.resize(4);
    m_vCheck[0].m_Data.Set(1051, &e.m_bCondOnce);
    m_vCheck[1].m_Data.Set(IDC_CHARA_FACE_RIGHT, &e.m_bFaceRight);
    m_vCheck[2].m_Data.Set(1053, &e.m_bMirrorX);
    m_vCheck[3].m_Data.Set(1055, &e.m_bMirrorY);
    m_vText.resize(1);
    m_vText[0].m_Data.Set(IDC_CHARA_NAME, &e.m_strName, 20, 0);
    m_vVal8.resize(3);
    // The field is followed by its minimum, its maximum and its spin control: the clone count runs
    // from 0 to 32 with spin 1260.
    m_vVal8[0].m_Data.Set(1261, &e.m_nForce, int8_t(0), int8_t(7), 1262, int8_t(1));
    m_vVal8[1].m_Data.Set(1263, &e.m_nCharaID, int8_t(0), int8_t(99), 1264, int8_t(1));
    m_vVal8[2].m_Data.Set(CHARA_CLONES_ID, &e.m_nClones, int8_t(0), int8_t(32), 1260, int8_t(1));
    m_vVal16.resize(4);
    m_vVal16[0].m_Data.Set(1040, &e.m_nOffsetX, int16_t(-640), int16_t(640), 1045, int16_t(1));
    m_vVal16[1].m_Data.Set(1046, &e.m_nOffsetStepX, int16_t(-640), int16_t(640), 1047, int16_t(1));
    m_vVal16[2].m_Data.Set(1048, &e.m_nOffsetY, int16_t(-640), int16_t(640), 1049, int16_t(1));
    m_vVal16[3].m_Data.Set(1050, &e.m_nOffsetStepY, int16_t(-640), int16_t(640), 1054, int16_t(1));
    m_vList.resize(1);
    // The list works on the condition list inside m_Entry, so the conditions travel with the entry
    // on Apply.
    SetWiredListData(m_vList[0].m_Data, ELIST_ENTRY_CONDS, nullptr, &e.m_CondList, nullptr,
                     FormatCharaConditionRow);
    if (bRebind) RebindGroups();
}

void cCharaDataPage1::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnInit(wParam, lParam);
    if (HWND hHidden = GetDlgItem(m_hWnd, IDC_CHARA_HIDDEN_PICTURE)) ShowWindow(hHidden, SW_HIDE);
    AttachGroups();
    SetWiredKeys(Conds(), ELIST_ENTRY_CONDS);
    // What was copied in an earlier window can be pasted here.
    Conds().m_Clipboard = g_StageEditState.m_vCondClip;
    Conds().SetCurSel(0, true);
    const int32_t nMode = g_StageEditState.m_nOpenFrom;
    // Where the mode fixes the source, both combos are closed once here; RunHandlers then leaves
    // the parent combo alone.
    if (InheritSourceFixed(nMode)) {
        EnableCtrl(m_vCombo8, IDC_CHARA_SOURCE, 0);
        EnableCtrl(m_vCombo16, IDC_CHARA_PARENT, 0);
    }
    AttachStepping();
    // The controls are filled before the handlers run, because EvaluateRows reads them back into
    // m_Entry. The other way round, unfilled controls would overwrite the entry.
    UpdateControls();
    RunHandlers();
    // Set last, so that notifications caused by filling the controls are not taken for the user's
    // changes. Redraw also waits for it, so the call inside RunHandlers above draws nothing yet.
    m_bInitialized = 1;
}

int32_t cCharaDataPage1::ComboValue(uint16_t nId)
{
    auto* lpGroup = FindCtrl(m_vCombo8, nId);
    // A control id without a combo gives 0, the same as the first choice.
    return lpGroup ? lpGroup->m_Ctrl.GetCurData() : 0;
}

void cCharaDataPage1::ApplyStates(const CTRLSTATES& vStates) { ApplyCtrlStates(m_hWnd, vStates, m_vVal8, m_vVal16); }

void cCharaDataPage1::EvaluateRows()
{
    // The rows and the control rule from the controls as they stand.
    ReadControls();
    // The rules only collect states in the list; the controls change when ApplyStates runs.
    CTRLSTATES vStates;
    EvaluatePage1Locks(vStates, m_Entry, g_StageEditState.m_nOpenFrom);
    ApplyStates(vStates);
}

void cCharaDataPage1::ApplyInherit()
{
    // Reading first keeps what the user has typed; otherwise UpdateControls would put the older
    // values of m_Entry back over it.
    ReadControls();
    InheritFromPalettes(m_Entry, g_EdStage);
    UpdateControls();
}

void cCharaDataPage1::OnSourceChanged()
{
    ReadControls();
    CTRLSTATES vStates;
    // Changes the entry for the new source and collects the control states. The states are applied
    // only after the parent names and the controls have caught up.
    OnInheritSourceChanged(vStates, m_Entry, ComboValue(IDC_CHARA_SOURCE), g_StageEditState.m_nOpenFrom);
    // The rows are replaced before UpdateControls, so that the parent is selected among the names
    // of the new source. When no names are made, the combo keeps its rows.
    if (MakeParentNames<cEdChara>(m_vParentNames, m_Entry.m_nInheritSrc, g_EdStage))
        m_vCombo16[0].m_Ctrl.SetStrings(m_vParentNames);
    UpdateControls();
    ApplyStates(vStates);
    // Reads the controls again, which is why UpdateControls had to run before it. The locks are
    // evaluated last, on the inherited values.
    ApplyInherit();
    EvaluateRows();
}

void cCharaDataPage1::RunHandlers()
{
    // The source's enabling (check boxes and parent combo), then every row and the control rule.
    const int32_t nMode = g_StageEditState.m_nOpenFrom;
    // Without a source there is nothing to inherit, so the parent combo and the row check boxes
    // are closed together.
    const bool bPalette = m_Entry.m_nInheritSrc != INHERIT_NONE;
    if (!InheritSourceFixed(nMode)) EnableCtrl(m_vCombo16, IDC_CHARA_PARENT, bPalette);
    for (int32_t i = 0; i < CHARA_PAGE1_ROWS; i++) m_vInherit[i].m_Ctrl.Enable(bPalette ? 1 : 0);
    // Must follow the loop, which would open this box again whenever a source is set.
    if (nMode == CHARA_EDIT_PLACED || nMode == CHARA_EDIT_DEFAULT) m_vInherit[1].m_Ctrl.Enable(0);
    EvaluateRows();
    Redraw();
}

void cCharaDataPage1::OnStepped()
{
    // The rows picked in the last entry's conditions are not picked in this one.
    Conds().ResetSel(0, true);
    RunHandlers();
}

void cCharaDataPage1::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnCommand(wParam, lParam);
    const uint16_t nId = LOWORD(wParam);
    const uint16_t nCode = HIWORD(wParam);
    // The shared page commands get the first chance; the chain below sees only what they leave.
    bool bHandled = OnPageCommand(wParam);
    if (m_bInitialized && !bHandled) {
        bHandled = true;
        if (nId == IDC_CHARA_SOURCE && nCode == CBN_SELCHANGE) {
            OnSourceChanged();
        } else if (nId == IDC_CHARA_PARENT && nCode == CBN_SELCHANGE) {
            ApplyInherit();
            EvaluateRows();
        } else if (nId == IDC_CHARA_CONTROL && nCode == CBN_SELCHANGE) {
            // A change of a disabled combo has no effect on the rows, yet it still counts as
            // handled.
            if (IsWindowEnabled(GetDlgItem(m_hWnd, IDC_CHARA_CONTROL))) EvaluateRows();
        } else if (nId == IDC_CHARA_FACE_RIGHT && nCode == BN_CLICKED) {
            Redraw();
        } else if (nId >= IDC_CHARA_INHERIT_FIRST && nId < IDC_CHARA_INHERIT_FIRST + CHARA_PAGE1_ROWS &&
                   nCode == BN_CLICKED) {
            // Checking a row fetches the parent's values at once. Clearing it keeps the values
            // shown and only changes the lock.
            if (IsDlgButtonChecked(m_hWnd, nId) == BST_CHECKED) ApplyInherit();
            EvaluateRows();
        } else if (nId == IDC_CHARA_COND_DELETE && nCode == BN_CLICKED) {
            Conds().Delete(-1, false);
        } else if (nId == IDC_CHARA_CONDS && nCode == LBN_SELCHANGE) {
            Conds().ReadSel();
        } else if ((nId == IDC_CHARA_COND_INSERT && nCode == BN_CLICKED) ||
                   nId == FindListWiring(ELIST_ENTRY_CONDS)->m_nPageInsertCmd) {
            // The button and the list's own insert command end in the same dialog; edit is
            // likewise shared by its button and a double click.
            InsertElementByDlg(Conds(), m_lpCondDlg, *FindListWiring(ELIST_ENTRY_CONDS), m_lpWndList, 0, nullptr);
        } else if ((nId == IDC_CHARA_COND_EDIT && nCode == BN_CLICKED) ||
                   (nId == IDC_CHARA_CONDS && nCode == LBN_DBLCLK)) {
            EditElementByDlg(Conds(), m_lpCondDlg, *FindListWiring(ELIST_ENTRY_CONDS), m_lpWndList, 0, nullptr);
        } else {
            // What is left is tried as a key command of the list, then as a popup menu command,
            // then as a notification of another bound control. The first that matches ends the
            // search.
            bHandled = Conds().OnAccelCmd(static_cast<uint32_t>(wParam)) ||
                       Conds().OnPopupCmd(static_cast<uint32_t>(wParam)) || FindControlNotify(wParam) != 0;
        }
    }
    RedrawList();
    // Nothing counts as a change before OnInit has finished, and neither does a command that
    // nobody handled.
    if (m_bInitialized && bHandled) NotifyPageChanged(*this);
}

LRESULT cCharaDataPage1::OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    // The base procedure runs first; its result decides at the end whether the preview is redrawn.
    const LRESULT nBase = DlgProc(hWnd, nMsg, wParam, lParam);
    // The row under the pointer is selected before the menu opens, so the menu's commands act on
    // that row. A point where nothing can be selected opens no menu.
    if (IsRightClicked() && Conds().SelectAtPoint(m_ptPopup)) TrackPopupMenu(Conds().GetPopupMenu());
    switch (nMsg) {
    case WM_NOTIFY: {
        const NMHDR* lpHdr = reinterpret_cast<const NMHDR*>(lParam);
        const UINT nCode = lpHdr ? lpHdr->code : 0;
        if (nCode == static_cast<UINT>(PSN_APPLY) || nCode == static_cast<UINT>(PSN_RESET)) {
            // The current page is remembered on OK, Apply and Cancel alike; only the entry depends
            // on which of them it was.
            if (m_lpSheet) g_EditConfig.m_nCharaPage = m_lpSheet->GetCurSel();
            if (nCode == static_cast<UINT>(PSN_APPLY)) {
                ApplyPageEntry<cEdChara>(m_Edit, m_Entry);
                // A dialog procedure returns the answer to a notification through DWLP_MSGRESULT,
                // and the 1 below says that it was set.
                SetWindowLongPtrA(hWnd, DWLP_MSGRESULT, PSNRET_NOERROR);
            }
            return 1;
        }
        if (nCode == static_cast<UINT>(PSN_SETACTIVE)) {
            // Another page may have replaced m_Entry through SyncEntry in the meantime. The
            // controls are written before RunHandlers reads them, or their old contents would win
            // over the new entry.
            UpdateControls();
            Conds().Update();
            ShowEntryNumber();
            RunHandlers();
            return 1;
        }
        break;
    }
    case WM_DESTROY:
        // Kept in the edit state, where OnInit of the next character window takes it up.
        g_StageEditState.m_vCondClip = Conds().m_Clipboard;
        if (cStageEditorServices* lpEditor = StageEditorServices()) lpEditor->OnCharaDataEdited();
        break;
    default:
        break;
    }
    if (OnPageMessage(nMsg, lParam)) return 1;
    if (!nBase) return 0;
    Redraw();
    return 1;
}

void cCharaDataPage1::Redraw()
{
    if (!m_bInitialized) return;
    cEdChara shown = m_Entry;
    // The check box is read directly, since a click on it calls Redraw without reading the
    // controls into m_Entry first.
    shown.m_bFaceRight = IsDlgButtonChecked(m_hWnd, IDC_CHARA_FACE_RIGHT) == BST_CHECKED ? 1 : 0;
    DrawChipPreview(m_Preview.m_Ctrl, [&](cViewCanvas& canvas) { DrawCharaChip(canvas, 0, 0, shown, false); });
}
