// Animation effects and pictures on the null backend: where a hit effect lands and that a replay
// seed repeats it, the cells an effect draws and when it ends, the checked effect number, the
// timing of effects and pictures in nested frame loops, the removal of an ended picture with its
// surface, the places of both in the stage frame, and the removal of one entry by its owner.
#include "base/log/log.h"
#include "base/random.h"
#include "game/media/null/null_media.h"
#include "game/media/surface_ops.h"
#include "game/play/std_bitmaps.h"
#include "game/stage/draw/stage_graphics.h"
#include "game/stage/start/start_tables.h"
#include "tests/game/stage/stage_fixture.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

// An effect record of cells w x h with (cell, display time in 1/10 s) frames.
cEdEffect Record(int32_t w, int32_t h, std::vector<std::pair<int32_t, int32_t>> frames, int32_t bAllowGiant = 0)
{
    cEdEffect e;
    e.m_nWidth = w;
    e.m_nHeight = h;
    e.m_bAllowGiant = bAllowGiant;
    // The pairs become frames in the order given, and an empty list adds none, which is how the
    // tests get a record that ends on its first draw. A time of 1 lasts 6 logic frames and a time
    // of 2 lasts 12.
    for (const auto& f : frames) {
        cEdEffectFrame frame;
        frame.m_nFrame = f.first;
        frame.m_nTime = f.second;
        e.m_vFrame.push_back(frame);
    }
    return e;
}

// Keeps only the blits that land on the back buffer, in the order they were made. The calls are
// copied, so a result already taken stays valid after DDNullClearCalls empties the log.
std::vector<DDNULLCALL> Blits()
{
    std::vector<DDNULLCALL> v;
    for (const DDNULLCALL& c : DDNullCalls())
        if (c.lpDest == &BackBuffer && (c.function == "DDBlt" || c.function == "DDBltFast")) v.push_back(c);
    return v;
}

// Swaps the global effect list, frame table and effect surfaces for small known ones and puts the
// old ones back at the end. The copies are made in the initialiser list because the constructor's
// body already overwrites the originals.
class EffectFixture : public StageFixture {
protected:
    EffectFixture()
        : m_savedEffects(g_EdDatabase.m_vEffect), m_savedTable(g_vEffectTable), m_savedSurfaces(g_vEffectSurfaces)
    {
        DDNullInit(g_StdBitmapTable, STD_SURFACE_COUNT);
        // 0 the "none" record, 1 a plain one, 2 of 40 x 24 cells that grows with the scale, 3 without
        // frames.
        g_EdDatabase.m_vEffect.clear();
        g_EdDatabase.m_vEffect.push_back(Record(32, 32, {}));
        g_EdDatabase.m_vEffect.push_back(Record(32, 32, {{0, 1}}));
        // Cells 2 and 5 start at source x 2 x 40 = 80 and 5 x 40 = 200, the sx values that the
        // draw tests expect. Its times make it last 6 + 12 = 18 ticks.
        g_EdDatabase.m_vEffect.push_back(Record(40, 24, {{2, 1}, {5, 2}}, 1));
        g_EdDatabase.m_vEffect.push_back(Record(32, 32, {}));
        Rebuild();
        // Drops whatever the set-up logged, so that a test counts only the calls of its own draws.
        DDNullClearCalls();
    }
    ~EffectFixture() override
    {
        g_EdDatabase.m_vEffect = m_savedEffects;
        g_vEffectTable = m_savedTable;
        g_vEffectSurfaces = m_savedSurfaces;
        scene.m_lPictures.clear();
        // The surfaces are released while the vector still holds them. Emptying it first would
        // leave nothing to release them through.
        DDReleaseSurfaceVector(g_vPictureSurfaces);
        g_vPictureSurfaces.clear();
        g_vPictureRows.clear();
        DDNullUnInit();
    }
    // The frame table and two surfaces per effect from effect 1 on, as the database load and the
    // stage graphics make them.
    static void Rebuild()
    {
        BuildEffectTables(g_EdDatabase, g_vEffectTable);
        // Effect n has its plain surface at 2n - 2 and its stretch copy at 2n - 1, so the four
        // records need 2 x 4 - 2 = 6 entries and effect 2 uses 2 and 3. The list must hold at
        // least one record: with none the size would be -2, which turns into a huge count in the
        // cast. The entries are blank, since the tests compare only their addresses.
        g_vEffectSurfaces.assign(static_cast<size_t>(2 * g_EdDatabase.m_vEffect.Count() - 2), DDSURFACEDATA{});
    }

private:
    cVector<cEdEffect> m_savedEffects;
    FRAMETABLE m_savedTable;
    cVector<DDSURFACEDATA> m_savedSurfaces;
};

