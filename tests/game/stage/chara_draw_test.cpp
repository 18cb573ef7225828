// Drawing characters, read back from the null backend's record of draws: the cell chosen between
// the own animation and the flow animations, the column offsets of the entry's state with the
// invincibility colour, the picture and its mark, the parameters that each character-effect drawer
// hands to its blit (straight from the sheet and through the work surface), the end of an effect,
// divisors from damaged records, the death display, the HP and SP gauges and the lookup by id.
#include "game/media/null/null_media.h"
#include "game/media/surface_ops.h"
#include "game/play/frame_stats.h"
#include "game/play/scene.h"
#include "game/play/std_bitmaps.h"
#include "game/stage/draw/sprite.h"
#include "tests/game/stage/back_buffer_blits.h"
#include "tests/game/stage/chara_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// An animation of one cell held for ever (control frame -2), or running out after nTicks
// (control frame -4, the end of a flow animation).
cAnimation Held(int32_t nCell) { return cAnimation{{nCell, 1000, 0}, {-2, 0, 0}}; }
cAnimation Ending(int32_t nCell, int32_t nTicks) { return cAnimation{{nCell, nTicks, 0}, {-4, 0, 0}}; }

cFlowAnim FlowAnim(int32_t nCell, int32_t nPriority, int32_t nRemaining, int32_t bEnding = 0)
{
    cFlowAnim a;
    a.m_Anim.m_vAnimation = cAnimationList{Held(nCell)};
    a.m_nPriority = nPriority;
    a.m_nRemaining = nRemaining;
    a.m_bEnding = bEnding;
    return a;
}

class CharaDraw : public CharaFixture {
protected:
    CharaDraw()
        : m_savedEffects(g_EdDatabase.m_vCharaEffect),
          m_bSavedInvincibleEffect(g_EdSystem.m_bInvincibleEffect),
          m_savedCycle(g_ColorCycle),
          m_nSavedFps(g_SceneManager.m_nFps)
    {
        DDNullInit(g_StdBitmapTable, STD_SURFACE_COUNT);
        DDNullSetScreenMode(1, 32);
        // Animation set 0: flying 20, blocking 8, invincible 4 columns further on.
        g_EdDatabase.m_vAnimeSet.resize(1);
        g_EdDatabase.m_vAnimeSet[0].m_nFlyOffset = 20;
        g_EdDatabase.m_vAnimeSet[0].m_nBlockOffset = 8;
        g_EdDatabase.m_vAnimeSet[0].m_nInvincibleOffset = 4;
        g_EdDatabase.m_vCharaEffect.assign(1, cEdCharaEffect());
        g_EdDatabase.m_vCharaEffect[0].m_nKind = EFFECT_KIND_NONE;
        g_vCharaEffectTableA.assign(1, CHARAEFFECTSTATE{});
        g_vCharaEffectTableB.assign(1, CHARAEFFECTSTATE{});
    }
    ~CharaDraw() override
    {
        g_EdDatabase.m_vCharaEffect = m_savedEffects;
        g_EdSystem.m_bInvincibleEffect = m_bSavedInvincibleEffect;
        g_ColorCycle = m_savedCycle;
        g_SceneManager.m_nFps = m_nSavedFps;
        DDNullSetScreenMode(1, 32);
        DDNullUnInit();
    }

    // A character of the first character sheet, graphic 3 (row 3), at the scale, showing cell 2
    // of its own animation for ever: its picture lies at (64, 96) of the sheet.
    cChara& MakeChara(int8_t nScale = 1)
    {
        cEdChara entry = CharaEntry();
        entry.m_nGraphicKind = SPRITE_CHARA;
        entry.m_nGiant = nScale;
        cChara& c = SetUpChara(entry, 400, 400);
        c.m_Anim.m_vAnimation = cAnimationList{Held(2)};
        c.m_Anim.m_nAnimation = c.m_Anim.m_nFrame = c.m_Anim.m_nTick = 0;
        c.CalcScreenRect();
        return c;
    }

    // Effect 1 of the database: the kind with P1 (running time in 1/10 s) .. P5, started on the
    // object as a normal run.
    void StartEffect(cCharaBase& obj, int32_t nKind, std::vector<int32_t> params)
    {
        params.resize(EFFECT_PARAM_COUNT, 0);
        g_EdDatabase.m_vCharaEffect.resize(2);
        cEdCharaEffect& record = g_EdDatabase.m_vCharaEffect[1];
        record.m_nKind = nKind;
        for (int32_t i = 0; i < EFFECT_PARAM_COUNT; i++) record.m_anParam[i] = params[i];
        g_vCharaEffectTableA.resize(2);
        g_vCharaEffectTableB.resize(2);
        SetupCharaEffect(g_vCharaEffectTableA[1], g_EdDatabase.m_vCharaEffect, 1, 0);
        g_vCharaEffectTableB[1] = g_vCharaEffectTableA[1];
        obj.m_Effect.Set(1, EFFECT_RUN_NORMAL, 0);
    }

