// What needs a full-screen display, run on a Wine virtual desktop by a child process: the message
// box that MsgBox routes through FullScreenMsgBox with the cursor shown, and the DirectDraw fades
// of 8-bit (palette), 16-bit and 32-bit screens. In a window the box is a normal owned box.
#include "tests/game/media/screen/virtual_desktop.h"
#include "tests/game/media/drawing/drawing_fixture.h"

#include "base/log/msgbox.h"
#include "base/log/sysinfo.h"
#include "base/ui/file_dialogs.h"
#include "game/media/draw/fade_steps.h"
#include "game/media/fade.h"
#include "game/media/file_dialog_display.h"
#include "game/media/msgbox_fullscreen.h"

#include <cstring>

#include <cstdlib>

namespace {

// The suites split over two processes. In the parent, the full-screen suites skip themselves and
// the last test hands their filter to a child on a virtual desktop, where the environment variable
// lets them run. Each of them opens a window, enters full screen with DDInit, checks cursor,
// palette or pixels, then calls DDUnInit, destroys the window and clears g_hMainWnd, so the next
// parameter starts from nothing. The cursor's display count is shared by all of this, so every
// probe of it must put it back.
const char kDesktop[] = "tsdrawingfull";
const char kChildVar[] = "TS_DRAWING_FULLSCREEN_CHILD";

bool IsChild()
{
    // getenv gives null for an unset variable, so the pointer is tested before its first
    // character.
    const char* lpValue = std::getenv(kChildVar);
    return lpValue && lpValue[0] == '1';
}

// What the box saw: its owner and the cursor's display count while it was shown.
struct SEEN {
    void* hOwner = nullptr;
    // Far from any usual display count, so a box that was never called does not pass for one that
    // saw the cursor.
    int nCursor = -100;
    int nBoxes = 0;
};
// Global because the message box hook is a plain function without a context argument; a test
// resets it before use.
SEEN g_Seen;

int RecordingBox(void* hOwner, const char*, const char*, unsigned)
{
    g_Seen.hOwner = hOwner;
    // ShowCursor returns the count after its change, so up and then down again returns the count
    // found on entry: from 0 it goes to 1, then back to 0, and 0 is stored.
    ShowCursor(TRUE);
    g_Seen.nCursor = ShowCursor(FALSE);
    g_Seen.nBoxes++;
    return BOX_ANSWER_OK;
}

TEST_P(cDrawingTest, WindowedBoxIsAPlainOwnedBox)
{
    EXPECT_FALSE(g_bFullScreenDisplay.load());
    EXPECT_EQ(g_pfnFullScreenMsgBox, &FullScreenMsgBox) << "bound by DDInit";
    // The raised count less one is the count before the call; the next line takes the raise back.
    const int nCursor = ShowCursor(TRUE) - 1;
    ShowCursor(FALSE);
    m_bBoxesExpected = true;
    ErrorBox("windowed");
    ASSERT_EQ(m_hooks.boxes.size(), 1u);
    EXPECT_EQ(m_hooks.boxes[0].caption, "エラー");
    EXPECT_EQ(PrepareDialogMode(1), 1);
    EXPECT_EQ(PrepareDialogMode(0), 1);
    // Called directly, without ErrorBox in between, it still ends in the hooked box, as the second
    // one recorded.
    EXPECT_EQ(FullScreenMsgBox("direct", "cap", 0), 1);
    ASSERT_EQ(m_hooks.boxes.size(), 2u);
    EXPECT_EQ(m_hooks.boxes[1].hOwner, static_cast<void*>(m_hWnd));
    EXPECT_EQ(ShowCursor(TRUE) - 1, nCursor) << "the cursor was not touched";
    ShowCursor(FALSE);
}

// The parameter is DDInit's first argument: 0 for DirectDraw, 1 for Direct3D. There is no drawing
// fixture here because the test makes its own full-screen display.
class cFullScreenBox : public ::testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(BothBackEnds, cFullScreenBox, ::testing::Values(0, 1));

LRESULT CALLBACK BoxWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(hWnd, nMsg, wParam, lParam);
}

