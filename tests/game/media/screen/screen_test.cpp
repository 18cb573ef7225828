// The screen layer in a real window under Wine, in both back ends: set-up, presentation, surfaces
// from 8-bit and 24-bit bitmaps with mirrored cells, pixel access, palettes and the transparent
// colour, colour operations, and the recovery after a device reset. Pixels are read back from the
// surfaces and from a screenshot of the window, never judged by eye.
#include "base/strings.h"
#include "game/media/colour_ops.h"
#include "game/media/lock.h"
#include "game/media/palette.h"
#include "game/media/quad.h"
#include "game/media/surface.h"
#include "game/media/video_info.h"
#include "base/log/log.h"
#include "tests/game/media/screen/bmp_files.h"
#include "tests/support/test_support.h"
#include "tests/support/test_waits.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// The window's client area, the back buffer and the screen captures share this size, so pixel (x,
// y) of any of them lies at index y * kW + x.
const int kW = 640, kH = 480;

// Colour table of the test palette: entry 0 is the transparent magenta.
TESTRGB PaletteColor(int i)
{
    if (i == 0) return {255, 0, 255};
    // The three channels follow different rules so that swapped channels show up: entry 5 is (5,
    // 250, 35) and entry 200 is (200, 55, 120), as 1400 & 255 is 120.
    return {static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), static_cast<uint8_t>((i * 7) & 255)};
}
std::vector<TESTRGB> PaletteColors()
{
    std::vector<TESTRGB> v;
    for (int i = 0; i < 256; i++) v.push_back(PaletteColor(i));
    return v;
}
// The 24-bit sheet: one magenta pixel at (3, 3), a gradient elsewhere.
TESTRGB SheetColor(int x, int y)
{
    if (x == 3 && y == 3) return {255, 0, 255};
    // On the 64 x 32 sheet the products end at 252 and 248, so nothing wraps and each pixel has
    // its own colour; a shift by one pixel is caught. The fixed blue of 100 keeps the gradient
    // away from magenta.
    return {static_cast<uint8_t>(x * 4), static_cast<uint8_t>(y * 8), 100};
}
// For a 64 x 32 sheet the index runs from 10 to 63 + 62 + 10 = 135. It never reaches entry 0, so
// the 8-bit sheet has no transparent pixel.
uint8_t Sheet8Index(int x, int y) { return static_cast<uint8_t>((x + 2 * y) % 200 + 10); }
// Packs to 0x00RRGGBB, the form Capture returns: (200, 100, 50) becomes 0xC86432.
uint32_t Rgb(TESTRGB c) { return (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b; }

// These values index m_rows and m_table alike, so a row and the surface loaded from it share one
// number. ROW_COUNT must stay last, since it sizes both arrays.
enum { ROW_PALETTE, ROW_SHEET, ROW_SHEET_MIRROR, ROW_SHEET8_MIRROR, ROW_BLANK, ROW_MISSING_OPTIONAL,
       ROW_MISSING, ROW_COUNT };

BMPLOADDATA Row(const char* lpFile, int bColorKey, int nMemType, int nMirrorW, int bOptional = 0, int w = 0, int h = 0)
{
    // Zeroes the fields that have no parameter here. A width and height of 0 go with the rows that
    // name a bitmap.
    BMPLOADDATA r = {};
    CopyInto(r.szFileName, sizeof(r.szFileName), lpFile);
    r.bColorKey = bColorKey;
    r.nMemType = nMemType;
    r.nMirrorW = nMirrorW;
    r.bOptional = bOptional;
    r.nWidth = w;
    r.nHeight = h;
    return r;
}

LRESULT CALLBACK TestWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(hWnd, nMsg, wParam, lParam);
}

void PumpMessages()
{
    // PeekMessageA returns at once when the queue is empty, so this can be called inside wait
    // loops. The null window handle takes the messages of every window of this thread.
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
}

// All pixels of a surface, read through the layer's own lock.
std::vector<uint32_t> ReadPixels(DDSURFACEDATA* lpSD, int* pnW = nullptr, int* pnH = nullptr)
{
    std::vector<uint32_t> v;
    DDLOCKDATA lock;
    // A failed lock gives an empty vector and leaves *pnW and *pnH as they were.
    if (!DDLockSurface(&lock, lpSD, 32)) return v;
    // Rows are fetched one by one through the view because a surface's pitch may exceed its width.
    // The result has no gaps: pixel (x, y) is at y * width + x.
    const DDPIXELVIEW view = DDLockView(lock);
    for (int y = 0; y < view.m_nHeight; y++)
        for (int x = 0; x < view.m_nWidth; x++) v.push_back(PixelRow32(view, y)[x]);
    if (pnW) *pnW = view.m_nWidth;
    if (pnH) *pnH = view.m_nHeight;
    return v;
}

// Fills a rectangle of a surface with a raw colour through the platform.
void FillRaw(DDSURFACEDATA* lpSD, RECT rc, uint32_t dwColor)
{
    // g_lpD3DData is non-null just in Direct3D mode, so it selects the branch here, in DrawKeyed
    // and in Present. A failing ASSERT leaves only this helper; the test that called it runs on,
    // marked as failed.
    if (g_lpD3DData) {
        ASSERT_TRUE(lpSD->lpDT && lpSD->lpDT->lpSurface);
        ASSERT_TRUE(SUCCEEDED(lpDevice->ColorFill(lpSD->lpDT->lpSurface, &rc, dwColor)));
    } else {
        DDBLTFX fx = {};
        // DirectDraw checks dwSize and rejects the structure without it.
        fx.dwSize = sizeof(fx);
        fx.dwFillColor = dwColor;
        ASSERT_TRUE(SUCCEEDED(lpSD->lpDDSD->lpSurface->Blt(&rc, nullptr, nullptr, DDBLT_COLORFILL | DDBLT_WAIT, &fx)));
    }
}

