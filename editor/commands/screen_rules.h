// The commands that show or remove something on the screen, without a window: エフェクトの実行,
// キャラエフェクトの実行, 画面エフェクトの実行, ピクチャーの表示, 画面の色を変更 and 背景の変更. Their
// templates and control ids, the controls with the parameter each binds, the enable rules as
// functions of what the controls show, the database rows, the values a new command starts with
// and the parallel flag the effect and the picture take from their pause on OK. All six are item
// commands too (item kinds 13 to 18) and behave alike for both owners.
#pragma once
#include "editor/commands/cmd_ctrl_ids.h"
#include "editor/commands/cmd_game_rules.h"
#include "editor/commands/move_rules.h"

#include <cstdint>
#include <string>
#include <vector>

class cEdCommand;
class cEdDatabase;

enum {
    IDD_CMD_CHARA_EFFECT = 213,   // "キャラエフェクトの実行"
    IDD_CMD_SCREEN_EFFECT = 231,  // "画面エフェクトの実行"
    IDD_CMD_PICTURE = 233,        // "ピクチャーの表示"
    IDD_CMD_EFFECT = 234,         // "エフェクトの実行"
    IDD_CMD_SCREEN_COLOR = 238,   // "画面の色を変更"
    IDD_CMD_BACKGROUND = 240,     // "背景の変更"
};

enum {
    // エフェクトの実行 and ピクチャーの表示 (the position, the shift and the scale they share).
    IDC_EFFECT_CMD_ENTRY = 1230,      // "エフェクト": "エフェクトの消去", then the Effect database
    IDC_PICTURE_CMD_ENTRY = 1234,     // "ピクチャー": "ピクチャーの消去", then the Picture database
    IDC_SCREEN_CMD_POSITION = 1232,   // "表示位置": EffectPositionNames
    IDC_SCREEN_CMD_X = 1206,          // "座標X(bl)"
    IDC_SCREEN_CMD_X_SPIN = 1207,
    IDC_SCREEN_CMD_Y = 1210,          // "座標Y(bl)"
    IDC_SCREEN_CMD_Y_SPIN = 1211,
    IDC_SCREEN_CMD_SHIFT_X = 1040,    // "表示位置のズレX(dot)"
    IDC_SCREEN_CMD_SHIFT_X_SPIN = 1045,
    IDC_SCREEN_CMD_SHIFT_Y = 1048,    // "表示位置のズレY(dot)"
    IDC_SCREEN_CMD_SHIFT_Y_SPIN = 1049,
    IDC_SCREEN_CMD_SCALE = 1208,      // "表示倍率(%)"; 画面の色を変更: "瞬間表示回数"
    IDC_SCREEN_CMD_SCALE_SPIN = 1209,
    IDC_SCREEN_CMD_PAUSE = 1231,      // "一時停止"
    IDC_PICTURE_CMD_FRONT = 1181,     // "キャラより手前に表示"
    IDC_PICTURE_CMD_SHOW = 1233,      // "表示時間": ShowTimeNames
    IDC_PICTURE_CMD_TIME = IDC_CMD_TIME,  // "時間(1/10s)": parameter 9, not the command's time
    IDC_PICTURE_CMD_TIME_SPIN = IDC_CMD_TIME_SPIN,

    // キャラエフェクトの実行, 画面エフェクトの実行.
    IDC_CHARA_EFFECT_CMD_ENTRY = 1264,   // "キャラエフェクト": "なし", then the CharaEffect database
    IDC_SCREEN_EFFECT_CMD_ENTRY = 1235,  // "画面エフェクト": "なし", then the ScrEffect database
    IDC_EFFECT_CMD_RUN = 1178,           // "実行タイプ": EffectRunNames
    IDC_EFFECT_CMD_LOOP = 1168,          // "ループ実行"

    // 画面の色を変更: four sliders, each with a read-only number box bound to the same parameter.
    IDC_COLOR_CMD_R = 1245,
    IDC_COLOR_CMD_G = 1246,
    IDC_COLOR_CMD_B = 1247,
    IDC_COLOR_CMD_STRENGTH = 1251,       // "%"
    IDC_COLOR_CMD_R_NUMBER = 1242,
    IDC_COLOR_CMD_G_NUMBER = 1243,
    IDC_COLOR_CMD_B_NUMBER = 1244,
    IDC_COLOR_CMD_STRENGTH_NUMBER = 1250,
    IDC_COLOR_CMD_RESTORE = 1241,        // "元の色に戻す"
    IDC_COLOR_CMD_TIME = IDC_CMD_TIME,   // "変更に要する時間(1/10s)": parameter 5, not the command's time
    IDC_COLOR_CMD_TIME_SPIN = IDC_CMD_TIME_SPIN,
    IDC_COLOR_CMD_FLASH = 1248,          // "瞬間表示"
    IDC_COLOR_CMD_FLASHES = 1208,        // "瞬間表示回数"
    IDC_COLOR_CMD_FLASHES_SPIN = 1209,
    IDC_COLOR_CMD_PREVIEW = 1249,        // the colour, 32 x 32

    // 背景の変更.
    IDC_BACK_CMD_LAYER = 1259,  // "背景番号"
    IDC_BACK_CMD_LAYER_SPIN = 1260,
    IDC_BACK_CMD_ACTION = 1261,  // after "を": BackActionNames
};

