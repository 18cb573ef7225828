// A stage character's movement in one logic step on each axis (knock-back before inertia, braking,
// the speed limit, and the result codes against the scroll limits, the stage area and the map),
// the vertical knock-back, and the jump command.
#include "game/stage/scene/requests.h"
#include "tests/game/stage/chara_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Fixture for the axis steps. Its helper narrows the scroll limits so that scroll limit, stage
// area and map edge lie at different coordinates, and a case can cross one border without reaching
// the next.
class CharaStep : public CharaFixture {
protected:
    // Scroll limits inside the stage area on both axes: x 640 .. 1280, y 480 .. 1120 (the stage
    // area is x 320 .. 1600, y 320 .. 1280; the map 1,920 x 1,600).
    void NarrowScrollLimits()
    {
        scene.m_ScrollX.m_nMin = 640;
        scene.m_ScrollX.m_nMax = 1280;
        scene.m_ScrollY.m_nMin = 480;
        scene.m_ScrollY.m_nMax = 1120;
    }
};

// In the cases without a knock-back the inertia is braked first and the result added to vx:
// inertia 2 braked by 0.5 leaves 1.5, so vx 1 becomes 2.5 and x goes from 700 to 702.5. A
// knock-back skips both parts, so an inertia of 5 is still 5 afterwards.
TEST_F(CharaStep, StepXMovesByTheKnockOrTheBrakedInertiaAndTellsWhereItEnded)
{
    enum { SAME = 1 };
    // The wanted vx is what the step leaves in the character. The codes are 0 inside, 1 past a
    // scroll limit, 2 past the stage area and 4 at a map edge. Touching the right limit already
    // counts: x 1261 puts the last dot of the 20-dot box at 1280. At the map edge the position is
    // held (1898 + 5 becomes 1900, as 1900 + 20 = 1920) but vx stays 5.
    struct CASE {
        const char* lpWhat;
        double dX, dVx, dKnockX, dInertiaX;
        int32_t bBrakeX;
        double dWantX, dWantVx, dWantInertia;
        int32_t nWant;
    } cases[] = {
        {"the knock-back replaces the movement and the inertia", 700, 1, 3, 5, 1, 703, 3, 5, 0},
        {"a negative knock", 700, 1, -2, 5, 1, 698, -2, 5, 0},
        {"inertia braked by 0.5, then added", 700, 1, 0, 2, 1, 702.5, 2.5, 1.5, 0},
        {"inertia without braking", 700, 1, 0, 2, 0, 703, 3, 2, 0},
        {"negative inertia braked toward 0", 700, 1, 0, -2, 1, 699.5, -0.5, -1.5, 0},
        {"inertia braked to 0, not past it", 700, 1, 0, 0.25, 1, 701, 1, 0, 0},
        {"the speed limit of 6 holds the knock too", 700, 0, 10, 0, 1, 706, 6, 0, 0},
        {"left of the scroll limit", 645, -10, 0, 0, 1, 639, -6, 0, 1},
        {"right of the scroll limit", 1255, 6, 0, 0, 1, 1261, 6, 0, 1},
        {"left of the stage area", 322, -5, 0, 0, 1, 317, -5, 0, 2},
        {"right of the stage area", 1578, 5, 0, 0, 1, 1583, 5, 0, 2},
        {"at the map's left edge", 2, -5, 0, 0, 1, 0, -5, 0, 4},
        {"at the map's right edge", 1898, 5, 0, 0, 1, 1900, 5, 0, 4},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        // The list owns the characters, so clearing it ends the previous case's character and the
        // reference to it.
        scene.m_lCharas.clear();
        cChara& chara = SetUpChara(CharaEntry(), c.dX, 700);
        NarrowScrollLimits();
        chara.m_dBraking = 0.5;
        chara.m_dVx = c.dVx;
        chara.m_dKnockX = c.dKnockX;
        chara.m_dInertiaX = c.dInertiaX;
        chara.m_bBrakeX = c.bBrakeX;
        EXPECT_EQ(chara.StepX(), c.nWant);
        // The comparison is exact. This works because the inputs are multiples of 0.25, which a
        // double holds without rounding.
        EXPECT_EQ(chara.m_dX, c.dWantX);
        EXPECT_EQ(chara.m_dVx, c.dWantVx);
        EXPECT_EQ(chara.m_dInertiaX, c.dWantInertia);
        EXPECT_EQ(chara.m_dRight, c.dWantX + 19);
        // A step in x must leave y alone, since each axis is moved and judged separately.
        EXPECT_EQ(chara.m_dY, 700);
    }
}

