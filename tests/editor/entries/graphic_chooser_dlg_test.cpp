// The graphic chooser on its template of editor.rc over five one-colour sheets of the test's own
// (in the Editor's chip surfaces), run through its two entry functions and driven from a timer
// inside its modal loop by the real mouse: what a click chooses, what the close box and a click
// off the sheet leave, and the picture read back from the screen with the frame following the
// pointer.
#include "base/ui/wnd_list.h"
#include "editor/entries/graphic_chooser_dlg.h"
#include "editor/entries/graphic_chooser_rules.h"
#include "editor/shell/chip_draw.h"
#include "editor/shell/chip_surfaces.h"
#include "editor/shell/editor_globals.h"
#include "tests/editor/shell/dlg_template.h"
#include "tests/editor/shell/main/real_input.h"
#include "tests/editor/shell/modal_driver.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);

// The colour of sheet s: dark, distinct, never white.
COLORREF SheetColor(int32_t nSheet) { return RGB(40 + 30 * nSheet, 90, 160 - 20 * nSheet); }

HWND ChooserDlg()
{
    const cGraphicDlg* d = cGraphicDlg::s_lpInstance;
    return d && d->m_bInitialized ? d->m_hWnd : nullptr;
}

POINT ScreenOf(HWND hDlg, int x, int y)
{
    POINT pt = {x, y};
    ClientToScreen(hDlg, &pt);
    return pt;
}

// Real mouse input at a point of the dialog's client area.
void ClickAt(HWND hDlg, int x, int y)
{
    const POINT pt = ScreenOf(hDlg, x, y);
    Click(pt.x, pt.y, false);
}

void PointAt(HWND hDlg, int x, int y)
{
    const POINT pt = ScreenOf(hDlg, x, y);
    MoveTo(pt.x, pt.y);
    PumpFor(100);
}

// Waits (up to 3 s on a quiet machine) until the dialog shows and is the window under the middle of
// its sheet, so that real input reaches it.
void WaitShown(HWND hDlg)
{
    WaitFor("the chooser to show under the pointer", [&] {
        HWND hHit = WindowFromPoint(ScreenOf(hDlg, 128, 240));
        return IsWindowVisible(hDlg) && (hHit == hDlg || GetParent(hHit) == hDlg);
    }, 3000);
    PumpFor(100);
}

// The client area as the screen shows it: copied from the window's device context.
class cCapture {
public:
    explicit cCapture(HWND hDlg)
    {
        RECT rc = {};
        GetClientRect(hDlg, &rc);
        m_nWidth = rc.right;
        m_nHeight = rc.bottom;
        BITMAPINFO bi = {};
        bi.bmiHeader.biSize = sizeof bi.bmiHeader;
        bi.bmiHeader.biWidth = m_nWidth;
        bi.bmiHeader.biHeight = -m_nHeight;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        void* lpBits = nullptr;
        HDC hWndDC = GetDC(hDlg);
        HDC hMemDC = CreateCompatibleDC(hWndDC);
        HBITMAP hBitmap = CreateDIBSection(hWndDC, &bi, DIB_RGB_COLORS, &lpBits, nullptr, 0);
        if (hBitmap && lpBits) {
            HGDIOBJ hOld = SelectObject(hMemDC, hBitmap);
            BitBlt(hMemDC, 0, 0, m_nWidth, m_nHeight, hWndDC, 0, 0, SRCCOPY);
            GdiFlush();
            const uint32_t* p = static_cast<const uint32_t*>(lpBits);
            m_vPixels.assign(p, p + static_cast<size_t>(m_nWidth) * static_cast<size_t>(m_nHeight));
            SelectObject(hMemDC, hOld);
            DeleteObject(hBitmap);
        }
        DeleteDC(hMemDC);
        ReleaseDC(hDlg, hWndDC);
    }

    // As COLORREF (red in the low byte); black off the capture.
    COLORREF Pixel(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight || m_vPixels.empty()) return 0;
        const uint32_t n = m_vPixels[static_cast<size_t>(y) * static_cast<size_t>(m_nWidth) + static_cast<size_t>(x)];
        return RGB((n >> 16) & 0xFF, (n >> 8) & 0xFF, n & 0xFF);
    }

private:
    int m_nWidth = 0, m_nHeight = 0;
    std::vector<uint32_t> m_vPixels;
};

