// The value edits and sliders in a real dialog: binding (styles, up-down ranges, the subclassing
// and its undoing), typing, pasting and emptying with the corrections shown while typing, leaving
// the field, the up-down partner clicked and driven by arrow keys, the range at run time, enabling,
// reading into the record, and the slider with and without its partner edit.
#include "tests/editor/controls/val_test_dlg.h"
#include "tests/support/test_support.h"

#include <commctrl.h>
#include <imm.h>

#include <cstring>
#include <string>

namespace {

struct ValueCtrlTest : ::testing::Test {
    cHookRecorder rec;
    cWndList list;
    cTestFrame frame;
    void SetUp() override
    {
        INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_UPDOWN_CLASS | ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
        InitCommonControlsEx(&icc);
        frame.Init(0, nullptr, &list);
        frame.CreateTestWindow(WS_OVERLAPPEDWINDOW, 10, 10);
    }
};

// Brings the dialog to the front and gives the edit the focus.
void Focus(cValueDlg& dlg, int nId)
{
    SetForegroundWindow(dlg.m_hWnd);
    SetFocus(dlg.Item(nId));
    Pump(30);
}

// What the clipboard's paste into the edit does, replacing its whole text.
void Paste(cValueDlg& dlg, int nId, const char* lpText)
{
    ASSERT_TRUE(OpenClipboard(dlg.m_hWnd));
    EmptyClipboard();
    const size_t n = std::strlen(lpText) + 1;
    HGLOBAL hMem = GlobalAlloc(GMEM_MOVEABLE, n);
    std::memcpy(GlobalLock(hMem), lpText, n);
    GlobalUnlock(hMem);
    SetClipboardData(CF_TEXT, hMem);
    CloseClipboard();
    dlg.SelectAll(nId);
    SendMessageA(dlg.Item(nId), WM_PASTE, 0, 0);
    Pump(20);
}

// A synthesized click of the up-down's upper (or lower) arrow, as its owner sees it.
LRESULT SpinNotify(cCtrl& ctrl, HWND hSpin, int nDelta)
{
    NMUPDOWN nm = {};
    nm.hdr.hwndFrom = hSpin;
    nm.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(hSpin));
    nm.hdr.code = UDN_DELTAPOS;
    nm.iDelta = nDelta;
    return ctrl.OnNotify(nm.hdr.idFrom, reinterpret_cast<LPARAM>(&nm));
}

// A real left click at the point of the window's client area.
void ClickAt(HWND hWnd, int x, int y)
{
    POINT pt = {x, y};
    ClientToScreen(hWnd, &pt);
    SetCursorPos(pt.x, pt.y);
    Pump(20);
    SendMouseButton(MOUSEEVENTF_LEFTDOWN);
    Pump(30);
    SendMouseButton(MOUSEEVENTF_LEFTUP);
    Pump(50);
}

void PressKey(WORD nKey)
{
    SendKey(nKey, false);
    SendKey(nKey, true);
    Pump(20);
}

