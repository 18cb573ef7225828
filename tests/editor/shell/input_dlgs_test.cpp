// The value and string inputs run modally on our own templates of editor.rc and are driven from a
// timer inside their modal loop (with a watchdog): results, what reaches the caller's variable,
// the ways to end them, the string's length limit and where they are placed.
#include "base/ui/wnd_list.h"
#include "editor/shell/input_dlg_ids.h"
#include "editor/shell/input_string_dlg.h"
#include "editor/shell/input_value_dlg.h"
#include "tests/editor/shell/dlg_items.h"
#include "tests/editor/shell/dlg_template.h"
#include "tests/editor/shell/modal_driver.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <commctrl.h>
#include <windows.h>

#include <string>
#include <vector>

namespace {

// Gives a null handle until the instance exists and has set m_bInitialized, so a driver that looks
// the dialog up through this function gets no window whose edit is still unfilled. It plays the
// part for the string dialog that OpenWnd<cInputValueDlg> plays for the value dialog.
HWND StringDlg()
{
    const cInputStringDlg* d = cInputStringDlg::s_lpInstance;
    return d && d->m_bInitialized ? d->m_hWnd : nullptr;
}

// Characters as the keyboard delivers them to the edit.
void TypeChars(HWND hDlg, const std::string& chars)
{
    // The unsigned type keeps bytes from 0x80 up from being sign-extended into a huge WPARAM.
    // Control characters go the same way: "\b" acts as the backspace key and deletes the current
    // selection.
    for (unsigned char c : chars) SendDlgItemMessageA(hDlg, IDC_INPUT_EDIT, WM_CHAR, c, 1);
}

// PressKeys and PressAltF4 name no window, so their keys go wherever the focus is. Steps that use
// them therefore need this one first. Its signature is that of a driver step, so it can be listed
// as one directly.
void Focus(HWND hDlg)
{
    SetForegroundWindow(hDlg);
    SetFocus(GetDlgItem(hDlg, IDC_INPUT_EDIT));
}

// Returns the start of the selection and the position just past its end; equal values mean a bare
// caret. The pointers are used because the return value of EM_GETSEL has only 16 bits for each
// position.
std::pair<int, int> Selection(HWND hDlg)
{
    DWORD nStart = 0, nEnd = 0;
    SendDlgItemMessageA(hDlg, IDC_INPUT_EDIT, EM_GETSEL, reinterpret_cast<WPARAM>(&nStart),
                        reinterpret_cast<LPARAM>(&nEnd));
    return {static_cast<int>(nStart), static_cast<int>(nEnd)};
}

RECT WorkArea()
{
    // The whole primary screen stands in if the system call fails and leaves the rectangle as it
    // was.
    RECT rc = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &rc, 0);
    return rc;
}

// A control of some other window for the dialogs to be placed on: a popup window of the size.
struct OWNERCTRL {
    cCtrl ctrl;
    OWNERCTRL(int x, int y, int cx, int cy)
    {
        // Without a parent the popup's x and y are screen coordinates, and without a frame its
        // window rectangle is exactly cx by cy, so the placement test can calculate with the
        // numbers it passed. It is created without WS_VISIBLE and stays hidden.
        ctrl.m_hWnd = CreateWindowExA(WS_EX_TOOLWINDOW, "STATIC", "", WS_POPUP, x, y, cx, cy, nullptr, nullptr,
                                      GetModuleHandleA(nullptr), nullptr);
    }
    // The window has to exist for as long as a dialog is placed on it, so an OWNERCTRL must be
    // declared in a scope that outlives the input call.
    ~OWNERCTRL() { DestroyWindow(ctrl.m_hWnd); }
};

// The ways to end a dialog without "OK".
enum ENDER { END_CANCEL, END_CLOSE_BOX, END_ALT_F4 };
// Indexed by ENDER, so the order of the names must follow the order of the enumerators.
const char* const kEnderNames[] = {"ｷｬﾝｾﾙ", "close box", "Alt+F4"};

