// The command "コードの実行" (character command 36, item command 21): its statement run for the
// character over a context bound to the stage scene being played.
#pragma once
#include "game/flow/code_context.h"

#include <cstdint>

class cCharaBase;
class cCommandInstance;
class cEdCommand;
class cStageScene;

// The context of a statement that lpChara runs in the scene: its target, player 1, the stage
// time, the auto-scroll speeds of the stage, the score and lives of the play, the common and stage
// variables, the stage's random generator, the pending-death flag, and the follow-ups (a player's
// sight, the scroll axes).
void BindStageCodeContext(cCodeContext& ctx, cStageScene& scene, cCharaBase* lpChara);

// RunCode on the command's text for the character (the item command table's form); 1 on success,
// 0 after an error or without a stage scene or character.
int32_t CmdCode(cCharaBase* lpChara, cEdCommand& cmd);
// The same for a command of a running flow (the character command table's form).
void CmdCode(cCharaBase* lpChara, cCommandInstance& cmd);
