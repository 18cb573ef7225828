/*
 * Runs what the two state pages have in common. SetEntry copies an entry and binds the controls to
 * it, OnInit attaches and fills them, and commands or the activation of the page lead to Evaluate,
 * which collects the derived page's states, applies them and redraws. Checking an inherit box goes
 * through ApplyInherit first, so that the states are worked out over the inherited values.
 */
#include "editor/entries/chara_pages.h"

#include "base/ui/prop_sheet.h"
#include "model/editor/stage_edit_state.h"
#include "model/palette/inherit.h"
#include "model/stage/stage.h"

#include <commctrl.h>

cCharaStatePage::cCharaStatePage(uint16_t nDlgId, cWndList* lpWndList, int32_t nPageIndex)
    : cCharaPage(nDlgId, lpWndList, nPageIndex)
{
    // The groups are registered while still empty; the derived page fills them later. The buttons
    // are registered as fixed because Bind never refills them.
    m_Groups.AddRecord(m_vCombo8);
    m_Groups.AddRecord(m_vCombo16);
    m_Groups.AddRecord(m_vInherit);
    m_Groups.AddRecord(m_vCheck);
    m_Groups.AddRecord(m_vVal8);
    m_Groups.AddRecord(m_vVal16);
    m_Groups.AddRecord(m_vVal32);
    m_Groups.AddFixed(m_vButton);
}

// Null leaves the present entry and its bindings untouched. The flags must be sized before Bind,
// which takes the address of single elements; a later resize could leave those pointers dangling.
void cCharaStatePage::SetEntry(const cEdChara* lpEntry)
{
    if (!lpEntry) return;
    m_Entry = *lpEntry;
    ResizeInheritFlags(m_Entry.m_bbInherit, cEdChara::INHERIT_GROUPS);
    Bind();
}

void cCharaStatePage::Bind()
{
    // Has to be asked before the resize below, which makes the group non-empty. The first binding,
    // from the constructor, has no window and only sets descriptors.
    const bool bRebind = m_hWnd != nullptr && !m_vInherit.empty();
    m_vInherit.resize(RowCount());
    // Box i belongs to row i, but its flag is looked up: on page 2 row 0 ties box 1024 to flag 9.
    for (int32_t i = 0; i < RowCount(); i++)
        m_vInherit[i].m_Data.Set(Rows()[i].nCheckId, &m_Entry.m_bbInherit[Rows()[i].nFlag]);
    BindOwn();
    if (bRebind) RebindGroups();
}

void cCharaStatePage::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnInit(wParam, lParam);
    AttachGroups();
    AttachStepping();
    UpdateControls();
    // Set only after the controls are filled, so OnCommand ignores what filling them sends, and
    // before Evaluate, whose Redraw would otherwise return at once.
    m_bInitialized = 1;
    Evaluate();
}

cInheritFlags cCharaStatePage::CheckedFlags() const
{
    // Sized for all groups, but only this page's flags are read from boxes. On page 3 flags 23 to
    // 35 count, and 9 to 22 stay 0 whatever the entry holds.
    cInheritFlags flags(cEdChara::INHERIT_GROUPS, 0);
    for (int32_t i = 0; i < RowCount(); i++)
        flags[Rows()[i].nFlag] = IsDlgButtonChecked(m_hWnd, Rows()[i].nCheckId) == BST_CHECKED ? 1 : 0;
    return flags;
}

bool cCharaStatePage::IsEnabled(uint16_t nId) const
{
    const HWND hCtrl = GetDlgItem(m_hWnd, nId);
    // A control missing from the dialog counts as disabled.
    return hCtrl && IsWindowEnabled(hCtrl) != FALSE;
}

int32_t cCharaStatePage::ComboValue(uint16_t nId)
{
    if (auto* lpGroup = FindCtrlOrNull(m_vCombo8, nId)) return lpGroup->m_Ctrl.GetCurData();
    if (auto* lpGroup = FindCtrlOrNull(m_vCombo16, nId)) return lpGroup->m_Ctrl.GetCurData();
    // An unknown ID gives 0, which a caller cannot tell from a stored 0.
    return 0;
}

int32_t cCharaStatePage::ValueOf(uint16_t nId)
{
    if (auto* lpGroup = FindCtrlOrNull(m_vVal8, nId)) return lpGroup->m_Ctrl.TextToVal();
    if (auto* lpGroup = FindCtrlOrNull(m_vVal16, nId)) return lpGroup->m_Ctrl.TextToVal();
    if (auto* lpGroup = FindCtrlOrNull(m_vVal32, nId)) return lpGroup->m_Ctrl.TextToVal();
    return 0;
}

void cCharaStatePage::ApplyStates(const CTRLSTATES& vStates)
{
    ApplyCtrlStates(m_hWnd, vStates, m_vVal8, m_vVal16, m_vVal32);
}

void cCharaStatePage::ApplyInherit()
{
    // Reads first, so that edits still only in the controls survive the rewrite below and the box
    // just checked is in the flags that the inheritance uses.
    ReadControls();
    InheritFromPalettes(m_Entry, g_EdStage);
    // The bound ranges again: an inherited value is shown as it is, not within the ranges that
    // the page's own values set.
    Bind();
    UpdateControls();
}

void cCharaStatePage::Evaluate()
{
    // Without a window there are no controls to read, for example when stepping reaches a page not
    // yet created.
    if (!m_hWnd) return;
    CTRLSTATES vStates;
    EvaluateOwn(vStates);
    ApplyStates(vStates);
    Redraw();
}

void cCharaStatePage::OnStepped() { Evaluate(); }

void cCharaStatePage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnCommand(wParam, lParam);
    const uint16_t nId = LOWORD(wParam);
    const uint16_t nCode = HIWORD(wParam);
    bool bHandled = OnPageCommand(wParam);
    if (m_bInitialized && !bHandled) {
        bool bBox = false;
        for (int32_t i = 0; i < RowCount(); i++) bBox = bBox || Rows()[i].nCheckId == nId;
        if (bBox && nCode == BN_CLICKED) {
            // Unchecking copies nothing back: the inherited value stays as the page's own, and
            // Evaluate just unlocks its row.
            if (IsDlgButtonChecked(m_hWnd, nId) == BST_CHECKED) ApplyInherit();
            Evaluate();
            bHandled = true;
        } else {
            // FindControlNotify is asked only when the page itself did not handle the command.
            bHandled = OnOwnCommand(nId, nCode) || FindControlNotify(wParam) != 0;
        }
    }
    RedrawList();
    if (m_bInitialized && bHandled) NotifyPageChanged(*this);
}

LRESULT cCharaStatePage::OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT nBase = DlgProc(hWnd, nMsg, wParam, lParam);
    if (nMsg == WM_NOTIFY) {
        const NMHDR* lpHdr = reinterpret_cast<const NMHDR*>(lParam);
        // PSN codes are negative, while the code in NMHDR is unsigned, hence the cast.
        if (lpHdr && lpHdr->code == static_cast<UINT>(PSN_SETACTIVE)) {
            // The working entry may have changed while another page was in front, so the controls
            // are filled again before the states are evaluated from them.
            UpdateControls();
            ShowEntryNumber();
            Evaluate();
            return 1;
        }
    }
    if (OnPageMessage(nMsg, lParam)) return 1;
    if (!nBase) return 0;
    Redraw();
    return 1;
}
