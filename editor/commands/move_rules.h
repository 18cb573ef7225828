// What the movement commands' dialogs decide without a window: the distance-to-speed ratio that
// "速度と距離を指定" must keep away from zero, its text, and the enable rules as functions of the
// control contents (which controls are enabled, which shown, which check marks are cleared).
#pragma once
#include "editor/commands/cmd_ctrl_ids.h"
#include "editor/commands/decimal_text.h"
#include "editor/shell/editor_ids.h"

#include <cstdint>
#include <initializer_list>
#include <map>
#include <set>
#include <string>

// The ranges of the typed speed and distance of the shared block.
enum { MOVE_SPEED_MIN = -200, MOVE_SPEED_MAX = 200, MOVE_DISTANCE_MIN = 1, MOVE_DISTANCE_MAX = 64 };
// Rows of the distance unit and of the setting type of the shared block.
enum { MOVE_UNIT_HBL = 0, MOVE_UNIT_DOT = 1 };
enum { MOVE_TIME_SPEED = 0, MOVE_TIME_DISTANCE = 1, MOVE_SPEED_DISTANCE = 2 };

// Distance (in the unit: 1 dots, anything else hbl of 16 dots) divided by speed, as an exact
// fraction; speed 0 gives 0.
DECIMALFRACTION CalcDistanceSpeedRatio(int16_t nDistance, int16_t nSpeed, int8_t nUnit);
// At most -0.10 or at least 0.10. Decided on the exact fraction: a 1/10 worked out in a wider
// floating-point register would fall short of the literal 0.1 in some builds.
bool IsDistanceSpeedRatioValid(const DECIMALFRACTION& ratio);
// The ratio of the values typed into the distance and speed edits, each brought into its range
// first, and the unit row chosen (-1 for none reads as hbl).
DECIMALFRACTION TypedDistanceSpeedRatio(int32_t nDistance, int32_t nSpeed, int32_t nUnitRow);
// "距離(dot)÷速度　＝　0.10 (※分身は無視)" for the typed values, two decimals rounded half away
// from zero.
std::string DistanceSpeedRatioText(int32_t nDistance, int32_t nSpeed, int32_t nUnitRow);
// The refusal of OK with an invalid ratio.
extern const char kInvalidRatioMessage[];

// The states the enable rules give: a control named again later takes the later state.
struct MOVECTRLSTATES {
    std::map<uint16_t, bool> mEnabled;
    std::map<uint16_t, bool> mShown;
    std::set<uint16_t> sCleared;  // check boxes whose marks are removed
    std::set<uint16_t> sTicked;   // check boxes given their marks

    void Enable(std::initializer_list<uint16_t> ids, bool bEnable)
    {
        for (uint16_t nId : ids) mEnabled[nId] = bEnable;
    }
    void Show(std::initializer_list<uint16_t> ids, bool bShow)
    {
        for (uint16_t nId : ids) mShown[nId] = bShow;
    }
};

// The control contents the rules read (rows of combo boxes, marks of check boxes).
struct MOVECTRLVALUES {
    int32_t nTimeMode = 0;    // 1126
    bool bInertia = false;    // 1143
    bool bNoMoveAnime = false;  // 1400
    int32_t nDirMode = 0;     // 1127
    int32_t nDir = 0;         // 1128
    int32_t nTargetBase = 0;  // 1129
    bool bTargetX = true;     // 1397
    bool bTargetY = true;     // 1149
};

// The mirroring of a target position (1144, 1145): a position fixed on the stage or the screen is
// not mirrored by the placement, so both boxes are disabled and cleared; else both are enabled.
void TargetMirrorRule(bool bFixedTarget, MOVECTRLSTATES& s);
// 直線移動's direction rules (by 1127), which run before the shared ones.
void StraightMoveDirRules(const MOVECTRLVALUES& v, MOVECTRLSTATES& s);
// The shared block of kinds 2, 3, 5, 6, 7: the setting type, inertia and the animation. With
// "速度と距離を指定" the ratio text is shown (the caller writes it).
void MoveSharedRules(const MOVECTRLVALUES& v, MOVECTRLSTATES& s);
// 円移動: time or speed, and the animation.
void CircleMoveRules(const MOVECTRLVALUES& v, MOVECTRLSTATES& s);
