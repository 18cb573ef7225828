#include "editor/entries/look_page.h"

#include "base/ui/prop_sheet.h"
#include "editor/controls/cond_paste.h"
#include "editor/controls/list_dlg_seq.h"
#include "editor/entries/cond_dlg.h"
#include "editor/entries/cond_text.h"
#include "editor/entries/graphic_chooser_dlg.h"
#include "editor/entries/graphic_chooser_rules.h"
#include "editor/shell/gdi_canvas.h"
#include "editor/shell/stage_editor_services.h"
#include "model/database/database.h"
#include "model/editor/stage_edit_state.h"
#include "model/flow/condition.h"
#include "model/flow/param_layout.h"
#include "model/palette/inherit.h"

#include <commctrl.h>

namespace {

enum { COMBO_SOURCE = 0, COMBO_COND_MODE = 1, COMBO_GRAPHIC_KIND = 2, COMBO_TRANSPARENT = 3, COMBO_MARK_SHOW = 4 };
enum { VAL_GRAPHIC = 0, VAL_FRAME = 1, VAL_MARK = 2 };
enum { BUTTON_COND_INSERT = 0, BUTTON_COND_EDIT, BUTTON_COND_DELETE, BUTTON_GRAPHIC_LIST, BUTTON_MARK_LIST };

}  // namespace

template <class T>
cLookPage<T>::cLookPage(uint16_t nDlgId, cWndList* lpWndList)
    : cEntryPage<T>(nDlgId, lpWndList, 0), m_Edit(g_StageEditState, g_EdStage)
{
    m_Edit.Open();
    ENTRYKIND<T>::Edited(g_StageEditState) = m_Edit.Edited();
    m_vButton.resize(5);
    SetCtrlId(m_vButton[BUTTON_COND_INSERT].m_Data, IDC_LOOK_COND_INSERT);
    SetCtrlId(m_vButton[BUTTON_COND_EDIT].m_Data, IDC_LOOK_COND_EDIT);
    SetCtrlId(m_vButton[BUTTON_COND_DELETE].m_Data, IDC_LOOK_COND_DELETE);
    SetCtrlId(m_vButton[BUTTON_GRAPHIC_LIST].m_Data, IDC_LOOK_GRAPHIC_LIST);
    SetCtrlId(m_vButton[BUTTON_MARK_LIST].m_Data, IDC_LOOK_MARK_LIST);
    m_Preview.m_Data.Set(IDC_LOOK_PREVIEW, 32, 32);
    m_Preview2.m_Data.Set(IDC_LOOK_PREVIEW2, 32, 32);
    cCtrlGroupSet<cDlg>& groups = this->m_Groups;
    groups.AddRecord(m_vCombo8);
    groups.AddRecord(m_vCombo16);
    groups.AddRecord(m_vInherit);
    groups.AddRecord(m_vCheck);
    groups.AddRecord(m_vText);
    groups.AddRecord(m_vVal8);
    groups.AddRecord(m_vVal16);
    groups.AddRecord(m_vVal32);
    groups.AddFixed(m_vButton);
    groups.AddRecordList(m_vList);
    groups.AddFixedCtrl(m_Preview);
    groups.AddFixedCtrl(m_Preview2);
}

template <class T>
cLookPage<T>::~cLookPage()
{
    SafeDelete(m_lpCondDlg);
}

template <class T>
void cLookPage<T>::SetEntry(const T* lpEntry)
{
    if (!lpEntry) return;
    this->m_Entry = *lpEntry;
    ResizeInheritFlags(this->m_Entry.m_bbInherit, T::INHERIT_GROUPS);
    const int32_t nMode = g_StageEditState.m_nOpenFrom;
    m_Source.Remember(InheritSourceOffered(nMode, this->m_Entry.m_nInheritSrc), this->m_Entry.m_nInheritSrc,
                      this->m_Entry.m_nParent);
    MakeParentNames<T>(m_vParentNames, this->m_Entry.m_nInheritSrc, g_EdStage);
    Bind();
}

