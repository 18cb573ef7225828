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

// Indexed by the item kind.
extern const ITEMCOMMANDPROC g_ItemCommandTable[ITEM_COMMAND_COUNT];

// "フローの変更" on a player: while the player's own flows run (bApplyNow 0) the command is kept
// for the end of that run; with bApplyNow 1 the flows are changed at once.
int32_t CmdFlowChange(cPlayer* lpPlayer, cEdCommand& cmd, int32_t bApplyNow);
