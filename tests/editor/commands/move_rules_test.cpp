// The movement dialogs' decisions without a window: the distance-to-speed ratio, its validity and
// text from typed values, and the enable rules over control contents.
#include "editor/commands/move_rules.h"

#include "tests/editor/commands/cmd_rules_checks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string Ratio(const DECIMALFRACTION& f)
{
    std::string str;
    return AppendDecimal(str, f, 2);
}

// The ratio of a distance in hbl (16 dots) or dots over the speed, the border at ±0.10 included,
// speed 0 as 0.
TEST(MoveRatio, DistanceOverSpeedAndItsValidity)
{
    struct CASE {
        int16_t nDistance, nSpeed;
        int8_t nUnit;
        const char* lpText;
        bool bValid;
    };
    const CASE cases[] = {
        {1, 160, MOVE_UNIT_HBL, "0.10", true},    {1, 10, MOVE_UNIT_DOT, "0.10", true},
        {1, 11, MOVE_UNIT_DOT, "0.09", false},    {1, -160, MOVE_UNIT_HBL, "-0.10", true},
        {1, 0, MOVE_UNIT_HBL, "0.00", false},     {64, 0, MOVE_UNIT_DOT, "0.00", false},
        {1, 161, MOVE_UNIT_HBL, "0.10", false},   {1, -11, MOVE_UNIT_DOT, "-0.09", false},
        {1, 8, MOVE_UNIT_DOT, "0.13", true},      {3, 2, MOVE_UNIT_HBL, "24.00", true},
        {1, 3, 5, "5.33", true},  // any unit but dots counts in hbl
    };
    for (const CASE& t : cases) {
        SCOPED_TRACE(std::to_string(t.nDistance) + "/" + std::to_string(t.nSpeed) + " unit " + std::to_string(t.nUnit));
        const DECIMALFRACTION r = CalcDistanceSpeedRatio(t.nDistance, t.nSpeed, t.nUnit);
        EXPECT_EQ(Ratio(r), t.lpText);
        EXPECT_EQ(IsDistanceSpeedRatioValid(r), t.bValid);
    }
}

// The text of 1440 from the typed values, each first brought into its range (distance 1 to 64,
// speed -200 to 200); no unit row reads as hbl.
TEST(MoveRatio, TheTextFromTypedValuesClampedToTheirRanges)
{
    struct CASE {
        int32_t nDistance, nSpeed, nUnitRow;
        const char* lpRatio;
    };
    const CASE cases[] = {
        {1, 160, 0, "0.10"},   {1, 8, 1, "0.13"},    {0, 10, 1, "0.10"},   {500, 200, 1, "0.32"},
        {1, 1000, 0, "0.08"},  {1, -1000, 0, "-0.08"}, {2, 0, 1, "0.00"},  {1, 160, -1, "0.10"},
    };
    for (const CASE& t : cases) {
        SCOPED_TRACE(std::to_string(t.nDistance) + "/" + std::to_string(t.nSpeed));
        EXPECT_EQ(DistanceSpeedRatioText(t.nDistance, t.nSpeed, t.nUnitRow),
                  std::string("距離(dot)÷速度　＝　") + t.lpRatio + " (※分身は無視)");
    }
    EXPECT_FALSE(IsDistanceSpeedRatioValid(TypedDistanceSpeedRatio(1, 1000, 0))) << "speed 1000 reads as 200";
    EXPECT_TRUE(IsDistanceSpeedRatioValid(TypedDistanceSpeedRatio(0, 10, 1))) << "distance 0 reads as 1";
}

// The shown state of a control after the rules; -1 when the rules leave it alone.
int Shown(const MOVECTRLSTATES& s, uint16_t nId)
{
    auto it = s.mShown.find(nId);
    return it == s.mShown.end() ? -1 : (it->second ? 1 : 0);
}