// Takes a different route into the dialog for each way out: the button, a posted system command,
// and real keys. The last works only while the dialog has the focus, so callers run Focus
// beforehand.
void EndWithout(HWND hDlg, ENDER nEnder)
{
    switch (nEnder) {
    case END_CANCEL:
        Click(hDlg, IDC_INPUT_CANCEL);
        break;
    case END_CLOSE_BOX:
        PostMessageA(hDlg, WM_SYSCOMMAND, SC_CLOSE, 0);
        break;
    case END_ALT_F4:
        PressAltF4();
        break;
    }
}

class InputDlgTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The up-down class must be registered before the value dialog is created, because a
        // dialog template naming an unknown window class fails to open.
        INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_UPDOWN_CLASS | ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
        InitCommonControlsEx(&icc);
    }
    void TearDown() override
    {
        // Every entry point deletes its object again.
        EXPECT_EQ(g_lpInputValueDlg, nullptr);
        EXPECT_EQ(g_lpInputStringDlg, nullptr);
        // The window lookups of the drivers start from these instance pointers, so one left behind
        // could lead the next test's driver to a dialog that no longer exists.
        EXPECT_EQ(cInputValueDlg::s_lpInstance, nullptr);
        EXPECT_EQ(cInputStringDlg::s_lpInstance, nullptr);
    }
    cHookRecorder hooks;  // no box ever shows
    cWndList list;
};

