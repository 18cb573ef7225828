// What the movement commands' dialogs decide without a window: the distance-to-speed ratio that
// "速度と距離を指定" must keep away from zero, its text, and the enable rules as functions of the
// control contents (which controls are enabled, which shown, which check marks are cleared).
#pragma once
#include "editor/commands/cmd_ctrl_ids.h"
#include "editor/commands/decimal_text.h"

#include <cstdint>
#include <initializer_list>
#include <map>
#include <set>
#include <string>

// Templates of the movement kinds.
enum {
    IDD_CMD_STRAIGHT_MOVE = 208,
    IDD_CMD_GROUND_TURN_MOVE = 259,
    IDD_CMD_CIRCLE_MOVE = 260,
    IDD_CMD_CHARGE_MOVE = 261,
    IDD_CMD_HOMING_MOVE = 214,
    IDD_CMD_AVOID_OFFSCREEN_MOVE = 262,
    IDD_CMD_DISABLE_MOVE = 273,
};

// The controls of the movement dialogs (1113, 1115, 1117 and 1263 are the shared ones; 1131 is
// the distance unit here).
enum {
    IDC_MOVE_TIME_MODE = 1126,        // "設定タイプ" (time, speed, distance)
    IDC_MOVE_SPEED = 1118,            // "速度" (kind 4: "速度(増加角度)")
    IDC_MOVE_SPEED_SPIN = 1119,
    IDC_MOVE_SPEED_PER_CLONE = 1120,
    IDC_MOVE_SPEED_PER_CLONE_SPIN = 1121,
    IDC_MOVE_DISTANCE = 1122,         // "距離"
    IDC_MOVE_DISTANCE_SPIN = 1123,
    IDC_MOVE_DISTANCE_PER_CLONE = 11240,
    IDC_MOVE_DISTANCE_PER_CLONE_SPIN = 11270,
    IDC_MOVE_UNIT = IDC_CMD_SOUND,    // "(hbl)で指定", "(dot)で指定"
    IDC_MOVE_RATIO = 1440,            // the live ratio text
    IDC_MOVE_RATIO_NOTE = 1441,
    IDC_MOVE_INERTIA = 1143,          // "慣性"
    IDC_MOVE_MAX_SPEED = 1139,
    IDC_MOVE_MAX_SPEED_SPIN = 1140,
    IDC_MOVE_TURN_BRAKE = 1141,       // "方向転換時の速度修正"
    IDC_MOVE_TURN_BRAKE_SPIN = 1142,
    IDC_MOVE_NO_ANIME = 1400,         // "移動アニメにしない"
    // 直線移動
    IDC_MOVE_DIR_MODE = 1127,
    IDC_MOVE_DIR = 1128,              // also 画面外回避移動
    IDC_MOVE_REVERSE_ON_TURN = 1398,
    IDC_MOVE_TARGET_BASE = 1129,
    IDC_MOVE_TARGET_X_ON = 1397,
    IDC_MOVE_TARGET_X = 1135,         // also the deviation X of 突撃移動 and 誘導移動
    IDC_MOVE_TARGET_X_SPIN = 1136,
    IDC_MOVE_TARGET_DOT_X = 1137,
    IDC_MOVE_TARGET_DOT_X_SPIN = 1138,
    IDC_MOVE_MIRROR_X = 1144,
    IDC_MOVE_TARGET_Y_ON = 1149,
    IDC_MOVE_TARGET_Y = 1388,
    IDC_MOVE_TARGET_Y_SPIN = 1389,
    IDC_MOVE_TARGET_DOT_Y = 1390,
    IDC_MOVE_TARGET_DOT_Y_SPIN = 1391,
    IDC_MOVE_MIRROR_Y = 1145,
    IDC_MOVE_STOP_AT_TARGET = 1146,   // kinds 4, 5, 6: "横方向の移動を無効化"
    IDC_MOVE_SMOOTH = 1147,
    IDC_MOVE_ANGLE = 1130,
    IDC_MOVE_ANGLE_SPIN = 1132,
    IDC_MOVE_ANGLE_PER_CLONE = 1133,
    IDC_MOVE_ANGLE_PER_CLONE_SPIN = 1134,
    IDC_MOVE_MIRROR_ROTATION = 1150,
    IDC_MOVE_NO_MOVE_X = 1396,
    IDC_MOVE_NO_MOVE_Y = 1148,
    IDC_MOVE_KEEP_FACING = 1399,
    // 円移動
    IDC_MOVE_ROTATION = 1264,
    IDC_MOVE_START_ANGLE = 1382,
    IDC_MOVE_START_ANGLE_SPIN = 1383,
    IDC_MOVE_START_ANGLE_PER_CLONE = 1384,
    IDC_MOVE_START_ANGLE_PER_CLONE_SPIN = 1385,
    IDC_MOVE_END_ANGLE = 1124,
    IDC_MOVE_END_ANGLE_SPIN = 1125,
    IDC_MOVE_END_ANGLE_PER_CLONE = 11241,
    IDC_MOVE_END_ANGLE_PER_CLONE_SPIN = 11271,
    IDC_MOVE_RADIUS = 1183,
    IDC_MOVE_RADIUS_SPIN = 1184,
    IDC_MOVE_RADIUS_PER_CLONE = 1386,
    IDC_MOVE_RADIUS_PER_CLONE_SPIN = 1387,
    // 誘導移動
    IDC_MOVE_INACCURACY = 1169,
    IDC_MOVE_INACCURACY_SPIN = 1170,
    IDC_MOVE_INACCURACY_PER_CLONE = 1171,
    IDC_MOVE_INACCURACY_PER_CLONE_SPIN = 1172,
};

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