// Copies a whole surface to (x, y) of the back buffer, skipping the transparent colour.
void DrawKeyed(DDSURFACEDATA* lpSD, int x, int y)
{
    if (g_lpD3DData) {
        // No key is passed: at loading, Direct3D mode has already turned the transparent pixels of
        // a keyed bitmap into texels of 0, alpha included.
        ASSERT_TRUE(D3DTextureBlt(&BackBuffer, x, y, lpSD->nWidth, lpSD->nHeight, lpSD, 0, 0, lpSD->nWidth, lpSD->nHeight));
    } else {
        RECT rc = {0, 0, lpSD->nWidth, lpSD->nHeight};
        // The key used is the one attached to the source surface. BltFast does not clip, so the
        // whole rectangle must fit in the back buffer at (x, y).
        ASSERT_TRUE(SUCCEEDED(BackBuffer.lpDDSD->lpSurface->BltFast(x, y, lpSD->lpDDSD->lpSurface, &rc,
                                                                    DDBLTFAST_SRCCOLORKEY | DDBLTFAST_WAIT)));
    }
}

// Shows the frame: Direct3D presents, DirectDraw copies the back buffer to the window's place on the
// primary surface (what the frame step does in a window).
void Present()
{
    if (g_lpD3DData) {
        ASSERT_EQ(DDFlip(), 1);
    } else {
        // The primary surface covers the whole desktop, so the target rectangle must be in screen
        // coordinates.
        ASSERT_TRUE(SUCCEEDED(PrimarySD.lpDDSD->lpSurface->Blt(&g_rcClient, BackBuffer.lpDDSD->lpSurface, nullptr,
                                                               DDBLT_WAIT, nullptr)));
    }
    PumpMessages();
    // Gives the display a moment to show the frame. It is no guarantee, which is why Screenshot
    // still waits for a sign of the frame.
    Sleep(ScaledMs(50));
}

// What the screen shows at the window's client area, 0x00RRGGBB.
std::vector<uint32_t> Capture(HWND hWnd)
{
    // The copy below reads from the screen's device context, so the client area's corner is needed
    // in screen coordinates.
    POINT origin = {0, 0};
    ClientToScreen(hWnd, &origin);
    HDC hScreen = GetDC(nullptr);
    HDC hMem = CreateCompatibleDC(hScreen);
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
    bi.bmiHeader.biWidth = kW;
    // A negative height makes the bitmap top-down, so that the first row in memory is the top one.
    // With a positive height the capture would be upside down.
    bi.bmiHeader.biHeight = -kH;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void* lpBits = nullptr;
    HBITMAP hBitmap = CreateDIBSection(hMem, &bi, DIB_RGB_COLORS, &lpBits, nullptr, 0);
    HGDIOBJ hOld = SelectObject(hMem, hBitmap);
    BitBlt(hMem, 0, 0, kW, kH, hScreen, origin.x, origin.y, SRCCOPY);
    // The pixels are copied out because lpBits belongs to the bitmap and dies with DeleteObject.
    // At 32 bits per pixel the rows have no padding, so the block is exactly kW * kH values.
    std::vector<uint32_t> v(static_cast<const uint32_t*>(lpBits), static_cast<const uint32_t*>(lpBits) + kW * kH);
    // The top byte of such a bitmap carries no colour and may hold anything; cleared, the values
    // compare directly with Rgb().
    for (uint32_t& p : v) p &= 0xFFFFFF;
    // A bitmap cannot be deleted properly while it is selected into a device context, so the old
    // object goes back first.
    SelectObject(hMem, hOld);
    DeleteObject(hBitmap);
    DeleteDC(hMem);
    ReleaseDC(nullptr, hScreen);
    return v;
}

// A capture once the display has settled: two in a row alike (at most about two seconds).
// The window's client area once the presented frame is on the screen: captured again until the
// test's sign of its frame (fnShown) is there, for up to a minute (a loaded machine may show the
// present late), then until two captures in a row agree. Both bounds are a quiet machine's,
// stretched as test_waits.h says.
std::vector<uint32_t> Screenshot(HWND hWnd, const std::function<bool(const std::vector<uint32_t>&)>& fnShown,
                                 const char* lpFile = __builtin_FILE(), int nLine = __builtin_LINE())
{
    std::vector<uint32_t> last = Capture(hWnd);
    // Both lambdas hold "last" by reference: the first judges the newest capture, the second
    // replaces it. The default arguments __builtin_FILE and __builtin_LINE are evaluated at the
    // call, so a wait that gives up can name the test's line, not this one.
    WaitInSlices(
        "the presented frame on the screen", [&] { return fnShown(last); },
        [&] {
            PumpMessages();
            Sleep(50);
            last = Capture(hWnd);
        },
        60000, lpFile, nLine);
    // The unsigned difference of tick counts stays right even when GetTickCount wraps to 0 in
    // between.
    const DWORD nSettle = GetTickCount();
    do {
        PumpMessages();
        Sleep(50);
        std::vector<uint32_t> next = Capture(hWnd);
        // Two equal captures in a row end the loop. If the picture keeps changing until the time
        // is up, the latest capture is returned without a failure, and the caller's pixel checks
        // decide.
        if (next == last) break;
        last.swap(next);
    } while (GetTickCount() - nSettle < ScaledMs(2000));
    return last;
}

