/*
 * Works out the distance-to-speed ratio of a movement and the control states its dialogs take on.
 * Typed values are clamped, turned into an exact fraction and from there judged or written as
 * text. The rule functions only record states in the MOVECTRLSTATES they are given; since a later
 * entry for a control replaces an earlier one, the order of the calls and of the lines inside them
 * matters.
 */
#include "editor/commands/move_rules.h"

#include <algorithm>
#include <cstdlib>

const char kInvalidRatioMessage[] = "「距離÷速度」を0.10以上、または-0.10以下にして下さい！";

DECIMALFRACTION CalcDistanceSpeedRatio(int16_t nDistance, int16_t nSpeed, int8_t nUnit)
{
    // A zero speed yields 0/1, which IsDistanceSpeedRatioValid then refuses.
    if (nSpeed == 0) return {0, 1};
    const int64_t nDots = nUnit == MOVE_UNIT_DOT ? nDistance : int64_t(nDistance) * 16;
    return {nDots, nSpeed};
}

// Multiplying out avoids any division: 1 dot at speed 10 gives 10 >= 10 and passes, at speed 11 it
// gives 10 >= 11 and fails. Absolute values on both sides let a negative speed pass as well.
bool IsDistanceSpeedRatioValid(const DECIMALFRACTION& ratio)
{
    if (ratio.nDen == 0) return false;
    // |num / den| >= 1/10
    return std::llabs(ratio.nNum) * 10 >= std::llabs(ratio.nDen);
}

DECIMALFRACTION TypedDistanceSpeedRatio(int32_t nDistance, int32_t nSpeed, int32_t nUnitRow)
{
    // Clamping comes before the narrowing to 16 bits; a typed 70000 becomes 64 instead of wrapping
    // to another number.
    const int32_t d = std::clamp<int32_t>(nDistance, MOVE_DISTANCE_MIN, MOVE_DISTANCE_MAX);
    const int32_t s = std::clamp<int32_t>(nSpeed, MOVE_SPEED_MIN, MOVE_SPEED_MAX);
    return CalcDistanceSpeedRatio(static_cast<int16_t>(d), static_cast<int16_t>(s),
                                  static_cast<int8_t>(nUnitRow == MOVE_UNIT_DOT ? MOVE_UNIT_DOT : MOVE_UNIT_HBL));
}

// The text is rounded for display only: 2 dots at speed 21 read 0.10, yet the exact check refuses
// them.
std::string DistanceSpeedRatioText(int32_t nDistance, int32_t nSpeed, int32_t nUnitRow)
{
    std::string str = "距離(dot)÷速度　＝　";
    AppendDecimal(str, TypedDistanceSpeedRatio(nDistance, nSpeed, nUnitRow), 2);
    str += " (※分身は無視)";
    return str;
}

void TargetMirrorRule(bool bFixedTarget, MOVECTRLSTATES& s)
{
    s.Enable({IDC_MOVE_MIRROR_X, IDC_MOVE_MIRROR_Y}, !bFixedTarget);
    if (bFixedTarget) {
        s.sCleared.insert(IDC_MOVE_MIRROR_X);
        s.sCleared.insert(IDC_MOVE_MIRROR_Y);
    }
}

