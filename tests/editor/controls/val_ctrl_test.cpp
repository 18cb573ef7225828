// The value edits and sliders in a real dialog: binding (styles, up-down ranges, the subclassing
// and its undoing), typing, pasting and emptying with the text kept as typed, the commit when the
// field is left or Enter is pressed, the up-down partner clicked and driven by arrow keys, the
// range at run time, enabling, reading into the record, and the slider with and without its
// partner edit.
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

// The focus taken to the OK button, as a click elsewhere takes it from the edit.
void Leave(cValueDlg& dlg)
{
    SetFocus(dlg.Item(IDC_OK));
    Pump(30);
}

// What the clipboard's paste into the edit does at its selection.
void PasteAtSel(cValueDlg& dlg, int nId, const char* lpText)
{
    ASSERT_TRUE(OpenClipboard(dlg.m_hWnd));
    EmptyClipboard();
    const size_t n = std::strlen(lpText) + 1;
    HGLOBAL hMem = GlobalAlloc(GMEM_MOVEABLE, n);
    std::memcpy(GlobalLock(hMem), lpText, n);
    GlobalUnlock(hMem);
    SetClipboardData(CF_TEXT, hMem);
    CloseClipboard();
    SendMessageA(dlg.Item(nId), WM_PASTE, 0, 0);
    Pump(20);
}

// The same replacing the whole text.
void Paste(cValueDlg& dlg, int nId, const char* lpText)
{
    dlg.SelectAll(nId);
    PasteAtSel(dlg, nId, lpText);
}

