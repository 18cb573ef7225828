/*
 * Carries values from g_EdSystem through control groups to a dialog's controls and back. The
 * constructor gives each group the address of its field, OnInit writes the fields into the
 * controls, and later edits stay in the controls until ReadPage stores them. Each edit passes
 * through OnCommand, which runs the enable rules on what the controls show at that moment.
 * m_bInitialized holds the rules back until OnInit has ended, and m_bQuiet marks the page's own
 * writes so that they do not come back as edits.
 */
#include "editor/settings/system_page.h"

#include "base/ui/prop_sheet.h"
#include "editor/controls/music_preview.h"
#include "editor/settings/system_sheet.h"

#include <commctrl.h>

#include <map>

namespace {

// The live page of each dialog id.
std::map<uint16_t, cSystemPage*>& LiveInstances()
{
    static std::map<uint16_t, cSystemPage*> s_mapPages;
    return s_mapPages;
}

}  // namespace

cSystemPage::cSystemPage(uint16_t nDialogId, std::vector<SYSBINDING> vRows, cWnd* lpOwner, cWndList* lpWndList)
    : cDlg(nDialogId, lpOwner, WNDKIND_PAGE, lpWndList), m_vRows(std::move(vRows))
{
    // A second page with the same dialog id takes over the entry; the destructor allows for that.
    LiveInstances()[nDialogId] = this;
    cEdSystem& sys = g_EdSystem;
    // The field functions run once, here, so a list element named by a row must already exist in
    // the record.
    for (const SYSBINDING& row : m_vRows) {
        switch (row.nKind) {
        case SYSBIND_CHECK:
            if (row.pfnInt) AddCtrlGroup(m_vCheck32).Set(row.nId, row.pfnInt(sys));
            if (row.pfnByte) AddCtrlGroup(m_vCheckU8).Set(row.nId, row.pfnByte(sys));
            break;
        case SYSBIND_VALUE:
            if (row.pfnInt) AddCtrlGroup(m_vVal32).Set(row.nId, row.pfnInt(sys), row.nMin, row.nMax, row.nSpinId, 1);
            // The limits are narrowed to a byte, so a row over an 8-bit field must keep them in
            // 0..255: 300 would become 44.
            if (row.pfnByte)
                AddCtrlGroup(m_vValU8).Set(row.nId, row.pfnByte(sys), static_cast<uint8_t>(row.nMin),
                                           static_cast<uint8_t>(row.nMax), row.nSpinId, static_cast<uint8_t>(1));
            break;
        case SYSBIND_TEXT:
            if (row.pfnStr) AddCtrlGroup(m_vText).Set(row.nId, row.pfnStr(sys), row.nMax, row.bChars);
            break;
        case SYSBIND_COMBO:
            if (!row.pfnInt) break;
            if (row.lpStrings)
                AddCtrlGroup(m_vCombo32).Set(row.nId, row.pfnInt(sys), row.lpStrings, 0);
            else
                AddCtrlGroup(m_vCombo32).Set(row.nId, row.pfnInt(sys), row.lpTexts, 0);
            break;
        }
    }
}

cSystemPage::~cSystemPage()
{
    auto it = LiveInstances().find(m_nResourceId);
    // The entry goes only if it is still this page's; otherwise destroying an older page would
    // unregister its successor.
    if (it != LiveInstances().end() && it->second == this) LiveInstances().erase(it);
}

cSystemPage* cSystemPage::Instance(uint16_t nDialogId)
{
    auto it = LiveInstances().find(nDialogId);
    return it == LiveInstances().end() ? nullptr : it->second;
}

void cSystemPage::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnInit(wParam, lParam);
    AttachCtrls(this, m_vCheck32);
    AttachCtrls(this, m_vCheckU8);
    AttachCtrls(this, m_vVal32);
    AttachCtrls(this, m_vValU8);
    AttachCtrls(this, m_vText);
    AttachCtrls(this, m_vCombo32);
    AttachPageCtrls();
    // Quiet matters even though m_bInitialized is still 0, because OnPageCommand does not wait for
    // that flag. The rules come afterwards, since they read the controls and not the fields.
    Quietly([this] { UpdateControls(); });
    ApplyRules();
    m_bInitialized = 1;
}

void cSystemPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnCommand(wParam, lParam);
    // The page's own writes into its controls notify too; they are not the author's edits.
    if (m_bQuiet) return;
    OnPageCommand(LOWORD(wParam), HIWORD(wParam));
    if (m_bInitialized && FindControlNotify(wParam)) ApplyRules();
    if (m_bInitialized) NotifyPageChanged(*this);
}

LRESULT cSystemPage::OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    LRESULT nResult = DlgProc(hWnd, nMsg, wParam, lParam);
    switch (nMsg) {
    case WM_NOTIFY: {
        const NMHDR* lpHdr = reinterpret_cast<const NMHDR*>(lParam);
        const UINT nCode = lpHdr ? lpHdr->code : 0;
        if (nCode == static_cast<UINT>(PSN_SETACTIVE)) {
            if (m_bInitialized) ApplyRules();
        } else if (nCode == static_cast<UINT>(PSN_APPLY) && LeadsSheet()) {
            // A file not written keeps the sheet open with the edits, to be applied again.
            cSystemSheet* lpSheet = CurrentSystemSheet();
            const bool bSaved = !lpSheet || lpSheet->Apply();
            // A dialog procedure answers a notification through DWLP_MSGRESULT, and the sheet
            // looks there only when the procedure returns nonzero, hence the 1 below. With no
            // current sheet there is nothing to write, and that counts as saved.
            SetWindowLongPtrA(hWnd, DWLP_MSGRESULT, bSaved ? PSNRET_NOERROR : PSNRET_INVALID);
            nResult = 1;
        }
        break;
    }
    case WM_DESTROY:
        // Both lead tabs come here if both were opened, so these calls can run twice while one
        // sheet closes.
        if (LeadsSheet()) {
            StopMusicPreview();
            OnSystemSheetClosed();
        }
        break;
    default:
        break;
    }
    if (m_bInitialized && m_hWnd) Redraw();
    return nResult;
}

void cSystemPage::ApplyRules()
{
    // All states are worked out before the first is applied, so a box cleared below cannot alter
    // another rule in the same pass.
    const SYSCTRLSTATES vStates = Rules([this](uint16_t nId) { return CtrlValue(nId); });
    Quietly([&] {
        for (const SYSCTRLSTATE& state : vStates) {
            cCtrl* lpCtrl = BoundCtrl(state.nId);
            if (!lpCtrl) continue;
            lpCtrl->Enable(state.bEnable ? 1 : 0);
            if (state.bClear && lpCtrl->m_hWnd) SendMessageA(lpCtrl->m_hWnd, BM_SETCHECK, BST_UNCHECKED, 0);
        }
    });
}

void cSystemPage::Quietly(const std::function<void()>& fnWrite)
{
    // The earlier value is put back instead of 0, so a nested call does not end the quiet of the
    // outer one.
    const int32_t bWas = m_bQuiet;
    m_bQuiet = 1;
    fnWrite();
    m_bQuiet = bWas;
}

const SYSBINDING* cSystemPage::FindRow(uint16_t nId) const
{
    for (const SYSBINDING& row : m_vRows)
        if (row.nId == nId) return &row;
    return nullptr;
}

cCtrl* cSystemPage::BoundCtrl(uint16_t nId) const
{
    for (cCtrl* lpCtrl : m_vCtrl)
        if (lpCtrl->m_nId == nId) return lpCtrl;
    return nullptr;
}

int32_t cSystemPage::CtrlValue(uint16_t nId) const
{
    const SYSBINDING* lpRow = FindRow(nId);
    if (!lpRow || !m_hWnd) return 0;
    switch (lpRow->nKind) {
    case SYSBIND_CHECK:
        return IsDlgButtonChecked(m_hWnd, nId) == BST_CHECKED ? 1 : 0;
    case SYSBIND_COMBO:
        // With no row selected this is CB_ERR, which is -1, so a rule must not take every nonzero
        // value for a chosen row.
        return static_cast<int32_t>(SendDlgItemMessageA(m_hWnd, nId, CB_GETCURSEL, 0, 0));
    case SYSBIND_VALUE: {
        BOOL bOk = FALSE;
        const int32_t nValue = static_cast<int32_t>(GetDlgItemInt(m_hWnd, nId, &bOk, TRUE));
        // Empty or non-numeric text reads as 0, and the row's nMin..nMax is not applied: an edit
        // limited to 1..99 can still give 0 here.
        return bOk ? nValue : 0;
    }
    default:
        return 0;
    }
}