TEST_F(ValueCtrlTest, AttachStripsStylesSetsRangesAndShowsTheBoundValues)
{
    cValueDlg dlg(&frame, &list);
    dlg.m_Rec.n8 = -7;
    dlg.m_Rec.nU8 = 200;
    dlg.m_Rec.n16 = 5000;  // beyond the range: shown as the bound
    dlg.m_Rec.nU32 = 4000000000u;
    dlg.m_Rec.d = 1.25;
    dlg.m_Rec.dN = -3.0;
    dlg.m_Rec.nSlider = 40;
    ASSERT_TRUE(dlg.Open(list));

    for (int nId : {IDC_EV8, IDC_EVU8, IDC_EV16, IDC_EV32, IDC_EVD}) {
        EXPECT_EQ(GetWindowLongA(dlg.Item(nId), GWL_STYLE) & ES_NUMBER, 0) << nId;
        EXPECT_NE(GetPropA(dlg.Item(nId), "CTRL_EDITVAL_CLASS"), nullptr) << nId;
    }
    EXPECT_EQ(GetPropA(dlg.Item(IDC_EV8), "CTRL_EDITVAL_CLASS"), &dlg.m_vEdit8[0].m_Ctrl);
    EXPECT_EQ(GetWindowLongA(dlg.Item(IDC_SP8), GWL_STYLE) & UDS_SETBUDDYINT, 0);
    EXPECT_EQ(dlg.m_vEdit8[0].m_Ctrl.m_nType, 2);
    EXPECT_EQ(dlg.m_vEdit8[0].m_Ctrl.m_Spin.m_nType, 9);
    EXPECT_EQ(dlg.m_vSlider[0].m_Ctrl.m_nType, 10);
    int nLo = 0, nHi = 0;
    SendMessageA(dlg.Item(IDC_SP8), UDM_GETRANGE32, reinterpret_cast<WPARAM>(&nLo), reinterpret_cast<LPARAM>(&nHi));
    EXPECT_EQ(nLo, -100);
    EXPECT_EQ(nHi, 127);
    SendMessageA(dlg.Item(IDC_SPD), UDM_GETRANGE32, reinterpret_cast<WPARAM>(&nLo), reinterpret_cast<LPARAM>(&nHi));
    EXPECT_EQ(nLo, 0);
    EXPECT_EQ(nHi, 10);

    EXPECT_EQ(dlg.Text(IDC_EV8), "-7");
    EXPECT_EQ(dlg.Text(IDC_EVU8), "200");
    EXPECT_EQ(dlg.Text(IDC_EV16), "1000");
    EXPECT_EQ(dlg.Text(IDC_EVU32), "4000000000");
    EXPECT_EQ(dlg.Text(IDC_EVD), "1.3");
    EXPECT_EQ(dlg.Text(IDC_EVDN), "-3.00");
    EXPECT_EQ(dlg.m_vEditD[0].m_Ctrl.m_nDigits, 1);
    EXPECT_EQ(dlg.m_vEditD[1].m_Ctrl.m_nDigits, 2);
    // The slider: the thumb and the partner at the bound value; only the slider is bound.
    EXPECT_EQ(SendMessageA(dlg.Item(IDC_SLIDER), TBM_GETPOS, 0, 0), 40);
    EXPECT_EQ(dlg.Text(IDC_SLIDEREDIT), "40");
    for (cCtrl* lpCtrl : dlg.m_vCtrl) EXPECT_NE(lpCtrl, &dlg.m_vSlider[0].m_Ctrl.m_Edit);
    EXPECT_EQ(dlg.m_vCtrl.size(), 11u);
    // Nothing is written before the dialog is read.
    EXPECT_EQ(dlg.m_Rec.n16, 5000);
    EXPECT_EQ(dlg.m_Rec.d, 1.25);
    dlg.ReadControls();
    EXPECT_EQ(dlg.m_Rec.n16, 1000);
    EXPECT_EQ(dlg.m_Rec.d, 1.3);
    EXPECT_EQ(dlg.m_Rec.n8, -7);
}

TEST_F(ValueCtrlTest, TypingIntoAnIntegerEditShowsTheValueInItsRange)
{
    cValueDlg dlg(&frame, &list);
    ASSERT_TRUE(dlg.Open(list));
    const int nId = IDC_EV32;  // 0 to 100
    auto& ctrl = dlg.m_vEdit32[0].m_Ctrl;

    dlg.Retype(nId, "150");
    EXPECT_EQ(dlg.Text(nId), "100");
    dlg.Retype(nId, "7");
    dlg.Type(nId, "abc");
    EXPECT_EQ(dlg.Text(nId), "7");  // the letters never arrive
    dlg.Retype(nId, "007");
    EXPECT_EQ(dlg.Text(nId), "7");
    Paste(dlg, nId, "a1b2");
    EXPECT_EQ(dlg.Text(nId), "12");
    EXPECT_EQ(dlg.m_Rec.n32, 0);
    ctrl.Read();
    EXPECT_EQ(dlg.m_Rec.n32, 12);
    // The caret stays where the typing left it while the text is corrected.
    dlg.Retype(nId, "45");
    DWORD nStart = 0, nEnd = 0;
    SendMessageA(dlg.Item(nId), EM_SETSEL, 1, 1);
    dlg.Type(nId, "9");  // 495 -> 100
    EXPECT_EQ(dlg.Text(nId), "100");
    SendMessageA(dlg.Item(nId), EM_GETSEL, reinterpret_cast<WPARAM>(&nStart), reinterpret_cast<LPARAM>(&nEnd));
    EXPECT_EQ(nStart, 2u);
    EXPECT_EQ(nEnd, 2u);
    // The framework saw value changes of the bound edit.
    EXPECT_GT(dlg.m_nChanges, 0);
}