    // The calls of one DrawChara.
    static std::vector<DDNULLCALL> Draw(cCharaBase& obj, int32_t bNoAdvance = 0,
                                        DDSURFACEDATA* lpScreen = &BackBuffer)
    {
        DDNullClearCalls();
        obj.DrawChara(lpScreen, bNoAdvance);
        return DDNullCalls();
    }
    static std::vector<std::string> Functions(const std::vector<DDNULLCALL>& calls)
    {
        std::vector<std::string> v;
        for (const DDNULLCALL& c : calls) v.push_back(c.function);
        return v;
    }

private:
    cVector<cEdCharaEffect> m_savedEffects;
    int32_t m_bSavedInvincibleEffect;
    COLORCYCLE m_savedCycle;
    int32_t m_nSavedFps;
    cCharaEffectTablesGuard m_tables;
};

// ---- the cell ----

// A flow animation with time left shows its cell instead of the own one; one marked ending is
// skipped (and holds its frame and its count); with the flow animations gone the own cell shows.
TEST_F(CharaDraw, AFlowAnimationWithTimeLeftShowsInsteadOfTheOwnCell)
{
    cChara& c = MakeChara();
    c.m_lFlowEffects.push_back(FlowAnim(7, 1, 30));
    EXPECT_EQ(c.SelectDrawCell(0), 7);
    EXPECT_EQ(c.m_lFlowEffects.front().m_nRemaining, 29) << "one count per advanced drawing";
    EXPECT_EQ(c.SelectDrawCell(1), 7);
    EXPECT_EQ(c.m_lFlowEffects.front().m_nRemaining, 29) << "a frozen drawing counts nothing";

    c.m_lFlowEffects.front().m_bEnding = 1;
    c.m_lFlowEffects.push_back(FlowAnim(9, 1, 50, 1));
    EXPECT_EQ(c.SelectDrawCell(0), 2) << "only ending animations: the own cell";
    EXPECT_EQ(c.m_lFlowEffects.front().m_nRemaining, 29) << "an ending animation does not count";

    c.m_lFlowEffects.push_back(FlowAnim(11, 1, 40));
    EXPECT_EQ(c.SelectDrawCell(0), 11);

    // What DrawChara draws: the flow animation's column of the sheet.
    const std::vector<DDNULLCALL> calls = Draw(c);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].sx, 11 * 32);
}

// Among priority animations with time left the one with the least wins; one without priority
// shows only while nothing else was chosen.
TEST_F(CharaDraw, ThePriorityAnimationWithTheLeastTimeLeftWins)
{
    struct CASE {
        const char* lpWhat;
        std::vector<cFlowAnim> anims;
        int32_t nWant;
    } cases[] = {
        {"least time first", {FlowAnim(5, 1, 10), FlowAnim(6, 1, 20)}, 5},
        {"least time last", {FlowAnim(5, 1, 20), FlowAnim(6, 1, 10)}, 6},
        {"no priority alone", {FlowAnim(5, 0, 10)}, 5},
        {"no priority after a priority one", {FlowAnim(5, 1, 10), FlowAnim(6, 0, 1)}, 5},
        {"a priority one after no priority", {FlowAnim(5, 0, 1), FlowAnim(6, 1, 10)}, 6},
        {"first of two without priority", {FlowAnim(5, 0, 1), FlowAnim(6, 0, 1)}, 5},
        {"run out beside time left", {FlowAnim(5, 1, 10), FlowAnim(6, 1, -3)}, 6},
    };
    for (CASE& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        cChara& chara = MakeChara();
        for (cFlowAnim& a : c.anims) chara.m_lFlowEffects.push_back(a);
        EXPECT_EQ(chara.SelectDrawCell(1), c.nWant);
    }
}

// Two priority animations that have both run out: the one closest to 0 wins when the one that ran
// out earlier comes first in the list; in the other order the later one in the list is taken.
// A third that ran out is taken only when closer to 0 than the one taken.
TEST_F(CharaDraw, TwoPriorityAnimationsThatRanOut)
{
    struct CASE {
        const char* lpWhat;
        std::vector<cFlowAnim> anims;
        int32_t nWant;
    } cases[] = {
        {"the earlier one first", {FlowAnim(5, 1, -9), FlowAnim(6, 1, -2)}, 6},
        {"the earlier one last", {FlowAnim(6, 1, -2), FlowAnim(5, 1, -9)}, 5},
        {"a third closer to 0", {FlowAnim(5, 1, -9), FlowAnim(6, 1, -7), FlowAnim(7, 1, -1)}, 7},
        {"a third farther from 0", {FlowAnim(5, 1, -9), FlowAnim(6, 1, -2), FlowAnim(7, 1, -5)}, 6},
        {"one with time left after them", {FlowAnim(5, 1, -9), FlowAnim(6, 1, -2), FlowAnim(7, 1, 4)}, 6},
    };
    for (CASE& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        cChara& chara = MakeChara();
        for (cFlowAnim& a : c.anims) chara.m_lFlowEffects.push_back(a);
        EXPECT_EQ(chara.SelectDrawCell(1), c.nWant);
    }
}

