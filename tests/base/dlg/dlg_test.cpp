// The dialog framework with real dialogs: modal and modeless runs, the hiding and disabling of the
// registered windows, command and notification routing to the bound controls, keys through the
// keyboard hook, the dialog's own scroll bars and auto-scroll.
#include "base/mouse_state.h"
#include "tests/base/dlg/dlg_test_support.h"
#include "tests/support/test_support.h"

#include <algorithm>

namespace {

const DWORD kScrollStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;

struct DlgTest : ::testing::Test {
    cHookRecorder rec;
    cWndList list;
    std::vector<std::string> log;
    void SetUp() override
    {
        SetDlgScrollBarIds(IDC_HSCROLL, IDC_VSCROLL);
        ResetMouseLatches();
    }
    static void TearDownTestSuite() { UnhookAll(); }

    std::vector<std::string> Lines(const std::string& prefix) const
    {
        std::vector<std::string> v;
        for (const std::string& s : log)
            if (s.compare(0, prefix.size(), prefix) == 0) v.push_back(s);
        return v;
    }
};

bool Visible(HWND h) { return (GetWindowLongPtrA(h, GWL_STYLE) & WS_VISIBLE) != 0; }

TEST_F(DlgTest, DoModalOnAnOpenDialogReturnsZeroAndOpensNothing)
{
    cTestDlg dlg(IDD_TEST_CTRLS, nullptr, WNDKIND_FRAME, &list);
    INT_PTR nInner = -1;
    int nWindows = 0;
    HWND hFirst = nullptr;
    dlg.m_vSteps = {[&](cTestDlg& d) {
        hFirst = d.m_hWnd;
        EXPECT_EQ(cDlg::FromWindow(d.m_hWnd), &d);
        EXPECT_EQ(GetWindowLongPtrA(d.m_hWnd, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(DlgSubclassProc));
        nInner = d.DoModal(0);
        nWindows = CountDialogWindows();
        d.Close(7);
    }};
    EXPECT_EQ(dlg.DoModal(0), 7);
    EXPECT_FALSE(dlg.m_bTimedOut);
    EXPECT_EQ(nInner, 0);
    EXPECT_EQ(nWindows, 1);
    EXPECT_EQ(dlg.m_nInits, 1);
    EXPECT_EQ(dlg.m_hWnd, nullptr);
    EXPECT_EQ(dlg.m_lpSavedProc, nullptr);  // put back with the window
    EXPECT_FALSE(list.HasWnd(&dlg));        // a modal run does not register

    // The same object runs again, attached and subclassed anew.
    dlg.m_vSteps = {[&](cTestDlg& d) {
        EXPECT_NE(d.m_hWnd, hFirst);
        EXPECT_EQ(cDlg::FromWindow(d.m_hWnd), &d);
        EXPECT_EQ(GetWindowLongPtrA(d.m_hWnd, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(DlgSubclassProc));
        d.Close(3);
    }};
    EXPECT_EQ(dlg.DoModal(0), 3);
    EXPECT_EQ(dlg.m_nInits, 2);
}

// The registered windows that are shown and enabled are hidden and disabled while the dialog runs
// and come back after it; a registered window that a window further out already hid and disabled
// (as the stage editor's windows under the database window) stays hidden and disabled.
TEST_F(DlgTest, ModalFlagsHideAndDisableTheRegisteredWindowsAndBringThemBack)
{
    struct {
        int32_t nFlags;
        bool bDestroyOutside;
    } cases[] = {{0, false}, {DLG_HIDE_OTHERS, false}, {DLG_DISABLE_OTHERS, false}, {6, false}, {6, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "flags " << c.nFlags << (c.bDestroyOutside ? " destroyed" : ""));
        cTestDlg tool1(IDD_TEST_TOOL, nullptr, WNDKIND_MODELESS, &list);
        cTestDlg tool2(10, 10, IDD_TEST_TOOL, nullptr, WNDKIND_MODELESS, &list);
        cTestDlg aside(20, 20, IDD_TEST_TOOL, nullptr, WNDKIND_MODELESS, &list);
        tool1.Create(0, 1);
        tool2.Create(0, 1);
        aside.Create(0, 0);
        aside.Enable(0);
        Pump(50, &list);
        ASSERT_TRUE(list.HasWnd(&tool1) && list.HasWnd(&tool2) && list.HasWnd(&aside));
        HWND h1 = tool1.m_hWnd, h2 = tool2.m_hWnd, hAside = aside.m_hWnd;

        bool bHiddenDuring = false, bDisabledDuring = false, bBackOnDestroy = false;
        cTestDlg dlg(IDD_TEST_CTRLS, nullptr, WNDKIND_FRAME, &list);
        dlg.m_vSteps = {[&](cTestDlg& d) {
            bHiddenDuring = !Visible(h1) && !Visible(h2);
            bDisabledDuring = !IsWindowEnabled(h1) && !IsWindowEnabled(h2);
            if (c.bDestroyOutside) {
                DestroyWindow(d.m_hWnd);
                // Back at WM_DESTROY, before the modal run returns.
                bBackOnDestroy = Visible(h1) && Visible(h2) && IsWindowEnabled(h1) && IsWindowEnabled(h2);
                PostMessageA(nullptr, WM_NULL, 0, 0);
            } else {
                d.Close(1);
            }
        }};
        dlg.DoModal(c.nFlags);
        EXPECT_FALSE(dlg.m_bTimedOut);
        EXPECT_EQ(bHiddenDuring, (c.nFlags & DLG_HIDE_OTHERS) != 0);
        EXPECT_EQ(bDisabledDuring, (c.nFlags & DLG_DISABLE_OTHERS) != 0);
        if (c.bDestroyOutside) {
            EXPECT_TRUE(bBackOnDestroy);
        }
        EXPECT_TRUE(Visible(h1) && Visible(h2));
        EXPECT_TRUE(IsWindowEnabled(h1) && IsWindowEnabled(h2));
        EXPECT_FALSE(Visible(hAside));
        EXPECT_FALSE(IsWindowEnabled(hAside));
        EXPECT_EQ(dlg.m_hWnd, nullptr);

        tool1.Destroy();
        tool2.Destroy();
        aside.Destroy();
        EXPECT_TRUE(list.m_cgWnd.empty());
        EXPECT_FALSE(IsWindow(h1));
    }
    EXPECT_TRUE(rec.boxes.empty());
}

TEST_F(DlgTest, AModelessDialogRegistersOnceAndLeavesTheRegistryWhenDestroyed)
{
    cTestDlg other(IDD_TEST_TOOL, nullptr, WNDKIND_MODELESS, &list);
    other.Create(0, 1);
    cTestDlg aside(10, 10, IDD_TEST_TOOL, nullptr, WNDKIND_MODELESS, &list);
    aside.Create(0, 0);
    aside.Enable(0);
    cTestDlg dlg(IDD_TEST_CTRLS, nullptr, WNDKIND_MODELESS, &list);
    dlg.Create(DLG_HIDE_OTHERS | DLG_DISABLE_OTHERS, 1);
    Pump(50, &list);
    ASSERT_NE(dlg.m_hWnd, nullptr);
    EXPECT_EQ(dlg.m_bModeless, 1);
    EXPECT_TRUE(IsWindowVisible(dlg.m_hWnd));
    EXPECT_FALSE(IsWindowVisible(other.m_hWnd));
    EXPECT_FALSE(IsWindowEnabled(other.m_hWnd));

    // Creating it again leaves the open window as it is.
    HWND h = dlg.m_hWnd;
    dlg.Create(0, 1);
    EXPECT_EQ(dlg.m_hWnd, h);
    EXPECT_EQ(dlg.m_nInits, 1);
    EXPECT_EQ(std::count(list.m_cgWnd.begin(), list.m_cgWnd.end(), &dlg), 1);

    dlg.Destroy();
    EXPECT_FALSE(IsWindow(h));
    EXPECT_FALSE(list.HasWnd(&dlg));
    EXPECT_TRUE(IsWindowVisible(other.m_hWnd));
    EXPECT_TRUE(IsWindowEnabled(other.m_hWnd));
    // What it did not hide and disable it leaves as it found it.
    EXPECT_FALSE(IsWindowVisible(aside.m_hWnd));
    EXPECT_FALSE(IsWindowEnabled(aside.m_hWnd));
    aside.Destroy();
    EXPECT_TRUE(rec.boxes.empty());

    // Opened again after a destruction from outside: still one registry entry.
    dlg.Create(0, 1);
    DestroyWindow(dlg.m_hWnd);
    EXPECT_EQ(dlg.m_hWnd, nullptr);
    dlg.Create(0, 0);
    EXPECT_EQ(dlg.m_nInits, 3);
    EXPECT_NE(dlg.m_hWnd, nullptr);
    EXPECT_FALSE(IsWindowVisible(dlg.m_hWnd));  // show flag 0
    EXPECT_EQ(std::count(list.m_cgWnd.begin(), list.m_cgWnd.end(), &dlg), 1);
    dlg.Destroy();

    // A dialog that is not registered: the box, and it is closed all the same.
    cTestDlg lone(IDD_TEST_TOOL, nullptr, WNDKIND_MODELESS, &list);
    lone.Create(0, 1);
    list.RemoveWnd(&lone);
    h = lone.m_hWnd;
    lone.Destroy();
    EXPECT_FALSE(IsWindow(h));
    ASSERT_EQ(rec.boxes.size(), 1u);
    EXPECT_EQ(rec.boxes[0].text, "ウインドウの破棄に失敗！");
    EXPECT_EQ(rec.boxes[0].caption, "エラー");
    other.Destroy();
}

TEST_F(DlgTest, AModelessDialogThatCannotBeCreatedGivesTheWindowsBackAndEndsTheProgram)
{
    cTestDlg other(IDD_TEST_TOOL, nullptr, WNDKIND_MODELESS, &list);
    other.Create(0, 1);
    cTestDlg bad(4242, nullptr, WNDKIND_MODELESS, &list);  // no such template
    bad.Create(DLG_DISABLE_OTHERS, 1);
    EXPECT_EQ(bad.m_hWnd, nullptr);
    EXPECT_TRUE(IsWindowEnabled(other.m_hWnd));
    EXPECT_FALSE(rec.closes.empty());  // the main window is asked to close
    other.Destroy();
}

TEST_F(DlgTest, DeletingADialogTakesItOutOfTheRegistry)
{
    auto* lpDlg = new cTestDlg(IDD_TEST_TOOL, nullptr, WNDKIND_MODELESS, &list);
    lpDlg->Create(0, 1);
    HWND h = lpDlg->m_hWnd;
    ASSERT_TRUE(list.HasWnd(lpDlg));
    delete lpDlg;
    EXPECT_TRUE(list.m_cgWnd.empty());
    EXPECT_EQ(cDlg::FromWindow(h), nullptr);
    DestroyWindow(h);
    Pump(20, &list);
}

// Bound probes of every routed type, two of them sharing an item id with a control before them.
struct ROUTEDLG {
    cProbeCtrl editVal, editText, staticCombo, combo, list, button, check;
    cTestDlg dlg;
    ROUTEDLG(std::vector<std::string>* lpLog, cWndList* lpList)
        : editVal(CTRL_EDITVAL, lpLog),
          editText(CTRL_EDITTEXT, lpLog),
          staticCombo(CTRL_STATIC, lpLog),
          combo(CTRL_COMBO, lpLog),
          list(CTRL_LIST, lpLog),
          button(CTRL_BUTTON, lpLog),
          check(CTRL_CHECK, lpLog),
          dlg(IDD_TEST_CTRLS, nullptr, WNDKIND_MODELESS, lpList)
    {
        dlg.m_vBind = {{&editVal, IDC_EDIT}, {&editText, IDC_EDIT}, {&staticCombo, IDC_COMBO},
                       {&combo, IDC_COMBO},  {&list, IDC_LIST},     {&button, IDC_BUTTON},
                       {&check, IDC_CHECK}};
        dlg.Create(0, 1);
    }
    ~ROUTEDLG() { dlg.Destroy(); }
};

// The WM_SETREDRAW requests the list box received.
std::vector<WPARAM> s_vSetRedraw;
WNDPROC s_lpListProc = nullptr;
LRESULT CALLBACK ListRecorder(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    if (nMsg == WM_SETREDRAW) s_vSetRedraw.push_back(wParam);
    return CallWindowProcA(s_lpListProc, hWnd, nMsg, wParam, lParam);
}

TEST_F(DlgTest, CommandNotificationsReachTheFirstControlOfTheirTypeAndIdOnly)
{
    ROUTEDLG r(&log, &list);
    HWND hDlg = r.dlg.m_hWnd;
    HWND hList = GetDlgItem(hDlg, IDC_LIST);
    s_lpListProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(hList, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ListRecorder)));
    struct {
        uint16_t nId;
        uint16_t nCode;
        const char* lpCall;  // the one routed call, or null
        uint16_t nChange;    // FindControlNotify
    } cases[] = {
        {IDC_EDIT, EN_UPDATE, "OnChange t2 1100", IDC_EDIT},
        {IDC_EDIT, EN_KILLFOCUS, "OnKillFocus t2 1100", 0},
        {IDC_EDIT, EN_CHANGE, nullptr, 0},
        {IDC_COMBO, CBN_SELCHANGE, "OnChange t7 1101", IDC_COMBO},
        {IDC_COMBO, CBN_KILLFOCUS, nullptr, 0},
        {IDC_COMBO, CBN_SELENDOK, nullptr, 0},
        {IDC_LIST, LBN_SELCHANGE, "OnChange t8 1102", 0},
        {IDC_LIST, LBN_KILLFOCUS, "OnKillFocus t8 1102", 0},
        {IDC_LIST, LBN_DBLCLK, nullptr, 0},
        {IDC_BUTTON, BN_CLICKED, nullptr, IDC_BUTTON},
        {IDC_BUTTON, BN_DOUBLECLICKED, nullptr, 0},
        {IDC_CHECK, BN_CLICKED, nullptr, IDC_CHECK},
        {IDC_CHECK, 0x77, nullptr, IDC_CHECK},
        {IDC_STATIC_TEXT, EN_UPDATE, nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "id " << c.nId << " code " << c.nCode);
        log.clear();
        s_vSetRedraw.clear();
        WPARAM wParam = MAKEWPARAM(c.nId, c.nCode);
        SendMessageA(hDlg, WM_COMMAND, wParam, reinterpret_cast<LPARAM>(GetDlgItem(hDlg, c.nId)));
        std::vector<std::string> want;
        if (c.lpCall) want.push_back(c.lpCall);
        want.push_back("PreRedraw t8 1102");  // every list after every command
        EXPECT_EQ(log, want);
        EXPECT_EQ(s_vSetRedraw, std::vector<WPARAM>{FALSE}) << "the list's redrawing is not switched off";
        EXPECT_EQ(r.dlg.FindControlNotify(wParam), c.nChange);
    }

    // A real notification: the edit reports its new text.
    log.clear();
    SetDlgItemTextA(hDlg, IDC_EDIT, "12");
    EXPECT_EQ(Lines("OnChange"), std::vector<std::string>{"OnChange t2 1100"});
    SetWindowLongPtrA(hList, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(s_lpListProc));
}

TEST_F(DlgTest, BoundControlsAreVisitedInAttachmentOrder)
{
    ROUTEDLG r(&log, &list);
    HWND hDlg = r.dlg.m_hWnd;
    log.clear();
    r.dlg.UpdateControls();
    EXPECT_EQ(log, (std::vector<std::string>{"Update t2 1100", "Update t3 1100", "Update t0 1101", "Update t7 1101",
                                             "Update t8 1102", "Update t1 1105", "Update t5 1103"}));
    log.clear();
    r.dlg.OnControlChangedExcept(IDC_EDIT);
    EXPECT_EQ(log, (std::vector<std::string>{"Update t0 1101", "Update t7 1101", "Update t8 1102", "Update t1 1105",
                                             "Update t5 1103"}));
    log.clear();
    r.dlg.ReadControls();
    EXPECT_EQ(log.size(), 7u);
    EXPECT_EQ(log.front(), "Read t2 1100");
    log.clear();
    r.dlg.RedrawList();
    EXPECT_EQ(log, std::vector<std::string>{"Redraw t8 1102"});

    // WM_NOTIFY stops at the first control that handles it.
    r.combo.m_nNotifyResult = 1;
    log.clear();
    NMHDR nm = {GetDlgItem(hDlg, IDC_COMBO), IDC_COMBO, 0};
    SendMessageA(hDlg, WM_NOTIFY, IDC_COMBO, reinterpret_cast<LPARAM>(&nm));
    EXPECT_EQ(log, (std::vector<std::string>{"OnNotify t2 1100", "OnNotify t3 1100", "OnNotify t0 1101",
                                             "OnNotify t7 1101"}));
    // Every scroll message reaches every control; a bar that is not the dialog's own scrolls nothing.
    log.clear();
    int nRedraws = r.dlg.m_nRedraws;
    SendMessageA(hDlg, WM_VSCROLL, SB_PAGEDOWN, reinterpret_cast<LPARAM>(GetDlgItem(hDlg, IDC_BAR)));
    EXPECT_EQ(log.size(), 7u);
    EXPECT_EQ(Lines("OnScroll 3").size(), 7u);
    EXPECT_EQ(r.dlg.m_nRedraws, nRedraws);

    // Close empties the bound controls.
    r.dlg.Close(0);
    EXPECT_TRUE(r.dlg.m_vCtrl.empty());
}

void TypeKeys(std::initializer_list<WORD> keys)
{
    for (WORD k : keys) {
        SendKey(k, false);
        SendKey(k, true);
    }
}

TEST_F(DlgTest, AModelessDialogsControlsNeverGetKeys)
{
    ROUTEDLG r(&log, &list);
    HWND hDlg = r.dlg.m_hWnd;
    SetForegroundWindow(hDlg);
    SetFocus(GetDlgItem(hDlg, IDC_EDIT));
    Pump(50, &list);
    TypeKeys({'A', VK_NEXT, VK_DOWN});
    Pump(300, &list);
    // The keys reached the dialog ...
    EXPECT_NE(std::find(r.dlg.m_vKeys.begin(), r.dlg.m_vKeys.end(), static_cast<WPARAM>('A')), r.dlg.m_vKeys.end())
        << "keys do not reach the dialog";
    EXPECT_NE(std::find(r.dlg.m_vKeys.begin(), r.dlg.m_vKeys.end(), static_cast<WPARAM>(VK_DOWN)), r.dlg.m_vKeys.end());
    // ... but none of its controls.
    EXPECT_TRUE(Lines("OnKeyDown").empty());
}

TEST_F(DlgTest, AModalDialogsControlsGetEveryKeyAfterTheScrollMessageWasPosted)
{
    std::vector<std::string> keyLog;
    cProbeCtrl edit(CTRL_EDITTEXT, &keyLog), lst(CTRL_LIST, &keyLog);
    cTestDlg dlg(IDD_TEST_CTRLS, nullptr, WNDKIND_FRAME, &list);
    dlg.m_vBind = {{&edit, IDC_EDIT}, {&lst, IDC_LIST}};
    std::vector<std::pair<uint32_t, bool>> queued;  // key, scroll message waiting
    edit.m_fnOnKey = [&](uint32_t nKey) {
        MSG m;
        queued.push_back({nKey, PeekMessageA(&m, dlg.m_hWnd, WM_HSCROLL, WM_VSCROLL, PM_NOREMOVE) != 0});
    };
    dlg.m_vSteps = {[](cTestDlg& d) {
                        SetForegroundWindow(d.m_hWnd);
                        SetFocus(GetDlgItem(d.m_hWnd, IDC_EDIT));
                    },
                    [](cTestDlg&) { TypeKeys({'A', VK_NEXT, VK_DOWN, VK_HOME}); }, [](cTestDlg&) {},
                    [](cTestDlg& d) { d.Close(1); }};
    dlg.m_nStepMs = 200;
    EXPECT_EQ(dlg.DoModal(0), 1);
    EXPECT_FALSE(dlg.m_bTimedOut);
    std::vector<std::string> keys;
    for (const std::string& line : keyLog)
        if (line.compare(0, 9, "OnKeyDown") == 0) keys.push_back(line);
    EXPECT_EQ(keys, (std::vector<std::string>{"OnKeyDown 65 t3 1100", "OnKeyDown 65 t8 1102",
                                                "OnKeyDown 34 t3 1100", "OnKeyDown 34 t8 1102",
                                                "OnKeyDown 40 t3 1100", "OnKeyDown 40 t8 1102",
                                                "OnKeyDown 36 t3 1100", "OnKeyDown 36 t8 1102"}));
    std::vector<std::pair<uint32_t, bool>> want = {{'A', false}, {VK_NEXT, true}, {VK_DOWN, true}, {VK_HOME, true}};
    EXPECT_EQ(queued, want);
    // The Down arrow came from the hook as message 2024.
    EXPECT_GE(dlg.Count(WM_NAVKEY), 1u);
}

// The window with a drawing area of 200 x 150 and both own scroll bars.
struct SCROLLDLG {
    cTestDlg dlg;
    explicit SCROLLDLG(cWndList* lpList) : dlg(200, 200, IDD_TEST_SCROLL, nullptr, WNDKIND_MODELESS, lpList)
    {
        dlg.SetGeometry(200, 150, 100, 100, 600, 600, kScrollStyle, 0, 0, 0, 0, OWNSCROLL_H | OWNSCROLL_V);
        dlg.m_fnInit = [](cTestDlg& d) {
            d.m_DrawData.Set(IDC_PICTURE, 200, 150);
            d.m_DrawCtrl.Attach(&d, d.m_DrawData);
            d.m_vCtrl.push_back(&d.m_DrawCtrl);
            d.m_lpVScroll->SetRange(0, 100);
            d.m_lpVScroll->SetPage(10);
            d.m_lpHScroll->SetRange(0, 50);
            d.m_lpHScroll->SetPage(5);
        };
        dlg.Create(0, 1);
    }
    ~SCROLLDLG() { dlg.Destroy(); }
};

RECT ClientRectOf(HWND hCtrl)
{
    RECT rc;
    GetWindowRect(hCtrl, &rc);
    MapWindowPoints(nullptr, GetParent(hCtrl), reinterpret_cast<POINT*>(&rc), 2);
    return rc;
}

TEST_F(DlgTest, OwnScrollBarsSitAtTheEdgesOfTheDrawingArea)
{
    SCROLLDLG s(&list);
    cTestDlg& d = s.dlg;
    ASSERT_TRUE(d.m_lpHScroll && d.m_lpVScroll);
    int vs = GetSystemMetrics(SM_CXVSCROLL), hs = GetSystemMetrics(SM_CYHSCROLL);
    RECT rcClient;
    GetClientRect(d.m_hWnd, &rcClient);
    EXPECT_EQ(rcClient.right, 200 + vs);
    EXPECT_EQ(rcClient.bottom, 150 + hs);
    RECT v = ClientRectOf(d.m_lpVScroll->m_hWnd), h = ClientRectOf(d.m_lpHScroll->m_hWnd);
    EXPECT_EQ(v.left, 200);
    EXPECT_EQ(v.top, 0);
    EXPECT_EQ(v.right - v.left, vs);
    EXPECT_EQ(v.bottom - v.top, 150);
    EXPECT_EQ(h.left, 0);
    EXPECT_EQ(h.top, 150);
    EXPECT_EQ(h.right - h.left, 200);
    EXPECT_EQ(h.bottom - h.top, hs);
    EXPECT_EQ(d.m_lpVScroll->m_nId, IDC_VSCROLL);
    EXPECT_EQ(d.m_lpVScroll->GetPos(), 0);
    // Both bars are bound controls, ahead of what the dialog attached.
    ASSERT_EQ(d.m_vCtrl.size(), 3u);
    EXPECT_EQ(d.m_vCtrl[0], d.m_lpHScroll.get());
    EXPECT_EQ(d.m_vCtrl[1], d.m_lpVScroll.get());

    // A bigger window: the bars follow the drawing area.
    d.SetClientSize(300 + vs, 200 + hs);
    Pump(50, &list);
    v = ClientRectOf(d.m_lpVScroll->m_hWnd);
    EXPECT_EQ(v.left, 300);
    EXPECT_EQ(v.bottom - v.top, 200);

    // The focus never stays on an own bar once the dialog is initialised.
    SetFocus(d.m_lpVScroll->m_hWnd);
    SendMessageA(d.m_hWnd, WM_NULL, 0, 0);
    EXPECT_EQ(GetFocus(), d.m_DrawCtrl.m_hWnd);
}

TEST_F(DlgTest, PageDownScrollsOnePageAndRepaintsOnceButNotAtTheEndOfTheRange)
{
    SCROLLDLG s(&list);
    cTestDlg& d = s.dlg;
    SetForegroundWindow(d.m_hWnd);
    SetFocus(GetDlgItem(d.m_hWnd, IDC_OK));
    Pump(50, &list);
    ASSERT_EQ(GetActiveWindow(), d.m_hWnd);
    struct {
        WORD nKey;
        int32_t nVStart, nHStart;
        int32_t nV, nH;
        int nRedraws;
    } cases[] = {
        {VK_NEXT, 0, 0, 10, 0, 1},   {VK_NEXT, 85, 0, 91, 0, 1},   {VK_NEXT, 91, 0, 91, 0, 0},
        {VK_PRIOR, 91, 0, 81, 0, 1}, {VK_PRIOR, 0, 0, 0, 0, 0},    {VK_END, 0, 0, 0, 5, 1},
        {VK_END, 0, 46, 0, 46, 0},   {VK_HOME, 0, 46, 0, 41, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << c.nKey << " from " << c.nVStart << "," << c.nHStart);
        d.m_lpVScroll->SetPos(c.nVStart);
        d.m_lpHScroll->SetPos(c.nHStart);
        UpdateWindow(d.m_hWnd);
        Pump(30, &list);
        int nBefore = d.m_nRedraws;
        TypeKeys({c.nKey});
        Pump(200, &list);
        EXPECT_EQ(d.m_lpVScroll->GetPos(), c.nV);
        EXPECT_EQ(d.m_lpHScroll->GetPos(), c.nH);
        EXPECT_EQ(d.m_nRedraws - nBefore, c.nRedraws);
    }
}

TEST_F(DlgTest, DraggingBeyondTheDrawingAreaAutoScrollsAtTwoSpeeds)
{
    SCROLLDLG s(&list);
    cTestDlg& d = s.dlg;
    POINT origin = {d.m_rcDraw.left, d.m_rcDraw.top};
    ClientToScreen(d.m_hWnd, &origin);
    struct {
        int32_t dx, dy;    // cursor relative to the drawing area's top-left
        int32_t nH, nV;    // positions after 8 ticks from 25, 50
    } cases[] = {
        {-40, 20, 17, 50},   // far left: every tick
        {-10, 20, 24, 50},   // near left: every 8th tick
        {230, 20, 26, 50},   // 31 pixels right of the drawing width: near
        {240, 20, 33, 50},   // 41 pixels right: far (to the end of the range)
        {20, -40, 25, 42},   // far above
        {20, 160, 25, 51},   // near below
        {-40, 200, 17, 58},  // both directions at once
        {20, 20, 25, 50},    // inside: nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "cursor " << c.dx << "," << c.dy);
        g_AutoScrollTicks = AUTOSCROLLTICKS{};
        d.m_lpHScroll->SetPos(25);
        d.m_lpVScroll->SetPos(50);
        SetCursorPos(origin.x + c.dx, origin.y + c.dy);
        d.UpdateMouse(1, MOUSE_ALL);  // as a window does during its drag
        ASSERT_EQ(d.m_Mouse.m_nX, c.dx);
        ASSERT_EQ(d.m_Mouse.m_nY, c.dy);
        int32_t h = -1, v = -1;
        for (int i = 0; i < 8; i++) d.AutoScroll(h, v);
        EXPECT_EQ(d.m_lpHScroll->GetPos(), c.nH);
        EXPECT_EQ(d.m_lpVScroll->GetPos(), c.nV);
        // The out values carry the new position of a bar that scrolled, and stay otherwise.
        EXPECT_EQ(h, c.nH == 25 && c.dx >= 0 && c.dx < 200 ? -1 : c.nH);
        EXPECT_EQ(v, c.nV == 50 && c.dy >= 0 && c.dy < 150 ? -1 : c.nV);
    }
}

}  // namespace
