// The item command "フローの変更" on its template of editor.rc with the classes the Editor
// registers, opened through the item picker from an item command list of a hidden owner page (as
// item page 2 has it) and driven from a timer inside the modal loops (messages only, no real
// input): the template and the caption shown, the operation's enable rule, the nested flow page
// "フローデータ" with the operation and ID shown but not stored yet, the default flow of an empty
// command, the flows its OK keeps when the dialog is then cancelled, a wait inserted in the nested
// page through its own picker, Cancel and the close box, and the item command rows.
#include "base/ui/wnd_list.h"
#include "editor/commands/cmd_basic_dlg.h"
#include "editor/commands/cmd_flow_change_dlg.h"
#include "editor/commands/cmd_kind_classes.h"
#include "editor/commands/cmd_picker.h"
#include "editor/commands/cmd_text.h"
#include "editor/controls/list_dlg_seq.h"
#include "editor/controls/list_rows.h"
#include "editor/controls/list_wiring_data.h"
#include "editor/entries/item_data_wnd.h"
#include "editor/entries/flow_page.h"
#include "model/editor/stage_edit_state.h"
#include "model/flow/command_kinds.h"
#include "tests/base/ui/ui_test_support.h"
#include "tests/editor/commands/item_cmd_host.h"
#include "tests/editor/controls/list_host.h"
#include "tests/editor/commands/cmd_rules_checks.h"
#include "tests/editor/shell/dlg_items.h"
#include "tests/editor/shell/dlg_template.h"
#include "tests/editor/shell/modal_driver.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <commctrl.h>
#include <windows.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// The item's own visibility (the dialog may not be shown yet when a step runs).

cFlowPage* NestedPage()
{
    const cCmdFlowChangeDlg* d = cCmdFlowChangeDlg::s_lpInstance;
    return d ? d->m_lpFlowPage : nullptr;
}
HWND NestedPageWnd()
{
    const cFlowPage* p = NestedPage();
    return p && p->m_bInitialized ? p->m_hWnd : nullptr;
}
// The innermost dialog open: the wait dialog and the character picker of the nested page, the
// nested page, the flow-change dialog, else the item picker.
HWND Top()
{
    for (HWND h : {OpenWnd<cCmdWaitDlg>(), OpenWnd<cCmdSelectDlg>(), NestedPageWnd(), OpenWnd<cCmdFlowChangeDlg>(),
                   OpenWnd<cItemCmdSelectDlg>()})
        if (h) return h;
    return nullptr;
}

// An item command of the kind with the parameters and flows given.
cEdCommand ItemCommand(int8_t nKind, std::vector<int32_t> vParams, int nFlows = 0)
{
    cEdCommand c;
    c.m_nOwner = CMD_OWNER_ITEM;
    c.m_nKind = nKind;
    for (int32_t n : vParams) c.m_ParamList.push_back(n);
    for (int i = 0; i < nFlows; i++) {
        cEdFlow flow;
        flow.m_nID = static_cast<int8_t>(i + 1);
        c.m_FlowList.push_back(flow);
    }
    return c;
}

class CmdFlowChangeDlgTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS};
        InitCommonControlsEx(&icc);
        RegisterCmdKindClasses();
    }
    void SetUp() override
    {
        g_StageEditState.Reset();
        // An item data window opened on the item layer: the dialogs only ask whether one is open,
        // so it has neither pages nor a window.
        g_StageEditState.m_nLayer = 2;
        m_lpItemWnd = std::make_unique<cItemDataWnd>(1, nullptr, &m_WndList, nullptr);
        ASSERT_EQ(g_StageEditState.m_lpItemDataWnd, m_lpItemWnd.get());
        RegisterCmdSummaries(CMDROWS_ITEM, ItemCmdSummaries, ITEM_CMD_KINDS);
        cFlowPage::s_pTempFlows = nullptr;
    }
    void TearDown() override
    {
        if (m_lpHost) m_lpHost->Destroy();
        m_lpHost.reset();
        EXPECT_EQ(cCmdFlowChangeDlg::s_lpInstance, nullptr);
        EXPECT_EQ(cItemCmdSelectDlg::s_lpInstance, nullptr);
        EXPECT_EQ(cCmdSelectDlg::s_lpInstance, nullptr);
        EXPECT_EQ(cCmdWaitDlg::s_lpInstance, nullptr);
        EXPECT_EQ(cFlowPage::s_pTempFlows, nullptr) << "set only while the nested page runs";
        UnregisterCmdSummaries(CMDROWS_ITEM, ItemCmdSummaries);
        m_lpItemWnd.reset();
        cFlowPage::s_pTempFlows = nullptr;
        g_StageEditState.Reset();
    }

    // The owner page with the commands, row 0 current.
    cItemCmdHost& Host(const std::vector<cEdCommand>& vCmds)
    {
        m_lpHost = std::make_unique<cItemCmdHost>(&m_WndList);
        for (const cEdCommand& c : vCmds) m_lpHost->m_vWork.push_back(c);
        m_lpHost->Create(0, 0);
        Pump(10, &m_WndList);
        m_lpHost->List().ResetSel(0, false);
        return *m_lpHost;
    }
    // "挿入" (bInsert) or "編集" on the host's list, the steps run in the innermost dialog; the
    // list's result.
    int32_t Run(bool bInsert, std::vector<cModalDriver::STEP> vSteps)
    {
        cModalDriver drv(Top, std::move(vSteps));
        const int32_t nResult = bInsert ? m_lpHost->Insert(&m_WndList) : m_lpHost->Edit(&m_WndList);
        EXPECT_FALSE(drv.TimedOut());
        EXPECT_EQ(drv.Left(), 0u);
        return nResult;
    }
    cEdCommand& First() { return m_lpHost->m_vWork[0]; }

    cWndList m_WndList;
    std::unique_ptr<cItemDataWnd> m_lpItemWnd;
    std::unique_ptr<cItemCmdHost> m_lpHost;
};

// The template: its own caption "フローの操作", the two combos with their labels, the button and
// OK and Cancel.
TEST_F(CmdFlowChangeDlgTest, TheTemplateHoldsTheControls)
{
    const DLGINFO info = ReadDialogTemplate(IDD_CMD_FLOW_CHANGE);
    ASSERT_TRUE(info.bFound);
    EXPECT_TRUE(info.title == L"フローの操作");
    ExpectDialogItems(info, {{IDC_FLOW_CHANGE_OPERATION, L"ComboBox", L""},
                             {IDC_FLOW_CHANGE_ID, L"ComboBox", L""},
                             {IDC_FLOW_CHANGE_FLOWS, L"Button", L"フローの設定"},
                             {1000, L"Button", L"OK"},
                             {1001, L"Button", L"ｷｬﾝｾﾙ"}});
    for (const wchar_t* lpLabel : {L"操作", L"削除ID"}) {
        const bool bFound = std::any_of(info.items.begin(), info.items.end(),
                                        [&](const DLGITEMINFO& item) { return item.title == lpLabel; });
        EXPECT_TRUE(bFound);
    }
}