// The dots of a cell's frame as the palette's selection draws it: the edge lines of its square and
// the dot outside each; and dots of the square that only the sheet covers.
std::vector<POINT> FrameDots(int32_t nCell)
{
    int32_t x = 0, y = 0;
    GraphicCellCorner(nCell, x, y);
    return {{x, y + 16}, {x - 1, y + 16}, {x + 31, y + 16}, {x + 32, y + 16},
            {x + 16, y}, {x + 16, y - 1}, {x + 16, y + 31}, {x + 16, y + 32}};
}

std::vector<POINT> InnerDots(int32_t nCell)
{
    int32_t x = 0, y = 0;
    GraphicCellCorner(nCell, x, y);
    return {{x + 1, y + 16}, {x + 30, y + 16}, {x + 16, y + 1}, {x + 16, y + 30}, {x + 16, y + 16}};
}

// A click whose press and release are queued together: the system tracks a press on the close box
// in a loop of its own until the release arrives, which a release sent after pumping never would.
void QueuedClick(POINT pt)
{
    WaitOutDoubleClick();
    INPUT in[3] = {};
    for (INPUT& e : in) e.type = INPUT_MOUSE;
    in[0].mi.dx = MulDiv(pt.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
    in[0].mi.dy = MulDiv(pt.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    in[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    in[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    in[2].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(3, in, sizeof(INPUT));
    LastClickTick() = GetTickCount();
    PumpFor(200);
}

// The close box: the point of the caption row that the window reports as HTCLOSE.
bool FindCloseBox(HWND hDlg, POINT& pt)
{
    RECT rcWnd = {};
    GetWindowRect(hDlg, &rcWnd);
    const POINT client = ScreenOf(hDlg, 0, 0);
    const int y = (rcWnd.top + client.y) / 2;
    for (int x = rcWnd.right - 1; x > rcWnd.left; x--) {
        if (SendMessageA(hDlg, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTCLOSE) {
            // The middle of the box along the row.
            int x0 = x;
            while (x0 > rcWnd.left && SendMessageA(hDlg, WM_NCHITTEST, 0, MAKELPARAM(x0 - 1, y)) == HTCLOSE) x0--;
            pt = {(x + x0) / 2, y};
            return true;
        }
    }
    return false;
}

// A control of some other window for the chooser to open beside.
struct OWNERCTRL {
    HWND hWnd;
    OWNERCTRL()
    {
        hWnd = CreateWindowExA(WS_EX_TOOLWINDOW, "STATIC", "", WS_POPUP, 40, 40, 24, 20, nullptr, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
    }
    ~OWNERCTRL() { DestroyWindow(hWnd); }
};

class GraphicChooserTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetMouseLatches();
        for (int32_t s = 0; s < GRAPHIC_SHEET_COUNT; s++) {
            cGdiSurface& sheet = g_ChipSurface[GraphicSheetSurface(s)];
            sheet.Release();
            ASSERT_TRUE(sheet.Create(CHIP_SHEET_WIDTH, CHIP_SHEET_HEIGHT, 32, 0));
            const COLORREF c = SheetColor(s);
            sheet.FillRGB(GetBValue(c), GetGValue(c), GetRValue(c));
        }
        // Start with the pointer away from where the chooser opens.
        MoveTo(GetSystemMetrics(SM_CXSCREEN) - 5, GetSystemMetrics(SM_CYSCREEN) - 5);
    }
    void TearDown() override
    {
        for (cGdiSurface& s : g_ChipSurface) s.Release();
        // Every entry point deletes its object again.
        EXPECT_EQ(cGraphicDlg::s_lpInstance, nullptr);
    }

    // One run of the chooser with a single step of real input inside its modal loop (a step that
    // pumps messages is never entered again by the next tick, since there is none).
    template <class RUN>
    int Run(const std::function<void(HWND)>& step, RUN run, bool* lpTimedOut = nullptr)
    {
        cModalDriver drv(ChooserDlg, {[step](HWND h) {
                                           SetForegroundWindow(h);
                                           WaitShown(h);
                                           step(h);
                                       }},
                         150, 20000);
        const int nResult = run();
        if (lpTimedOut) *lpTimedOut = drv.TimedOut();
        EXPECT_FALSE(drv.TimedOut());
        EXPECT_EQ(drv.Left(), 0u);
        return nResult;
    }

    cHookRecorder hooks;  // no box ever shows
    OWNERCTRL owner;
};

TEST_F(GraphicChooserTest, TheTemplateHoldsOnlyThePicture)
{
    const DLGINFO t = ReadDialogTemplate(IDD_GRAPHIC);
    ASSERT_TRUE(t.bFound);
    EXPECT_EQ(t.title, L"グラフィック");
    EXPECT_EQ(t.items.size(), 1u);
    ExpectDialogItems(t, {{IDC_GRAPHIC_PICTURE, L"Static", L""}});
}

TEST_F(GraphicChooserTest, AClickChoosesTheCellOfTheSheetOfTheGraphicKind)
{
    struct Case {
        int32_t nKind;
        int x, y;
        int16_t nCell;
        int32_t nSheet;
    };
    const Case cases[] = {
        {CHIP_KIND_CHARA, 70, 140, 34, GRAPHIC_SHEET_CHARA},  // third column, fifth row
        {CHIP_KIND_BLOCK, 5, 5, 0, GRAPHIC_SHEET_BLOCK},
        {CHIP_KIND_ITEM, 250, 474, 119, GRAPHIC_SHEET_ITEM},
        {CHIP_KIND_SHOT, 40, 3, 15, GRAPHIC_SHEET_SHOT},
        {9, 200, 100, 93, GRAPHIC_SHEET_BLOCK},  // an unknown kind shows the blocks
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.nKind);
        int16_t nValue = -7;
        COLORREF shown = 0;
        int32_t nSheet = -1;
        RECT rcClient = {};
        const int nResult = Run(
            [&](HWND h) {
                nSheet = cGraphicDlg::s_lpInstance->Sheet();
                GetClientRect(h, &rcClient);
                PointAt(h, 128, 240);
                shown = cCapture(h).Pixel(3, 200);
                ClickAt(h, c.x, c.y);
            },
            [&] { return SelectGraphic(&nValue, c.nKind, nullptr, owner.hWnd); });
        EXPECT_EQ(nResult, 1);
        EXPECT_EQ(nValue, c.nCell);
        EXPECT_EQ(nSheet, c.nSheet);
        EXPECT_EQ(shown, SheetColor(c.nSheet));
        EXPECT_EQ(rcClient.right, CHIP_SHEET_WIDTH);
        EXPECT_EQ(rcClient.bottom, CHIP_SHEET_HEIGHT);
    }
}

TEST_F(GraphicChooserTest, TheCloseBoxEndsWithZeroAndLeavesTheValue)
{
    int16_t nValue = 77;
    bool bFound = false;
    const int nResult = Run(
        [&](HWND h) {
            POINT pt = {};
            bFound = FindCloseBox(h, pt);
            if (bFound)
                QueuedClick(pt);
            else
                PostMessageA(h, WM_CLOSE, 0, 0);
        },
        [&] { return RunGraphicChooser(&nValue, GRAPHIC_SHEET_MARK, nullptr, owner.hWnd); });
    EXPECT_TRUE(bFound);
    EXPECT_EQ(nResult, 0);
    EXPECT_EQ(nValue, 77);
}

TEST_F(GraphicChooserTest, TheSpecialBitmapOpensNothing)
{
    int16_t nValue = 12;
    bool bOpened = false;
    cModalDriver drv(ChooserDlg, {[&](HWND h) {
                                      bOpened = true;
                                      PostMessageA(h, WM_CLOSE, 0, 0);
                                  }},
                     50, 3000);
    EXPECT_EQ(SelectGraphic(&nValue, CHIP_KIND_CHARA_EXC, nullptr, owner.hWnd), 0);
    EXPECT_FALSE(bOpened);
    EXPECT_EQ(nValue, 12);
}

TEST_F(GraphicChooserTest, ClicksOffTheSheetChooseNothing)
{
    int16_t nValue = 55;
    RECT rcClient = {}, rcPicture = {};
    bool bOpenAfterBorder = false, bOpenAfterOutside = false;
    int16_t nAfterClicks = 0;
    const int nResult = Run(
        [&](HWND h) {
            // The client is the sheet: a real click can miss it only on the window's border.
            GetClientRect(h, &rcClient);
            HWND hPicture = GetDlgItem(h, IDC_GRAPHIC_PICTURE);
            GetWindowRect(hPicture, &rcPicture);
            MapWindowPoints(nullptr, h, reinterpret_cast<POINT*>(&rcPicture), 2);
            ClickAt(h, -1, 140);
            ClickAt(h, 140, 480);
            bOpenAfterBorder = ChooserDlg() == h;
            // Clicks beside the sheet as a larger client would report them.
            for (POINT pt : {POINT{300, 20}, POINT{-3, 50}, POINT{100, 481}, POINT{256, 0}})
                SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
            PumpFor(100);
            bOpenAfterOutside = ChooserDlg() == h;
            nAfterClicks = nValue;
            ClickAt(h, 70, 140);
        },
        [&] { return RunGraphicChooser(&nValue, GRAPHIC_SHEET_BLOCK, nullptr, owner.hWnd); });
    EXPECT_EQ(rcClient.right, CHIP_SHEET_WIDTH);
    EXPECT_EQ(rcClient.bottom, CHIP_SHEET_HEIGHT);
    EXPECT_EQ(rcPicture.left, 0);
    EXPECT_EQ(rcPicture.top, 0);
    EXPECT_EQ(rcPicture.right, CHIP_SHEET_WIDTH);
    EXPECT_EQ(rcPicture.bottom, CHIP_SHEET_HEIGHT);
    EXPECT_TRUE(bOpenAfterBorder);
    EXPECT_TRUE(bOpenAfterOutside);
    EXPECT_EQ(nAfterClicks, 55);
    // The sheet still takes a click afterwards.
    EXPECT_EQ(nResult, 1);
    EXPECT_EQ(nValue, 34);
}

TEST_F(GraphicChooserTest, TheWhiteFrameFollowsThePointer)
{
    const int32_t nFirst = 34, nSecond = 85;  // (64, 128) and (160, 320): no dot in common
    const COLORREF sheet = SheetColor(GRAPHIC_SHEET_ITEM);
    struct SHOT {
        std::vector<COLORREF> first, firstInner, second, secondInner;
    };
    auto Take = [](HWND h, int32_t nA, int32_t nB) {
        const cCapture cap(h);
        SHOT s;
        for (POINT p : FrameDots(nA)) s.first.push_back(cap.Pixel(p.x, p.y));
        for (POINT p : InnerDots(nA)) s.firstInner.push_back(cap.Pixel(p.x, p.y));
        for (POINT p : FrameDots(nB)) s.second.push_back(cap.Pixel(p.x, p.y));
        for (POINT p : InnerDots(nB)) s.secondInner.push_back(cap.Pixel(p.x, p.y));
        return s;
    };
    SHOT onFirst, onSecond, away;
    int32_t nCellOnFirst = -2, nCellAway = -2;
    int16_t nValue = 3;
    const int nResult = Run(
        [&](HWND h) {
            PointAt(h, 80, 150);
            nCellOnFirst = cGraphicDlg::s_lpInstance->Cell();
            onFirst = Take(h, nFirst, nSecond);
            PointAt(h, 175, 335);
            onSecond = Take(h, nFirst, nSecond);
            // Off the window: no frame.
            RECT rc = {};
            GetWindowRect(h, &rc);
            MoveTo(rc.right + 40, rc.top + 60);
            // The pointer's leaving reaches the dialog when its thread gets to it.
            WaitFor("the chooser to see the pointer leave",
                    [] { return cGraphicDlg::s_lpInstance->Cell() == GRAPHIC_NO_CELL; }, 2000);
            PumpFor(100);
            nCellAway = cGraphicDlg::s_lpInstance->Cell();
            away = Take(h, nFirst, nSecond);
            PostMessageA(h, WM_CLOSE, 0, 0);
        },
        [&] { return RunGraphicChooser(&nValue, GRAPHIC_SHEET_ITEM, nullptr, owner.hWnd); });
    EXPECT_EQ(nResult, 0);
    EXPECT_EQ(nValue, 3);
    EXPECT_EQ(nCellOnFirst, nFirst);
    EXPECT_EQ(nCellAway, GRAPHIC_NO_CELL);
    const std::vector<COLORREF> white(FrameDots(0).size(), kWhite), plainFrame(FrameDots(0).size(), sheet),
        plainInner(InnerDots(0).size(), sheet);
    // Over the first cell: its frame is white, the second cell shows only the sheet.
    EXPECT_EQ(onFirst.first, white);
    EXPECT_EQ(onFirst.firstInner, plainInner);
    EXPECT_EQ(onFirst.second, plainFrame);
    EXPECT_EQ(onFirst.secondInner, plainInner);
    // The frame moved with the pointer.
    EXPECT_EQ(onSecond.first, plainFrame);
    EXPECT_EQ(onSecond.second, white);
    EXPECT_EQ(onSecond.secondInner, plainInner);
    // And went when the pointer left the window.
    EXPECT_EQ(away.first, plainFrame);
    EXPECT_EQ(away.second, plainFrame);
}

}  // namespace
