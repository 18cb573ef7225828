/*
 * Holds the jump dialog's edit table and enable rule, and the starting values of new wait, facing
 * and jump commands. The dialogs bind their edits from the table and call the rest from their
 * constructors and rule updates.
 */
#include "editor/commands/cmd_basic_rules.h"

#include "editor/commands/cmd_text_parts.h"
#include "model/flow/command.h"
#include "model/flow/param_layout.h"

namespace {

// The facing a new 向き変更 starts with (a row of FacingNames).
const int32_t kNewFacing = 5;  // "最後にブロックが当たった方の逆を向く"

}  // namespace

const JUMPEDITROW JumpEditRows[JUMP_EDIT_ROWS] = {
    {IDC_JUMP_MAX_SPEED, IDC_JUMP_MAX_SPEED_SPIN, PARAM_JUMP_MAX_SPEED, 0, 200},
    {IDC_JUMP_MAX_HEIGHT, IDC_JUMP_MAX_HEIGHT_SPIN, PARAM_JUMP_MAX_HEIGHT, 1, 20},
    {IDC_JUMP_MIN_SPEED, IDC_JUMP_MIN_SPEED_SPIN, PARAM_JUMP_MIN_SPEED, 0, 200},
    {IDC_JUMP_MIN_HEIGHT, IDC_JUMP_MIN_HEIGHT_SPIN, PARAM_JUMP_MIN_HEIGHT, 1, 20},
};

bool IsJumpCtrlEnabled(int32_t nJumpType, uint16_t nCtrlId)
{
    switch (nCtrlId) {
    case IDC_JUMP_MAX_SPEED:
    case IDC_JUMP_MAX_SPEED_SPIN:
    case IDC_JUMP_MIN_SPEED:
    case IDC_JUMP_MIN_SPEED_SPIN:
    case IDC_JUMP_MIN_HEIGHT:
    case IDC_JUMP_MIN_HEIGHT_SPIN:
        return nJumpType == JUMP_TYPE_BY_SPEED;
    default:
        return true;
    }
}

void SetNewWaitDefaults(cEdCommand& cmd) { cmd.m_nTime = 1; }

void SetNewDirectionDefaults(cEdCommand& cmd)
{
    cmd.m_nTime = 1;
    SetCmdParam(cmd, PARAM_DIRECTION_FACING, kNewFacing);
}

// The jump dialog binds neither the time nor the parallel flag, so it offers no way to change
// these two. Type 0 leaves the speeds and the lowest jump disabled, but they get values too, ready
// for when JUMP_TYPE_BY_SPEED is chosen.
void SetNewJumpDefaults(cEdCommand& cmd)
{
    cmd.m_nTime = 1;
    cmd.m_bParallel = 1;
    SetCmdParam(cmd, PARAM_JUMP_TYPE, 0);
    SetCmdParam(cmd, PARAM_JUMP_MAX_SPEED, 100);
    SetCmdParam(cmd, PARAM_JUMP_MAX_HEIGHT, 7);
    SetCmdParam(cmd, PARAM_JUMP_MIN_SPEED, 0);
    SetCmdParam(cmd, PARAM_JUMP_MIN_HEIGHT, 4);
}