// Advancing steps the own animation and every flow animation not ending; one whose animation
// reaches its end leaves the list.
TEST_F(CharaDraw, AFlowAnimationLeavesAtTheEndOfItsAnimation)
{
    cChara& c = MakeChara();
    c.m_Anim.m_vAnimation = cAnimationList{cAnimation{{2, 2, 0}, {3, 1000, 0}, {-1, 0, 0}}};
    cFlowAnim a = FlowAnim(8, 1, 100);
    a.m_Anim.m_vAnimation = cAnimationList{Ending(8, 3)};
    c.m_lFlowEffects.push_back(a);
    cFlowAnim paused = a;
    paused.m_bEnding = 1;
    c.m_lFlowEffects.push_back(paused);

    EXPECT_EQ(c.SelectDrawCell(0), 8);
    EXPECT_EQ(c.SelectDrawCell(0), 8);
    EXPECT_EQ(c.m_lFlowEffects.size(), 2u);
    EXPECT_EQ(c.SelectDrawCell(0), 3) << "the third tick ends the flow animation; the own one moved on";
    ASSERT_EQ(c.m_lFlowEffects.size(), 1u);
    EXPECT_EQ(c.m_lFlowEffects.front().m_bEnding, 1);
    EXPECT_EQ(c.m_lFlowEffects.front().m_Anim.m_nTick, 0) << "the ending one did not advance";
}

// ---- the column and the invincibility colour ----

TEST_F(CharaDraw, TheColumnOfTheEntrysState)
{
    g_ColorCycle.aEntry[3] = COLORCYCLEENTRY{0x80FF2010u, 7};
    struct CASE {
        const char* lpWhat;
        int8_t nFlight, bBlock, nInvincible, nFx;
        int32_t bDirect3D, bSetting;
        int32_t nWantColumn, bWantBlend;
    } cases[] = {
        {"plain", 0, 0, 0, 3, 1, 1, 5, 0},
        {"flying", 2, 0, 0, 3, 1, 1, 25, 0},
        {"block character", 0, 1, 0, 3, 1, 1, 13, 0},
        {"invincible, Direct3D, setting on", 0, 0, 1, 3, 1, 1, 9, 1},
        {"all three", 1, 1, 2, 3, 1, 1, 37, 1},
        {"invincible, DirectDraw", 0, 0, 1, 3, 0, 1, 9, 0},
        {"invincible, setting off", 0, 0, 1, 3, 1, 0, 9, 0},
        {"invincible, no effect number", 0, 0, 1, 0, 1, 1, 9, 0},
        {"blend colour, not invincible", 0, 0, 0, 3, 1, 1, 5, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        DDNullSetScreenMode(c.bDirect3D, 32);
        g_EdSystem.m_bInvincibleEffect = c.bSetting;
        cChara& chara = MakeChara();
        chara.m_Entry.m_nGraphicShift = 5;
        chara.m_Entry.m_nFlight = c.nFlight;
        chara.m_Entry.m_bBlock = c.bBlock;
        chara.m_Entry.m_nInvincible = c.nInvincible;
        chara.m_Entry.m_nInvincibleFx = c.nFx;
        SPRITESOURCE src{};
        src.bBlend = 1;  // left from an earlier picture
        EXPECT_EQ(chara.BaseColumn(src), c.nWantColumn);
        EXPECT_EQ(src.bBlend, c.bWantBlend);
        if (c.bWantBlend) {
            EXPECT_EQ(src.dwBlendColor, 0x80FF2010u);
            EXPECT_EQ(src.nBlendOp, 7);
        }

        // The picture drawn: the column plus the cell; blended with DDBltFastEx.
        const std::vector<DDNULLCALL> calls = Draw(chara);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].function, c.bWantBlend ? "DDBltFastEx" : "DDBltFast");
        EXPECT_EQ(calls[0].sx, (c.nWantColumn + 2) * 32);
        if (c.bWantBlend) {
            EXPECT_EQ(calls[0].dwValue, 0x80FF2010u);
            EXPECT_EQ(calls[0].nParam, 7);
        }
    }
}

// ---- the picture and its mark ----