TEST_F(InputDlgTest, TemplatesAreAsDesigned)
{
    // DS_SETFONT belongs to the required bits because a template carries a point size and font
    // name only when it is set, and both are compared below.
    const uint32_t kFrame = WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SETFONT;
    struct ITEM {
        uint32_t nId;
        int x, y, cx, cy;
        const wchar_t* lpClass;
        const wchar_t* lpTitle;
        uint32_t nStyle;  // bits that must be set
    };
    struct {
        int nId;
        // Sizes and positions here are in dialog units, not pixels, so they do not depend on the
        // screen's font or resolution.
        int cx, cy;
        const wchar_t* lpTitle;
        bool bSysMenu;
        std::vector<ITEM> items;
    } cases[] = {
        {101, 125, 75, L"値の入力", true,
         {{1075, 7, 7, 20, 21, L"Static", L"", 0},
          {1003, 45, 20, 30, 14, L"Edit", L"", WS_BORDER | ES_RIGHT | ES_NUMBER | ES_AUTOHSCROLL},
          {1011, 75, 20, 10, 14, L"msctls_updown32", L"Spin1",
           UDS_AUTOBUDDY | UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_SETBUDDYINT},
          {1000, 10, 50, 50, 14, L"Button", L"OK", BS_DEFPUSHBUTTON},
          {1001, 65, 50, 50, 14, L"Button", L"ｷｬﾝｾﾙ", 0}}},
        {102, 150, 75, L"文字列の入力", true,
         {{1075, 7, 7, 20, 21, L"Static", L"", 0},
          {1003, 15, 20, 116, 14, L"Edit", L"", WS_BORDER | ES_AUTOHSCROLL},
          {1000, 35, 50, 50, 14, L"Button", L"OK", BS_DEFPUSHBUTTON},
          {1001, 90, 50, 50, 14, L"Button", L"ｷｬﾝｾﾙ", 0}}},
        {132, 150, 55, L"", false, {{1017, 15, 15, 120, 30, L"Static", L"Static", SS_CENTER | SS_CENTERIMAGE}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "dialog " << c.nId);
        DLGINFO t = ReadDialogTemplate(c.nId);
        ASSERT_TRUE(t.bFound);
        EXPECT_EQ(t.nStyle & kFrame, kFrame);
        EXPECT_EQ((t.nStyle & WS_SYSMENU) != 0, c.bSysMenu);
        EXPECT_EQ(t.cx, c.cx);
        EXPECT_EQ(t.cy, c.cy);
        EXPECT_TRUE(t.title == c.lpTitle);
        EXPECT_EQ(t.nPointSize, 9);
        EXPECT_TRUE(t.font == L"ＭＳ Ｐゴシック");
        // Stops the test on a different count, since the loop below indexes both lists with the
        // same i.
        ASSERT_EQ(t.items.size(), c.items.size());
        // Items are compared by position as well as by id, because the order carries meaning: it
        // is the tab order, and UDS_AUTOBUDDY ties the up-down to the control just before it, here
        // the edit 1003 ahead of 1011.
        for (size_t i = 0; i < c.items.size(); i++) {
            const ITEM& want = c.items[i];
            const DLGITEMINFO& got = t.items[i];
            SCOPED_TRACE(testing::Message() << "item " << want.nId);
            EXPECT_EQ(got.nId, want.nId);
            EXPECT_EQ(got.x, want.x);
            EXPECT_EQ(got.y, want.y);
            EXPECT_EQ(got.cx, want.cx);
            EXPECT_EQ(got.cy, want.cy);
            // Window class names are case-insensitive, so a template may spell them either way.
            EXPECT_TRUE(_wcsicmp(got.cls.c_str(), want.lpClass) == 0);
            EXPECT_TRUE(got.title == want.lpTitle);
            // Only the wanted bits are checked and further ones are allowed. A wanted style of 0
            // therefore passes with whatever style the item has.
            EXPECT_EQ(got.nStyle & want.nStyle, want.nStyle);
        }
    }
    // The picture of the inputs is a picture without an image; the busy notice's text is static.
    DLGINFO v = ReadDialogTemplate(101);
    ASSERT_NE(v.Item(1075), nullptr);
    // The static and button types are numbers in a bit field rather than single flags, so they are
    // masked out and compared whole. BS_PUSHBUTTON is 0, for instance, and the subset check above
    // could never detect its absence.
    EXPECT_EQ(v.Item(1075)->nStyle & SS_TYPEMASK, static_cast<uint32_t>(SS_BITMAP));
    EXPECT_EQ(v.Item(1000)->nStyle & BS_TYPEMASK, static_cast<uint32_t>(BS_DEFPUSHBUTTON));
    EXPECT_EQ(v.Item(1001)->nStyle & BS_TYPEMASK, static_cast<uint32_t>(BS_PUSHBUTTON));
}

// The range is applied when the dialog opens, not just on OK: 1500 with the range 1 to 999 is
// already shown as "999", and -3 as "1". OK then stores what is shown.
TEST_F(InputDlgTest, ValueOkWithoutTypingStoresTheShownValueBroughtIntoTheRange)
{
    struct {
        int32_t nStart;
        const char* lpShown;
        int32_t nStored;
    } cases[] = {{5, "5", 5}, {1500, "999", 999}, {-3, "1", 1}, {999, "999", 999}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "value " << c.nStart);
        int32_t nValue = c.nStart;
        std::string title, shown;
        std::pair<int, int> sel;
        // The driver has to be set up before the input call, which does not return until the
        // dialog has ended. The first step only reads, so it sees the dialog as it opened; the
        // second ends it.
        cModalDriver drv(OpenWnd<cInputValueDlg>, {[&](HWND h) {
                                        title = WindowText(h);
                                        shown = ItemText(h, IDC_INPUT_EDIT);
                                        sel = Selection(h);
                                    },
                                    [](HWND h) { Click(h, IDC_INPUT_OK); }});
        EXPECT_EQ(InputValue(nullptr, &list, &nValue, 1, 999, "データ数", 100, 100), 1);
        EXPECT_FALSE(drv.TimedOut());
        EXPECT_EQ(title, "データ数");
        EXPECT_EQ(shown, c.lpShown);
        // The shown value is selected, so that typing replaces it.
        EXPECT_EQ(sel, std::make_pair(0, static_cast<int>(shown.size())));
        EXPECT_EQ(nValue, c.nStored);
    }
}