// ---- the hit effect ----

class HitEffect : public EffectFixture {};

// A (100, 200)-(180, 260) and B (150, 220)-(300, 400) overlap in (150, 220)-(180, 260): its centre
// is (150 + 31 / 2, 220 + 41 / 2) = (165, 240).
const DRECT kRectA{100, 200, 180, 260};
// Both edges belong to a rectangle, hence the 31 and 41 above: 180 - 150 + 1 and 260 - 220 + 1.
// The halves are whole-number divisions, 15 and 20.
const DRECT kRectB{150, 220, 300, 400};

// Only a record that allows it grows with the scale, and the shake grows with it: at scale 3
// effect 2 becomes 120 x 72 and moves up to 4 x 3 = 12 dots each way. Effect 1 stays 32 x 32 at
// the same scale and keeps the shake of 4.
TEST_F(HitEffect, LandsAroundTheOverlapsCentreShakenByTheScale)
{
    struct CASE {
        const char* lpWhat;
        int32_t nEffect, nScale;
        int32_t w, h, bStretched, nShake;
    };
    const CASE cases[] = {
        {"scale 3, the record grows", 2, 3, 120, 72, 1, 12},
        {"scale 1", 2, 1, 40, 24, 0, 4},
        {"scale 3, the record keeps its size", 1, 3, 32, 32, 0, 4},
    };
    SeedRandom(12345);
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        // The starting extremes lie outside any expected shake, so the first draw replaces all
        // four of them.
        int32_t nMinX = 999, nMaxX = -999, nMinY = 999, nMaxY = -999, nUneven = 0;
        for (int i = 0; i < 1000; i++) {
            cEffect e;
            e.SpawnHitEffect(c.nEffect, kRectA, kRectB, c.nScale);
            ASSERT_EQ(e.m_nWidth, c.w);
            ASSERT_EQ(e.m_nHeight, c.h);
            ASSERT_EQ(e.m_bStretched, c.bStretched);
            ASSERT_EQ(e.m_bPauses, 0);
            // What is left after taking away the unshaken corner is the shake alone. For the 120 x
            // 72 case that corner is (165 - 60, 240 - 36) = (105, 204), so the effect may land at
            // x 93 to 117 and y 192 to 216.
            const int32_t dx = static_cast<int32_t>(e.m_dX) - (165 - c.w / 2);
            const int32_t dy = static_cast<int32_t>(e.m_dY) - (240 - c.h / 2);
            ASSERT_EQ(e.m_dX, static_cast<int32_t>(e.m_dX)) << "whole dots";
            nMinX = std::min(nMinX, dx), nMaxX = std::max(nMaxX, dx);
            nMinY = std::min(nMinY, dy), nMaxY = std::max(nMaxY, dy);
            // If one random number served both axes, dx would equal dy in each draw and this count
            // would stay 0. With separate numbers the two agree only now and then, so 500 of 1000
            // leaves a wide margin.
            nUneven += dx != dy;
        }
        // Within the shake, and over 1000 draws both ends of it are reached.
        EXPECT_EQ(nMinX, -c.nShake);
        EXPECT_EQ(nMaxX, c.nShake);
        EXPECT_EQ(nMinY, -c.nShake);
        EXPECT_EQ(nMaxY, c.nShake);
        EXPECT_GT(nUneven, 500) << "x and y take numbers of their own";
    }
}