// With no effect the picture is the sheet's cell at the screen rectangle (stretched from the
// stretch copy above scale 1), the mark over it; a transparent or hidden character draws nothing.
TEST_F(CharaDraw, ThePictureWithItsMark)
{
    cChara& c = MakeChara();
    c.m_Entry.m_nMarkShow = 1;
    c.m_Entry.m_nMark = 17;
    const int32_t L = c.m_nScreenLeft, T = c.m_nScreenTop;
    EXPECT_EQ(c.m_nScreenRight - L + 1, 32);
    std::vector<DDNULLCALL> calls = Draw(c);
    ASSERT_EQ(calls.size(), 2u);
    const DDSURFACEDATA* lpSheet = Std(4 + c.m_nFacing);
    EXPECT_EQ(calls[0].function, "DDBltFast");
    EXPECT_EQ(calls[0].lpDest, &BackBuffer);
    EXPECT_EQ(calls[0].lpSrc, lpSheet);
    EXPECT_EQ((std::vector<int32_t>{calls[0].x, calls[0].y, calls[0].w, calls[0].h, calls[0].sx, calls[0].sy,
                                    calls[0].nFlags}),
              (std::vector<int32_t>{L, T, 32, 32, 64, 96, 1}));
    EXPECT_EQ(calls[1].function, "DDBltFast");
    EXPECT_EQ(calls[1].lpSrc, Std(43));
    EXPECT_EQ((std::vector<int32_t>{calls[1].x, calls[1].y, calls[1].w, calls[1].h, calls[1].sx, calls[1].sy,
                                    calls[1].nFlags}),
              (std::vector<int32_t>{L, T, 32, 32, 32, 2 * 32, 1}));

    cChara& large = MakeChara(2);
    large.m_Entry.m_nMarkShow = 1;
    large.m_Entry.m_nMark = 17;
    calls = Draw(large);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].function, "DDBlt");
    EXPECT_EQ(calls[0].lpSrc, Std(22 + large.m_nFacing));
    EXPECT_EQ((std::vector<int32_t>{calls[0].w, calls[0].h, calls[0].sx, calls[0].sy, calls[0].sw, calls[0].sh}),
              (std::vector<int32_t>{64, 64, 64, 96, 32, 32}));
    EXPECT_EQ(calls[1].function, "DDBlt");
    EXPECT_EQ(calls[1].lpSrc, Std(44));
    EXPECT_EQ((std::vector<int32_t>{calls[1].w, calls[1].h, calls[1].sx, calls[1].sy, calls[1].sw, calls[1].sh}),
              (std::vector<int32_t>{64, 64, 32, 64, 32, 32}));

    c.m_Entry.m_bTransparent = 1;
    EXPECT_TRUE(Draw(c).empty());
    c.m_Entry.m_bTransparent = 0;
    c.m_bHiddenThisStep = 1;
    EXPECT_TRUE(Draw(c).empty());
}

// ---- the drawers ----

// Each drawer's blit with the effect's value and the record's parameters, straight from the sheet
// at scale 1 (picture at (64, 96) of the sheet, 32 x 32 at (L, T)).
TEST_F(CharaDraw, EachDrawerGetsItsParameters)
{
    struct CASE {
        const char* lpWhat;
        int32_t nKind;
        std::vector<int32_t> params;  // P1 .. P5
        double dValue;
        DDNULLCALL want;  // x, y relative to (L, T); the source relative to the sheet's cell
    };
    const auto Want = [](const char* f, int x, int y, int w, int h, int sx, int sy) {
        DDNULLCALL c;
        c.function = f;
        c.x = x, c.y = y, c.w = w, c.h = h, c.sx = sx, c.sy = sy;
        return c;
    };
    std::vector<CASE> cases;
    {
        DDNULLCALL c = Want("DDBurstBlt", 0, 0, 32, 32, 0, 0);
        c.nParam = 12;
        cases.push_back({"burst", 1, {5, 0, 32}, 12.5, c});
    }
    {
        DDNULLCALL c = Want("DDSplitBlt", 0, 0, 32, 32, 0, 0);
        c.nParam = 7;  // ceiling of 32 / 5
        c.nParam2 = 9;
        c.dwValue = 0;
        cases.push_back({"split into rows", 2, {5, 0, 32, 5}, 9.7, c});
        c.dwValue = 1;
        c.nParam = 8;  // 32 / 4
        cases.push_back({"split into columns", 3, {5, 0, 32, 4}, 9.7, c});
    }
    {
        DDNULLCALL c = Want("DDRotationBlt", 16, 16, 32, 32, 0, 0);
        c.sw = 16, c.sh = 16, c.nParam = 90;
        cases.push_back({"rotation A", 7, {10, 0, 1440}, 90.9, c});
        cases.push_back({"rotation B", 8, {10, 0, 1440}, 90.9, c});
    }
    {
        DDNULLCALL c = Want("DDCircleBlt", 16, 16, 16, 16, 16, 16);
        c.nParam = 11;
        cases.push_back({"circle", 10, {5, 32, 0}, 11.2, c});
    }
    {
        // Grown by 40 - 32 = 8: 4 dots further out on every side.
        DDNULLCALL c = Want("DDBlt", -4, -4, 40, 40, 0, 0);
        c.sw = 32, c.sh = 32;
        cases.push_back({"magnify", 11, {10, 32, 64}, 40.0, c});
        c = Want("DDBlt", 2, 2, 28, 28, 0, 0);
        c.sw = 32, c.sh = 32;
        cases.push_back({"magnify below 32", 11, {10, 32, 0}, 28.0, c});
    }
    {
        DDNULLCALL c = Want("DDHalfBlend_SimpleColor", 0, 0, 32, 32, 0, 0);
        c.dwValue = 40, c.nParam = 3;
        cases.push_back({"colour change", 13, {10, 1, 4, 40}, 3.4, c});
    }
    {
        DDNULLCALL c = Want("DDBlur", 0, 0, 32, 32, 0, 0);
        c.nParam = 3, c.nParam2 = 3;
        cases.push_back({"kind 15 blurs", 15, {10, 1, 8}, 3.9, c});
        c = Want("DDMosaic", 0, 0, 32, 32, 0, 0);
        c.nParam = 6;
        cases.push_back({"kind 16 makes the mosaic", 16, {10, 1, 8}, 6.1, c});
    }
    for (const CASE& k : cases) {
        SCOPED_TRACE(k.lpWhat);
        cChara& c = MakeChara();
        StartEffect(c, k.nKind, k.params);
        c.m_Effect.v.dCurrent = k.dValue;
        const std::vector<DDNULLCALL> calls = Draw(c, 1);
        ASSERT_EQ(calls.size(), 1u);
        const DDNULLCALL& got = calls[0];
        const int32_t L = c.m_nScreenLeft, T = c.m_nScreenTop;
        EXPECT_EQ(got.function, k.want.function);
        EXPECT_EQ(got.lpDest, &BackBuffer);
        EXPECT_EQ(got.lpSrc, Std(4 + c.m_nFacing));
        EXPECT_EQ((std::vector<int32_t>{got.x, got.y, got.w, got.h, got.sx, got.sy, got.sw, got.sh, got.nFlags}),
                  (std::vector<int32_t>{L + k.want.x, T + k.want.y, k.want.w, k.want.h, 64 + k.want.sx,
                                        96 + k.want.sy, k.want.sw, k.want.sh, 1}));
        EXPECT_EQ(got.nParam, k.want.nParam);
        EXPECT_EQ(got.nParam2, k.want.nParam2);
        EXPECT_EQ(got.dwValue, k.want.dwValue);
    }
}