TEST_F(ValueCtrlTest, PartialNegativeTextsStayAndReadInsideTheRange)
{
    cValueDlg dlg(&frame, &list);
    dlg.m_vEdit32[0].m_Data.Set(IDC_EV32, &dlg.m_Rec.n32, -10, 10, 0, 1);
    dlg.m_vEdit32[1].m_Data.Set(IDC_EV32S, &dlg.m_Rec.n32S, 1, 10, IDC_SP32, 1);
    dlg.m_Rec.n32 = 3;
    dlg.m_Rec.n32S = 3;
    ASSERT_TRUE(dlg.Open(list));
    auto& ctrl = dlg.m_vEdit32[0].m_Ctrl;
    struct {
        const char* lpTyped;
        const char* lpShown;
        int32_t nRead;
    } cases[] = {
        {"-", "-", 0}, {"-0", "-0", 0}, {"-00", "-0", 0}, {"-5", "-5", -5}, {"-50", "-10", -10}, {"5-", "5", 5},
    };
    for (const auto& c : cases) {
        dlg.Retype(IDC_EV32, c.lpTyped);
        EXPECT_EQ(dlg.Text(IDC_EV32), c.lpShown) << c.lpTyped;
        ctrl.Read();
        EXPECT_EQ(dlg.m_Rec.n32, c.nRead) << c.lpTyped;
    }
    // 1 to 10: a lone "-" is shown as typed but stores the minimum.
    dlg.Retype(IDC_EV32S, "-");
    EXPECT_EQ(dlg.Text(IDC_EV32S), "-");
    dlg.m_vEdit32[1].m_Ctrl.Read();
    EXPECT_EQ(dlg.m_Rec.n32S, 1);
}

TEST_F(ValueCtrlTest, AnEmptiedFieldStaysEmptyUntilItIsLeft)
{
    cValueDlg dlg(&frame, &list);
    dlg.m_vEdit32[1].m_Data.Set(IDC_EV32S, &dlg.m_Rec.n32S, 5, 10, IDC_SP32, 1);
    dlg.m_vEdit16[0].m_Data.Set(IDC_EV16, &dlg.m_Rec.n16, -20, -5, 0, 1);
    dlg.m_Rec.n32 = 30;
    dlg.m_Rec.n32S = 7;
    dlg.m_Rec.n16 = -8;
    ASSERT_TRUE(dlg.Open(list));
    struct {
        int nId;
        cCtrl* lpCtrl;
        const char* lpLeft;  // shown after leaving
    } cases[] = {
        {IDC_EV32, &dlg.m_vEdit32[0].m_Ctrl, "0"},    // 0 to 100: 0
        {IDC_EV32S, &dlg.m_vEdit32[1].m_Ctrl, "5"},   // 5 to 10: the minimum
        {IDC_EV16, &dlg.m_vEdit16[0].m_Ctrl, "-5"},   // -20 to -5: 0 brought into the range
        {IDC_EVD, &dlg.m_vEditD[0].m_Ctrl, "0.0"},
    };
    for (const auto& c : cases) {
        Focus(dlg, c.nId);
        ASSERT_EQ(GetFocus(), dlg.Item(c.nId));
        dlg.SelectAll(c.nId);
        PostMessageA(dlg.Item(c.nId), WM_CHAR, 8, 1);
        Pump(20);
        EXPECT_EQ(dlg.Text(c.nId), "") << c.nId;
        SetFocus(dlg.Item(IDC_OK));
        Pump(30);
        EXPECT_EQ(dlg.Text(c.nId), c.lpLeft) << c.nId;
    }
    dlg.ReadControls();
    EXPECT_EQ(dlg.m_Rec.n32, 0);
    EXPECT_EQ(dlg.m_Rec.n32S, 5);
    EXPECT_EQ(dlg.m_Rec.n16, -5);
    EXPECT_EQ(dlg.m_Rec.d, 0.0);
}

