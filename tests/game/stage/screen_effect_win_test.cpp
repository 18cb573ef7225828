// The stage's screen effects drawn by the real screen layer under Wine, in both back ends: a test
// pattern is drawn into the back buffer as a frame of the stage would be, the effect transforms
// it, and the pixels are read back. "移動" shifts the frame along its line, "回転" turns it about
// the screen's centre, "円" leaves only a disc around player 1's centre. Each back end opens its
// screen once, in a window that is never shown, for all of its tests.
#include "base/platform.h"
#include "game/media/fill.h"
#include "game/media/lock.h"
#include "game/media/screen.h"
#include "game/media/screen_query.h"
#include "game/play/std_bitmaps.h"
#include "game/stage/presentation/screen_effect.h"
#include "game/stage/scene/stage_scene.h"
#include "tests/game/stage/hidden_screen.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace {

const int kW = 640, kH = 480;
const uint32_t kGrey = 0x404040, kRed = 0xE02010, kLight = 0xC0C0C0;
// Palette colour 16, the empty colour: no palette is loaded, so black.
const uint32_t kEmpty = 0x000000;

// The bounding box of the pixels of one colour.
struct BOX {
    int l = kW, t = kH, r = 0, b = 0;
    std::string Text() const
    {
        return "(" + std::to_string(l) + "," + std::to_string(t) + ")-(" + std::to_string(r) + "," + std::to_string(b) +
               ")";
    }
};
BOX BoxOf(const std::vector<uint32_t>& v, uint32_t dwColor)
{
    BOX box;
    for (int y = 0; y < kH; y++)
        for (int x = 0; x < kW; x++) {
            if (v[static_cast<size_t>(y) * kW + x] != dwColor) continue;
            if (x < box.l) box.l = x;
            if (y < box.t) box.t = y;
            if (x + 1 > box.r) box.r = x + 1;
            if (y + 1 > box.b) box.b = y + 1;
        }
    return box;
}
uint32_t At(const std::vector<uint32_t>& v, int x, int y) { return v[static_cast<size_t>(y) * kW + x]; }

// BACKEND: 1 Direct3D, 0 DirectDraw at 32 bits in a window.
template <class BACKEND>
class ScreenEffectPixels : public ::testing::Test {
protected:
    static constexpr int kDirect3D = BACKEND::value;

    static void SetUpTestSuite()
    {
        s_lpHooks.reset(new cHookRecorder());
        s_Screen.Open("TsScreenEffectTest", kDirect3D);
    }
    static void TearDownTestSuite()
    {
        s_Screen.Close();
        EXPECT_TRUE(s_lpHooks->boxes.empty()) << s_lpHooks->boxes[0].text;
        s_lpHooks.reset();
    }
    void SetUp() override
    {
        ASSERT_TRUE(s_Screen.IsOpen());
        ASSERT_EQ(DDIsDirect3D(), kDirect3D);
        // The work surface of the effects; the scene releases it with the stage's surfaces.
        const int rows[] = {SCREFFECT_WORK_SURFACE};
        ASSERT_TRUE(DDLoadSurfaces(g_StdSurfaces, rows, 1));
        m_lpScene.reset(new cStageScene());
        m_lpScene->m_vPlayers.resize(1);
    }
    void TearDown() override
    {
        m_lpScene.reset();
        if (s_Screen.IsOpen()) DDSetRenderTargetMode(0);
    }

    // Starts a screen effect of one record (run type normal, no loop).
    void Start(int32_t nKind, std::vector<int32_t> params)
    {
        cEdScrEffect record;
        record.m_nKind = nKind;
        for (size_t i = 0; i < params.size(); i++) record.m_anParam[i] = params[i];
        m_vList.assign(2, record);
        SetupScrEffect(m_lpScene->m_ScrEffect, m_vList, 1, 0);
    }
    void Fill(int x, int y, int w, int h, uint32_t dwRgb)
    {
        ASSERT_EQ(DDFillSurface_UnPal(&BackBuffer, x, y, w, h, dwRgb | (kDirect3D ? 0xFF000000u : 0u)), DD_OK);
    }
    // nFrames frames of the stage: the pattern drawn as the stage drawing draws a frame while an
    // effect runs, then the effect.
    void Frames(int nFrames, const std::function<void()>& pattern)
    {
        for (int k = 0; k < nFrames; k++) {
            DDSetRenderTargetMode(1);
            pattern();
            m_lpScene->DrawScreenEffect(0);
        }
    }
    // The back buffer as presented: Direct3D first copies its render-target texture back.

