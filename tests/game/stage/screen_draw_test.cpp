// The screen effect and the screen colour drawn on the null backend: what each of the fourteen
// screen-effect handlers draws frame by frame and when it ends, frozen frames, the render-target
// mode around an effect, and the screen colour on each kind of screen.
#include "game/media/colour/palette_ops.h"
#include "game/media/null/null_media.h"
#include "game/media/palette.h"
#include "game/media/surface_ops.h"
#include "game/play/std_bitmaps.h"
#include "game/stage/presentation/screen_effect.h"
#include "game/stage/scene/stage_scene.h"
#include "game/stage/start/play_stage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <tuple>
#include <vector>

namespace {

using CALLS = std::vector<DDNULLCALL>;

DDSURFACEDATA* Work() { return &g_StdSurfaces[SCREFFECT_WORK_SURFACE]; }

class ScreenDraw : public ::testing::Test {
protected:
    void SetUp() override
    {
        DDNullInit(g_StdBitmapTable, STD_SURFACE_COUNT);
        const int rows[] = {SCREFFECT_WORK_SURFACE};
        ASSERT_TRUE(DDLoadSurfaces(g_StdSurfaces, rows, 1));
        DDNullSetScreenMode(1, 32);
        g_lpStageScene = &scene;
        scene.m_bTimeLimitOff = 1;  // nothing is drawn over the effect but the screen colour
        g_PlayStage.m_bStatusWindow = 0;
        scene.m_vPlayers.resize(1);
        PlaceCentre(100, 300);
        m_savedA = g_vScrEffectTableA;
        m_savedB = g_vScrEffectTableB;
        std::memcpy(m_savedPalette, g_Palette, sizeof(g_Palette));
        std::memcpy(m_savedWork, g_PaletteWork, sizeof(g_PaletteWork));
    }
    void TearDown() override
    {
        g_vScrEffectTableA = m_savedA;
        g_vScrEffectTableB = m_savedB;
        std::memcpy(g_Palette, m_savedPalette, sizeof(g_Palette));
        std::memcpy(g_PaletteWork, m_savedWork, sizeof(g_PaletteWork));
        DDNullSetScreenMode(1, 32);
        DDReleaseSurface(Work());
        DDNullUnInit();
    }

    // Player 1's picture centred on (x, y) of the screen (an odd width: its half rounds down).
    void PlaceCentre(int32_t x, int32_t y)
    {
        cPlayer& p = scene.m_vPlayers[0];
        p.m_nDrawWidth = 33;
        p.m_nDrawHeight = 40;
        p.m_nScreenLeft = x - 16;
        p.m_nScreenTop = y - 20;
    }

    // Starts screen effect 1 of a one-record database (entry 0 is the empty effect).
    void Start(int32_t nKind, std::vector<int32_t> params, int32_t nRunType = EFFECT_RUN_NORMAL, int32_t bLoop = 0)
    {
        m_vList.assign(2, cEdScrEffect());
        m_vList[0].m_nKind = 0;
        m_vList[1].m_nKind = nKind;
        for (size_t i = 0; i < params.size(); i++) m_vList[1].m_anParam[i] = params[i];
        m_vReversed = m_vList;
        g_vScrEffectTableA.assign(2, CHARAEFFECTSTATE{});
        g_vScrEffectTableB.assign(2, CHARAEFFECTSTATE{});
        for (int32_t n = 0; n < 2; n++) {
            SetupScrEffect(g_vScrEffectTableA[n], m_vList, n, 0);
            SetupScrEffect(g_vScrEffectTableB[n], m_vReversed, n, 1);
        }
        scene.m_ScrEffect.Set(1, nRunType, bLoop);
    }

    // The calls of one DrawScreenEffect.
    CALLS Frame(int32_t bFrozen = 0)
    {
        DDNullClearCalls();
        scene.DrawScreenEffect(bFrozen);
        return DDNullCalls();
    }
    // Frames until the effect has ended (at most nMax): the calls of each.
    std::vector<CALLS> RunToEnd(int nMax)
    {
        std::vector<CALLS> frames;
        while (scene.m_ScrEffect.nId != 0 && static_cast<int>(frames.size()) < nMax) frames.push_back(Frame());
        return frames;
    }