// The shared block: the setting type chooses time, speed and distance controls and the ratio
// texts; inertia and "移動アニメにしない" each switch their controls.
TEST(MoveRules, TheSharedBlockBySettingTypeInertiaAndAnimation)
{
    struct CASE {
        int nMode;
        int bTime, bSpeed, bDistance, bRatio;
    };
    for (const CASE& t : {CASE{0, 1, 1, 0, 0}, CASE{1, 1, 0, 1, 0}, CASE{2, 0, 1, 1, 1}}) {
        for (int nFlags = 0; nFlags < 4; nFlags++) {
            SCOPED_TRACE(std::to_string(t.nMode) + " flags " + std::to_string(nFlags));
            MOVECTRLVALUES v;
            v.nTimeMode = t.nMode;
            v.bInertia = (nFlags & 1) != 0;
            v.bNoMoveAnime = (nFlags & 2) != 0;
            MOVECTRLSTATES s;
            MoveSharedRules(v, s);
            for (uint16_t nId : {IDC_CMD_TIME, IDC_CMD_TIME_PER_CLONE}) EXPECT_EQ(EnabledState(s, nId), t.bTime) << nId;
            for (uint16_t nId : {IDC_MOVE_SPEED, IDC_MOVE_SPEED_PER_CLONE})
                EXPECT_EQ(EnabledState(s, nId), t.bSpeed) << nId;
            for (uint16_t nId : {IDC_MOVE_DISTANCE, IDC_MOVE_DISTANCE_PER_CLONE, IDC_MOVE_UNIT})
                EXPECT_EQ(EnabledState(s, nId), t.bDistance) << nId;
            for (uint16_t nId : {IDC_MOVE_RATIO, IDC_MOVE_RATIO_NOTE}) EXPECT_EQ(Shown(s, nId), t.bRatio) << nId;
            EXPECT_EQ(EnabledState(s, IDC_MOVE_MAX_SPEED), nFlags & 1);
            EXPECT_EQ(EnabledState(s, IDC_MOVE_TURN_BRAKE), nFlags & 1);
            EXPECT_EQ(EnabledState(s, IDC_CMD_ANIME), (nFlags & 2) ? 1 : 0);
            EXPECT_TRUE(s.sCleared.empty());
        }
    }
}

// 直線移動 by direction: the target controls off, 1150 off only for "入力方向" (row 12).
TEST(MoveRules, StraightByDirection)
{
    for (int nDir : {0, 11, 12}) {
        SCOPED_TRACE(nDir);
        MOVECTRLVALUES v;
        v.nDirMode = 0;
        v.nDir = nDir;
        v.nTargetBase = 2;  // no effect by direction
        MOVECTRLSTATES s;
        StraightMoveDirRules(v, s);
        EXPECT_EQ(EnabledState(s, IDC_MOVE_DIR), 1);
        EXPECT_EQ(EnabledState(s, IDC_MOVE_REVERSE_ON_TURN), 1);
        for (uint16_t nId : {IDC_MOVE_TARGET_BASE, IDC_MOVE_TARGET_X_ON, IDC_MOVE_TARGET_X, IDC_MOVE_TARGET_DOT_X,
                             IDC_MOVE_MIRROR_X, IDC_MOVE_TARGET_Y_ON, IDC_MOVE_TARGET_Y, IDC_MOVE_TARGET_DOT_Y,
                             IDC_MOVE_MIRROR_Y, IDC_MOVE_STOP_AT_TARGET, IDC_MOVE_SMOOTH})
            EXPECT_EQ(EnabledState(s, nId), 0) << nId;
        EXPECT_EQ(EnabledState(s, IDC_MOVE_MIRROR_ROTATION), nDir == 12 ? 0 : 1);
        EXPECT_TRUE(s.sCleared.empty());
    }
}

