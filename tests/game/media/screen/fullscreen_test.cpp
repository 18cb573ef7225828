// Full-screen screens need display modes that a bare X server does not offer. Under Wine a desktop
// of its own with a fixed size (a virtual desktop) does offer them, so the parent test starts this
// program again on such a desktop and the child runs the full-screen cases there.
#include "tests/game/media/screen/virtual_desktop.h"
#include "base/strings.h"
#include "game/media/lock.h"
#include "game/media/palette.h"
#include "game/media/surface.h"
#include "tests/game/media/screen/bmp_files.h"
#include "tests/support/test_support.h"
#include "tests/support/test_waits.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const char kDesktop[] = "tsfullscreen";
const char kChildVar[] = "TS_SCREEN_FULLSCREEN_CHILD";


bool IsChild()
{
    const char* lpValue = std::getenv(kChildVar);
    return lpValue && lpValue[0] == '1';
}

LRESULT CALLBACK FullWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(hWnd, nMsg, wParam, lParam);
}

// Dispatches the messages of about a tenth of a second (on a quiet machine; longer on a busy one),
// while the windows settle.
void PumpAndSettle()
{
    MSG msg;
    const DWORD nStart = GetTickCount(), nMs = ScaledMs(100);
    do {
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
        Sleep(10);
    } while (GetTickCount() - nStart < nMs);
}

TESTRGB Color(int i)
{
    if (i == 0) return {255, 0, 255};
    return {static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), static_cast<uint8_t>((i * 7) & 255)};
}
std::vector<TESTRGB> Colors()
{
    std::vector<TESTRGB> v;
    for (int i = 0; i < 256; i++) v.push_back(Color(i));
    return v;
}
uint8_t SheetIndex(int x, int y) { return static_cast<uint8_t>((x + 2 * y) % 200 + 10); }

class cFullScreenChild : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        if (!IsChild()) GTEST_SKIP() << "runs on the virtual desktop only";
        GetCurrentDirectoryA(sizeof(m_szOldDir), m_szOldDir);
        ASSERT_TRUE(SetCurrentDirectoryA(m_dir.Path().c_str()));
        CreateDirectoryA("bmp", nullptr);
        WriteBmp8("bmp\\Palette.bmp", 16, 24, Colors(),
                  [](int x, int y) { return static_cast<uint8_t>(y < 8 ? 0 : 16 * (y - 8) + x); });
        WriteBmp8("bmp\\Chara8.bmp", 64, 32, Colors(), SheetIndex);
        std::memset(m_table, 0, sizeof(m_table));
        std::memset(m_rows, 0, sizeof(m_rows));
        CopyInto(m_rows[0].szFileName, sizeof(m_rows[0].szFileName), "bmp\\Chara8.bmp");
        m_rows[0].bColorKey = 1;
        m_rows[0].nMirrorW = 32;
        m_rows[0].bIndexMap = 1;
        WNDCLASSA wc = {};
        wc.lpfnWndProc = FullWndProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "TsFullScreenTest";
        RegisterClassA(&wc);
        m_hWnd = CreateWindowA("TsFullScreenTest", "", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, nullptr, nullptr,
                               wc.hInstance, nullptr);
        m_hOther = CreateWindowA("TsFullScreenTest", "", WS_POPUP | WS_VISIBLE, 700, 0, 50, 50, nullptr, nullptr,
                                 wc.hInstance, nullptr);
        ASSERT_NE(m_hWnd, nullptr);
        SetForegroundWindow(m_hWnd);
        g_hMainWnd = m_hWnd;
        PumpAndSettle();
    }
    void TearDown() override
    {
        if (!IsChild()) return;
        DDUnInit();
        for (const auto& box : m_hooks.boxes) ADD_FAILURE() << box.text;
        DestroyWindow(m_hOther);
        DestroyWindow(m_hWnd);
        g_hMainWnd = nullptr;
        PumpAndSettle();
        SetCurrentDirectoryA(m_szOldDir);
    }

    cHookRecorder m_hooks;
    cTempDir m_dir;
    char m_szOldDir[MAX_PATH] = {};
    HWND m_hWnd = nullptr, m_hOther = nullptr;
    DDSURFACEDATA m_table[1];
    BMPLOADDATA m_rows[1];
};

INSTANTIATE_TEST_SUITE_P(Depths, cFullScreenChild, ::testing::Values(8, 16, 32));