void StraightMoveDirRules(const MOVECTRLVALUES& v, MOVECTRLSTATES& s)
{
    if (v.nDirMode == 0) {
        // By direction: the target settings do not apply.
        s.Enable({IDC_MOVE_DIR, IDC_MOVE_REVERSE_ON_TURN}, true);
        s.Enable({IDC_MOVE_TARGET_BASE, IDC_MOVE_TARGET_X_ON, IDC_MOVE_TARGET_X, IDC_MOVE_TARGET_DOT_X,
                  IDC_MOVE_MIRROR_X, IDC_MOVE_TARGET_Y_ON, IDC_MOVE_TARGET_Y, IDC_MOVE_TARGET_DOT_Y,
                  IDC_MOVE_MIRROR_Y, IDC_MOVE_STOP_AT_TARGET, IDC_MOVE_SMOOTH},
                 false);
        // The input direction has no mirrored form.
        s.Enable({IDC_MOVE_MIRROR_ROTATION}, v.nDir != 12);
        // The target rules below would enable again what was just disabled.
        return;
    }
    s.Enable({IDC_MOVE_DIR, IDC_MOVE_REVERSE_ON_TURN}, false);
    s.Enable({IDC_MOVE_TARGET_BASE, IDC_MOVE_TARGET_X_ON, IDC_MOVE_TARGET_Y_ON, IDC_MOVE_STOP_AT_TARGET,
              IDC_MOVE_SMOOTH},
             true);
    // Absolute and screen positions are not mirrored by the placement.
    TargetMirrorRule(v.nTargetBase == 2 || v.nTargetBase == 3, s);
    // Runs after TargetMirrorRule so that an axis switched off overrides its enabled mirror box.
    // The branch for an axis switched on does not name the mirror box: with target base 2 it has
    // to stay disabled.
    if (!v.bTargetX)
        s.Enable({IDC_MOVE_TARGET_X, IDC_MOVE_TARGET_DOT_X, IDC_MOVE_MIRROR_X}, false);
    else
        s.Enable({IDC_MOVE_TARGET_X, IDC_MOVE_TARGET_DOT_X}, true);
    if (!v.bTargetY)
        s.Enable({IDC_MOVE_TARGET_Y, IDC_MOVE_TARGET_DOT_Y, IDC_MOVE_MIRROR_Y}, false);
    else
        s.Enable({IDC_MOVE_TARGET_Y, IDC_MOVE_TARGET_DOT_Y}, true);
    s.Enable({IDC_MOVE_MIRROR_ROTATION}, true);
}

void MoveSharedRules(const MOVECTRLVALUES& v, MOVECTRLSTATES& s)
{
    switch (v.nTimeMode) {
    case MOVE_TIME_SPEED:
        s.Enable({IDC_CMD_TIME, IDC_CMD_TIME_PER_CLONE, IDC_MOVE_SPEED, IDC_MOVE_SPEED_PER_CLONE}, true);
        s.Enable({IDC_MOVE_DISTANCE, IDC_MOVE_DISTANCE_PER_CLONE, IDC_MOVE_UNIT}, false);
        s.Show({IDC_MOVE_RATIO, IDC_MOVE_RATIO_NOTE}, false);
        break;
    case MOVE_TIME_DISTANCE:
        s.Enable({IDC_CMD_TIME, IDC_CMD_TIME_PER_CLONE, IDC_MOVE_DISTANCE, IDC_MOVE_DISTANCE_PER_CLONE, IDC_MOVE_UNIT},
                 true);
        s.Enable({IDC_MOVE_SPEED, IDC_MOVE_SPEED_PER_CLONE}, false);
        s.Show({IDC_MOVE_RATIO, IDC_MOVE_RATIO_NOTE}, false);
        break;
    case MOVE_SPEED_DISTANCE:
        s.Enable({IDC_CMD_TIME, IDC_CMD_TIME_PER_CLONE}, false);
        s.Enable({IDC_MOVE_SPEED, IDC_MOVE_SPEED_PER_CLONE, IDC_MOVE_DISTANCE, IDC_MOVE_DISTANCE_PER_CLONE,
                  IDC_MOVE_UNIT},
                 true);
        // Only here are both parts of the ratio typed in, so only here is it shown.
        s.Show({IDC_MOVE_RATIO, IDC_MOVE_RATIO_NOTE}, true);
        break;
    default:
        // No row chosen: the setting type decides nothing.
        break;
    }
    s.Enable({IDC_MOVE_MAX_SPEED, IDC_MOVE_TURN_BRAKE}, v.bInertia);
    s.Enable({IDC_CMD_ANIME}, v.bNoMoveAnime);
}

void CircleMoveRules(const MOVECTRLVALUES& v, MOVECTRLSTATES& s)
{
    // Any other row records nothing for time and speed, while the animation rule still applies.
    if (v.nTimeMode == 0) {
        s.Enable({IDC_CMD_TIME, IDC_CMD_TIME_PER_CLONE}, true);
        s.Enable({IDC_MOVE_SPEED, IDC_MOVE_SPEED_PER_CLONE}, false);
    } else if (v.nTimeMode == 1) {
        s.Enable({IDC_CMD_TIME, IDC_CMD_TIME_PER_CLONE}, false);
        s.Enable({IDC_MOVE_SPEED, IDC_MOVE_SPEED_PER_CLONE}, true);
    }
    s.Enable({IDC_CMD_ANIME}, v.bNoMoveAnime);
}