// Gives each test its own temporary directory with fresh bitmaps, its own window and a newly set
// up screen layer; the parameter is 0 for DirectDraw and 1 for Direct3D. SetUp loads no row of
// m_rows: a test loads the rows it needs, by Load or DDLoadSurfaces.
class cScreenTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        // The rows name their bitmaps by relative paths, so the temporary directory has to be the
        // current one while a test runs. TearDown returns to the old one.
        GetCurrentDirectoryA(sizeof(m_szOldDir), m_szOldDir);
        ASSERT_TRUE(SetCurrentDirectoryA(m_dir.Path().c_str()));
        CreateDirectoryA("bmp", nullptr);
        CreateDirectoryA("bmp\\plt", nullptr);
        // The top 8 rows are entry 0, and the 16 x 16 block below shows every entry once: pixel
        // (5, 8) is entry 5, and pixel (15, 23) is 16 * 15 + 15 = 255.
        WriteBmp8("bmp\\plt\\Palette.bmp", 16, 24, PaletteColors(),
                  [](int x, int y) { return static_cast<uint8_t>(y < 8 ? 0 : 16 * (y - 8) + x); });
        WriteBmp24("bmp\\Chara.bmp", 64, 32, SheetColor);
        WriteBmp8("bmp\\Chara8.bmp", 64, 32, PaletteColors(), Sheet8Index);

        m_rows[ROW_PALETTE] = Row("bmp\\plt\\Palette.bmp", 0, DDMEM_SYSTEM, 0);
        m_rows[ROW_SHEET] = Row("bmp\\Chara.bmp", 1, DDMEM_VIDEO, 0);
        // The same bitmap as ROW_SHEET, with a mirror width of 32: the 64-pixel sheet holds two
        // cells side by side, each flipped within itself.
        m_rows[ROW_SHEET_MIRROR] = Row("bmp\\Chara.bmp", 1, DDMEM_VIDEO, 32);
        m_rows[ROW_SHEET8_MIRROR] = Row("bmp\\Chara8.bmp", 1, DDMEM_VIDEO, 32);
        // "E" takes the place of a bitmap path: the surface is created blank, with its size taken
        // from the row.
        m_rows[ROW_BLANK] = Row("E", 1, DDMEM_VIDEO, 0, 0, 100, 50);
        m_rows[ROW_MISSING_OPTIONAL] = Row("bmp\\Nothing.bmp", 1, DDMEM_VIDEO, 0, 1);
        m_rows[ROW_MISSING] = Row("bmp\\Missing.bmp", 1, DDMEM_VIDEO, 0);
        // m_table has no initialiser of its own. Null lpDT and lpDDSD pointers mark a record as
        // not loaded, so the table must be zeroed before DDInit receives it.
        std::memset(m_table, 0, sizeof(m_table));

        WNDCLASSA wc = {};
        wc.lpfnWndProc = TestWndProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "TsScreenTest";
        wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
        // The class is never unregistered, so from the second test in a process on this call fails
        // and the first registration serves. That is why the result is not checked.
        RegisterClassA(&wc);
        // A popup window has no border or caption, so its client area is exactly kW x kH.
        m_hWnd = CreateWindowA("TsScreenTest", "", WS_POPUP | WS_VISIBLE, 0, 0, kW, kH, nullptr, nullptr,
                               wc.hInstance, nullptr);
        ASSERT_NE(m_hWnd, nullptr);
        g_hMainWnd = m_hWnd;
        PumpMessages();

        // The load calls get only m_table and row numbers, so the rows reach the layer here.
        // m_rows must be filled before this call and stay in place until DDUnInit.
        ASSERT_TRUE(DDInit(Direct3D(), m_hWnd, kW, kH, 32, 0, 1, 1, 60, 0, m_table, m_rows, ROW_COUNT));
        // This call and DDSetTransmit each load the bitmap and use up a texture number in Direct3D
        // mode. Another load in SetUp would break the nNextIndex of 5 that the first test expects.
        ASSERT_TRUE(DDLoadPaletteFromFile(g_Palette, "bmp\\plt\\Palette.bmp", 1));
        std::memcpy(g_PaletteWork, g_Palette, sizeof(g_Palette));
        ASSERT_EQ(DDSetTransmit("bmp\\plt\\Palette.bmp"), 1);
    }

    void TearDown() override
    {
        // The layer goes down before the window it draws to. The check for message boxes comes
        // after it, so that boxes raised during the shutdown count too.
        DDUnInit();
        // The streamed text is evaluated only when the check fails, and then boxes holds at least
        // one entry, so index 0 exists.
        EXPECT_TRUE(m_hooks.boxes.empty() || m_bBoxesExpected) << m_hooks.boxes[0].text;
        if (m_hWnd) DestroyWindow(m_hWnd);
        g_hMainWnd = nullptr;
        PumpMessages();
        // Windows does not remove a directory that is a process's current one, so this must happen
        // before m_dir is destroyed, which follows TearDown.
        SetCurrentDirectoryA(m_szOldDir);
    }

    int Direct3D() const { return GetParam(); }
    // The sheet's colour as the surface holds it.
    uint32_t Texel(TESTRGB c) const { return Rgb(c) | (Direct3D() ? 0xFF000000u : 0u); }
    bool Load(int nRow)
    {
        const int rows[] = {nRow};
        return DDLoadSurfaces(m_table, rows, 1);
    }

    cHookRecorder m_hooks;
    // Set by a test that provokes a message box on purpose; otherwise any recorded box fails the
    // test in TearDown.
    bool m_bBoxesExpected = false;
    cTempDir m_dir;
    char m_szOldDir[MAX_PATH] = {};
    HWND m_hWnd = nullptr;
    DDSURFACEDATA m_table[ROW_COUNT];
    BMPLOADDATA m_rows[ROW_COUNT];
};