TEST_F(ValueCtrlTest, ARealEditKeepsTheTypedTextAndRoundsWhenReadOrLeft)
{
    cValueDlg dlg(&frame, &list);
    ASSERT_TRUE(dlg.Open(list));
    auto& ctrl = dlg.m_vEditD[0].m_Ctrl;  // 0 to 10, step 0.1
    Focus(dlg, IDC_EVD);
    dlg.Retype(IDC_EVD, "1.26");
    EXPECT_EQ(dlg.Text(IDC_EVD), "1.26");
    ctrl.Read();
    EXPECT_EQ(dlg.m_Rec.d, 1.3);
    SetFocus(dlg.Item(IDC_OK));
    Pump(30);
    EXPECT_EQ(dlg.Text(IDC_EVD), "1.3");
    dlg.Retype(IDC_EVD, "12");
    EXPECT_EQ(dlg.Text(IDC_EVD), "10.0");
    Paste(dlg, IDC_EVD, "x2.5y");
    EXPECT_EQ(dlg.Text(IDC_EVD), "2.5");
    // Two decimals: -640 to 640.
    dlg.Retype(IDC_EVDN, "-12.345");
    EXPECT_EQ(dlg.Text(IDC_EVDN), "-12.345");
    dlg.m_vEditD[1].m_Ctrl.Read();
    EXPECT_EQ(dlg.m_Rec.dN, -12.35);
    dlg.Retype(IDC_EVDN, "-700");
    EXPECT_EQ(dlg.Text(IDC_EVDN), "-640.00");
}

TEST_F(ValueCtrlTest, IntegerTextsBeyond32BitsShowTheLimit)
{
    cValueDlg dlg(&frame, &list);
    ASSERT_TRUE(dlg.Open(list));
    dlg.Retype(IDC_EVU32, "99999999999");
    EXPECT_EQ(dlg.Text(IDC_EVU32), "4294967295");
    dlg.Retype(IDC_EV16, "99999999999");
    EXPECT_EQ(dlg.Text(IDC_EV16), "1000");
    dlg.Retype(IDC_EV16, "-4294967296");
    EXPECT_EQ(dlg.Text(IDC_EV16), "-1000");
    dlg.Retype(IDC_EVU8, "256");
    EXPECT_EQ(dlg.Text(IDC_EVU8), "255");
    dlg.ReadControls();
    EXPECT_EQ(dlg.m_Rec.nU32, 4294967295u);
    EXPECT_EQ(dlg.m_Rec.n16, -1000);
    EXPECT_EQ(dlg.m_Rec.nU8, 255);
}

TEST_F(ValueCtrlTest, ARealClickOnTheUpDownStepsTheTextNotItsPosition)
{
    cValueDlg dlg(&frame, &list);
    ASSERT_TRUE(dlg.Open(list));
    HWND hSpin = dlg.Item(IDC_SP32);
    SendMessageA(hSpin, UDM_SETPOS32, 0, 50);
    dlg.Retype(IDC_EV32S, "7");
    SetForegroundWindow(dlg.m_hWnd);
    Pump(30);
    RECT rc;
    GetClientRect(hSpin, &rc);
    ClickAt(hSpin, rc.right / 2, rc.bottom / 4);  // the upper arrow
    EXPECT_EQ(dlg.Text(IDC_EV32S), "8");
    ClickAt(hSpin, rc.right / 2, rc.bottom * 3 / 4);
    ClickAt(hSpin, rc.right / 2, rc.bottom * 3 / 4);
    EXPECT_EQ(dlg.Text(IDC_EV32S), "6");
    // The arrow keys in the edit go through the up-down too.
    Focus(dlg, IDC_EV32S);
    PressKey(VK_UP);
    PressKey(VK_UP);
    PressKey(VK_UP);
    EXPECT_EQ(dlg.Text(IDC_EV32S), "9");
    EXPECT_EQ(dlg.m_Rec.n32S, 0);
    dlg.ReadControls();
    EXPECT_EQ(dlg.m_Rec.n32S, 9);
    // The double edit steps by its step and shows its decimals.
    dlg.Retype(IDC_EVD, "1.26");
    Focus(dlg, IDC_EVD);
    PressKey(VK_UP);
    EXPECT_EQ(dlg.Text(IDC_EVD), "1.4");
}