// The turn in depth: the front from the current facing's stretch sheet, the back from the
// opposite facing's, the same cell, phase the value.
TEST_F(CharaDraw, TheTurnTakesBothFacings)
{
    cChara& c = MakeChara();
    StartEffect(c, 9, {10, 0, 256});
    c.m_Effect.v.dCurrent = 100.5;
    const std::vector<DDNULLCALL> calls = Draw(c, 1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].function, "DDTurnBlt");
    EXPECT_EQ(calls[0].lpSrc, Std(22 + c.m_nFacing));
    EXPECT_EQ((std::vector<int32_t>{calls[0].x, calls[0].y, calls[0].w, calls[0].h, calls[0].sx, calls[0].sy,
                                    calls[0].sw, calls[0].sh, calls[0].nParam, calls[0].nParam2}),
              (std::vector<int32_t>{c.m_nScreenLeft, c.m_nScreenTop, 32, 32, 64, 96, 32, 32, 100, 0}));
}

// The waves go onto the back buffer whatever the destination; the phase moves one degree a frame
// and goes back to 0 at 360; a frozen frame keeps it.
TEST_F(CharaDraw, TheWavesDrawOnTheBackBufferWithAMovingPhase)
{
    for (int32_t nKind : {4, 5}) {
        SCOPED_TRACE(nKind);
        cChara& c = MakeChara();
        StartEffect(c, nKind, {100, 2, 40, 6});
        c.m_Effect.v.nWork1 = 358;
        std::vector<DDNULLCALL> calls = Draw(c, 0, Std(65));
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].function, "DDWaveBlt");
        EXPECT_EQ(calls[0].lpDest, &BackBuffer);
        EXPECT_EQ(calls[0].nParam, 6) << "count P4";
        EXPECT_EQ(calls[0].nParam2, 358) << "phase";
        EXPECT_DOUBLE_EQ(calls[0].dValue, 2.0) << "amplitude, before the step";
        EXPECT_EQ(calls[0].dwValue, nKind == 5 ? 1u : 0u);
        EXPECT_EQ(c.m_Effect.v.nWork1, 359);
        Draw(c);
        EXPECT_EQ(c.m_Effect.v.nWork1, 0);
        Draw(c, 1);
        EXPECT_EQ(c.m_Effect.v.nWork1, 0);
        calls = Draw(c);
        EXPECT_EQ(calls[0].nParam2, 0);
        EXPECT_EQ(c.m_Effect.v.nWork1, 1);
    }
}

// Blink shows the picture while the toggle is set, half transparency draws while it is clear; the
// toggle flips every P2 frames (a frozen frame counts none). P2 0 from a damaged record counts as 1.
TEST_F(CharaDraw, BlinkAndHalfTransparencyToggleEveryP2Frames)
{
    struct CASE {
        int32_t nKind, nInterval;
        const char* lpFunction;
        std::string want;  // per frame: drawn 'x', not '.'
    } cases[] = {
        {6, 3, "DDBltFast", "...xxx...xxx"},
        {14, 3, "DDHalfBlend", "xxx...xxx..."},
        {6, 1, "DDBltFast", ".x.x.x"},
        {6, 0, "DDBltFast", ".x.x.x"},
        {14, 0, "DDHalfBlend", "x.x.x."},
        {14, -5, "DDHalfBlend", "x.x.x."},
    };
    for (const CASE& k : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << k.nKind << ", P2 " << k.nInterval);
        cChara& c = MakeChara();
        StartEffect(c, k.nKind, {100, k.nInterval});
        std::string got;
        for (size_t i = 0; i < k.want.size(); i++) {
            // A frozen frame before each: the display of the frame that follows it, no count.
            const std::vector<DDNULLCALL> frozen = Draw(c, 1);
            const std::vector<DDNULLCALL> calls = Draw(c);
            got += calls.empty() ? '.' : 'x';
            if (!calls.empty()) {
                EXPECT_EQ(calls[0].function, k.lpFunction);
            }
            EXPECT_EQ(frozen.empty(), calls.empty()) << i;
        }
        EXPECT_EQ(got, k.want);
    }
}