INSTANTIATE_TEST_SUITE_P(BothBackEnds, cScreenTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param ? "Direct3D" : "DirectDraw");
                         });

TEST_P(cScreenTest, OpensInAWindowInTheChosenBackEnd)
{
    EXPECT_EQ(g_lpD3DData != nullptr, Direct3D() == 1);
    EXPECT_EQ(g_bDDInit, 1);
    EXPECT_FALSE(g_bFullScreenDisplay.load());
    EXPECT_EQ(g_nBpp, 32);
    EXPECT_EQ(BackBuffer.nWidth, kW);
    EXPECT_EQ(BackBuffer.nHeight, kH);
    if (Direct3D()) {
        EXPECT_STREQ(BackBuffer.szSurfaceType, "BackBuffer");
        EXPECT_STREQ(VirBackBuffer.szSurfaceType, "VirBackBuffer");
        EXPECT_STREQ(WorkSD.szSurfaceType, "WorkSD");
        // VirBackBuffer and WorkSD took 1 and 2, the palette bitmap loaded twice 3 and 4.
        EXPECT_EQ(g_lpD3DData->nNextIndex, 5);
        EXPECT_EQ(g_lpD3DData->lpTargetSD, &VirBackBuffer);
        // Each of the two restore calls reports success in the mode it is not meant for, here
        // DDRestore and in the other branch DDRestoreSurface.
        EXPECT_EQ(DDRestore(), true) << "refused in Direct3D mode";
    } else {
        // In 32-bit mode red fills bits 16 to 23 and blue the lowest 8 bits, the same layout as
        // Rgb().
        EXPECT_EQ(g_PixelFormat.nRedShift, 16);
        EXPECT_EQ(g_PixelFormat.nBlueMax, 255);
        EXPECT_EQ(DDFlip(), 1) << "does nothing in DirectDraw mode";
        EXPECT_EQ(DDRestoreSurface(), 1) << "refused in DirectDraw mode";
        EXPECT_EQ(g_rcClient.right - g_rcClient.left, kW);
        // A second set-up releases the first one's objects (a leak would show a box at the end).
        ASSERT_TRUE(Load(ROW_SHEET));
        // Set up again with a surface still loaded: DDInit empties the records of m_table as well,
        // so rows loaded before it have to be loaded again.
        ASSERT_TRUE(DDInit(0, m_hWnd, kW, kH, 32, 0, 1, 1, 60, 0, m_table, m_rows, ROW_COUNT));
        EXPECT_EQ(m_table[ROW_SHEET].lpDDSD, nullptr);
        EXPECT_NE(BackBuffer.lpDDSD->lpSurface, nullptr);
    }
}

TEST_P(cScreenTest, VideoLinesOfTheReportLogOnlyWithDirectDraw)
{
    // The log must be opened before the report is written. ReportVideoInfo returns 1 in both
    // modes, so only the file's text tells whether it wrote anything.
    ASSERT_EQ(InitReportLog((m_dir / "Report_Game.txt").c_str()), 1);
    EXPECT_EQ(ReportVideoInfo(), 1);
    const std::string text = ReadFileBytes(m_dir / "Report_Game.txt");
    if (Direct3D()) {
        EXPECT_EQ(text, "");
    } else {
        EXPECT_NE(text.find("VRAM Total : "), std::string::npos) << text;
        // The search text spans the line break, so it also checks that the two lines follow each
        // other and end in CR LF.
        EXPECT_NE(text.find("MB\r\nVRAM Free : "), std::string::npos) << text;
        EXPECT_NE(text.find("RR : "), std::string::npos) << text;
    }
}

TEST_P(cScreenTest, PaletteAndTransparentColourFromThePaletteBitmap)
{
    for (int i : {1, 5, 200, 255}) {
        const TESTRGB c = PaletteColor(i);
        const DDPALENTRY& e = g_Palette[i];
        // The byte order of the entries depends on the back end. Entry 5 is (5, 250, 35): b0 is 5
        // with Direct3D and 35 with DirectDraw.
        if (Direct3D())
            EXPECT_TRUE(e.b0 == c.r && e.b1 == c.g && e.b2 == c.b) << i;
        else
            EXPECT_TRUE(e.b0 == c.b && e.b1 == c.g && e.b2 == c.r) << i << " DirectDraw 32: blue first";
        EXPECT_EQ(e.flags, DDPaletteFlags(i));
    }
    if (Direct3D()) {
        // Direct3D mode keeps two forms of the transparent colour: opaque magenta, with which
        // blank surfaces are filled, and 0, which the keyed pixels of a bitmap become.
        EXPECT_EQ(g_lpD3DData->dwTransOpaque, 0xFFFF00FFu);
        EXPECT_EQ(g_lpD3DData->dwTransARGB, 0u);
        EXPECT_EQ(g_dwTransColor, 0u);
        EXPECT_EQ(PalNumToRGB(0), 0u) << "colour 0 is the transparent texel";
        EXPECT_EQ(PalNumToRGB(5), 0xFF000000u | Rgb(PaletteColor(5)));
    } else {
        EXPECT_EQ(g_dwTransColor & 0xFFFFFF, 0xFF00FFu);
        EXPECT_EQ(g_lpDDData->byTransColor[0], 255);
        EXPECT_EQ(g_lpDDData->byTransColor[1], 0);
        EXPECT_EQ(PalNumToRGB(5), Rgb(PaletteColor(5)));
        // Replaces the key for the whole layer. Later tests do not notice, since SetUp takes it
        // from the bitmap again.
        DDSetTransmitColor(0, 0, 0);
        EXPECT_EQ(g_dwTransColor, 0u);
    }
    // One past the last entry: the answer is 0, not a read beyond the table.
    EXPECT_EQ(PalNumToRGB(256), 0u);
}