template <class T>
void cLookPage<T>::Bind()
{
    T& e = this->m_Entry;
    const bool bRebind = this->m_hWnd != nullptr && !m_vCombo8.empty();
    // The page's own groups follow the shared ones in each vector.
    m_vCombo8.resize(5);
    m_vCombo8[COMBO_SOURCE].m_Data.Set(IDC_LOOK_SOURCE, &e.m_nInheritSrc, InheritSourceNames(g_StageEditState.m_nOpenFrom), 0);
    m_vCombo8[COMBO_COND_MODE].m_Data.Set(IDC_LOOK_COND_MODE, &e.m_nCondMode, CondModeNames, 0);
    m_vCombo8[COMBO_GRAPHIC_KIND].m_Data.Set(IDC_LOOK_GRAPHIC_KIND, &e.m_nGraphicKind, GraphicSheetNames, 0);
    m_vCombo8[COMBO_TRANSPARENT].m_Data.Set(IDC_LOOK_TRANSPARENT, &e.m_bTransparent, OffOnNames, 0);
    m_vCombo8[COMBO_MARK_SHOW].m_Data.Set(IDC_LOOK_MARK_SHOW, &e.m_nMarkShow, MarkShowNames, 0);
    m_vCombo16.resize(1);
    m_vCombo16[0].m_Data.Set(IDC_LOOK_PARENT, &e.m_nParent, &m_vParentNames, 1);
    m_vInherit.resize(RowCount());
    for (int32_t i = 0; i < RowCount(); i++) m_vInherit[i].m_Data.Set(Rows()[i].nCheckId, &e.m_bbInherit[Rows()[i].nFlag]);
    m_vCheck.resize(1);
    m_vCheck[0].m_Data.Set(IDC_LOOK_COND_ONCE, &e.m_bCondOnce);
    m_vText.resize(1);
    m_vText[0].m_Data.Set(IDC_LOOK_NAME, &e.m_strName, 20, 0);
    m_vVal8.clear();
    m_vVal32.clear();
    m_vVal16.resize(3);
    m_vVal16[VAL_GRAPHIC].m_Data.Set(IDC_LOOK_GRAPHIC, &e.m_nGraphic, int16_t(1), int16_t(LOOK_GRAPHIC_MAX),
                                     IDC_LOOK_GRAPHIC_SPIN, int16_t(1));
    m_vVal16[VAL_FRAME].m_Data.Set(IDC_LOOK_FRAME, &e.m_nFrame, int16_t(0), int16_t(999), IDC_LOOK_FRAME_SPIN, int16_t(1));
    m_vVal16[VAL_MARK].m_Data.Set(IDC_LOOK_MARK, &e.m_nMark, int16_t(0), int16_t(LOOK_GRAPHIC_MAX), IDC_LOOK_MARK_SPIN,
                                  int16_t(1));
    m_vList.resize(1);
    SetWiredListData(m_vList[0].m_Data, ELIST_ENTRY_CONDS, nullptr, &e.m_CondList, nullptr, FormatHeroConditionRow);
    BindOwn();
    if (bRebind) this->RebindGroups();
}

template <class T>
void cLookPage<T>::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnInit(wParam, lParam);
    if (HWND hHidden = GetDlgItem(this->m_hWnd, IDC_LOOK_HIDDEN_PICTURE)) ShowWindow(hHidden, SW_HIDE);
    this->AttachGroups();
    SetWiredKeys(Conds(), ELIST_ENTRY_CONDS);
    // What was copied in an earlier window can be pasted here.
    Conds().m_Clipboard = g_StageEditState.m_vCondClip;
    Conds().SetCurSel(0, true);
    if (InheritSourceFixed(g_StageEditState.m_nOpenFrom)) {
        EnableCtrl(m_vCombo8, IDC_LOOK_SOURCE, 0);
        EnableCtrl(m_vCombo16, IDC_LOOK_PARENT, 0);
    }
    this->AttachStepping();
    this->UpdateControls();
    RunHandlers();
    this->m_bInitialized = 1;
}

template <class T>
int32_t cLookPage<T>::ComboValue(uint16_t nId)
{
    if (auto* lpGroup = FindCtrlOrNull(m_vCombo8, nId)) return lpGroup->m_Ctrl.GetCurData();
    if (auto* lpGroup = FindCtrlOrNull(m_vCombo16, nId)) return lpGroup->m_Ctrl.GetCurData();
    return 0;
}