// A 640 x 480 pop-up window of its own class in front, as the program's main window.
HWND OpenScreenWindow(const char* lpClass)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = BoxWndProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = lpClass;
    // The class stays registered, so for a suite's second parameter this call fails on the
    // duplicate name and the window is made from the class already there.
    RegisterClassA(&wc);
    HWND hWnd = CreateWindowA(lpClass, "", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, nullptr, nullptr, wc.hInstance,
                              nullptr);
    if (!hWnd) return nullptr;
    SetForegroundWindow(hWnd);
    // The caller must set this back to null once it has destroyed the window.
    g_hMainWnd = hWnd;
    PumpMessages();
    return hWnd;
}

TEST_P(cFullScreenBox, ErrorBoxShowsOverTheFullScreenDisplay)
{
    if (!IsChild()) GTEST_SKIP() << "runs on the virtual desktop only";
    cHookRecorder hooks;
    // Stands in for the platform's box, so nothing waits for a click in the child.
    g_Platform.pfnMessageBox = RecordingBox;
    g_Seen = SEEN();
    HWND hWnd = OpenScreenWindow("TsFullScreenBox");
    ASSERT_NE(hWnd, nullptr);
    ASSERT_TRUE(DDInit(GetParam(), hWnd, 640, 480, 32, 0, 0, 1, 60, 0, nullptr, nullptr, 0));
    EXPECT_TRUE(g_bFullScreenDisplay.load());
    // This probe goes down first, so a hidden cursor does not flash up: from -1 the call returns
    // -2, plus one is -1, and the next line restores -1.
    const int nBefore = ShowCursor(FALSE) + 1;
    ShowCursor(TRUE);
    EXPECT_LT(nBefore, 0) << "the full-screen display hides the cursor";
    ErrorBox("full screen");
    EXPECT_EQ(g_Seen.nBoxes, 1);
    EXPECT_EQ(g_Seen.hOwner, static_cast<void*>(hWnd)) << "owned by the screen's window";
    // With -1 before, the box sees 0, the lowest count at which Windows shows the cursor.
    EXPECT_EQ(g_Seen.nCursor, nBefore + 1) << "the cursor is shown once while the box is up";
    const int nAfter = ShowCursor(FALSE) + 1;
    ShowCursor(TRUE);
    EXPECT_LT(nAfter, 0) << "and hidden again after it";
    DDUnInit();
    EXPECT_FALSE(g_bFullScreenDisplay.load());
    DestroyWindow(hWnd);
    g_hMainWnd = nullptr;
    PumpMessages();
}

// The parameter is the colour depth handed to DDInit.
class cFullScreenFade : public ::testing::TestWithParam<int> {};
// 32 bits last: Wine keeps the last full-screen mode for the windowed programs that follow.
INSTANTIATE_TEST_SUITE_P(Depths, cFullScreenFade, ::testing::Values(8, 16, 32));

