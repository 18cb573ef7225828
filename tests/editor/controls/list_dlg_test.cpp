// Element dialogs of the record lists on a hidden host page: small modal test dialogs that answer
// themselves (OK or cancel, as the test queued) and change the element on OK. The plain form
// (insert, edit, the maximum, the append row, a dialog object that cannot be made) on a list of
// test records; the context form and the owner sequences on the flow page's lists, chained into
// the flow buffer: placements, the edit context, insertions in order and the flow row's count.
#include "base/ui/dlg.h"
#include "editor/controls/ctrl_groups.h"
#include "editor/controls/list_dlg_seq.h"
#include "editor/controls/list_rows.h"
#include "editor/controls/list_wiring_data.h"
#include "model/flow/flow.h"
#include "tests/base/ui/ui_test_support.h"
#include "tests/editor/controls/controls_test_ids.h"
#include "tests/editor/controls/core/list_cases.h"
#include "tests/support/test_support.h"
#include "tests/support/test_waits.h"

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

// What an element dialog saw when it opened.
struct DLGRUN {
    int nClass;        // the test dialog class
    uint16_t nTemplate;
    RECT rcWindow;     // where it opened
    SIZE client;
    cWnd* lpParent;
    bool bParentVisible;
    bool bContext;
    EDITDLGDATA data;  // the context form's copy
};

std::vector<DLGRUN> s_vRuns;
std::vector<int> s_vAnswers;  // IDC_OK or IDC_CANCEL, one per dialog; cancel once they run out
bool s_bTimedOut = false;
// What OK does before the dialog ends with 1 (the context, or null in the plain form).
std::function<void(const EDITDLGDATA*)> s_fnOnOk;

enum { DLGCLASS_PLAIN = 0, DLGCLASS_KEY = 1, DLGCLASS_CMD = 2, DLGCLASS_ITEM_CMD = 3 };
// How long an element dialog may stay open, on a quiet machine.
constexpr DWORD kElemWatchdogMs = 5000;

class cElemTestDlg : public cDlg {
public:
    cElemTestDlg(int nClass, cCtrl* lpPlace, int32_t bCentre, uint16_t nId, cWnd* lpParent, int32_t nKind,
                 const EDITDLGDATA* lpData, cWndList* lpList)
        : cDlg(lpPlace, bCentre, nId, lpParent, nKind, lpList), m_nClass(nClass), m_bContext(lpData != nullptr)
    {
        if (lpData) m_Data = *lpData;
    }
    void OnInit(WPARAM wParam, LPARAM lParam) override
    {
        cDlg::OnInit(wParam, lParam);
        DLGRUN run = {m_nClass, m_nResourceId, {}, {}, m_lpParentClass,
                      m_lpParentClass && IsWindowVisible(m_lpParentClass->m_hWnd) != FALSE, m_bContext, m_Data};
        GetWindowRect(m_hWnd, &run.rcWindow);
        RECT rc = {};
        ::GetClientRect(m_hWnd, &rc);
        run.client = {rc.right, rc.bottom};
        s_vRuns.push_back(run);
        int nAnswer = IDC_CANCEL;
        if (!s_vAnswers.empty()) {
            nAnswer = s_vAnswers.front();
            s_vAnswers.erase(s_vAnswers.begin());
        }
        PostMessageA(m_hWnd, WM_COMMAND, static_cast<WPARAM>(nAnswer), 0);
        // The watchdog: a dialog still open after five seconds (on a quiet machine) ends with -2.
        SetTimer(m_hWnd, 1, ScaledMs(kElemWatchdogMs), nullptr);
        m_bInitialized = 1;
    }
    LRESULT OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) override
    {
        if (nMsg == WM_TIMER && wParam == 1) {
            ReportGaveUp("the element dialog to answer itself", kElemWatchdogMs, __FILE__, __LINE__);
            s_bTimedOut = true;
            Close(-2);
            return 1;
        }
        return DlgProc(hWnd, nMsg, wParam, lParam);
    }
    void OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        cDlg::OnCommand(wParam, lParam);
        if (LOWORD(wParam) == IDC_OK) {
            if (s_fnOnOk) s_fnOnOk(m_bContext ? &m_Data : nullptr);
            Close(1);
        } else if (LOWORD(wParam) == IDC_CANCEL) {
            Close(0);
        }
    }