enum { COLOR_CMD_PREVIEW_SIZE = 32 };

// The rows of the effect's and the picture's position that take the place from 1206 and 1210
// ("画面座標で指定", "ステージ座標で指定").
enum { SCREEN_POSITION_SCREEN = 3, SCREEN_POSITION_STAGE = 4 };

// The controls of each kind beside its database list: the value edits with their ranges, the combo
// boxes over fixed tables and the check boxes, each over its parameter.
enum { EFFECT_CMD_COMBOS = 1, EFFECT_CMD_EDITS = 5, EFFECT_CMD_CHECKS = 1 };
extern const PARAMCOMBOROW EffectCmdCombos[EFFECT_CMD_COMBOS];
extern const PARAMEDITROW EffectCmdEdits[EFFECT_CMD_EDITS];
extern const PARAMCHECKROW EffectCmdChecks[EFFECT_CMD_CHECKS];

enum { KIND_EFFECT_CMD_COMBOS = 1, KIND_EFFECT_CMD_CHECKS = 1 };
extern const PARAMCOMBOROW KindEffectCmdCombos[KIND_EFFECT_CMD_COMBOS];
extern const PARAMCHECKROW KindEffectCmdChecks[KIND_EFFECT_CMD_CHECKS];

enum { PICTURE_CMD_COMBOS = 2, PICTURE_CMD_EDITS = 6, PICTURE_CMD_CHECKS = 2 };
extern const PARAMCOMBOROW PictureCmdCombos[PICTURE_CMD_COMBOS];
extern const PARAMEDITROW PictureCmdEdits[PICTURE_CMD_EDITS];
extern const PARAMCHECKROW PictureCmdChecks[PICTURE_CMD_CHECKS];

// A slider over a parameter with its number box, range, page and line steps.
struct PARAMSLIDERROW {
    uint16_t nId;
    uint16_t nNumberId;
    int32_t nParam;
    int32_t nMin, nMax;
    int32_t nPage, nLine;
};
enum { COLOR_CMD_SLIDERS = 4, COLOR_CMD_EDITS = 2, COLOR_CMD_CHECKS = 2 };
extern const PARAMSLIDERROW ColorCmdSliders[COLOR_CMD_SLIDERS];
extern const PARAMEDITROW ColorCmdEdits[COLOR_CMD_EDITS];
extern const PARAMCHECKROW ColorCmdChecks[COLOR_CMD_CHECKS];

enum { BACK_CMD_COMBOS = 1, BACK_CMD_EDITS = 1 };
extern const PARAMCOMBOROW BackCmdCombos[BACK_CMD_COMBOS];
extern const PARAMEDITROW BackCmdEdits[BACK_CMD_EDITS];

// The enable rules over what the controls show (nEntry: the value of the database list, -1 when
// it shows no row; rows of the combo boxes; marks of the check boxes). A disabled control keeps
// its value, which OK stores.
// エフェクトの実行: with "エフェクトの消去" (0) everything but 1230 disabled; else the position, the
// shift, the scale and "一時停止" enabled, 1206 and 1210 only for the screen and stage positions.
void EffectCmdRules(int32_t nEntry, int32_t nPosition, MOVECTRLSTATES& s);
// ピクチャーの表示: with "ピクチャーの消去" (0) everything but 1234 disabled; else as the effect's plus
// 1181 and 1233, and by the duration: until a key, 1113 and 1231 disabled and 1231 ticked; until
// the stage ends, both disabled and 1231 cleared; by time, both enabled.
void PictureCmdRules(int32_t nEntry, int32_t nPosition, int32_t nShow, MOVECTRLSTATES& s);
// 画面の色を変更: "元の色に戻す" disables the sliders (with their number boxes), "瞬間表示" (clearing
// it) and the flash count; otherwise the sliders and "瞬間表示" are enabled and the flash count
// exactly while "瞬間表示" is ticked.
void ScreenColorRules(bool bRestore, bool bFlash, MOVECTRLSTATES& s);

// The rows of the database list of a kind (a character kind, 28 to 31; empty for any other): row 0
// the kind's fixed text ("エフェクトの消去", "なし", "なし", "ピクチャーの消去"), row r "%03d name" of
// database entry r. Row 0 is there even when the database holds no entry.
void MakeScreenCmdEntryNames(std::vector<std::string>& vNames, int32_t nCharaKind, const cEdDatabase& db);

// The values a new command of the six kinds starts with, by the character kind it runs as (the
// parameters already sized to the kind): the time 0, parallel, then エフェクトの実行 entry 1 at
// 100 %; キャラエフェクトの実行 and 画面エフェクトの実行 entry 1; ピクチャーの表示 entry 1 in front of
// the characters at 100 % for 10; 画面の色を変更 all 0; 背景の変更 layer 1 "表示".
void SetNewScreenCmdDefaults(cEdCommand& cmd);

// On OK of エフェクトの実行 and ピクチャーの表示: the parallel flag from the pause parameter (7 and
// 10): a command that pauses the game runs alone (0), one that does not runs beside the next
// commands (1). Other kinds are left as they are.
void SetScreenCmdParallel(cEdCommand& cmd);
