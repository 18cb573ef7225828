/*
 * Holds the fixed tables of effect kinds and the two functions that look kinds up in them. Kind k
 * has its name and note at index k-1 but its parameters in row k, because the parameter tables
 * begin with an unused row for kind 0. ChangeEffectKind gets the row from EffectParams and copies
 * its defaults into the record. A table pointer does not carry its row count, so callers must pass
 * the count that belongs to the same table.
 */
#include "model/database/effect_vocab.h"

// Both arguments must be string literals, as they are joined at compile time. An empty one leaves
// its label standing with no text after it.
#define EFFECT_NOTE(a, b) "Direct3D有効時：" a "\nDirect3D無効時：" b

// The position fixes the kind number: 点滅 at index 5 is kind 6. Records store that number, so an
// entry put in the middle would change the meaning of saved effects.
const char* const g_lpCharaEffectName[CHARA_EFFECT_KIND_COUNT + 1] = {
    "破裂", "分割（横）", "分割（縦）", "波（横）", "波（縦）", "点滅", "回転A", "回転B", "回転（奥）",
    "円",   "拡大",       "レンズ",     "色変化",   "半透明",   "モザイク", "ぼかし", "",
};

// Runs parallel to the names. An entry too many does not compile, but one too few does: the last
// pointer is then null instead of the empty text that ends the table.
const char* const g_lpCharaEffectNote[CHARA_EFFECT_KIND_COUNT + 1] = {
    EFFECT_NOTE("遅い", "遅い"),
    EFFECT_NOTE("", ""),
    EFFECT_NOTE("", ""),
    EFFECT_NOTE("やや遅い", "遅い"),
    EFFECT_NOTE("やや遅い", "遅い"),
    EFFECT_NOTE("速い", "速い"),
    EFFECT_NOTE("回転Aと回転Bは同じ", "巨大キャラには実行速度重視"),
    EFFECT_NOTE("回転Aと回転Bは同じ", "やや遅い。巨大キャラには描画精度重視"),
    EFFECT_NOTE("", ""),
    EFFECT_NOTE("やや遅い", "遅い"),
    EFFECT_NOTE("", ""),
    EFFECT_NOTE("遅い", "遅い"),
    EFFECT_NOTE("", "画面が8bit色→精度悪い、16bit色以上→やや遅い"),
    EFFECT_NOTE("画面エフェクト実行中は遅い", "画面が8bit色→精度悪い、16bit色以上→遅過ぎ"),
    EFFECT_NOTE("遅い", "画面が16bit色以上だとやや遅い"),
    EFFECT_NOTE("遅い", "画面が16bit色以上でのみ有効。遅い"),
    "",
};

// Screen kinds have their own numbering: 点滅 is kind 8 here and kind 6 for characters, so a kind
// means something only together with its own tables.
const char* const g_lpScrEffectName[SCR_EFFECT_KIND_COUNT + 1] = {
    "移動", "振動（横）", "振動（縦）", "分割（横）", "分割（縦）", "波（横）", "波（縦）",
    "点滅", "回転",       "円",         "拡大",       "レンズ",     "モザイク", "",
};

const char* const g_lpScrEffectNote[SCR_EFFECT_KIND_COUNT + 1] = {
    EFFECT_NOTE("", ""),
    EFFECT_NOTE("", ""),
    EFFECT_NOTE("", ""),
    EFFECT_NOTE("", ""),
    EFFECT_NOTE("", ""),
    EFFECT_NOTE("やや遅い", "やや遅い"),
    EFFECT_NOTE("遅い", "遅い"),
    EFFECT_NOTE("速い", "速い"),
    EFFECT_NOTE("", "遅い"),
    EFFECT_NOTE("やや遅い", "やや遅い"),
    EFFECT_NOTE("", ""),
    EFFECT_NOTE("遅過ぎ", "遅過ぎ"),
    EFFECT_NOTE("遅過ぎ", "画面が16bit色以上だと遅過ぎ"),
    "",
};

// The range is the same for every kind, 0.1 to 999.9 seconds; a kind chooses only the default, so
// TIME(5) is half a second.
#define TIME(d) {"実行時間(1/10s)", 1, 9999, d}
// The default of 0 matters too: it is what an unused slot receives when the kind changes.
#define NONE {"", 0, 0, 0}