private:
    int m_nClass;
    bool m_bContext;
    EDITDLGDATA m_Data;
};

// The plain form's constructor.
class cPlainTestDlg : public cElemTestDlg {
public:
    cPlainTestDlg(uint16_t nId, cWnd* lpParent, int32_t nKind, cWndList* lpList, cCtrl* lpPlace, int32_t bCentre)
        : cElemTestDlg(DLGCLASS_PLAIN, lpPlace, bCentre, nId, lpParent, nKind, nullptr, lpList)
    {
    }
};

// A dialog whose object can never be made.
class cNoMemoryDlg : public cPlainTestDlg {
public:
    using cPlainTestDlg::cPlainTestDlg;
    static void* operator new(size_t, const std::nothrow_t&) noexcept { return nullptr; }
    static void operator delete(void* p) noexcept { ::operator delete(p); }
};

// The context form's constructor; one class per kind of element dialog.
template <int CLASS>
class cCtxTestDlg : public cElemTestDlg {
public:
    cCtxTestDlg(uint16_t nId, cWnd* lpParent, int32_t nKind, EDITDLGDATA* lpData, cWndList* lpList, cCtrl* lpPlace,
                int32_t bCentre)
        : cElemTestDlg(CLASS, lpPlace, bCentre, nId, lpParent, nKind, lpData, lpList)
    {
    }
};
using cKeyTestDlg = cCtxTestDlg<DLGCLASS_KEY>;
using cCmdTestDlg = cCtxTestDlg<DLGCLASS_CMD>;
using cItemCmdTestDlg = cCtxTestDlg<DLGCLASS_ITEM_CMD>;

void KeyRow(std::string& strText, int32_t, const cEdKeyCond& key) { strText = "key" + std::to_string(key.m_nPressMin); }
void CmdRow(std::string& strText, int32_t, const cEdCommand& cmd) { strText = cmd.m_strText; }

// The host page: test records (a database-style list with its buffer) and the flow page's lists,
// the key-condition and command lists working inside the flow buffer.
class cHostDlg : public cDlg {
public:
    cVector<LISTREC> m_vRecs;
    LISTREC m_RecBuf;
    cVector<cEdFlow> m_vFlows, m_vFlowWork;
    cEdFlow m_FlowBuf;
    cCtrlListGroup<LISTREC> m_Recs;
    cCtrlListGroup<cEdFlow> m_Flows;
    cCtrlListGroup<cEdKeyCond> m_Keys;
    cCtrlListGroup<cEdCommand> m_Cmds;
    cPlainTestDlg* m_lpPlainDlg = nullptr;
    cNoMemoryDlg* m_lpNoMemoryDlg = nullptr;
    cKeyTestDlg* m_lpKeyDlg = nullptr;
    cCmdTestDlg* m_lpCmdDlg = nullptr;
    cItemCmdTestDlg* m_lpItemCmdDlg = nullptr;

