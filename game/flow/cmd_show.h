// The presentation commands: the character's graphic, base animation set and flow animations,
// animation effects, character and screen effects, pictures, the screen colour, background
// layers, sound effects and music. One body per command, called by the executor table's wrapper
// (once per logic step of the command) and by the item command table's wrapper with the player
// who took the item. A body without a stage scene or without its character does nothing.
#pragma once
#include "model/flow/command.h"

#include <cstdint>

class cCharaBase;
class cCommandInstance;
class cStageScene;

// グラフィックの変更: the graphic sheet and number in the entry and the runtime object's cell, the
// entry's graphic shift.
void CmdGraphic(cCharaBase* lpChara, const cEdCommand& cmd);
// 基本アニメセットの変更: SetAnimSet(set, 0). A number outside its list (here and in the commands
// below) is reported as a failed checked access (log line, the Game asked to close) and changes
// nothing.
void CmdBaseAnimSet(cCharaBase* lpChara, const cEdCommand& cmd);
// アニメの実行: a flow animation of the animation entry, tagged with nFlowSerial, at the front of
// the character's flow animations and started.
void CmdAnime(cCharaBase* lpChara, const cEdCommand& cmd, int32_t nFlowSerial);

// Where an effect or a picture of w x h dots goes (top-left, stage dots) by its display position:
// 0 the screen's centre, 1 the character's picture centre, 2 player 1's, 3 screen cells + dots,
// 4 stage cells + dots (the map's border added). 0 when the position names a character that is
// not there.
int32_t EffectPosition(const cStageScene& scene, const cCharaBase* lpChara, int32_t nPosition, int32_t nCellX,
                       int32_t nCellY, int32_t nShiftX, int32_t nShiftY, int32_t nWidth, int32_t nHeight, double& x,
                       double& y);
// エフェクトの実行: effect 0 empties the stage's effect list; otherwise the effect at its scaled
// size and position joins the list. With 一時停止 the game waits in the pause loop for the sum of
// its frame times, then exactly that effect leaves the list.
void CmdEffect(cCharaBase* lpChara, const cEdCommand& cmd);
// キャラエフェクトの実行 and 画面エフェクトの実行: the effect with its run type and loop flag on the
// character's effect slot / the stage's screen effect.
void CmdCharaEffect(cCharaBase* lpChara, const cEdCommand& cmd);
void CmdScreenEffect(cCharaBase* lpChara, const cEdCommand& cmd);
// ピクチャーの表示: picture 0 removes every picture with its surface; otherwise the picture's bitmap
// is loaded into a new surface (a file that cannot be loaded: "%s 読み込み失敗！" box and log line,
// the Game closes) and the picture joins the list. With 一時停止 and the display mode 0 (key) or 2
// (time) the game waits in the pause loop, then exactly that picture leaves with its surface; a
// picture shown until the stage ends never pauses.
void CmdPicture(cCharaBase* lpChara, const cEdCommand& cmd);
// 画面の色を変更: the stage's SetScreenColor with the command's parameters.
void CmdScreenColor(cCharaBase* lpChara, const cEdCommand& cmd);
// 背景の変更: background layer n (from 1) shown, hidden or flipped; a layer the stage does not have
// and an unknown action do nothing.
void CmdBackground(cCharaBase* lpChara, const cEdCommand& cmd);
// 効果音の再生: PlaySE of the sound, unless the command plays only on screen and the character is
// off screen.
void CmdSound(cCharaBase* lpChara, const cEdCommand& cmd);
// BGMの再生: RequestBgm(music, loop).
void CmdBgm(cCharaBase* lpChara, const cEdCommand& cmd);

// The executor-table wrappers of kinds 25 to 35.
void FlowGraphic(cCharaBase* lpChara, cCommandInstance& cmd);
void FlowBaseAnimSet(cCharaBase* lpChara, cCommandInstance& cmd);
void FlowAnime(cCharaBase* lpChara, cCommandInstance& cmd);
void FlowEffect(cCharaBase* lpChara, cCommandInstance& cmd);
void FlowCharaEffect(cCharaBase* lpChara, cCommandInstance& cmd);
void FlowScreenEffect(cCharaBase* lpChara, cCommandInstance& cmd);
void FlowPicture(cCharaBase* lpChara, cCommandInstance& cmd);
void FlowScreenColor(cCharaBase* lpChara, cCommandInstance& cmd);
void FlowBackground(cCharaBase* lpChara, cCommandInstance& cmd);
void FlowSound(cCharaBase* lpChara, cCommandInstance& cmd);
void FlowBgm(cCharaBase* lpChara, cCommandInstance& cmd);
