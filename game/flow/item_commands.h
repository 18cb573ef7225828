// The commands of an item that run when the player takes it. Item kinds have their own numbers:
// 0 empty, 1 "フローの変更" (items only), 2 to 21 the character commands 17 to 36.
#pragma once
#include "model/flow/command.h"

#include <cstdint>

class cCharaBase;
class cPlayer;

enum { ITEM_COMMAND_COUNT = 22 };

// An executor: (the player who took the item, the command) -> 0 to go on; non-zero ends the
// item's command list (1 when the command ended the stage).
typedef int32_t (*ITEMCOMMANDPROC)(cCharaBase* lpOwner, cEdCommand& cmd);

// Indexed by the item kind (0..21; RunItemCommands never reads outside it). Writable so that a
// test can put recording executors in it (and must put the old ones back).
extern ITEMCOMMANDPROC g_ItemCommandTable[ITEM_COMMAND_COUNT];

// The operations of "フローの変更" (its parameter 0).
enum { FLOW_CHANGE_ADD = 0, FLOW_CHANGE_REPLACE = 1, FLOW_CHANGE_DELETE = 2 };

// "フローの変更" on a player: while player 1's flows are fired or run (bApplyNow 0) a copy of the
// command is kept for the end of that run; otherwise the flows change at once: "追加" appends the
// command's flows, "変更" puts them where the first flow of the ID was (the front for ID 0, the
// end when none had it) after removing the flows of that ID (every flow for ID 0), "削除" only
// removes. Another operation changes nothing. 0.
int32_t CmdFlowChange(cPlayer* lpPlayer, cEdCommand& cmd, int32_t bApplyNow);