// 直線移動 by target: absolute and screen positions clear and disable both mirror checks; an
// unchecked axis disables its edits and its mirror check.
TEST(MoveRules, StraightByTarget)
{
    struct CASE {
        int nBase;
        bool bX, bY;
        int nMirrorX, nMirrorY, nEditsX, nEditsY;
        bool bCleared;
    };
    const CASE cases[] = {
        {0, true, true, 1, 1, 1, 1, false},  {1, true, true, 1, 1, 1, 1, false},
        {2, true, true, 0, 0, 1, 1, true},   {3, true, true, 0, 0, 1, 1, true},
        {0, false, true, 0, 1, 0, 1, false}, {1, true, false, 1, 0, 1, 0, false},
        {2, false, false, 0, 0, 0, 0, true},
    };
    for (const CASE& t : cases) {
        SCOPED_TRACE(std::to_string(t.nBase) + (t.bX ? " x" : " -") + (t.bY ? "y" : "-"));
        MOVECTRLVALUES v;
        v.nDirMode = 1;
        v.nDir = 12;  // no effect by target
        v.nTargetBase = t.nBase;
        v.bTargetX = t.bX;
        v.bTargetY = t.bY;
        MOVECTRLSTATES s;
        StraightMoveDirRules(v, s);
        EXPECT_EQ(EnabledState(s, IDC_MOVE_DIR), 0);
        EXPECT_EQ(EnabledState(s, IDC_MOVE_REVERSE_ON_TURN), 0);
        for (uint16_t nId : {IDC_MOVE_TARGET_BASE, IDC_MOVE_TARGET_X_ON, IDC_MOVE_TARGET_Y_ON, IDC_MOVE_STOP_AT_TARGET,
                             IDC_MOVE_SMOOTH, IDC_MOVE_MIRROR_ROTATION})
            EXPECT_EQ(EnabledState(s, nId), 1) << nId;
        EXPECT_EQ(EnabledState(s, IDC_MOVE_MIRROR_X), t.nMirrorX);
        EXPECT_EQ(EnabledState(s, IDC_MOVE_MIRROR_Y), t.nMirrorY);
        EXPECT_EQ(EnabledState(s, IDC_MOVE_TARGET_X), t.nEditsX);
        EXPECT_EQ(EnabledState(s, IDC_MOVE_TARGET_DOT_X), t.nEditsX);
        EXPECT_EQ(EnabledState(s, IDC_MOVE_TARGET_Y), t.nEditsY);
        EXPECT_EQ(EnabledState(s, IDC_MOVE_TARGET_DOT_Y), t.nEditsY);
        EXPECT_EQ(s.sCleared.count(IDC_MOVE_MIRROR_X) == 1, t.bCleared);
        EXPECT_EQ(s.sCleared.count(IDC_MOVE_MIRROR_Y) == 1, t.bCleared);
    }
}

// Some controls of 直線移動 no rule ever touches, whatever the contents.
TEST(MoveRules, StraightNeverDisablesTheAngleAndMovementChecks)
{
    for (int nDirMode : {0, 1})
        for (int nBase : {0, 2})
            for (int nMode : {0, 1, 2}) {
                MOVECTRLVALUES v;
                v.nDirMode = nDirMode;
                v.nTargetBase = nBase;
                v.nTimeMode = nMode;
                v.bTargetX = v.bTargetY = false;
                MOVECTRLSTATES s;
                StraightMoveDirRules(v, s);
                MoveSharedRules(v, s);
                for (uint16_t nId : {IDC_MOVE_ANGLE, IDC_MOVE_ANGLE_PER_CLONE, IDC_MOVE_NO_MOVE_X, IDC_MOVE_NO_MOVE_Y,
                                     IDC_MOVE_KEEP_FACING})
                    EXPECT_EQ(EnabledState(s, nId), -1) << nId;
            }
}

// 円移動: "時間を指定" enables the time, "速度を指定" the angle per step; 1263 follows 1400.
TEST(MoveRules, CircleByTimeOrSpeed)
{
    for (int nMode : {0, 1})
        for (bool bNoAnime : {false, true}) {
            MOVECTRLVALUES v;
            v.nTimeMode = nMode;
            v.bNoMoveAnime = bNoAnime;
            MOVECTRLSTATES s;
            CircleMoveRules(v, s);
            EXPECT_EQ(EnabledState(s, IDC_CMD_TIME), nMode == 0 ? 1 : 0);
            EXPECT_EQ(EnabledState(s, IDC_CMD_TIME_PER_CLONE), nMode == 0 ? 1 : 0);
            EXPECT_EQ(EnabledState(s, IDC_MOVE_SPEED), nMode == 1 ? 1 : 0);
            EXPECT_EQ(EnabledState(s, IDC_MOVE_SPEED_PER_CLONE), nMode == 1 ? 1 : 0);
            EXPECT_EQ(EnabledState(s, IDC_CMD_ANIME), bNoAnime ? 1 : 0);
            EXPECT_TRUE(s.mShown.empty());
        }
}

}  // namespace
