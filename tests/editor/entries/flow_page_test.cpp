// The flow page on its template of editor.rc: as the modal "フローデータ" over the temporary flow
// list, driven from a timer inside its modal loop (the fixed ID of a changing operation, OK and
// Cancel, the last flow that stays, the timing's note and group, the clipboard kept between two
// runs), as a page of a small sheet of the test's own over the edited character (the inherit row
// of flag 36 and its check box), and as the fourth page of the character data window (a step).
#include "base/helpers.h"
#include "base/ui/hook.h"
#include "base/ui/prop_sheet.h"
#include "base/ui/wnd_list.h"
#include "editor/commands/cmd_picker.h"
#include "editor/controls/list_wiring.h"
#include "editor/entries/chara_data_wnd.h"
#include "editor/entries/cond_dlg.h"
#include "editor/entries/entry_rules.h"
#include "editor/entries/flow_page.h"
#include "editor/entries/key_cond_dlg.h"
#include "model/editor/edit_config.h"
#include "model/editor/stage_edit_state.h"
#include "model/palette/palette.h"
#include "tests/editor/shell/dlg_items.h"
#include "tests/editor/shell/modal_driver.h"
#include "tests/base/ui/ui_test_support.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <commctrl.h>
#include <windows.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// A combo row picked as the author does it (the selection and its notification).
void Pick(HWND hDlg, int nId, int nRow)
{
    SendDlgItemMessageA(hDlg, nId, CB_SETCURSEL, static_cast<WPARAM>(nRow), 0);
    SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(nId, CBN_SELCHANGE), reinterpret_cast<LPARAM>(GetDlgItem(hDlg, nId)));
}

// The flow list's rows without its append row (the last one, which holds no flow).
std::vector<std::string> FlowRows(HWND hDlg)
{
    std::vector<std::string> rows = ListRows(hDlg, IDC_FLOW_LIST);
    EXPECT_FALSE(rows.empty());
    if (rows.empty()) return rows;
    EXPECT_EQ(rows.back().find("×"), std::string::npos) << rows.back();
    rows.pop_back();
    return rows;
}

bool EndsWith(const std::string& str, const std::string& tail)
{
    return str.size() >= tail.size() && str.compare(str.size() - tail.size(), tail.size(), tail) == 0;
}

// A command of the flow list's keys, given while the list has the focus.
void FlowListKey(HWND hDlg, int nSlot)
{
    LISTCMDIDS accel = {}, popup = {};
    ASSERT_TRUE(ListWiringIds(ELIST_FLOWS, accel, popup));
    SetFocus(GetDlgItem(hDlg, IDC_FLOW_LIST));
    SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(accel.nId[nSlot], 1), 0);
}

cEdFlow FlowWith(int8_t nId, int8_t nGroup, int8_t nTrigger)
{
    cEdFlow flow;
    flow.m_nID = nId;
    flow.m_nGroup = nGroup;
    flow.m_nTrigger = nTrigger;
    return flow;
}

class FlowPageTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS};
        InitCommonControlsEx(&icc);
    }
    static void TearDownTestSuite() { UnhookAll(); }

    void SetUp() override
    {
        g_StageEditState.Reset();
        ClearClipboards();
        cFlowPage::s_pTempFlows = nullptr;
        cFlowPage::s_nTempFlowOp = TEMPFLOW_ADD;
        cFlowPage::s_nTempFlowId = 0;
    }
    void TearDown() override
    {
        cFlowPage::s_pTempFlows = nullptr;
        g_StageEditState.Reset();
        ClearClipboards();
        g_EdCommonPalette.m_vChara.clear();
    }

    // The second use over the list, run with the steps; the dialog's result.
    INT_PTR RunTempFlows(cEdFlowList& flows, int32_t nOp, int32_t nId, std::vector<cModalDriver::STEP> vSteps)
    {
        g_StageEditState.m_nLayer = 2;
        cFlowPage::s_pTempFlows = &flows;
        cFlowPage::s_nTempFlowOp = nOp;
        cFlowPage::s_nTempFlowId = nId;
        cFlowPage page(&m_list);
        EXPECT_EQ(page.m_nUse, FLOWPAGE_TEMP);
        return RunDriven([&page]() { return page.m_bInitialized && page.m_hWnd ? page.m_hWnd : HWND(nullptr); },
                         std::move(vSteps), [&page] { return page.DoModal(0); });
    }

    static void ClearClipboards()
    {
        g_StageEditState.m_vFlowClip.clear();
        g_StageEditState.m_vFlowCondClip.clear();
        g_StageEditState.m_vKeyCondClip.clear();
        g_StageEditState.m_vCmdClip.clear();
    }

    cWndList m_list;
};