// A split from a damaged record with P4 0 or less draws strips of the whole height.
TEST_F(CharaDraw, ASplitIntoNoPartsKeepsOneStrip)
{
    for (int32_t nParts : {0, -3}) {
        cChara& c = MakeChara();
        StartEffect(c, 2, {5, 0, 32, nParts});
        const std::vector<DDNULLCALL> calls = Draw(c, 1);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].nParam, 32) << nParts;
    }
}

// The mosaic on an 8-bit screen: the picture laid half over with colour 31 at the value's strength.
TEST_F(CharaDraw, TheMosaicOnAn8BitScreen)
{
    DDNullSetScreenMode(0, 8);
    cChara& c = MakeChara();
    StartEffect(c, 16, {10, 1, 8});
    c.m_Effect.v.dCurrent = 5.5;
    const std::vector<DDNULLCALL> calls = Draw(c, 1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].function, "DDHalfBlend_SimpleColor");
    EXPECT_EQ(calls[0].dwValue, 31u);
    EXPECT_EQ(calls[0].nParam, 5);
    EXPECT_EQ(calls[0].lpSrc, Std(4 + c.m_nFacing));
    DDNullSetScreenMode(0, 16);
    EXPECT_EQ(Draw(c, 1)[0].function, "DDMosaic");
}

// At scale 2 the picture is first stretched into work surface 68 (cleared, then from the cell's
// 32 x 32 to 64 x 64 at (0, 0)) and the drawer blits from there with its lengths doubled.
TEST_F(CharaDraw, AScaledPictureGoesThroughTheWorkSurface)
{
    cChara& c = MakeChara(2);
    StartEffect(c, 1, {5, 0, 32});
    c.m_Effect.v.dCurrent = 10;
    const std::vector<DDNULLCALL> calls = Draw(c, 1);
    ASSERT_EQ(Functions(calls), (std::vector<std::string>{"DDFillSurface", "DDBlt", "DDBurstBlt"}));
    EXPECT_EQ(calls[0].lpDest, Std(68));
    EXPECT_EQ(calls[1].lpDest, Std(68));
    EXPECT_EQ(calls[1].lpSrc, Std(22 + c.m_nFacing));
    EXPECT_EQ((std::vector<int32_t>{calls[1].x, calls[1].y, calls[1].w, calls[1].h, calls[1].sx, calls[1].sy,
                                    calls[1].sw, calls[1].sh}),
              (std::vector<int32_t>{0, 0, 64, 64, 64, 96, 32, 32}));
    EXPECT_EQ(calls[2].lpDest, &BackBuffer);
    EXPECT_EQ(calls[2].lpSrc, Std(68));
    EXPECT_EQ((std::vector<int32_t>{calls[2].x, calls[2].y, calls[2].w, calls[2].h, calls[2].sx, calls[2].sy,
                                    calls[2].nParam}),
              (std::vector<int32_t>{c.m_nScreenLeft, c.m_nScreenTop, 64, 64, 0, 0, 20}));

    // Magnify through the work surface: the growth times the scale.
    StartEffect(c, 11, {10, 32, 64});
    c.m_Effect.v.dCurrent = 40;
    const DDNULLCALL grown = Draw(c, 1).back();
    EXPECT_EQ((std::vector<int32_t>{grown.x, grown.y, grown.w, grown.h}),
              (std::vector<int32_t>{c.m_nScreenLeft - 8, c.m_nScreenTop - 8, 80, 80}));
}

// The invincibility blend around an effect blit straight from the sheet: colour and operation set
// before, reset after.
TEST_F(CharaDraw, TheBlendGoesAroundTheEffectBlit)
{
    g_EdSystem.m_bInvincibleEffect = 1;
    g_ColorCycle.aEntry[2] = COLORCYCLEENTRY{0x40102030u, 10};
    cChara& c = MakeChara();
    c.m_Entry.m_nInvincible = 1;
    c.m_Entry.m_nInvincibleFx = 2;
    StartEffect(c, 15, {10, 1, 4});
    const std::vector<DDNULLCALL> calls = Draw(c, 1);
    ASSERT_EQ(Functions(calls), (std::vector<std::string>{"DDSetBltColor", "DDSetBltColorOp", "DDBlur",
                                                          "DDResetBltColor", "DDResetBltColorOp"}));
    EXPECT_EQ(calls[0].dwValue, 0x40102030u);
    EXPECT_EQ(calls[1].dwValue, 10u);
    EXPECT_EQ(calls[2].sx, (4 + 2) * 32) << "the invincible column";
}

