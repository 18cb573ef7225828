/*
 * Edits the project-wide options as a page of a property sheet, with its controls bound to members
 * of g_EdPrjOption. The constructor ties control ids to those members, OnInit attaches the groups
 * to the window and loads them, and Apply reads them back. An apply notification goes to the
 * sheet, which calls Apply on its pages and saves the file. The buttons open data windows whose
 * pointers are kept in slots outside this page, so m_abOpened records which of them the destructor
 * has to delete.
 */
#include "editor/settings/prj_general_page.h"

#include "base/helpers.h"
#include "base/paths.h"
#include "base/ui/prop_sheet.h"
#include "base/ui/wnd_list.h"
#include "editor/entries/chara_data_wnd.h"
#include "editor/entries/entry_data_wnd.h"
#include "editor/entries/entry_rules.h"
#include "editor/entries/item_data_wnd.h"
#include "editor/settings/prj_option_wnd.h"
#include "editor/shell/block_data_wnd.h"
#include "editor/shell/file_choice.h"
#include "model/palette/prj_option.h"

#include <commctrl.h>

#include <string>

namespace {

// The slots of the data windows opened on the project's default entries.
cBlockDataWnd** DefaultBlockSlot()
{
    return EntryWindowSlot(CHARA_EDIT_DEFAULT, PALETTE_BLOCK, &cPaletteWnd::m_lpBlockDataWnd);
}
cItemDataWnd** DefaultItemSlot()
{
    return EntryWindowSlot(CHARA_EDIT_DEFAULT, PALETTE_ITEM, &cPaletteWnd::m_lpItemDataWnd);
}

}  // namespace

cPrjOptionGeneralPage::cPrjOptionGeneralPage(cWnd* lpOwner, cWndList* lpWndList)
    : cDlgOf(IDD_PRJ_OPTION_GENERAL, lpOwner, WNDKIND_PAGE, lpWndList)
{
    // The groups keep addresses of members of this global record, so binding needs no window and
    // can be done before the page is created.
    cEdPrjOption& option = g_EdPrjOption;
    m_vCombo.resize(1);
    m_vCombo[0].m_Data.Set(IDC_PRJ_OLD_STAGE, &option.m_nOldStageMode, OldStageModeNames, 0);
    m_vCheck.resize(1);
    m_vCheck[0].m_Data.Set(IDC_PRJ_AUTO_GAME, &option.m_bAutoFindGame);
    m_vEditText.resize(1);
    m_vEditText[0].m_Data.Set(IDC_PRJ_GAME_PATH, &option.m_strGamePath, PRJ_GAME_PATH_LIMIT, 0);
    // The buttons carry no value, so they get an id only; OnCommand tells them apart by that id.
    for (uint16_t nId : {IDC_PRJ_DEFAULT_BLOCK, IDC_PRJ_DEFAULT_CHARA, IDC_PRJ_DEFAULT_ITEM, IDC_PRJ_GAME_BROWSE})
        SetCtrlId(AddCtrlGroup(m_vButton), nId);
}

cPrjOptionGeneralPage::~cPrjOptionGeneralPage()
{
    // Each window leaves the window list as it is deleted.
    if (m_abOpened[PALETTE_BLOCK]) SafeDelete(*DefaultBlockSlot());
    // Only kinds flagged by OpenDefaultEntry are deleted; for an unflagged kind the slot is not
    // even looked up.
    if (m_abOpened[PALETTE_CHARA]) SafeDelete(*CharaWindowSlot(CHARA_EDIT_DEFAULT));
    if (m_abOpened[PALETTE_ITEM]) SafeDelete(*DefaultItemSlot());
}

void cPrjOptionGeneralPage::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnInit(wParam, lParam);
    // The groups must be attached before UpdateControls fills them, and UpdateEnables comes after
    // both because it reads the check box just loaded.
    AttachCtrls(this, m_vCombo);
    AttachCtrls(this, m_vCheck);
    AttachCtrls(this, m_vEditText);
    AttachCtrls(this, m_vButton);
    UpdateControls();
    UpdateEnables();
    // Set last, so that commands raised while the controls load return early in OnCommand.
    m_bInitialized = 1;
}

void cPrjOptionGeneralPage::Apply()
{
    // The sheet calls this on its pages whether or not they have a window. Without one there are
    // no controls to read, and the record keeps its values.
    if (m_hWnd) ReadControls();
}

void cPrjOptionGeneralPage::UpdateEnables()
{
    cCtrlCheck32Group& check = m_vCheck[0];
    if (!check.m_Ctrl.m_hWnd) return;  // not attached: the page has no window
    // Goes by the check box as it stands on screen, not by the record, so the edit follows a click
    // before anything is applied.
    m_vEditText[0].m_Ctrl.Enable(GamePathEnabled(check.m_Ctrl.GetCheck() == BST_CHECKED) ? 1 : 0);
}