DWORD Caret(cValueDlg& dlg, int nId)
{
    DWORD nStart = 0, nEnd = 0;
    SendMessageA(dlg.Item(nId), EM_GETSEL, reinterpret_cast<WPARAM>(&nStart), reinterpret_cast<LPARAM>(&nEnd));
    return nEnd;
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

// Typing: the text stays as the author types it, whatever value it makes so far; only what cannot
// be part of a number stays out. Reading stores the value in the range without touching the text;
// leaving the field shows that value.
TEST_F(ValueCtrlTest, TypedTextsStayAsTypedUntilTheFieldIsLeft)
{
    cValueDlg dlg(&frame, &list);
    dlg.m_vEdit32[1].m_Data.Set(IDC_EV32S, &dlg.m_Rec.n32S, 1, 10, IDC_SP32, 1);
    ASSERT_TRUE(dlg.Open(list));
    struct {
        int nId;  // IDC_EV32: 0 to 100; IDC_EV32S: 1 to 10
        const char* lpTyped;
        bool bPaste;
        const char* lpShown;  // while typing
        int32_t nRead;
        const char* lpLeft;  // after leaving
    } cases[] = {
        {IDC_EV32, "150", false, "150", 100, "100"},
        {IDC_EV32, "7abc", false, "7", 7, "7"},  // the letters never arrive
        {IDC_EV32, "007", false, "007", 7, "7"},
        {IDC_EV32, "a1b2", true, "12", 12, "12"},  // a paste loses what is no number
        {IDC_EV32, "-", false, "-", 0, "0"},
        {IDC_EV32, "-3", false, "-3", 0, "0"},
        {IDC_EV32, "5-", false, "5", 5, "5"},
        {IDC_EV32S, "-", false, "-", 1, "1"},  // a lone "-" reads as 0, stored and shown as the minimum
        {IDC_EV32S, "20", false, "20", 10, "10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lpTyped);
        cCtrl& ctrl = c.nId == IDC_EV32 ? static_cast<cCtrl&>(dlg.m_vEdit32[0].m_Ctrl) : dlg.m_vEdit32[1].m_Ctrl;
        const int32_t& nVar = c.nId == IDC_EV32 ? dlg.m_Rec.n32 : dlg.m_Rec.n32S;
        Focus(dlg, c.nId);
        ASSERT_EQ(GetFocus(), dlg.Item(c.nId));
        if (c.bPaste)
            Paste(dlg, c.nId, c.lpTyped);
        else
            dlg.Retype(c.nId, c.lpTyped);
        EXPECT_EQ(dlg.Text(c.nId), c.lpShown);
        ctrl.Read();
        EXPECT_EQ(nVar, c.nRead);
        EXPECT_EQ(dlg.Text(c.nId), c.lpShown) << "reading leaves the text";
        Leave(dlg);
        EXPECT_EQ(dlg.Text(c.nId), c.lpLeft);
    }
    // The caret stays where the typing left it; a paste in the middle keeps it behind the
    // characters it followed.
    Focus(dlg, IDC_EV32);
    dlg.Retype(IDC_EV32, "45");
    SendMessageA(dlg.Item(IDC_EV32), EM_SETSEL, 1, 1);
    dlg.Type(IDC_EV32, "9");
    EXPECT_EQ(dlg.Text(IDC_EV32), "495");
    EXPECT_EQ(Caret(dlg, IDC_EV32), 2u);
    PasteAtSel(dlg, IDC_EV32, "x8y");
    EXPECT_EQ(dlg.Text(IDC_EV32), "4985");
    EXPECT_EQ(Caret(dlg, IDC_EV32), 3u);
    // The framework saw value changes of the bound edit.
    EXPECT_GT(dlg.m_nChanges, 0);
}

// "20" typed key by key into a field of 16 to 207 stays 20: no keystroke brings a part of it into
// the range. The edit is committed (its text brought into the range) when it is left, on Enter
// before the default button reads the dialog, on Enter in a window without the dialog manager, and
// when the dialog reads an edit that has not the focus (OK or Apply pressed without leaving it).
TEST_F(ValueCtrlTest, AValueTypedKeyByKeyIsCommittedWhenLeftOnEnterOrWhenRead)
{
    cValueDlg dlg(&frame, &list);
    dlg.m_vEdit32[1].m_Data.Set(IDC_EV32S, &dlg.m_Rec.n32S, 16, 207, IDC_SP32, 1);
    dlg.m_Rec.n32S = 100;
    ASSERT_TRUE(dlg.Open(list));
    enum { LEAVE, ENTER_DIALOG, ENTER_PLAIN, READ };
    struct {
        int nCommit;
        const char* lpTyped;
        const char* lpShown;  // after the commit
        int32_t nStored;
    } cases[] = {
        {LEAVE, "20", "20", 20},          {LEAVE, "2", "16", 16},          {LEAVE, "300", "207", 207},
        {ENTER_DIALOG, "20", "20", 20},   {ENTER_DIALOG, "2", "16", 16},   {ENTER_DIALOG, "300", "207", 207},
        {ENTER_PLAIN, "20", "20", 20},    {ENTER_PLAIN, "2", "16", 16},    {ENTER_PLAIN, "300", "207", 207},
        {READ, "20", "20", 20},           {READ, "2", "16", 16},           {READ, "300", "207", 207},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "commit " << c.nCommit << " of " << c.lpTyped);
        Focus(dlg, IDC_EV32S);
        ASSERT_EQ(GetFocus(), dlg.Item(IDC_EV32S));
        // Read without the focus: the keys reach the edit while another control holds it.
        if (c.nCommit == READ) Leave(dlg);
        dlg.SelectAll(IDC_EV32S);
        std::string typed;
        for (const char* p = c.lpTyped; *p; p++) {
            dlg.Type(IDC_EV32S, std::string(1, *p));
            typed += *p;
            EXPECT_EQ(dlg.Text(IDC_EV32S), typed);
        }
        dlg.m_vFocusTextsAtOk.clear();
        if (c.nCommit == LEAVE) {
            Leave(dlg);
            dlg.ReadControls();
        } else if (c.nCommit == READ) {
            dlg.ReadControls();
        } else {
            SendKey(VK_RETURN, false);
            SendKey(VK_RETURN, true);
            // With the registry the message loop gives the key to the dialog manager.
            Pump(50, c.nCommit == ENTER_DIALOG ? &list : nullptr);
        }
        EXPECT_EQ(dlg.Text(IDC_EV32S), c.lpShown);
        if (c.nCommit == ENTER_DIALOG) {
            // The default button read the dialog after the edit had shown its value (the dialog
            // hook hands the key to the dialog once more, which presses the button again).
            ASSERT_FALSE(dlg.m_vFocusTextsAtOk.empty());
            EXPECT_EQ(dlg.m_vFocusTextsAtOk.front(), c.lpShown);
        } else if (c.nCommit == ENTER_PLAIN) {
            EXPECT_TRUE(dlg.m_vFocusTextsAtOk.empty());
            dlg.ReadControls();
        }
        EXPECT_EQ(dlg.m_Rec.n32S, c.nStored);
    }
}

TEST_F(ValueCtrlTest, PartialNegativeTextsStayAndReadInsideTheRange)
{
    cValueDlg dlg(&frame, &list);
    dlg.m_vEdit32[0].m_Data.Set(IDC_EV32, &dlg.m_Rec.n32, -10, 10, 0, 1);
    dlg.m_Rec.n32 = 3;
    ASSERT_TRUE(dlg.Open(list));
    auto& ctrl = dlg.m_vEdit32[0].m_Ctrl;
    struct {
        const char* lpTyped;
        const char* lpShown;
        int32_t nRead;
        const char* lpLeft;
    } cases[] = {
        {"-", "-", 0, "0"},       {"-0", "-0", 0, "0"},     {"-00", "-00", 0, "0"},
        {"-5", "-5", -5, "-5"},   {"-50", "-50", -10, "-10"}, {"5-", "5", 5, "5"},
    };
    for (const auto& c : cases) {
        Focus(dlg, IDC_EV32);
        dlg.Retype(IDC_EV32, c.lpTyped);
        EXPECT_EQ(dlg.Text(IDC_EV32), c.lpShown) << c.lpTyped;
        ctrl.Read();
        EXPECT_EQ(dlg.m_Rec.n32, c.nRead) << c.lpTyped;
        Leave(dlg);
        EXPECT_EQ(dlg.Text(IDC_EV32), c.lpLeft) << c.lpTyped;
    }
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
    struct {
        int nId;  // IDC_EVD: 0 to 10, step 0.1; IDC_EVDN: -640 to 640, step 0.01
        const char* lpTyped;
        bool bPaste;
        const char* lpShown;
        double dRead;
        const char* lpLeft;
    } cases[] = {
        {IDC_EVD, "1.26", false, "1.26", 1.3, "1.3"},
        {IDC_EVD, "12", false, "12", 10.0, "10.0"},
        {IDC_EVD, "x2.5y", true, "2.5", 2.5, "2.5"},
        {IDC_EVD, ".", false, ".", 0.0, "0.0"},
        {IDC_EVDN, "-12.345", false, "-12.345", -12.35, "-12.35"},
        {IDC_EVDN, "-700", false, "-700", -640.0, "-640.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lpTyped);
        auto& ctrl = dlg.m_vEditD[c.nId == IDC_EVD ? 0 : 1].m_Ctrl;
        const double& dVar = c.nId == IDC_EVD ? dlg.m_Rec.d : dlg.m_Rec.dN;
        Focus(dlg, c.nId);
        if (c.bPaste)
            Paste(dlg, c.nId, c.lpTyped);
        else
            dlg.Retype(c.nId, c.lpTyped);
        EXPECT_EQ(dlg.Text(c.nId), c.lpShown);
        ctrl.Read();
        EXPECT_EQ(dVar, c.dRead);
        Leave(dlg);
        EXPECT_EQ(dlg.Text(c.nId), c.lpLeft);
    }
}

TEST_F(ValueCtrlTest, IntegerTextsBeyond32BitsShowTheLimitWhenLeft)
{
    cValueDlg dlg(&frame, &list);
    ASSERT_TRUE(dlg.Open(list));
    struct {
        int nId;
        const char* lpTyped;
        const char* lpLeft;
    } cases[] = {
        {IDC_EVU32, "99999999999", "4294967295"},
        {IDC_EV16, "99999999999", "1000"},
        {IDC_EV16, "-4294967296", "-1000"},
        {IDC_EVU8, "256", "255"},
    };
    for (const auto& c : cases) {
        Focus(dlg, c.nId);
        dlg.Retype(c.nId, c.lpTyped);
        EXPECT_EQ(dlg.Text(c.nId), c.lpTyped);
        Leave(dlg);
        EXPECT_EQ(dlg.Text(c.nId), c.lpLeft) << c.lpTyped;
    }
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
    Focus(dlg, IDC_EV32S);
    dlg.Retype(IDC_EV32S, "9");
    EXPECT_EQ(dlg.Text(IDC_EV32S), "9");
    dlg.m_vEdit32[1].m_Ctrl.Read();
    EXPECT_EQ(dlg.m_Rec.n32S, 5);
    // A range a rule gives: the same range leaves the typed text, a new one shows the value in it.
    EXPECT_FALSE(dlg.m_vEdit32[1].m_Ctrl.SetRangeShown(-5, 5));
    EXPECT_EQ(dlg.Text(IDC_EV32S), "9");
    EXPECT_TRUE(dlg.m_vEdit32[1].m_Ctrl.SetRangeShown(-5, 7));
    EXPECT_EQ(dlg.Text(IDC_EV32S), "7");
    SendMessageA(dlg.Item(IDC_SP32), UDM_GETRANGE32, reinterpret_cast<WPARAM>(&nLo), reinterpret_cast<LPARAM>(&nHi));
    EXPECT_EQ(nHi, 7);
    dlg.m_vEdit32[1].m_Ctrl.SetRange(-5, 5);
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
