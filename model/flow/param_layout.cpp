/*
 * Defines the choice texts that command parameters index by row from 0, each list closed by an
 * empty text. Row order is part of the meaning of a stored parameter, so inserting or moving a row
 * changes what existing commands say.
 */
#include "model/flow/param_layout.h"

#include "base/choice_names.h"

const char* const FlowOperationNames[7] = {"開始", "終了", "一時停止", "再開", "削除", "永久停止", ""};
const char* const FlowTargetNames[4] = {"このフロー", "このフロー以外全て", "IDで指定", ""};
const char* const StageClearModeNames[4] = {"次のステージへ", "番号で指定", "ワールドクリア", ""};
const char* const MessagePositionNames[10] = {
    "画面中央に表示", "自分の上に表示", "自分の下に表示", "自分の中心に表示", "主人公の上に表示",
    "主人公の下に表示", "主人公の中心に表示", "画面座標で指定", "ステージ座標で指定", "",
};
const char* const ShowTimeNames[4] = {"進行キーが押されるまで表示", "ステージ終了まで表示", "時間で指定", ""};
const char* const TargetWhoNames[5] = {"主人公", "自分", "最も近いキャラ", "キャラ(キャラIDで指定)", ""};
const char* const TargetRangeNames[4] = {"全範囲（画面内のキャラ優先）", "全範囲", "画面内のみ", ""};
// A reference to the shared array, not a copy; its type fixes the size, so VarOpNames must keep
// exactly 8 entries to compile.
const char* const (&StatusOperationNames)[8] = VarOpNames;
const char* const GraphicSheetNames[6] = {"ブロック", "キャラ", "アイテム", "ショット", "専用bmp", ""};
const char* const EffectPositionNames[6] = {"画面中央に表示", "キャラの中心に表示", "主人公の中心に表示",
                                            "画面座標で指定", "ステージ座標で指定", ""};
const char* const EffectRunNames[4] = {"通常実行", "反転実行", "往復実行", ""};
const char* const BackActionNames[4] = {"表示", "非表示", "反転(表示⇔非表示)", ""};
const char* const ChangeFlowOperationNames[4] = {"追加", "変更", "削除", ""};
// Row 0 deletes all and the letters follow, so ID 3 is "C".
const char* const ChangeFlowDeleteNames[28] = {
    "全て削除", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "",
};