// The lens: the picture copied into a cleared square of work surface 68 of side 2g (4g on
// DirectDraw or 16 bits), g = sqrt(2) x (the larger shift + W / 2), the lens centred at the shifted
// centre.
TEST_F(CharaDraw, TheLensWorksFromASquareOfTheWorkSurface)
{
    struct CASE {
        int32_t bDirect3D, nBpp, nWantSide;
    } cases[] = {{1, 32, 59}, {0, 32, 118}, {0, 16, 118}};
    for (const CASE& k : cases) {
        SCOPED_TRACE(testing::Message() << k.bDirect3D << " " << k.nBpp);
        DDNullSetScreenMode(k.bDirect3D, k.nBpp);
        cChara& c = MakeChara();
        StartEffect(c, 12, {10, 100, 5, 3, -5});
        c.m_Effect.v.dCurrent = 50;
        const std::vector<DDNULLCALL> calls = Draw(c, 1);
        ASSERT_EQ(Functions(calls),
                  (std::vector<std::string>{"DDFillSurface", "DDFillSurface", "DDBltFast", "DDLensBlt"}));
        EXPECT_EQ(calls[0].lpDest, Std(68));
        EXPECT_EQ(calls[0].w, k.nWantSide);
        EXPECT_EQ(calls[0].h, k.nWantSide);
        EXPECT_EQ(calls[2].lpDest, Std(68));
        EXPECT_EQ(calls[2].lpSrc, Std(4 + c.m_nFacing));
        const DDNULLCALL& lens = calls[3];
        EXPECT_EQ(lens.lpSrc, Std(68));
        EXPECT_EQ((std::vector<int32_t>{lens.x, lens.y, lens.sx, lens.sy, lens.nParam, lens.nParam2}),
                  (std::vector<int32_t>{c.m_nScreenLeft + 1 + 16, c.m_nScreenTop - 2 + 16, 19, 11, 29, 50}));
    }
}

// The drawer's end clears the effect number: the frame whose step passes the end value; a
// transparent character runs its effect without drawing; frozen frames step nothing.
TEST_F(CharaDraw, TheEndOfAnEffectClearsIt)
{
    for (int8_t bTransparent : {0, 1}) {
        SCOPED_TRACE(int(bTransparent));
        cChara& c = MakeChara();
        c.m_Entry.m_bTransparent = bTransparent;
        // 0 to 6 in 0.1 s: one a frame, the end passed at the 7th step.
        StartEffect(c, 1, {1, 0, 6});
        for (int32_t i = 0; i < 5; i++) Draw(c, 1);
        EXPECT_DOUBLE_EQ(c.m_Effect.v.dCurrent, 0.0);
        for (int32_t nFrame = 1; nFrame <= 6; nFrame++) {
            const std::vector<DDNULLCALL> calls = Draw(c);
            EXPECT_EQ(calls.empty(), bTransparent != 0) << nFrame;
            ASSERT_EQ(c.m_Effect.nId, 1) << nFrame;
        }
        Draw(c);
        EXPECT_EQ(c.m_Effect.nId, 0);
        const std::vector<DDNULLCALL> calls = Draw(c);
        if (!bTransparent) {
            EXPECT_EQ(Functions(calls), std::vector<std::string>{"DDBltFast"}) << "plain again";
        }
    }
}

// ---- the death display ----

TEST_F(CharaDraw, TheDeathDisplay)
{
    // A character: done at once without an effect; with one, when it ends.
    cChara& c = MakeChara();
    EXPECT_EQ(c.DrawDeath(&BackBuffer, 0), 1);
    StartEffect(c, 1, {1, 0, 6});  // one a frame from 5: passes its end at the 2nd step
    c.m_Effect.v.dCurrent = 5;
    EXPECT_EQ(c.DrawDeath(&BackBuffer, 0), 0);
    EXPECT_EQ(c.DrawDeath(&BackBuffer, 1), 0);
    DDNullClearCalls();
    EXPECT_EQ(c.DrawDeath(&BackBuffer, 0), 1);
    EXPECT_EQ(c.m_Effect.nId, 0);
    ASSERT_EQ(DDNullCalls().size(), 1u);
    EXPECT_EQ(DDNullCalls()[0].sx, 0) << "cell 0 of the sheet's row";

    // A player: its effect first (0 all along), then one more second of frames.
    g_SceneManager.m_nFps = 5;
    cPlayer& p = Player1();
    p.m_Entry.m_nGraphicKind = SPRITE_CHARA;
    p.m_Entry.m_nGraphic = 3;
    p.m_nGraphicCell = 3;
    StartEffect(p, 1, {1, 0, 6});
    p.m_Effect.v.dCurrent = 5;
    EXPECT_EQ(p.DrawDeath(&BackBuffer, 0), 0);
    EXPECT_EQ(p.DrawDeath(&BackBuffer, 0), 0);
    EXPECT_EQ(p.m_Effect.nId, 0);
    std::string got;
    for (int32_t i = 0; i < 7; i++) {
        got += static_cast<char>('0' + p.DrawDeath(&BackBuffer, 0));
        EXPECT_EQ(p.DrawDeath(&BackBuffer, 1), 0) << "a frozen frame neither counts nor ends";
    }
    EXPECT_EQ(got, "0000011");
}

// ---- the gauges ----