TEST_P(cScreenTest, BitmapsLoadWithMirroredCellsAndTransparency)
{
    const int rows[] = {ROW_SHEET, ROW_SHEET_MIRROR, ROW_SHEET8_MIRROR, ROW_BLANK, ROW_MISSING_OPTIONAL};
    ASSERT_TRUE(DDLoadSurfaces(m_table, rows, 5));
    int w = 0, h = 0;
    const std::vector<uint32_t> plain = ReadPixels(&m_table[ROW_SHEET], &w, &h);
    ASSERT_EQ(w, 64);
    ASSERT_EQ(h, 32);
    const std::vector<uint32_t> mirrored = ReadPixels(&m_table[ROW_SHEET_MIRROR]);
    const std::vector<uint32_t> mirrored8 = ReadPixels(&m_table[ROW_SHEET8_MIRROR]);
    ASSERT_EQ(mirrored.size(), 64u * 32u);
    ASSERT_EQ(mirrored8.size(), 64u * 32u);
    // A 32-bit DirectDraw surface has no meaning for its top byte, so it is left out of the
    // comparison. With Direct3D it is alpha and must match.
    const uint32_t mask = Direct3D() ? 0xFFFFFFFFu : 0xFFFFFFu;
    for (int y = 0; y < 32; y++) {
        for (int x = 0; x < 64; x++) {
            const int k = y * 64 + x;
            const bool bKey = x == 3 && y == 3;
            // The transparent pixel differs by back end: Direct3D stores 0 at loading, while
            // DirectDraw keeps the magenta and skips it when drawing.
            const uint32_t expected = (bKey && Direct3D()) ? 0u : Texel(SheetColor(x, y));
            ASSERT_EQ(plain[k] & mask, expected & mask) << x << "," << y;
            // Column x of a mirrored surface shows column m of the sheet, so the transparent pixel
            // has to move with its cell. That is why the key test below looks at m, not x.
            const int m = Mirror32(x);
            const uint32_t expectedMirror =
                (m == 3 && y == 3 && Direct3D()) ? 0u : Texel(SheetColor(m, y));
            ASSERT_EQ(mirrored[k] & mask, expectedMirror & mask) << "mirrored " << x << "," << y;
            // Goes from index to palette colour: for m = 3, y = 3 the index is 3 + 6 + 10 = 19,
            // the colour (19, 236, 133). No case for the key is needed, because Sheet8Index never
            // gives 0.
            ASSERT_EQ(mirrored8[k] & mask, Texel(PaletteColor(Sheet8Index(m, y))) & mask)
                << "8-bit mirrored " << x << "," << y;
        }
    }
    // A blank surface starts as the transparent colour (Direct3D: opaque, so that it shows).
    const std::vector<uint32_t> blank = ReadPixels(&m_table[ROW_BLANK], &w, &h);
    EXPECT_EQ(w, 100);
    EXPECT_EQ(h, 50);
    if (Direct3D()) {
        EXPECT_EQ(blank[0], 0xFFFF00FFu);
        EXPECT_STREQ(m_table[ROW_BLANK].szFileName, "E");
        EXPECT_STREQ(m_table[ROW_BLANK].szSurfaceType, "OffScreen");
        EXPECT_STREQ(m_table[ROW_SHEET].szSurfaceType, "OffScreenFromFile");
        EXPECT_EQ(m_table[ROW_BLANK].lpDT->bColorKey, 1);
    } else {
        EXPECT_EQ(blank[0] & 0xFFFFFF, 0xFF00FFu) << "palette colour 0 is the transparent magenta here";
    }
    // The optional row whose bitmap is missing leaves an empty record.
    EXPECT_EQ(m_table[ROW_MISSING_OPTIONAL].lpDT, nullptr);
    EXPECT_EQ(m_table[ROW_MISSING_OPTIONAL].lpDDSD, nullptr);
    // An optional row that fails to load must do so silently; the same failure in a required row
    // shows a box.
    EXPECT_TRUE(m_hooks.boxes.empty());
}

TEST_P(cScreenTest, MissingRequiredBitmapStopsLoadingWithItsMessage)
{
    // The order matters: one good row before the missing one and one after it show that loading
    // stops at the failure.
    const int rows[] = {ROW_SHEET, ROW_MISSING, ROW_BLANK};
    m_bBoxesExpected = true;
    EXPECT_FALSE(DDLoadSurfaces(m_table, rows, 3));
    ASSERT_EQ(m_hooks.boxes.size(), 1u);
    EXPECT_EQ(m_hooks.boxes[0].text, "bmp\\Missing.bmp の読み込みに失敗！");
    EXPECT_EQ(m_hooks.boxes[0].caption, "エラー");
    EXPECT_EQ(m_table[ROW_MISSING].lpDT, nullptr);
    EXPECT_EQ(m_table[ROW_MISSING].lpDDSD, nullptr);
    EXPECT_EQ(m_table[ROW_BLANK].lpDT, nullptr) << "rows after the failure are not loaded";
    // Only one of the two pointers is set, depending on the back end. The row loaded before the
    // failure stays loaded.
    EXPECT_NE(m_table[ROW_SHEET].lpDT != nullptr || m_table[ROW_SHEET].lpDDSD != nullptr, false);
}