TEST_F(HitEffect, TheShakeTakesTheGamesNumbersXFirstSoASeedRepeatsThePlaces)
{
    SeedRandom(4711);
    // The two numbers are taken in advance and the generator is seeded again, so the effect below
    // draws the same pair. The test fails if the effect takes y first or uses up another number
    // before these two.
    const int32_t r1 = NextRandom(), r2 = NextRandom();
    SeedRandom(4711);
    cEffect e;
    e.SpawnHitEffect(2, kRectA, kRectB, 3);
    // The remainder by 25 gives 0 to 24, and taking off 12 turns that into -12 to 12, the shake of
    // a grown effect at scale 3.
    EXPECT_EQ(e.m_dX, 165 - 60 + r1 % 25 - 12);
    EXPECT_EQ(e.m_dY, 240 - 36 + r2 % 25 - 12);

    // Plays 50 hits from one seed, alternating effects 1 and 2 and going through scales 1 to 3, so
    // both the narrow and the wide shake take part in the comparison.
    auto run = [](uint32_t nSeed) {
        SeedRandom(nSeed);
        std::vector<std::pair<double, double>> v;
        for (int i = 0; i < 50; i++) {
            cEffect hit;
            hit.SpawnHitEffect(1 + i % 2, kRectA, kRectB, 1 + i % 3);
            v.push_back({hit.m_dX, hit.m_dY});
        }
        return v;
    };
    EXPECT_EQ(run(99), run(99));
    EXPECT_NE(run(99), run(100));
}

TEST_F(HitEffect, AreasThatDoNotMeetCentreItOnAZeroArea)
{
    cEffect e;
    SeedRandom(1);
    // The centre falls back to (0, 0) here. A 32 x 32 effect then has its corner at -16, and with
    // the shake of 4 both coordinates lie between -20 and -12.
    e.SpawnHitEffect(1, DRECT{0, 0, 10, 10}, DRECT{50, 50, 60, 60}, 1);
    EXPECT_GE(e.m_dX, -16 - 4);
    EXPECT_LE(e.m_dX, -16 + 4);
    EXPECT_GE(e.m_dY, -16 - 4);
    EXPECT_LE(e.m_dY, -16 + 4);
}

// ---- drawing an effect ----

class EffectDraw : public EffectFixture {};

TEST_F(EffectDraw, CellsFromTheEffectSurfaceUntilTheEndMarker)
{
    // The fractions must not reach the blit: the effect lands on whole dots, at 300 - 100 = 200
    // across and 100 - 50 = 50 down.
    scene.m_ScrollX.m_dPos = 100.5;
    scene.m_ScrollY.m_dPos = 50;
    cEffect e;
    e.Set(2, 300.7, 100.2, 40, 24, 0);
    EXPECT_EQ(e.m_bStretched, 0);
    // Frame 1 (cell 2) for 6 frames, frame 2 (cell 5) for 12; the first draw has advanced a tick.
    std::vector<int32_t> cells;
    int32_t nDraws = 0;
    while (e.Draw(&BackBuffer, 0) == 0 && nDraws < 100) nDraws++;
    // The first draw advances before it shows anything, so cell 2 is seen 5 times instead of 6 and
    // cell 5 all 12 times. The 18th draw reports the end and blits nothing. The bound of 100 in
    // the loop keeps an effect that never ends from hanging the test.
    EXPECT_EQ(nDraws, 17);
    const std::vector<DDNULLCALL> calls = Blits();
    ASSERT_EQ(calls.size(), 17u);
    for (const DDNULLCALL& c : calls) {
        EXPECT_EQ(c.function, "DDBltFast");
        EXPECT_EQ(c.lpSrc, &g_vEffectSurfaces[2]) << "effect 2: surface 2 x 2 - 2";
        EXPECT_EQ(c.x, 200);
        EXPECT_EQ(c.y, 50);
        EXPECT_EQ(c.w, 40);
        EXPECT_EQ(c.h, 24);
        EXPECT_EQ(c.sy, 0);
        EXPECT_EQ(c.nFlags, 1);
        cells.push_back(c.sx / 40);
    }
    std::vector<int32_t> want(5, 2);
    want.insert(want.end(), 12, 5);
    EXPECT_EQ(cells, want);
}