// Each call's level (256 x sin of the angle) fades the palette at 8 bits and the snapshot of the
// screen at 16 and 32 bits.
TEST_P(cFullScreenFade, DirectDrawFadeStepByStep)
{
    if (!IsChild()) GTEST_SKIP() << "runs on the virtual desktop only";
    const int nBpp = GetParam();
    cHookRecorder hooks;
    cTempDir dir;
    char szOldDir[MAX_PATH] = {};
    GetCurrentDirectoryA(sizeof(szOldDir), szOldDir);
    // The palette file is written and loaded by its bare name, so the current folder must be the
    // temporary one first.
    ASSERT_TRUE(SetCurrentDirectoryA(dir.Path().c_str()));
    std::vector<TESTRGB> colors;
    for (int i = 0; i < 256; i++) colors.push_back(PaletteColor(i));
    // Below eight rows of index 0, the 16 x 16 pixels hold each index once: pixel (8, 20) is 16 *
    // 12 + 8 = 200.
    WriteBmp8("Palette.bmp", 16, 24, colors,
              [](int x, int y) { return static_cast<uint8_t>(y < 8 ? 0 : 16 * (y - 8) + x); });
    HWND hWnd = OpenScreenWindow("TsFullScreenFade");
    ASSERT_NE(hWnd, nullptr);
    ASSERT_TRUE(DDInit(0, hWnd, 640, 480, nBpp, 0, 0, 1, 60, 0, nullptr, nullptr, 0));
    ASSERT_TRUE(DDLoadPaletteFromFile(g_Palette, "Palette.bmp", 0));
    std::memcpy(g_PaletteWork, g_Palette, sizeof(g_Palette));
    const uint32_t dwWhite = nBpp == 16 ? Pack16(g_PixelFormat, 255, 255, 255) : 0xFFFFFFu;
    for (int bIn = 1; bIn >= 0; bIn--) {
        for (int i = 0; i < 10; i++) {
            // Ten steps of 10 degrees: in runs from 0 to 90, out from 90 to 0, so the tenth call
            // (i = 9) is the one that reports the end.
            const int nLevel = DDFadeLevel(bIn ? i * 10.0 : 90.0 - i * 10.0);
            // Painted white before each step, so a pixel left by the step before cannot pass for
            // this one's result.
            if (nBpp != 8) DDFillSurface_UnPal(&BackBuffer, 0, 0, 640, 480, dwWhite);
            const uint8_t bDone = bIn ? DDFadeIn(g_PaletteWork, 0, 255, 0, 0, 0, 10.0, g_Palette, 0)
                                      : DDFadeOut(g_PaletteWork, 0, 255, 0, 0, 0, 10.0, g_Palette, 0);
            EXPECT_EQ(bDone, i == 9 ? 1 : 0) << i;
            if (nBpp == 8) {
                // Entry 200 has red 200 and green 55. At level 256 the shift gives both back
                // unchanged, at level 0 both are 0.
                EXPECT_EQ(g_PaletteWork[200].b0, (200 * nLevel) >> 8) << (bIn ? "in " : "out ") << i;
                EXPECT_EQ(g_PaletteWork[200].b1, (55 * nLevel) >> 8) << (bIn ? "in " : "out ") << i;
                PALETTEENTRY pe = {};
                ASSERT_TRUE(SUCCEEDED(g_lpDDPalette->GetEntries(0, 200, 1, &pe)));
                EXPECT_EQ(pe.peRed, g_PaletteWork[200].b0) << "the hardware palette shows it";
            } else {
                DDLOCKDATA lock;
                ASSERT_TRUE(DDLockSurface(&lock, &BackBuffer, nBpp));
                const uint32_t p = ReadPixel(DDLockView(lock), 320, 240);
                DDUnlockSurface(&lock);
                // White scaled by the level and cut down: level 128 would give 32640 >> 8 = 127,
                // level 256 gives 255. All three channels share the value.
                const int a = (255 * nLevel) >> 8;
                if (nBpp == 16)
                    EXPECT_EQ(p, nLevel == 256 ? dwWhite : Pack16(g_PixelFormat, a, a, a)) << (bIn ? "in " : "out ") << i;
                else
                    EXPECT_EQ(p & 0xFFFFFF, static_cast<uint32_t>(a * 0x010101)) << (bIn ? "in " : "out ") << i;
            }
        }
    }
    DDUnInit();
    DestroyWindow(hWnd);
    g_hMainWnd = nullptr;
    PumpMessages();
    // Must come before dir is destroyed, since Windows does not remove a folder that is a
    // process's current one.
    SetCurrentDirectoryA(szOldDir);
}

// One depth with a hardware palette and one without.
class cFullScreenFileDialog : public ::testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(Depths, cFullScreenFileDialog, ::testing::Values(8, 32));

PALETTEENTRY HardwareEntry(int n)
{
    // Without a palette these marker values come back, which match neither the black nor the
    // stored colour of entry 0.
    PALETTEENTRY pe = {1, 2, 3, 4};
    if (g_lpDDPalette) g_lpDDPalette->GetEntries(0, static_cast<DWORD>(n), 1, &pe);
    return pe;
}