TEST_P(cScreenTest, LockWritesBackAndUnlockTwiceDoesNothing)
{
    ASSERT_TRUE(Load(ROW_BLANK));
    {
        DDLOCKDATA lock;
        ASSERT_TRUE(DDLockSurface(&lock, &m_table[ROW_BLANK], g_nBpp));
        EXPECT_EQ(lock.m_nByteCount, 4);
        EXPECT_GE(lock.m_nPitch, 100);
        const DDPIXELVIEW view = DDLockView(lock);
        EXPECT_EQ(view.m_nWidth, 100);
        EXPECT_EQ(view.m_dwTransColor, Direct3D() ? 0u : g_dwTransColor);
        // Row 7, column 9: the value is looked up below at index 7 * 100 + 9 = 709.
        PixelRow32(view, 7)[9] = 0xFF123456;
        // Unlocking clears m_lpSD and m_lpBits. The second call finds a lock that holds nothing
        // and must leave the surface alone.
        DDUnlockSurface(&lock);
        EXPECT_EQ(lock.m_lpSD, nullptr);
        EXPECT_EQ(lock.m_lpBits, nullptr);
        DDUnlockSurface(&lock);
    }
    // Reads through a new lock, so the value must have come from the surface and not from memory
    // left over from the first lock.
    const std::vector<uint32_t> v = ReadPixels(&m_table[ROW_BLANK]);
    ASSERT_FALSE(v.empty());
    EXPECT_EQ(v[7 * 100 + 9] & 0xFFFFFF, 0x123456u) << "the change reached the surface";
    // A record that was never created cannot be locked and leaves nothing locked.
    DDSURFACEDATA empty = {};
    DDLOCKDATA lock;
    EXPECT_FALSE(DDLockSurface(&lock, &empty, 32));
    EXPECT_EQ(lock.m_lpSD, nullptr);
}

TEST_P(cScreenTest, ScreenshotOfATestSceneMatchesTheDrawing)
{
    ASSERT_TRUE(Load(ROW_SHEET_MIRROR));
    FillRaw(&BackBuffer, {0, 0, kW, kH}, 0xFF203040);
    // The right and bottom edges of a RECT are exclusive: this fills columns 10 to 109 and rows 20
    // to 69, which the checks at (109, 69) and (110, 70) pin down.
    FillRaw(&BackBuffer, {10, 20, 110, 70}, 0xFFC0FFEE);
    DrawKeyed(&m_table[ROW_SHEET_MIRROR], 200, 100);
    Present();
    const std::vector<uint32_t> shot =
        Screenshot(m_hWnd, [](const std::vector<uint32_t>& v) { return !v.empty() && v[0] == 0x203040u; });
    // Kept beside the test program for a look when a check fails.
    WriteDump(std::string(m_szOldDir) + "\\screen_" + (Direct3D() ? "d3d" : "ddraw") + ".bmp", kW, kH, shot);
    auto at = [&](int x, int y) { return shot[static_cast<size_t>(y) * kW + x]; };
    EXPECT_EQ(at(0, 0), 0x203040u);
    EXPECT_EQ(at(kW - 1, kH - 1), 0x203040u);
    EXPECT_EQ(at(10, 20), 0xC0FFEEu);
    EXPECT_EQ(at(109, 69), 0xC0FFEEu);
    EXPECT_EQ(at(110, 70), 0x203040u);
    // The mirrored sheet: screen (200 + x, 100 + y) shows sheet pixel (Mirror32(x), y).
    for (int y = 0; y < 32; y += 5)
        for (int x = 0; x < 64; x += 3) {
            if (Mirror32(x) == 3 && y == 3) continue;
            ASSERT_EQ(at(200 + x, 100 + y), Rgb(SheetColor(Mirror32(x), y))) << x << "," << y;
        }
    // The transparent pixel of the sheet lets the background through.
    EXPECT_EQ(at(200 + Mirror32(3), 103), 0x203040u);
    // The sheet covers columns 200 to 263. The pixels on either side of it, 199 and 264, must
    // still show the background.
    EXPECT_EQ(at(199, 100), 0x203040u);
    EXPECT_EQ(at(264, 100), 0x203040u);
}