    cHostDlg(cWnd* lpOwner, cWndList* lpList) : cDlg(100, 80, IDD_LIST_HOST, lpOwner, WNDKIND_MODELESS, lpList)
    {
        m_Recs.m_Data = ListLayout(LAYOUT_DB, IDC_HOST_RECS, &m_vRecs, &m_RecBuf);
        SetWiredListData(m_Flows.m_Data, ELIST_FLOWS, &m_vFlows, &m_vFlowWork, &m_FlowBuf, FormatFlowRow);
        SetWiredListData(m_Keys.m_Data, ELIST_KEY_CONDS, nullptr, &m_FlowBuf.m_KeyCondList, nullptr, KeyRow);
        SetWiredListData(m_Cmds.m_Data, ELIST_FLOW_CMDS, nullptr, &m_FlowBuf.m_CmdList, nullptr, CmdRow);
    }
    void OnInit(WPARAM wParam, LPARAM lParam) override
    {
        cDlg::OnInit(wParam, lParam);
        AttachList(this, m_Recs);
        AttachList(this, m_Flows);
        AttachList(this, m_Keys);
        AttachList(this, m_Cmds);
        m_bInitialized = 1;
    }
    LRESULT OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) override
    {
        return DlgProc(hWnd, nMsg, wParam, lParam);
    }
};

class ListDlgTest : public ::testing::Test {
protected:
    cHookRecorder m_Rec;
    cWndList m_WndList;
    cTestFrame m_Frame;
    std::unique_ptr<cHostDlg> m_lpHost;

    void SetUp() override
    {
        s_vRuns.clear();
        s_vAnswers.clear();
        s_bTimedOut = false;
        s_fnOnOk = nullptr;
        m_Frame.Init(0, nullptr, &m_WndList);
        m_Frame.CreateTestWindow(WS_OVERLAPPEDWINDOW, 10, 10);
        m_lpHost = std::make_unique<cHostDlg>(&m_Frame, &m_WndList);
    }
    void TearDown() override
    {
        EXPECT_FALSE(s_bTimedOut);
        m_lpHost->Destroy();
        m_Frame.DestroyTestWindow();
    }
    // Opens the host (hidden) once its vectors are filled.
    void Open()
    {
        m_lpHost->Create(0, 0);
        Pump(10, &m_WndList);
    }
    // One flow with the key conditions and commands, the flow buffer holding it.
    void OpenFlow(int nKeys, const std::vector<std::string>& vCmds)
    {
        cEdFlow flow;
        for (int i = 0; i < nKeys; i++) {
            cEdKeyCond key;
            key.m_nPressMin = static_cast<int16_t>(i);
            flow.m_KeyCondList.push_back(key);
        }
        for (const std::string& str : vCmds) {
            cEdCommand cmd;
            cmd.m_strText = str;
            flow.m_CmdList.push_back(cmd);
        }
        m_lpHost->m_vFlows.push_back(flow);
        Open();
    }
    std::string CmdTexts() const
    {
        std::string str;
        for (const cEdCommand& cmd : m_lpHost->m_FlowBuf.m_CmdList) str += (str.empty() ? "" : " ") + cmd.m_strText;
        return str;
    }

    // Where a dialog of the run's size opens centred on the list box, and the box's top-left.
    POINT Centred(int nId, const DLGRUN& run) const
    {
        const HWND hBox = GetDlgItem(m_lpHost->m_hWnd, nId);
        RECT rc = {}, rcClient = {};
        GetWindowRect(hBox, &rc);
        ::GetClientRect(hBox, &rcClient);
        return POINT{rc.left + rcClient.right / 2 - run.client.cx / 2, rc.top + rcClient.bottom / 2 - run.client.cy / 2};
    }
    POINT TopLeft(int nId) const
    {
        RECT rc = {};
        GetWindowRect(GetDlgItem(m_lpHost->m_hWnd, nId), &rc);
        return POINT{rc.left, rc.top};
    }
    // Where the system opens a dialog of the host without any placement (all the test templates
    // stand at 0, 0): a dialog made without owner control or position, cancelled at once.
    POINT Unplaced()
    {
        cPlainTestDlg dlg(IDD_ELEM_PLAIN, m_lpHost.get(), 1, &m_WndList, nullptr, 0);
        const size_t nRuns = s_vRuns.size();
        dlg.DoModal(0);
        if (s_vRuns.size() != nRuns + 1) return POINT{-1, -1};
        const POINT pt = At(s_vRuns.back());
        s_vRuns.pop_back();
        return pt;
    }
    static POINT At(const DLGRUN& run) { return POINT{run.rcWindow.left, run.rcWindow.top}; }
};