TEST_F(FlowPageTest, ChangingAFlowFixesItsIdAndOkWritesTheTemporaryList)
{
    cEdFlowList flows;
    flows.push_back(FlowWith(0, 0, 0));
    flows.push_back(FlowWith(0, 1, 0));
    std::string strCaption, strId;
    bool bIdEnabled = true;
    std::vector<int> shown, hidden;
    const INT_PTR nResult = RunTempFlows(flows, TEMPFLOW_CHANGE, 2,
                                         {[&](HWND h) {
                                              char sz[64] = "";
                                              GetWindowTextA(h, sz, sizeof sz);
                                              strCaption = sz;
                                              strId = ItemText(h, IDC_FLOW_ID);
                                              bIdEnabled = Enabled(h, IDC_FLOW_ID);
                                              for (int nId : {int(IDC_FLOW_OK), int(IDC_FLOW_CANCEL)})
                                                  shown.push_back(Visible(h, nId) ? 1 : 0);
                                              for (int nId : {1021, 1022, 1023, int(IDC_FLOW_PREVIEW), int(IDC_FLOW_INHERIT),
                                                              int(IDC_FLOW_TEST)})
                                                  hidden.push_back(Visible(h, nId) ? 1 : 0);
                                              Pick(h, IDC_FLOW_TIMING, 3);
                                          },
                                          [](HWND h) { Click(h, IDC_FLOW_OK); }});
    EXPECT_EQ(nResult, IDOK);
    EXPECT_EQ(strCaption, "フローデータ");
    EXPECT_EQ(strId, "B");
    EXPECT_FALSE(bIdEnabled);
    EXPECT_EQ(shown, (std::vector<int>{1, 1}));
    EXPECT_EQ(hidden, (std::vector<int>{0, 0, 0, 0, 0, 0}));
    ASSERT_EQ(flows.Count(), 2);
    EXPECT_EQ(flows[0].m_nID, 2);
    EXPECT_EQ(flows[0].m_nTrigger, 3);
    EXPECT_EQ(flows[1].m_nGroup, 1);
}

TEST_F(FlowPageTest, CancelLeavesTheTemporaryList)
{
    cEdFlowList flows;
    flows.push_back(FlowWith(5, 0, 0));
    const cEdFlowList before = flows;
    std::vector<std::string> rows;
    const INT_PTR nResult = RunTempFlows(flows, TEMPFLOW_ADD, 0,
                                         {[](HWND h) {
                                              Pick(h, IDC_FLOW_TIMING, 1);
                                              Pick(h, IDC_FLOW_ID, 7);
                                              Click(h, IDC_FLOW_INSERT);
                                          },
                                          [&](HWND h) {
                                              rows = FlowRows(h);
                                              Click(h, IDC_FLOW_CANCEL);
                                          }});
    EXPECT_EQ(nResult, 0);
    EXPECT_EQ(rows.size(), 2u);
    ASSERT_EQ(flows.Count(), 1);
    EXPECT_TRUE(flows[0] == before[0]);
}

// An empty list shows one default flow, which deleting keeps (with a beep).
TEST_F(FlowPageTest, TheLastFlowStays)
{
    cHookRecorder rec;
    cEdFlowList flows;
    std::vector<std::string> before, after;
    const INT_PTR nResult = RunTempFlows(flows, TEMPFLOW_ADD, 0,
                                         {[&](HWND h) {
                                              before = FlowRows(h);
                                              Click(h, IDC_FLOW_DELETE);
                                              after = FlowRows(h);
                                          },
                                          [](HWND h) { Click(h, IDC_FLOW_OK); }});
    EXPECT_EQ(nResult, IDOK);
    ASSERT_EQ(before.size(), 1u);
    EXPECT_TRUE(EndsWith(before[0], "×0 - -")) << before[0];
    EXPECT_EQ(after, before);
    EXPECT_EQ(rec.nBeeps, 1);
    ASSERT_EQ(flows.Count(), 1);
    EXPECT_EQ(flows[0].m_nKeyTolerance, 3);
}