// x = L + W / 2 - 25, y = T - 3 (HP, sheet column 0) or T - 7 (SP, column 64); rows from 128 in
// steps of 16, or from 208 in steps of 2 on a sheet taller than 208 dots.
TEST_F(CharaDraw, TheGaugesOverTheCharacter)
{
    struct CASE {
        const char* lpWhat;
        int32_t nSheetHeight, nValue;
        double dDelta;
        int32_t bSP;
        // background row, value row and length, change row, x offset and length
        int32_t nBackRow, nValueRow, nChangeRow, nChangeX, nChangeLength;
    } cases[] = {
        {"a loss", 160, 30, -10.7, 0, 128, 144, 176, 30, 10},
        {"a gain", 160, 30, 12.9, 0, 128, 144, 192, 18, 12},
        {"a short value", 160, 10, -4, 1, 128, 160, 176, 10, 4},
        {"a loss, tall sheet", 240, 30, -10.7, 1, 208, 210, 214, 30, 10},
        {"a gain, tall sheet", 240, 16, 6, 0, 208, 212, 216, 10, 6},
    };
    for (const CASE& k : cases) {
        SCOPED_TRACE(k.lpWhat);
        Std(49)->nHeight = k.nSheetHeight;
        cChara& c = MakeChara();
        GAUGE& gauge = k.bSP ? c.m_SPGauge : c.m_HPGauge;
        gauge = GAUGE{100, k.dDelta, k.dDelta / 60, k.nValue};
        DDNullClearCalls();
        if (k.bSP)
            c.DrawSPGauge(&BackBuffer);
        else
            c.DrawHPGauge(&BackBuffer);
        const std::vector<DDNULLCALL> calls = DDNullCalls();
        ASSERT_EQ(calls.size(), 3u);
        const int32_t x = c.m_nScreenLeft + 16 - 25, y = c.m_nScreenTop - (k.bSP ? 7 : 3), sx = k.bSP ? 64 : 0;
        for (const DDNULLCALL& call : calls) {
            EXPECT_EQ(call.function, "DDBltFast");
            EXPECT_EQ(call.lpSrc, Std(49));
            EXPECT_EQ(call.y, y);
            EXPECT_EQ(call.h, 2);
            EXPECT_EQ(call.nFlags, 1);
            EXPECT_EQ(call.sx - sx, call.x - x) << "the sheet's columns follow the bar";
        }
        EXPECT_EQ((std::vector<int32_t>{calls[0].x, calls[0].w, calls[0].sy}),
                  (std::vector<int32_t>{x, 50, k.nBackRow}));
        EXPECT_EQ((std::vector<int32_t>{calls[1].x, calls[1].w, calls[1].sy}),
                  (std::vector<int32_t>{x, k.nValue, k.nValueRow}));
        EXPECT_EQ((std::vector<int32_t>{calls[2].x, calls[2].w, calls[2].sy}),
                  (std::vector<int32_t>{x + k.nChangeX, k.nChangeLength, k.nChangeRow}));
        EXPECT_EQ(gauge.nFrames, 99);
        EXPECT_DOUBLE_EQ(gauge.dDeltaPixels, k.dDelta - k.dDelta / 60);
    }
    Std(49)->nHeight = 0;
}

// The change shrinks by its step each frame down to 60 frames left, then shows no more; nothing
// is drawn once the frames ran out or the character is dead.
TEST_F(CharaDraw, TheGaugesChangeRunsOut)
{
    cChara& c = MakeChara();
    c.m_HPGauge = GAUGE{62, -30, -0.5, 20};
    c.DrawHPGauge(&BackBuffer);
    EXPECT_DOUBLE_EQ(c.m_HPGauge.dDeltaPixels, -29.5);
    c.DrawHPGauge(&BackBuffer);
    EXPECT_EQ(c.m_HPGauge.nFrames, 60);
    EXPECT_DOUBLE_EQ(c.m_HPGauge.dDeltaPixels, -29.0);
    c.DrawHPGauge(&BackBuffer);
    EXPECT_EQ(c.m_HPGauge.dDeltaPixels, 0.0);
    DDNullClearCalls();
    c.DrawHPGauge(&BackBuffer);
    EXPECT_EQ(Functions(DDNullCalls()), (std::vector<std::string>{"DDBltFast", "DDBltFast"})) << "no change";

    c.m_HPGauge.nFrames = 0;
    DDNullClearCalls();
    c.DrawHPGauge(&BackBuffer);
    EXPECT_TRUE(DDNullCalls().empty());
    EXPECT_EQ(c.m_HPGauge.nFrames, 0);
    c.m_HPGauge.nFrames = 50;
    c.m_bDead = 1;
    c.DrawHPGauge(&BackBuffer);
    EXPECT_TRUE(DDNullCalls().empty());
    EXPECT_EQ(c.m_HPGauge.nFrames, 50);
}

// ---- the lookup by id ----

TEST_F(CharaDraw, FindObjectByIdSearchesThePlayersFirst)
{
    scene.m_vPlayers.resize(2);
    scene.m_vPlayers[0].m_nId = 4;
    scene.m_vPlayers[1].m_nId = 7;
    cChara& a = MakeChara();
    cChara& b = MakeChara();
    a.m_nId = 7;
    b.m_nId = 9;
    cChara& d = MakeChara();
    d.m_nId = 9;
    EXPECT_EQ(scene.FindObjectById(4), &scene.m_vPlayers[0]);
    EXPECT_EQ(scene.FindObjectById(7), &scene.m_vPlayers[1]) << "players before characters";
    EXPECT_EQ(scene.FindObjectById(9), &b) << "the first in the list";
    EXPECT_EQ(scene.FindObjectById(5), nullptr);
}

}  // namespace