// DirectDraw full screen at each depth: the mode, the palette and transparent colour in its
// format, a mirrored 8-bit sheet, and the restore after the surfaces were lost.
TEST_P(cFullScreenChild, DirectDrawFullScreen)
{
    const int nBpp = GetParam();
    ASSERT_TRUE(DDInit(0, m_hWnd, 640, 480, nBpp, 1, 0, 1, 60, 1, m_table, m_rows, 1));
    EXPECT_TRUE(g_bFullScreenDisplay.load());
    EXPECT_EQ(GetWindowLongPtrA(m_hWnd, GWL_STYLE) & WS_POPUP, static_cast<LONG_PTR>(WS_POPUP));
    ASSERT_TRUE(DDLoadPaletteFromFile(g_Palette, "bmp\\Palette.bmp", 0));
    std::memcpy(g_PaletteWork, g_Palette, sizeof(g_Palette));
    ASSERT_EQ(DDSetTransmit("bmp\\Palette.bmp"), 1);
    if (nBpp == 8) {
        EXPECT_EQ(g_dwTransColor, 0u);
    } else if (nBpp == 16) {
        const uint32_t dwMagenta = DDTransColor16(g_PixelFormat, 255, 0, 255);
        EXPECT_EQ(g_dwTransColor, dwMagenta);
        EXPECT_EQ(g_Palette[5].b0, 5 * g_PixelFormat.nRedMax / 255) << "field values read back from the pixels";
    } else {
        EXPECT_EQ(g_dwTransColor & 0xFFFFFF, 0xFF00FFu);
        EXPECT_EQ(g_Palette[5].b2, 5);
    }
    // Palette rotation works at 8 and 16 bits only.
    DDPALENTRY rotated[DDPAL_COUNT];
    std::memcpy(rotated, g_Palette, sizeof(rotated));
    DDRotatePalette(rotated, 208, 211, 1, 1, rotated);
    EXPECT_EQ(rotated[208].b0, nBpp == 32 ? g_Palette[208].b0 : g_Palette[209].b0);
    EXPECT_EQ(rotated[211].b0, nBpp == 32 ? g_Palette[211].b0 : g_Palette[208].b0);
    const int rows[] = {0};
    ASSERT_TRUE(DDLoadSurfaces(m_table, rows, 1));
    auto check = [&](const char* lpWhen) {
        DDLOCKDATA lock;
        ASSERT_TRUE(DDLockSurface(&lock, &m_table[0], g_nBpp)) << lpWhen;
        const DDPIXELVIEW view = DDLockView(lock);
        for (int y = 0; y < 32; y += 3)
            for (int x = 0; x < 64; x += 5) {
                const int i = SheetIndex(Mirror32(x), y);
                const uint32_t px = ReadPixel(view, x, y);
                if (nBpp == 8)
                    ASSERT_EQ(px, static_cast<uint32_t>(i)) << lpWhen << " " << x << "," << y;
                else if (nBpp == 16)
                    ASSERT_EQ(px, DDEntryToPixel16(g_PixelFormat, g_Palette[i])) << lpWhen << " " << x << "," << y;
                else
                    ASSERT_EQ(px & 0xFFFFFF, (uint32_t{Color(i).r} << 16) | (uint32_t{Color(i).g} << 8) | Color(i).b)
                        << lpWhen << " " << x << "," << y;
            }
        if (nBpp == 16) {
            // The map holds the first palette entry with the pixel's 16-bit value (close entries
            // can share one value).
            ASSERT_NE(m_table[0].lpDDSD->lpIndexMap, nullptr);
            const uint32_t px = ReadPixel(view, 0, 0);
            int nFirst = 0;
            while (nFirst < 255 && DDEntryToPixel16(g_PixelFormat, g_Palette[nFirst]) != px) nFirst++;
            EXPECT_EQ(m_table[0].lpDDSD->lpIndexMap[0], nFirst);
            EXPECT_LE(nFirst, SheetIndex(31, 0));
        }
    };
    check("loaded");
    // Another window in front takes the display: the surfaces are lost.
    SetForegroundWindow(m_hOther);
    SendMessageA(m_hWnd, WM_ACTIVATEAPP, FALSE, 0);
    PumpAndSettle();
    ASSERT_EQ(PrimarySD.lpDDSD->lpSurface->IsLost(), DDERR_SURFACELOST);
    SetForegroundWindow(m_hWnd);
    SendMessageA(m_hWnd, WM_ACTIVATEAPP, TRUE, 0);
    PumpAndSettle();
    ASSERT_TRUE(DDRestore());
    EXPECT_EQ(PrimarySD.lpDDSD->lpSurface->IsLost(), DD_OK);
    EXPECT_EQ(m_table[0].lpDDSD->lpSurface->IsLost(), DD_OK);
    check("restored");
    // A second set-up releases the first one's objects (no leak box at the end).
    ASSERT_TRUE(DDInit(0, m_hWnd, 640, 480, nBpp, 0, 0, 2, 60, 0, m_table, m_rows, 1));
}

TEST(FullScreenChildD3D, ThirtyTwoBitsOnlyAndPresents)
{
    if (!IsChild()) GTEST_SKIP() << "runs on the virtual desktop only";
    cHookRecorder hooks;
    WNDCLASSA wc = {};
    wc.lpfnWndProc = FullWndProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "TsFullScreenD3D";
    RegisterClassA(&wc);
    HWND hWnd = CreateWindowA("TsFullScreenD3D", "", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, nullptr, nullptr,
                              wc.hInstance, nullptr);
    g_hMainWnd = hWnd;
    PumpAndSettle();
    EXPECT_FALSE(DDInit(1, hWnd, 640, 480, 16, 0, 0, 1, 60, 0, nullptr, nullptr, 0)) << "Direct3D needs 32 bits";
    DDUnInit();
    EXPECT_EQ(g_lpD3DData, nullptr);
    ASSERT_TRUE(DDInit(1, hWnd, 640, 480, 32, 1, 0, 1, 60, 1, nullptr, nullptr, 0));
    EXPECT_EQ(g_lpD3DData->d3dpp.BackBufferWidth, 640u);
    EXPECT_EQ(g_lpD3DData->d3dpp.FullScreen_RefreshRateInHz, 60u);
    EXPECT_EQ(DDFlip(), 1);
    EXPECT_EQ(DDRestoreSurface(), 1);
    EXPECT_EQ(DDFlip(), 1);
    DDUnInit();
    DestroyWindow(hWnd);
    g_hMainWnd = nullptr;
}

// The parent: starts the child cases on a Wine virtual desktop of 1024 x 768.
TEST(FullScreen, ChildOnAVirtualDesktopPasses)
{
    if (IsChild()) GTEST_SKIP();
    if (!UnderWine()) GTEST_SKIP() << "full screen is tried only on a Wine virtual desktop";
    RunChildOnVirtualDesktop(kDesktop, kChildVar, "*FullScreenChild*");
}

}  // namespace
