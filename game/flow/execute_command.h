// The executors of the character commands: one entry per command kind, called once per logic step
// while a command of that kind runs.
#pragma once
#include "game/stage/chara/move_setup.h"

#include <cstdint>

class cCharaBase;
class cCommandInstance;

// An executor: (the character whose flow runs, the command being stepped); no result.
typedef void (*COMMANDPROC)(cCharaBase* lpChara, cCommandInstance& cmd);

// Indexed by the command kind (0..36). A null entry does nothing: the command only takes its time.
// Writable so that a test can put recording executors in it (and must put the old ones back).
extern COMMANDPROC g_CommandTable[COMMAND_KIND_COUNT];

// Calls the executor of the command's kind with (character, command). A kind outside the table,
// a null entry, a command without a record and a missing character do nothing.
void ExecuteCommand(cCharaBase* lpChara, cCommandInstance& cmd);
// The same with the kind given (the command's record is not read).
void ExecuteKind(cCharaBase* lpChara, int32_t nKind, cCommandInstance& cmd);
