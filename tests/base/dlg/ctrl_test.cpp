// The control base and the simple controls on a real dialog: positions inside the owner's client
// area, hit tests, texts, descriptors by id word, missing items, copies, and the picture control's
// surfaces.
#include "tests/base/dlg/dlg_test_support.h"
#include "tests/support/test_support.h"

namespace {

// Each test gets its own real dialog, built from the same template and destroyed again afterwards,
// so a control that one test moves, disables or renames is back in its template state for the
// next.
struct CtrlTest : ::testing::Test {
    cHookRecorder rec;
    cTestDlg dlg{100, 100, IDD_TEST_CTRLS, nullptr, WNDKIND_MODELESS, nullptr};
    void SetUp() override
    {
        dlg.Create(0, 1);
        // A fatal assertion in SetUp keeps the test body from running, so the tests can use the
        // dialog's handle without checking it.
        ASSERT_NE(dlg.m_hWnd, nullptr);
    }
    // The window is destroyed directly because the dialog was given no registry; Destroy() shows
    // an error box for a dialog it does not find registered.
    void TearDown() override { DestroyWindow(dlg.m_hWnd); }
    static void TearDownTestSuite() { UnhookAll(); }
};

TEST_F(CtrlTest, TheClientPositionIsInsideTheFrameAndCaption)
{
    // Without a caption and frame the window's and the client area's origins would coincide, and a
    // position measured from the wrong one would still pass.
    ASSERT_NE(dlg.m_nExtTop, 0);  // the dialog has a caption and a frame
    cCtrlStatic text;
    text.Attach(&dlg, IDC_STATIC_TEXT);
    ASSERT_NE(text.m_hWnd, nullptr);
    text.SetPos(10, 20);
    EXPECT_EQ(text.m_nClientX, 10);
    EXPECT_EQ(text.m_nClientY, 20);
    RECT rc;
    GetWindowRect(text.m_hWnd, &rc);
    EXPECT_EQ(text.m_nScreenX, rc.left);
    EXPECT_EQ(text.m_nScreenY, rc.top);
    // Windows converts the real corner back to client coordinates, which checks the placement
    // independently of the control's own fields.
    POINT pt = {rc.left, rc.top};
    ScreenToClient(dlg.m_hWnd, &pt);
    EXPECT_EQ(pt.x, 10);
    EXPECT_EQ(pt.y, 20);

    // Resize keeps the place.
    text.Resize(33, 12);
    GetWindowRect(text.m_hWnd, &rc);
    EXPECT_EQ(rc.right - rc.left, 33);
    EXPECT_EQ(rc.bottom - rc.top, 12);
    EXPECT_EQ(text.m_nClientX, 10);
    pt = {rc.left, rc.top};
    ScreenToClient(dlg.m_hWnd, &pt);
    EXPECT_EQ(pt.x, 10);
    EXPECT_EQ(pt.y, 20);
}

// The right and bottom edges count as hits, unlike with PtInRect. For a button from x = 10 to x =
// 60, both 10 and 60 hit while 9 and 61 miss, so 51 columns respond.
TEST_F(CtrlTest, HitTestCountsAllFourEdges)
{
    cCtrlButton button;
    button.Attach(&dlg, IDC_BUTTON);
    RECT rc;
    GetWindowRect(button.m_hWnd, &rc);
    struct {
        POINT pt;
        bool bIn;
    } cases[] = {
        {{rc.left, rc.top}, true},           {{rc.right, rc.bottom}, true},     {{rc.right, rc.top}, true},
        {{rc.left, rc.bottom}, true},        {{rc.left - 1, rc.top}, false},    {{rc.right + 1, rc.top}, false},
        {{rc.left, rc.top - 1}, false},      {{rc.left, rc.bottom + 1}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(button.HitTest(c.pt), c.bIn) << c.pt.x << "," << c.pt.y;
}

TEST_F(CtrlTest, TextsAreAppendedAndBounded)
{
    cCtrlStatic text;
    text.Attach(&dlg, IDC_STATIC_TEXT);
    std::string s;
    text.GetText(s);
    EXPECT_EQ(s, "caption");
    text.AppendTextF(" (%d,%d)", 16, 16);
    // The second append must add to the text left by the first, so the caption ends with the pair
    // twice.
    text.AppendTextF(" (%d,%d)", 16, 16);
    text.GetText(s);
    EXPECT_EQ(s, "caption (16,16) (16,16)");

    // Reads are cut to 1023 bytes; the item helpers keep their limit.
    std::string longText(3000, 'x');
    text.SetText(longText.c_str());
    text.GetText(s);
    EXPECT_EQ(s.size(), 1023u);
    // The limit includes the terminating zero, so 4 leaves three characters.
    GetDlgItemString(dlg.m_hWnd, IDC_STATIC_TEXT, s, 4);
    EXPECT_EQ(s, "xxx");
    // All 3000 bytes come back, so the 1023 above is a limit of GetText and not of what the window
    // stores.
    GetDlgItemString(dlg.m_hWnd, IDC_STATIC_TEXT, s, 100000);
    EXPECT_EQ(s.size(), 3000u);
    text.SetDlgItemString("");
    text.GetText(s);
    EXPECT_EQ(s, "");
    SetDlgItemString(dlg.m_hWnd, IDC_STATIC_TEXT, "新しい");
    text.GetText(s);
    EXPECT_EQ(s, "新しい");
}

TEST_F(CtrlTest, AnIdWordBindsByItsLowerBitsAndAMissingItemIsHarmless)
{
    cCtrlButton button;
    // Only the low 16 bits name the item; the 0xABCD in the high word must appear neither in the
    // lookup nor in m_nId.
    button.Attach(&dlg, 0xABCD0000u | IDC_BUTTON);
    EXPECT_EQ(button.m_nId, IDC_BUTTON);
    EXPECT_EQ(button.m_hWnd, GetDlgItem(dlg.m_hWnd, IDC_BUTTON));
    EXPECT_EQ(button.m_lpOwner, &dlg);
    EXPECT_EQ(button.m_nType, CTRL_BUTTON);

    button.Enable(0);
    EXPECT_FALSE(button.IsEnabled());
    EXPECT_TRUE(button.HasStyle(WS_DISABLED | WS_CHILD));
    button.Enable(1);
    EXPECT_TRUE(button.IsEnabled());
    button.Show(0);
    EXPECT_FALSE(IsWindowVisible(button.m_hWnd));
    button.RemoveStyle(WS_TABSTOP);
    EXPECT_FALSE(button.HasStyle(WS_TABSTOP));

    cCtrlStatic missing;
    // The dialog has no item 4242, so the handle stays null and each call below has to cope with
    // that.
    missing.Attach(&dlg, 4242);
    EXPECT_EQ(missing.m_hWnd, nullptr);
    missing.Resize(10, 10);
    missing.SetText("x");
    missing.Show(1);
    // The old content shows that GetText empties the string when there is no window, instead of
    // leaving it untouched.
    std::string s = "old";
    missing.GetText(s);
    EXPECT_EQ(s, "");
    EXPECT_FALSE(missing.HitTest(POINT{0, 0}));
    EXPECT_FALSE(missing.IsEnabled() && missing.HasStyle(WS_VISIBLE));
}

TEST_F(CtrlTest, ACopySharesEverythingAnAssignmentOnlyTheWindowAndId)
{
    cProbeCtrl source(CTRL_LIST, nullptr);
    source.Attach(&dlg, IDC_LIST);
    source.m_bBusy = 1;
    cProbeCtrl copy(source);
    EXPECT_EQ(copy.m_hWnd, source.m_hWnd);
    EXPECT_EQ(copy.m_lpOwner, &dlg);
    EXPECT_EQ(copy.m_nType, CTRL_LIST);
    EXPECT_EQ(copy.m_nClientX, source.m_nClientX);
    EXPECT_EQ(copy.m_bBusy, 1);

    // The target differs from the source in type, position and busy flag and has no owner, so any
    // member the assignment wrongly carried over would show.
    cProbeCtrl target(CTRL_COMBO, nullptr);
    target.m_nClientX = 77;
    // The cast selects the assignment of the base class cCtrl, not the one of cProbeCtrl.
    static_cast<cCtrl&>(target) = source;
    EXPECT_EQ(target.m_hWnd, source.m_hWnd);
    EXPECT_EQ(target.m_nId, IDC_LIST);
    EXPECT_EQ(target.m_lpOwner, nullptr);
    EXPECT_EQ(target.m_hOwnerWnd, nullptr);
    EXPECT_EQ(target.m_nType, CTRL_COMBO);
    EXPECT_EQ(target.m_nClientX, 77);
    EXPECT_EQ(target.m_bBusy, 0);
}

TEST_F(CtrlTest, APictureShrinksInPlaceAndGetsAWhiteDrawingSurface)
{
    HWND hItem = GetDlgItem(dlg.m_hWnd, IDC_PICTURE);
    RECT before;
    GetWindowRect(hItem, &before);
    // The item must start out larger than 32 x 32, or the shrinking could not be observed.
    ASSERT_GT(before.right - before.left, 32);
    ASSERT_GT(before.bottom - before.top, 32);

    cCtrlBitmap pic;
    BITMAPDATA data;
    data.Set(IDC_PICTURE, 32, 32);
    pic.Attach(&dlg, data);
    RECT after;
    GetWindowRect(hItem, &after);
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.top, before.top);
    EXPECT_EQ(after.right - after.left, 32);
    EXPECT_EQ(after.bottom - after.top, 32);
    EXPECT_EQ(pic.m_gsDraw.m_nWidth, 32);
    EXPECT_EQ(pic.m_gsDraw.m_nHeight, 32);
    EXPECT_EQ(pic.m_gsDraw.m_Info.bmBitsPixel, 32);
    ASSERT_NE(pic.m_gsDraw.m_lpBits, nullptr);
    EXPECT_EQ(pic.m_gsDraw.m_lpBits[0], 0xFF);
    // At 4 bytes a pixel a row takes 128 bytes, so the last row starts at 3968, its last pixel at
    // 4092, and this is that pixel's third byte, 4094 of 4096. Together with byte 0 it shows that
    // the white reaches both ends of the surface.
    EXPECT_EQ(pic.m_gsDraw.m_lpBits[32 * 4 * 31 + 4 * 31 + 2], 0xFF);
    ASSERT_NE(pic.m_gsWindow.m_hDC, nullptr);
    EXPECT_EQ(WindowFromDC(pic.m_gsWindow.m_hDC), hItem);
    EXPECT_EQ(pic.m_gsWindow.m_hBitmap, nullptr);  // the window surface holds nothing of its own

    // Attached again without a size: the drawing size is the item's client size, and the window
    // surface holds one context of the item.
    data.Set(IDC_PICTURE, 0, 0);
    pic.Attach(&dlg, data);
    RECT rcClient;
    GetClientRect(hItem, &rcClient);
    EXPECT_EQ(pic.m_gsDraw.m_nWidth, rcClient.right);
    EXPECT_EQ(pic.m_gsDraw.m_nHeight, rcClient.bottom);
    EXPECT_EQ(WindowFromDC(pic.m_gsWindow.m_hDC), hItem);

    // A copy takes no drawing objects, so each is released once.
    cCtrlBitmap copy(pic);
    EXPECT_EQ(copy.m_hWnd, hItem);
    EXPECT_EQ(copy.m_gsWindow.m_hDC, nullptr);
    EXPECT_EQ(copy.m_gsDraw.m_hBitmap, nullptr);

    // The surfaces draw onto the item.
    pic.m_gsDraw.FillRGB(0, 0, 255);
    pic.m_gsWindow.Blt(0, 0, pic.m_gsDraw.m_nWidth, pic.m_gsDraw.m_nHeight, pic.m_gsDraw, 0, 0, 1);
    EXPECT_EQ(GetPixel(pic.m_gsWindow.m_hDC, 3, 3), RGB(255, 0, 0));
    pic.ReleaseWindowSurface();
    EXPECT_EQ(pic.m_gsWindow.m_hDC, nullptr);
}

}  // namespace