// What is typed stays as typed (OK stores it within the range); the up-down steps at once.
TEST_F(InputDlgTest, ValueTypedOrSpunIsStoredInItsRangeOnOk)
{
    // Each case starts from 5 with the text selected, so typing "42" gives "42" and not "542" or
    // "542". The shown text is read before OK: "5000" still stands in the edit and becomes 999
    // only when stored, and an empty edit is stored as the minimum, 1.
    struct {
        const char* lpName;
        std::function<void(HWND)> fnInput;
        const char* lpShown;
        int32_t nStored;
    } cases[] = {
        {"typed", [](HWND h) { TypeChars(h, "42"); }, "42", 42},
        {"typed past the maximum", [](HWND h) { TypeChars(h, "5000"); }, "5000", 999},
        {"emptied", [](HWND h) { TypeChars(h, "\b"); }, "", 1},
        {"arrow up on the edit", [](HWND) { PressKeys({VK_UP}); }, "6", 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lpName);
        int32_t nValue = 5;
        std::string shown;
        // The text is read in a step of its own, so the modal loop can deliver the keys of the
        // step before it.
        cModalDriver drv(OpenWnd<cInputValueDlg>, {Focus, c.fnInput, [&](HWND h) { shown = ItemText(h, IDC_INPUT_EDIT); },
                                    [](HWND h) { Click(h, IDC_INPUT_OK); }});
        EXPECT_EQ(InputValue(nullptr, &list, &nValue, 1, 999, "データ数", 100, 100), 1);
        EXPECT_FALSE(drv.TimedOut());
        EXPECT_EQ(shown, c.lpShown);
        EXPECT_EQ(nValue, c.nStored);
    }
}

TEST_F(InputDlgTest, CancelTheCloseBoxAndAltF4ReturnZeroAndLeaveTheCallersVariable)
{
    for (ENDER nEnder : {END_CANCEL, END_CLOSE_BOX, END_ALT_F4}) {
        SCOPED_TRACE(kEnderNames[nEnder]);
        // The start value lies outside the range on purpose: if the dialog wrote back its adjusted
        // 999 on opening or on cancelling, the variable would no longer be 1500.
        int32_t nValue = 1500;
        std::string typed;
        {
            cModalDriver drv(OpenWnd<cInputValueDlg>, {Focus, [](HWND h) { TypeChars(h, "77"); },
                                        [&](HWND h) { typed = ItemText(h, IDC_INPUT_EDIT); },
                                        [&](HWND h) { EndWithout(h, nEnder); }});
            EXPECT_EQ(InputValue(nullptr, &list, &nValue, 1, 999, "データ数", 100, 100), 0);
            EXPECT_FALSE(drv.TimedOut());
        }
        // Shows that the typing did reach the edit; otherwise an unchanged variable would prove
        // nothing about cancelling.
        EXPECT_EQ(typed, "77");
        EXPECT_EQ(nValue, 1500);

        std::string name = "変数１";
        {
            cModalDriver drv(StringDlg, {Focus, [](HWND h) { TypeChars(h, "xyz"); },
                                         [&](HWND h) { typed = ItemText(h, IDC_INPUT_EDIT); },
                                         [&](HWND h) { EndWithout(h, nEnder); }});
            EXPECT_EQ(InputString(nullptr, &list, &name, 12, 1, "変数名の入力", 100, 100), 0);
            EXPECT_FALSE(drv.TimedOut());
        }
        EXPECT_EQ(typed, "xyz");
        EXPECT_EQ(name, "変数１");
    }
}

