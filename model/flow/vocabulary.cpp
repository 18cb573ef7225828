/*
 * Supplies the texts, ranges and value lists with which flows, commands and conditions describe
 * statuses and states. Most of it is constant data addressed by row; the scroll states are the
 * exception and stay blank until InitScrollTable fills them. FindStatusItem picks the table by
 * owner and checks the row.
 */
#include "model/flow/vocabulary.h"

const char* const SelfTargetNames[3] = {"自分", "ターゲット", ""};
const char* const SelfTargetSystemNames[4] = {"自分", "ターゲット", "システム", ""};
const char* const HeroTargetNames[3] = {"主人公", "ターゲット", ""};
const char* const HeroTargetSystemNames[4] = {"主人公", "ターゲット", "システム", ""};

const char* const StatusOrVarNames[3] = {"ステータス", "変数", ""};
const char* const OperandKindNames[5] = {"定数", "乱数", "ステータス", "変数", ""};
const char* const VarSetNames[3] = {"コモン変数", "ステージ変数", ""};
const char* const PercentModeNames[4] = {"通常の計算", "最大値に対する％で指定", "現在値に対する％で指定", ""};
const char* const SingleOnNames[2] = {"ON", ""};
const char* const CharaStateTestNames[5] = {"左向き", "右向き", "ブロックに乗っている(ブロックキャラも含む)",
                                            "画面内にいる", ""};

// The operand range runs from minus to plus the largest value, so one change can cross the whole
// range: Z座標 holds 0 to 8 and takes operands -8 to 8. Only HP and SP set bPercentOfMax, being the
// statuses with a maximum row of their own.
const STATUSITEM CharaStatusTable[CHARA_STATUS_COUNT] = {
    {"キャラ変数", -999999, 999999, -999999, 999999, 0, 0, 1},
    {"HP", 0, 999999, -999999, 999999, 0, 1, 1},
    {"SP", 0, 999999, -999999, 999999, 0, 1, 1},
    {"最大HP", 0, 999999, -999999, 999999, 0, 0, 1},
    {"最大SP", 0, 999999, -999999, 999999, 0, 0, 1},
    {"キャラID", 0, 99, -99, 99, 0, 0, 0},
    {"Z座標", 0, 8, -8, 8, 0, 0, 0},
    {"マーク番号", 0, 119, -119, 119, 0, 0, 0},
    {"視界範囲(hbl)", 0, 40, -40, 40, 0, 0, 1},
    {"体当たりの威力", -999999, 999999, -999999, 999999, 0, 0, 1},
    {"体当たりの衝撃", -20, 20, -20, 20, 0, 0, 1},
    {"防御力", 0, 999999, -999999, 999999, 0, 0, 1},
    {"衝撃耐性", 0, 20, -20, 20, 0, 0, 1},
    {"止まりやすさ", 0, 200, -200, 200, 0, 0, 1},
    {"獲得スコア", -999999, 999999, -999999, 999999, 0, 0, 1},
};

const STATUSITEM SystemValueTable[SYSTEM_VALUE_COUNT] = {
    {"時間", 0, 999, -999, 999, 0, 0, 1},
    {"横スクロール速度", -480, 480, -480, 480, 0, 0, 1},
    {"縦スクロール速度", -480, 480, -480, 480, 0, 0, 1},
    {"スコア", 0, 999999, -999999, 999999, 0, 0, 1},
    {"残り人数", 0, 99, -99, 99, 0, 0, 1},
};

// A value is nFirst plus the text's row, so the number of texts must be nLast - nFirst + 1. 巨大化
// starts at 1: "×9" is row 2 and stands for value 3.
const STATEITEM CharaStateTable[CHARA_STATE_COUNT] = {
    {"消滅", 0, 0, 0, {"ON"}},
    {"透明", 0, 1, 0, {"OFF", "ON"}},
    {"向き固定", 0, 1, 0, {"OFF", "ON"}},
    {"飛行", 0, 3, 0, {"OFF", "ON (ブロックをすり抜ける)", "ON (ブロックに当たる)", "ON (ブロックに当たると即死)"}},
    {"無敵", 0, 2, 0, {"OFF", "ON (ショットが当たる)", "ON (ショットがすり抜ける)"}},
    {"巨大化", 1, 10, 1, {"しない", "×4", "×9", "×16", "×25", "×36", "×49", "×64", "×81", "×100"}},
    {"オートスクロールとシンクロ", 0, 1, 0, {"OFF", "ON"}},
};

STATEITEM ScrollStateTable[SCROLL_STATE_COUNT] = {
    {"", 0, 0, 0, {}},
    {"", 0, 0, 0, {}},
};

void InitScrollTable(STATEITEM* lpTable, const char* const* lpScrollModeNames)
{
    static const char* const kNames[SCROLL_STATE_COUNT] = {"横スクロール", "縦スクロール"};
    for (int i = 0; i < SCROLL_STATE_COUNT; i++) {
        STATEITEM& item = lpTable[i];
        item.lpName = kNames[i];
        item.nFirst = 0;
        item.nLast = 1;
        item.nThird = 0;
        // Without this a second call would append the texts again.
        item.vValueNames.clear();
        // Stops at the closing empty text, which the list must have. Only pointers are stored, so
        // the texts must outlive the table.
        for (int32_t k = 0; lpScrollModeNames[k][0] != '\0'; k++) item.vValueNames.push_back(lpScrollModeNames[k]);
    }
}

const STATUSITEM* FindStatusItem(int32_t nOwner, int32_t nRow)
{
    // Every owner other than OWNER_SYSTEM shares the character table. Row 5 is therefore キャラID for
    // a character but null for the system, which has rows 0 to 4.
    if (nOwner == OWNER_SYSTEM) {
        if (nRow < 0 || nRow >= SYSTEM_VALUE_COUNT) return nullptr;
        return &SystemValueTable[nRow];
    }
    if (nRow < 0 || nRow >= CHARA_STATUS_COUNT) return nullptr;
    return &CharaStatusTable[nRow];
}