// Around the base library's file dialogs (bound by DDInit): over an 8-bit display palette entry 0
// is black for the dialog's time and comes back from the stored palette afterwards; the cursor is
// shown meanwhile. At 32 bits only the cursor changes.
TEST_P(cFullScreenFileDialog, PaletteEntryZeroAroundTheDialog)
{
    if (!IsChild()) GTEST_SKIP() << "runs on the virtual desktop only";
    const int nBpp = GetParam();
    cHookRecorder hooks;
    HWND hWnd = OpenScreenWindow("TsFullScreenFileDialog");
    ASSERT_NE(hWnd, nullptr);
    ASSERT_TRUE(DDInit(0, hWnd, 640, 480, nBpp, 0, 0, 1, 60, 0, nullptr, nullptr, 0));
    EXPECT_EQ(g_FileDialogDisplay.pfnBefore, &FileDialogBefore);
    EXPECT_EQ(g_FileDialogDisplay.pfnAfter, &FileDialogAfter);
    for (int i = 0; i < DDPAL_COUNT; i++) {
        const TESTRGB c = PaletteColor(i);
        g_Palette[i] = {c.r, c.g, c.b, 0};
    }
    if (nBpp == 8) {
        ASSERT_TRUE(DDApplyPalette(g_Palette, 0, DDPAL_COUNT));
        // Entry 0 starts as full red and blue, so turning black and coming back are both visible
        // changes.
        ASSERT_EQ(HardwareEntry(0).peRed, 255);
    }
    const int nCursorBefore = ShowCursor(FALSE) + 1;
    ShowCursor(TRUE);

    const bool bHook = FileDialogBefore();
    // True only when both hold: an 8-bit display and a system of version 6.0 or later.
    EXPECT_EQ(bHook, nBpp == 8 && IsOSVersionAtLeast(6, 0));
    EXPECT_EQ(FileDialogOverPalette(), nBpp == 8);
    const int nCursorDuring = ShowCursor(FALSE) + 1;
    ShowCursor(TRUE);
    EXPECT_EQ(nCursorDuring, nCursorBefore + 1) << "the cursor is shown for the dialog";
    if (nBpp == 8) {
        const PALETTEENTRY pe0 = HardwareEntry(0), pe5 = HardwareEntry(5);
        // The OR is zero only if all three channels are.
        EXPECT_EQ(pe0.peRed | pe0.peGreen | pe0.peBlue, 0) << "entry 0 is black during the dialog";
        EXPECT_EQ(pe5.peRed, 5) << "the other entries stay";
    }

    FileDialogAfter();
    const int nCursorAfter = ShowCursor(FALSE) + 1;
    ShowCursor(TRUE);
    EXPECT_LT(nCursorAfter, 0) << "hidden again";
    if (nBpp == 8) {
        const PALETTEENTRY pe0 = HardwareEntry(0);
        EXPECT_EQ(pe0.peRed, 255);
        EXPECT_EQ(pe0.peGreen, 0);
        EXPECT_EQ(pe0.peBlue, 255);
    }
    DDUnInit();
    DestroyWindow(hWnd);
    g_hMainWnd = nullptr;
    PumpMessages();
}

TEST(FullScreenBox, ChildOnAVirtualDesktopPasses)
{
    // Keeps the child from starting a child of its own.
    if (IsChild()) GTEST_SKIP();
    if (!UnderWine()) GTEST_SKIP() << "full screen is tried only on a Wine virtual desktop";
    // The stars are needed on both sides because parameterised names carry a prefix and an index,
    // as in Depths/cFullScreenFade.DirectDrawFadeStepByStep/0.
    RunChildOnVirtualDesktop(kDesktop, kChildVar, "*cFullScreenBox*:*cFullScreenFade*:*cFullScreenFileDialog*");
}

}  // namespace