TEST_F(EffectDraw, AStretchedEffectScalesTheCellFromTheStretchCopy)
{
    cEffect e;
    // The size differs from the record's 40 x 24 cell, and that alone marks the effect as
    // stretched. The source stays one unscaled cell, cell 2 at x 80, while the destination takes
    // the full 80 x 48.
    e.Set(2, 10, 20, 80, 48, 0);
    EXPECT_EQ(e.m_bStretched, 1);
    EXPECT_EQ(e.Draw(&BackBuffer, 0), 0);
    const std::vector<DDNULLCALL> calls = Blits();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].function, "DDBlt");
    EXPECT_EQ(calls[0].lpSrc, &g_vEffectSurfaces[3]);
    EXPECT_EQ(std::vector<int32_t>({calls[0].x, calls[0].y, calls[0].w, calls[0].h}),
              std::vector<int32_t>({10, 20, 80, 48}));
    EXPECT_EQ(std::vector<int32_t>({calls[0].sx, calls[0].sy, calls[0].sw, calls[0].sh}),
              std::vector<int32_t>({80, 0, 40, 24}));
}

TEST_F(EffectDraw, ARecordWithoutFramesEndsAtOnce)
{
    cEffect e;
    e.Set(3, 0, 0, 32, 32, 1);
    EXPECT_EQ(e.Draw(&BackBuffer, 0), 1);
    EXPECT_TRUE(Blits().empty());
    // The same record put in the scene's list: outside a nested draw, DrawEffects takes an ended
    // effect out in the call that finds it ended.
    scene.m_lEffects.emplace_back();
    scene.m_lEffects.back().Set(3, 0, 0, 32, 32, 0);
    scene.DrawEffects(0);
    EXPECT_TRUE(scene.m_lEffects.empty());
}

TEST_F(EffectDraw, AnEffectNumberOutsideTheListReportsClosesAndTakesEntryZero)
{
    cTempDir dir;
    const std::string report = dir / "Report.txt";
    ASSERT_EQ(InitReportLog(report.c_str()), 1);
    cHookRecorder hooks;
    struct CASE {
        int32_t nEffect;
        const char* lpLine;  // "" when the number is good
        int32_t nUsed;       // the effect number kept
    };
    // The low 16 bits are read as a signed number and checked against the four records: 4 is the
    // first number past the end, 0xFFFF becomes -1 and 0x10007 becomes 7. A good number is kept
    // whole, with its upper bits, while a bad one is replaced by 0.
    const CASE cases[] = {
        {4, "err V[4] ( 4 , 100 )\r\n", 0},
        {0xFFFF, "err V[-1] ( 4 , 100 )\r\n", 0},
        {0x10007, "err V[7] ( 4 , 100 )\r\n", 0},
        {0x20002, "", 0x20002},  // the low 16 bits name effect 2
    };
    // The report file only grows, so the expected text is built up across the cases. Each bad
    // number adds its line and its close twice, once for Set and once for SpawnHitEffect, which
    // makes six of each in the end.
    std::string want;
    size_t nCloses = 0;
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.nEffect);
        cEffect e;
        e.Set(c.nEffect, 0, 0, 32, 32, 0);
        want += c.lpLine;
        nCloses += c.lpLine[0] != 0;
        EXPECT_EQ(ReadFileBytes(report), want);
        EXPECT_EQ(hooks.closes.size(), nCloses);
        EXPECT_EQ(e.m_nEffect, c.nUsed);
        cEffect hit;
        hit.SpawnHitEffect(c.nEffect, kRectA, kRectB, 1);
        EXPECT_EQ(hit.m_nEffect, c.nUsed);
        want += c.lpLine;
        nCloses += c.lpLine[0] != 0;
    }
    EXPECT_EQ(ReadFileBytes(report), want);
    ASSERT_EQ(hooks.closes.size(), nCloses);
    EXPECT_EQ(hooks.closes[0].nAction, CLOSE_POST);

    // An empty list gets one default record, which the effect then uses.
    g_EdDatabase.m_vEffect.clear();
    cEffect e;
    // The line shows a count of 0, so the check is reported before the default record is added.
    // The number used is then 0, which names that new record.
    e.Set(5, 0, 0, 32, 32, 0);
    EXPECT_EQ(g_EdDatabase.m_vEffect.Count(), 1);
    EXPECT_EQ(e.m_nEffect, 0);
    EXPECT_EQ(e.Draw(&BackBuffer, 0), 1) << "the default record has no frames";
    EXPECT_EQ(ReadFileBytes(report), want + "err V[5] ( 0 , 100 )\r\n");
}