// A new フローの変更 through the item picker: caption "フローの変更", "追加" and "全て削除" with the
// ID disabled; "削除" disables the button and enables the ID, "変更" enables both. OK stores what
// the combos show; the list reads the new command and the stage clear after it through the item
// summaries.
TEST_F(CmdFlowChangeDlgTest, ANewFlowChangeFromTheItemPickerFollowsItsOperation)
{
    Host({ItemCommand(CMD_STAGE_CLEAR - ITEM_KIND_OFFSET, {0, 0, 0, 0, 0})});
    const std::vector<std::string> rowsBefore = m_lpHost->Rows();
    struct STATES {
        bool bId, bFlows;
        bool operator==(const STATES& o) const { return bId == o.bId && bFlows == o.bFlows; }
    };
    auto Look = [](HWND h) { return STATES{Enabled(h, IDC_FLOW_CHANGE_ID), Enabled(h, IDC_FLOW_CHANGE_FLOWS)}; };
    std::string caption, opShown, idShown;
    std::vector<std::string> opRows, idRows;
    STATES atOpen{}, onDelete{}, onChange{}, backOnAdd{};
    HWND hOwnerCtrl = nullptr;
    const int32_t nResult = Run(true, {[](HWND h) { Post(h, CmdPickerButtonId(ITEM_CMD_CHANGE_FLOW)); },
                                       [&](HWND h) {
                                           EXPECT_EQ(h, OpenWnd<cCmdFlowChangeDlg>());
                                           hOwnerCtrl = cCmdFlowChangeDlg::s_lpInstance->m_hOwnerCtrl;
                                           caption = WindowText(h);
                                           opShown = ComboText(h, IDC_FLOW_CHANGE_OPERATION);
                                           idShown = ComboText(h, IDC_FLOW_CHANGE_ID);
                                           opRows = ComboRows(h, IDC_FLOW_CHANGE_OPERATION);
                                           idRows = ComboRows(h, IDC_FLOW_CHANGE_ID);
                                           atOpen = Look(h);
                                           ChooseRow(h, IDC_FLOW_CHANGE_OPERATION, 2);
                                           onDelete = Look(h);
                                           ChooseRow(h, IDC_FLOW_CHANGE_OPERATION, 1);
                                           onChange = Look(h);
                                           ChooseRow(h, IDC_FLOW_CHANGE_OPERATION, 0);
                                           backOnAdd = Look(h);
                                           ChooseRow(h, IDC_FLOW_CHANGE_OPERATION, 2);
                                           ChooseRow(h, IDC_FLOW_CHANGE_ID, 3);
                                           Click(h, IDC_CMD_OK);
                                       }});
    EXPECT_EQ(nResult, 1);
    EXPECT_EQ(caption, "フローの変更");
    EXPECT_EQ(opShown, "追加");
    EXPECT_EQ(idShown, "全て削除");
    EXPECT_EQ(opRows, (std::vector<std::string>{"追加", "変更", "削除"}));
    ASSERT_EQ(idRows.size(), 27u);
    EXPECT_EQ(idRows[1], "A");
    EXPECT_EQ(idRows[26], "Z");
    EXPECT_TRUE(atOpen == (STATES{false, true}));
    EXPECT_TRUE(onDelete == (STATES{true, false}));
    EXPECT_TRUE(onChange == (STATES{true, true}));
    EXPECT_TRUE(backOnAdd == (STATES{false, true}));
    EXPECT_EQ(hOwnerCtrl, GetDlgItem(m_lpHost->m_hWnd, cItemCmdHost::IDC_HOST_LIST)) << "opened over the item command list";
    ASSERT_EQ(m_lpHost->m_vWork.Count(), 2);
    const cEdCommand& c = First();
    EXPECT_EQ(c.m_nOwner, CMD_OWNER_ITEM);
    EXPECT_EQ(c.m_nKind, ITEM_CMD_CHANGE_FLOW);
    EXPECT_EQ(Params(c), (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(c.m_FlowList.Count(), 0) << "no flows without フローの設定";
    ASSERT_FALSE(rowsBefore.empty());
    EXPECT_EQ(rowsBefore[0], "0 ◆ ステージクリア ◆");
    const std::vector<std::string> rows = m_lpHost->Rows();
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0], "0 ◆ フローの変更 ◆");
    EXPECT_EQ(rows[1], "0 ◆ ステージクリア ◆");
}