TEST_P(cScreenTest, FadeAndTintEndPoints)
{
    FillRaw(&BackBuffer, {0, 0, kW, kH}, 0xFF102030);
    // A small patch in the corner gives two known colours, so the checks see both a patch pixel
    // and a background pixel.
    FillRaw(&BackBuffer, {0, 0, 8, 8}, 0xFF80C0F0);
    const std::vector<uint32_t> before = ReadPixels(&BackBuffer);
    ASSERT_FALSE(before.empty());
    if (Direct3D()) {
        EXPECT_EQ(DDFade_UnPal(&BackBuffer, 0, 1, 2, 3, &BackBuffer), 1) << "refused in Direct3D mode";
        // The alpha counts the other way round from an overlay's opacity: 255 keeps the picture
        // and 0 gives the plain colour, (200, 100, 50) or 0xC86432.
        EXPECT_EQ(DDChangeColor(&BackBuffer, 0, 0, kW, kH, 255, 200, 100, 50), 1);
        std::vector<uint32_t> after = ReadPixels(&BackBuffer);
        EXPECT_EQ(after[0] & 0xFFFFFF, before[0] & 0xFFFFFF) << "alpha 255 leaves the screen unchanged";
        EXPECT_EQ(after[100 * kW + 100] & 0xFFFFFF, before[100 * kW + 100] & 0xFFFFFF);
        EXPECT_EQ(DDChangeColor(&BackBuffer, 0, 0, kW, kH, 0, 200, 100, 50), 1);
        after = ReadPixels(&BackBuffer);
        EXPECT_EQ(after[0] & 0xFFFFFF, 0xC86432u) << "alpha 0 covers it with the colour";
        EXPECT_EQ(after[kW * kH - 1] & 0xFFFFFF, 0xC86432u);
    } else {
        EXPECT_EQ(DDChangeColor(&BackBuffer, 0, 0, kW, kH, 0, 1, 2, 3), 1) << "refused in DirectDraw mode";
        EXPECT_EQ(ReadPixels(&BackBuffer)[0], before[0]);
        // The screen fades keep their snapshot in DDWorkSD.
        RECT rc = {0, 0, kW, kH};
        ASSERT_TRUE(SUCCEEDED(DDWorkSD.lpDDSD->lpSurface->BltFast(0, 0, BackBuffer.lpDDSD->lpSurface, &rc, DDBLTFAST_WAIT)));
        // Blacks out the target after the snapshot is taken, so the picture that returns at level
        // 256 can only come from DDWorkSD.
        FillRaw(&BackBuffer, rc, 0);
        ASSERT_EQ(DDFade_UnPal(&BackBuffer, 256, 255, 255, 255, &DDWorkSD), 1);
        std::vector<uint32_t> after = ReadPixels(&BackBuffer);
        EXPECT_EQ(after[0] & 0xFFFFFF, before[0] & 0xFFFFFF);
        EXPECT_EQ(after[300 * kW + 300] & 0xFFFFFF, 0x102030u);
        ASSERT_EQ(DDFade_UnPal(&BackBuffer, 0, 200, 100, 50, &DDWorkSD), 1);
        after = ReadPixels(&BackBuffer);
        EXPECT_EQ(after[0] & 0xFFFFFF, 0xC86432u);
        // Level 128 of 256 is half way to black: 0x80, 0xC0 and 0xF0 become 0x40, 0x60 and 0x78.
        ASSERT_EQ(DDFade_UnPal(&BackBuffer, 128, 0, 0, 0, &DDWorkSD), 1);
        EXPECT_EQ(ReadPixels(&BackBuffer)[0] & 0xFFFFFF, 0x406078u);
    }
}

TEST_P(cScreenTest, VirtualBackBufferIsCopiedWhenTurnedOff)
{
    if (!Direct3D()) {
        DDSURFACEDATA* lpSD = &BackBuffer;
        EXPECT_EQ(DDRedirectBackBuffer(&lpSD), 0);
        EXPECT_EQ(DDCopySurface(&BackBuffer, &VirBackBuffer), 0);
        return;
    }
    // Starts from black, so that the colour drawn to VirBackBuffer shows in the back buffer only
    // if it was copied there.
    FillRaw(&BackBuffer, {0, 0, kW, kH}, 0xFF000000);
    DDSetRenderTargetMode(1);
    DDSURFACEDATA* lpSD = &BackBuffer;
    // While the mode is on, the call swaps a pointer to BackBuffer for one to VirBackBuffer and
    // returns 1; otherwise it returns 0.
    EXPECT_EQ(DDRedirectBackBuffer(&lpSD), 1);
    EXPECT_EQ(lpSD, &VirBackBuffer);
    FillRaw(&VirBackBuffer, {0, 0, kW, kH}, 0xFF445566);
    EXPECT_EQ(ReadPixels(&BackBuffer)[0] & 0xFFFFFF, 0u) << "turning it on copies nothing";
    DDSetRenderTargetMode(0);
    EXPECT_EQ(ReadPixels(&BackBuffer)[5 * kW + 5] & 0xFFFFFF, 0x445566u);
    // The earlier call changed lpSD, so it has to point to BackBuffer again for this check to mean
    // anything.
    lpSD = &BackBuffer;
    EXPECT_EQ(DDRedirectBackBuffer(&lpSD), 0);
}