// The timing's note and the group combo: the group is kept and enabled with "常時" only.
TEST_F(FlowPageTest, TimingSetsTheNoteAndTheGroup)
{
    struct CASE {
        int nTiming;
        const char* lpNote;
        const char* lpGroup;
        bool bGroupEnabled;
    };
    const CASE kCases[] = {
        {0, " ", "a", true},
        {1, " ", "-", false},  // ダメージを受けた時
        {3, "※実行時間0の並列実行コマンド（P-0）のみ実行可", "-", false},  // 死亡した時
        {18, "※移動・アクション系以外の並列実行コマンド（P-）のみ実行可", "-", false},  // ステージ開始前
        {19, " ", "-", false},
    };
    struct SEEN {
        std::string strNote, strGroup;
        bool bGroupEnabled;
    };
    std::vector<SEEN> seen;
    std::vector<cModalDriver::STEP> vSteps;
    for (const CASE& c : kCases) {
        vSteps.push_back([&seen, c](HWND h) {
            Pick(h, IDC_FLOW_TIMING, 0);
            Pick(h, IDC_FLOW_GROUP, 1);
            Pick(h, IDC_FLOW_TIMING, c.nTiming);
            seen.push_back({ItemText(h, IDC_FLOW_NOTE), ItemText(h, IDC_FLOW_GROUP), Enabled(h, IDC_FLOW_GROUP)});
        });
    }
    vSteps.push_back([](HWND h) { Click(h, IDC_FLOW_OK); });
    cEdFlowList flows;
    flows.push_back(cEdFlow());
    EXPECT_EQ(RunTempFlows(flows, TEMPFLOW_ADD, 0, vSteps), IDOK);
    ASSERT_EQ(seen.size(), sizeof kCases / sizeof kCases[0]);
    for (size_t i = 0; i < seen.size(); i++) {
        SCOPED_TRACE(kCases[i].nTiming);
        EXPECT_EQ(seen[i].strNote, kCases[i].lpNote);
        EXPECT_EQ(seen[i].strGroup, kCases[i].lpGroup);
        EXPECT_EQ(seen[i].bGroupEnabled, kCases[i].bGroupEnabled);
    }
    // The last timing and its reset group reached the flow.
    ASSERT_EQ(flows.Count(), 1);
    EXPECT_EQ(flows[0].m_nTrigger, 19);
    EXPECT_EQ(flows[0].m_nGroup, 0);
}

// A flow copied in one run pastes into a run opened afterwards.
TEST_F(FlowPageTest, CopiedFlowPastesIntoALaterRun)
{
    cEdFlowList first;
    first.push_back(FlowWith(3, 0, 0));
    EXPECT_EQ(RunTempFlows(first, TEMPFLOW_ADD, 0,
                           {[](HWND h) { FlowListKey(h, LISTSLOT_COPY); }, [](HWND h) { Click(h, IDC_FLOW_CANCEL); }}),
              0);
    ASSERT_EQ(g_StageEditState.m_vFlowClip.Count(), 1);

    cEdFlowList second;
    second.push_back(FlowWith(0, 0, 0));
    std::vector<std::string> rows;
    EXPECT_EQ(RunTempFlows(second, TEMPFLOW_ADD, 0,
                           {[&](HWND h) {
                                FlowListKey(h, LISTSLOT_PASTE);
                                rows = FlowRows(h);
                            },
                            [](HWND h) { Click(h, IDC_FLOW_OK); }}),
              IDOK);
    EXPECT_EQ(rows.size(), 2u);
    ASSERT_EQ(second.Count(), 2);
    EXPECT_TRUE(second[0].m_nID == 3 || second[1].m_nID == 3);
}