    cStageScene scene;
    cVector<cEdScrEffect> m_vList, m_vReversed;

private:
    EFFECTTABLE m_savedA, m_savedB;
    DDPALENTRY m_savedPalette[DDPAL_COUNT];
    DDPALENTRY m_savedWork[DDPAL_COUNT];
};

// The frame copied into the work surface and the back buffer filled with the empty colour, then
// the transforming call: that one is returned.
DDNULLCALL Transform(const CALLS& calls)
{
    EXPECT_EQ(calls.size(), 3u);
    if (calls.size() < 3) return DDNULLCALL{};
    const DDNULLCALL& copy = calls[0];
    EXPECT_EQ(copy.function, "DDBltFast");
    EXPECT_EQ(copy.lpDest, Work());
    EXPECT_EQ(copy.lpSrc, &BackBuffer);
    EXPECT_EQ(copy.x, 0);
    EXPECT_EQ(copy.y, 0);
    EXPECT_EQ(copy.w, 640);
    EXPECT_EQ(copy.h, 480);
    EXPECT_EQ(copy.sx, 0);
    EXPECT_EQ(copy.sy, 0);
    EXPECT_EQ(copy.nFlags, 0);
    const DDNULLCALL& fill = calls[1];
    EXPECT_EQ(fill.function, "DDFillSurface");
    EXPECT_EQ(fill.lpDest, &BackBuffer);
    EXPECT_EQ(fill.w, 640);
    EXPECT_EQ(fill.h, 480);
    EXPECT_EQ(fill.dwValue, 16u);
    const DDNULLCALL& t = calls[2];
    EXPECT_EQ(t.lpDest, &BackBuffer);
    EXPECT_EQ(t.lpSrc, Work());
    return t;
}

void ExpectWhole(const DDNULLCALL& t)
{
    EXPECT_EQ(t.x, 0);
    EXPECT_EQ(t.y, 0);
    EXPECT_EQ(t.w, 640);
    EXPECT_EQ(t.h, 480);
    EXPECT_EQ(t.sx, 0);
    EXPECT_EQ(t.sy, 0);
    EXPECT_EQ(t.nFlags, 0);
}

// Each handler frame by frame: what it draws from the value of that frame, and the frame on which
// it ends. Player 1's centre is (100, 300). With a running time of 1 tenth (6 frames) and a range of
// 60 the value moves by 10 a frame and the seventh frame passes the end; the timers count the time
// in tenths up to the running time, and the end is passed when their whole part goes beyond it.
TEST_F(ScreenDraw, EveryHandlerDrawsItsFrameAndEnds)
{
    const int32_t kShake[] = {0, 4, 6, 2, -2, -6, -2, 2, 6, 2, -2, -6};
    struct CASE {
        const char* lpName;
        int32_t nKind;
        std::vector<int32_t> params;
        int nFirst, nLast;  // the frame that ends the effect lies in this range
        std::function<void(int k, const CALLS& calls)> check;  // frame k, from 0
    } cases[] = {
        {"移動 from (0, 0) to (60, 30) over 1 tenth", 1, {1, 0, 0, 60, 30}, 12, 13,
         [](int k, const CALLS& calls) {
             const DDNULLCALL t = Transform(calls);
             EXPECT_EQ(t.function, "DDBltFast");
             EXPECT_NEAR(t.x, 10 * k, 1);
             EXPECT_NEAR(t.y, 5 * k, 1);
             EXPECT_LE(std::abs(t.x - 2 * t.y), 1) << "on the line: " << t.x << ", " << t.y;
             EXPECT_EQ(t.w, 640);
             EXPECT_EQ(t.h, 480);
         }},
        {"移動 with a running time of 0 counts it 1", 1, {0, 0, 0, 60, 30}, 12, 13,
         [](int k, const CALLS& calls) {
             const DDNULLCALL t = Transform(calls);
             EXPECT_NEAR(t.x, 10 * k, 1);
             EXPECT_NEAR(t.y, 5 * k, 1);
         }},
        {"振動（横） of 6 dots, 2 times over 2 tenths: 4 dots a frame, turning at the ends", 2, {2, 6, 2}, 18, 19,
         [&kShake](int k, const CALLS& calls) {
             const DDNULLCALL t = Transform(calls);
             EXPECT_EQ(t.function, "DDBltFast");
             if (k < 12) {
                 EXPECT_EQ(t.x, kShake[k]);
             }
             EXPECT_LE(std::abs(t.x), 6);
             EXPECT_EQ(t.y, 0);
         }},
        {"振動（縦）", 3, {2, 6, 2}, 18, 19,
         [&kShake](int k, const CALLS& calls) {
             const DDNULLCALL t = Transform(calls);
             EXPECT_EQ(t.x, 0);
             if (k < 12) {
                 EXPECT_EQ(t.y, kShake[k]);
             }
         }},
        {"振動 with a running time of 0 counts it 1: 6 x 1 x 4 / 6 a frame", 2, {0, 6, 1}, 12, 13,
         [](int k, const CALLS& calls) {
             const int32_t want[] = {0, 4, 6, 2, -2, -6};
             if (k < 6) {
                 EXPECT_EQ(Transform(calls).x, want[k]);
             }
         }},
        {"分割（横） in 7 strips: 69 rows each", 4, {1, 0, 60, 7}, 7, 7,
         [](int k, const CALLS& calls) {
             const DDNULLCALL t = Transform(calls);
             EXPECT_EQ(t.function, "DDSplitBlt");
             ExpectWhole(t);
             EXPECT_EQ(t.nParam, 69);
             EXPECT_EQ(t.nParam2, 10 * k);
             EXPECT_EQ(t.dwValue, 0u) << "rows";
         }},
        {"分割（縦） in 7 strips: 92 columns each", 5, {1, 60, 0, 7}, 7, 7,
         [](int k, const CALLS& calls) {
             const DDNULLCALL t = Transform(calls);
             EXPECT_EQ(t.nParam, 92);
             EXPECT_EQ(t.nParam2, 60 - 10 * k);
             EXPECT_EQ(t.dwValue, 1u) << "columns";
         }},
        {"分割 in 0 strips counts one", 4, {1, 0, 60, 0}, 7, 7,
         [](int, const CALLS& calls) { EXPECT_EQ(Transform(calls).nParam, 480); }},
        {"分割（縦） in a damaged negative count counts one", 5, {1, 0, 60, -3}, 7, 7,
         [](int, const CALLS& calls) { EXPECT_EQ(Transform(calls).nParam, 640); }},
        {"波（横） of 5 waves", 6, {1, 0, 60, 5}, 7, 7,
         [](int k, const CALLS& calls) {
             const DDNULLCALL t = Transform(calls);
             EXPECT_EQ(t.function, "DDWaveBlt");
             ExpectWhole(t);
             EXPECT_EQ(t.nParam, 5);
             EXPECT_DOUBLE_EQ(t.dValue, 10.0 * k) << "amplitude";
             EXPECT_EQ(t.nParam2, k) << "phase";
             EXPECT_EQ(t.dwValue, 0u);
         }},
        {"波（縦）", 7, {1, 0, 60, 2}, 7, 7,
         [](int k, const CALLS& calls) {
             const DDNULLCALL t = Transform(calls);
             EXPECT_EQ(t.nParam, 2);
             EXPECT_EQ(t.nParam2, k);
             EXPECT_EQ(t.dwValue, 1u);
         }},
        {"点滅 every 3 frames: hidden behind the backgrounds first", 8, {1, 3}, 12, 13,
         [](int k, const CALLS& calls) {
             if ((k / 3) % 2 == 1) {
                 EXPECT_TRUE(calls.empty());
                 return;
             }
             ASSERT_EQ(calls.size(), 1u);
             EXPECT_EQ(calls[0].function, "DDFillSurface");
             EXPECT_EQ(calls[0].lpDest, &BackBuffer);
             EXPECT_EQ(calls[0].dwValue, 16u);
         }},
        {"点滅 every 0 frames counts one: every frame", 8, {1, 0}, 12, 13,
         [](int k, const CALLS& calls) { EXPECT_EQ(calls.size(), k % 2 == 0 ? 1u : 0u); }},
        {"回転 about the screen's centre", 9, {1, 0, 60}, 7, 7,
         [](int k, const CALLS& calls) {
             const DDNULLCALL t = Transform(calls);
             EXPECT_EQ(t.function, "DDRotationBlt");
             EXPECT_EQ(t.x, 320);
             EXPECT_EQ(t.y, 240);
             EXPECT_EQ(t.w, 640);
             EXPECT_EQ(t.h, 480);
             EXPECT_EQ(t.sw, 320);
             EXPECT_EQ(t.sh, 240);
             EXPECT_EQ(t.nParam, 10 * k) << "degrees";
             EXPECT_EQ(t.nFlags, 0);
         }},
        {"円 closing on player 1", 10, {1, 60, 0}, 7, 7,
         [](int k, const CALLS& calls) {
             const DDNULLCALL t = Transform(calls);
             EXPECT_EQ(t.function, "DDCircleBlt");
             EXPECT_EQ(t.x, 100);
             EXPECT_EQ(t.y, 300);
             EXPECT_EQ(t.w, 540) << "left of the centre line: 640 - x";
             EXPECT_EQ(t.h, 300) << "below it: y";
             EXPECT_EQ(t.sx, 100);
             EXPECT_EQ(t.sy, 300);
             EXPECT_EQ(t.nParam, 60 - 10 * k);
             EXPECT_EQ(t.nFlags, 0);
         }},
        {"レンズ at player 1 moved by (10, -20): radius 1.5 x 530", 12, {1, 60, 0, 10, -20}, 7, 7,
         [](int k, const CALLS& calls) {
             const DDNULLCALL t = Transform(calls);
             EXPECT_EQ(t.function, "DDLensBlt");
             EXPECT_EQ(t.x, 110);
             EXPECT_EQ(t.y, 280);
             EXPECT_EQ(t.sx, 110);
             EXPECT_EQ(t.sy, 280);
             EXPECT_EQ(t.nParam, 795);
             EXPECT_EQ(t.nParam2, 60 - 10 * k) << "depth";
             EXPECT_EQ(t.nFlags, 0);
         }},
        {"モザイク", 13, {1, 1, 61}, 7, 7,
         [](int k, const CALLS& calls) {
             const DDNULLCALL t = Transform(calls);
             EXPECT_EQ(t.function, "DDMosaic");
             ExpectWhole(t);
             EXPECT_EQ(t.nParam, 1 + 10 * k) << "cell size";
         }},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        Start(c.nKind, c.params);
        const std::vector<CALLS> frames = RunToEnd(100);
        EXPECT_EQ(scene.m_ScrEffect.nId, 0) << "ended";
        const int n = static_cast<int>(frames.size());
        EXPECT_GE(n, c.nFirst);
        EXPECT_LE(n, c.nLast);
        for (int k = 0; k < n; k++) {
            SCOPED_TRACE(testing::Message() << "frame " << k);
            CALLS calls = frames[k];
            // The last frame ends the effect: Direct3D draws into the back buffer itself again.
            if (k == n - 1) {
                ASSERT_FALSE(calls.empty());
                EXPECT_EQ(calls.back().function, "DDSetRenderTargetMode");
                EXPECT_EQ(calls.back().nParam, 0);
                calls.pop_back();
            }
            c.check(k, calls);
        }
    }
}

// The circle's half sizes reach from the centre to the farther screen edge on each axis.
TEST_F(ScreenDraw, TheCircleReachesTheFartherEdges)
{
    struct CASE {
        int32_t x, y, nHalfW, nHalfH;
    } cases[] = {{100, 300, 540, 300}, {400, 100, 400, 380}, {320, 240, 320, 240}, {319, 239, 321, 241}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        PlaceCentre(c.x, c.y);
        Start(10, {1, 50, 50});
        const DDNULLCALL t = Transform(Frame());
        EXPECT_EQ(t.x, c.x);
        EXPECT_EQ(t.y, c.y);
        EXPECT_EQ(t.w, c.nHalfW);
        EXPECT_EQ(t.h, c.nHalfH);
        EXPECT_EQ(t.nParam, 50);
    }
}

// "拡大" with the factor value / 640: from 1 on a part of the frame near player 1 is stretched over
// the screen, kept inside it; below 1 the frame shrinks into the centre; 0 leaves the empty colour.
TEST_F(ScreenDraw, ZoomInAndOut)
{
    struct CASE {
        int32_t nValue, x, y;  // the value, player 1's centre
        int32_t dx, dy, dw, dh, sx, sy, sw, sh;
    } cases[] = {
        // 2x: 320 x 240 from (x - 640 / 4, y - 480 / 4)
        {1280, 400, 300, 0, 0, 640, 480, 240, 180, 320, 240},
        {1280, 620, 470, 0, 0, 640, 480, 320, 240, 320, 240},   // held at the right and bottom
        {1280, 10, 20, 0, 0, 640, 480, 0, 0, 320, 240},         // and at the left and top
        {640, 400, 300, 0, 0, 640, 480, 0, 0, 640, 480},        // 1x: the whole frame
        {2560, 320, 240, 0, 0, 640, 480, 280, 210, 160, 120},   // 4x: (320 - 40, 240 - 30)
        {320, 100, 300, 160, 120, 320, 240, 0, 0, 640, 480},   // 0.5x: centred
        {0, 100, 300, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "value " << c.nValue << " at " << c.x << ", " << c.y);
        PlaceCentre(c.x, c.y);
        Start(11, {1, c.nValue, c.nValue});
        const CALLS calls = Frame(1);
        if (c.nValue == 0) {
            EXPECT_EQ(calls.size(), 2u) << "copied and filled, nothing drawn back";
            continue;
        }
        const DDNULLCALL t = Transform(calls);
        EXPECT_EQ(t.function, "DDBlt");
        EXPECT_EQ(t.x, c.dx);
        EXPECT_EQ(t.y, c.dy);
        EXPECT_EQ(t.w, c.dw);
        EXPECT_EQ(t.h, c.dh);
        EXPECT_EQ(t.sx, c.sx);
        EXPECT_EQ(t.sy, c.sy);
        EXPECT_EQ(t.sw, c.sw);
        EXPECT_EQ(t.sh, c.sh);
        EXPECT_EQ(t.nFlags, 0);
    }
}

// A frozen frame draws the effect as it stands and steps nothing, whatever the kind.
TEST_F(ScreenDraw, AFrozenFrameStepsNothing)
{
    const std::vector<int32_t> params[SCREFFECT_KIND_COUNT] = {
        {}, {1, 0, 0, 60, 30}, {2, 6, 2}, {2, 6, 2}, {1, 0, 60, 7}, {1, 0, 60, 7}, {1, 0, 60, 5}, {1, 0, 60, 5},
        {1, 1}, {1, 0, 60}, {1, 60, 0}, {1, 640, 1280}, {1, 60, 0, 10, -20}, {1, 1, 61},
    };
    for (int32_t nKind = 0; nKind < SCREFFECT_KIND_COUNT; nKind++) {
        SCOPED_TRACE(testing::Message() << "kind " << nKind);
        Start(nKind, params[nKind]);
        Frame();
        Frame();
        const EFFECTVALUES before = scene.m_ScrEffect.v;
        const CALLS first = Frame(1);
        for (int k = 0; k < 100; k++) {
            const CALLS calls = Frame(1);
            ASSERT_EQ(calls.size(), first.size());
            for (size_t i = 0; i < calls.size(); i++) {
                EXPECT_EQ(calls[i].function, first[i].function);
                EXPECT_EQ(calls[i].x, first[i].x);
                EXPECT_EQ(calls[i].y, first[i].y);
                EXPECT_EQ(calls[i].nParam, first[i].nParam);
                EXPECT_EQ(calls[i].nParam2, first[i].nParam2);
                EXPECT_EQ(calls[i].dValue, first[i].dValue);
            }
        }
        const EFFECTVALUES& v = scene.m_ScrEffect.v;
        EXPECT_EQ(scene.m_ScrEffect.nId, 1);
        EXPECT_EQ(v.dScrValue, before.dScrValue);
        EXPECT_EQ(v.dCurrent, before.dCurrent);
        EXPECT_EQ(v.nWork1, before.nWork1);
        EXPECT_EQ(v.nWork2, before.nWork2);
        // Stepping again goes on from there.
        Frame();
        if (nKind != 0) {
            EXPECT_NE(std::make_tuple(v.dScrValue, v.dCurrent, v.nWork1, v.nWork2),
                      std::make_tuple(before.dScrValue, before.dCurrent, before.nWork1, before.nWork2));
        }
    }
}

// The effect of kind 0 draws nothing and never ends: the frame stays in the render-target mode of
// the stage drawing. Without an effect the drawing never enters it.
TEST_F(ScreenDraw, KindZeroNeverEndsAndKeepsTheRenderTargetMode)
{
    DDNullClearCalls();
    scene.Draw(1, 0, 1, 1);
    for (const DDNULLCALL& c : DDNullCalls()) EXPECT_NE(c.function, "DDSetRenderTargetMode") << "no effect";

    Start(0, {5, 1, 2, 3, 4});
    for (int k = 0; k < 600; k++) {
        DDNullClearCalls();
        scene.Draw(1, k % 2 ? 0 : 1, 1, 1);
        const CALLS calls = DDNullCalls();
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls[0].function, "DDSetRenderTargetMode");
        EXPECT_EQ(calls[0].nParam, 1);
        for (size_t i = 1; i < calls.size(); i++) EXPECT_NE(calls[i].function, "DDSetRenderTargetMode");
    }
    EXPECT_EQ(scene.m_ScrEffect.nId, 1);

