#include "game/flow/execute_command.h"

#include "game/flow/cmd_fire.h"
#include "game/flow/cmd_show.h"
#include "game/flow/code_cmd.h"
#include "game/flow/cmd_stage.h"
#include "game/flow/flow_instance.h"
#include "game/flow/move_commands.h"
#include "game/flow/status_command.h"

COMMANDPROC g_CommandTable[COMMAND_KIND_COUNT] = {
    nullptr,  // 0  (empty)
    nullptr,  // 1  ウエイト: the command only takes time
    CmdStraightMove,  // 2  直線移動
    CmdGroundTurnMove,  // 3  地上折り返し移動
    CmdCircleMove,  // 4  円移動
    CmdChargeMove,  // 5  突撃移動
    CmdHomingMove,  // 6  誘導移動
    CmdAvoidOffscreenMove,  // 7  画面外回避移動
    CmdDisableMove,  // 8  移動の無効化
    CmdDirection,  // 9  向き変更
    CmdJump,  // 10 ジャンプ
    CmdShot,  // 11 ショット
    CmdSword,  // 12 ソード
    CmdSummonBlock,  // 13 ブロック召喚
    CmdSummonChara,  // 14 キャラ召喚
    CmdSummonItem,  // 15 アイテム召喚
    CmdFlowOperation,  // 16 フローの操作
    FlowStageClear,  // 17 ステージクリア
    FlowGameWait,  // 18 ゲームウエイト
    FlowMessage,  // 19 メッセージ
    FlowWarp,  // 20 ワープ
    FlowTarget,  // 21 ターゲットの設定
    CmdStatus,  // 22 ステータスの操作
    FlowStatus2,  // 23 ステータスの操作2
    FlowGetItem,  // 24 アイテムの取得
    FlowGraphic,  // 25 グラフィックの変更
    FlowBaseAnimSet,  // 26 基本アニメセットの変更
    FlowAnime,  // 27 アニメの実行
    FlowEffect,  // 28 エフェクトの実行
    FlowCharaEffect,  // 29 キャラエフェクトの実行
    FlowScreenEffect,  // 30 画面エフェクトの実行
    FlowPicture,  // 31 ピクチャーの表示
    FlowScreenColor,  // 32 画面の色を変更
    FlowBackground,  // 33 背景の変更
    FlowSound,  // 34 効果音の再生
    FlowBgm,  // 35 BGMの再生
    static_cast<COMMANDPROC>(&CmdCode),  // 36 コードの実行 (the flow's form)
};

void ExecuteKind(cCharaBase* lpChara, int32_t nKind, cCommandInstance& cmd)
{
    if (!lpChara || !cmd.m_lpDef) return;
    if (nKind < 0 || nKind >= COMMAND_KIND_COUNT) return;
    if (COMMANDPROC proc = g_CommandTable[nKind]) proc(lpChara, cmd);
}

void ExecuteCommand(cCharaBase* lpChara, cCommandInstance& cmd)
{
    if (cmd.m_lpDef) ExecuteKind(lpChara, cmd.m_lpDef->m_nKind, cmd);
}
