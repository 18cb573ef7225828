// The record list's keys and popup menu with real input: a registered dialog whose keys go through
// the message loop's accelerator translation, a modal dialog whose keys come through the keyboard
// hook, and right clicks on the rows. Both lists use the id sets of one kind: an append-style list
// (new and clear) and an insert-style extended-selection list (insert and delete).
#include "base/ui/dlg.h"
#include "editor/controls/ctrl_groups.h"
#include "tests/base/ui/ui_test_support.h"
#include "tests/editor/controls/controls_test_ids.h"
#include "tests/editor/controls/core/list_cases.h"
#include "tests/support/test_support.h"
#include "tests/support/test_waits.h"

#include <functional>
#include <string>
#include <vector>

namespace {

const UINT_PTR kModalTimer = 77;

class cKeysDlg : public cDlg {
public:
    cVector<LISTREC> m_vA, m_vB;
    LISTREC m_BufA, m_BufB;
    cCtrlListGroup<LISTREC> m_A, m_B;
    std::vector<uint16_t> m_vCommands;  // every command id the dialog received
    std::vector<uint16_t> m_vRan;       // the ids a list ran successfully
    std::vector<HMENU> m_vOpened;       // the popups a right click opened
    // Runs once inside the modal loop, then the dialog closes.
    std::function<void(cKeysDlg&)> m_fnModal;

    cKeysDlg(cWnd* lpOwner, cWndList* lpList) : cDlg(IDD_LIST_KEYS, lpOwner, WNDKIND_MODELESS, lpList)
    {
        m_vA = ListRecs(3);
        m_vB = ListRecs(30);
        m_A.m_Data.Set(IDC_KEYS_APPEND, nullptr, &m_vA, &m_BufA, 0, ListRecRow, 0, 0, 999, 0, 1, 0);
        m_B.m_Data.Set(IDC_KEYS_INSERT, nullptr, &m_vB, &m_BufB, 1, ListRecRow, 0, 0, 999, 0, 1, 0);
    }
    cCtrlList<LISTREC>& A() { return m_A.m_Ctrl; }
    cCtrlList<LISTREC>& B() { return m_B.m_Ctrl; }
    HWND Item(int nId) const { return GetDlgItem(m_hWnd, nId); }

    void OnInit(WPARAM wParam, LPARAM lParam) override
    {
        cDlg::OnInit(wParam, lParam);
        AttachList(this, m_A);
        AttachList(this, m_B);
        A().SetAccelMenu(105, 112, LISTSTYLE_APPEND, 1);
        B().SetAccelMenu(108, 115, LISTSTYLE_INSERT, 1);
        m_bInitialized = 1;
        if (m_fnModal) SetTimer(m_hWnd, kModalTimer, ScaledMs(150), nullptr);
    }
    void OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        cDlg::OnCommand(wParam, lParam);
        const uint16_t nId = LOWORD(wParam);
        m_vCommands.push_back(nId);
        for (cCtrlList<LISTREC>* lpList : {&A(), &B()}) {
            if (lpList->OnAccelCmd(static_cast<uint32_t>(wParam)) || lpList->OnPopupCmd(static_cast<uint32_t>(wParam))) {
                m_vRan.push_back(nId);
                break;
            }
        }
        RedrawList();
    }
    LRESULT OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) override
    {
        const LRESULT nResult = DlgProc(hWnd, nMsg, wParam, lParam);
        if (nMsg == WM_TIMER && wParam == kModalTimer) {
            KillTimer(hWnd, kModalTimer);
            std::function<void(cKeysDlg&)> fn = m_fnModal;
            m_fnModal = nullptr;
            if (fn) fn(*this);
            Close(1);
        }
        if (IsRightClicked()) {
            for (cCtrlList<LISTREC>* lpList : {&A(), &B()}) {
                if (lpList->SelectAtPoint(m_ptPopup)) {
                    // The dialog would open it here with TrackPopupMenu; the test reads its items.
                    m_vOpened.push_back(lpList->GetPopupMenu());
                    break;
                }
            }
        }
        return nResult;
    }
};

