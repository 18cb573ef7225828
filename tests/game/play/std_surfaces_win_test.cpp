// The standard bitmap table with the screen layer in a real window under Wine, in both back ends:
// shared rows draw with their partner's texture under Direct3D and are surfaces of their own under
// DirectDraw, optional rows may miss their files, a missing required file is named.
#include "game/media/palette.h"
#include "game/media/surface.h"
#include "game/play/std_bitmaps.h"
#include "tests/game/media/screen/bmp_files.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace {

LRESULT CALLBACK TestWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(hWnd, nMsg, wParam, lParam);
}

// Handles the messages already waiting and returns without blocking when the queue is empty.
void Pump()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
}

// Runs each test once per back end, with the parameter 0 for DirectDraw and 1 for Direct3D. SetUp
// builds a small project in a temporary folder, opens a window and starts the screen layer on the
// global surfaces; TearDown undoes this in reverse.
class cStdSurfaces : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        // The table holds relative paths such as bmp\Window.bmp, so the temporary folder has to
        // become the current one; the old one is kept for TearDown.
        GetCurrentDirectoryA(sizeof(m_szOldDir), m_szOldDir);
        ASSERT_TRUE(SetCurrentDirectoryA(m_dir.Path().c_str()));
        CreateDirectoryA("bmp", nullptr);
        CreateDirectoryA("bmp\\plt", nullptr);
        std::vector<TESTRGB> colors(256, TESTRGB{10, 20, 30});
        colors[0] = {255, 0, 255};
        // 16 * y + x gives each of the 256 palette indices one pixel, from 0 at the top left to
        // 255 at (15, 15).
        WriteBmp8("bmp\\plt\\Palette.bmp", 16, 16, colors, [](int x, int y) { return static_cast<uint8_t>(16 * y + x); });
        // Only the first character sheet: Character2..8 and Window.bmp are missing.
        WriteBmp24("bmp\\Character1.bmp", 64, 32, [](int x, int y) {
            return TESTRGB{static_cast<uint8_t>(x * 3), static_cast<uint8_t>(y * 5), 77};
        });

        WNDCLASSA wc = {};
        wc.lpfnWndProc = TestWndProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "TsStdSurfacesTest";
        // The class stays registered after the first test, so a later call fails and CreateWindowA
        // uses the class that is already there.
        RegisterClassA(&wc);
        m_hWnd = CreateWindowA("TsStdSurfacesTest", "", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, nullptr, nullptr,
                               wc.hInstance, nullptr);
        ASSERT_NE(m_hWnd, nullptr);
        g_hMainWnd = m_hWnd;
        Pump();
        ASSERT_TRUE(DDInit(GetParam(), m_hWnd, 640, 480, 32, 0, 1, 1, 60, 0, g_StdSurfaces, g_StdBitmapTable,
                           STD_SURFACE_COUNT));
        ASSERT_TRUE(DDLoadPaletteFromFile(g_Palette, "bmp\\plt\\Palette.bmp", 1));
        // The Game links the shared rows only under Direct3D.
        if (GetParam()) LinkSharedSurfaces();
    }

    void TearDown() override
    {
        // Comes before the surfaces are overwritten and the window is destroyed, since the screen
        // layer was started with both.
        DDUnInit();
        for (DDSURFACEDATA& sd : g_StdSurfaces) sd = DDSURFACEDATA{};
        // TearDown also runs when an ASSERT stops SetUp early, so there may be no window yet.
        if (m_hWnd) DestroyWindow(m_hWnd);
        g_hMainWnd = nullptr;
        Pump();
        // Leaves the temporary folder before m_dir is destroyed, as Windows does not remove a
        // folder that is the current one.
        SetCurrentDirectoryA(m_szOldDir);
    }

    bool Load(std::initializer_list<int> rows)
    {
        // DDLoadSurfaces takes a pointer to the row numbers and their count, so the list is copied
        // into a vector first.
        std::vector<int> v(rows);
        return DDLoadSurfaces(g_StdSurfaces, v.data(), static_cast<int>(v.size()));
    }

    cHookRecorder m_hooks;
    cTempDir m_dir;
    char m_szOldDir[MAX_PATH] = {};
    HWND m_hWnd = nullptr;
};

INSTANTIATE_TEST_SUITE_P(BothBackEnds, cStdSurfaces, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param ? "Direct3D" : "DirectDraw");
                         });

TEST_P(cStdSurfaces, SharedRowDrawsWithItsPartnerOnlyUnderDirect3D)
{
    // Row 22 is the shared counterpart of row 4, and both use Character1.bmp, which is 64 dots
    // wide.
    ASSERT_TRUE(Load({4, 22}));
    DDSURFACEDATA* lpDrawn = &g_StdSurfaces[22];
    // Under Direct3D this moves the pointer from row 22 to row 4, whose texture is drawn; without
    // links, as under DirectDraw, it stays on row 22.
    DDResolveShare(&lpDrawn);
    EXPECT_EQ(g_StdSurfaces[22].nWidth, 64);
    if (GetParam()) {
        EXPECT_EQ(lpDrawn, &g_StdSurfaces[4]);
        ASSERT_NE(g_StdSurfaces[22].lpDT, nullptr);
        EXPECT_EQ(g_StdSurfaces[22].lpDT->lpTexture, nullptr);  // no texture of its own
        ASSERT_NE(g_StdSurfaces[4].lpDT, nullptr);
        EXPECT_NE(g_StdSurfaces[4].lpDT->lpTexture, nullptr);
    } else {
        EXPECT_EQ(lpDrawn, &g_StdSurfaces[22]);
        ASSERT_NE(g_StdSurfaces[22].lpDDSD, nullptr);
        EXPECT_NE(g_StdSurfaces[22].lpDDSD->lpSurface, nullptr);
        EXPECT_EQ(g_StdSurfaces[22].nMemType, DDMEM_SYSTEM);
    }
    EXPECT_TRUE(m_hooks.boxes.empty());
}

TEST_P(cStdSurfaces, OptionalSheetsMayBeMissingAndBlankRowsHaveTheirSizes)
{
    // 6, 7, 24 and 25 are the rows of Character2.bmp, which SetUp does not write; they are
    // optional, so the load still succeeds without a box. Rows 63 and 65 take their sizes from the
    // table.
    EXPECT_TRUE(Load({6, 7, 24, 25, 63, 65}));
    EXPECT_TRUE(m_hooks.boxes.empty());
    EXPECT_EQ(g_StdSurfaces[63].nWidth, 256);
    EXPECT_EQ(g_StdSurfaces[63].nHeight, 960);
    EXPECT_EQ(g_StdSurfaces[65].nWidth, 640);
    EXPECT_EQ(g_StdSurfaces[65].nHeight, 480);
}

TEST_P(cStdSurfaces, AMissingWindowBitmapIsNamed)
{
    // Row 45 is not optional, so its absent file makes the whole load fail, with a single box that
    // gives the path.
    EXPECT_FALSE(Load({45}));
    ASSERT_EQ(m_hooks.boxes.size(), 1u);
    EXPECT_EQ(m_hooks.boxes[0].text, "bmp\\Window.bmp の読み込みに失敗！");
}

}  // namespace