bool cPrjOptionGeneralPage::ChooseGameProgram()
{
    const FILECHOICE choice = {".\\", "ゲームプログラムの選択", "ExeFile ( *.exe )", "*.exe", "exe"};
    std::string strPath;
    // Ends here both when no file chooser is installed and when the chooser returns false; the
    // edit is untouched in either case.
    if (!g_FileChoice.pfnOpen || !g_FileChoice.pfnOpen(m_hWnd, choice, strPath)) return false;
    if (!MakeRelativePathStr(strPath)) return false;
    // Only the edit changes here. The record takes the path when Apply reads the controls, and the
    // true result makes OnCommand mark the sheet changed.
    m_vEditText[0].m_Ctrl.SetText(strPath);
    return true;
}

void cPrjOptionGeneralPage::OpenDefaultEntry(int32_t nKind)
{
    // The data window's pages open the project's default entry of the kind (open-from mode 3);
    // opening deletes the window of the kind opened before and disables every window.
    cWnd* lpOwner = m_lpParentClass;
    switch (nKind) {
    case PALETTE_BLOCK: OpenBlockDataWnd(lpOwner, m_lpWndList, CHARA_EDIT_DEFAULT, 0); break;
    case PALETTE_CHARA: OpenCharaDataWnd(lpOwner, m_lpWndList, CHARA_EDIT_DEFAULT, 0); break;
    case PALETTE_ITEM: OpenItemDataWnd(lpOwner, m_lpWndList, CHARA_EDIT_DEFAULT, 0); break;
    default: return;
    }
    // An unknown kind has already returned, so the index is one of the three palette kinds. The
    // flag is not cleared again while the page lives.
    m_abOpened[nKind] = true;
}

void cPrjOptionGeneralPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnCommand(wParam, lParam);
    if (!m_bInitialized || !m_hWnd) return;
    const uint16_t nId = LOWORD(wParam);
    const bool bClick = HIWORD(wParam) == BN_CLICKED;
    bool bChanged = FindControlNotify(wParam) != 0;
    if (bClick) {
        switch (nId) {
        case IDC_PRJ_DEFAULT_BLOCK: OpenDefaultEntry(PALETTE_BLOCK); break;
        case IDC_PRJ_DEFAULT_CHARA: OpenDefaultEntry(PALETTE_CHARA); break;
        case IDC_PRJ_DEFAULT_ITEM: OpenDefaultEntry(PALETTE_ITEM); break;
        // The chooser call stands first in the expression: with bChanged in front, a true value
        // would short-circuit it and the dialog would not open.
        case IDC_PRJ_GAME_BROWSE: bChanged = ChooseGameProgram() || bChanged; break;
        default: break;
        }
    }
    // Only the author's changes count: the controls loading their values at initialisation
    // neither re-enable anything nor mark the sheet changed.
    if (!bChanged) return;
    UpdateEnables();
    NotifyPageChanged(*this);
}

LRESULT cPrjOptionGeneralPage::OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    // The base procedure handles the message first, and its result is returned for everything
    // except an apply notification.
    const LRESULT nResult = DlgProc(hWnd, nMsg, wParam, lParam);
    switch (nMsg) {
    case WM_NOTIFY: {
        const NMHDR* lpHdr = reinterpret_cast<const NMHDR*>(lParam);
        // A null header gives code 0, which matches neither notification: PSN_SETACTIVE, for
        // example, is -200, or 4294967096 as a UINT.
        const UINT nCode = lpHdr ? lpHdr->code : 0;
        if (nCode == static_cast<UINT>(PSN_SETACTIVE)) {
            UpdateEnables();
        } else if (nCode == static_cast<UINT>(PSN_APPLY)) {
            // A file not written keeps the sheet open with the edits, to be applied again.
            cPrjOptionWnd* lpSheet = CurrentPrjOptionWnd();
            // With no current sheet there is nothing to save through, and the notification is
            // accepted.
            const bool bSaved = !lpSheet || lpSheet->Apply(this);
            // A dialog procedure passes its answer to a notification through DWLP_MSGRESULT;
            // returning 1 tells the dialog manager to use it.
            SetWindowLongPtrA(hWnd, DWLP_MSGRESULT, bSaved ? PSNRET_NOERROR : PSNRET_INVALID);
            return 1;
        }
        break;
    }
    case WM_DESTROY:
        // Only this page reports its window's end; the inheritance page does not, so closing the
        // sheet hands the Editor back once.
        OnPrjOptionWndClosed();
        break;
    default:
        break;
    }
    return nResult;
}
