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
#include "editor/shell/editor_ids.h"

#include <cstdint>
#include <string>
#include <vector>

class cEdCommand;
class cEdDatabase;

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