void Type(const std::vector<WORD>& keys, cWndList* lpList)
{
    for (WORD k : keys) {
        SendKey(static_cast<WORD>(k & 0x7FFF), (k & 0x8000) != 0);
        Pump(20, lpList);
    }
    Pump(150, lpList);
}

const WORD UP = 0x8000;
const std::vector<WORD> kCtrlX = {VK_CONTROL, 'X', 'X' | UP, VK_CONTROL | UP};
const std::vector<WORD> kCtrlI = {VK_CONTROL, 'I', 'I' | UP, VK_CONTROL | UP};
const std::vector<WORD> kCtrlDelete = {VK_CONTROL, VK_DELETE, VK_DELETE | UP, VK_CONTROL | UP};
const std::vector<WORD> kDelete = {VK_DELETE, VK_DELETE | UP};
const std::vector<WORD> kPlainX = {'X', 'X' | UP};

// The list commands among the ids a dialog received (the list boxes' own notifications left out).
std::vector<uint16_t> ListCommands(const std::vector<uint16_t>& ids)
{
    std::vector<uint16_t> v;
    for (uint16_t nId : ids)
        if (nId >= 40000) v.push_back(nId);
    return v;
}

// The texts of a popup's items, separators left out.
std::vector<std::string> MenuTexts(HMENU hMenu)
{
    std::vector<std::string> v;
    for (int i = 0; i < GetMenuItemCount(hMenu); i++) {
        char buf[128] = {};
        if (GetMenuItemID(hMenu, i) == 0) continue;
        GetMenuStringA(hMenu, static_cast<UINT>(i), buf, sizeof buf, MF_BYPOSITION);
        v.push_back(buf);
    }
    return v;
}

std::vector<int32_t> Flagged(const cCtrlList<LISTREC>& list)
{
    std::vector<int32_t> v;
    for (size_t i = 0; i < list.m_SelFlags.size(); i++)
        if (list.m_SelFlags[i]) v.push_back(static_cast<int32_t>(i));
    return v;
}

struct ListKeysTest : ::testing::Test {
    cHookRecorder rec;
    cWndList list;
    cTestFrame frame;
    void SetUp() override
    {
        g_bHookControlHeld = 0;
        ResetMouseLatches();
        frame.Init(0, nullptr, &list);
        frame.CreateTestWindow(WS_OVERLAPPEDWINDOW, 10, 10);
    }
    static void TearDownTestSuite() { UnhookAll(); }

    void Open(cKeysDlg& dlg)
    {
        dlg.Create(0, 1);
        ASSERT_NE(dlg.m_hWnd, nullptr);
        SetForegroundWindow(dlg.m_hWnd);
        Pump(100, &list);
        ASSERT_TRUE(list.HasWnd(&dlg));
    }
    void Focus(cKeysDlg& dlg, int nId)
    {
        SetForegroundWindow(dlg.m_hWnd);
        SetFocus(dlg.Item(nId));
        Pump(30, &list);
    }
};