// A command pasted into the current flow shows in the flow's row at once, and a flow picked in
// the list brings its own commands.
TEST_F(FlowPageTest, TheFlowRowFollowsItsCommandList)
{
    g_StageEditState.m_vCmdClip.resize(2);
    cEdFlowList flows;
    flows.push_back(FlowWith(1, 0, 0));
    flows.push_back(FlowWith(2, 0, 0));
    flows[1].m_CmdList.resize(4);
    std::vector<std::string> rows;
    size_t nCmdRows = 0, nSecondCmdRows = 0;
    const INT_PTR nResult = RunTempFlows(flows, TEMPFLOW_ADD, 0,
                                         {[&](HWND h) {
                                              const LISTWIRING* lpCmds = FindListWiring(ELIST_FLOW_CMDS);
                                              SetFocus(GetDlgItem(h, IDC_FLOW_CMD_LIST));
                                              SendMessageA(h, WM_COMMAND,
                                                           MAKEWPARAM(lpCmds->m_Accel.nId[LISTSLOT_PASTE], 1), 0);
                                              rows = FlowRows(h);
                                              nCmdRows = ListRows(h, IDC_FLOW_CMD_LIST).size();
                                              SendDlgItemMessageA(h, IDC_FLOW_LIST, LB_SETSEL, FALSE, -1);
                                              SendDlgItemMessageA(h, IDC_FLOW_LIST, LB_SETSEL, TRUE, 1);
                                              SendDlgItemMessageA(h, IDC_FLOW_LIST, LB_SETCARETINDEX, 1, 0);
                                              SendMessageA(h, WM_COMMAND, MAKEWPARAM(IDC_FLOW_LIST, LBN_SELCHANGE),
                                                           reinterpret_cast<LPARAM>(GetDlgItem(h, IDC_FLOW_LIST)));
                                              nSecondCmdRows = ListRows(h, IDC_FLOW_CMD_LIST).size();
                                          },
                                          [](HWND h) { Click(h, IDC_FLOW_OK); }});
    EXPECT_EQ(nResult, IDOK);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(EndsWith(rows[0], "×2 - A")) << rows[0];
    EXPECT_TRUE(EndsWith(rows[1], "×4 - B")) << rows[1];
    EXPECT_EQ(nCmdRows, 2u + 1);  // and the append row
    EXPECT_EQ(nSecondCmdRows, 4u + 1);
    ASSERT_EQ(flows.Count(), 2);
    EXPECT_EQ(flows[0].m_CmdList.Count(), 2);
    EXPECT_EQ(flows[1].m_CmdList.Count(), 4);
}

