// The shot command: the direction against the facing and the held keys, the mirrored and spread
// angle of each clone, the fan, the burst and the surround with their angles and positions,
// counts of nothing and formations without a target, the clone rounds with their shares, shot
// ids and the shots that stay registered with their target.
#include "game/stage/spawn/fire_origin.h"
#include "tests/game/stage/fire_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

enum { STRAIGHT_A = 0, STRAIGHT_B = 1, SPREAD = 2, LIGHTNING = 3, BURST = 4, SURROUND = 5 };
enum { FORWARD = 0, LEFT = 2, RIGHT = 3, UP = 6, DOWN = 7, INPUT = 12 };

using FirePatternTest = FireFixture;

TEST(FireDirectionTest, ResolvesAgainstFacingAndHeldDirection)
{
    struct Case {
        int32_t nDir, nFacing, nHeld, nExpected;
    } cases[] = {
        {0, 1, 0, 3},  {0, 0, 0, 2},   {1, 1, 0, 2},  {1, 0, 0, 3},  {4, 1, 0, 7},  {4, 0, 0, 6},
        {5, 1, 0, 6},  {5, 0, 0, 7},   {2, 1, 0, 2},  {3, 0, 0, 3},  {6, 1, 0, 6},  {7, 0, 0, 7},
        {8, 1, 0, 8},  {9, 0, 0, 9},   {10, 1, 0, 10}, {11, 0, 0, 11},
        // "入力方向": lists 1..8 of player 1, nothing held (list 0) or an unknown list fires forward.
        {12, 0, 1, 2}, {12, 0, 2, 3},  {12, 0, 3, 6}, {12, 0, 4, 7}, {12, 1, 5, 8}, {12, 1, 6, 9},
        {12, 1, 7, 10}, {12, 1, 8, 11}, {12, 1, 0, 3}, {12, 0, 0, 2}, {12, 1, 9, 3}, {12, 0, -1, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResolveDirection(c.nDir, c.nFacing, c.nHeld), c.nExpected)
            << "dir " << c.nDir << " facing " << c.nFacing << " held " << c.nHeld;
}

TEST_F(FirePatternTest, InputDirectionReadsTheKeysPlayer1HoldsNow)
{
    cChara& owner = Owner(0);
    struct Case {
        uint16_t nWord;
        int32_t nExpected;
    } cases[] = {
        {DIRKEY_UP | DIRKEY_RIGHT, 10}, {DIRKEY_DOWN, 7}, {0, 2}, {DIRKEY_LEFT | DIRKEY_DOWN, 9},
        // Left and right together is no direction of the eight.
        {DIRKEY_LEFT | DIRKEY_RIGHT, 2},
    };
    for (const Case& c : cases) {
        g_vPlayerInput[0].m_nDir = c.nWord;
        g_vPlayerInput[0].RecordKeyEvents();
        EXPECT_EQ(ResolveSpawnDirection(INPUT, owner), c.nExpected) << "word " << c.nWord;
    }
    // Fired: nothing held, the shot leaves forward (left, 0 degrees) for an owner facing left.
    g_vPlayerInput[0].m_nDir = 0;
    g_vPlayerInput[0].RecordKeyEvents();
    cEdShot params = Params(BURST, 1, INPUT);
    Fire(owner, params);
    ExpectAngles(FiredAngles(), {0});
}

TEST(FireAngleTest, MirrorsForAnOwnerFacingRight)
{
    struct Case {
        int16_t nShift, nPerClone;
        int32_t nClone;
        int8_t bMirror;
        int32_t nFacing, nExpected;
    } cases[] = {
        {30, 0, 0, 1, 1, 330}, {30, 0, 0, 1, 0, 30},  {30, 0, 0, 0, 1, 30},
        {30, 10, 2, 1, 1, 310}, {30, 10, 2, 0, 0, 50}, {0, 0, 0, 1, 1, 360},
    };
    for (const Case& c : cases) {
        cEdShot params;
        params.m_nAngleShift = c.nShift;
        params.m_nAngleShiftPerClone = c.nPerClone;
        params.m_bMirrorRotation = c.bMirror;
        const uint32_t nState = GetRandomState();
        EXPECT_EQ(SpawnAngle(params, c.nFacing, c.nClone), c.nExpected) << "shift " << c.nShift;
        EXPECT_EQ(GetRandomState(), nState) << "no spread draws nothing";
    }
}

TEST_F(FirePatternTest, MirroredAngleTurnsTheFiredShot)
{
    // Facing right, "前" is right (180); the offset 30 mirrored is 330: 180 + 330 = 510 = 150.
    cEdShot params = Params(BURST, 1, FORWARD);
    params.m_nAngleShift = 30;
    params.m_bMirrorRotation = 1;
    Fire(Owner(1), params);
    ExpectAngles(FiredAngles(), {150});
}

TEST_F(FirePatternTest, SpreadDrawsOneNumberPerCloneWithinItsRange)
{
    cChara& owner = Owner(0);
    // Spread 0: no number is drawn for any clone.
    cEdShot still = Params(BURST, 1, LEFT);
    still.m_nClones = 2;
    SeedRandom(77);
    const uint32_t nSeeded = GetRandomState();
    Fire(owner, still);
    EXPECT_EQ(scene.m_lShots.Count(), 3);
    EXPECT_EQ(GetRandomState(), nSeeded);
    scene.m_lShots.clear();

    // Spread 5 with three clones 20 degrees apart: each clone lies within -5..5 of its own angle,
    // every value of the range turns up over the seeds, and the generator moved by three numbers.
    cEdShot spread = still;
    spread.m_nSpread = 5;
    spread.m_nAngleShiftPerClone = 20;
    std::set<int32_t> seen;
    for (uint32_t seed = 1; seed <= 300; seed++) {
        SeedRandom(seed);
        Fire(owner, spread);
        const uint32_t nAfter = GetRandomState();
        SeedRandom(seed);
        NextRandom();
        NextRandom();
        NextRandom();
        ASSERT_EQ(nAfter, GetRandomState()) << "seed " << seed;
        const std::vector<double> angles = FiredAngles();
        ASSERT_EQ(angles.size(), 3u);
        for (int32_t i = 0; i < 3; i++) {
            double d = angles[i] - 20 * i;
            if (d > 180) d -= 360;
            const int32_t n = static_cast<int32_t>(std::lround(d));
            EXPECT_NEAR(d, n, 1e-9);
            EXPECT_GE(n, -5) << "seed " << seed;
            EXPECT_LE(n, 5) << "seed " << seed;
            seen.insert(n);
        }
        scene.m_lShots.clear();
    }
    EXPECT_EQ(seen.size(), 11u);

    // Two runs from one seed fire the same angles.
    SeedRandom(4242);
    Fire(owner, spread);
    const std::vector<double> first = FiredAngles();
    scene.m_lShots.clear();
    SeedRandom(4242);
    Fire(owner, spread);
    ExpectAngles(FiredAngles(), first);
}

TEST_F(FirePatternTest, SpreadFansAroundTheCentreAngle)
{
    struct Case {
        int8_t nCount;
        int16_t nGap;
        int8_t nDir;
        int16_t nShift;
        std::vector<double> expected;
    } cases[] = {
        {3, 30, LEFT, 0, {330, 0, 30}},
        {4, 30, LEFT, 0, {315, 345, 15, 45}},
        {3, 30, UP, 0, {60, 90, 120}},
        {2, 90, DOWN, 0, {225, 315}},
        {1, 30, RIGHT, 10, {190}},
        {5, 10, RIGHT, 0, {160, 170, 180, 190, 200}},
    };
    for (const Case& c : cases) {
        scene.m_lShots.clear();
        cEdShot params = Params(SPREAD, c.nCount, c.nDir);
        params.m_nPatternParam[0] = c.nGap;
        params.m_nAngleShift = c.nShift;
        Fire(Owner(0), params);
        SCOPED_TRACE(testing::Message() << "count " << int(c.nCount) << " dir " << int(c.nDir));
        ExpectAngles(FiredAngles(), c.expected);
        // The whole fan leaves from one point.
        for (const cShot& s : scene.m_lShots) {
            EXPECT_EQ(s.m_dX, scene.m_lShots.front().m_dX);
            EXPECT_EQ(s.m_dY, scene.m_lShots.front().m_dY);
        }
    }
}

TEST_F(FirePatternTest, BurstStepsEvenlyAroundTheCircle)
{
    struct Case {
        int8_t nCount, nDir;
        int16_t nShift;
        std::vector<double> expected;
    } cases[] = {
        {8, UP, 10, {100, 145, 190, 235, 280, 325, 10, 55}},
        {8, LEFT, 0, {0, 45, 90, 135, 180, 225, 270, 315}},
        {4, RIGHT, 0, {180, 270, 0, 90}},
        // A step of 360 / 7 as a real number: the last object is at 6 x 51.43 = 308.57.
        {7, LEFT, 0, {0, 360.0 / 7, 720.0 / 7, 1080.0 / 7, 1440.0 / 7, 1800.0 / 7, 2160.0 / 7}},
    };
    for (const Case& c : cases) {
        scene.m_lShots.clear();
        cEdShot params = Params(BURST, c.nCount, c.nDir);
        params.m_nAngleShift = c.nShift;
        Fire(Owner(0), params);
        SCOPED_TRACE(testing::Message() << "count " << int(c.nCount));
        std::vector<double> angles = FiredAngles();
        // An angle of 360 reads as 0.
        for (double& a : angles)
            if (a > 360 - 1e-9) a -= 360;
        ExpectAngles(angles, c.expected);
        for (const cShot& s : scene.m_lShots) {
            EXPECT_EQ(s.m_dX, scene.m_lShots.front().m_dX);
            EXPECT_EQ(s.m_dY, scene.m_lShots.front().m_dY);
        }
    }
}

TEST_F(FirePatternTest, SurroundPutsTheObjectsOnACircleAroundTheTargetFlyingInward)
{
    // 16 x 16 shots, 6 hbl = 96 dots, each offset trunc(96 cos a + 0.5), trunc(96 sin a + 0.5)
    // from the target's centre: +96 and +67.88 round to 96 and 68, while -95.5 and -67.38
    // truncate toward the centre to -95 and -67.
    cEdShot params = Params(SURROUND, 8, LEFT);
    params.m_nPatternParam[0] = 6;
    Fire(Owner(0), params);
    ASSERT_EQ(scene.m_lShots.Count(), 8);
    const int32_t dx[] = {96, 68, 0, -67, -95, -67, 0, 68};
    const int32_t dy[] = {0, 68, 96, 68, 0, -67, -95, -67};
    int32_t i = 0;
    for (const cShot& s : scene.m_lShots) {
        const double cx = s.m_dX + 8 - TARGET_CENTRE_X;
        const double cy = s.m_dY + 8 - TARGET_CENTRE_Y;
        EXPECT_EQ(cx, dx[i]) << "object " << i;
        EXPECT_EQ(cy, dy[i]) << "object " << i;
        // The velocity points from the object at the target's centre.
        const double len = std::hypot(cx, cy);
        EXPECT_NEAR(s.m_dOwnVx, -cx / len, 0.01) << "object " << i;
        EXPECT_NEAR(s.m_dOwnVy, -cy / len, 0.01) << "object " << i;
        i++;
    }
}

TEST_F(FirePatternTest, NothingForCountsOfNoneOrFormationsWithoutATarget)
{
    cChara& owner = Owner(0);
    scene.m_nNextShotId = 5;
    for (int8_t nPattern = STRAIGHT_A; nPattern <= SURROUND; nPattern++) {
        for (int8_t nCount : {0, -1, -128}) {
            cEdShot params = Params(nPattern, nCount, LEFT);
            params.m_nPatternParam[1] = 2;
            params.m_nClones = 1;
            Fire(owner, params);
            EXPECT_EQ(scene.m_lShots.Count(), 0) << "pattern " << int(nPattern) << " count " << int(nCount);
        }
    }
    // With a count but no target: lightning and surround fire nothing, the burst still does.
    owner.m_lpTarget = nullptr;
    for (int8_t nPattern : {LIGHTNING, SURROUND}) {
        cEdShot params = Params(nPattern, 3, LEFT);
        params.m_nPatternParam[0] = 6;
        params.m_nPatternParam[1] = 2;
        Fire(owner, params);
        EXPECT_EQ(scene.m_lShots.Count(), 0) << "pattern " << int(nPattern);
    }
    EXPECT_EQ(scene.m_nNextShotId, 5);
    cEdShot burst = Params(BURST, 3, LEFT);
    Fire(owner, burst);
    EXPECT_EQ(scene.m_lShots.Count(), 3);
}

TEST_F(FirePatternTest, ClonesFireWholeFormationsWithTheirShares)
{
    struct Case {
        int32_t nFacing;
        int8_t bFlipX, bMirror;
        int32_t nStepX;  // from one clone's fire position to the next
        std::vector<double> angles;
    } cases[] = {
        {0, 1, 1, 2, {0, 180, 10, 190, 20, 200}},
        {1, 0, 0, 2, {0, 180, 10, 190, 20, 200}},
        // Mirrored: 360, 350, 340.
        {1, 1, 1, -2, {0, 180, 350, 170, 340, 160}},
    };
    for (const Case& c : cases) {
        scene.m_lShots.clear();
        scene.m_nNextShotId = 7;
        cEdShot params = Params(BURST, 2, LEFT);
        params.m_nClones = 2;
        params.m_nSpeed = 10;
        params.m_nSpeedPerClone = 5;
        params.m_nAngleShiftPerClone = 10;
        params.m_nShiftX = 4;
        params.m_nShiftXPerClone = 2;
        params.m_bMirrorX = c.bFlipX;
        params.m_bMirrorRotation = c.bMirror;
        params.m_bLifetime = 1;
        params.m_nLifetime = 10;
        params.m_nLifetimePerClone = 5;
        Fire(Owner(c.nFacing), params);
        SCOPED_TRACE(testing::Message() << "facing " << c.nFacing << " flip " << int(c.bFlipX) << " mirror "
                                        << int(c.bMirror));

        // Three rounds of two: clone 0, 0, 1, 1, 2, 2; speeds 1.0, 1.5, 2.0; angle offsets 0, 10,
        // 20, mirrored or not (the second of each pair half a circle on); lifetimes 10, 15, 20 tenths = 60, 90, 120
        // steps; ids 7 .. 12.
        EXPECT_EQ(FiredClones(), (std::vector<int32_t>{0, 0, 1, 1, 2, 2}));
        std::vector<double> angles = FiredAngles();
        for (double& a : angles)
            if (a > 360 - 1e-9) a -= 360;
        ExpectAngles(angles, c.angles);
        const std::vector<double> speeds = FiredSpeeds();
        const double expectedSpeeds[] = {1.0, 1.0, 1.5, 1.5, 2.0, 2.0};
        for (int32_t i = 0; i < 6; i++) EXPECT_NEAR(speeds[i], expectedSpeeds[i], 1e-12) << i;
        std::vector<int32_t> lifes, ids, xs;
        for (const cShot& s : scene.m_lShots) {
            lifes.push_back(s.m_nLifeLeft);
            ids.push_back(s.m_nId);
            xs.push_back(static_cast<int32_t>(s.m_dX));
        }
        EXPECT_EQ(lifes, (std::vector<int32_t>{60, 60, 90, 90, 120, 120}));
        EXPECT_EQ(ids, (std::vector<int32_t>{7, 8, 9, 10, 11, 12}));
        EXPECT_EQ(scene.m_nNextShotId, 13);
        EXPECT_EQ(xs[2] - xs[0], c.nStepX);
        EXPECT_EQ(xs[4] - xs[2], c.nStepX);
    }
}

TEST_F(FirePatternTest, AimingAndHomingAtTheTargetRegisterEachShotOnce)
{
    for (int8_t nMove = 0; nMove < SHOT_MOVE_COUNT; nMove++) {
        scene.m_lShots.clear();
        scene.m_vShotGroups.assign(STAGE_GROUPS, cList<cShot*>());
        Player1().m_vOwnedObjects.clear();
        cEdShot params = Params(STRAIGHT_A, 2, LEFT);
        params.m_nMoveType = nMove;
        params.m_nMoveParam[0] = 5;
        Fire(Owner(0), params);
        ASSERT_EQ(scene.m_lShots.Count(), 2) << "kind " << int(nMove);
        const bool bKept = nMove == 3 || nMove == 6;
        const cVector<cShot*>& owned = Player1().m_vOwnedObjects;
        for (cShot& s : scene.m_lShots) {
            if (bKept) {
                EXPECT_EQ(s.m_lpTarget, &Player1()) << "kind " << int(nMove);
                EXPECT_EQ(std::count(owned.begin(), owned.end(), &s), 1) << "kind " << int(nMove);
            } else {
                EXPECT_EQ(s.m_lpTarget, nullptr) << "kind " << int(nMove);
            }
        }
        EXPECT_EQ(owned.Count(), bKept ? 2 : 0) << "kind " << int(nMove);
    }
}

// The spawn record of round 0 as the command gives it to the formation (scale 1, no offsets), its
// placement run by the formation's own placement: where the row and columns must start.
SPAWNPARAMS PlacedRecord(void (*lpPlace)(SPAWNPARAMS&, const cEdShot&, cCharaBase&), const cEdShot& params,
                         cCharaBase& owner)
{
    SPAWNPARAMS spawn;
    spawn.nWidth = spawn.nHeight = 16;
    spawn.nDirection = ResolveDirection(params.m_nDir, owner.m_nFacing, 0);
    spawn.dSpeed = params.m_nSpeed * 0.1;
    lpPlace(spawn, params, owner);
    return spawn;
}

TEST_F(FirePatternTest, RowsAndColumnsGoOnFromTheirPlacedStart)
{
    struct Case {
        int8_t nPattern, nDir, nCount;
        int16_t nColumns;
        void (*lpPlace)(SPAWNPARAMS&, const cEdShot&, cCharaBase&);
    } cases[] = {
        {STRAIGHT_A, LEFT, 3, 1, PlaceStraightA},
        {STRAIGHT_A, 8, 3, 1, PlaceStraightA},
        {STRAIGHT_B, UP, 4, 1, PlaceStraightB},
        // Lightning: every row restarts its columns at the row's own start.
        {LIGHTNING, RIGHT, 2, 3, PlaceLightning},
        {LIGHTNING, DOWN, 3, 2, PlaceLightning},
    };
    for (const Case& c : cases) {
        scene.m_lShots.clear();
        cChara& owner = Owner(0);
        owner.CalcScreenRect();
        cEdShot params = Params(c.nPattern, c.nCount, c.nDir);
        params.m_nPatternParam[0] = 1;
        params.m_nPatternParam[1] = c.nColumns;
        params.m_nPatternParam[2] = 2;
        const SPAWNPARAMS placed = PlacedRecord(c.lpPlace, params, owner);
        Fire(owner, params);
        SCOPED_TRACE(testing::Message() << "pattern " << int(c.nPattern) << " dir " << int(c.nDir));
        ASSERT_EQ(scene.m_lShots.Count(), c.nCount * c.nColumns);
        int32_t i = 0;
        for (const cShot& s : scene.m_lShots) {
            const int32_t r = i / c.nColumns;
            const int32_t k = i % c.nColumns;
            EXPECT_EQ(s.m_dX, placed.nBaseX + r * placed.nStepX + k * placed.nColumnStepX) << "object " << i;
            EXPECT_EQ(s.m_dY, placed.nBaseY + r * placed.nStepY + k * placed.nColumnStepY) << "object " << i;
            EXPECT_EQ(s.m_dOwnVx, placed.dVx) << "object " << i;
            EXPECT_EQ(s.m_dOwnVy, placed.dVy) << "object " << i;
            i++;
        }
    }
}

TEST_F(FirePatternTest, AimedSpreadCentresOnTheAngleToTheTarget)
{
    // The fan's point is the shots' common top-left; its centre, 8 dots in, aims at the target's
    // centre (rounded to the nearest degree), the offset of 5 added.
    cEdShot params = Params(SPREAD, 3, LEFT);
    params.m_nPatternParam[0] = 20;
    params.m_bAimAtTarget = 1;
    params.m_nAngleShift = 5;
    Fire(Owner(0), params);
    ASSERT_EQ(scene.m_lShots.Count(), 3);
    const cShot& s = scene.m_lShots.front();
    const double dx = TARGET_CENTRE_X - (s.m_dX + 8);
    const double dy = TARGET_CENTRE_Y - (s.m_dY + 8);
    const double centre = std::floor(std::atan2(dy, dx) * 180 / 3.14159265358979323846 + 180 + 0.5) + 5;
    ExpectAngles(FiredAngles(), {centre - 20, centre, centre + 20});
}

TEST_F(FirePatternTest, ComputerOwnerFiresFromWhereItStandsNow)
{
    // The screen rectangle of a computer-operated owner is taken afresh: moved 100 dots after its
    // last one, the burst starts 100 dots further.
    cChara& owner = Owner(0);
    cEdShot params = Params(BURST, 1, LEFT);
    Fire(owner, params);
    const double x0 = scene.m_lShots.front().m_dX;
    PutAt(owner, owner.m_dX + 100, owner.m_dY);
    Fire(owner, params);
    EXPECT_EQ(scene.m_lShots.back().m_dX, x0 + 100);
}

TEST_F(FirePatternTest, FormationTableNamesTheSixPatterns)
{
    const char* const names[] = {"直進A", "直進B", "拡散", "落雷", "爆発", "包囲"};
    const FIREPATTERNOP ops[] = {FireStraightA, FireStraightB, FireSpread, FireLightning, FireBurst, FireSurround};
    for (int32_t i = 0; i < SHOT_PATTERN_COUNT; i++) {
        EXPECT_STREQ(FIRE_PATTERNS[i].lpName, names[i]);
        EXPECT_EQ(FIRE_PATTERNS[i].lpFire, ops[i]);
    }
    EXPECT_STREQ(FIRE_PATTERNS[SPREAD].lpParams[0].lpLabel, "角度");
    EXPECT_EQ(FIRE_PATTERNS[SURROUND].lpParams[0].nDefault, 6);
    EXPECT_STREQ(FIRE_PATTERNS[LIGHTNING].lpParams[1].lpLabel, "列の数");
}

}  // namespace