template <class T>
int32_t cLookPage<T>::ValueOf(uint16_t nId)
{
    if (auto* lpGroup = FindCtrlOrNull(m_vVal16, nId)) return lpGroup->m_Ctrl.TextToVal();
    if (auto* lpGroup = FindCtrlOrNull(m_vVal8, nId)) return lpGroup->m_Ctrl.TextToVal();
    if (auto* lpGroup = FindCtrlOrNull(m_vVal32, nId)) return lpGroup->m_Ctrl.TextToVal();
    return 0;
}

template <class T>
void cLookPage<T>::ShownLook(T& entry)
{
    entry.m_nGraphicKind = static_cast<int8_t>(ComboValue(IDC_LOOK_GRAPHIC_KIND));
    entry.m_nGraphic = static_cast<int16_t>(ValueOf(IDC_LOOK_GRAPHIC));
    entry.m_nFrame = static_cast<int16_t>(ValueOf(IDC_LOOK_FRAME));
    entry.m_nMarkShow = static_cast<int8_t>(ComboValue(IDC_LOOK_MARK_SHOW));
    entry.m_nMark = static_cast<int16_t>(ValueOf(IDC_LOOK_MARK));
}

template <class T>
void cLookPage<T>::ApplyStates(const CTRLSTATES& vStates)
{
    ApplyCtrlStates(this->m_hWnd, vStates, m_vVal8, m_vVal16, m_vVal32);
}

template <class T>
void cLookPage<T>::ReadEntry()
{
    this->ReadControls();
    m_Source.Keep(this->m_Entry.m_nInheritSrc, this->m_Entry.m_nParent);
    KeepOwnChoices();
}

template <class T>
void cLookPage<T>::ApplyInherit()
{
    ReadEntry();
    InheritFromPalettes(this->m_Entry, g_EdStage);
    this->UpdateControls();
}

template <class T>
void cLookPage<T>::EvaluateRows()
{
    CTRLSTATES vStates;
    cInheritFlags flags(T::INHERIT_GROUPS, 0);
    for (int32_t i = 0; i < RowCount(); i++)
        flags[Rows()[i].nFlag] = IsDlgButtonChecked(this->m_hWnd, Rows()[i].nCheckId) == BST_CHECKED ? 1 : 0;
    LockInheritRows(vStates, Rows(), RowCount(), flags, g_StageEditState.m_nOpenFrom, false);
    ApplyStates(vStates);
}

template <class T>
void cLookPage<T>::OnSourceChanged()
{
    m_Source.bPicked = true;
    ReadEntry();
    CTRLSTATES vStates;
    OnLookSourceChanged(vStates, this->m_Entry.m_nInheritSrc, this->m_Entry.m_bbInherit, ComboValue(IDC_LOOK_SOURCE),
                        Rows(), RowCount());
    if (MakeParentNames<T>(m_vParentNames, this->m_Entry.m_nInheritSrc, g_EdStage))
        m_vCombo16[0].m_Ctrl.SetStrings(m_vParentNames);
    this->UpdateControls();
    ApplyStates(vStates);
    ApplyInherit();
    RunHandlers();
}

template <class T>
void cLookPage<T>::OnGraphicKindChanged()
{
    if (GraphicRangesApply()) {
        const GRAPHICKINDRULE rule = GraphicKindRule(ComboValue(IDC_LOOK_GRAPHIC_KIND), g_EdDatabase.m_vBmp_CharaExc.Count(), 0,
                                                     LOOK_CHARA_FRAME_MAX, 0, LOOK_SPECIAL_FRAME_MAX);
        cCtrlEditVal<int16_t>& graphic = m_vVal16[VAL_GRAPHIC].m_Ctrl;
        cCtrlEditVal<int16_t>& frame = m_vVal16[VAL_FRAME].m_Ctrl;
        const bool bRowOpen = IsWindowEnabled(GetDlgItem(this->m_hWnd, IDC_LOOK_GRAPHIC_KIND)) != FALSE;
        graphic.SetRange(static_cast<int16_t>(rule.nGraphicMin), static_cast<int16_t>(rule.nGraphicMax));
        graphic.SetVal(graphic.TextToVal());
        if (rule.bFrameEnabled) {
            frame.SetRange(static_cast<int16_t>(rule.nFrameMin), static_cast<int16_t>(rule.nFrameMax));
            frame.SetVal(frame.TextToVal());
        }
        // An inherited graphic row stays locked as a whole.
        frame.Enable(bRowOpen && rule.bFrameEnabled ? 1 : 0);
        EnableCtrl(m_vButton, IDC_LOOK_GRAPHIC_LIST, bRowOpen && rule.bChooserEnabled ? 1 : 0);
    }
    Redraw();
}