TEST_F(ValueCtrlTest, SpinStepsAtTheEndsStayInTheRange)
{
    cValueDlg dlg(&frame, &list);
    dlg.m_vEdit32[1].m_Data.Set(IDC_EV32S, &dlg.m_Rec.n32S, 0, 2147483647, IDC_SP32, 1);
    ASSERT_TRUE(dlg.Open(list));
    struct {
        int nEdit, nSpin;
        cCtrl* lpCtrl;
        const char* lpText;
        int nDelta;
        const char* lpShown;
    } cases[] = {
        {IDC_EV8, IDC_SP8, &dlg.m_vEdit8[0].m_Ctrl, "127", 1, "127"},    // a narrow sum would wrap to -128
        {IDC_EV8, IDC_SP8, &dlg.m_vEdit8[0].m_Ctrl, "-100", -1, "-100"},
        {IDC_EV8, IDC_SP8, &dlg.m_vEdit8[0].m_Ctrl, "5", 3, "8"},
        {IDC_EVU8, IDC_SPU8, &dlg.m_vEditU8[0].m_Ctrl, "255", 1, "255"},
        {IDC_EVU8, IDC_SPU8, &dlg.m_vEditU8[0].m_Ctrl, "0", -1, "0"},
        {IDC_EVU16, IDC_SPU16, &dlg.m_vEditU16[0].m_Ctrl, "65500", 1, "65535"},  // step 100
        {IDC_EVU16, IDC_SPU16, &dlg.m_vEditU16[0].m_Ctrl, "250", -1, "150"},
        {IDC_EV32S, IDC_SP32, &dlg.m_vEdit32[1].m_Ctrl, "2147483647", 1, "2147483647"},
        {IDC_EV32S, IDC_SP32, &dlg.m_vEdit32[1].m_Ctrl, "-", 1, "1"},  // the partial text reads 0
        {IDC_EVD, IDC_SPD, &dlg.m_vEditD[0].m_Ctrl, "9.95", 1, "10.0"},
        {IDC_EVD, IDC_SPD, &dlg.m_vEditD[0].m_Ctrl, "", 1, "0.1"},
    };
    for (const auto& c : cases) {
        dlg.Retype(c.nEdit, c.lpText);
        EXPECT_EQ(SpinNotify(*c.lpCtrl, dlg.Item(c.nSpin), c.nDelta), 1) << c.lpText;
        EXPECT_EQ(dlg.Text(c.nEdit), c.lpShown) << c.nEdit << " " << c.lpText;
    }
    // Another control's up-down, or another notification, is not the edit's.
    EXPECT_EQ(SpinNotify(dlg.m_vEdit8[0].m_Ctrl, dlg.Item(IDC_SPU8), 1), 0);
    EXPECT_EQ(SpinNotify(dlg.m_vEdit32[0].m_Ctrl, dlg.Item(IDC_SP32), 1), 0);  // no partner of its own
    NMHDR hdr = {dlg.Item(IDC_SP8), IDC_SP8, static_cast<UINT>(NM_CLICK)};
    EXPECT_EQ(dlg.m_vEdit8[0].m_Ctrl.OnNotify(IDC_SP8, reinterpret_cast<LPARAM>(&hdr)), 0);
}

TEST_F(ValueCtrlTest, EnableAndSetRange)
{
    cValueDlg dlg(&frame, &list);
    dlg.m_Rec.n32 = 50;
    ASSERT_TRUE(dlg.Open(list));
    // Without partner only the edit changes; with one, both.
    dlg.m_vEdit32[0].m_Ctrl.Enable(0);
    EXPECT_FALSE(IsWindowEnabled(dlg.Item(IDC_EV32)));
    EXPECT_TRUE(IsWindowEnabled(dlg.Item(IDC_SP32)));
    EXPECT_TRUE(IsWindowEnabled(dlg.Item(IDC_EV32S)));
    EnableCtrl(dlg.m_vEdit32, IDC_EV32S, 0);
    EXPECT_FALSE(IsWindowEnabled(dlg.Item(IDC_EV32S)));
    EXPECT_FALSE(IsWindowEnabled(dlg.Item(IDC_SP32)));
    EnableCtrl(dlg.m_vEdit32, IDC_EV32S, 1);
    EXPECT_TRUE(IsWindowEnabled(dlg.Item(IDC_SP32)));
    dlg.m_vEdit32[0].m_Ctrl.Enable(1);
    EXPECT_TRUE(IsWindowEnabled(dlg.Item(IDC_EV32)));

    // A new range: the stale text stays until shown again, but reads inside the range.
    dlg.m_vEdit32[0].m_Ctrl.SetRange(0, 20);
    EXPECT_EQ(dlg.Text(IDC_EV32), "50");
    dlg.m_vEdit32[0].m_Ctrl.Read();
    EXPECT_EQ(dlg.m_Rec.n32, 20);
    dlg.m_vEdit32[1].m_Ctrl.SetRange(-5, 5);
    int nLo = 0, nHi = 0;
    SendMessageA(dlg.Item(IDC_SP32), UDM_GETRANGE32, reinterpret_cast<WPARAM>(&nLo), reinterpret_cast<LPARAM>(&nHi));
    EXPECT_EQ(nLo, -5);
    EXPECT_EQ(nHi, 5);
    dlg.Retype(IDC_EV32S, "9");
    EXPECT_EQ(dlg.Text(IDC_EV32S), "5");
    // SetVal shows a computed value clamped.
    dlg.m_vEdit32[1].m_Ctrl.SetVal(-9);
    EXPECT_EQ(dlg.Text(IDC_EV32S), "-5");
}

