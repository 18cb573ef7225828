// The fixture of the condition dialogs' tests: the modal flow dialog of the flow-change command over
// flows of the test's own, in a folder of its own, driven from a timer inside its modal loop; and
// the windows the steps look for (the chooser, the kind dialog, the name input).
#pragma once
#include "base/ui/hook.h"
#include "base/ui/wnd_list.h"
#include "editor/entries/cond_dlg.h"
#include "editor/entries/cond_kind_classes.h"
#include "editor/entries/flow_page.h"
#include "editor/shell/input_string_dlg.h"
#include "model/database/gval_info.h"
#include "model/editor/stage_edit_state.h"
#include "model/flow/vocabulary.h"
#include "model/stage/stage.h"
#include "model/stage/stage_tables.h"
#include "tests/editor/shell/dlg_items.h"
#include "tests/editor/shell/modal_driver.h"
#include "tests/editor/shell/var_names.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <commctrl.h>
#include <windows.h>

#include <string>
#include <vector>

inline int ComboCount(HWND hDlg, int nId) { return static_cast<int>(SendDlgItemMessageA(hDlg, nId, CB_GETCOUNT, 0, 0)); }
inline std::string ComboRowText(HWND hDlg, int nId, int nRow)
{
    char sz[256] = "";
    if (SendDlgItemMessageA(hDlg, nId, CB_GETLBTEXT, static_cast<WPARAM>(nRow), reinterpret_cast<LPARAM>(sz)) < 0)
        return "";
    return sz;
}
inline HWND Chooser()
{
    const cCondDlg* d = cCondDlg::s_lpInstance;
    return d && d->m_bInitialized ? d->m_hWnd : nullptr;
}
inline cCondKindDlg* KindDlgObject() { return cCondDlg::s_lpInstance ? cCondDlg::s_lpInstance->m_lpKindDlg : nullptr; }
inline HWND KindDlg()
{
    const cCondKindDlg* d = KindDlgObject();
    return d && d->m_bInitialized ? d->m_hWnd : nullptr;
}

class cCondDlgFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS};
        InitCommonControlsEx(&icc);
        RegisterCondKindClasses();
        InitScrollTable(ScrollStateTable, ScrollModeNames);
    }
    static void TearDownTestSuite() { UnhookAll(); }

    void SetUp() override
    {
        g_StageEditState.Reset();
        GetCurrentDirectoryA(MAX_PATH, m_szOldDir);
        ASSERT_TRUE(SetCurrentDirectoryA(m_Dir.Path().c_str()));
        m_Flows.push_back(cEdFlow());
    }
    void TearDown() override
    {
        SetCurrentDirectoryA(m_szOldDir);
        cFlowPage::s_pTempFlows = nullptr;
        g_StageEditState.Reset();
        g_GValInfo.clear();
        g_EdStage.m_vGValInfo.clear();
        EXPECT_EQ(cCondDlg::s_lpInstance, nullptr);
    }

    // The modal flow dialog over m_Flows (on the item layer), driven by the steps; the flow holds
    // exactly the given conditions.
    INT_PTR Run(const std::vector<cEdCondition>& vConds, std::vector<cModalDriver::STEP> vSteps)
    {
        m_Flows[0].m_CondList.clear();
        for (const cEdCondition& cond : vConds) m_Flows[0].m_CondList.push_back(cond);
        g_StageEditState.m_nLayer = 2;
        cFlowPage::s_pTempFlows = &m_Flows;
        cFlowPage::s_nTempFlowOp = TEMPFLOW_CHANGE;
        cFlowPage::s_nTempFlowId = 0;
        cFlowPage page(&m_List);
        return RunDriven([&page]() { return page.m_bInitialized && page.m_hWnd ? page.m_hWnd : HWND(nullptr); },
                         std::move(vSteps), [&page] { return page.DoModal(0); });
    }
    const cEdCondList& Conds() const { return m_Flows[0].m_CondList; }

    cHookRecorder m_Hooks;
    cTempDir m_Dir;
    char m_szOldDir[MAX_PATH] = "";
    cWndList m_List;
    cEdFlowList m_Flows;
};