template <class T>
void cLookPage<T>::OnMarkChanged()
{
    const bool bRowOpen = IsWindowEnabled(GetDlgItem(this->m_hWnd, IDC_LOOK_MARK_SHOW)) != FALSE;
    const bool bEnable = bRowOpen && MarkNumberEnabled(ComboValue(IDC_LOOK_MARK_SHOW));
    EnableCtrl(m_vVal16, IDC_LOOK_MARK, bEnable ? 1 : 0);
    EnableCtrl(m_vButton, IDC_LOOK_MARK_LIST, bEnable ? 1 : 0);
    Redraw();
}

template <class T>
void cLookPage<T>::RunHandlers()
{
    // The source's enabling (check boxes and parent combo); the rows; then the value handlers.
    const int32_t nMode = g_StageEditState.m_nOpenFrom;
    const bool bPalette = ComboValue(IDC_LOOK_SOURCE) != INHERIT_NONE;
    if (!InheritSourceFixed(nMode)) EnableCtrl(m_vCombo16, IDC_LOOK_PARENT, bPalette ? 1 : 0);
    for (auto& group : m_vInherit) group.m_Ctrl.Enable(bPalette ? 1 : 0);
    EvaluateRows();
    OnGraphicKindChanged();
    OnMarkChanged();
    RunOwnHandlers();
    Redraw();
}

template <class T>
void cLookPage<T>::OnStepped()
{
    // The rows picked in the last entry's conditions are not picked in this one.
    Conds().ResetSel(0, true);
    RunHandlers();
}

template <class T>
void cLookPage<T>::ChooseGraphic(bool bMark)
{
    cCtrlEditVal<int16_t>& edit = m_vVal16[bMark ? VAL_MARK : VAL_GRAPHIC].m_Ctrl;
    int16_t nChosen = edit.TextToVal();
    const int nResult = bMark ? RunGraphicChooser(&nChosen, GRAPHIC_SHEET_MARK, this, edit.m_hWnd)
                              : SelectGraphic(&nChosen, ComboValue(IDC_LOOK_GRAPHIC_KIND), this, edit.m_hWnd);
    if (nResult == 1) edit.SetVal(nChosen);
    Redraw();
}