// "フローの設定" on a command without flows: one default flow before the page "フローデータ" opens
// over exactly that list, with OK and Cancel shown and the dialog disabled meanwhile; the flow stays
// when the page is cancelled, and so it does when the dialog is cancelled after it.
TEST_F(CmdFlowChangeDlgTest, TheFlowButtonGivesAnEmptyCommandOneFlowThatStays)
{
    Host({ItemCommand(ITEM_CMD_CHANGE_FLOW, {0, 0})});
    std::string pageCaption;
    std::vector<std::string> flowRows;
    const cEdFlowList* lpTempSeen = nullptr;
    int nFlowsSeen = -1;
    bool bOuterEnabledWhileOpen = true, bOuterEnabledAfter = false, bTempClearedAfter = false;
    std::vector<bool> okCancelShown;
    const int32_t nResult =
        Run(false, {[](HWND h) { Post(h, IDC_FLOW_CHANGE_FLOWS); },
                    [&](HWND h) {
                        EXPECT_EQ(h, NestedPageWnd());
                        pageCaption = WindowText(h);
                        lpTempSeen = cFlowPage::s_pTempFlows;
                        nFlowsSeen = First().m_FlowList.Count();
                        bOuterEnabledWhileOpen = IsWindowEnabled(OpenWnd<cCmdFlowChangeDlg>()) != FALSE;
                        okCancelShown = {Visible(h, IDC_FLOW_OK), Visible(h, IDC_FLOW_CANCEL)};
                        flowRows = ListRows(h, IDC_FLOW_LIST);
                        ChooseRow(h, IDC_FLOW_TIMING, 2);
                        Click(h, IDC_FLOW_INSERT);
                        Click(h, IDC_FLOW_CANCEL);
                    },
                    [&](HWND h) {
                        EXPECT_EQ(h, OpenWnd<cCmdFlowChangeDlg>());
                        bOuterEnabledAfter = IsWindowEnabled(h) != FALSE;
                        bTempClearedAfter = cFlowPage::s_pTempFlows == nullptr;
                        Click(h, IDC_CMD_CANCEL);
                    }});
    EXPECT_EQ(nResult, 0);
    EXPECT_EQ(pageCaption, "フローデータ");
    EXPECT_EQ(lpTempSeen, &First().m_FlowList);
    EXPECT_EQ(nFlowsSeen, 1);
    EXPECT_FALSE(bOuterEnabledWhileOpen);
    EXPECT_TRUE(bOuterEnabledAfter);
    EXPECT_TRUE(bTempClearedAfter);
    EXPECT_EQ(okCancelShown, (std::vector<bool>{true, true}));
    ASSERT_FALSE(flowRows.empty());
    EXPECT_EQ(flowRows[0], "1 ×0 - -");
    ASSERT_EQ(m_lpHost->m_vWork.Count(), 1);
    ASSERT_EQ(First().m_FlowList.Count(), 1);
    EXPECT_TRUE(First().m_FlowList[0] == cEdFlow()) << "what the cancelled page changed is not kept";
}

// "変更" and "B" chosen but not confirmed: the nested page gets them (its ID combo shows "B" and is
// locked) while parameter 0 keeps its old value; OK afterwards stores both, and the flow confirmed
// in the page carries the ID B.
TEST_F(CmdFlowChangeDlgTest, TheShownOperationAndIdReachThePageBeforeOk)
{
    Host({ItemCommand(ITEM_CMD_CHANGE_FLOW, {0, 0}, 1)});
    std::string idShown;
    bool bIdEnabled = true;
    int32_t nOpHanded = -1, nIdHanded = -1, nParamWhileOpen = -1;
    const int32_t nResult = Run(false, {[](HWND h) {
                                            ChooseRow(h, IDC_FLOW_CHANGE_OPERATION, 1);
                                            ChooseRow(h, IDC_FLOW_CHANGE_ID, 2);
                                            Post(h, IDC_FLOW_CHANGE_FLOWS);
                                        },
                                        [&](HWND h) {
                                            EXPECT_EQ(h, NestedPageWnd());
                                            idShown = ComboText(h, IDC_FLOW_ID);
                                            bIdEnabled = Enabled(h, IDC_FLOW_ID);
                                            nOpHanded = cFlowPage::s_nTempFlowOp;
                                            nIdHanded = cFlowPage::s_nTempFlowId;
                                            nParamWhileOpen = First().m_ParamList[0];
                                            Click(h, IDC_FLOW_OK);
                                        },
                                        [](HWND h) {
                                            EXPECT_EQ(h, OpenWnd<cCmdFlowChangeDlg>());
                                            Click(h, IDC_CMD_OK);
                                        }});
    EXPECT_EQ(nResult, 1);
    EXPECT_EQ(idShown, "B");
    EXPECT_FALSE(bIdEnabled);
    EXPECT_EQ(nOpHanded, TEMPFLOW_CHANGE);
    EXPECT_EQ(nIdHanded, 2);
    EXPECT_EQ(nParamWhileOpen, 0) << "parameter 0 changes only on OK";
    EXPECT_EQ(Params(First()), (std::vector<int32_t>{1, 2}));
    ASSERT_EQ(First().m_FlowList.Count(), 1);
    EXPECT_EQ(First().m_FlowList[0].m_nID, 2);
}

