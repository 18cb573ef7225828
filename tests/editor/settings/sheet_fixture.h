// A settings sheet of the stage editor (database, system settings, project options) opened by its
// command in the test's own process, and what the tests do on its current page as the author
// would: type, click, choose combo rows, press the sheet's buttons. SHEET is the sheet's class and
// CURRENT gives the stage editor's open sheet of that class (null when none is open).
#pragma once
#include "base/ui/dlg.h"
#include "tests/editor/shell/dlg_items.h"
#include "tests/editor/shell/editor_window_fixture.h"
#include "tests/editor/shell/modal_driver.h"
#include "tests/support/test_support.h"

#include <commctrl.h>

#include <string>
#include <vector>

template <class SHEET, SHEET* (*CURRENT)()>
class cSheetTest : public cEditorWindowTest {
protected:
    static constexpr int kApplyButton = 0x3021;

    // Cancels a sheet still open.
    void TearDown() override
    {
        if (CURRENT()) Press(PSBTN_CANCEL);
        cEditorWindowTest::TearDown();
    }

    // The sheet as the stage editor's command opens it.
    void OpenSheet(int nCommand)
    {
        SendMessageA(Editor(), WM_COMMAND, static_cast<WPARAM>(nCommand), 0);
        PumpLikeTheEditor(100);
        m_lpSheet = CURRENT();
        ASSERT_NE(m_lpSheet, nullptr);
        ASSERT_NE(m_lpSheet->m_hSheetWnd, nullptr);
    }
    // Shows the sheet's page of the index and makes it the one the helpers work on.
    void ShowPage(int32_t nIndex, const cDlg* lpPage)
    {
        ASSERT_NE(lpPage, nullptr);
        m_lpSheet->SetCurSel(nIndex);
        PumpLikeTheEditor();
        m_hPage = lpPage->m_hWnd;
        ASSERT_NE(m_hPage, nullptr);
    }
    // A button of the sheet (OK, Cancel, Apply); the sheet is gone afterwards unless a save failed.
    void Press(int nButton)
    {
        SHEET* lpSheet = CURRENT();
        if (!lpSheet) return;
        HWND hSheet = lpSheet->m_hSheetWnd;
        PropSheet_PressButton(hSheet, nButton);
        PostMessageA(hSheet, WM_NULL, 0, 0);
        PumpLikeTheEditor(150);
        if (!CURRENT()) m_lpSheet = nullptr;
    }
    bool ApplyEnabled() const { return IsWindowEnabled(GetDlgItem(m_lpSheet->m_hSheetWnd, kApplyButton)) != 0; }
    // The captions of the sheet's tabs in order.
    std::vector<std::string> TabCaptions() const
    {
        HWND hTab = PropSheet_GetTabControl(m_lpSheet->m_hSheetWnd);
        std::vector<std::string> tabs;
        for (int i = 0; i < TabCtrl_GetItemCount(hTab); i++) {
            char sz[64] = "";
            TCITEMA item = {};
            item.mask = TCIF_TEXT;
            item.pszText = sz;
            item.cchTextMax = sizeof sz;
            SendMessageA(hTab, TCM_GETITEMA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
            tabs.emplace_back(sz);
        }
        return tabs;
    }

    std::string Text(int nId) const { return ItemText(m_hPage, nId); }
    void SetText(int nId, const char* lpText)
    {
        SetDlgItemTextA(m_hPage, nId, lpText);
        PumpLikeTheEditor(20);
    }
    // The text typed into the edit with the focus in it, as the author types.
    void TypeText(int nId, const char* lpText)
    {
        SetFocus(GetDlgItem(m_hPage, nId));
        SetText(nId, lpText);
    }
    // The text entered and the field left (a value edit shows its value in its range).
    void EnterText(int nId, const char* lpText)
    {
        ::EnterText(m_hPage, nId, lpText);
        PumpLikeTheEditor(20);
    }
    void Click(int nId)
    {
        SendDlgItemMessageA(m_hPage, nId, BM_CLICK, 0, 0);
        PumpLikeTheEditor(20);
    }
    bool Enabled(int nId) const { return IsWindowEnabled(GetDlgItem(m_hPage, nId)) != 0; }
    bool Visible(int nId) const { return IsWindowVisible(GetDlgItem(m_hPage, nId)) != 0; }
    bool Checked(int nId) const { return IsDlgButtonChecked(m_hPage, nId) == BST_CHECKED; }

    // A combo row chosen as the author chooses it.
    void Choose(int nId, int nRow)
    {
        HWND hCombo = GetDlgItem(m_hPage, nId);
        SendMessageA(hCombo, CB_SETCURSEL, static_cast<WPARAM>(nRow), 0);
        SendMessageA(m_hPage, WM_COMMAND, MAKEWPARAM(nId, CBN_SELCHANGE), reinterpret_cast<LPARAM>(hCombo));
        PumpLikeTheEditor(20);
    }
    int ComboRow(int nId) const { return static_cast<int>(SendDlgItemMessageA(m_hPage, nId, CB_GETCURSEL, 0, 0)); }
    std::vector<std::string> ComboRows(int nId) const { return ::ComboRows(m_hPage, nId); }
    // The chosen row's text; "" when none is chosen.
    std::string ComboText(int nId) const { return ::ComboText(m_hPage, nId); }

    cHookRecorder m_hooks;
    SHEET* m_lpSheet = nullptr;
    HWND m_hPage = nullptr;
};