template <class T>
void cLookPage<T>::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnCommand(wParam, lParam);
    const uint16_t nId = LOWORD(wParam);
    const uint16_t nCode = HIWORD(wParam);
    bool bHandled = this->OnPageCommand(wParam);
    if (this->m_bInitialized && !bHandled) {
        bHandled = true;
        const bool bEnabledSender = IsWindowEnabled(GetDlgItem(this->m_hWnd, nId)) != FALSE;
        if (nId == IDC_LOOK_SOURCE && nCode == CBN_SELCHANGE) {
            if (bEnabledSender) OnSourceChanged();
        } else if (nId == IDC_LOOK_PARENT && nCode == CBN_SELCHANGE) {
            if (bEnabledSender) {
                m_Source.bPicked = true;
                ApplyInherit();
                RunHandlers();
            }
        } else if (nId == IDC_LOOK_GRAPHIC_KIND && nCode == CBN_SELCHANGE) {
            if (bEnabledSender) OnGraphicKindChanged();
        } else if (nId == IDC_LOOK_MARK_SHOW && nCode == CBN_SELCHANGE) {
            if (bEnabledSender) OnMarkChanged();
        } else if ((nId == IDC_LOOK_GRAPHIC || nId == IDC_LOOK_FRAME || nId == IDC_LOOK_MARK) && nCode == EN_CHANGE) {
            Redraw();
        } else if (nId == IDC_LOOK_GRAPHIC_LIST && nCode == BN_CLICKED) {
            ChooseGraphic(false);
        } else if (nId == IDC_LOOK_MARK_LIST && nCode == BN_CLICKED) {
            ChooseGraphic(true);
        } else if (nId >= IDC_LOOK_INHERIT_FIRST && nId < IDC_LOOK_INHERIT_FIRST + RowCount() && nCode == BN_CLICKED) {
            if (IsDlgButtonChecked(this->m_hWnd, nId) == BST_CHECKED) ApplyInherit();
            RunHandlers();
        } else if (nId == IDC_LOOK_COND_DELETE && nCode == BN_CLICKED) {
            Conds().Delete(-1, false);
        } else if (nId == IDC_LOOK_CONDS && nCode == LBN_SELCHANGE) {
            Conds().ReadSel();
        } else if ((nId == IDC_LOOK_COND_INSERT && nCode == BN_CLICKED) ||
                   nId == FindListWiring(ELIST_ENTRY_CONDS)->m_nPageInsertCmd) {
            InsertElementByDlg(Conds(), m_lpCondDlg, *FindListWiring(ELIST_ENTRY_CONDS), this->m_lpWndList, 0, nullptr);
        } else if ((nId == IDC_LOOK_COND_EDIT && nCode == BN_CLICKED) || (nId == IDC_LOOK_CONDS && nCode == LBN_DBLCLK)) {
            EditElementByDlg(Conds(), m_lpCondDlg, *FindListWiring(ELIST_ENTRY_CONDS), this->m_lpWndList, 0, nullptr);
        } else if (OnOwnCommand(nId, nCode)) {
        } else if (RefuseCondPaste(static_cast<uint32_t>(wParam), Conds().m_Clipboard)) {
        } else {
            bHandled = Conds().OnAccelCmd(static_cast<uint32_t>(wParam)) ||
                       Conds().OnPopupCmd(static_cast<uint32_t>(wParam)) || this->FindControlNotify(wParam) != 0;
        }
    }
    this->RedrawList();
    if (this->m_bInitialized && bHandled) NotifyPageChanged(*this);
}

template <class T>
LRESULT cLookPage<T>::OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT nBase = this->DlgProc(hWnd, nMsg, wParam, lParam);
    if (this->IsRightClicked() && Conds().SelectAtPoint(this->m_ptPopup)) this->TrackPopupMenu(Conds().GetPopupMenu());
    switch (nMsg) {
    case WM_NOTIFY: {
        const NMHDR* lpHdr = reinterpret_cast<const NMHDR*>(lParam);
        const UINT nCode = lpHdr ? lpHdr->code : 0;
        if (nCode == static_cast<UINT>(PSN_APPLY) || nCode == static_cast<UINT>(PSN_RESET)) {
            RememberPage();
            if (nCode == static_cast<UINT>(PSN_APPLY)) {
                ApplyPageEntry<T>(m_Edit, this->m_Entry);
                SetWindowLongPtrA(hWnd, DWLP_MSGRESULT, PSNRET_NOERROR);
            }
            return 1;
        }
        if (nCode == static_cast<UINT>(PSN_KILLACTIVE)) {
            ReadEntry();
            ENTRYWINDOW<T>::Sync(this->m_Entry, this->m_nPageIndex);
            return 1;
        }
        if (nCode == static_cast<UINT>(PSN_SETACTIVE)) {
            this->UpdateControls();
            Conds().Update();
            this->ShowEntryNumber();
            RunHandlers();
            return 1;
        }
        break;
    }
    case WM_DESTROY:
        g_StageEditState.m_vCondClip = Conds().m_Clipboard;
        OnWindowClosed();
        break;
    default:
        break;
    }
    if (this->OnPageMessage(nMsg, lParam)) return 1;
    if (!nBase) return 0;
    Redraw();
    return 1;
}

template <class T>
void cLookPage<T>::Redraw()
{
    if (!this->m_bInitialized) return;
    for (cCtrlBitmap* lpPic : {&m_Preview.m_Ctrl, &m_Preview2.m_Ctrl})
        DrawChipPreview(*lpPic, [this](cViewCanvas& canvas) { DrawPreviewChip(canvas); });
}

template class cLookPage<cEdBlock>;
template class cLookPage<cEdItem>;