// The key-condition list runs the key-condition dialog on a new element: Cancel takes it back, OK
// keeps it, and the flow takes it at once. The condition list has no element dialog yet and the
// command panel is closed: their insertions are taken back.
TEST_F(FlowPageTest, InsertedElementsFollowTheirDialogs)
{
    HWND hKeyDlg = nullptr;
    auto fnKeyDlg = [&hKeyDlg]() {
        const cKeyCondDlg* d = cKeyCondDlg::s_lpInstance;
        hKeyDlg = d && d->m_bInitialized ? d->m_hWnd : nullptr;
        return hKeyDlg != nullptr;
    };
    std::vector<std::string> keysAfterCancel, keysAfterOk, conds, cmds;
    bool bCancelDlg = false, bOkDlg = false, bPicker = false, bChooser = false;
    cEdFlowList flows;
    flows.push_back(cEdFlow());
    const INT_PTR nResult = RunTempFlows(
        flows, TEMPFLOW_ADD, 0,
        {[](HWND h) { PostMessageA(h, WM_COMMAND, MAKEWPARAM(IDC_FLOW_KEY_INSERT, BN_CLICKED), 0); },
         [&](HWND) {
             bCancelDlg = fnKeyDlg();
             if (bCancelDlg) PostMessageA(hKeyDlg, WM_COMMAND, MAKEWPARAM(IDC_KEY_COND_CANCEL, BN_CLICKED), 0);
         },
         [&](HWND h) {
             keysAfterCancel = ListRows(h, IDC_FLOW_KEY_LIST);
             PostMessageA(h, WM_COMMAND, MAKEWPARAM(IDC_FLOW_KEY_INSERT, BN_CLICKED), 0);
         },
         [&](HWND) {
             bOkDlg = fnKeyDlg();
             if (bOkDlg) PostMessageA(hKeyDlg, WM_COMMAND, MAKEWPARAM(IDC_KEY_COND_OK, BN_CLICKED), 0);
         },
         [&](HWND h) {
             keysAfterOk = ListRows(h, IDC_FLOW_KEY_LIST);
             // The condition chooser opens on the new condition; its close box takes it back.
             PostMessageA(h, WM_COMMAND, MAKEWPARAM(IDC_FLOW_COND_INSERT, BN_CLICKED), 0);
         },
         [&](HWND) {
             const cCondDlg* d = cCondDlg::s_lpInstance;
             bChooser = d && d->m_bInitialized && d->m_hWnd;
             if (bChooser) PostMessageA(d->m_hWnd, WM_CLOSE, 0, 0);
         },
         [&](HWND h) {
             // The command panel opens on the new command; its close box takes it back.
             PostMessageA(h, WM_COMMAND, MAKEWPARAM(IDC_FLOW_CMD_INSERT, BN_CLICKED), 0);
         },
         [&](HWND) {
             const cCmdSelectDlg* d = cCmdSelectDlg::s_lpInstance;
             bPicker = d && d->m_bInitialized && d->m_hWnd;
             if (bPicker) PostMessageA(d->m_hWnd, WM_CLOSE, 0, 0);
         },
         [&](HWND h) {
             conds = ListRows(h, IDC_FLOW_COND_LIST);
             cmds = ListRows(h, IDC_FLOW_CMD_LIST);
         },
         [](HWND h) { Click(h, IDC_FLOW_OK); }});
    EXPECT_EQ(nResult, IDOK);
    EXPECT_TRUE(bCancelDlg);
    EXPECT_TRUE(bOkDlg);
    EXPECT_TRUE(bPicker);
    EXPECT_TRUE(bChooser);
    EXPECT_EQ(keysAfterCancel.size() + 1, keysAfterOk.size());
    ASSERT_FALSE(keysAfterOk.empty());
    EXPECT_NE(keysAfterOk[0].find("1～1 ： "), std::string::npos) << keysAfterOk[0];
    EXPECT_EQ(conds.size(), keysAfterCancel.size());
    EXPECT_EQ(cmds.size(), keysAfterCancel.size());
    ASSERT_EQ(flows.Count(), 1);
    EXPECT_EQ(flows[0].m_KeyCondList.Count(), 1);
    EXPECT_EQ(flows[0].m_CondList.Count(), 0);
    EXPECT_EQ(flows[0].m_CmdList.Count(), 0);
}

// ---- the page use ----

class cFlowSheet : public cPropSheet {
public:
    cFlowPage* m_lpPage = nullptr;
    cFlowSheet(cWndList* lpList, cFlowSheet** lplpOwner) : cPropSheet(1, nullptr, lpList)
    {
        m_lpRegistryKey = this;
        m_lpPage = new cFlowPage(lpList);
        m_vPages.push_back(m_lpPage);
        lpList->AddSheet(this, lplpOwner);
    }
    ~cFlowSheet() override { delete m_lpPage; }
};

class FlowPageSheetTest : public FlowPageTest {
protected:
    cEdChara m_Chara;
    cFlowSheet* m_lpSheet = nullptr;

