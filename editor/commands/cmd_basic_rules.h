// The wait, facing and jump commands without a window: their dialogs' control ids, the jump's
// value edits with their ranges, which of them the jump type enables, and the values a new
// command of these kinds starts with.
#pragma once
#include <cstdint>

class cEdCommand;

enum {
    IDD_CMD_WAIT = 207,       // "ウエイト"
    IDD_CMD_JUMP = 243,       // "ジャンプ"
    IDD_CMD_DIRECTION = 263,  // "向き変更"

    IDC_DIRECTION_FACING = 1127,  // "向き": a row of FacingNames

    IDC_JUMP_TYPE = 1178,  // "ジャンプタイプ": a row of JumpTypeNames
    IDC_JUMP_MAX_HEIGHT = 1305,
    IDC_JUMP_MAX_HEIGHT_SPIN = 1306,
    IDC_JUMP_MIN_HEIGHT = 1307,
    IDC_JUMP_MIN_HEIGHT_SPIN = 1308,
    IDC_JUMP_MAX_SPEED = 1309,
    IDC_JUMP_MAX_SPEED_SPIN = 1310,
    IDC_JUMP_MIN_SPEED = 1311,
    IDC_JUMP_MIN_SPEED_SPIN = 1312,
};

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