// Flows confirmed in the nested page stay in the command when the dialog is then cancelled; the
// parameters keep the values they had.
TEST_F(CmdFlowChangeDlgTest, FlowsConfirmedInThePageStayWhenTheDialogIsCancelled)
{
    Host({ItemCommand(ITEM_CMD_CHANGE_FLOW, {0, 4}, 1)});
    const int32_t nResult = Run(false, {[](HWND h) { Post(h, IDC_FLOW_CHANGE_FLOWS); },
                                        [](HWND h) {
                                            EXPECT_EQ(h, NestedPageWnd());
                                            ChooseRow(h, IDC_FLOW_TIMING, 3);
                                            Click(h, IDC_FLOW_INSERT);
                                            Click(h, IDC_FLOW_OK);
                                        },
                                        [](HWND h) {
                                            EXPECT_EQ(h, OpenWnd<cCmdFlowChangeDlg>());
                                            ChooseRow(h, IDC_FLOW_CHANGE_OPERATION, 2);
                                            ChooseRow(h, IDC_FLOW_CHANGE_ID, 9);
                                            Click(h, IDC_CMD_CANCEL);
                                        }});
    EXPECT_EQ(nResult, 0);
    EXPECT_EQ(Params(First()), (std::vector<int32_t>{0, 4}));
    const cEdFlowList& flows = First().m_FlowList;
    ASSERT_EQ(flows.Count(), 2);
    int nTimed = 0;
    for (const cEdFlow& f : flows) nTimed += f.m_nTrigger == 3 && f.m_nID == 1 ? 1 : 0;
    EXPECT_EQ(nTimed, 1) << "the edited flow";
}

