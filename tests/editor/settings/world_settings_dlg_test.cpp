// The world map settings dialog on its template of editor.rc, run over the world map of a project
// folder of the test's own with a stand-in for the world map editor, and driven from a timer inside
// its modal loop (messages only): what "OK" leaves in the map (followed by the editor's own check,
// as the world map editor runs it), what "ｷｬﾝｾﾙ" and the close box leave, the colour sample, the
// image chosen with "参照" and the background sheet reloaded from a named image.
#include "editor/settings/world_settings_dlg.h"

#include "base/draw_colors.h"
#include "editor/shell/chip_surfaces.h"
#include "model/record/byte_stream.h"
#include "model/worldmap/worldmap.h"
#include "tests/base/ui/ui_test_support.h"
#include "tests/editor/shell/core/file_choice_recorder.h"
#include "tests/editor/shell/dlg_items.h"
#include "tests/editor/shell/modal_driver.h"
#include "tests/game/media/screen/bmp_files.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <commctrl.h>
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

const char kEditorClass[] = "WorldSettingsTestEditor";

HWND SettingsDlg() { return OpenWnd<cWorldMapSettingsDlg>(); }

// The chip a test paints on a cell (the map's ten chips).
int32_t ChipAt(int32_t x, int32_t y) { return (x * 3 + y) % 10; }

std::string Bytes(cEdWorldMap& map)
{
    cMemorySink sink;
    map.Save(sink);
    return sink.Bytes();
}

// The world map editor as the dialog sees it: a window that counts the WM_SIZE it gets.
struct cEditorStandIn {
    static inline std::vector<LPARAM> s_vSizes;
    cWnd wnd;

    cEditorStandIn()
    {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = [](HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) -> LRESULT {
            if (nMsg == WM_SIZE) s_vSizes.push_back(lParam);
            return DefWindowProcA(hWnd, nMsg, wParam, lParam);
        };
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = kEditorClass;
        RegisterClassA(&wc);
        wnd.m_hWnd = CreateWindowExA(0, kEditorClass, "editor", WS_OVERLAPPEDWINDOW, 10, 10, 300, 200, nullptr,
                                     nullptr, wc.hInstance, nullptr);
        s_vSizes.clear();
    }
    ~cEditorStandIn()
    {
        if (wnd.m_hWnd) DestroyWindow(wnd.m_hWnd);
        wnd.m_hWnd = nullptr;
    }
    LPARAM ClientSize() const
    {
        RECT rc = {};
        GetClientRect(wnd.m_hWnd, &rc);
        return MAKELPARAM(rc.right, rc.bottom);
    }
};

class WorldSettingsDlgTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS};
        InitCommonControlsEx(&icc);
    }
    void SetUp() override
    {
        GetCurrentDirectoryA(MAX_PATH, m_szOldDir);
        ASSERT_TRUE(SetCurrentDirectoryA(m_Dir.Path().c_str()));
        for (const char* lpFolder : {"data", "bmp", "bmp\\back"}) ASSERT_TRUE(CreateDirectoryA(lpFolder, nullptr));
        std::memcpy(m_SavedPalette, g_ProjectPalette, sizeof m_SavedPalette);
        for (int i = 0; i < 256; i++)
            g_ProjectPalette[i] = BMPCOLOR{static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i),
                                           static_cast<uint8_t>((i * 7) & 255), 0};
        m_strSavedBackPath = g_strWorldBackPath;
        g_EdWorldMap.SetDefault();
        ASSERT_NE(m_Editor.wnd.m_hWnd, nullptr);
    }
    void TearDown() override
    {
        EXPECT_EQ(cWorldMapSettingsDlg::s_lpInstance, nullptr);
        EXPECT_TRUE(m_Hooks.boxes.empty()) << (m_Hooks.boxes.empty() ? "" : m_Hooks.boxes[0].text);
        g_ChipSurface[CHIP_WORLD_BACK].Release();
        g_strWorldBackPath = m_strSavedBackPath;
        g_EdWorldMap.SetDefault();
        std::memcpy(g_ProjectPalette, m_SavedPalette, sizeof m_SavedPalette);
        SetCurrentDirectoryA(m_szOldDir);
    }

    // The map resized and painted, with events placed at the columns given (row 3).
    static void MakeMap(int32_t nWidth, int32_t nHeight, const std::vector<int32_t>& eventColumns)
    {
        cEdWorldMap& map = g_EdWorldMap;
        ASSERT_EQ(map.SetSize(nWidth, nHeight), 1);
        for (int32_t y = 0; y < nHeight; y++)
            for (int32_t x = 0; x < nWidth; x++) map.GetCells()[x + (y << map.m_nPitchShift)] = ChipAt(x, y);
        for (int32_t x : eventColumns) {
            cEdWorldEvent e;
            e.m_strName = "e" + std::to_string(x);
            e.m_PageList.push_back(cEdWorldEventPage());
            map.PutEvent(e, x, 3);
        }
    }

    int32_t Run(std::vector<cModalDriver::STEP> vSteps)
    {
        cEditorStandIn::s_vSizes.clear();
        return RunDriven(SettingsDlg, std::move(vSteps),
                         [&] { return RunWorldMapSettingsDlg(&m_Editor.wnd, &m_WndList); });
    }

    static COLORREF PaletteRGB(int n)
    {
        const BMPCOLOR& c = g_ProjectPalette[n];
        return RGB(c.r, c.g, c.b);
    }

    cTempDir m_Dir;
    char m_szOldDir[MAX_PATH] = "";
    cHookRecorder m_Hooks;
    cWndList m_WndList;
    cEditorStandIn m_Editor;
    BMPCOLOR m_SavedPalette[256] = {};
    std::string m_strSavedBackPath;
};