// Direct3D: a forced device reset re-creates every texture in place; file surfaces come back with
// the same pixels (mirrored again), blank ones cleared and marked.
TEST_P(cScreenTest, DeviceResetRestoresSurfaces)
{
    const int rows[] = {ROW_SHEET, ROW_SHEET_MIRROR, ROW_BLANK};
    ASSERT_TRUE(DDLoadSurfaces(m_table, rows, 3));
    if (!Direct3D()) {
        // In a window the primary surface is not lost: nothing to do.
        EXPECT_TRUE(DDRestore());
        return;
    }
    // Blue differs from the transparent colour, so the check after the reset proves that the
    // surface was really cleared.
    FillRaw(&m_table[ROW_BLANK], {0, 0, 100, 50}, 0xFF0000FF);
    const std::vector<uint32_t> sheet = ReadPixels(&m_table[ROW_SHEET]);
    const std::vector<uint32_t> mirrored = ReadPixels(&m_table[ROW_SHEET_MIRROR]);
    const size_t nListed = g_vDeviceLostList.size();
    const int nNextIndex = g_lpD3DData->nNextIndex;
    const int nBlankIndex = m_table[ROW_BLANK].lpDT->nIndex;

    ASSERT_EQ(DDRestoreSurface(), 1);
    EXPECT_EQ(g_vDeviceLostList.size(), nListed) << "re-created in place, not listed again";
    EXPECT_EQ(m_table[ROW_BLANK].lpDT->nIndex, nBlankIndex);
    EXPECT_GT(g_lpD3DData->nNextIndex, nNextIndex - 1);
    EXPECT_EQ(ReadPixels(&m_table[ROW_SHEET]), sheet);
    EXPECT_EQ(ReadPixels(&m_table[ROW_SHEET_MIRROR]), mirrored);
    EXPECT_EQ(m_table[ROW_SHEET].lpDT->bContentsLost, 0);
    // A blank surface has no file to be reloaded from. The flag tells its user that the drawing is
    // gone and has to be done again.
    EXPECT_EQ(m_table[ROW_BLANK].lpDT->bContentsLost, 1);
    EXPECT_EQ(ReadPixels(&m_table[ROW_BLANK])[0], 0xFFFF00FFu) << "cleared to the opaque transparent colour";
    // The screen works after the reset.
    FillRaw(&BackBuffer, {0, 0, kW, kH}, 0xFF00FF00);
    Present();
    // Tests the size before the index, so an empty capture counts as not shown yet.
    auto Green = [](const std::vector<uint32_t>& v) { return v.size() > 10 * kW + 10 && v[10 * kW + 10] == 0x00FF00u; };
    EXPECT_EQ(Screenshot(m_hWnd, Green)[10 * kW + 10], 0x00FF00u);
}

// The device-lost list must survive the growth of the tables that hold the records: a hundred
// surfaces added one by one to a vector (which moves its records several times), then a reset.
TEST_P(cScreenTest, HundredAddedSurfacesSurviveAReset)
{
    cVector<DDSURFACEDATA> vSurfaces;
    cVector<BMPLOADDATA> vRows;
    cList<DDSURFACEDATA> lSurfaces;
    cList<BMPLOADDATA> lRows;
    for (int i = 0; i < 100; i++) {
        // Sizes grow with i, so each record can be told from its neighbours after moves: the
        // vector holds (16 + i) x 8 surfaces and the list 8 x (16 + i).
        ASSERT_TRUE(DDAddSurface(vSurfaces, vRows, 16 + i, 8, i % 2, DDMEM_VIDEO)) << i;
        ASSERT_TRUE(DDAddSurfaceToList(lSurfaces, lRows, 8, 16 + i, 0, DDMEM_SYSTEM)) << i;
    }
    ASSERT_EQ(vRows.Count(), 100);
    EXPECT_EQ(vRows[7].bColorKey, 1);
    EXPECT_EQ(lRows[7].nMemType, DDMEM_SYSTEM);
    EXPECT_STREQ(vRows[7].szFileName, "");
    if (Direct3D()) {
        // The addresses are taken only now, after the last growth; a pointer to a record kept from
        // an earlier round could point to freed memory.
        for (int i = 0; i < 100; i++) FillRaw(&vSurfaces[i], {0, 0, 4, 4}, 0xFF010203);
        ASSERT_EQ(DDRestoreSurface(), 1);
        for (int i = 0; i < 100; i++) {
            DDSURFACEDATA& sd = vSurfaces[i];
            ASSERT_NE(sd.lpDT->lpTexture, nullptr) << i;
            ASSERT_NE(sd.lpDT->lpSurface, nullptr) << i;
            EXPECT_EQ(sd.lpDT->bContentsLost, 1) << i;
            EXPECT_EQ(sd.nWidth, 16 + i);
            const std::vector<uint32_t> v = ReadPixels(&sd);
            ASSERT_EQ(v.size(), static_cast<size_t>((16 + i) * 8)) << i;
            EXPECT_EQ(v[0], 0xFFFF00FFu) << i;
            EXPECT_EQ(lSurfaces[i].nHeight, 16 + i);
            ASSERT_NE(lSurfaces[i].lpDT->lpTexture, nullptr) << i;
        }
    }
    // Removing by address: a record that is not in the list changes nothing.
    DDSURFACEDATA other = {};
    EXPECT_EQ(DDRemoveSurface(lSurfaces, lRows, &other), 0);
    EXPECT_EQ(lSurfaces.Count(), 100);
    // Removes the surface together with its row, which keeps both lists the same length and in
    // step.
    EXPECT_EQ(DDRemoveSurface(lSurfaces, lRows, &lSurfaces[10]), 1);
    EXPECT_EQ(lSurfaces.Count(), 99);
    EXPECT_EQ(lRows.Count(), 99);
    // Record 10 had height 26; the former record 11, with 16 + 11 = 27, has moved up into its
    // place.
    EXPECT_EQ(lSurfaces[10].nHeight, 27);
    const size_t nBefore = g_vDeviceLostList.size();
    DDReleaseSurfaceVector(vSurfaces);
    DDReleaseSurfaceList(lSurfaces);
    EXPECT_EQ(vSurfaces.Count(), 100) << "the records stay in the container";
    EXPECT_EQ(vSurfaces[3].lpDT, nullptr);
    EXPECT_EQ(vSurfaces[3].lpDDSD, nullptr);
    if (Direct3D()) {
        // The 100 surfaces of the vector and the 99 left in the list leave the device-lost list,
        // which makes 199.
        EXPECT_EQ(g_vDeviceLostList.size(), nBefore - 199);
    }
}

}  // namespace