TEST_F(EffectDraw, ANestedLoopAdvancesOnlyAnEffectThatPausesTheGame)
{
    for (int32_t bPauses : {0, 1}) {
        SCOPED_TRACE(bPauses);
        cEffect e;
        e.Set(2, 0, 0, 40, 24, bPauses);
        // Five frames of play show cell 2; the sixth would show cell 5.
        for (int i = 0; i < 5; i++) ASSERT_EQ(e.Draw(&BackBuffer, 0), 0);
        // Forgets the five blits made in play, so that the checks below see only what the nested
        // loop drew.
        DDNullClearCalls();
        int32_t nDraws = 0;
        while (nDraws < 50 && e.Draw(&BackBuffer, 1) == 0) nDraws++;
        const std::vector<DDNULLCALL> calls = Blits();
        ASSERT_FALSE(calls.empty());
        if (bPauses) {
            // The five draws in play used up the showings of cell 2. The nested draws go straight
            // on with the 12 of cell 5, and the 13th reports the end.
            EXPECT_EQ(nDraws, 12) << "it runs to its end in the nested loop";
            EXPECT_EQ(calls.back().sx, 200);
        } else {
            // 50 is only the loop's bound. The effect is still drawn each time, but its tick
            // stands still.
            EXPECT_EQ(nDraws, 50) << "it holds its cell for ever";
            for (const DDNULLCALL& c : calls) EXPECT_EQ(c.sx, 80);
            // Back in play it goes on from where it stood.
            e.Draw(&BackBuffer, 0);
            // The tick was kept through the nested draws, so this is the sixth draw that counts
            // and it moves on to cell 5 at source x 200.
            EXPECT_EQ(Blits().back().sx, 200);
        }
    }
}

// ---- pictures ----

class PictureDraw : public EffectFixture {
protected:
    // A picture of the list with a surface of its own, w dots wide (the width marks the surface).
    cPicture& Add(int32_t w, int32_t bInFront, int32_t nDisplayMode = PICTURE_UNTIL_END, int32_t nFrames = 0,
                  int32_t bPauses = 0)
    {
        // Pictures and surfaces are matched by their position in the two lists, so each call has
        // to extend both by one, in the same order.
        EXPECT_TRUE(DDAddSurface(g_vPictureSurfaces, g_vPictureRows, w, 10, 1, DDMEM_SYSTEM));
        scene.m_lPictures.emplace_back();
        scene.m_lPictures.back().Set(1, 0, 0, w, 10, bInFront, 100, nDisplayMode, nFrames, bPauses);
        return scene.m_lPictures.back();
    }
    std::vector<int32_t> SurfaceWidths() const
    {
        std::vector<int32_t> v;
        for (const DDSURFACEDATA& s : g_vPictureSurfaces) v.push_back(s.nWidth);
        return v;
    }
    // Compared with SurfaceWidths, this shows whether the pairing still holds: after a removal the
    // same widths must stand at the same positions in both lists.
    std::vector<int32_t> ListWidths() const
    {
        std::vector<int32_t> v;
        for (const cPicture& p : scene.m_lPictures) v.push_back(p.m_nWidth);
        return v;
    }
};

TEST_F(PictureDraw, AtItsTruncatedPlacePlainOrStretchedFromItsWholeSurface)
{
    DDAddSurface(g_vPictureSurfaces, g_vPictureRows, 64, 48, 1, DDMEM_SYSTEM);
    // Each position is truncated before the subtraction, and these fractions tell that apart from
    // truncating the difference: 300.2 - 100.5 = 199.7 would give 199 instead of 200, and 90.5 -
    // 40.9 = 49.6 would give 49 instead of 50.
    scene.m_ScrollX.m_dPos = 100.5;
    scene.m_ScrollY.m_dPos = 40.9;
    for (int32_t nMagnification : {100, 150}) {
        SCOPED_TRACE(nMagnification);
        DDNullClearCalls();
        cPicture p;
        p.Set(7, 300.2, 90.5, 96, 72, 0, nMagnification, PICTURE_UNTIL_KEY, 0, 0);
        EXPECT_EQ(p.m_bStretched, nMagnification != 100);
        EXPECT_EQ(p.Draw(&BackBuffer, 0, 0), 0);
        const std::vector<DDNULLCALL> calls = Blits();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].function, nMagnification == 100 ? "DDBltFast" : "DDBlt");
        EXPECT_EQ(calls[0].lpSrc, &g_vPictureSurfaces[0]);
        // trunc(300.2) - trunc(100.5), trunc(90.5) - trunc(40.9)
        EXPECT_EQ(std::vector<int32_t>({calls[0].x, calls[0].y, calls[0].w, calls[0].h, calls[0].sx, calls[0].sy}),
                  std::vector<int32_t>({200, 50, 96, 72, 0, 0}));
        // The source size is checked only for the stretched blit, where the whole 64 x 48 surface
        // is scaled by 150 percent to 96 x 72.
        if (nMagnification != 100) {
            EXPECT_EQ(std::make_pair(calls[0].sw, calls[0].sh), std::make_pair(64, 48));
        }
        EXPECT_EQ(calls[0].nFlags, 1);
    }
}