// The colour of every pixel of the sample, or CLR_INVALID when they differ.
COLORREF SampleColor(HWND hDlg, SIZE& size)
{
    // The sample's size on the dialog, and the colour its drawing surface was filled with (the
    // screen is shared with other tests and the dialog may not be shown yet at a first step).
    RECT rc = {};
    GetClientRect(GetDlgItem(hDlg, IDC_WSET_SAMPLE), &rc);
    size = {rc.right, rc.bottom};
    cWorldMapSettingsDlg* lpDlg = cWorldMapSettingsDlg::s_lpInstance;
    if (!lpDlg) return CLR_INVALID;
    lpDlg->Redraw();
    const cGdiSurface& surface = lpDlg->m_Sample.m_Ctrl.m_gsDraw;
    if (!surface.m_hDC || surface.m_nWidth != rc.right || surface.m_nHeight != rc.bottom) return CLR_INVALID;
    GdiFlush();
    COLORREF color = GetPixel(surface.m_hDC, 0, 0);
    for (int y = 0; y < surface.m_nHeight; y++)
        for (int x = 0; x < surface.m_nWidth; x++)
            if (GetPixel(surface.m_hDC, x, y) != color) color = CLR_INVALID;
    return color;
}

// "OK" reads every control (values brought into their ranges), resizes the map keeping the cells
// both sizes share and tells the editor its size; the editor's check then brings the start inside
// and removes the events beyond the new size.
TEST_F(WorldSettingsDlgTest, OkResizesTheMapAndTheCheckBringsStartAndEventsInside)
{
    struct CASE {
        const char* lpName;
        int32_t nWidth, nHeight;           // the map before
        const char *lpWidth, *lpHeight;    // typed; null: left as shown
        const char *lpStartX, *lpStartY;
        int32_t nWantWidth, nWantHeight, nWantStartX, nWantStartY;
        std::vector<int32_t> wantEvents;   // columns of the events left
    };
    const CASE cases[] = {
        {"start beyond a 20x15 map", 20, 15, nullptr, nullptr, "199", "149", 20, 15, 19, 14, {5, 19}},
        {"width 40 to 20", 40, 15, "20", nullptr, "3", "4", 20, 15, 3, 4, {5, 19}},
        {"typed beyond the ranges", 20, 15, "300", "999", "500", "400", 200, 150, 199, 149, {5, 19}},
        {"typed below the ranges", 40, 30, "3", "1", nullptr, nullptr, 20, 15, 9, 7, {5, 19}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        g_EdWorldMap.SetDefault();
        std::vector<int32_t> columns = {5, 19};
        if (c.nWidth > 20) columns.insert(columns.end(), {20, c.nWidth - 1});
        MakeMap(c.nWidth, c.nHeight, columns);
        std::string shownWidth, shownStartX;
        EXPECT_EQ(Run({[&](HWND h) {
                      shownWidth = ItemText(h, IDC_WSET_WIDTH);
                      shownStartX = ItemText(h, IDC_WSET_START_X);
                      if (c.lpWidth) Type(h, IDC_WSET_WIDTH, c.lpWidth);
                      if (c.lpHeight) Type(h, IDC_WSET_HEIGHT, c.lpHeight);
                      if (c.lpStartX) Type(h, IDC_WSET_START_X, c.lpStartX);
                      if (c.lpStartY) Type(h, IDC_WSET_START_Y, c.lpStartY);
                      Click(h, IDC_WSET_OK);
                  }}),
                  1);
        EXPECT_EQ(shownWidth, std::to_string(c.nWidth));
        EXPECT_EQ(shownStartX, "9");
        cEdWorldMap& map = g_EdWorldMap;
        EXPECT_EQ(cEditorStandIn::s_vSizes, std::vector<LPARAM>{m_Editor.ClientSize()}) << "one WM_SIZE";
        EXPECT_EQ(map.m_nWidth, c.nWantWidth);
        EXPECT_EQ(map.m_nHeight, c.nWantHeight);
        // The editor's part after "OK".
        map.CheckData();
        EXPECT_EQ(map.m_nStartX, c.nWantStartX);
        EXPECT_EQ(map.m_nStartY, c.nWantStartY);
        std::vector<int32_t> left;
        for (const cEdWorldEvent& e : map.m_EventList) left.push_back(e.m_nX);
        EXPECT_EQ(left, c.wantEvents);
        ASSERT_EQ(map.m_CellList.Count(), map.m_nPitch * map.m_nHeight);
        int nWrong = 0;
        for (int32_t y = 0; y < map.m_nHeight; y++)
            for (int32_t x = 0; x < map.m_nWidth; x++) {
                const bool bShared = x < c.nWidth && y < c.nHeight;
                if (map.GetCells()[x + (y << map.m_nPitchShift)] != (bShared ? ChipAt(x, y) : 0)) nWrong++;
            }
        EXPECT_EQ(nWrong, 0) << "cells of the shared part kept, the rest 0";
    }
}

// Every control changed, then "ｷｬﾝｾﾙ" or the close box: 0, the map byte for byte as it was, the
// editor told nothing and the background path and sheet as they were.
TEST_F(WorldSettingsDlgTest, CancelOrCloseLeavesTheMapAsItWas)
{
    WriteBmp8("bmp\\back\\Sea.bmp", 16, 8, std::vector<TESTRGB>(256), [](int, int) { return uint8_t(3); });
    for (bool bClose : {false, true}) {
        SCOPED_TRACE(bClose ? "close box" : "cancel");
        g_EdWorldMap.SetDefault();
        MakeMap(40, 15, {5, 25});
        g_EdWorldMap.m_strBackPicture = "bmp\\WorldBack.bmp";
        const std::string before = Bytes(g_EdWorldMap);
        EXPECT_EQ(Run({[&](HWND h) {
                      Type(h, IDC_WSET_WIDTH, "20");
                      Type(h, IDC_WSET_HEIGHT, "30");
                      Type(h, IDC_WSET_START_X, "30");
                      Type(h, IDC_WSET_BACK_COLOR, "100");
                      Click(h, IDC_WSET_USE_PICTURE);
                      Type(h, IDC_WSET_PICTURE, "bmp\\back\\Sea.bmp");
                      if (bClose)
                          SendMessageA(h, WM_CLOSE, 0, 0);
                      else
                          Click(h, IDC_WSET_CANCEL);
                  }}),
                  0);
        EXPECT_EQ(Bytes(g_EdWorldMap), before);
        EXPECT_EQ(g_EdWorldMap.m_nWidth, 40);
        EXPECT_TRUE(cEditorStandIn::s_vSizes.empty());
        EXPECT_EQ(g_strWorldBackPath, m_strSavedBackPath);
        EXPECT_EQ(g_ChipSurface[CHIP_WORLD_BACK].m_lpBits, nullptr);
    }
}

// The sample is 32x32 and shows the project palette's colour of the number 1257 shows: the map's
// at first, then each typed number (one beyond the range the last colour); "OK" stores the number.
TEST_F(WorldSettingsDlgTest, ColourSampleShowsThePaletteColourOfTheTypedNumber)
{
    g_EdWorldMap.m_nBackColor = 40;
    std::vector<COLORREF> colors;
    std::vector<SIZE> sizes;
    auto fnLook = [&](HWND h) {
        SIZE size = {};
        colors.push_back(SampleColor(h, size));
        sizes.push_back(size);
    };
    EXPECT_EQ(Run({fnLook, [](HWND h) { Type(h, IDC_WSET_BACK_COLOR, "120"); }, fnLook,
                   [](HWND h) { Type(h, IDC_WSET_BACK_COLOR, "300"); }, fnLook,
                   [](HWND h) {
                       Type(h, IDC_WSET_BACK_COLOR, "121");
                       Click(h, IDC_WSET_OK);
                   }}),
              1);
    EXPECT_EQ(colors, (std::vector<COLORREF>{PaletteRGB(40), PaletteRGB(120), PaletteRGB(207)}));
    for (const SIZE& size : sizes) {
        EXPECT_EQ(size.cx, WORLD_SETTINGS_SAMPLE_SIZE);
        EXPECT_EQ(size.cy, WORLD_SETTINGS_SAMPLE_SIZE);
    }
    EXPECT_EQ(g_EdWorldMap.m_nBackColor, 121);
}

// "参照" asks in bmp\ for bitmaps; one of the project is stored relative to its folder, one outside
// it (another folder, a way up) leaves the field as it was, with a box over the dialog that says
// where the file must lie.
TEST_F(WorldSettingsDlgTest, BrowseStoresProjectBitmapsOnly)
{
    cTempDir outside;
    cFileChoiceRecorder files;
    files.answers = {m_Dir / "bmp\\back\\Sea.bmp", outside / "X.bmp", m_Dir / "..\\Y.bmp"};
    std::string first, second, third;
    HWND hDlg = nullptr;
    EXPECT_EQ(Run({[&](HWND h) {
                  hDlg = h;
                  Click(h, IDC_WSET_BROWSE);
                  first = ItemText(h, IDC_WSET_PICTURE);
                  Click(h, IDC_WSET_BROWSE);
                  second = ItemText(h, IDC_WSET_PICTURE);
                  Click(h, IDC_WSET_BROWSE);
                  third = ItemText(h, IDC_WSET_PICTURE);
                  Click(h, IDC_WSET_OK);
              }}),
              1);
    ASSERT_EQ(files.asked.size(), 3u);
    EXPECT_EQ(files.asked[0].folder, "bmp\\");
    EXPECT_EQ(files.asked[0].title, "背景画像の選択");
    EXPECT_EQ(files.asked[0].description, "BitmapFile ( *.bmp )");
    EXPECT_EQ(files.asked[0].pattern, "*.bmp");
    EXPECT_EQ(files.asked[0].defExt, "bmp");
    EXPECT_EQ(first, "bmp\\back\\Sea.bmp");
    EXPECT_EQ(second, first);
    EXPECT_EQ(third, first);
    EXPECT_EQ(g_EdWorldMap.m_strBackPicture, "bmp\\back\\Sea.bmp");
    ASSERT_EQ(m_Hooks.boxes.size(), 2u);
    for (const auto& box : m_Hooks.boxes) {
        EXPECT_EQ(box.hOwner, static_cast<void*>(hDlg));
        EXPECT_EQ(box.text.rfind("プロジェクトフォルダの外にあるファイルは指定できません！", 0), 0u) << box.text;
        EXPECT_NE(box.text.find("「" + m_Dir.Path() + "」の中（「bmp\\」など）"), std::string::npos) << box.text;
    }
    m_Hooks.boxes.clear();
}

// "OK" with an image named makes it the Editor's background path and reloads the background sheet
// from it; an empty name keeps the path and the sheet loaded; a file that cannot be read leaves the
// sheet empty without a message, as at the project load.
TEST_F(WorldSettingsDlgTest, ANamedImageReloadsTheBackgroundSheet)
{
    EXPECT_EQ(g_strWorldBackPath, "bmp\\WorldBack.bmp");
    const std::vector<TESTRGB> colors(256);
    WriteBmp8("bmp\\WorldBack.bmp", 64, 48, colors, [](int, int) { return uint8_t(7); });
    WriteBmp8("bmp\\back\\Sea.bmp", 40, 24, colors, [](int x, int y) { return uint8_t(x + 2 * y); });
    ASSERT_EQ(ReloadWorldBackSheet(), 1);
    cGdiSurface& sheet = g_ChipSurface[CHIP_WORLD_BACK];
    ASSERT_EQ(sheet.m_nWidth, 64);

    struct CASE {
        const char* lpTyped;
        const char* lpWantPath;
        int32_t nWantWidth;  // 0: empty
    };
    const CASE cases[] = {
        {"", "bmp\\WorldBack.bmp", 64},
        {"bmp\\back\\Sea.bmp", "bmp\\back\\Sea.bmp", 40},
        {"bmp\\None.bmp", "bmp\\None.bmp", 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpTyped);
        EXPECT_EQ(Run({[&](HWND h) {
                      Type(h, IDC_WSET_PICTURE, c.lpTyped);
                      Click(h, IDC_WSET_OK);
                  }}),
                  1);
        EXPECT_EQ(g_EdWorldMap.m_strBackPicture, c.lpTyped);
        EXPECT_EQ(g_strWorldBackPath, c.lpWantPath);
        EXPECT_EQ(sheet.m_nWidth, c.nWantWidth);
        if (!c.nWantWidth) {
            EXPECT_EQ(sheet.m_lpBits, nullptr);
            continue;
        }
        GdiFlush();
        const int x = 9, y = 5;
        EXPECT_EQ(sheet.m_lpBits[static_cast<size_t>(y) * sheet.Stride() + x], c.nWantWidth == 40 ? x + 2 * y : 7);
    }
}

}  // namespace