// A wait inserted in the nested page through its command picker and the wait dialog, which opens
// over the nested page's command list: the row "1 ◆ ウエイト ◆" and the flow's count follow; a
// second insertion whose picker is closed is taken back; the page's OK and the dialog's OK keep
// the wait in the command's flow.
TEST_F(CmdFlowChangeDlgTest, AWaitInsertedInTheNestedPageJoinsTheCommandsFlow)
{
    Host({ItemCommand(ITEM_CMD_CHANGE_FLOW, {0, 0}, 1)});
    const uint16_t nWaitButton = CmdPickerButtonId(CMD_WAIT);
    std::vector<std::string> cmdRows, flowRows, cmdRowsAfterClose;
    HWND hWaitOwner = nullptr, hNestedList = nullptr;
    const int32_t nResult = Run(false, {[](HWND h) { Post(h, IDC_FLOW_CHANGE_FLOWS); },
                                        [](HWND h) {
                                            EXPECT_EQ(h, NestedPageWnd());
                                            Post(h, IDC_FLOW_CMD_INSERT);
                                        },
                                        [&](HWND h) {
                                            EXPECT_EQ(h, OpenWnd<cCmdSelectDlg>());
                                            Post(h, nWaitButton);
                                        },
                                        [&](HWND h) {
                                            EXPECT_EQ(h, OpenWnd<cCmdWaitDlg>());
                                            hWaitOwner = cCmdWaitDlg::s_lpInstance->m_hOwnerCtrl;
                                            hNestedList = GetDlgItem(NestedPageWnd(), IDC_FLOW_CMD_LIST);
                                            Click(h, IDC_CMD_OK);
                                        },
                                        [&](HWND h) {
                                            EXPECT_EQ(h, NestedPageWnd());
                                            cmdRows = ListRows(h, IDC_FLOW_CMD_LIST);
                                            flowRows = ListRows(h, IDC_FLOW_LIST);
                                            Post(h, IDC_FLOW_CMD_INSERT);
                                        },
                                        [](HWND h) {
                                            EXPECT_EQ(h, OpenWnd<cCmdSelectDlg>());
                                            PostMessageA(h, WM_CLOSE, 0, 0);
                                        },
                                        [&](HWND h) {
                                            EXPECT_EQ(h, NestedPageWnd());
                                            cmdRowsAfterClose = ListRows(h, IDC_FLOW_CMD_LIST);
                                            Click(h, IDC_FLOW_OK);
                                        },
                                        [](HWND h) {
                                            EXPECT_EQ(h, OpenWnd<cCmdFlowChangeDlg>());
                                            Click(h, IDC_CMD_OK);
                                        }});
    EXPECT_EQ(nResult, 1);
    ASSERT_FALSE(cmdRows.empty());
    EXPECT_EQ(cmdRows[0], "1 ◆ ウエイト ◆");
    ASSERT_FALSE(flowRows.empty());
    EXPECT_EQ(flowRows[0], "1 ×1 - A");
    EXPECT_EQ(cmdRowsAfterClose, cmdRows) << "the command of the closed picker is taken back";
    EXPECT_NE(hNestedList, nullptr);
    EXPECT_EQ(hWaitOwner, hNestedList);
    ASSERT_EQ(First().m_FlowList.Count(), 1);
    const cEdCommandList& cmds = First().m_FlowList[0].m_CmdList;
    ASSERT_EQ(cmds.Count(), 1);
    EXPECT_EQ(cmds[0].m_nOwner, CMD_OWNER_CHARA);
    EXPECT_EQ(cmds[0].m_nKind, CMD_WAIT);
    EXPECT_EQ(cmds[0].m_nTime, 1);
}

// "ｷｬﾝｾﾙ" and the close box on an existing command end with 0 and store no choice; only the
// parameter count follows the kind (a longer list is cut to 2). A new command cancelled in its
// dialog leaves the list.
TEST_F(CmdFlowChangeDlgTest, CancelAndCloseStoreNothing)
{
    for (bool bClose : {false, true}) {
        SCOPED_TRACE(bClose);
        Host({ItemCommand(ITEM_CMD_CHANGE_FLOW, {1, 5, 9, 9}, 2)});
        const cEdFlowList flowsBefore = First().m_FlowList;
        const int32_t nResult = Run(false, {[&](HWND h) {
                                                ChooseRow(h, IDC_FLOW_CHANGE_OPERATION, 2);
                                                ChooseRow(h, IDC_FLOW_CHANGE_ID, 7);
                                                if (bClose)
                                                    PostMessageA(h, WM_CLOSE, 0, 0);
                                                else
                                                    Click(h, IDC_CMD_CANCEL);
                                            }});
        EXPECT_EQ(nResult, 0);
        EXPECT_EQ(Params(First()), (std::vector<int32_t>{1, 5}));
        ASSERT_EQ(First().m_FlowList.Count(), flowsBefore.Count());
        for (int i = 0; i < flowsBefore.Count(); i++) EXPECT_TRUE(First().m_FlowList[i] == flowsBefore[i]);
        m_lpHost->Destroy();
    }
    Host({ItemCommand(CMD_STAGE_CLEAR - ITEM_KIND_OFFSET, {0, 0, 0, 0, 0})});
    const int32_t nResult = Run(true, {[](HWND h) { Post(h, CmdPickerButtonId(ITEM_CMD_CHANGE_FLOW)); },
                                       [](HWND h) {
                                           EXPECT_EQ(h, OpenWnd<cCmdFlowChangeDlg>());
                                           Click(h, IDC_CMD_CANCEL);
                                       }});
    EXPECT_EQ(nResult, 0);
    ASSERT_EQ(m_lpHost->m_vWork.Count(), 1);
    EXPECT_EQ(First().m_nKind, CMD_STAGE_CLEAR - ITEM_KIND_OFFSET);
}

}  // namespace