TEST_F(ValueCtrlTest, TheEditIsUnsubclassedWithItsWindowAndBoundAgainOnReopening)
{
    cValueDlg dlg(&frame, &list);
    ASSERT_TRUE(dlg.Open(list));
    auto& ctrl = dlg.m_vEdit32[0].m_Ctrl;
    ASSERT_NE(ctrl.m_lpSavedProc, nullptr);
    const LONG_PTR nProc = GetWindowLongPtrA(dlg.Item(IDC_EV32), GWLP_WNDPROC);
    // Binding again (a dialog that gets new data) does not subclass twice.
    RebindCtrls(&dlg, dlg.m_vEdit32);
    EXPECT_EQ(GetWindowLongPtrA(dlg.Item(IDC_EV32), GWLP_WNDPROC), nProc);
    dlg.Type(IDC_EV32, "x");
    EXPECT_EQ(dlg.Text(IDC_EV32), "0");
    dlg.Destroy();
    Pump(20);
    EXPECT_EQ(ctrl.m_lpSavedProc, nullptr);
    ASSERT_TRUE(dlg.Open(list));
    EXPECT_NE(ctrl.m_lpSavedProc, nullptr);
    dlg.Retype(IDC_EV32, "4x2");
    EXPECT_EQ(dlg.Text(IDC_EV32), "42");
    dlg.Destroy();
}

TEST_F(ValueCtrlTest, CompositionResultsArriveAsSingleByteCharacters)
{
    cValueDlg dlg(&frame, &list);
    ASSERT_TRUE(dlg.Open(list));
    HWND hEdit = dlg.Item(IDC_EV32);
    // Without a result string the message goes on and nothing is typed.
    dlg.Retype(IDC_EV32, "3");
    SendMessageA(hEdit, WM_IME_COMPOSITION, 0, GCS_RESULTSTR);
    Pump(20);
    EXPECT_EQ(dlg.Text(IDC_EV32), "3");
    // A composition completed in the edit's input context: the full-width digits arrive, the
    // kanji does not.
    Focus(dlg, IDC_EV32);
    HIMC hImc = ImmGetContext(hEdit);
    if (!hImc) GTEST_SKIP() << "no input context for the edit";
    SendMessageA(hEdit, EM_SETSEL, 0, -1);
    const wchar_t kResult[] = L"\xFF11\x5B57\xFF12";  // "１字２" (the edit gets it back in Shift-JIS)
    const BOOL bSet = ImmSetCompositionStringW(hImc, SCS_SETSTR, const_cast<wchar_t*>(kResult), sizeof kResult - sizeof(wchar_t), nullptr, 0);
    const BOOL bDone = bSet && ImmNotifyIME(hImc, NI_COMPOSITIONSTR, CPS_COMPLETE, 0);
    ImmReleaseContext(hEdit, hImc);
    Pump(50);
    if (!bDone) GTEST_SKIP() << "the input context cannot be driven here";
    EXPECT_EQ(dlg.Text(IDC_EV32), "12");
}