    // Another effect replaces it; the render-target mode ends with that one.
    Start(13, {1, 1, 61});
    int nFrames = 0;
    while (scene.m_ScrEffect.nId != 0 && nFrames < 100) {
        DDNullClearCalls();
        scene.Draw(1, 0, 1, 1);
        nFrames++;
    }
    EXPECT_EQ(nFrames, 7);
    const CALLS last = DDNullCalls();
    EXPECT_EQ(last.front().function, "DDSetRenderTargetMode");
    EXPECT_EQ(last.front().nParam, 1);
    EXPECT_EQ(last.back().function, "DDSetRenderTargetMode");
    EXPECT_EQ(last.back().nParam, 0);
    DDNullClearCalls();
    scene.Draw(1, 0, 1, 1);
    for (const DDNULLCALL& c : DDNullCalls()) EXPECT_NE(c.function, "DDSetRenderTargetMode");
}

// Records of a damaged database: an unknown kind or no record ends the effect at once, drawing
// nothing.
TEST_F(ScreenDraw, AnUnknownKindEndsAtOnce)
{
    for (int32_t nKind : {14, -1, 999}) {
        SCOPED_TRACE(nKind);
        Start(nKind, {1, 2, 3});
        const CALLS calls = Frame();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].function, "DDSetRenderTargetMode");
        EXPECT_EQ(scene.m_ScrEffect.nId, 0);
    }
    cScrEffect effect;
    effect.nId = 3;
    EXPECT_EQ(RunScrEffect(effect, 0, SCREFFECTSCENE{}), 1);
}

