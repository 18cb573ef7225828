// Timing of the Editor's redraw of the stage view through the real GDI path (not a test; run by
// hand under Wine):
//   tools/wine-run.sh $BUILD_ROOT/win64/bin/bench_stage_view_gdi.exe [redraws]
// The scene of bench_stage_view (stage_view_scene.h): the sheets are written as a project's
// bitmaps into a temporary folder and loaded as the Editor loads them (LoadChipSurfaces); the
// view is the Editor's 640 x 480 32-bit drawing surface, drawn through cGdiCanvas as
// cStageEditor::Redraw draws it, then copied into a window on the screen as Redraw copies it.
// Printed per stage size: the milliseconds per redraw of the drawing alone (GdiFlush after
// each), and of the drawing with the copy to the window.
#include "base/draw_colors.h"
#include "base/platform.h"
#include "editor/shell/chip_surfaces.h"
#include "editor/shell/gdi_canvas.h"
#include "tests/editor/shell/core/stage_view_scene.h"
#include "tests/game/media/screen/bmp_files.h"
#include "tests/support/test_support.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

int NoBox(void*, const char* lpText, const char*, unsigned)
{
    std::printf("message: %s\n", lpText ? lpText : "");
    return BOX_ANSWER_OK;
}

// The project palette (entry 0 black: the transparent colour) and every scene sheet as the
// bitmap file the Editor loads it from.
bool WriteProjectBitmaps()
{
    std::vector<TESTRGB> colors(256);
    for (int i = 0; i < 256; i++)
        colors[i] = TESTRGB{static_cast<uint8_t>(i), static_cast<uint8_t>((i * 7) & 255), static_cast<uint8_t>(255 - i)};
    colors[0] = TESTRGB{0, 0, 0};
    for (const char* lpFolder : {"bmp", "bmp\\plt"})
        if (!CreateDirectoryA(lpFolder, nullptr)) return false;
    WriteBmp8("bmp\\plt\\Palette.bmp", 16, 16, colors, [](int x, int y) { return static_cast<uint8_t>(y * 16 + x); });
    WriteBmp8("bmp\\plt\\Palette2.bmp", 16, 16, colors, [](int x, int y) { return static_cast<uint8_t>(y * 16 + x); });
    // The sheets the view does not draw from (the world map's) small; the scene's at their sizes.
    const auto index = [](int x, int y) { return ViewScenePixel(x, y); };
    for (int32_t n = 0; n < CHIP_SURFACE_COUNT; n++) {
        const std::string path = ChipSurfaceTable(n).szPath;
        if (path != "E") WriteBmp8(path, 32, 32, colors, index);
    }
    for (int32_t i = 0; i < kViewSceneSheetCount; i++) {
        const VIEWSCENESHEET& s = kViewSceneSheets[i];
        WriteBmp8(ChipSurfaceTable(s.nSheet).szPath, s.nWidth, s.nHeight, colors, index);
    }
    return true;
}

double Now()
{
    static LARGE_INTEGER s_Frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return static_cast<double>(t.QuadPart) * 1000.0 / static_cast<double>(s_Frequency.QuadPart);
}

// Milliseconds per redraw over nRedraws, with or without the copy to the window.
double TimeRedraws(cGdiSurface& view, HDC hWindowDC, const STAGEVIEWDRAW& draw, int nRedraws, bool bCopy)
{
    const double dStart = Now();
    for (int i = 0; i < nRedraws; i++) {
        {
            cGdiCanvas canvas(view);
            DrawStageView(canvas, draw);
        }
        if (bCopy) BitBlt(hWindowDC, 0, 0, view.m_nWidth, view.m_nHeight, view.m_hDC, 0, 0, SRCCOPY);
        GdiFlush();
    }
    return (Now() - dStart) / nRedraws;
}

}  // namespace

int main(int argc, char** argv)
{
    const int nRedraws = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    g_Platform.pfnMessageBox = NoBox;
    cTempDir dir;
    if (!SetCurrentDirectoryA(dir.Path().c_str()) || !WriteProjectBitmaps()) {
        std::printf("bench_stage_view_gdi: cannot write the bitmaps in %s\n", dir.Path().c_str());
        return 1;
    }
    g_EdStage.SetDefault();
    if (!LoadChipSurfaces()) {
        std::printf("bench_stage_view_gdi: the chip surfaces did not load\n");
        return 1;
    }
    cGdiSurface view;
    if (!view.Create(640, 480, 32, 0)) return 1;
    HWND hWnd = CreateWindowExA(WS_EX_TOOLWINDOW, "STATIC", "bench_stage_view_gdi", WS_POPUP | WS_VISIBLE, 0, 0, 640,
                                480, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    HDC hWindowDC = hWnd ? GetDC(hWnd) : nullptr;
    if (!hWindowDC) {
        std::printf("bench_stage_view_gdi: no window to copy to\n");
        return 1;
    }
    std::printf("stage view through GDI, %d redraws each (ms per redraw)\n", nRedraws);
    std::fflush(stdout);
    const int32_t anSizes[][2] = {{512, 512}, {20, 15}};
    for (const auto& size : anSizes) {
        std::unique_ptr<cEdStage> stage = FullViewStage(size[0], size[1]);
        cStageEditState state;
        STAGEVIEW area{};
        DragOverView(*stage, state, area);
        const STAGEVIEWDRAW draw = {stage.get(), &state, area, false};
        TimeRedraws(view, hWindowDC, draw, 5, true);  // warm up
        const double dDraw = TimeRedraws(view, hWindowDC, draw, nRedraws, false);
        const double dWithCopy = TimeRedraws(view, hWindowDC, draw, nRedraws, true);
        std::printf("%3d x %3d: drawing %.3f, drawing and copy to the window %.3f\n", size[0], size[1], dDraw,
                    dWithCopy);
        std::fflush(stdout);
    }
    ReleaseDC(hWnd, hWindowDC);
    DestroyWindow(hWnd);
    SetCurrentDirectoryA("\\");
    return 0;
}
