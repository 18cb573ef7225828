/*
 * Holds the names and parameter counts of the command kinds in two tables, one per owner, and
 * looks kinds up in them. A kind is a row number, so the order of the rows is part of the data.
 * CharaKindOf leaves the range check to FindCmdKind and then maps item kinds onto the character
 * numbering.
 */
#include "model/flow/command_kinds.h"

const CMDKINDNAME CharaCmdKindTable[CHARA_CMD_KINDS] = {
    {"", 0},
    {"ウエイト", 0},
    {"直線移動", 0},
    {"地上折り返し移動", 0},
    {"円移動", 0},
    {"突撃移動", 0},
    {"誘導移動", 0},
    {"画面外回避移動", 0},
    {"移動の無効化", 0},
    {"向き変更", 1},
    {"ジャンプ", 5},
    {"ショット", 0},
    {"ソード", 0},
    {"ブロック召喚", 0},
    {"キャラ召喚", 0},
    {"アイテム召喚", 0},
    {"フローの操作", 3},
    {"ステージクリア", 5},
    {"ゲームウエイト", 1},
    {"メッセージ", 10},
    {"ワープ", 0},
    {"ターゲットの設定", 10},
    {"ステータスの操作", 18},
    {"ステータスの操作2", 3},
    {"アイテムの取得", 2},
    {"グラフィックの変更", 3},
    {"基本アニメセットの変更", 1},
    {"アニメの実行", 1},
    {"エフェクトの実行", 8},
    {"キャラエフェクトの実行", 3},
    {"画面エフェクトの実行", 3},
    {"ピクチャーの表示", 11},
    {"画面の色を変更", 8},
    {"背景の変更", 2},
    {"効果音の再生", 1},
    {"BGMの再生", 2},
    {"コードの実行", 0},
};

// From row 2 on, the rows repeat character rows 17 to 36 in the same order. CharaKindOf depends on
// this, so a row added to one shared part needs its twin in the other.
const CMDKINDNAME ItemCmdKindTable[ITEM_CMD_KINDS] = {
    {"", 0},
    {"フローの変更", 2},
    {"ステージクリア", 5},
    {"ゲームウエイト", 1},
    {"メッセージ", 10},
    {"ワープ", 0},
    {"ターゲットの設定", 10},
    {"ステータスの操作", 18},
    {"ステータスの操作2", 3},
    {"アイテムの取得", 2},
    {"グラフィックの変更", 3},
    {"基本アニメセットの変更", 1},
    {"アニメの実行", 1},
    {"エフェクトの実行", 8},
    {"キャラエフェクトの実行", 3},
    {"画面エフェクトの実行", 3},
    {"ピクチャーの表示", 11},
    {"画面の色を変更", 8},
    {"背景の変更", 2},
    {"効果音の再生", 1},
    {"BGMの再生", 2},
    {"コードの実行", 0},
};

const CMDKINDNAME* FindCmdKind(int32_t nOwner, int32_t nKind)
{
    if (nOwner == CMD_OWNER_CHARA) return (nKind >= 0 && nKind < CHARA_CMD_KINDS) ? &CharaCmdKindTable[nKind] : nullptr;
    return (nKind >= 0 && nKind < ITEM_CMD_KINDS) ? &ItemCmdKindTable[nKind] : nullptr;
}

int32_t CharaKindOf(int32_t nOwner, int32_t nKind)
{
    if (!FindCmdKind(nOwner, nKind)) return -1;
    if (nOwner == CMD_OWNER_CHARA) return nKind;
    // Item kind 4 (メッセージ) gives 4 + 15 = 19, the character row of the same name.
    return nKind >= 2 ? nKind + ITEM_KIND_OFFSET : -1;
}