// Round trips and loops take their next round's record: a move there and back returns along the
// same line.
TEST_F(ScreenDraw, AMoveThereAndBackReturnsAlongItsLine)
{
    Start(1, {1, 0, 0, 60, 30}, EFFECT_RUN_ROUND, 0);
    const std::vector<CALLS> frames = RunToEnd(100);
    ASSERT_GE(frames.size(), 24u);
    ASSERT_LE(frames.size(), 26u);
    int32_t nFurthest = 0;
    for (size_t k = 0; k + 1 < frames.size(); k++) {
        const DDNULLCALL t = Transform(frames[k]);
        EXPECT_LE(std::abs(t.x - 2 * t.y), 1) << "frame " << k << ": " << t.x << ", " << t.y;
        nFurthest = std::max(nFurthest, t.x);
    }
    const DDNULLCALL back = Transform(frames[frames.size() - 2]);
    EXPECT_LE(back.x, 10) << "back near the start";
    EXPECT_GE(nFurthest, 60);
}

// ---- the screen colour ----

cVector<int32_t> ColorCommand(int32_t r, int32_t g, int32_t b, int32_t nPercent, int32_t bRestore, int32_t nTenths,
                              int32_t bFlash = 0, int32_t nFlashes = 0)
{
    return cVector<int32_t>{r, g, b, nPercent, bRestore, nTenths, bFlash, nFlashes};
}