// Escape normally makes a dialog send IDCANCEL. Here it must neither close the window nor drop the
// typed text, which Enter stores afterwards.
TEST_F(InputDlgTest, EnterIsOkAndEscapeLeavesTheDialogOpen)
{
    int32_t nValue = 5;
    bool bOpenAfterEscape = false;
    cModalDriver drv(OpenWnd<cInputValueDlg>, {Focus, [](HWND h) { TypeChars(h, "42"); }, [](HWND) { PressKeys({VK_ESCAPE}); },
                                [&](HWND h) { bOpenAfterEscape = IsWindowVisible(h) && OpenWnd<cInputValueDlg>() == h; },
                                [](HWND) { PressKeys({VK_RETURN}); }});
    EXPECT_EQ(InputValue(nullptr, &list, &nValue, 1, 999, "データ数", 100, 100), 1);
    EXPECT_FALSE(drv.TimedOut());
    EXPECT_TRUE(bOpenAfterEscape);
    EXPECT_EQ(nValue, 42);

    std::string name = "abc";
    // Cleared again, as the true left by the value dialog would hide a failure of the string
    // dialog.
    bOpenAfterEscape = false;
    cModalDriver drv2(StringDlg, {Focus, [](HWND h) { TypeChars(h, "name"); }, [](HWND) { PressKeys({VK_ESCAPE}); },
                                  [&](HWND h) { bOpenAfterEscape = IsWindowVisible(h) && StringDlg() == h; },
                                  [](HWND) { PressKeys({VK_RETURN}); }});
    EXPECT_EQ(InputString(nullptr, &list, &name, 12, 1, "変数名の入力", 100, 100), 1);
    EXPECT_FALSE(drv2.TimedOut());
    EXPECT_TRUE(bOpenAfterEscape);
    EXPECT_EQ(name, "name");
}

TEST_F(InputDlgTest, StringOkStoresTheShownTextWithItsCaption)
{
    std::string name = "変数１", title, shown;
    std::pair<int, int> sel;
    cModalDriver drv(StringDlg, {[&](HWND h) {
                                     title = WindowText(h);
                                     shown = ItemText(h, IDC_INPUT_EDIT);
                                     sel = Selection(h);
                                 },
                                 [](HWND h) { Click(h, IDC_INPUT_OK); }});
    OWNERCTRL owner(200, 200, 20, 20);
    // This is the overload that takes a control and a centring flag, where the other calls in this
    // test's neighbours pass a point.
    EXPECT_EQ(InputString(nullptr, &list, &name, 12, 1, "変数名の入力", owner.ctrl, 1), 1);
    EXPECT_FALSE(drv.TimedOut());
    EXPECT_EQ(title, "変数名の入力");
    EXPECT_EQ(shown, "変数１");
    // All of it is selected (an edit box that keeps wide characters counts 3, the ANSI one 6).
    EXPECT_EQ(sel.first, 0);
    EXPECT_TRUE(sel.second == 3 || sel.second == 6) << sel.second;
    EXPECT_EQ(name, "変数１");
}