TEST_F(ListKeysTest, RegisteredDialogTranslatesTheFocusedListsTableOnly)
{
    cKeysDlg dlg(&frame, &list);
    Open(dlg);
    ASSERT_EQ(dlg.m_cgAccel.size(), 2u);
    EXPECT_EQ(dlg.m_cgAccel.front().hTarget, dlg.Item(IDC_KEYS_APPEND));
    EXPECT_EQ(dlg.m_cgAccel.back().hTarget, dlg.Item(IDC_KEYS_INSERT));

    // Ctrl+X cuts in the list with the focus and in no other.
    Focus(dlg, IDC_KEYS_APPEND);
    Type(kCtrlX, &list);
    EXPECT_EQ(ListNames(dlg.m_vA), "e1 e2");
    EXPECT_EQ(dlg.m_vB.Count(), 30);
    EXPECT_EQ(dlg.m_vRan, std::vector<uint16_t>{40009});
    // With the focus on another control the key runs nothing.
    Focus(dlg, IDC_KEYS_EDIT);
    Type(kCtrlX, &list);
    EXPECT_EQ(ListNames(dlg.m_vA), "e1 e2");
    EXPECT_EQ(dlg.m_vB.Count(), 30);
    EXPECT_EQ(dlg.m_vRan.size(), 1u);
    Focus(dlg, IDC_KEYS_INSERT);
    Type(kCtrlX, &list);
    EXPECT_EQ(dlg.m_vB.Count(), 29);
    EXPECT_EQ(dlg.m_vB[0].m_strName, "e1");

    // Ctrl+I appends in the append-style list and inserts before the current row in the other.
    Focus(dlg, IDC_KEYS_APPEND);
    Type(kCtrlI, &list);
    EXPECT_EQ(ListNames(dlg.m_vA), "e1 e2 new");
    dlg.B().ResetSel(2, true);
    Focus(dlg, IDC_KEYS_INSERT);
    Type(kCtrlI, &list);
    ASSERT_EQ(dlg.m_vB.Count(), 30);
    EXPECT_EQ(dlg.m_vB[2].m_strName, "new");
    EXPECT_EQ(dlg.m_vB[3].m_strName, "e3");
    EXPECT_EQ(dlg.m_vA.Count(), 3);

    // Ctrl+Delete and a plain X are not in the tables: nothing runs, nothing reaches the dialog.
    const std::vector<uint16_t> ranBefore = dlg.m_vRan;
    const size_t nCommands = dlg.m_vCommands.size();
    Type(kCtrlDelete, &list);
    Focus(dlg, IDC_KEYS_APPEND);
    Type(kPlainX, &list);
    EXPECT_EQ(dlg.m_vB.Count(), 30);
    EXPECT_EQ(ListNames(dlg.m_vA), "e1 e2 new");
    EXPECT_EQ(dlg.m_vRan, ranBefore);
    for (size_t i = nCommands; i < dlg.m_vCommands.size(); i++)
        EXPECT_TRUE(dlg.m_vCommands[i] < 40000 || dlg.m_vCommands[i] > 40200) << dlg.m_vCommands[i];

    // Delete clears in the append-style list and deletes in the insert-style one.
    dlg.A().ResetSel(0, true);
    Type(kDelete, &list);
    EXPECT_EQ(ListNames(dlg.m_vA), "new e2 new");
    Focus(dlg, IDC_KEYS_INSERT);
    Type(kDelete, &list);
    EXPECT_EQ(dlg.m_vB.Count(), 29);
    ASSERT_FALSE(dlg.m_vRan.empty());
    EXPECT_EQ(dlg.m_vRan.back(), 40032);
    dlg.Destroy();
}

TEST_F(ListKeysTest, ModalDialogHandsKeysToEveryListAndOnlyTheFocusedOneActs)
{
    cKeysDlg dlg(&frame, &list);
    std::string strAfterCtrlX, strAfterPlainX;
    int32_t nAfterCtrlDelete = -1;
    std::vector<uint16_t> ctrlDeleteCommands, ctrlXCommands, plainXCommands;
    bool bRan = false;
    dlg.m_fnModal = [&](cKeysDlg& d) {
        bRan = true;
        SetForegroundWindow(d.m_hWnd);
        SetFocus(d.Item(IDC_KEYS_INSERT));
        Pump(50);
        Type(kCtrlDelete, nullptr);
        nAfterCtrlDelete = d.m_vB.Count();
        ctrlDeleteCommands = ListCommands(d.m_vCommands);
        SetFocus(d.Item(IDC_KEYS_APPEND));
        Pump(50);
        Type(kCtrlX, nullptr);
        strAfterCtrlX = ListNames(d.m_vA);
        ctrlXCommands = ListCommands(d.m_vCommands);
        d.m_vCommands.clear();
        Type(kPlainX, nullptr);
        strAfterPlainX = ListNames(d.m_vA);
        plainXCommands = ListCommands(d.m_vCommands);
    };
    EXPECT_EQ(dlg.DoModal(0), 1);
    ASSERT_TRUE(bRan);
    // Ctrl+Delete is Delete here: each list sends its own delete-key command, the focused
    // insert-style list deletes its row.
    EXPECT_EQ(nAfterCtrlDelete, 29);
    EXPECT_EQ(ctrlDeleteCommands, (std::vector<uint16_t>{40008, 40032}));
    // Both lists send the cut id and the other list stays as it was; the focused list runs each
    // command that reaches it, so with the same ids in both lists it cuts twice (the dialogs that
    // run modally give their lists ids of different kinds).
    EXPECT_EQ(ctrlXCommands, (std::vector<uint16_t>{40008, 40032, 40009, 40009}));
    EXPECT_EQ(strAfterCtrlX, "e2");
    EXPECT_EQ(dlg.m_vB.Count(), 29);
    // A plain X reaches the lists but fires no slot.
    EXPECT_EQ(strAfterPlainX, "e2");
    EXPECT_TRUE(plainXCommands.empty());
}

