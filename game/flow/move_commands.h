// The executors of the movement commands (kinds 2 to 10), called once per logic step while their
// command runs.
#pragma once

class cCharaBase;
class cCommandInstance;

void CmdStraightMove(cCharaBase* lpChara, cCommandInstance& cmd);        // 2  直線移動
void CmdGroundTurnMove(cCharaBase* lpChara, cCommandInstance& cmd);      // 3  地上折り返し移動
void CmdCircleMove(cCharaBase* lpChara, cCommandInstance& cmd);          // 4  円移動
void CmdChargeMove(cCharaBase* lpChara, cCommandInstance& cmd);          // 5  突撃移動
void CmdHomingMove(cCharaBase* lpChara, cCommandInstance& cmd);          // 6  誘導移動
void CmdAvoidOffscreenMove(cCharaBase* lpChara, cCommandInstance& cmd);  // 7  画面外回避移動
void CmdDisableMove(cCharaBase* lpChara, cCommandInstance& cmd);         // 8  移動の無効化
void CmdDirection(cCharaBase* lpChara, cCommandInstance& cmd);           // 9  向き変更
void CmdJump(cCharaBase* lpChara, cCommandInstance& cmd);                // 10 ジャンプ
