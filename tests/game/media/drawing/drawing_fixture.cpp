/*
 * Gives each drawing test a fresh screen in a window, with bitmaps written to a temporary
 * directory and loaded as surfaces. The colour functions both paint those bitmaps and supply the
 * values the tests expect, so a change to one moves both sides together. SetUp writes the files
 * first, then opens the window, starts the back end, and loads the palette before the surfaces;
 * TearDown undoes this in reverse. Tests paint a surface, draw on it and read its pixels back as
 * plain numbers.
 */
#include "tests/game/media/drawing/drawing_fixture.h"

#include "base/strings.h"

#include <cstring>

// Red equals the index, so entries from 1 on differ from each other; blue wraps at 256. Entry 5 is
// (5, 250, 35).
TESTRGB PaletteColor(int i)
{
    if (i == 0) return {255, 0, 255};
    return {static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), static_cast<uint8_t>((i * 7) & 255)};
}
// The largest values are 63 x 4 = 252 and 31 x 8 = 248, so nothing wraps within 64 x 32 and a copy
// that is off by one pixel shows.
TESTRGB SheetColor(int x, int y)
{
    if (x == 3 && y == 3) return {255, 0, 255};
    return {static_cast<uint8_t>(x * 4), static_cast<uint8_t>(y * 8), 100};
}
TESTRGB DigitColor(int i) { return {static_cast<uint8_t>(20 + i * 20), 40, 200}; }
TESTRGB SymbolColor(int k) { return {static_cast<uint8_t>(k * 9), 200, 50}; }
uint32_t Rgb(TESTRGB c) { return (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b; }

std::string INKBOX::Text() const
{
    return "(" + std::to_string(l) + "," + std::to_string(t) + ")-(" + std::to_string(r) + "," + std::to_string(b) + ")";
}

// The right and bottom edges are exclusive, in the rectangle and in the result. The rectangle must
// lie inside the image, as the index is not checked.
INKBOX InkBox(const std::vector<uint32_t>& v, int w, uint32_t dwBack, int x0, int y0, int x1, int y1)
{
    INKBOX box;
    bool bAny = false;
    for (int y = y0; y < y1; y++)
        for (int x = x0; x < x1; x++) {
            if (v[static_cast<size_t>(y) * w + x] == dwBack) continue;
            if (!bAny) {
                // The first differing pixel seeds the box; starting from the default zeros would
                // hold l and t at 0.
                box = {x, y, x + 1, y + 1};
                bAny = true;
            }
            box.l = std::min(box.l, x);
            box.t = std::min(box.t, y);
            box.r = std::max(box.r, x + 1);
            box.b = std::max(box.b, y + 1);
        }
    return box;
}

namespace {
LRESULT CALLBACK TestWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(hWnd, nMsg, wParam, lParam);
}

// Size 0 is left for the rows that name a bitmap file; the blank rows give their own.
BMPLOADDATA Row(const char* lpFile, int bColorKey, int w = 0, int h = 0)
{
    BMPLOADDATA r = {};
    CopyInto(r.szFileName, sizeof(r.szFileName), lpFile);
    r.bColorKey = bColorKey;
    r.nMemType = DDMEM_VIDEO;
    r.nWidth = w;
    r.nHeight = h;
    return r;
}
}  // namespace

// Handles what is waiting and returns without blocking when the queue is empty.
void PumpMessages()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
}