MATCHER_P(IsPoint, pt, "")
{
    *result_listener << "at (" << arg.x << ", " << arg.y << ")";
    return arg.x == pt.x && arg.y == pt.y;
}

// ---- The plain form ----

TEST_F(ListDlgTest, InsertByDlgAcceptedThenCancelled)
{
    m_lpHost->m_vRecs = ListRecs(5);  // rows e1 .. e4
    Open();
    auto& list = m_lpHost->m_Recs.m_Ctrl;
    // The dialog finds its element as the host's current row and names it.
    s_fnOnOk = [&](const EDITDLGDATA* lpData) {
        EXPECT_EQ(lpData, nullptr);
        m_lpHost->m_vRecs[list.GetCurIndex()].m_strName = "D";
    };
    list.ResetSel(2, true);
    s_vAnswers = {IDC_OK};
    EXPECT_EQ(list.InsertByDlg(m_lpHost->m_lpPlainDlg, IDD_ELEM_PLAIN, &m_WndList, 0, 1), 1);
    EXPECT_EQ(m_lpHost->m_lpPlainDlg, nullptr);
    ASSERT_EQ(s_vRuns.size(), 1u);
    EXPECT_EQ(s_vRuns[0].nTemplate, IDD_ELEM_PLAIN);
    EXPECT_EQ(s_vRuns[0].lpParent, m_lpHost.get());
    EXPECT_THAT(At(s_vRuns[0]), IsPoint(Centred(IDC_HOST_RECS, s_vRuns[0])));
    EXPECT_EQ(ListNames(m_lpHost->m_vRecs), "e0 e1 e2 D e3 e4");
    EXPECT_EQ(ListBoxRows(list)[2], "3 D");
    EXPECT_EQ(list.m_nCurSel, 3);
    EXPECT_EQ(ListBoxMarks(list), std::vector<int>{3});
    EXPECT_EQ(m_lpHost->m_RecBuf.m_strName, "e3");
    EXPECT_EQ(list.m_nLastOp, LISTOP_INSERT);

    // Rows 1 and 3 selected, the caret on 3; a cancelled insertion takes back the new element
    // alone and leaves row 3 the only selected row.
    list.ResetSel(1, false);
    list.SetCurSel(3, true);
    list.m_nLastOp = LISTOP_NONE;
    s_vAnswers = {IDC_CANCEL};
    EXPECT_EQ(list.InsertByDlg(m_lpHost->m_lpPlainDlg, IDD_ELEM_PLAIN, &m_WndList, 0, 1), 0);
    EXPECT_EQ(s_vRuns.size(), 2u);
    EXPECT_EQ(ListNames(m_lpHost->m_vRecs), "e0 e1 e2 D e3 e4");
    EXPECT_EQ(ListBoxRows(list).size(), 6u);
    EXPECT_EQ(list.m_nCurSel, 3);
    EXPECT_EQ(ListBoxMarks(list), std::vector<int>{3});
    EXPECT_EQ(m_lpHost->m_RecBuf.m_strName, "e3");
    EXPECT_EQ(list.m_nLastOp, LISTOP_INSERT);
    EXPECT_EQ(m_Rec.nBeeps, 0);
}