TEST_F(InputDlgTest, TwelveCountedCharactersAreNeverExceededSingleOrDoubleByte)
{
    // Twelve characters but 24 bytes in a double-byte code page, so a limit counted in bytes would
    // already refuse this text.
    const std::string kTwelveWide = "あいうえおかきくけこさし";
    // Each paste goes over the current selection; what the edit holds afterwards.
    struct {
        const char* lpPaste;
        bool bSelectAll;
        std::string shown;
    } steps[] = {
        {"あいうえおかきくけこさし", true, kTwelveWide},    // 12 double-byte: taken
        {"x", false, kTwelveWide},                         // a 13th: undone
        {"あいうえおかきくけこさしす", true, kTwelveWide},  // 13 double-byte: undone
        {"abcdefghijklm", true, kTwelveWide},              // 13 single-byte: undone
        {"abcdefghijkl", true, "abcdefghijkl"},            // 12 single-byte: taken
        {"あ", false, "abcdefghijkl"},                     // a 13th, double-byte: undone
        {"abcdefあいうえおか", true, "abcdefあいうえおか"},  // 12 mixed: taken
    };
    std::string name = "abc";
    std::vector<std::string> shown;
    std::vector<cModalDriver::STEP> vSteps = {Focus};
    for (const auto& s : steps) {
        // The step keeps a reference to its table row, so the table must live until the dialog has
        // ended. Pasting and reading happen in one step, which means an excess must already be
        // undone when PasteInto returns.
        vSteps.push_back([&s, &shown](HWND h) {
            if (s.bSelectAll) SendDlgItemMessageA(h, IDC_INPUT_EDIT, EM_SETSEL, 0, -1);
            PasteInto(h, IDC_INPUT_EDIT, s.lpPaste);
            shown.push_back(ItemText(h, IDC_INPUT_EDIT));
        });
    }
    vSteps.push_back([](HWND h) { Click(h, IDC_INPUT_OK); });
    cModalDriver drv(StringDlg, vSteps, 80);
    EXPECT_EQ(InputString(nullptr, &list, &name, 12, 1, "変数名の入力", 100, 100), 1);
    EXPECT_FALSE(drv.TimedOut());
    // The results are matched with the table by index, so a run that broke off early must stop
    // here.
    ASSERT_EQ(shown.size(), std::size(steps));
    for (size_t i = 0; i < shown.size(); i++) EXPECT_EQ(shown[i], steps[i].shown) << "paste " << i;
    // Six single-byte and six double-byte characters make 12 characters in 18 bytes, and OK stores
    // them uncut.
    EXPECT_EQ(name, "abcdefあいうえおか");
}

// With the counting argument 0, the 12 is a number of bytes. Eight double-byte characters (16
// bytes) are cut to six, and "abc" with six more (15 bytes) to "abc" with four, which is 11 bytes:
// a fifth would need bytes 12 and 13.
TEST_F(InputDlgTest, WithoutCountingTheStoredTextIsLimitedInBytes)
{
    struct {
        const char* lpPaste;
        const char* lpStored;
    } cases[] = {{"abcdefghijklmnop", "abcdefghijkl"},
                 {"あいうえおかきく", "あいうえおか"},
                 {"abcあいうえおか", "abcあいうえ"}};  // never half a character
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lpPaste);
        std::string name;
        cModalDriver drv(StringDlg, {Focus, [&](HWND h) { PasteInto(h, IDC_INPUT_EDIT, c.lpPaste); },
                                     [](HWND h) { Click(h, IDC_INPUT_OK); }});
        EXPECT_EQ(InputString(nullptr, &list, &name, 12, 0, "name", 100, 100), 1);
        EXPECT_FALSE(drv.TimedOut());
        EXPECT_EQ(name, c.lpStored);
    }
}

