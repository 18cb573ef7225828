// The key-condition matcher: one key against an event, one condition against the read points
// (facing-relative keys, judge types, the minimum run), moving the read points through the
// history, and whole sequences with their tolerance.
#include "game/flow/key_match.h"
#include "game/stage/chara/chara_base.h"
#include "tests/game/flow/key_test_input.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>

namespace {

enum { P = KEY_STATE_PRESSED, R = KEY_STATE_RELEASED };

TEST(KeyEvent, PressesWantTheirLengthAndReleasesAtLeastOneFrame)
{
    cEdKeyCond timed = KeyCond({});
    timed.m_bPressUnlimited = 0;
    timed.m_nPressMin = 3;
    timed.m_nPressMax = 5;
    const cEdKeyCond endless = KeyCond({});
    struct CASE {
        const char* lpWhat;
        KEYEVENT event;
        int64_t nRun;
        const cEdKeyCond* lpCond;
        int32_t nKeyByte;
        bool bPass;
    } cases[] = {
        {"press shorter than the minimum", {1, 10}, 2, &timed, P, false},
        {"press at the minimum", {1, 10}, 3, &timed, P, true},
        {"press at the maximum", {1, 10}, 5, &timed, P, true},
        {"press longer than the maximum", {1, 10}, 6, &timed, P, false},
        {"any length, one frame", {1, 1}, 1, &endless, P, true},
        {"any length, beyond the int32 range", {1, INT32_MAX}, int64_t{INT32_MAX} + 9, &endless, P, true},
        {"any length, no frame at the read point", {1, 4}, 0, &endless, P, false},
        {"press wanted, release there", {0, 4}, 4, &endless, P, false},
        {"release of one frame", {0, 1}, 1, &endless, R, true},
        {"release of no frame", {0, 0}, 0, &endless, R, false},
        {"release wanted, press there", {1, 4}, 2, &endless, R, false},
        {"untested key byte", {1, 4}, 2, &endless, KEY_STATE_ANY, false},
        {"unknown key byte", {1, 4}, 2, &endless, 3, false},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(TestKeyEvent(c.event, c.nRun, *c.lpCond, c.nKeyByte), c.bPass) << c.lpWhat;
}

// → held for 10 frames, Z for the last 3 of them.
cPlayerInput RightThenZ()
{
    cPlayerInput input;
    PlayKeys(input, {{0, 0, 4}, {DIRKEY_RIGHT, 0, 7}, {DIRKEY_RIGHT, 1, 3}});
    return input;
}

TEST(KeyStep, JudgeTypesCountTheKeysThatPass)
{
    cPlayerInput input = RightThenZ();
    KEYREADPOINTS at;
    ResetKeyReadPoints(at, input);
    struct CASE {
        std::initializer_list<std::pair<int32_t, int8_t>> keys;
        int8_t nJudge;
        bool bPass;
        int64_t nMinimum;  // the minimum run left behind
    } cases[] = {
        // → (10 frames) and Z (3 frames) held: both pass.
        {{{KB_RIGHT, P}, {KB_Z, P}}, 0, true, 3},
        {{{KB_RIGHT, P}, {KB_Z, P}}, 1, true, 10},  // stops at the first key that passes
        {{{KB_RIGHT, P}, {KB_Z, P}}, 2, false, 3},
        // → held, X not.
        {{{KB_RIGHT, P}, {KB_X, P}}, 0, false, 10},
        {{{KB_X, P}, {KB_RIGHT, P}}, 1, true, 10},
        {{{KB_RIGHT, P}, {KB_X, P}}, 2, true, 10},
        // Neither.
        {{{KB_LEFT, P}, {KB_X, P}}, 0, false, 0},
        {{{KB_LEFT, P}, {KB_X, P}}, 1, false, 0},
        {{{KB_LEFT, P}, {KB_X, P}}, 2, false, 0},
        {{{KB_LEFT, P}, {KB_X, P}}, 3, true, 0},
        // Releases: ← was never held (14 frames), no button held ended 3 frames ago (pressed 11).
        {{{KB_LEFT, R}, {KB_NO_BUTTON, P}}, 0, false, 14},
        {{{KB_LEFT, R}, {KB_NO_BUTTON, R}}, 0, true, 3},
        // No key tested: every judge but "any" passes.
        {{}, 0, true, 0},
        {{}, 1, false, 0},
    };
    int n = 0;
    for (const CASE& c : cases) {
        SCOPED_TRACE(n++);
        const cEdKeyCond cond = KeyCond(c.keys, c.nJudge);
        int64_t nMinimum = 0;
        EXPECT_EQ(MatchKeyStep(cond, at.anPos, at.anRun, nMinimum, input, false), c.bPass);
        EXPECT_EQ(nMinimum, c.nMinimum);
    }
    // A minimum already lower stays.
    int64_t nMinimum = 2;
    EXPECT_TRUE(MatchKeyStep(KeyCond({{KB_RIGHT, P}}), at.anPos, at.anRun, nMinimum, input, false));
    EXPECT_EQ(nMinimum, 2);
}

TEST(KeyStep, FacingRelativeKeysSwapLeftAndRightForACharacterFacingLeft)
{
    // The direction held for each key byte 0..9 when it is read mirrored.
    static const uint16_t s_anMirroredDir[KEYEVENT_DIR_LISTS] = {
        0, DIRKEY_RIGHT, DIRKEY_LEFT, DIRKEY_UP, DIRKEY_DOWN, DIRKEY_RIGHT | DIRKEY_UP, DIRKEY_RIGHT | DIRKEY_DOWN,
        DIRKEY_LEFT | DIRKEY_UP, DIRKEY_LEFT | DIRKEY_DOWN, DIRKEY_RIGHT};
    for (int32_t nByte = 0; nByte < KEYEVENT_DIR_LISTS; nByte++) {
        SCOPED_TRACE(nByte);
        cPlayerInput input;
        PlayKeys(input, {{static_cast<uint16_t>(nByte == 0 ? DIRKEY_UP : 0), 0, 3}, {s_anMirroredDir[nByte], 0, 4}});
        KEYREADPOINTS at;
        ResetKeyReadPoints(at, input);
        cEdKeyCond cond = KeyCond({{nByte, P}});
        cond.m_bFacingRelative = 1;
        int64_t nMinimum = 0;
        EXPECT_TRUE(MatchKeyStep(cond, at.anPos, at.anRun, nMinimum, input, true));
        EXPECT_EQ(nMinimum, 4);
        // Facing right, or without the flag, the key is read as it stands.
        const bool bSymmetric = nByte == 0 || nByte == 3 || nByte == 4 || nByte == 9;
        EXPECT_EQ(MatchKeyStep(cond, at.anPos, at.anRun, nMinimum, input, false), bSymmetric);
        cond.m_bFacingRelative = 0;
        EXPECT_EQ(MatchKeyStep(cond, at.anPos, at.anRun, nMinimum, input, true), bSymmetric);
    }
}

// A full history of 32 events of random lengths 1..40 in every slot, alternating states.
cPlayerInput RandomHistory(std::mt19937& rng)
{
    cPlayerInput input;
    input.ResetKeyEvents();
    std::uniform_int_distribution<int32_t> length(1, 40);
    auto fill = [&](cVector<KEYEVENT>& list) {
        int32_t bPressed = static_cast<int32_t>(rng() & 1);
        for (KEYEVENT& e : list) {
            e = KEYEVENT{bPressed, length(rng)};
            bPressed ^= 1;
        }
    };
    for (auto& list : input.m_vDirEvents) fill(list);
    for (auto& list : input.m_vButtonEvents) fill(list);
    return input;
}

// The frames from the present back to the oldest event's first frame, the shortest slot.
int64_t KeptFrames(const cPlayerInput& input)
{
    int64_t nShortest = INT64_MAX;
    auto sum = [&](const cVector<KEYEVENT>& list) {
        int64_t n = 0;
        for (const KEYEVENT& e : list) n += e.nFrames;
        if (n < nShortest) nShortest = n;
    };
    for (const auto& list : input.m_vDirEvents) sum(list);
    for (const auto& list : input.m_vButtonEvents) sum(list);
    return nShortest;
}

bool SamePoints(const KEYREADPOINTS& a, const KEYREADPOINTS& b)
{
    for (int32_t i = 0; i < KEY_COND_KEYS; i++)
        if (a.anPos[i] != b.anPos[i] || a.anRun[i] != b.anRun[i]) return false;
    return true;
}

TEST(KeyHistory, MovingForwardUndoesMovingBackWithinTheKeptEvents)
{
    std::mt19937 rng(12345);
    for (int32_t nTrial = 0; nTrial < 300; nTrial++) {
        SCOPED_TRACE(nTrial);
        const cPlayerInput input = RandomHistory(rng);
        const int64_t nKept = KeptFrames(input);
        KEYREADPOINTS at;
        ResetKeyReadPoints(at, input);
        // Somewhere in the history (possibly after now), then back and forth by n.
        const int64_t nStart = static_cast<int64_t>(rng() % static_cast<uint32_t>(nKept / 2));
        StepKeyHistory(at.anPos, at.anRun, input, -nStart);
        if (rng() & 1) StepKeyHistory(at.anPos, at.anRun, input, nStart + 1 + rng() % 5);
        const KEYREADPOINTS before = at;
        const int64_t n = 1 + static_cast<int64_t>(rng() % static_cast<uint32_t>(nKept / 2 - 1));
        StepKeyHistory(at.anPos, at.anRun, input, -n);
        for (int32_t i = 0; i < KEY_COND_KEYS; i++) {
            ASSERT_GE(at.anPos[i], 0);
            ASSERT_LT(at.anPos[i], KEYEVENT_COUNT);
            // A point inside the history lies inside its event.
            const KEYEVENT& e = i < KEYEVENT_DIR_LISTS ? input.m_vDirEvents[i][at.anPos[i]]
                                                       : input.m_vButtonEvents[i - KEYEVENT_DIR_LISTS][at.anPos[i]];
            if (at.anPos[i] > 0) {
                ASSERT_GE(at.anRun[i], 1);
                ASSERT_LE(at.anRun[i], e.nFrames);
            }
        }
        StepKeyHistory(at.anPos, at.anRun, input, n);
        ASSERT_TRUE(SamePoints(at, before));
    }
}

TEST(KeyHistory, AMoveBackFindsTheEventOfThatFrame)
{
    // → : 5 frames neutral, 3 held, 2 released, 4 held (newest).
    cPlayerInput input;
    PlayKeys(input, {{0, 0, 5}, {DIRKEY_RIGHT, 0, 3}, {0, 0, 2}, {DIRKEY_RIGHT, 0, 4}});
    struct CASE {
        int64_t nBack;
        int32_t nPos;
        int64_t nRun;
    } cases[] = {
        {0, 0, 4}, {1, 0, 3}, {3, 0, 1}, {4, 1, 2}, {5, 1, 1}, {6, 2, 3}, {8, 2, 1}, {9, 3, 5}, {13, 3, 1},
    };
    for (const CASE& c : cases) {
        KEYREADPOINTS at;
        ResetKeyReadPoints(at, input);
        StepKeyHistory(at.anPos, at.anRun, input, -c.nBack);
        EXPECT_EQ(at.anPos[KB_RIGHT], c.nPos) << c.nBack;
        EXPECT_EQ(at.anRun[KB_RIGHT], c.nRun) << c.nBack;
    }
}

TEST(KeyHistory, ReadPointsStayInTheKeptEventsOnHugeMovesAndShortLists)
{
    std::mt19937 rng(777);
    cPlayerInput fresh;  // lists never recorded
    cPlayerInput reset;
    reset.ResetKeyEvents();
    PlayKeys(reset, {{DIRKEY_LEFT, 2, 3}, {0, 0, 2}}, false);
    for (const cPlayerInput* lpInput : {&fresh, &reset}) {
        KEYREADPOINTS at;
        ResetKeyReadPoints(at, *lpInput);
        for (int32_t k = 0; k < 200; k++) {
            const int64_t nMove = static_cast<int64_t>(rng() % 2000001) - 1000000;
            StepKeyHistory(at.anPos, at.anRun, *lpInput, nMove);
            for (int32_t i = 0; i < KEY_COND_KEYS; i++) {
                ASSERT_GE(at.anPos[i], 0);
                ASSERT_LT(at.anPos[i], KEYEVENT_COUNT);
            }
        }
    }
}

TEST(KeyHistory, RunsBeyondTheInt32RangeStayExact)
{
    // → held so long that its event length saturated.
    cPlayerInput input;
    input.ResetKeyEvents();
    input.m_vDirEvents[KB_RIGHT][0] = KEYEVENT{1, INT32_MAX};
    input.m_vDirEvents[KB_RIGHT][1] = KEYEVENT{0, 7};
    KEYREADPOINTS at;
    ResetKeyReadPoints(at, input);
    StepKeyHistory(at.anPos, at.anRun, input, 3);
    EXPECT_EQ(at.anPos[KB_RIGHT], 0);
    EXPECT_EQ(at.anRun[KB_RIGHT], int64_t{INT32_MAX} + 3);
    const cEdKeyCond right = KeyCond({{KB_RIGHT, P}});
    EXPECT_TRUE(TestKeyEvent(input.m_vDirEvents[KB_RIGHT][0], at.anRun[KB_RIGHT], right, P));
    StepKeyHistory(at.anPos, at.anRun, input, -(int64_t{INT32_MAX} + 4));
    EXPECT_EQ(at.anPos[KB_RIGHT], 1);
    EXPECT_EQ(at.anRun[KB_RIGHT], 6);

    // A sequence whose last condition passes without a key leaves the minimum at 0: the
    // one-frame-later try then reads after now, beyond the saturated run.
    cVector<cEdKeyCond*> list;
    cEdKeyCond z = KeyCond({{KB_Z, P}});
    cEdKeyCond none = KeyCond({});
    list.push_back(&z);
    list.push_back(&none);
    EXPECT_FALSE(MatchKeySequence(input, false, list, 3));
    cEdKeyCond right2 = KeyCond({{KB_RIGHT, P}});
    list[0] = &right2;
    EXPECT_TRUE(MatchKeySequence(input, false, list, 3));
}

// ↓ then → (both pressed, any length, all keys).
struct DownRight {
    cEdKeyCond down = KeyCond({{KB_DOWN, P}});
    cEdKeyCond right = KeyCond({{KB_RIGHT, P}});
    cVector<cEdKeyCond*> list;
    DownRight()
    {
        list.push_back(&down);
        list.push_back(&right);
    }
};

TEST(KeySequence, AnEarlierKeyMustBeHeldJustBeforeTheLaterOneWithinTheTolerance)
{
    DownRight seq;
    struct CASE {
        int32_t nGap;  // neutral frames between ↓ released and → pressed
        int32_t nTolerance;
        bool bMatch;
    } cases[] = {
        {0, 0, true}, {1, 0, false}, {1, 1, true}, {5, 0, false}, {5, 5, true},
        {5, 4, false}, {6, 5, false}, {6, 10, true}, {0, 5, true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "gap " << c.nGap << ", tolerance " << c.nTolerance);
        cPlayerInput input;
        PlayKeys(input, {{0, 0, 10}, {DIRKEY_DOWN, 0, 8}, {0, 0, c.nGap}, {DIRKEY_RIGHT, 0, 3}});
        EXPECT_EQ(MatchKeySequence(input, false, seq.list, c.nTolerance), c.bMatch);
    }
}

TEST(KeySequence, TheOrderAndTheNewestConditionDecide)
{
    DownRight seq;
    struct CASE {
        const char* lpWhat;
        std::initializer_list<KEYFRAMES> script;
        bool bMatch;
    } cases[] = {
        {"→ then ↓", {{0, 0, 4}, {DIRKEY_RIGHT, 0, 5}, {DIRKEY_DOWN, 0, 3}}, false},
        {"↓ then → released", {{DIRKEY_DOWN, 0, 5}, {DIRKEY_RIGHT, 0, 3}, {0, 0, 1}}, false},
        {"↓ then ↓→ then →", {{DIRKEY_DOWN, 0, 5}, {DIRKEY_DOWN | DIRKEY_RIGHT, 0, 1}, {DIRKEY_RIGHT, 0, 2}}, false},
        {"↓, → of one frame", {{DIRKEY_DOWN, 0, 5}, {DIRKEY_RIGHT, 0, 1}}, true},
        {"only →", {{DIRKEY_RIGHT, 0, 9}}, false},
    };
    for (const CASE& c : cases) {
        cPlayerInput input;
        PlayKeys(input, c.script);
        EXPECT_EQ(MatchKeySequence(input, false, seq.list, 0), c.bMatch) << c.lpWhat;
    }
    cPlayerInput input;
    PlayKeys(input, {{DIRKEY_DOWN, 0, 5}, {DIRKEY_RIGHT, 0, 2}});
    const cVector<cEdKeyCond*> empty;
    EXPECT_FALSE(MatchKeySequence(input, false, empty, 5));
}

TEST(KeySequence, OneFrameLaterCatchesKeysPressedTogether)
{
    // Z then →: the read point just before → is one frame before Z went down when both were
    // pressed on the same frame; only the try one frame later (after the tolerance) finds Z.
    cVector<cEdKeyCond*> list;
    cEdKeyCond z = KeyCond({{KB_Z, P}});
    cEdKeyCond right = KeyCond({{KB_RIGHT, P}});
    list.push_back(&z);
    list.push_back(&right);
    struct CASE {
        const char* lpWhat;
        std::initializer_list<KEYFRAMES> script;
        int32_t nTolerance;
        bool bMatch;
    } cases[] = {
        {"together, tolerance 0", {{0, 0, 5}, {DIRKEY_RIGHT, 1, 4}}, 0, false},
        {"together, tolerance 1", {{0, 0, 5}, {DIRKEY_RIGHT, 1, 4}}, 1, true},
        {"together, tolerance 8", {{0, 0, 5}, {DIRKEY_RIGHT, 1, 4}}, 8, true},
        {"Z a frame after →", {{0, 0, 5}, {DIRKEY_RIGHT, 0, 1}, {DIRKEY_RIGHT, 1, 3}}, 3, false},
    };
    for (const CASE& c : cases) {
        cPlayerInput input;
        PlayKeys(input, c.script);
        EXPECT_EQ(MatchKeySequence(input, false, list, c.nTolerance), c.bMatch) << c.lpWhat;
    }
}

TEST(KeySequence, ThreeStepsWalkBackByTheSmallestRunSoFar)
{
    // ↓, ↘, → as a quarter circle, → held 2 frames. The walk back after ↘ is by the smallest run
    // so far, →'s 2 frames: a longer ↘ leaves the read point inside it, and ↓ is found only with
    // that much slack.
    cVector<cEdKeyCond*> list;
    cEdKeyCond down = KeyCond({{KB_DOWN, P}});
    cEdKeyCond diag = KeyCond({{KB_RIGHT_DOWN, P}});
    cEdKeyCond right = KeyCond({{KB_RIGHT, P}});
    list.push_back(&down);
    list.push_back(&diag);
    list.push_back(&right);
    struct CASE {
        int32_t nDiagFrames;
        int32_t nTolerance;
        bool bMatch;
    } cases[] = {{2, 0, true}, {4, 1, false}, {4, 2, true}, {6, 3, false}, {6, 4, true}, {1, 0, true}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "↓→ " << c.nDiagFrames << ", tolerance " << c.nTolerance);
        cPlayerInput input;
        PlayKeys(input, {{0, 0, 3},
                         {DIRKEY_DOWN, 0, 4},
                         {DIRKEY_DOWN | DIRKEY_RIGHT, 0, c.nDiagFrames},
                         {DIRKEY_RIGHT, 0, 2}});
        EXPECT_EQ(MatchKeySequence(input, false, list, c.nTolerance), c.bMatch);
    }
}

TEST(KeySequence, TheCharacterFormReadsPlayerOneWithTheCharactersFacing)
{
    cPlayerInputGuard guard;
    PlayKeys(g_vPlayerInput[0], {{DIRKEY_DOWN, 0, 5}, {DIRKEY_LEFT, 0, 2}});
    PlayKeys(g_vPlayerInput[1], {{DIRKEY_DOWN, 0, 5}, {DIRKEY_RIGHT, 0, 2}});
    DownRight seq;
    seq.right.m_bFacingRelative = 1;
    cCharaBase chara;
    chara.m_nFacing = 0;
    EXPECT_TRUE(MatchKeySequence(&chara, seq.list, 0));
    chara.m_nFacing = 1;
    chara.m_nInputIndex = 1;  // another player's number does not change the record read
    EXPECT_FALSE(MatchKeySequence(&chara, seq.list, 0));
    g_vPlayerInput.clear();
    chara.m_nFacing = 0;
    EXPECT_FALSE(MatchKeySequence(&chara, seq.list, 0));
}

}  // namespace
