// The database window as the stage editor opens it (command 40063) in the test's own process, and
// what the page tests do on it as the author would: show a tab, type, click, pick rows in lists
// and combos, answer "データ数", press the sheet's buttons. The test fills g_EdDatabase (and saves
// it) in its own SetUp after this one's.
#pragma once
#include "base/ui/wnd_list.h"
#include "editor/settings/database_wnd.h"
#include "editor/settings/db_page.h"
#include "editor/settings/db_page_rules.h"
#include "editor/shell/input_dlg_ids.h"
#include "editor/shell/input_value_dlg.h"
#include "editor/shell/stage_editor_ids.h"
#include "model/database/database.h"
#include "tests/editor/shell/editor_window_fixture.h"
#include "tests/editor/shell/modal_driver.h"
#include "tests/support/test_support.h"

#include <commctrl.h>

#include <initializer_list>
#include <string>
#include <vector>

inline HWND DatabaseValueDlg()
{
    return g_lpInputValueDlg && g_lpInputValueDlg->m_bInitialized ? g_lpInputValueDlg->m_hWnd : nullptr;
}

class cDatabaseSheetTest : public cEditorWindowTest {
protected:
    void SetUp() override
    {
        cEditorWindowTest::SetUp();
        g_EdDatabase.SetDefault();
    }
    // Cancels a sheet still open; the test restores what it changed after this.
    void TearDown() override
    {
        if (CurrentDatabaseWnd()) Press(PSBTN_CANCEL);
        cEditorWindowTest::TearDown();
    }

    // The sheet as 40063 opens it, on the tab's page.
    void Open(int32_t nTab)
    {
        SendMessageA(Editor(), WM_COMMAND, IDM_DATABASE, 0);
        PumpLikeTheEditor(100);
        m_lpSheet = CurrentDatabaseWnd();
        ASSERT_NE(m_lpSheet, nullptr);
        Show(nTab);
    }
    // Shows the tab's page and makes it (and its record list) the one the helpers work on.
    void Show(int32_t nTab)
    {
        ASSERT_NE(m_lpSheet->m_alpPage[nTab], nullptr);
        m_lpSheet->SetCurSel(nTab);
        PumpLikeTheEditor();
        m_nTab = nTab;
        m_hPage = m_lpSheet->m_alpPage[nTab]->m_hWnd;
        ASSERT_NE(m_hPage, nullptr);
        m_nList = FindDbPageInfo(nTab)->nListId;
    }
    // A button of the sheet (OK, Cancel, Apply); the sheet is gone afterwards unless a save failed.
    void Press(int nButton)
    {
        cDatabaseWnd* lpSheet = CurrentDatabaseWnd();
        if (!lpSheet) return;
        HWND hSheet = lpSheet->m_hSheetWnd;
        PropSheet_PressButton(hSheet, nButton);
        PostMessageA(hSheet, WM_NULL, 0, 0);
        PumpLikeTheEditor(150);
        if (!CurrentDatabaseWnd()) m_lpSheet = nullptr;
    }

    std::string Text(int nId) const { return ItemText(m_hPage, nId); }
    void SetText(int nId, const char* lpText)
    {
        SetDlgItemTextA(m_hPage, nId, lpText);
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

    // Selects the rows of a multi-selection list (the last one holds the caret) as clicks do.
    void SelectIn(int nList, std::initializer_list<int> rows)
    {
        HWND hList = GetDlgItem(m_hPage, nList);
        SendMessageA(hList, LB_SETSEL, FALSE, -1);
        int nLast = -1;
        for (int nRow : rows) {
            SendMessageA(hList, LB_SETSEL, TRUE, nRow);
            nLast = nRow;
        }
        SendMessageA(hList, LB_SETCARETINDEX, static_cast<WPARAM>(nLast), 0);
        SendMessageA(m_hPage, WM_COMMAND, MAKEWPARAM(nList, LBN_SELCHANGE), reinterpret_cast<LPARAM>(hList));
        PumpLikeTheEditor(20);
    }
    void SelectRows(std::initializer_list<int> rows) { SelectIn(m_nList, rows); }
    // A single-selection list's row picked as a click picks it.
    void Pick(int nList, int nRow)
    {
        HWND hList = GetDlgItem(m_hPage, nList);
        SendMessageA(hList, LB_SETCURSEL, static_cast<WPARAM>(nRow), 0);
        SendMessageA(m_hPage, WM_COMMAND, MAKEWPARAM(nList, LBN_SELCHANGE), reinterpret_cast<LPARAM>(hList));
        PumpLikeTheEditor(20);
    }
    std::vector<std::string> RowsOf(int nList) const
    {
        std::vector<std::string> v;
        HWND hList = GetDlgItem(m_hPage, nList);
        const int n = static_cast<int>(SendMessageA(hList, LB_GETCOUNT, 0, 0));
        for (int i = 0; i < n; i++) {
            char sz[300] = "";
            SendMessageA(hList, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(sz));
            v.emplace_back(sz);
        }
        return v;
    }
    std::vector<std::string> Rows() const { return RowsOf(m_nList); }

    // A combo row chosen as the author chooses it.
    void Choose(int nId, int nRow)
    {
        HWND hCombo = GetDlgItem(m_hPage, nId);
        SendMessageA(hCombo, CB_SETCURSEL, static_cast<WPARAM>(nRow), 0);
        SendMessageA(m_hPage, WM_COMMAND, MAKEWPARAM(nId, CBN_SELCHANGE), reinterpret_cast<LPARAM>(hCombo));
        PumpLikeTheEditor(20);
    }
    int ComboRow(int nId) const { return static_cast<int>(SendDlgItemMessageA(m_hPage, nId, CB_GETCURSEL, 0, 0)); }
    std::string ComboText(int nId) const
    {
        const int nRow = ComboRow(nId);
        if (nRow < 0) return "";
        char sz[64] = "";
        SendDlgItemMessageA(m_hPage, nId, CB_GETLBTEXT, static_cast<WPARAM>(nRow), reinterpret_cast<LPARAM>(sz));
        return sz;
    }

    // "データ数" answered with the value through the value input.
    void SetCount(const char* lpValue)
    {
        cModalDriver drv(DatabaseValueDlg, {[lpValue](HWND h) { SetDlgItemTextA(h, IDC_INPUT_EDIT, lpValue); },
                                            [](HWND h) { SendDlgItemMessageA(h, IDC_INPUT_OK, BM_CLICK, 0, 0); }});
        Click(11071);
        EXPECT_FALSE(drv.TimedOut());
    }

    cHookRecorder m_hooks;
    cDatabaseWnd* m_lpSheet = nullptr;
    HWND m_hPage = nullptr;
    int32_t m_nTab = 0;
    uint16_t m_nList = 0;
};
