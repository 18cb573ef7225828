#include "editor/entries/chara_page.h"

#include "base/ui/dlg_helpers.h"
#include "editor/entries/chara_data_wnd.h"
#include "editor/entries/chara_entry_edit.h"
#include "editor/shell/stage_settings_wnd.h"
#include "model/editor/stage_edit_state.h"

#include <commctrl.h>

cCharaPage::cCharaPage(uint16_t nDlgId, cWndList* lpWndList, int32_t nPageIndex)
    : cDlg(nDlgId, nullptr, WNDKIND_PAGE, lpWndList), m_nPageIndex(nPageIndex)
{
    m_vStepButton.resize(2);
    SetCtrlId(m_vStepButton[0].m_Data, IDC_ENTRY_PREV);
    SetCtrlId(m_vStepButton[1].m_Data, IDC_ENTRY_NEXT);
    m_vNumber.resize(1);
    SetCtrlId(m_vNumber[0].m_Data, IDC_ENTRY_NUMBER);
    SetEntry(g_StageEditState.m_lpEditChara);
}

cCharaEntryEdit* OpenCharaEdit()
{
    cCharaDataWnd* lpWnd = g_StageEditState.m_lpCharaDataWnd;
    return lpWnd ? lpWnd->Edit() : nullptr;
}

void cCharaPage::SetEntry(const cEdChara* lpEntry)
{
    if (lpEntry) m_Entry = *lpEntry;
}

void cCharaPage::AttachStepping()
{
    AttachCtrls(this, m_vStepButton);
    AttachCtrls(this, m_vNumber);
    ShowEntryNumber();
}

void cCharaPage::ShowEntryNumber()
{
    const cCharaEntryEdit* lpEdit = OpenCharaEdit();
    const bool bPalette = lpEdit && lpEdit->CanStep();
    for (auto& group : m_vStepButton) group.m_Ctrl.Show(bPalette ? 1 : 0);
    m_vNumber[0].m_Ctrl.Show(bPalette ? 1 : 0);
    if (bPalette) SetEntryNoText(m_vNumber[0].m_Ctrl, g_StageEditState.m_nEditChara);
}

void cCharaPage::LeavePage()
{
    ReadControls();
    if (cCharaDataWnd* lpWnd = g_StageEditState.m_lpCharaDataWnd) lpWnd->SyncEntry(m_Entry, m_nPageIndex);
}

void cCharaPage::Step(int32_t nDelta)
{
    cCharaEntryEdit* lpEdit = OpenCharaEdit();
    if (!lpEdit || !lpEdit->CanStep()) return;
    ReadControls();
    if (lpEdit->Step(nDelta, &m_Entry) < 0) return;
    g_StageEditState.m_lpEditChara = lpEdit->Edited();
    SetEntry(lpEdit->Edited());
    UpdateControls();
    ShowEntryNumber();
    Redraw();
    OnStepped();
}

bool cCharaPage::OnPageCommand(WPARAM wParam)
{
    if (HIWORD(wParam) != BN_CLICKED) return false;
    if (LOWORD(wParam) == IDC_ENTRY_PREV) {
        Step(-1);
        return true;
    }
    if (LOWORD(wParam) == IDC_ENTRY_NEXT) {
        Step(1);
        return true;
    }
    return false;
}

bool cCharaPage::OnPageMessage(UINT nMsg, LPARAM lParam)
{
    if (nMsg == WM_CLOSE) {
        Close(0);
        return true;
    }
    if (nMsg == WM_NOTIFY) {
        const NMHDR* lpHdr = reinterpret_cast<const NMHDR*>(lParam);
        if (lpHdr && lpHdr->code == static_cast<UINT>(PSN_KILLACTIVE)) {
            LeavePage();
            return true;
        }
    }
    return false;
}

void cCharaPage::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnInit(wParam, lParam);
    AttachStepping();
    UpdateControls();
    m_bInitialized = 1;
}

void cCharaPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnCommand(wParam, lParam);
    if (OnPageCommand(wParam) && m_bInitialized) NotifyPageChanged(*this);
}

LRESULT cCharaPage::OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT nBase = DlgProc(hWnd, nMsg, wParam, lParam);
    if (OnPageMessage(nMsg, lParam)) return 1;
    if (nMsg == WM_NOTIFY) {
        const NMHDR* lpHdr = reinterpret_cast<const NMHDR*>(lParam);
        if (lpHdr && lpHdr->code == static_cast<UINT>(PSN_SETACTIVE)) {
            UpdateControls();
            ShowEntryNumber();
        }
    }
    if (!nBase) return 0;
    Redraw();
    return 1;
}