TEST_F(InputDlgTest, PlacementKeepsTheDialogInsideTheWorkArea)
{
    const RECT work = WorkArea();
    // Only 20 pixels remain to the right of and below this control's corner, so a dialog placed
    // there has to be moved back in both directions. The next one is near the right edge only, and
    // its top of 150 must survive the move.
    OWNERCTRL corner(work.right - 20, work.bottom - 20, 10, 10);
    OWNERCTRL rightEdge(work.right - 30, 150, 10, 10);
    OWNERCTRL middle(300, 200, 100, 40);
    struct {
        const char* lpName;
        bool bValue;
        const cCtrl* lpCtrl;  // null: at the point
        // Does double duty: the centring flag when there is a control, the x coordinate when there
        // is none. nY counts only for a point.
        int32_t bCenterOrX, nY;
        std::function<void(const RECT& rc, const RECT& client)> fnCheck;
    } cases[] = {
        {"value on a control in the work area's corner", true, &corner.ctrl, 0, 0,
         [&](const RECT& rc, const RECT&) {
             EXPECT_EQ(rc.right, work.right);
             EXPECT_EQ(rc.bottom, work.bottom);
         }},
        {"string on a control at the right edge", false, &rightEdge.ctrl, 0, 0,
         [&](const RECT& rc, const RECT&) {
             EXPECT_EQ(rc.right, work.right);
             EXPECT_EQ(rc.top, 150);
         }},
        {"string at a negative point", false, nullptr, -50, -40,
         [](const RECT& rc, const RECT&) {
             EXPECT_EQ(rc.left, 0);
             EXPECT_EQ(rc.top, 0);
         }},
        {"value at a point", true, nullptr, 120, 80,
         [](const RECT& rc, const RECT&) {
             EXPECT_EQ(rc.left, 120);
             EXPECT_EQ(rc.top, 80);
         }},
        {"value centred on a control", true, &middle.ctrl, 1, 0,
         [](const RECT& rc, const RECT& client) {
             // The centring goes by the client size, not the window size with its frame and
             // caption. For this control the centre is 350, 220, and half the client width and
             // height are taken off it; a client rectangle starts at 0, so right and bottom are
             // its width and height.
             EXPECT_EQ(rc.left, 300 + 100 / 2 - client.right / 2);
             EXPECT_EQ(rc.top, 200 + 40 / 2 - client.bottom / 2);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lpName);
        RECT rc = {}, client = {};
        cModalDriver drv(c.bValue ? OpenWnd<cInputValueDlg> : StringDlg, {[&](HWND h) {
                                                              // Both rectangles are taken while the dialog is
                                                              // open, as the window is gone once the input call
                                                              // returns; fnCheck then works on the copies.
                                                              GetWindowRect(h, &rc);
                                                              GetClientRect(h, &client);
                                                          },
                                                          [](HWND h) { Click(h, IDC_INPUT_CANCEL); }});
        int32_t nValue = 5;
        std::string text = "t";
        int nResult;
        if (c.bValue)
            nResult = c.lpCtrl ? InputValue(nullptr, &list, &nValue, 1, 99, "データ数", *c.lpCtrl, c.bCenterOrX)
                               : InputValue(nullptr, &list, &nValue, 1, 99, "データ数", c.bCenterOrX, c.nY);
        else
            nResult = c.lpCtrl ? InputString(nullptr, &list, &text, 12, 1, "name", *c.lpCtrl, c.bCenterOrX)
                               : InputString(nullptr, &list, &text, 12, 1, "name", c.bCenterOrX, c.nY);
        EXPECT_EQ(nResult, 0);
        EXPECT_FALSE(drv.TimedOut());
        c.fnCheck(rc, client);
    }
}

TEST_F(InputDlgTest, AWindowTheSystemCannotCreateReturnsMinusOneAndLeavesTheVariable)
{
    // The dialogs load their templates from the main window's module: one without them.
    HWND hForeign = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                    GetModuleHandleA("kernel32.dll"), nullptr);
    ASSERT_NE(hForeign, nullptr);
    g_hMainWnd = hForeign;  // the recorder puts the old one back
    int32_t nValue = 1500;
    std::string name = "abc";
    // No driver is needed, since no modal loop starts. The result -1 keeps a failed creation apart
    // from 0 for a cancelled dialog and 1 for OK.
    EXPECT_EQ(InputValue(nullptr, &list, &nValue, 1, 999, "データ数", 100, 100), -1);
    EXPECT_EQ(InputString(nullptr, &list, &name, 12, 1, "変数名の入力", 100, 100), -1);
    // The value is not even brought into the range 1 to 999 when the dialog fails to open.
    EXPECT_EQ(nValue, 1500);
    EXPECT_EQ(name, "abc");
    EXPECT_TRUE(hooks.boxes.empty());
    // Destroyed only after both calls, because they find the module through this window's handle.
    DestroyWindow(hForeign);
}

}  // namespace