TEST_F(ValueCtrlTest, SliderAndItsPartner)
{
    cValueDlg dlg(&frame, &list);
    dlg.m_Rec.nSlider = 40;
    dlg.m_Rec.nSlider2 = 10;
    ASSERT_TRUE(dlg.Open(list));
    HWND hBar = dlg.Item(IDC_SLIDER);
    auto& slider = dlg.m_vSlider[0].m_Ctrl;
    // A real scroll: fifteen presses of the right arrow on the focused trackbar.
    Focus(dlg, IDC_SLIDER);
    ASSERT_EQ(GetFocus(), hBar);
    for (int i = 0; i < 15; i++) PressKey(VK_RIGHT);
    EXPECT_EQ(SendMessageA(hBar, TBM_GETPOS, 0, 0), 55);
    EXPECT_EQ(dlg.Text(IDC_SLIDEREDIT), "55");
    EXPECT_EQ(dlg.m_Rec.nSlider, 40);
    dlg.ReadControls();
    EXPECT_EQ(dlg.m_Rec.nSlider, 55);
    // A page step by a click beside the thumb (right of it).
    RECT rcThumb, rcBar;
    SendMessageA(hBar, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&rcThumb));
    GetClientRect(hBar, &rcBar);
    ClickAt(hBar, (rcThumb.right + rcBar.right) / 2, (rcThumb.top + rcThumb.bottom) / 2);
    EXPECT_EQ(SendMessageA(hBar, TBM_GETPOS, 0, 0), 65);
    EXPECT_EQ(dlg.Text(IDC_SLIDEREDIT), "65");

    // Typed into the partner: passes its filter, but is not stored.
    dlg.Retype(IDC_SLIDEREDIT, "7x0");
    EXPECT_EQ(dlg.Text(IDC_SLIDEREDIT), "70");
    dlg.ReadControls();
    EXPECT_EQ(dlg.m_Rec.nSlider, 65);

    // A bound value beyond the range: the partner shows the bound, reading stores the thumb's.
    dlg.m_Rec.nSlider = 150;
    dlg.UpdateControls();
    EXPECT_EQ(dlg.Text(IDC_SLIDEREDIT), "100");
    dlg.ReadControls();
    EXPECT_EQ(dlg.m_Rec.nSlider, SendMessageA(hBar, TBM_GETPOS, 0, 0));
    EXPECT_EQ(dlg.m_Rec.nSlider, 100);

    // Scroll messages are never consumed.
    EXPECT_EQ(slider.OnScroll(SB_LINEDOWN, reinterpret_cast<LPARAM>(hBar)), 0);
    EXPECT_EQ(slider.OnScroll(SB_LINEDOWN, reinterpret_cast<LPARAM>(dlg.Item(IDC_SLIDER2))), 0);
    // Enable takes the partner along.
    EnableCtrl(dlg.m_vSlider, IDC_SLIDER, 0);
    EXPECT_FALSE(IsWindowEnabled(hBar));
    EXPECT_FALSE(IsWindowEnabled(dlg.Item(IDC_SLIDEREDIT)));
    EnableCtrl(dlg.m_vSlider, IDC_SLIDER, 1);
    EXPECT_TRUE(IsWindowEnabled(dlg.Item(IDC_SLIDEREDIT)));

    // Without partner: scrolling and reading work.
    EXPECT_EQ(SendMessageA(dlg.Item(IDC_SLIDER2), TBM_GETPOS, 0, 0), 10);
    Focus(dlg, IDC_SLIDER2);
    PressKey(VK_RIGHT);
    PressKey(VK_NEXT);
    dlg.ReadControls();
    EXPECT_EQ(dlg.m_Rec.nSlider2, 21);
}

TEST_F(ValueCtrlTest, SliderRangeEndsAreCutTo16Bits)
{
    cValueDlg dlg(&frame, &list);
    dlg.m_vSlider[1].m_Data.Set(IDC_SLIDER2, &dlg.m_Rec.nSlider2, 5, 70000, 10, 1, 0);
    ASSERT_TRUE(dlg.Open(list));
    EXPECT_EQ(SendMessageA(dlg.Item(IDC_SLIDER2), TBM_GETRANGEMIN, 0, 0), 5);
    EXPECT_EQ(SendMessageA(dlg.Item(IDC_SLIDER2), TBM_GETRANGEMAX, 0, 0), 70000 & 0xFFFF);
}

}  // namespace
