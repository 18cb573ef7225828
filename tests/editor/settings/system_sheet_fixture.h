// The system settings sheet as the stage editor opens it (command 40122) in the test's own process
// over a data\System.dat of the built-in settings, shown on a tab (the page helpers are the sheet
// fixture's).
#pragma once
#include "base/ui/wnd_list.h"
#include "editor/settings/system_page.h"
#include "editor/settings/system_sheet.h"
#include "editor/shell/project_layout.h"
#include "editor/shell/stage_editor_ids.h"
#include "model/system/system.h"
#include "tests/editor/settings/sheet_fixture.h"
#include "tests/support/test_support.h"

#include <commctrl.h>

#include <string>
#include <vector>

class cSystemSheetTest : public cSheetTest<cSystemSheet, CurrentSystemSheet> {
protected:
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
        cSheetTest::TearDown();
        g_EdSystem.SetDefaultSystem();
    }

    // The sheet as 40122 opens it, on the tab.
    void Open(int32_t nTab = 0)
    {
        OpenSheet(IDM_SYSTEM);
        if (HasFatalFailure()) return;
        Show(nTab);
    }
    // Shows the tab's page and makes it the one the helpers work on.
    void Show(int32_t nTab) { ShowPage(PageIndex(nTab), m_lpSheet->m_alpPage[nTab]); }
    // The sheet's page index of a tab (tabs without a page are not in the sheet).
    int32_t PageIndex(int32_t nTab) const
    {
        int32_t nIndex = 0;
        for (int32_t i = 0; i < nTab; i++)
            if (m_lpSheet->m_alpPage[i]) nIndex++;
        return nIndex;
    }

    // The record as data\System.dat holds it now.
    cEdSystem Saved() const
    {
        cEdSystem sys;
        EXPECT_EQ(sys.Load(SYSTEM_DATA_PATH), 1);
        return sys;
    }

    std::string m_strBefore;  // data\System.dat of the built-in settings
};