TEST_F(PictureDraw, ATimedPictureCountsDownInANestedLoopOnlyWhenItPausesTheGame)
{
    struct CASE {
        int32_t nDisplayMode, bPauses, bPaused;
        int32_t nDraws;  // drawn frames before it ends (50: it did not end)
    };
    const CASE cases[] = {
        {PICTURE_TIMED, 0, 0, 3},   // frames 2: 1, 0, then below 0 on the third draw
        {PICTURE_TIMED, 1, 0, 3},
        {PICTURE_TIMED, 1, 1, 3},
        {PICTURE_TIMED, 0, 1, 50},
        {PICTURE_UNTIL_KEY, 1, 0, 50},
        {PICTURE_UNTIL_END, 0, 0, 50},
    };
    DDAddSurface(g_vPictureSurfaces, g_vPictureRows, 8, 8, 1, DDMEM_SYSTEM);
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nDisplayMode << " " << c.bPauses << " " << c.bPaused);
        cPicture p;
        p.Set(1, 0, 0, 8, 8, 0, 100, c.nDisplayMode, 2, c.bPauses);
        // Counting starts at 1, so the result is the number of the draw that ended the picture:
        // with 2 frames the first two draws return 0 and the third ends it. A result of 50 means
        // that the loop's bound was reached first.
        int32_t nDraws = 1;
        while (nDraws < 50 && p.Draw(&BackBuffer, 0, c.bPaused) == 0) nDraws++;
        EXPECT_EQ(nDraws, c.nDraws);
    }
}

TEST_F(PictureDraw, AnEndedPictureLeavesWithItsSurfaceAndTheLaterSurfacesMoveDown)
{
    // With no frames left to wait, the counter falls below 0 on the first draw and the picture
    // ends there.
    Add(11, 0, PICTURE_TIMED, 0);
    Add(22, 1);
    Add(33, 0);
    const int32_t nLive = DDNullLiveSurfaces();
    scene.DrawPictures(0, 0);
    EXPECT_EQ(ListWidths(), (std::vector<int32_t>{22, 33}));
    EXPECT_EQ(SurfaceWidths(), (std::vector<int32_t>{22, 33}));
    EXPECT_EQ(g_vPictureRows.Count(), 2);
    EXPECT_EQ(DDNullLiveSurfaces(), nLive - 1) << "its surface is released";
    // The picture in front is left for the front pass; the one behind came from its own surface.
    const std::vector<DDNULLCALL> calls = Blits();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].w, 33);
    // The picture of width 33 was third and is now second. Its surface has to be looked up by the
    // position after the removal, because index 2 no longer exists.
    EXPECT_EQ(calls[0].lpSrc, &g_vPictureSurfaces[1]);
    DDNullClearCalls();
    scene.DrawPictures(1, 0);
    ASSERT_EQ(Blits().size(), 1u);
    EXPECT_EQ(Blits()[0].lpSrc, &g_vPictureSurfaces[0]);
}

