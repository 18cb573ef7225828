// The commands that stop or move the play: ステージクリア, ゲームウエイト, メッセージ, ワープ,
// ターゲットの設定, ステータスの操作2 and アイテムの取得. Each has one body on (character, command
// record) that both the executor table of the flows and the item command table call.
#pragma once
#include "model/flow/command.h"

#include <cstdint>

class cCharaBase;
class cCommandInstance;

// Logic steps in a tenth of a second, the unit of the commands' times.
enum { FRAMES_PER_TENTH = 6 };

// ---- bodies ----
// The next stage (the part number + 1, the number given, or 0 for the world clear) and, with the
// world-map warp, the map cursor held inside the world map. The caller ends the stage.
void CmdStageClear(cCharaBase* lpChara, const cEdCommand& cmd);
// An invisible timer message for time x 6 frames while the play waits for it in the pause loop.
void CmdGameWait(cCharaBase* lpChara, const cEdCommand& cmd);
// A message window; with "一時停止" (display modes 0 and 2) the play waits for it in the pause loop
// and the window goes afterwards. bContinue: the window continues the one before (no zoom, no
// opening sound, no delay before the key is taken).
void CmdMessage(cCharaBase* lpChara, const cEdCommand& cmd, int32_t bContinue);
// Moves the character by its warp settings; a place outside the stage or in a block leaves it
// where it was.
void CmdWarp(cCharaBase* lpChara, const cEdCommand& cmd);
// The character's target anew (or none), kept in the pursuer lists of the old and new targets.
void CmdTarget(cCharaBase* lpChara, const cEdCommand& cmd);
// One state of the character, of its target, or the system's scroll modes.
void CmdStatus2(cCharaBase* lpChara, const cEdCommand& cmd);
// Player 1 runs the commands of the palette item at once: RunItemCommands' result (0 for a missing
// item, and for an item already running in this chain of item gets).
int32_t CmdGetItem(cCharaBase* lpChara, const cEdCommand& cmd);

// The value that row nRow of character state nItem stores: the state's first value plus the row,
// held to the state's values (0 for a state outside the table).
int32_t CharaStateValue(int32_t nItem, int32_t nRow);

// ---- executors of the flows (command kinds 17 to 21, 23 and 24) ----
void FlowStageClear(cCharaBase* lpChara, cCommandInstance& cmd);
void FlowGameWait(cCharaBase* lpChara, cCommandInstance& cmd);
void FlowMessage(cCharaBase* lpChara, cCommandInstance& cmd);
void FlowWarp(cCharaBase* lpChara, cCommandInstance& cmd);
void FlowTarget(cCharaBase* lpChara, cCommandInstance& cmd);
void FlowStatus2(cCharaBase* lpChara, cCommandInstance& cmd);
void FlowGetItem(cCharaBase* lpChara, cCommandInstance& cmd);
