// The wait, facing and jump commands without a window: their dialogs' control ids, the jump's
// value edits with their ranges, which of them the jump type enables, and the values a new
// command of these kinds starts with.
#pragma once
#include "editor/shell/editor_ids.h"

#include <cstdint>

class cEdCommand;

// The jump type whose heights follow the inertia speed: the only one that uses the speeds and
// the lowest jump.
enum { JUMP_TYPE_BY_SPEED = 2 };

// One value edit of the jump dialog: the edit, its up-down, the parameter and the range.
struct JUMPEDITROW {
    uint16_t nEditId;
    uint16_t nSpinId;
    int32_t nParam;
    int32_t nMin, nMax;
};
enum { JUMP_EDIT_ROWS = 4 };
extern const JUMPEDITROW JumpEditRows[JUMP_EDIT_ROWS];

// Whether a control of the jump dialog is enabled while the jump type row is chosen: the speeds
// and the lowest jump only with JUMP_TYPE_BY_SPEED, every other control always. A disabled edit
// keeps its value.
bool IsJumpCtrlEnabled(int32_t nJumpType, uint16_t nCtrlId);

// The values of a command just inserted, written when its dialog is made (the parameters sized to
// the kind before): ウエイト the time 1; 向き変更 the time 1 and the facing "最後にブロックが当たった
// 方の逆を向く"; ジャンプ the time 1, parallel, and the heights 7 above speed 100 and 4 at speed 0.
void SetNewWaitDefaults(cEdCommand& cmd);
void SetNewDirectionDefaults(cEdCommand& cmd);
void SetNewJumpDefaults(cEdCommand& cmd);
