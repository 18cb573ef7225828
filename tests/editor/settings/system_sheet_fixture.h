// The system settings sheet as the stage editor opens it (command 40122) in the test's own process
// over a data\System.dat of the built-in settings, and what the tests do on it as the author
// would: show a tab, type, click, choose combo rows, press the sheet's buttons.
#pragma once
#include "base/ui/wnd_list.h"
#include "editor/settings/system_page.h"
#include "editor/settings/system_sheet.h"
#include "editor/shell/project_layout.h"
#include "editor/shell/stage_editor_ids.h"
#include "model/system/system.h"
#include "tests/editor/shell/editor_window_fixture.h"
#include "tests/editor/shell/modal_driver.h"
#include "tests/support/test_support.h"

#include <commctrl.h>

#include <string>
#include <vector>

class cSystemSheetTest : public cEditorWindowTest {
protected:
    static constexpr int kApplyButton = 0x3021;

    void SetUp() override
    {
        cEditorWindowTest::SetUp();
        g_EdSystem.SetDefaultSystem();
        ASSERT_EQ(g_EdSystem.Save(SYSTEM_DATA_PATH), 1);
        m_strBefore = ReadFileBytes(SYSTEM_DATA_PATH);
    }
    // Cancels a sheet still open and gives the other tests the built-in settings back.
    void TearDown() override
    {
        if (CurrentSystemSheet()) Press(PSBTN_CANCEL);
        g_EdSystem.SetDefaultSystem();
        cEditorWindowTest::TearDown();
    }

    // The sheet as 40122 opens it, on the tab.
    void Open(int32_t nTab = 0)
    {
        SendMessageA(Editor(), WM_COMMAND, IDM_SYSTEM, 0);
        PumpLikeTheEditor(100);
        m_lpSheet = CurrentSystemSheet();
        ASSERT_NE(m_lpSheet, nullptr);
        Show(nTab);
    }
    // Shows the tab's page and makes it the one the helpers work on.
    void Show(int32_t nTab)
    {
        ASSERT_NE(m_lpSheet->m_alpPage[nTab], nullptr);
        m_lpSheet->SetCurSel(PageIndex(nTab));
        PumpLikeTheEditor();
        m_hPage = m_lpSheet->m_alpPage[nTab]->m_hWnd;
        ASSERT_NE(m_hPage, nullptr);
    }
    // The sheet's page index of a tab (tabs without a page are not in the sheet).
    int32_t PageIndex(int32_t nTab) const
    {
        int32_t nIndex = 0;
        for (int32_t i = 0; i < nTab; i++)
            if (m_lpSheet->m_alpPage[i]) nIndex++;
        return nIndex;
    }
    // A button of the sheet (OK, Cancel, Apply); the sheet is gone afterwards unless a save failed.
    void Press(int nButton)
    {
        cSystemSheet* lpSheet = CurrentSystemSheet();
        if (!lpSheet) return;
        HWND hSheet = lpSheet->m_hSheetWnd;
        PropSheet_PressButton(hSheet, nButton);
        PostMessageA(hSheet, WM_NULL, 0, 0);
        PumpLikeTheEditor(150);
        if (!CurrentSystemSheet()) m_lpSheet = nullptr;
    }
    bool ApplyEnabled() const { return IsWindowEnabled(GetDlgItem(m_lpSheet->m_hSheetWnd, kApplyButton)) != 0; }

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

    // The record as data\System.dat holds it now.
    cEdSystem Saved() const
    {
        cEdSystem sys;
        EXPECT_EQ(sys.Load(SYSTEM_DATA_PATH), 1);
        return sys;
    }

    cHookRecorder m_hooks;
    cSystemSheet* m_lpSheet = nullptr;
    HWND m_hPage = nullptr;
    std::string m_strBefore;  // data\System.dat of the built-in settings
};