// The row number is the kind itself. Limits and defaults are int16_t, so none may go beyond 32767.
const EFFECTPARAM g_CharaEffectParam[CHARA_EFFECT_KIND_COUNT + 1][EFFECT_PARAM_COUNT] = {
    {NONE, NONE, NONE, NONE, NONE},
    // 1 破裂
    {TIME(5), {"開始位置(dot)", 0, 999, 0}, {"終了位置(dot)", 0, 999, 32}, NONE, NONE},
    // 2, 3 分割
    {TIME(5), {"開始位置(dot)", 0, 999, 0}, {"終了位置(dot)", 0, 999, 32}, {"分割数", 2, 16, 4}, NONE},
    {TIME(5), {"開始位置(dot)", 0, 999, 0}, {"終了位置(dot)", 0, 999, 32}, {"分割数", 2, 16, 4}, NONE},
    // 4, 5 波
    {TIME(5), {"開始幅(dot)", 0, 999, 0}, {"終了幅(dot)", 0, 999, 32}, {"波の数", 2, 16, 4}, NONE},
    {TIME(5), {"開始幅(dot)", 0, 999, 0}, {"終了幅(dot)", 0, 999, 32}, {"波の数", 2, 16, 4}, NONE},
    // 6 点滅
    {TIME(10), {"点滅間隔(1/60s)", 1, 9999, 2}, NONE, NONE, NONE},
    // 7, 8 回転
    {TIME(10), {"開始角度", 0, 9999, 0}, {"終了角度", 0, 9999, 1440}, NONE, NONE},
    {TIME(10), {"開始角度", 0, 9999, 0}, {"終了角度", 0, 9999, 1440}, NONE, NONE},
    // 9 回転（奥）
    {TIME(10), {"開始位置(dot)", 0, 9999, 0}, {"終了位置(dot)", 0, 9999, 256}, NONE, NONE},
    // 10 円
    {TIME(5), {"開始半径(dot)", 0, 32, 32}, {"終了半径(dot)", 0, 32, 0}, NONE, NONE},
    // 11 拡大
    {TIME(10), {"開始幅(dot)", 0, 320, 32}, {"終了幅(dot)", 0, 320, 64}, NONE, NONE},
    // 12 レンズ
    {TIME(10), {"開始距離", 0, 100, 100}, {"終了距離", 0, 100, 5}, {"ズレX(dot)", -16, 16, 0}, {"ズレY(dot)", -16, 16, 0}},
    // 13 色変化
    {TIME(10), {"開始合成度", 1, 4, 1}, {"終了合成度", 1, 4, 1}, {"色", 16, 207, 16}, NONE},
    // 14 半透明
    {TIME(10), {"点滅間隔(1/60s)", 1, 9999, 9999}, NONE, NONE, NONE},
    // 15 モザイク
    {TIME(10), {"開始強度", 1, 16, 1}, {"終了強度", 1, 16, 8}, NONE, NONE},
    // 16 ぼかし
    {TIME(10), {"開始強度", 1, 1, 1}, {"終了強度", 1, 4, 4}, NONE, NONE},
};

// Horizontal and vertical variants differ in their limits: row 4 runs to 640 with 15 parts as
// default, row 5 to 480 with 20.
const EFFECTPARAM g_ScrEffectParam[SCR_EFFECT_KIND_COUNT + 1][EFFECT_PARAM_COUNT] = {
    {NONE, NONE, NONE, NONE, NONE},
    // 1 移動
    {TIME(10), {"開始座標X(dot)", -640, 640, 0}, {"開始座標Y(dot)", -480, 480, 0}, {"終了座標X(dot)", -640, 640, 640},
     {"終了座標Y(dot)", -480, 480, 0}},
    // 2, 3 振動
    {TIME(10), {"振動幅(dot)", 1, 640, 4}, {"振動回数", 1, 9999, 4}, NONE, NONE},
    {TIME(10), {"振動幅(dot)", 1, 480, 4}, {"振動回数", 1, 9999, 4}, NONE, NONE},
    // 4, 5 分割
    {TIME(10), {"開始位置(dot)", 0, 640, 0}, {"終了位置(dot)", 0, 640, 640}, {"分割数", 2, 240, 15}, NONE},
    {TIME(10), {"開始位置(dot)", 0, 480, 0}, {"終了位置(dot)", 0, 480, 480}, {"分割数", 2, 320, 20}, NONE},
    // 6, 7 波
    {TIME(10), {"開始幅(dot)", 0, 640, 0}, {"終了幅(dot)", 0, 640, 640}, {"波の数", 2, 240, 15}, NONE},
    {TIME(10), {"開始位置(dot)", 0, 480, 0}, {"終了位置(dot)", 0, 480, 480}, {"波の数", 2, 320, 20}, NONE},
    // 8 点滅
    {TIME(10), {"点滅間隔(1/60s)", 1, 9999, 10}, NONE, NONE, NONE},
    // 9 回転
    {TIME(10), {"開始角度", 0, 9999, 0}, {"終了角度", 0, 9999, 1440}, NONE, NONE},
    // 10 円
    {TIME(10), {"開始半径(dot)", 0, 640, 640}, {"終了半径(dot)", 0, 640, 0}, NONE, NONE},
    // 11 拡大
    {TIME(10), {"開始幅(dot)", 0, 6400, 640}, {"終了幅(dot)", 0, 6400, 1280}, NONE, NONE},
    // 12 レンズ
    {TIME(10), {"開始距離", 0, 1500, 1500}, {"終了距離", 0, 1500, 5}, {"ズレX(dot)", -320, 320, 0},
     {"ズレY(dot)", -240, 240, 0}},
    // 13 モザイク
    {TIME(10), {"開始強度", 1, 240, 1}, {"終了強度", 1, 240, 60}, NONE, NONE},
};

#undef TIME
#undef NONE
#undef EFFECT_NOTE

const EFFECTPARAM* EffectParams(const EFFECTPARAM (*lpTable)[EFFECT_PARAM_COUNT], int nKindCount, int32_t nKind)
{
    // nKindCount itself is a valid row, since the table has one row more than there are kinds:
    // with 16, kind 16 gives the last row and 17 gives null.
    if (nKind < 0 || nKind > nKindCount) return nullptr;
    return lpTable[nKind];
}

int ChangeEffectKind(cEdKindEffect& effect, const EFFECTPARAM (*lpTable)[EFFECT_PARAM_COUNT], int nKindCount,
                     int32_t nNewKind)
{
    const EFFECTPARAM* lpParams = EffectParams(lpTable, nKindCount, nNewKind);
    // The result 0 covers two cases: an unknown kind, which leaves the record untouched, and the
    // kind it already has, which keeps the parameters the author set.
    if (!lpParams || nNewKind == effect.m_nKind) {
        if (lpParams) effect.m_nKind = nNewKind;
        return 0;
    }
    effect.m_nKind = nNewKind;
    // Slots without a caption are set as well, so nothing of the old kind stays behind. Going from
    // character kind 1 to 6 gives 10, 2, 0, 0, 0.
    for (int i = 0; i < EFFECT_PARAM_COUNT; i++) effect.m_anParam[i] = lpParams[i].nDefault;
    return 1;
}
