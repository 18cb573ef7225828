// The editor windows' bars made on a hidden test frame: the toolbar from a button table, whose rows
// of one image strip share one strip however their file names are spelt in memory, and the one-part
// status bar with its text.
#include "editor/controls/window_bars.h"

#include "tests/base/ui/ui_test_support.h"
#include "tests/support/bmp_build.h"
#include "tests/support/test_support.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

const DWORD kFrameStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

struct WindowBarsTest : ::testing::Test {
    void SetUp() override
    {
        INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_BAR_CLASSES | ICC_WIN95_CLASSES};
        InitCommonControlsEx(&icc);
        frame.Init(0, nullptr, &list);
        frame.SetGeometry(300, 200, 100, 80, 2000, 1500, kFrameStyle, 0, 1, 1, 0, 0);
        ASSERT_NE(frame.CreateTestWindow(kFrameStyle, 100, 100), nullptr);  // kept hidden
        frame.m_hInstance = GetModuleHandleA(nullptr);
    }
    void TearDown() override { Pump(20); }

    // A strip file of nCount 16x15 images in the temporary folder.
    std::string Strip(const char* lpName, int32_t nCount)
    {
        BMPBUILD bmp;
        bmp.nWidth = nCount * 16;
        bmp.nHeight = 15;
        WriteFileBytes(dir / lpName, BuildBmp(bmp));
        return dir / lpName;
    }

    TBBUTTON ButtonAt(int nIndex) const
    {
        TBBUTTON tb = {};
        SendMessageA(frame.m_hToolbar, TB_GETBUTTON, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(&tb));
        return tb;
    }

    cWndList list;
    cTestFrame frame;
    cTempDir dir;
};

TEST_F(WindowBarsTest, ToolbarHoldsTheTableInOrderWithOneStripPerRun)
{
    const std::string pens = Strip("pens.bmp", 2), modes = Strip("modes.bmp", 2);
    const std::string pensAgain = pens;  // the same file under another pointer
    const TOOLROW rows[] = {
        {nullptr, STD_FILESAVE, 301, BTNS_BUTTON, "保存"},
        kToolSeparator,
        {pens.c_str(), 0, 302, BTNS_CHECKGROUP, "普通"},
        {pensAgain.c_str(), 1, 303, BTNS_CHECKGROUP, "直線"},
        kToolSeparator,
        {modes.c_str(), 0, 304, BTNS_BUTTON, "メニュー"},
        {modes.c_str(), 1, 305, BTNS_BUTTON, nullptr},
    };
    HWND hBar = MakeFlatToolbar(frame, 122, rows);
    ASSERT_NE(hBar, nullptr);
    EXPECT_EQ(frame.m_hToolbar, hBar);
    EXPECT_EQ(GetDlgCtrlID(hBar), 122);
    EXPECT_EQ(GetParent(hBar), frame.m_hWnd);
    const LONG_PTR nStyle = GetWindowLongPtrA(hBar, GWL_STYLE);
    EXPECT_TRUE((nStyle & TBSTYLE_FLAT) && (nStyle & TBSTYLE_TOOLTIPS) && (nStyle & WS_VISIBLE));

    ASSERT_EQ(SendMessageA(hBar, TB_BUTTONCOUNT, 0, 0), 7);
    const int kCommands[] = {301, 0, 302, 303, 0, 304, 305};
    const BYTE kStyles[] = {BTNS_BUTTON, BTNS_SEP, BTNS_CHECKGROUP, BTNS_CHECKGROUP,
                            BTNS_SEP, BTNS_BUTTON, BTNS_BUTTON};
    for (int i = 0; i < 7; i++) {
        SCOPED_TRACE(i);
        const TBBUTTON tb = ButtonAt(i);
        EXPECT_EQ(tb.idCommand, kCommands[i]);
        EXPECT_EQ(tb.fsStyle, kStyles[i]);
        // Every button but a separator starts enabled (and none starts checked).
        EXPECT_EQ(tb.fsState, kStyles[i] == BTNS_SEP ? 0 : TBSTATE_ENABLED);
    }
    // The two rows of a strip index one strip: their images stand side by side after the standard
    // images; the next strip comes after them.
    EXPECT_EQ(ButtonAt(3).iBitmap, ButtonAt(2).iBitmap + 1);
    EXPECT_GT(ButtonAt(2).iBitmap, ButtonAt(0).iBitmap);
    EXPECT_EQ(ButtonAt(5).iBitmap, ButtonAt(3).iBitmap + 1);
    EXPECT_EQ(ButtonAt(6).iBitmap, ButtonAt(5).iBitmap + 1);

    std::vector<std::string> tips = ToolTipsOf(frame.m_hWnd);
    std::sort(tips.begin(), tips.end());
    std::vector<std::string> expect = {"保存", "普通", "直線", "メニュー"};
    std::sort(expect.begin(), expect.end());
    EXPECT_EQ(tips, expect);
}

TEST_F(WindowBarsTest, StatusBarShowsItsSimplePartOnly)
{
    struct CASE {
        const char* lpText;
        const char* lpExpect;
    } const kCases[] = {{nullptr, ""}, {"DLG_PLT", "DLG_PLT"}};
    int nHeight = 220;
    for (const CASE& c : kCases) {
        SCOPED_TRACE(c.lpExpect);
        HWND hBar = c.lpText ? MakeSimpleStatusBar(frame, 1010, c.lpText) : MakeSimpleStatusBar(frame, 1010);
        ASSERT_NE(hBar, nullptr);
        EXPECT_EQ(frame.m_hStatusBar, hBar);
        EXPECT_EQ(GetDlgCtrlID(hBar), 1010);
        EXPECT_TRUE(SendMessageA(hBar, SB_ISSIMPLE, 0, 0));
        const LONG_PTR nStyle = GetWindowLongPtrA(hBar, GWL_STYLE);
        EXPECT_TRUE((nStyle & SBARS_SIZEGRIP) && (nStyle & CCS_NOPARENTALIGN) && (nStyle & CCS_NORESIZE));
        char sz[32] = {};
        GetWindowTextA(hBar, sz, sizeof sz);
        EXPECT_STREQ(sz, c.lpExpect);
        SetSimpleStatusText(frame, "X:3 Y:4");
        SendMessageA(hBar, SB_GETTEXTA, 0, reinterpret_cast<LPARAM>(sz));
        EXPECT_STREQ(sz, "X:3 Y:4");
        // The window's layout places the bar along its client bottom (at a size change).
        frame.SetClientSize(320, nHeight += 20);
        Pump(20);
        RECT rc;
        GetWindowRect(hBar, &rc);
        MapWindowPoints(nullptr, frame.m_hWnd, reinterpret_cast<POINT*>(&rc), 2);
        RECT client;
        ::GetClientRect(frame.m_hWnd, &client);
        EXPECT_EQ(rc.bottom, client.bottom);
        DestroyWindow(hBar);
        frame.m_hStatusBar = nullptr;
    }
    SetSimpleStatusText(frame, "no bar");  // a window without a status bar ignores the text
}

}  // namespace
