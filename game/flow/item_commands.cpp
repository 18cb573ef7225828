#include "game/flow/item_commands.h"

#include "game/flow/code_cmd.h"
#include "game/flow/status_command.h"
#include "game/stage/player.h"

// The flow interpreter fills this in; until then the flows stay as they are and the result is 0.
int32_t CmdFlowChange(cPlayer* lpPlayer, cEdCommand& cmd, int32_t bApplyNow) { return 0; }

namespace {

// The flow interpreter fills in the executors of the item kinds; until then each reports 0.
int32_t ItemNone(cCharaBase*, cEdCommand&) { return 0; }
int32_t ItemFlowChange(cCharaBase* lpOwner, cEdCommand& cmd)
{
    return CmdFlowChange(static_cast<cPlayer*>(lpOwner), cmd, 0);
}
int32_t ItemStageClear(cCharaBase*, cEdCommand&) { return 0; }
int32_t ItemGameWait(cCharaBase*, cEdCommand&) { return 0; }
int32_t ItemMessage(cCharaBase*, cEdCommand&) { return 0; }
int32_t ItemWarp(cCharaBase*, cEdCommand&) { return 0; }
int32_t ItemTarget(cCharaBase*, cEdCommand&) { return 0; }
int32_t ItemStatus(cCharaBase* lpOwner, cEdCommand& cmd)
{
    RunStatusOperation(lpOwner, cmd);
    return 0;
}
int32_t ItemStatus2(cCharaBase*, cEdCommand&) { return 0; }
int32_t ItemGetItem(cCharaBase*, cEdCommand&) { return 0; }
int32_t ItemGraphic(cCharaBase*, cEdCommand&) { return 0; }
int32_t ItemAnimeSet(cCharaBase*, cEdCommand&) { return 0; }
int32_t ItemAnime(cCharaBase*, cEdCommand&) { return 0; }
int32_t ItemEffect(cCharaBase*, cEdCommand&) { return 0; }
int32_t ItemCharaEffect(cCharaBase*, cEdCommand&) { return 0; }
int32_t ItemScreenEffect(cCharaBase*, cEdCommand&) { return 0; }
int32_t ItemPicture(cCharaBase*, cEdCommand&) { return 0; }
int32_t ItemScreenColour(cCharaBase*, cEdCommand&) { return 0; }
int32_t ItemBackground(cCharaBase*, cEdCommand&) { return 0; }
int32_t ItemSound(cCharaBase*, cEdCommand&) { return 0; }
int32_t ItemBgm(cCharaBase*, cEdCommand&) { return 0; }
// The statement runs; an error in it does not end the item's list.
int32_t ItemCode(cCharaBase* lpOwner, cEdCommand& cmd)
{
    CmdCode(lpOwner, cmd);
    return 0;
}

}  // namespace

const ITEMCOMMANDPROC g_ItemCommandTable[ITEM_COMMAND_COUNT] = {
    ItemNone,         // 0  (empty)
    ItemFlowChange,   // 1  フローの変更
    ItemStageClear,   // 2  ステージクリア
    ItemGameWait,     // 3  ゲームウエイト
    ItemMessage,      // 4  メッセージ
    ItemWarp,         // 5  ワープ
    ItemTarget,       // 6  ターゲットの設定
    ItemStatus,       // 7  ステータスの操作
    ItemStatus2,      // 8  ステータスの操作2
    ItemGetItem,      // 9  アイテムの取得
    ItemGraphic,      // 10 グラフィックの変更
    ItemAnimeSet,     // 11 基本アニメセットの変更
    ItemAnime,        // 12 アニメの実行
    ItemEffect,       // 13 エフェクトの実行
    ItemCharaEffect,  // 14 キャラエフェクトの実行
    ItemScreenEffect, // 15 画面エフェクトの実行
    ItemPicture,      // 16 ピクチャーの表示
    ItemScreenColour, // 17 画面の色を変更
    ItemBackground,   // 18 背景の変更
    ItemSound,        // 19 効果音の再生
    ItemBgm,          // 20 BGMの再生
    ItemCode,         // 21 コードの実行
};