CALLS ColorFrame(cStageScene& scene, int32_t bFrozen)
{
    DDNullClearCalls();
    scene.DrawScreenColor(bFrozen);
    return DDNullCalls();
}

// Direct3D lays the veil over the whole back buffer with the frame's alpha; frozen it shows the
// same veil without stepping; inactive nothing is drawn.
TEST_F(ScreenDraw, Direct3DLaysTheVeilOverTheFrame)
{
    EXPECT_TRUE(ColorFrame(scene, 0).empty()) << "no colour yet";
    scene.SetScreenColor(ColorCommand(10, 20, 30, 50, 0, 1));
    const int32_t want[] = {255, 233, 212, 191, 170, 148, 127, 127};
    for (int k = 0; k < 8; k++) {
        CALLS calls = ColorFrame(scene, 0);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].function, "DDChangeColor");
        EXPECT_EQ(calls[0].lpDest, &BackBuffer);
        EXPECT_EQ(calls[0].x, 0);
        EXPECT_EQ(calls[0].y, 0);
        EXPECT_EQ(calls[0].w, 640);
        EXPECT_EQ(calls[0].h, 480);
        EXPECT_EQ(calls[0].dwValue, 0x0A141Eu);
        EXPECT_EQ(calls[0].nParam, want[k]) << "frame " << k;
        if (k == 2) {
            // Frozen between: the same veil again, nothing stepped.
            for (int i = 0; i < 3; i++) {
                calls = ColorFrame(scene, 1);
                ASSERT_EQ(calls.size(), 1u);
                EXPECT_EQ(calls[0].nParam, 191);
            }
        }
    }
    // The restore fades it out in its colour and ends; a restore without a colour is ignored.
    scene.SetScreenColor(ColorCommand(99, 99, 99, 0, 1, 0));
    CALLS calls = ColorFrame(scene, 0);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].nParam, 255);
    EXPECT_EQ(calls[0].dwValue, 0x0A141Eu);
    EXPECT_EQ(scene.m_ScreenColor.bActive, 0);
    EXPECT_TRUE(ColorFrame(scene, 0).empty());
    scene.SetScreenColor(ColorCommand(99, 99, 99, 0, 1, 5));
    EXPECT_EQ(scene.m_ScreenColor.bActive, 0);
    EXPECT_TRUE(ColorFrame(scene, 0).empty());
}