// A dialog whose window cannot be made confirms nothing: the insertion is taken back, no refresh.
TEST_F(ListDlgTest, ADialogThatCannotOpenConfirmsNothing)
{
    m_lpHost->m_vRecs = ListRecs(4);
    Open();
    auto& list = m_lpHost->m_Recs.m_Ctrl;
    list.ResetSel(1, true);
    const uint16_t kNoTemplate = 9999;
    EXPECT_EQ(list.InsertByDlg(m_lpHost->m_lpPlainDlg, kNoTemplate, &m_WndList, 0, 1), 0);
    EXPECT_EQ(ListNames(m_lpHost->m_vRecs), "e0 e1 e2 e3");
    EXPECT_EQ(list.m_nCurSel, 1);
    EXPECT_EQ(list.EditByDlg(m_lpHost->m_lpPlainDlg, kNoTemplate, &m_WndList, 0, 1), 0);
    EXPECT_TRUE(s_vRuns.empty());
}

TEST_F(ListDlgTest, InsertByDlgAtTheMaximumBeepsAndOpensNothing)
{
    m_lpHost->m_vRecs = ListRecs(1000);  // 999 rows, the maximum
    Open();
    auto& list = m_lpHost->m_Recs.m_Ctrl;
    list.ResetSel(2, true);
    s_vAnswers = {IDC_OK};
    EXPECT_EQ(list.InsertByDlg(m_lpHost->m_lpPlainDlg, IDD_ELEM_PLAIN, &m_WndList, 0, 1), 1);
    EXPECT_EQ(m_Rec.nBeeps, 1);
    EXPECT_TRUE(s_vRuns.empty());
    EXPECT_EQ(m_lpHost->m_vRecs.Count(), 1000);
    EXPECT_EQ(list.m_nCurSel, 2);
}

TEST_F(ListDlgTest, EditByDlgRefreshesOnlyAfterAConfirmedDialog)
{
    m_lpHost->m_vRecs = ListRecs(3);  // rows e1, e2, append row
    Open();
    auto& list = m_lpHost->m_Recs.m_Ctrl;
    s_fnOnOk = [&](const EDITDLGDATA*) { m_lpHost->m_vRecs[list.GetCurIndex()].m_strName = "E"; };

    // The append row: nothing opens.
    list.ResetSel(2, true);
    s_vAnswers = {IDC_OK};
    EXPECT_EQ(list.EditByDlg(m_lpHost->m_lpPlainDlg, IDD_ELEM_PLAIN, &m_WndList, 0, 1), 0);
    EXPECT_TRUE(s_vRuns.empty());
    EXPECT_EQ(list.m_nLastOp, LISTOP_EDIT);

    // Without the owner flag the dialog opens unplaced; confirmed, the rows are refilled.
    list.ResetSel(0, true);
    list.m_nLastOp = LISTOP_NONE;
    EXPECT_EQ(list.EditByDlg(m_lpHost->m_lpPlainDlg, IDD_ELEM_PLAIN, &m_WndList, 0, 0), 1);
    ASSERT_EQ(s_vRuns.size(), 1u);
    EXPECT_THAT(At(s_vRuns[0]), IsPoint(Unplaced()));
    EXPECT_EQ(list.m_nLastOp, LISTOP_EDIT);
    EXPECT_EQ(ListBoxRows(list)[0], "1 E");

    // A cancelled dialog leaves the rows as they were, even when the element changed meanwhile.
    m_lpHost->m_vRecs[1].m_strName = "e1";
    s_fnOnOk = nullptr;
    s_vAnswers = {IDC_CANCEL};
    EXPECT_EQ(list.EditByDlg(m_lpHost->m_lpPlainDlg, IDD_ELEM_PLAIN, &m_WndList, 0, 1), 0);
    EXPECT_EQ(s_vRuns.size(), 2u);
    EXPECT_EQ(ListBoxRows(list)[0], "1 E");
    EXPECT_EQ(m_lpHost->m_lpPlainDlg, nullptr);
}

