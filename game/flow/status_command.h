// ステータスの操作: left side, operation, right side. The left side is a common or stage variable,
// a system value, or a status of the character or of its target; the right side is an operand
// (status_operand.h). Every result is held to the range of what it changes.
#pragma once
#include "model/flow/command.h"

class cCharaBase;
class cCommandInstance;

// The operation of the command's parameters for the character (the owner of the flow, or the
// player who took the item). The operand is taken first, so a random one draws even when the
// left side turns out to be missing. HP and SP change through AddHP and AddSP (with the gauge when
// asked); a change that leaves another character's HP at 0 sets the stage's pending-death check.
void RunStatusOperation(cCharaBase* lpChara, const cEdCommand& cmd);

// Executor of command kind 22 (and, through the item table, of item kind 7).
void CmdStatus(cCharaBase* lpChara, cCommandInstance& cmd);