TEST_F(PictureDraw, ANestedLoopOnlyMarksAnEndedPictureAndTheGameThreadErasesIt)
{
    Add(11, 0, PICTURE_TIMED, 0, 1);
    Add(22, 0);
    // This flag decides whether an ended picture may be erased, while the second argument of
    // DrawPictures decides which pictures count down. The first picture pauses the game, so its
    // time runs out here, but it is only marked.
    scene.m_bNestedDraw = 1;
    scene.DrawPictures(0, 1);
    EXPECT_EQ(ListWidths(), (std::vector<int32_t>{11, 22}));
    EXPECT_EQ(SurfaceWidths(), (std::vector<int32_t>{11, 22}));
    EXPECT_EQ(scene.m_lPictures.front().m_bEnded, 1);
    ASSERT_EQ(Blits().size(), 1u);
    EXPECT_EQ(Blits()[0].lpSrc, &g_vPictureSurfaces[1]) << "the marked one keeps its place";
    scene.m_bNestedDraw = 0;
    DDNullClearCalls();
    // With the flag cleared, the marked picture leaves together with its surface, and the one blit
    // comes from the picture that moved down to position 0.
    scene.DrawPictures(0, 0);
    EXPECT_EQ(ListWidths(), (std::vector<int32_t>{22}));
    EXPECT_EQ(SurfaceWidths(), (std::vector<int32_t>{22}));
    ASSERT_EQ(Blits().size(), 1u) << "the ended one is not drawn again";
}

TEST_F(PictureDraw, ClearingThePicturesReleasesEverySurface)
{
    Add(11, 0);
    Add(22, 1);
    // Taken after both Adds, so that the difference below counts just the two picture surfaces and
    // not the others that are alive.
    const int32_t nLive = DDNullLiveSurfaces();
    scene.ClearPictures();
    EXPECT_TRUE(scene.m_lPictures.empty());
    EXPECT_TRUE(g_vPictureSurfaces.empty());
    EXPECT_TRUE(g_vPictureRows.empty());
    EXPECT_EQ(DDNullLiveSurfaces(), nLive - 2);
}

// ---- their places in the frame ----

TEST_F(PictureDraw, PicturesBehindComeFirstThenInFrontThenTheEffects)
{
    // Without background layers nothing is drawn between the fill and the pictures behind, so the
    // first of those must be call 1 of the log.
    g_PlayStage.m_vBack.clear();
    // The picture in front is added first on purpose: drawn in plain list order it would come
    // before the one behind, so only the two passes can give the expected order.
    Add(11, 1);
    Add(22, 0);
    scene.m_lEffects.emplace_back();
    scene.m_lEffects.back().Set(1, 0, 0, 32, 32, 0);
    scene.Draw(1, 0, 0, 0);
    std::vector<std::string> order;
    const std::vector<DDNULLCALL> calls = DDNullCalls();
    // The index counts all calls of the log, not only the blits to the back buffer. That is what
    // lets the last check show that no call at all comes between the front picture and the effect.
    for (size_t i = 0; i < calls.size(); i++) {
        const DDNULLCALL& c = calls[i];
        if (c.lpDest != &BackBuffer) continue;
        if (c.lpSrc == &g_vPictureSurfaces[1]) order.push_back("behind " + std::to_string(i));
        if (c.lpSrc == &g_vPictureSurfaces[0]) order.push_back("front " + std::to_string(i));
        if (c.lpSrc == &g_vEffectSurfaces[0]) order.push_back("effect " + std::to_string(i));
    }
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0], "behind 1") << "right after the colour behind everything";
    EXPECT_EQ(order[1].rfind("front", 0), 0u);
    EXPECT_EQ(order[2].rfind("effect", 0), 0u);
    EXPECT_EQ(std::stoi(order[2].substr(7)), std::stoi(order[1].substr(6)) + 1) << "the effects follow at once";
}