TEST_F(CharaStep, StepYTellsWalkersAndFliersApartAtTheStageBottomAndTheMapEdges)
{
    // Both kinds share the codes 0, 1, 2 and 4. A walker gets 3 at the map's top and 7 once below
    // the stage area, also at the map's bottom; a flyer gets 5 below the stage area and 8 at
    // either map edge. The lower tests use the box's bottom: a walker at 1101 ends at 1124, past
    // the limit of 1120.
    struct CASE {
        const char* lpWhat;
        int8_t nFlight;
        double dY, dVy;
        double dWantY;
        int32_t nWant;
    } cases[] = {
        // Walking, 24 dots high.
        {"walking inside", 0, 700, 2, 702, 0},
        {"walking above the scroll limit", 0, 482, -5, 477, 1},
        {"walking above the stage area", 0, 322, -5, 317, 2},
        {"walking at the map's top", 0, 2, -5, 0, 3},
        {"walking below the scroll limit", 0, 1100, 1, 1101, 4},
        {"walking below the stage area", 0, 1255, 5, 1260, 7},
        {"walking at the map's bottom", 0, 1574, 5, 1576, 7},
        // Flying, 30 dots high.
        {"flying inside", 2, 700, 2, 702, 0},
        {"flying above the scroll limit", 2, 482, -5, 477, 1},
        {"flying above the stage area", 2, 322, -5, 317, 2},
        {"flying at the map's top", 2, 2, -5, 0, 8},
        {"flying below the scroll limit", 2, 1094, 1, 1095, 4},
        {"flying below the stage area", 2, 1250, 5, 1255, 5},
        {"flying at the map's bottom", 2, 1568, 5, 1570, 8},
        {"flying through blocks at the map's bottom", 1, 1568, 5, 1570, 8},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        scene.m_lCharas.clear();
        cChara& chara = SetUpChara(CharaEntry(c.nFlight), 700, c.dY);
        NarrowScrollLimits();
        chara.m_dVy = c.dVy;
        EXPECT_EQ(chara.StepY(), c.nWant);
        EXPECT_EQ(chara.m_dY, c.dWantY);
        // The height comes from the character because walkers and flyers differ: 1576 + 24 and
        // 1570 + 30 both end at the map's 1,600.
        EXPECT_EQ(chara.m_dBottom, c.dWantY + chara.m_nHeight - 1);
        EXPECT_EQ(chara.m_dX, 700);
    }
}