// A registered window that was hidden already (by a window further out) stays hidden.
TEST_F(ListDlgTest, HiddenWindowsComeBackAlsoWhenTheDialogCannotBeMade)
{
    m_lpHost->m_vRecs = ListRecs(3);
    Open();
    ShowWindow(m_lpHost->m_hWnd, SW_SHOWNOACTIVATE);
    cTestFrame aside;
    ASSERT_NE(aside.CreateTestWindow(WS_OVERLAPPEDWINDOW, 0, 0), nullptr);
    m_WndList.AddWnd(&aside);
    auto& list = m_lpHost->m_Recs.m_Ctrl;
    list.ResetSel(0, true);
    // The registered windows are hidden while the dialog runs, and shown again.
    s_vAnswers = {IDC_CANCEL};
    EXPECT_EQ(list.EditByDlg(m_lpHost->m_lpPlainDlg, IDD_ELEM_PLAIN, &m_WndList, LISTDLG_HIDE_WINDOWS, 1), 0);
    ASSERT_EQ(s_vRuns.size(), 1u);
    EXPECT_FALSE(s_vRuns[0].bParentVisible);
    EXPECT_TRUE(IsWindowVisible(m_lpHost->m_hWnd));

    EXPECT_EQ(list.EditByDlg(m_lpHost->m_lpNoMemoryDlg, IDD_ELEM_PLAIN, &m_WndList, LISTDLG_HIDE_WINDOWS, 1), 0);
    EXPECT_EQ(m_lpHost->m_lpNoMemoryDlg, nullptr);
    EXPECT_EQ(s_vRuns.size(), 1u);
    ASSERT_EQ(m_Rec.boxes.size(), 1u);
    EXPECT_EQ(m_Rec.boxes[0].text, "メモリが不足しています！");
    EXPECT_TRUE(IsWindowVisible(m_lpHost->m_hWnd));
    EXPECT_FALSE(IsWindowVisible(aside.m_hWnd));
    m_WndList.RemoveWnd(&aside);
}

// ---- The context form and the owner sequences ----

TEST_F(ListDlgTest, KeyConditionDialogUnplacedToEditCentredToInsert)
{
    OpenFlow(2, {"c0"});
    auto& keys = m_lpHost->m_Keys.m_Ctrl;
    const LISTWIRING& wiring = *FindListWiring(ELIST_KEY_CONDS);
    keys.ResetSel(1, false);
    cEdKeyCond* lpSecond = &m_lpHost->m_FlowBuf.m_KeyCondList[1];
    s_fnOnOk = [](const EDITDLGDATA* lpData) { static_cast<cEdKeyCond*>(lpData->m_lpElement)->m_nPressMin = 50; };

    s_vAnswers = {IDC_OK};
    EXPECT_EQ(EditElementByDlg(keys, m_lpHost->m_lpKeyDlg, wiring, &m_WndList, 0, &m_lpHost->m_Flows.m_Ctrl), 1);
    ASSERT_EQ(s_vRuns.size(), 1u);
    EXPECT_EQ(s_vRuns[0].nClass, DLGCLASS_KEY);
    EXPECT_EQ(s_vRuns[0].nTemplate, 204);
    EXPECT_TRUE(s_vRuns[0].bContext);
    EXPECT_EQ(s_vRuns[0].data.m_lpElement, lpSecond);
    EXPECT_EQ(s_vRuns[0].data.m_bNew, 0);
    EXPECT_EQ(s_vRuns[0].lpParent, m_lpHost.get());
    EXPECT_THAT(At(s_vRuns[0]), IsPoint(Unplaced()));
    EXPECT_EQ(ListBoxRows(keys), (std::vector<std::string>{"key0", "key50", std::string(64, '-')}));
    EXPECT_EQ(keys.m_nLastOp, LISTOP_EDIT);
    // The flow list stored the buffer into its flow.
    EXPECT_EQ(m_lpHost->m_vFlowWork[0].m_KeyCondList[1].m_nPressMin, 50);

    s_vAnswers = {IDC_OK};
    EXPECT_EQ(InsertElementByDlg(keys, m_lpHost->m_lpKeyDlg, wiring, &m_WndList, 0, &m_lpHost->m_Flows.m_Ctrl), 1);
    ASSERT_EQ(s_vRuns.size(), 2u);
    EXPECT_EQ(s_vRuns[1].data.m_bNew, 1);
    EXPECT_THAT(At(s_vRuns[1]), IsPoint(Centred(IDC_HOST_KEYS, s_vRuns[1])));
    EXPECT_EQ(ListBoxRows(keys), (std::vector<std::string>{"key0", "key50", "key50", std::string(64, '-')}));
    EXPECT_EQ(keys.m_nCurSel, 2);
    EXPECT_EQ(m_lpHost->m_lpKeyDlg, nullptr);
}

