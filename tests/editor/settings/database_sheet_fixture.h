// The database window as the stage editor opens it (command 40063) in the test's own process, and
// what the page tests do on it as the author would beyond the sheet fixture's helpers: show a tab,
// pick rows in lists, answer "データ数". The test fills g_EdDatabase (and saves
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
#include "tests/editor/settings/sheet_fixture.h"
#include "tests/support/test_support.h"

#include <commctrl.h>

#include <initializer_list>
#include <string>
#include <vector>

inline HWND DatabaseValueDlg()
{
    return g_lpInputValueDlg && g_lpInputValueDlg->m_bInitialized ? g_lpInputValueDlg->m_hWnd : nullptr;
}

class cDatabaseSheetTest : public cSheetTest<cDatabaseWnd, CurrentDatabaseWnd> {
protected:
    void SetUp() override
    {
        cEditorWindowTest::SetUp();
        g_EdDatabase.SetDefault();
    }

    // The sheet as 40063 opens it, on the tab's page.
    void Open(int32_t nTab)
    {
        OpenSheet(IDM_DATABASE);
        if (HasFatalFailure()) return;
        Show(nTab);
    }
    // Shows the tab's page and makes it (and its record list) the one the helpers work on.
    void Show(int32_t nTab)
    {
        ShowPage(nTab, m_lpSheet->m_alpPage[nTab]);
        if (HasFatalFailure()) return;
        m_nTab = nTab;
        m_nList = FindDbPageInfo(nTab)->nListId;
    }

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

    // "データ数" answered with the value through the value input.
    void SetCount(const char* lpValue)
    {
        cModalDriver drv(DatabaseValueDlg, {[lpValue](HWND h) { SetDlgItemTextA(h, IDC_INPUT_EDIT, lpValue); },
                                            [](HWND h) { SendDlgItemMessageA(h, IDC_INPUT_OK, BM_CLICK, 0, 0); }});
        Click(11071);
        EXPECT_FALSE(drv.TimedOut());
    }

    int32_t m_nTab = 0;
    uint16_t m_nList = 0;
};