TEST_F(CharaStep, StepYTakesTheKnockAndOnlyAFlyersInertia)
{
    // A walker's vy already contains the last knock, so the step takes that out before adding the
    // new one: 4 - 1 + 3 = 6. On ground a downward knock is cleared together with the last one and
    // vy stays 4, while an upward knock still acts.
    struct CASE {
        const char* lpWhat;
        int8_t nFlight;
        double dVy, dKnockY, dLastKnockY, dInertiaY;
        int32_t bOnBlockChara;
        double dWantVy, dWantKnockY, dWantInertia;
    } cases[] = {
        {"a walker's inertia stays out", 0, 1, 0, 0, 3, 0, 1, 0, 3},
        {"a flyer's inertia braked by 0.5, then added", 2, 1, 0, 0, 3, 0, 3.5, 0, 2.5},
        {"a flyer's knock is added instead of its inertia", 2, 1, 2, 0, 3, 0, 3, 2, 3},
        {"a walker's knock replaces the last one in vy", 0, 4, 3, 1, 0, 0, 6, 3, 0},
        {"a walker knocked down on ground stops being knocked", 0, 4, 3, 1, 0, 1, 4, 0, 0},
        {"a walker knocked up from ground", 0, 4, -3, 0, 0, 1, 1, -3, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        scene.m_lCharas.clear();
        cChara& chara = SetUpChara(CharaEntry(c.nFlight), 700, 700);
        chara.m_dBraking = 0.5;
        chara.m_bBrakeY = 1;
        chara.m_dVy = c.dVy;
        chara.m_dKnockY = c.dKnockY;
        chara.m_dLastKnockY = c.dLastKnockY;
        chara.m_dInertiaY = c.dInertiaY;
        chara.m_bOnBlockChara = c.bOnBlockChara;
        EXPECT_EQ(chara.StepY(), 0);
        EXPECT_EQ(chara.m_dVy, c.dWantVy);
        EXPECT_EQ(chara.m_dY, 700 + c.dWantVy);
        EXPECT_EQ(chara.m_dKnockY, c.dWantKnockY);
        // The step stores the knock it used, so that the next one can subtract it.
        EXPECT_EQ(chara.m_dLastKnockY, c.dWantKnockY);
        EXPECT_EQ(chara.m_dInertiaY, c.dWantInertia);
    }
}

TEST_F(CharaStep, AKnockOverSeveralStepsMovesByItsChangeOnly)
{
    cChara& chara = SetUpChara(CharaEntry(), 700, 700);
    // Steps with knockY 3, 2, 1 and 0 (as the knock decays) and no gravity: vy follows the knock
    // while it lasts; once it has ended vy keeps its last share (gravity and landing take over).
    const double adKnock[] = {3, 2, 1, 0};
    // Traced from vy 0: 0 + 3 = 3, then 3 - 3 + 2 = 2, then 2 - 2 + 1 = 1. Adding the full knock
    // each time would give 3, 5, 6 instead.
    const double adWantVy[] = {3, 2, 1, 1};
    for (int32_t i = 0; i < 4; i++) {
        chara.m_dKnockY = adKnock[i];
        chara.StepY();
        EXPECT_EQ(chara.m_dVy, adWantVy[i]) << i;
    }
    // The sum of the four speeds: 3 + 2 + 1 + 1 = 7 dots.
    EXPECT_EQ(chara.m_dY, 707);
    // Cleared even though vy keeps its share, so a later knock does not subtract an old one.
    EXPECT_EQ(chara.m_dLastKnockY, 0);
}

// Fixture that swaps the main request hook for a recorder, so a jump's sound can be checked as a
// request. The destructor puts the silent hook back, as the pointer is global and would reach into
// later tests.
class CharaJump : public CharaFixture {
protected:
    CharaJump()
    {
        s_requests.clear();
        g_pfnMainRequest = RecordRequest;
        def.m_nKind = CMD_JUMP;
        def.m_nSound = 3;
        // The command keeps a pointer to def, so a test may still change def after construction.
        move.m_lpDef = &def;
        move.m_dSpeed = -7.5;
    }
    ~CharaJump() override { g_pfnMainRequest = NoMainRequest; }

    cEdCommand def;
    cCommandInstance move;
};

TEST_F(CharaJump, AJumpStartsOnlyFromRestOnTheGroundWithTheCommandsSpeedAndSound)
{
    // The checks run in the order of the fields, and the first that applies decides the result:
    // airborne gives 1, a nonzero nState6 is returned itself (5), knocked back gives 1, then
    // nState7 is returned itself (9).
    struct CASE {
        const char* lpWhat;
        int32_t bAirborne, nState6, bKnockedBack, nState7;
        int32_t nWant;  // 1: jumped
    } cases[] = {
        {"standing", 0, 0, 0, 0, 1},
        {"airborne", 1, 0, 0, 0, 1},
        {"airborne before the others", 1, 5, 1, 9, 1},
        {"jump blocked", 0, 5, 1, 9, 5},
        {"knocked back", 0, 0, 1, 9, 1},
        {"steps without ground", 0, 0, 0, 9, 9},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        s_requests.clear();
        scene.m_lCharas.clear();
        cChara& chara = SetUpChara(CharaEntry(), 700, 700);
        chara.m_bAirborne = c.bAirborne;
        chara.m_nMoveState6 = c.nState6;
        chara.m_bKnockedBack = c.bKnockedBack;
        chara.m_nMoveState7 = c.nState7;
        // Start values that differ from what a jump leaves, so a refused jump shows as unchanged
        // fields.
        chara.m_dVy = 2;
        chara.m_bOnBlockChara = 1;
        chara.m_bJumping = 0;
        chara.m_bJumpCut = 0;
        EXPECT_EQ(chara.Jump(move), c.nWant);
        // Worked out from the inputs because the result 1 also comes back when the character is
        // airborne or knocked back.
        const bool bJumped = !c.bAirborne && !c.nState6 && !c.bKnockedBack && !c.nState7;
        if (bJumped) {
            EXPECT_EQ(chara.m_dVy, -7.5);
            EXPECT_EQ(chara.m_bJumping, 1);
            EXPECT_EQ(chara.m_bJumpCut, 1);  // a character's jump is never cut short
            EXPECT_EQ(chara.m_bOnBlockChara, 0);
            // Must stop the test on failure, since the next lines read the first element.
            ASSERT_EQ(s_requests.size(), 1u);
            EXPECT_EQ(s_requests[0].nRequest, MAINREQUEST_PLAYSE);
            EXPECT_EQ(s_requests[0].nParam1, 3 + 16);
        } else {
            EXPECT_EQ(chara.m_dVy, 2);
            EXPECT_EQ(chara.m_bJumping, 0);
            EXPECT_EQ(chara.m_bOnBlockChara, 1);
            EXPECT_TRUE(s_requests.empty());
        }
    }
}

// Sound 0 means no request is sent at all, while the jump itself and its result stay the same.
TEST_F(CharaJump, AJumpWithoutASoundIsSilent)
{
    def.m_nSound = 0;
    cChara& chara = SetUpChara(CharaEntry(), 700, 700);
    chara.m_bAirborne = 0;
    EXPECT_EQ(chara.Jump(move), 1);
    EXPECT_EQ(chara.m_dVy, -7.5);
    EXPECT_TRUE(s_requests.empty());
}

}  // namespace