// The stage drawing lays the veil last, over the screen effect.
TEST_F(ScreenDraw, TheVeilIsTheLastThingDrawn)
{
    Start(9, {1, 0, 60});
    scene.SetScreenColor(ColorCommand(1, 2, 3, 100, 0, 0));
    for (int32_t bFrozen : {0, 1}) {
        DDNullClearCalls();
        scene.Draw(1, bFrozen, 1, 1);
        const CALLS calls = DDNullCalls();
        ASSERT_GE(calls.size(), 5u);
        EXPECT_EQ(calls.front().function, "DDSetRenderTargetMode");
        EXPECT_EQ(calls[calls.size() - 2].function, "DDRotationBlt");
        EXPECT_EQ(calls.back().function, "DDChangeColor");
        EXPECT_EQ(calls.back().nParam, 0);
    }
}

// DirectDraw at 16 or 32 bits never shows the screen colour: the first frame in play switches it
// off; frozen frames leave it alone.
TEST_F(ScreenDraw, DirectDrawWithoutAPaletteNeverShowsIt)
{
    for (int nBpp : {16, 32}) {
        SCOPED_TRACE(nBpp);
        DDNullSetScreenMode(0, nBpp);
        scene.SetScreenColor(ColorCommand(255, 0, 0, 100, 0, 0));
        EXPECT_TRUE(ColorFrame(scene, 1).empty());
        EXPECT_EQ(scene.m_ScreenColor.bActive, 1);
        EXPECT_TRUE(ColorFrame(scene, 0).empty());
        EXPECT_EQ(scene.m_ScreenColor.bActive, 0);
        EXPECT_TRUE(ColorFrame(scene, 0).empty());
    }
}

