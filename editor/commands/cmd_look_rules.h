// The commands that change how a character looks, without a window: グラフィックの変更 (the graphic
// kind, number and shift with the ranges the kind gives them, and the character its preview draws),
// 基本アニメセットの変更 and アニメの実行 (their database lists), and the values each starts with.
#pragma once
#include "editor/entries/look_rules.h"
#include "editor/shell/editor_ids.h"

#include <cstdint>
#include <string>
#include <vector>

class cEdChara;
class cEdCommand;
class cEdDatabase;

// The shift's ranges: a character sheet and a special bitmap; the bound range while neither applies.
enum {
    GRAPHIC_CMD_CHARA_SHIFT_MAX = 19,
    GRAPHIC_CMD_SPECIAL_SHIFT_MAX = 239,
    GRAPHIC_CMD_SHIFT_BOUND = 999,
    GRAPHIC_CMD_PREVIEW_SIZE = 32,
};

// What the graphic kind chosen gives the number 1036, the shift 1038 ("frame") and "一覧" 1446
// (GraphicKindRule of the entry pages with this command's shift ranges): "キャラ" shift -19 to 19
// and the chooser; "専用bmp" number 1 to the last special bitmap (nSpecialCount counts entry 0),
// shift -239 to 239, no chooser; any other kind number 1 to 119, no shift (a disabled shift keeps
// its range and value), the chooser.
GRAPHICKINDRULE GraphicCmdRule(int32_t nKind, int32_t nSpecialCount);

// The character the preview draws: a character with its record defaults, the graphic kind, number
// and shift shown, facing left, no mark, not flying, not invincible, no block.
cEdChara GraphicCmdPreviewChara(int32_t nKind, int32_t nNumber, int32_t nShift);

// "アニメセット": one row per AnimeSet record from entry 0, "001 name" for entry 0 (row r stores r).
void MakeAnimeSetCmdNames(std::vector<std::string>& vNames, const cEdDatabase& db);
// "アニメ" of アニメの実行: one row per Anime record from entry 1, "001 name" for entry 1 (row 0
// stores 1, no "なし").
void MakeAnimeRunNames(std::vector<std::string>& vNames, const cEdDatabase& db);

// The values of a new command of the three kinds: time 0 and parallel (neither is shown), then
// グラフィックの変更 "キャラ" 1 with shift 0, 基本アニメセットの変更 entry 0, アニメの実行 entry 1.
// The parameters are sized to the kind before.
void SetNewGraphicCmdDefaults(cEdCommand& cmd);
void SetNewAnimeSetCmdDefaults(cEdCommand& cmd);
void SetNewAnimeRunCmdDefaults(cEdCommand& cmd);