TEST_F(ListDlgTest, CommandPickerCentredToEditAtTheCornerToInsertAndInsertsInOrder)
{
    OpenFlow(0, {"c0", "c1", "c2"});
    auto& cmds = m_lpHost->m_Cmds.m_Ctrl;
    auto& flows = m_lpHost->m_Flows.m_Ctrl;
    const LISTWIRING& wiring = *FindListWiring(ELIST_FLOW_CMDS);
    EXPECT_EQ(ListBoxRows(flows)[0], "1 ×3 - -");
    cmds.ResetSel(1, false);

    std::vector<std::string> vNames = {"A", "B"};
    s_fnOnOk = [&](const EDITDLGDATA* lpData) {
        EXPECT_EQ(lpData->m_bNew, 1);
        static_cast<cEdCommand*>(lpData->m_lpElement)->m_strText = vNames.front();
        vNames.erase(vNames.begin());
    };
    s_vAnswers = {IDC_OK, IDC_OK};
    EXPECT_EQ(InsertElementByDlg(cmds, m_lpHost->m_lpCmdDlg, wiring, &m_WndList, 0, &flows), 1);
    EXPECT_EQ(InsertElementByDlg(cmds, m_lpHost->m_lpCmdDlg, wiring, &m_WndList, 0, &flows), 1);
    ASSERT_EQ(s_vRuns.size(), 2u);
    for (const DLGRUN& run : s_vRuns) {
        EXPECT_EQ(run.nClass, DLGCLASS_CMD);
        EXPECT_THAT(At(run), IsPoint(TopLeft(IDC_HOST_CMDS)));
    }
    EXPECT_EQ(CmdTexts(), "c0 A B c1 c2");
    EXPECT_EQ((ListBoxRows(cmds)), (std::vector<std::string>{"c0", "A", "B", "c1", "c2", std::string(64, '-')}));
    EXPECT_EQ(cmds.m_nCurSel, 3);
    EXPECT_EQ(ListBoxMarks(cmds), std::vector<int>{3});
    EXPECT_EQ(cmds.m_nLastOp, LISTOP_EDIT);
    // The flow row follows the buffer's command count.
    EXPECT_EQ(ListBoxRows(flows)[0], "1 ×5 - -");
    EXPECT_EQ(m_lpHost->m_vFlowWork[0].m_CmdList.Count(), 5);

    // Editing: centred on the list without an owner control.
    s_fnOnOk = [](const EDITDLGDATA* lpData) {
        EXPECT_EQ(lpData->m_bNew, 0);
        static_cast<cEdCommand*>(lpData->m_lpElement)->m_strText = "C";
    };
    s_vAnswers = {IDC_OK};
    EXPECT_EQ(EditElementByDlg(cmds, m_lpHost->m_lpCmdDlg, wiring, &m_WndList, 0, &flows), 1);
    ASSERT_EQ(s_vRuns.size(), 3u);
    EXPECT_THAT(At(s_vRuns[2]), IsPoint(Centred(IDC_HOST_CMDS, s_vRuns[2])));
    EXPECT_EQ(CmdTexts(), "c0 A B C c2");
    EXPECT_EQ(m_lpHost->m_vFlowWork[0].m_CmdList[3].m_strText, "C");
}

