/*
 * Maps the kinds of an item's commands to executors and carries out changes to a player's flows.
 * An executor gets the taker and the command, passes them to the matching command function and
 * answers 0 to let the item's list go on or non-zero to end it. g_ItemCommandTable holds the
 * executors in the order of the kinds. CmdFlowChange does its work here: it edits the flow list at
 * once or queues the command on the player. Message commands depend on their order through a flag
 * kept in the stage scene.
 */
#include "game/flow/item_commands.h"

#include "game/flow/cmd_show.h"
#include "game/flow/cmd_stage.h"
#include "game/flow/code_cmd.h"
#include "game/flow/status_command.h"
#include "game/flow/status_operand.h"
#include "game/stage/player/player.h"
#include "game/stage/scene/stage_scene.h"
#include "model/flow/param_layout.h"

int32_t CmdFlowChange(cPlayer* lpPlayer, cEdCommand& cmd, int32_t bApplyNow)
{
    if (!lpPlayer) return 0;
    cStageScene* lpScene = StageScene();
    // The test looks at the first player as the running object, not at lpPlayer, but the copy goes
    // into lpPlayer's own queue. The empty check must come before the access to element 0. Passing
    // bApplyNow non-zero skips the queue, which a caller needs when it works off the pending
    // changes.
    if (!bApplyNow && lpScene && !lpScene->m_vPlayers.empty() &&
        lpScene->m_lpRunningObject == &lpScene->m_vPlayers[0]) {
        lpPlayer->m_vPendingFlowChanges.push_back(cmd);
        return 0;
    }
    const int32_t nId = CommandParam(cmd, PARAM_CHANGE_FLOW_DELETE_ID);
    // -1 makes CreateFlows append, which is what adding wants.
    int32_t nPosition = -1;
    switch (CommandParam(cmd, PARAM_CHANGE_FLOW_OPERATION)) {
    case FLOW_CHANGE_ADD:
        break;
    case FLOW_CHANGE_REPLACE:
        // Deleting has to come first: run after CreateFlows it would also remove new flows that
        // carry the same ID. With flow IDs 5, 7, 7, 9 and nId 7 the position is 1, so the new
        // flows land between 5 and 9.
        nPosition = lpPlayer->DeleteFlowsById(nId);
        break;
    case FLOW_CHANGE_DELETE:
        lpPlayer->DeleteFlowsById(nId);
        return 0;
    default:
        return 0;
    }
    lpPlayer->CreateFlows(cmd.m_FlowList, lpPlayer->m_Entry.m_bFaceRight, 1, nPosition);
    return 0;
}

namespace {

// The empty kind.
int32_t ItemNone(cCharaBase*, cEdCommand&) { return 0; }
// Only players take items; another taker's flows stay as they are.
int32_t ItemFlowChange(cCharaBase* lpOwner, cEdCommand& cmd)
{
    // The cast yields null for a taker that is not a player, and CmdFlowChange returns 0 for null.
    return CmdFlowChange(dynamic_cast<cPlayer*>(lpOwner), cmd, 0);
}
// Returns 1 whatever CmdStageClear does, so commands placed after this one in the item's list do
// not run.
int32_t ItemStageClear(cCharaBase* lpOwner, cEdCommand& cmd)
{
    CmdStageClear(lpOwner, cmd);
    return 1;
}
int32_t ItemGameWait(cCharaBase* lpOwner, cEdCommand& cmd)
{
    CmdGameWait(lpOwner, cmd);
    return 0;
}
// The first message of an item's list opens a window, the following ones continue it.
int32_t ItemMessage(cCharaBase* lpOwner, cEdCommand& cmd)
{
    cStageScene* lpScene = StageScene();
    if (!lpScene) return 0;
    const int32_t bContinue = lpScene->m_bItemMessage;
    // The old value is read before the flag is set; swapped, the first message would already count
    // as a continuation.
    lpScene->m_bItemMessage = 1;
    CmdMessage(lpOwner, cmd, bContinue);
    return 0;
}
int32_t ItemWarp(cCharaBase* lpOwner, cEdCommand& cmd)
{
    CmdWarp(lpOwner, cmd);
    return 0;
}
int32_t ItemTarget(cCharaBase* lpOwner, cEdCommand& cmd)
{
    CmdTarget(lpOwner, cmd);
    return 0;
}
int32_t ItemStatus(cCharaBase* lpOwner, cEdCommand& cmd)
{
    RunStatusOperation(lpOwner, cmd);
    return 0;
}
int32_t ItemStatus2(cCharaBase* lpOwner, cEdCommand& cmd)
{
    CmdStatus2(lpOwner, cmd);
    return 0;
}
// Passes on the result of CmdGetItem, so a non-zero result there ends the item's list.
int32_t ItemGetItem(cCharaBase* lpOwner, cEdCommand& cmd) { return CmdGetItem(lpOwner, cmd); }
int32_t ItemGraphic(cCharaBase* lpOwner, cEdCommand& cmd)
{
    CmdGraphic(lpOwner, cmd);
    return 0;
}
int32_t ItemAnimeSet(cCharaBase* lpOwner, cEdCommand& cmd)
{
    CmdBaseAnimSet(lpOwner, cmd);
    return 0;
}
// An item runs in no flow of its own: its animations carry serial 0.
int32_t ItemAnime(cCharaBase* lpOwner, cEdCommand& cmd)
{
    CmdAnime(lpOwner, cmd, 0);
    return 0;
}
int32_t ItemEffect(cCharaBase* lpOwner, cEdCommand& cmd)
{
    CmdEffect(lpOwner, cmd);
    return 0;
}
int32_t ItemCharaEffect(cCharaBase* lpOwner, cEdCommand& cmd)
{
    CmdCharaEffect(lpOwner, cmd);
    return 0;
}
int32_t ItemScreenEffect(cCharaBase* lpOwner, cEdCommand& cmd)
{
    CmdScreenEffect(lpOwner, cmd);
    return 0;
}
int32_t ItemPicture(cCharaBase* lpOwner, cEdCommand& cmd)
{
    CmdPicture(lpOwner, cmd);
    return 0;
}
int32_t ItemScreenColour(cCharaBase* lpOwner, cEdCommand& cmd)
{
    CmdScreenColor(lpOwner, cmd);
    return 0;
}
int32_t ItemBackground(cCharaBase* lpOwner, cEdCommand& cmd)
{
    CmdBackground(lpOwner, cmd);
    return 0;
}
int32_t ItemSound(cCharaBase* lpOwner, cEdCommand& cmd)
{
    CmdSound(lpOwner, cmd);
    return 0;
}
int32_t ItemBgm(cCharaBase* lpOwner, cEdCommand& cmd)
{
    CmdBgm(lpOwner, cmd);
    return 0;
}
// The statement runs; an error in it does not end the item's list.
int32_t ItemCode(cCharaBase* lpOwner, cEdCommand& cmd)
{
    CmdCode(lpOwner, cmd);
    return 0;
}

}  // namespace

// The position in the table is the item kind, so an entry may not be moved or left out; a missing
// one would shift the later kinds and leave a null pointer at the end. From kind 2 on, the
// character command number is the kind plus 15: kind 4 is command 19.
ITEMCOMMANDPROC g_ItemCommandTable[ITEM_COMMAND_COUNT] = {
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