    void SetUp() override
    {
        FlowPageTest::SetUp();
        // The common palette's entry 1 has three flows.
        g_EdCommonPalette.m_vChara.resize(2);
        g_EdCommonPalette.m_vChara[1].m_FlowList.resize(3);
        g_EdCommonPalette.m_vChara[1].m_FlowList[2].m_nID = 4;
        ResizeInheritFlags(m_Chara.m_bbInherit, cEdChara::INHERIT_GROUPS);
        m_Chara.m_FlowList.push_back(FlowWith(1, 0, 0));
    }
    void TearDown() override
    {
        if (m_lpSheet) {
            m_lpSheet->Destroy();
            Pump(20, &m_list);
            SafeDelete(m_lpSheet);
        }
        FlowPageTest::TearDown();
    }
    void Open()
    {
        g_StageEditState.m_nLayer = 1;
        g_StageEditState.m_lpEditChara = &m_Chara;
        m_lpSheet = new cFlowSheet(&m_list, &m_lpSheet);
        ASSERT_EQ(m_lpSheet->m_lpPage->m_nUse, FLOWPAGE_CHARA);
        m_lpSheet->Create();
        Pump(50, &m_list);
        ASSERT_NE(Page(), nullptr);
    }
    HWND Page() const { return m_lpSheet ? m_lpSheet->m_lpPage->m_hWnd : nullptr; }
    // The flow controls of the inherit row that are enabled, and the key ease's spin with its box.
    std::vector<int> EnabledFlowControls() const
    {
        std::vector<int> v;
        for (int32_t i = 0; i < FlowInheritRow.nLocked; i++)
            if (Enabled(Page(), FlowInheritRow.lpLocked[i])) v.push_back(FlowInheritRow.lpLocked[i]);
        if (Enabled(Page(), IDC_FLOW_KEY_EASE_SPIN)) v.push_back(IDC_FLOW_KEY_EASE_SPIN);
        return v;
    }
    // The four lists that take a right click on their first row (and would open their menu).
    std::vector<int> ListsTakingARightClick()
    {
        cFlowPage& page = *m_lpSheet->m_lpPage;
        const std::pair<int, cCtrlListBase*> lists[] = {{IDC_FLOW_LIST, &page.FlowList()},
                                                        {IDC_FLOW_COND_LIST, &page.CondList()},
                                                        {IDC_FLOW_KEY_LIST, &page.KeyCondList()},
                                                        {IDC_FLOW_CMD_LIST, &page.CmdList()}};
        std::vector<int> v;
        for (const auto& list : lists) {
            HWND hList = GetDlgItem(Page(), list.first);
            RECT rc = {};
            if (SendMessageA(hList, LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&rc)) == LB_ERR) continue;
            POINT pt = {rc.left + 4, rc.top + 2};
            ClientToScreen(hList, &pt);
            if (list.second->SelectAtPoint(pt)) v.push_back(list.first);
        }
        return v;
    }
};

TEST_F(FlowPageSheetTest, FlagThirtySixLocksEveryFlowControlAndShowsTheParentsFlows)
{
    m_Chara.m_nInheritSrc = INHERIT_COMMON;
    m_Chara.m_nParent = 1;
    m_Chara.m_bbInherit[cEdChara::INHERIT_GROUP_FLOWS] = 1;
    Open();
    const HWND h = Page();
    EXPECT_EQ(EnabledFlowControls(), std::vector<int>{});
    EXPECT_TRUE(Enabled(h, IDC_FLOW_INHERIT));
    EXPECT_EQ(IsDlgButtonChecked(h, IDC_FLOW_INHERIT), BST_CHECKED);
    EXPECT_FALSE(Visible(h, IDC_FLOW_OK));
    EXPECT_FALSE(Visible(h, IDC_FLOW_CANCEL));

    // Unchecked: every flow control is the author's again.
    Click(h, IDC_FLOW_INHERIT);
    Pump(50, &m_list);
    EXPECT_EQ(EnabledFlowControls().size(), static_cast<size_t>(FlowInheritRow.nLocked) + 1);
    EXPECT_EQ(FlowRows(h).size(), 1u);

    // Checked again: the parent's flows replace the entry's at once, locked.
    Click(h, IDC_FLOW_INHERIT);
    Pump(50, &m_list);
    EXPECT_EQ(EnabledFlowControls(), std::vector<int>{});
    EXPECT_EQ(FlowRows(h).size(), 3u);
    EXPECT_EQ(m_lpSheet->m_lpPage->m_Entry.m_FlowList.Count(), 3);
    EXPECT_EQ(ListsTakingARightClick(), std::vector<int>{}) << "a locked list opens no menu";
    Click(h, IDC_FLOW_INHERIT);
    Pump(50, &m_list);
    EXPECT_EQ(ListsTakingARightClick(),
              (std::vector<int>{IDC_FLOW_LIST, IDC_FLOW_COND_LIST, IDC_FLOW_KEY_LIST, IDC_FLOW_CMD_LIST}));
}