TEST_F(ListKeysTest, WrongStyleOrKindKeepsTheIdsButStillRegisters)
{
    cKeysDlg dlg(&frame, &list);
    Open(dlg);
    const LISTCMDIDS accel = dlg.A().m_AccelId, popup = dlg.A().m_PopupId;
    const HMENU hMenu = dlg.A().GetPopupMenu();
    struct {
        int32_t nStyle, nKind;
    } cases[] = {{2, 1}, {0, 5}, {-1, 0}};
    size_t nAccels = dlg.m_cgAccel.size();
    for (const auto& c : cases) {
        EXPECT_FALSE(dlg.A().SetAccel(106, c.nStyle, c.nKind));
        EXPECT_FALSE(dlg.A().SetPopupMenu(113, c.nStyle, c.nKind));
        EXPECT_FALSE(dlg.A().SetAccelMenu(106, 113, c.nStyle, c.nKind));
        nAccels += 2;
        ASSERT_EQ(dlg.m_cgAccel.size(), nAccels);
        EXPECT_EQ(dlg.m_cgAccel.back().hTarget, dlg.Item(IDC_KEYS_APPEND));
        EXPECT_NE(dlg.m_cgAccel.back().hAccel, nullptr);
        for (int i = 0; i < LISTSLOT_COUNT; i++) {
            EXPECT_EQ(dlg.A().m_AccelId.nId[i], accel.nId[i]);
            EXPECT_EQ(dlg.A().m_PopupId.nId[i], popup.nId[i]);
        }
    }
    // The menu was loaded all the same (the one before it is gone), and no box was shown.
    EXPECT_FALSE(IsMenu(hMenu));
    EXPECT_EQ(GetMenuItemID(dlg.A().GetPopupMenu(), 0), 40103u);
    EXPECT_TRUE(rec.boxes.empty());
    // The explicit forms take the ids as given.
    dlg.A().SetAccelCmd(109, 40029, 40022, 40027, 0, 0, 0, 40037);
    dlg.A().SetPopupMenuCmd(117, 40108, 40109, 40110, 0, 0, 0, 40112);
    EXPECT_EQ(dlg.m_cgAccel.size(), nAccels + 1);
    EXPECT_EQ(dlg.A().m_AccelId.nId[6], 40037);
    EXPECT_EQ(dlg.A().m_AccelId.nId[3], 0);
    EXPECT_EQ(dlg.A().m_PopupId.nId[0], 40108);
    EXPECT_EQ(GetMenuItemID(dlg.A().GetPopupMenu(), 0), 40108u);
    // Commands: only with the focus, never id 0.
    SetFocus(dlg.Item(IDC_KEYS_EDIT));
    Pump(20, &list);
    EXPECT_FALSE(dlg.A().OnAccelCmd(40029));
    SetFocus(dlg.Item(IDC_KEYS_APPEND));
    Pump(20, &list);
    EXPECT_FALSE(dlg.A().OnAccelCmd(0));
    EXPECT_FALSE(dlg.A().OnPopupCmd(0x10000));
    EXPECT_FALSE(dlg.A().OnAccelCmd(40009));
    EXPECT_TRUE(dlg.A().OnAccelCmd(MAKEWPARAM(40029, 1)));
    EXPECT_EQ(ListNames(dlg.m_vA), "e1 e2");
    dlg.Destroy();
}