void cDrawingTest::SetUp()
{
    // The bitmap names are relative, so the current directory must be the temporary one until
    // TearDown restores this one.
    GetCurrentDirectoryA(sizeof(m_szOldDir), m_szOldDir);
    ASSERT_TRUE(SetCurrentDirectoryA(m_dir.Path().c_str()));
    CreateDirectoryA("bmp", nullptr);
    std::vector<TESTRGB> colors;
    for (int i = 0; i < 256; i++) colors.push_back(PaletteColor(i));
    // Rows 0 to 7 hold index 0; below them each pixel has its own index: (5, 9) gives 16 x 1 + 5 =
    // 21 and (15, 23) gives 255.
    WriteBmp8("bmp\\Palette.bmp", 16, 24, colors,
              [](int x, int y) { return static_cast<uint8_t>(y < 8 ? 0 : 16 * (y - 8) + x); });
    WriteBmp24("bmp\\Sheet.bmp", 64, 32, SheetColor);
    WriteBmp24("bmp\\Digits.bmp", 100, 10, [](int x, int) { return DigitColor(x / 10); });
    WriteBmp24("bmp\\Box.bmp", 200, 100, [](int, int) { return kBoxColor; });
    WriteBmp24("bmp\\Symbols.bmp", 416, 16, [](int x, int) { return SymbolColor(x / 16); });
    m_rows[ROW_SHEET] = Row("bmp\\Sheet.bmp", 1);
    m_rows[ROW_DIGITS] = Row("bmp\\Digits.bmp", 0);
    m_rows[ROW_BOX] = Row("bmp\\Box.bmp", 0);
    m_rows[ROW_SYMBOLS] = Row("bmp\\Symbols.bmp", 1);
    m_rows[ROW_TARGET] = Row("E", 0, 320, 120);
    m_rows[ROW_KEYED] = Row("E", 1, 320, 120);
    std::memset(m_table, 0, sizeof(m_table));

    WNDCLASSA wc = {};
    wc.lpfnWndProc = TestWndProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "TsDrawingTest";
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    // The class stays registered for the process, so this call fails from the second test on and
    // the window uses the existing class.
    RegisterClassA(&wc);
    m_hWnd = CreateWindowA("TsDrawingTest", "", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, nullptr, nullptr, wc.hInstance,
                           nullptr);
    ASSERT_NE(m_hWnd, nullptr);
    g_hMainWnd = m_hWnd;
    PumpMessages();
    ASSERT_TRUE(DDInit(Direct3D(), m_hWnd, 640, 480, 32, 0, 1, 1, 60, 0, m_table, m_rows, ROW_COUNT));
    ASSERT_TRUE(DDLoadPaletteFromFile(g_Palette, "bmp\\Palette.bmp", 1));
    std::memcpy(g_PaletteWork, g_Palette, sizeof(g_Palette));
    ASSERT_EQ(DDSetTransmit("bmp\\Palette.bmp"), 1);
    // A row added to the enum must be added here too, because ROW_COUNT is passed as the length of
    // this list.
    const int rows[] = {ROW_SHEET, ROW_DIGITS, ROW_BOX, ROW_SYMBOLS, ROW_TARGET, ROW_KEYED};
    ASSERT_TRUE(DDLoadSurfaces(m_table, rows, ROW_COUNT));
}

void cDrawingTest::TearDown()
{
    DDUnInit();
    // The message is evaluated only on failure, when boxes has at least one entry.
    EXPECT_TRUE(m_hooks.boxes.empty() || m_bBoxesExpected) << m_hooks.boxes[0].text;
    // TearDown also runs after a failed assertion in SetUp, so there may be no window.
    if (m_hWnd) DestroyWindow(m_hWnd);
    g_hMainWnd = nullptr;
    PumpMessages();
    SetCurrentDirectoryA(m_szOldDir);
}

// Returns an empty vector when the lock fails, so check the size before indexing if that can
// happen.
std::vector<uint32_t> cDrawingTest::Read(DDSURFACEDATA* lpSD, bool bAlpha)
{
    std::vector<uint32_t> v;
    DDLOCKDATA lock;
    if (!DDLockSurface(&lock, lpSD, 32)) return v;
    const DDPIXELVIEW view = DDLockView(lock);
    for (int y = 0; y < view.m_nHeight; y++)
        for (int x = 0; x < view.m_nWidth; x++) {
            const uint32_t p = PixelRow32(view, y)[x];
            v.push_back(bAlpha ? p : (p & 0xFFFFFF));
        }
    return v;
}

void cDrawingTest::Paint(DDSURFACEDATA* lpSD, uint32_t dwRgb)
{
    // Raw makes the colour opaque in Direct3D. A failed assertion leaves only Paint; the calling
    // test goes on.
    ASSERT_EQ(DDFillSurface_UnPal(lpSD, 0, 0, lpSD->nWidth, lpSD->nHeight, Raw(dwRgb)), DD_OK);
}

// Runs the suite's tests once per back end, including those in other source files; the parameter
// is what Direct3D() returns.
INSTANTIATE_TEST_SUITE_P(BothBackEnds, cDrawingTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param ? "Direct3D" : "DirectDraw");
                         });
