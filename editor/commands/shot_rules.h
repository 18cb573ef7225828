// What the shot and summon dialogs decide without a window: their control ids, the labels,
// ranges and values of the three pattern and movement-type parameters after a choice, the aim and
// launch-position check boxes of the shot patterns, the enable rules over the control contents,
// the values a new command starts with, the preview cell of a shot graphic and the rows of the
// palette and entry lists.
#pragma once
#include "editor/commands/cmd_ctrl_ids.h"
#include "editor/commands/move_rules.h"
#include "editor/shell/editor_ids.h"
#include "model/flow/shot.h"

#include <cstdint>
#include <string>
#include <vector>

class cEdCommand;
class cEdPalette;
class cEdStage;

// The three edits, up-downs and labels of the pattern and of the movement-type parameters.
extern const uint16_t ShotPatternParamIds[3], ShotPatternSpinIds[3], ShotPatternLabelIds[3];
extern const uint16_t ShotMoveParamIds[3], ShotMoveSpinIds[3], ShotMoveLabelIds[3];

// The remembered choice before the parameters were first set up.
enum { SHOT_PARAM_NOT_SET_UP = 255 };
// The range the parameter edits are bound with before the first set-up.
enum { SHOT_PARAM_BOUND_MIN = 0, SHOT_PARAM_BOUND_MAX = 999 };

// One parameter after a set-up: its label (empty: unused and disabled), its range and the value
// to show.
struct SHOTPARAMSHOWN {
    std::string strLabel;
    bool bEnabled;
    int32_t nMin, nMax;
    int32_t nValue;
};
struct SHOTPARAMDECISION {
    bool bValid;       // false: the choice has no row in the table; nothing changes
    int32_t nRemembered;  // the choice to remember afterwards
    SHOTPARAMSHOWN params[3];
};

// The set-up of the three parameters of the pattern / movement type chosen now, from the
// remembered choice (SHOT_PARAM_NOT_SET_UP before the first) and the values the edits show: the
// labels and ranges of the chosen row; the values reset to the row's defaults only when a choice
// was remembered and differs, otherwise the shown values brought into the new ranges.
SHOTPARAMDECISION DecideShotParams(const SHOTPARAMLABEL (&rows)[3], int32_t nRemembered, int32_t nChoice,
                                   const int32_t (&nShown)[3]);
SHOTPARAMDECISION DecidePatternParams(int32_t nRemembered, int32_t nPattern, const int32_t (&nShown)[3]);
SHOTPARAMDECISION DecideMoveTypeParams(int32_t nRemembered, int32_t nMoveType, const int32_t (&nShown)[3]);

// The shot's check boxes by pattern: "ターゲットを狙って角度を設定" is enabled for 直進A, 直進B and
// 拡散, disabled and checked for 落雷 and 包囲, disabled and cleared for 爆発; "角度に応じて発射
// 位置を変更" is enabled only for 直進A and 拡散. A pattern outside the table disables both and
// leaves the mark alone (nAimMark -1).
struct SHOTAIMRULE {
    bool bAimEnabled;
    int32_t nAimMark;  // 1 checked, 0 cleared, -1 left as it is
    bool bShiftByAngleEnabled;
};
SHOTAIMRULE ShotPatternAimRule(int32_t nPattern);

// The shot's control contents its enable rules read.
struct SHOTCTRLVALUES {
    bool bUserFaction = true;   // 1148
    bool bAccel = false;        // 1177
    bool bRange = false;        // 1176
    bool bLifetime = false;     // 1393
    bool bVanishOnShot = false; // 1146
    int32_t nDropPalette = 0;   // the palette 1270 names (DROP_...)
};
void ShotEnableRules(const SHOTCTRLVALUES& v, MOVECTRLSTATES& s);

// The summons' control contents their enable rules read.
struct SUMMONCTRLVALUES {
    int32_t nBlockMode = 0;     // 1129 of ブロック召喚
    bool bLifetime = true;      // 1393 of キャラ召喚 and アイテム召喚
    int32_t nFactionSource = 0; // 1129 of キャラ召喚
};
// nKind: CMD_SUMMON_BLOCK, CMD_SUMMON_CHARA or CMD_SUMMON_ITEM.
void SummonEnableRules(int32_t nKind, const SUMMONCTRLVALUES& v, MOVECTRLSTATES& s);

// The values a new command starts with: a fresh shot record with its record defaults, then the
// kind's own values (ショット: time 1, graphic 1, speed 20, power 1, "ブロックを貫通", Z 3,
// animation, sound effect and effect 1; the summons: time 1, animation and sound effect 1, entry 1
// and their kind's members, the lifetime of キャラ召喚 and アイテム召喚 100 and switched on, which
// a summon keeps in the shot's range members). nKind of SetNewSummonDefaults as for SummonEnableRules.
void SetNewShotDefaults(cEdCommand& cmd);
void SetNewSummonDefaults(cEdCommand& cmd, int32_t nKind);

// The top-left corner of the 16 x 16 cell of shot graphic n on the shot sheet (30 graphics a
// column, columns 32 dots apart); n is first brought into 1 to SHOT_GRAPHIC_MAX.
struct SHOTCELL {
    int32_t x, y;
};
SHOTCELL ShotPreviewCell(int32_t nGraphic);

// The palette rows: the obtained item's "なし", "コモンパレット", "ステージパレット" and the summons'
// "コモンパレット", "ステージパレット"; opened from the common palette window (open-from mode
// OPEN_FROM_COMMON_PALETTE) without "ステージパレット".
enum { OPEN_FROM_COMMON_PALETTE = 2 };
const char* const* DropPaletteRows(int32_t nOpenFrom);
const char* const* SummonPaletteRows(int32_t nOpenFrom);

// The rows of an entry list: "001 name" for every entry of the palette's list of that kind
// (PALETTE_BLOCK, PALETTE_CHARA, PALETTE_ITEM) from entry 1 on; nSource 0 the common palette, 1
// the stage palette, anything else no rows.
void PaletteEntryRows(std::vector<std::string>& vRows, int32_t nWhich, int32_t nSource, const cEdPalette& common,
                      const cEdStage& stage);
// The source of an obtained-item palette value (DROP_COMMON 0, DROP_STAGE 1, none -1).
int32_t DropPaletteSource(int32_t nDropPalette);