    std::unique_ptr<cStageScene> m_lpScene;
    cVector<cEdScrEffect> m_vList;

    static cHiddenScreen s_Screen;
    static std::unique_ptr<cHookRecorder> s_lpHooks;
};
template <class BACKEND>
cHiddenScreen ScreenEffectPixels<BACKEND>::s_Screen;
template <class BACKEND>
std::unique_ptr<cHookRecorder> ScreenEffectPixels<BACKEND>::s_lpHooks;

TYPED_TEST_SUITE(ScreenEffectPixels, SCREENBACKENDS, ScreenBackendNames);

TYPED_TEST(ScreenEffectPixels, MoveShiftsTheFrameAlongItsLine)
{
    // From (0, 0) to (60, 30) in 1 tenth: the fourth frame is drawn at (30, 15).
    this->Start(1, {1, 0, 0, 60, 30});
    this->Frames(4, [this] {
        this->Fill(0, 0, kW, kH, kGrey);
        this->Fill(100, 100, 20, 20, kRed);
    });
    const std::vector<uint32_t> v = ShownPixels();
    ASSERT_EQ(v.size(), static_cast<size_t>(kW * kH));
    EXPECT_EQ(BoxOf(v, kRed).Text(), "(130,115)-(150,135)");
    EXPECT_EQ(BoxOf(v, kGrey).Text(), "(30,15)-(640,480)") << "the frame from its new place";
    EXPECT_EQ(At(v, 29, 300), kEmpty) << "uncovered on the left";
    EXPECT_EQ(At(v, 300, 14), kEmpty) << "and at the top";
    EXPECT_EQ(this->m_lpScene->m_ScrEffect.nId, 1) << "still running";
}

TYPED_TEST(ScreenEffectPixels, RotationTurnsThePatternAboutTheCentre)
{
    // 90 degrees, clockwise on the screen: the marker right of the centre goes below it.
    this->Start(9, {1, 90, 90});
    this->Frames(1, [this] {
        this->Fill(0, 0, kW, kH, kGrey);
        this->Fill(400, 230, 40, 20, kRed);
    });
    const std::vector<uint32_t> v = ShownPixels();
    ASSERT_EQ(v.size(), static_cast<size_t>(kW * kH));
    const BOX red = BoxOf(v, kRed);
    EXPECT_NEAR(red.l, 310, 2) << red.Text();
    EXPECT_NEAR(red.r, 330, 2) << red.Text();
    EXPECT_NEAR(red.t, 320, 2) << red.Text();
    EXPECT_NEAR(red.b, 360, 2) << red.Text();
    EXPECT_EQ(At(v, 420, 240), kGrey) << "where the marker was";
    // The turned 640 x 480 frame covers x 80..560 only: the sides show the empty colour.
    EXPECT_EQ(At(v, 40, 240), kEmpty);
    EXPECT_EQ(At(v, 600, 100), kEmpty);
    EXPECT_EQ(At(v, 320, 10), kGrey);
}

TYPED_TEST(ScreenEffectPixels, CircleLeavesADiscAroundPlayerOne)
{
    cPlayer& p = this->m_lpScene->m_vPlayers[0];
    p.m_nScreenLeft = 184;
    p.m_nScreenTop = 134;
    p.m_nDrawWidth = 32;
    p.m_nDrawHeight = 32;
    this->Start(10, {1, 50, 50});
    this->Frames(1, [this] { this->Fill(0, 0, kW, kH, kLight); });
    const std::vector<uint32_t> v = ShownPixels();
    ASSERT_EQ(v.size(), static_cast<size_t>(kW * kH));
    // Radius 50 around (200, 150): rows 101..199, the widest 98 dots.
    const BOX disc = BoxOf(v, kLight);
    EXPECT_NEAR(disc.l, 151, 1) << disc.Text();
    EXPECT_NEAR(disc.r, 249, 1) << disc.Text();
    EXPECT_NEAR(disc.t, 101, 1) << disc.Text();
    EXPECT_NEAR(disc.b, 200, 1) << disc.Text();
    struct OFFSET {
        int dx, dy;
        uint32_t dwColor;
    } offsets[] = {{0, 0, kLight},   {40, 0, kLight},  {0, -40, kLight}, {-28, 28, kLight},
                   {40, 40, kEmpty}, {-60, 0, kEmpty}, {0, 55, kEmpty},  {-199, -149, kEmpty}};
    for (const OFFSET& o : offsets) EXPECT_EQ(At(v, 200 + o.dx, 150 + o.dy), o.dwColor) << o.dx << ", " << o.dy;
}

}  // namespace
