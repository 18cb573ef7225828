// The fixture of the command kind dialogs' tests: a folder of its own as the current folder, named
// common and stage variables, hooks recording message boxes and beeps, and the ways a kind dialog is
// opened there: through the flow page's picker over one empty flow, directly on a command, or
// through the item picker of an item command list on a hidden owner page. Each test file gives the
// finder of the innermost dialog open, which lists its own kind dialogs.
#pragma once
#include "base/ui/wnd_list.h"
#include "editor/commands/cmd_kind_classes.h"
#include "editor/commands/cmd_picker.h"
#include "editor/commands/cmd_picker_table.h"
#include "editor/commands/cmd_text.h"
#include "editor/controls/list_dlg_seq.h"
#include "editor/controls/list_rows.h"
#include "editor/controls/list_wiring_data.h"
#include "editor/entries/flow_page.h"
#include "editor/entries/item_data_wnd.h"
#include "editor/shell/input_string_dlg.h"
#include "model/database/gval_info.h"
#include "model/editor/stage_edit_state.h"
#include "model/flow/command_kinds.h"
#include "model/stage/stage.h"
#include "tests/base/ui/ui_test_support.h"
#include "tests/editor/commands/cmd_rules_checks.h"
#include "tests/editor/commands/item_cmd_host.h"
#include "tests/editor/controls/list_host.h"
#include "tests/editor/shell/dlg_items.h"
#include "tests/editor/shell/modal_driver.h"
#include "tests/editor/shell/var_names.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <commctrl.h>
#include <windows.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

class cCmdKindFixture : public ::testing::Test {
public:
    using FINDFN = HWND (*)();

protected:
    // pfnInnermost: the innermost dialog open (the name input, a kind dialog, else a picker).
    explicit cCmdKindFixture(FINDFN pfnInnermost) : m_pfnInnermost(pfnInnermost) {}

    static void SetUpTestSuite()
    {
        INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS};
        InitCommonControlsEx(&icc);
        RegisterCmdKindClasses();
    }
    void SetUp() override
    {
        g_StageEditState.Reset();
        GetCurrentDirectoryA(MAX_PATH, m_szOldDir);
        ASSERT_TRUE(SetCurrentDirectoryA(m_Dir.Path().c_str()));
        SetVarNames(g_GValInfo, 6, "var");
        SetVarNames(g_EdStage.m_vGValInfo, 4, "st");
    }
    // After a test file's own checks: the owner page and item window closed, the summaries, the
    // folder and the shared state as before.
    void TearDown() override
    {
        if (m_lpHost) m_lpHost->Destroy();
        m_lpHost.reset();
        m_lpItemWnd.reset();
        UnregisterCmdSummaries(CMDROWS_ITEM, ItemCmdSummaries);
        SetCurrentDirectoryA(m_szOldDir);
        cFlowPage::s_pTempFlows = nullptr;
        g_StageEditState.Reset();
        g_GValInfo.clear();
        g_EdStage.m_vGValInfo.clear();
    }

    // The flow page as the modal flow dialog over one empty flow, the steps run in the innermost
    // dialog open; its result.
    INT_PTR RunFlowPage(std::vector<cModalDriver::STEP> vSteps)
    {
        m_Flows.clear();
        m_Flows.push_back(cEdFlow());
        g_StageEditState.m_nLayer = 2;
        cFlowPage::s_pTempFlows = &m_Flows;
        cFlowPage::s_nTempFlowOp = TEMPFLOW_ADD;
        cFlowPage::s_nTempFlowId = 0;
        INT_PTR nResult = 0;
        {
            cFlowPage page(&m_WndList);
            nResult = RunDriven(
                [this, &page]() {
                    if (HWND h = m_pfnInnermost()) return h;
                    return page.m_bInitialized && page.m_hWnd ? page.m_hWnd : HWND(nullptr);
                },
                std::move(vSteps), [&page] { return page.DoModal(0); });
        }
        cFlowPage::s_pTempFlows = nullptr;
        return nResult;
    }
    // A new character command of the kind through the flow page's picker: the step runs in its
    // dialog (which it ends); the command list's first row and the command stored.
    void NewThroughFlowPage(int8_t nKind, cModalDriver::STEP step, std::string& strRow, cEdCommand& stored)
    {
        std::vector<std::string> rows;
        RunFlowPage({[](HWND h) { Post(h, IDC_FLOW_CMD_INSERT); },
                     [nKind](HWND h) { Post(h, CmdPickerButtonId(nKind)); }, step,
                     [&](HWND h) {
                         rows = ListRows(h, IDC_FLOW_CMD_LIST);
                         Click(h, IDC_FLOW_OK);
                     }});
        ASSERT_FALSE(rows.empty());
        strRow = rows[0];
        ASSERT_EQ(m_Flows.Count(), 1);
        ASSERT_EQ(m_Flows[0].m_CmdList.Count(), 1);
        stored = m_Flows[0].m_CmdList[0];
    }

    // The kind dialog of the class opened directly on the command; its result.
    template <class DLG>
    INT_PTR RunDirect(cEdCommand& cmd, bool bNew, std::vector<cModalDriver::STEP> vSteps)
    {
        EDITDLGDATA data;
        data.m_lpElement = &cmd;
        data.m_bNew = bNew ? 1 : 0;
        DLG dlg(nullptr, &data, &m_WndList, nullptr);
        cModalDriver drv(m_pfnInnermost, std::move(vSteps));
        const INT_PTR nResult = dlg.DoModal(0);
        EXPECT_FALSE(drv.TimedOut());
        EXPECT_EQ(drv.Left(), 0u);
        return nResult;
    }

    // An empty item command list on a hidden owner page, with an item data window open.
    cItemCmdHost& ItemHost()
    {
        g_StageEditState.m_nLayer = 2;
        m_lpItemWnd = std::make_unique<cItemDataWnd>(1, nullptr, &m_WndList, nullptr);
        RegisterCmdSummaries(CMDROWS_ITEM, ItemCmdSummaries, ITEM_CMD_KINDS);
        m_lpHost = std::make_unique<cItemCmdHost>(&m_WndList);
        m_lpHost->Create(0, 0);
        Pump(10, &m_WndList);
        return *m_lpHost;
    }

    const FINDFN m_pfnInnermost;
    cHookRecorder m_Hooks;
    cTempDir m_Dir;
    char m_szOldDir[MAX_PATH] = "";
    cWndList m_WndList;
    cEdFlowList m_Flows;
    std::unique_ptr<cItemDataWnd> m_lpItemWnd;
    std::unique_ptr<cItemCmdHost> m_lpHost;
};