// A real right click at the middle of visible row k of the list box.
void RightClickRow(HWND hBox, int32_t k, cWndList* lpList)
{
    const int32_t nHeight = static_cast<int32_t>(SendMessageA(hBox, LB_GETITEMHEIGHT, 0, 0));
    POINT pt = {8, k * nHeight + nHeight / 2};
    ClientToScreen(hBox, &pt);
    SetCursorPos(pt.x, pt.y);
    Pump(30, lpList);
    SendMouseButton(MOUSEEVENTF_RIGHTDOWN);
    Pump(30, lpList);
    SendMouseButton(MOUSEEVENTF_RIGHTUP);
    Pump(150, lpList);
}

TEST_F(ListKeysTest, RightClickSelectsTheRowUnderTheMouseAndOffersTheStylesItems)
{
    cKeysDlg dlg(&frame, &list);
    Open(dlg);
    const HWND hB = dlg.Item(IDC_KEYS_INSERT), hA = dlg.Item(IDC_KEYS_APPEND);
    // Scrolled by two rows (the list notes its top row from the scroll message).
    SendMessageA(hB, LB_SETTOPINDEX, 2, 0);
    SendMessageA(hB, WM_VSCROLL, MAKEWPARAM(SB_ENDSCROLL, 0), 0);
    Focus(dlg, IDC_KEYS_EDIT);

    // An unselected row becomes the only selected one, current, buffered, with the focus.
    RightClickRow(hB, 1, &list);
    ASSERT_EQ(dlg.m_vOpened.size(), 1u) << "no right click reached the dialog";
    EXPECT_EQ(dlg.m_vOpened[0], dlg.B().GetPopupMenu());
    EXPECT_EQ(dlg.B().m_nCurSel, 3);
    EXPECT_EQ(Flagged(dlg.B()), std::vector<int32_t>{3});
    EXPECT_EQ(dlg.m_BufB.m_strName, "e3");
    EXPECT_EQ(GetFocus(), hB);
    EXPECT_EQ(SendMessageA(hB, LB_GETSEL, 3, 0), 1);
    EXPECT_EQ(SendMessageA(hB, LB_GETSELCOUNT, 0, 0), 1);

    // A row of the selection keeps the whole selection and becomes current.
    dlg.B().SetCurSel(5, false);
    ASSERT_EQ(Flagged(dlg.B()), (std::vector<int32_t>{3, 5}));
    dlg.B().SetCurSel(3, false);
    RightClickRow(hB, 3, &list);
    ASSERT_EQ(dlg.m_vOpened.size(), 2u);
    EXPECT_EQ(dlg.B().m_nCurSel, 5);
    EXPECT_EQ(Flagged(dlg.B()), (std::vector<int32_t>{3, 5}));
    EXPECT_EQ(SendMessageA(hB, LB_GETSELCOUNT, 0, 0), 2);
    EXPECT_EQ(dlg.m_BufB.m_strName, "e5");
    EXPECT_EQ(MenuTexts(dlg.m_vOpened[1]),
              (std::vector<std::string>{"切り取り", "コピー", "貼り付け", "新規挿入", "削除"}));
    // The menu's delete item runs on both selected rows.
    SendMessageA(dlg.m_hWnd, WM_COMMAND, 40043, 0);
    EXPECT_EQ(dlg.m_vB.Count(), 28);
    EXPECT_EQ(dlg.m_vB[3].m_strName, "e4");
    EXPECT_EQ(dlg.m_vB[4].m_strName, "e6");

    // Below the last row (three elements and the append row) nothing is selected, no popup opens.
    dlg.A().ResetSel(1, true);
    RightClickRow(hA, 6, &list);
    EXPECT_EQ(dlg.m_vOpened.size(), 2u);
    EXPECT_EQ(dlg.A().m_nCurSel, 1);
    // On the append row it does open; the style-0 popup offers clear instead of insert and delete.
    RightClickRow(hA, 3, &list);
    ASSERT_EQ(dlg.m_vOpened.size(), 3u);
    EXPECT_EQ(dlg.A().m_nCurSel, 3);
    EXPECT_EQ(MenuTexts(dlg.m_vOpened[2]), (std::vector<std::string>{"切り取り", "コピー", "貼り付け", "データのクリア"}));
    dlg.Destroy();
}

}  // namespace