TEST_F(PictureDraw, TheNestedLoopsFrameCountsOnlyWhatPausesTheGame)
{
    g_PlayStage.m_vBack.clear();
    for (int32_t bPauses : {0, 1}) {
        SCOPED_TRACE(bPauses);
        // Clears what the previous round left, in the order of the fixture's destructor, so that
        // the new picture is again paired with surface 0.
        scene.m_lPictures.clear();
        DDReleaseSurfaceVector(g_vPictureSurfaces);
        g_vPictureSurfaces.clear();
        g_vPictureRows.clear();
        scene.m_lEffects.clear();
        cPicture& picture = Add(11, bPauses, PICTURE_TIMED, 3, bPauses);
        scene.m_lEffects.emplace_back();
        cEffect& effect = scene.m_lEffects.back();
        effect.Set(2, 0, 0, 40, 24, bPauses);
        // The frames of a nested loop: objects hidden in a pause, frozen, no warning, caption.
        scene.m_bNestedDraw = 1;
        for (int i = 0; i < 8; i++) scene.Draw(0, 1, 0, 1);
        scene.m_bNestedDraw = 0;
        EXPECT_EQ(picture.m_bEnded, bPauses);
        // Three frames count 2, 1, 0 and reach -1 on the fourth of the eight draws. The ended
        // picture is not counted any further, so the value stays at -1.
        EXPECT_EQ(picture.m_nFramesLeft, bPauses ? -1 : 3);
        EXPECT_EQ(effect.m_Anim.m_nFrame, bPauses ? 1 : 0);
        // The sixth draw enters the second frame at tick 0, and the seventh and eighth bring it to
        // tick 2.
        EXPECT_EQ(effect.m_Anim.m_nTick, bPauses ? 2 : 0);
    }
}

// ---- removal by the owner after its wait ----

TEST_F(EffectDraw, TheOwnerRemovesExactlyItsOwnEffect)
{
    // The command's effect, then a hit effect that came during its wait.
    scene.m_lEffects.emplace_back();
    // The pointer is used again after another effect has been added, so the list has to keep its
    // elements where they are.
    cEffect* lpOwn = &scene.m_lEffects.back();
    lpOwn->Set(2, 0, 0, 40, 24, 1);
    scene.m_lEffects.emplace_back();
    cEffect* lpHit = &scene.m_lEffects.back();
    lpHit->SpawnHitEffect(1, kRectA, kRectB, 1);
    // The wait ran the effect to its end in the nested loop's draws.
    scene.m_bNestedDraw = 1;
    // The 18th draw ends the effect, after 17 that showed it. Because the draw is nested it is
    // only marked and stays in the list, so its owner can still find it. The hit effect does not
    // pause the game and does not advance.
    for (int i = 0; i < 18; i++) scene.DrawEffects(1);
    EXPECT_EQ(lpOwn->m_bEnded, 1);
    scene.m_bNestedDraw = 0;
    EXPECT_EQ(scene.RemoveEffect(lpOwn), 1);
    ASSERT_EQ(scene.m_lEffects.size(), 1u);
    EXPECT_EQ(&scene.m_lEffects.front(), lpHit);
    // An effect no longer in the list (the list was emptied meanwhile) takes nothing with it.
    cEffect other;
    // An effect that was never in the list gives 0, and the hit effect stays where it is.
    EXPECT_EQ(scene.RemoveEffect(&other), 0);
    EXPECT_EQ(scene.m_lEffects.size(), 1u);
    scene.m_lEffects.clear();
    EXPECT_EQ(scene.RemoveEffect(lpHit), 0);
}

TEST_F(PictureDraw, TheOwnerRemovesExactlyItsOwnPictureWithItsSurface)
{
    Add(11, 0);
    // The picture to remove stands between two others, so the test notices if a neighbour goes in
    // its place or if the surface at a different position is released.
    cPicture* lpOwn = &Add(22, 1, PICTURE_UNTIL_KEY, 0, 1);
    Add(33, 0);
    const int32_t nLive = DDNullLiveSurfaces();
    EXPECT_EQ(scene.RemovePicture(lpOwn), 1);
    EXPECT_EQ(ListWidths(), (std::vector<int32_t>{11, 33}));
    EXPECT_EQ(SurfaceWidths(), (std::vector<int32_t>{11, 33}));
    EXPECT_EQ(g_vPictureRows.Count(), 2);
    EXPECT_EQ(DDNullLiveSurfaces(), nLive - 1);
    cPicture other;
    // A picture that is not in the list must not cost any surface either: both lists keep their
    // two entries.
    EXPECT_EQ(scene.RemovePicture(&other), 0);
    EXPECT_EQ(ListWidths(), (std::vector<int32_t>{11, 33}));
    EXPECT_EQ(SurfaceWidths(), (std::vector<int32_t>{11, 33}));
}

}  // namespace