// An 8-bit DirectDraw screen tints its palette toward the colour: the shown palette is the saved
// one faded by the veil's alpha and put on the screen; a flash puts the saved palette back between
// its rounds; a faded-in tint ends and stays in the palette.
TEST_F(ScreenDraw, EightBitsTintThePalette)
{
    DDNullSetScreenMode(0, 8);
    for (int i = 0; i < DDPAL_COUNT; i++) {
        g_Palette[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), 100, DDPaletteFlags(i)};
        g_PaletteWork[i] = g_Palette[i];
    }
    // Half strength at once: level 127 of 256 toward blue.
    scene.SetScreenColor(ColorCommand(0, 0, 255, 50, 0, 0));
    EXPECT_TRUE(ColorFrame(scene, 1).empty()) << "frozen: nothing";
    CALLS calls = ColorFrame(scene, 0);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].function, "DDApplyPalette");
    EXPECT_EQ(calls[0].nParam, 0);
    EXPECT_EQ(calls[0].nParam2, 256);
    // Entry 200 (200, 55, 100): each channel (colour x 129 + 127 x entry) >> 8.
    EXPECT_EQ(g_PaletteWork[200].b0, (0 * 129 + 127 * 200) >> 8);
    EXPECT_EQ(g_PaletteWork[200].b1, (0 * 129 + 127 * 55) >> 8);
    EXPECT_EQ(g_PaletteWork[200].b2, (255 * 129 + 127 * 100) >> 8);
    EXPECT_EQ(scene.m_ScreenColor.bActive, 0) << "done; the tint stays";
    EXPECT_EQ(g_PaletteWork[200].b2, (255 * 129 + 127 * 100) >> 8);

    // A restore over 1 tenth takes the tint back to the saved palette.
    scene.SetScreenColor(ColorCommand(0, 0, 0, 0, 1, 1));
    EXPECT_EQ(scene.m_ScreenColor.bActive, 1) << "taken back even though the tint had ended";
    for (int k = 0; k < 7; k++) ColorFrame(scene, 0);
    EXPECT_EQ(scene.m_ScreenColor.bActive, 0);
    EXPECT_EQ(g_PaletteWork[200].b0, 200);
    EXPECT_EQ(g_PaletteWork[200].b1, 55);
    EXPECT_EQ(g_PaletteWork[200].b2, 100);

    // A flash of 1 tenth, twice: the saved palette (flags and all) comes back after each round.
    scene.SetScreenColor(ColorCommand(255, 255, 255, 100, 0, 1, 1, 2));
    for (int nRound = 0; nRound < 2; nRound++) {
        for (int k = 0; k < 6; k++) ColorFrame(scene, 0);
        EXPECT_NE(std::memcmp(g_PaletteWork, g_Palette, sizeof(g_Palette)), 0) << "tinted";
        calls = ColorFrame(scene, 0);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].function, "DDApplyPalette");
        EXPECT_EQ(std::memcmp(g_PaletteWork, g_Palette, sizeof(g_Palette)), 0) << "round " << nRound;
    }
    EXPECT_EQ(scene.m_ScreenColor.bActive, 0);
}

}  // namespace