// Without an inheritance source the check box is disabled; an edit enables the sheet's Apply.
TEST_F(FlowPageSheetTest, WithoutInheritanceTheCheckBoxIsDisabled)
{
    m_Chara.m_nInheritSrc = INHERIT_NONE;
    Open();
    EXPECT_FALSE(Enabled(Page(), IDC_FLOW_INHERIT));
    EXPECT_EQ(EnabledFlowControls().size(), static_cast<size_t>(FlowInheritRow.nLocked) + 1);
    const int kApplyButton = 0x3021;
    EXPECT_FALSE(Enabled(m_lpSheet->m_hSheetWnd, kApplyButton));
    Pick(Page(), IDC_FLOW_TIMING, 2);
    Pump(50, &m_list);
    EXPECT_TRUE(Enabled(m_lpSheet->m_hSheetWnd, kApplyButton));
    EXPECT_EQ(m_lpSheet->m_lpPage->m_Entry.m_FlowList[0].m_nTrigger, 2);
}

// The fourth page of the character data window over the common palette: → steps to an entry
// whose flows are inherited, and the flow controls are locked at once.
TEST_F(FlowPageSheetTest, SteppingInTheCharacterWindowLocksAnInheritedEntryAtOnce)
{
    g_EdCommonPalette.m_vChara.resize(3);
    cEdChara& inherited = g_EdCommonPalette.m_vChara[2];
    ResizeInheritFlags(inherited.m_bbInherit, cEdChara::INHERIT_GROUPS);
    inherited.m_nInheritSrc = INHERIT_COMMON;
    inherited.m_nParent = 1;
    inherited.m_bbInherit[cEdChara::INHERIT_GROUP_FLOWS] = 1;
    const int32_t nPageBefore = g_EditConfig.m_nCharaPage;
    g_EditConfig.m_nCharaPage = CHARA_PAGE_FLOWS;
    g_StageEditState.m_nLayer = 1;
    OpenCharaDataWnd(nullptr, &m_list, CHARA_EDIT_COMMON, 1);
    Pump(50, &m_list);
    cCharaDataWnd* lpWnd = g_StageEditState.m_lpCharaDataWnd;
    ASSERT_NE(lpWnd, nullptr);
    ASSERT_NE(lpWnd->m_lpFlowPage, nullptr);
    const HWND h = lpWnd->m_lpFlowPage->m_hWnd;
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(lpWnd->m_lpFlowPage->m_nUse, FLOWPAGE_CHARA);
    EXPECT_EQ(ItemText(h, IDC_ENTRY_NUMBER), "No.1");
    const int nAll = FlowInheritRow.nLocked;
    auto fnEnabled = [&]() {
        int n = 0;
        for (int32_t i = 0; i < nAll; i++) n += Enabled(h, FlowInheritRow.lpLocked[i]) ? 1 : 0;
        return n;
    };
    EXPECT_EQ(fnEnabled(), nAll);
    Click(h, IDC_ENTRY_NEXT);
    Pump(50, &m_list);
    EXPECT_EQ(ItemText(h, IDC_ENTRY_NUMBER), "No.2");
    EXPECT_EQ(IsDlgButtonChecked(h, IDC_FLOW_INHERIT), BST_CHECKED);
    EXPECT_EQ(fnEnabled(), 0);
    Click(h, IDC_ENTRY_NEXT);  // wraps to entry 1
    Pump(50, &m_list);
    EXPECT_EQ(ItemText(h, IDC_ENTRY_NUMBER), "No.1");
    EXPECT_EQ(fnEnabled(), nAll);
    cCharaDataWnd** lplpSlot = CharaWindowSlot(CHARA_EDIT_COMMON);
    SafeDelete(*lplpSlot);
    Pump(20, &m_list);
    g_EditConfig.m_nCharaPage = nPageBefore;
}

}  // namespace