TEST_F(ListDlgTest, CancelledInsertTakesBackOnlyTheNewCommand)
{
    OpenFlow(0, {"c0", "c1", "c2", "c3"});
    auto& cmds = m_lpHost->m_Cmds.m_Ctrl;
    auto& flows = m_lpHost->m_Flows.m_Ctrl;
    const LISTWIRING& wiring = *FindListWiring(ELIST_FLOW_CMDS);
    // Rows 0 and 2 selected, the caret on 2.
    cmds.ResetSel(0, false);
    cmds.SetCurSel(2, false);
    s_vAnswers = {IDC_CANCEL};
    EXPECT_EQ(InsertElementByDlg(cmds, m_lpHost->m_lpCmdDlg, wiring, &m_WndList, 0, &flows), 0);
    EXPECT_EQ(s_vRuns.size(), 1u);
    EXPECT_EQ(CmdTexts(), "c0 c1 c2 c3");
    EXPECT_EQ(cmds.m_nCurSel, 2);
    EXPECT_EQ(ListBoxMarks(cmds), std::vector<int>{2});
    EXPECT_EQ(cmds.m_nLastOp, LISTOP_DELETE);
    EXPECT_EQ(ListBoxRows(flows)[0], "1 ×4 - -");
    EXPECT_EQ(m_lpHost->m_vFlowWork[0].m_CmdList.Count(), 4);

    // With no current row the command list's insertion does nothing.
    cmds.ResetSel(-1, false);
    cmds.m_SelFlags.assign(cmds.m_SelFlags.size(), 0);
    cmds.SendBox(LISTMSG_SETSEL, 0, -1);
    EXPECT_EQ(cmds.GetCurSel(), -1);
    EXPECT_EQ(InsertElementByDlg(cmds, m_lpHost->m_lpCmdDlg, wiring, &m_WndList, 0, &flows), 0);
    EXPECT_EQ(s_vRuns.size(), 1u);
    EXPECT_EQ(CmdTexts(), "c0 c1 c2 c3");
    EXPECT_EQ(m_Rec.nBeeps, 0);
}

TEST_F(ListDlgTest, OneCommandListOpensEitherPicker)
{
    OpenFlow(0, {"c0"});
    auto& cmds = m_lpHost->m_Cmds.m_Ctrl;
    cmds.ResetSel(0, false);
    EDITDLGDATA data;
    data.m_lpElement = &m_lpHost->m_FlowBuf.m_CmdList[0];
    data.m_bNew = 0;
    s_vAnswers = {IDC_CANCEL, IDC_CANCEL};
    EXPECT_EQ(cmds.EditByDlg(m_lpHost->m_lpCmdDlg, IDD_ELEM_CMD, &data, &m_WndList, 0, 1, nullptr), 0);
    EXPECT_EQ(cmds.EditByDlg(m_lpHost->m_lpItemCmdDlg, IDD_ELEM_CMD2, &data, &m_WndList, 0, 1, &cmds), 0);
    ASSERT_EQ(s_vRuns.size(), 2u);
    EXPECT_EQ(s_vRuns[0].nClass, DLGCLASS_CMD);
    EXPECT_EQ(s_vRuns[0].nTemplate, IDD_ELEM_CMD);
    EXPECT_EQ(s_vRuns[1].nClass, DLGCLASS_ITEM_CMD);
    EXPECT_EQ(s_vRuns[1].nTemplate, IDD_ELEM_CMD2);
    // Centred on the list either way: as the list itself, or as the owner control.
    EXPECT_THAT(At(s_vRuns[0]), IsPoint(Centred(IDC_HOST_CMDS, s_vRuns[0])));
    EXPECT_THAT(At(s_vRuns[1]), IsPoint(Centred(IDC_HOST_CMDS, s_vRuns[1])));
    EXPECT_EQ(m_lpHost->m_lpItemCmdDlg, nullptr);
}

}  // namespace
