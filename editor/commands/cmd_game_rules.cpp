/*
 * Describes five command kinds as data and small functions that touch no window. The tables say
 * which control edits which field and in what range, the rule functions note in a MOVECTRLSTATES
 * which controls are usable for the rows and marks given, and the SetNew functions write a new
 * command's starting values. The warp's tables point at members of cEdMove, the others at
 * parameter indexes.
 */
#include "editor/commands/cmd_game_rules.h"

#include "editor/commands/cmd_text_parts.h"
#include "model/flow/command.h"
#include "model/flow/flow.h"
#include "model/flow/param_layout.h"

// Keep the count in step with the rows: with too few rows the language fills the rest with zeros,
// and the dialog would try to bind control 0 to parameter 0.
const PARAMCOMBOROW FlowOperationCombos[FLOWOP_COMBOS] = {
    {IDC_FLOWOP_OPERATION, PARAM_FLOW_OPERATION, FlowOperationNames},
    {IDC_FLOWOP_TARGET, PARAM_FLOW_TARGET, FlowTargetNames},
    {IDC_FLOWOP_ID, PARAM_FLOW_ID, FlowIDNames},
};

const PARAMCOMBOROW StageClearCombos[CLEAR_COMBOS] = {
    {IDC_CLEAR_MODE, PARAM_CLEAR_MODE, StageClearModeNames},
};
// Edit and up-down ids have the same type, so swapping them still compiles.
const PARAMEDITROW StageClearEdits[CLEAR_EDITS] = {
    {IDC_CLEAR_STAGE, IDC_CLEAR_STAGE_SPIN, PARAM_CLEAR_STAGE, 1, 99},
    {IDC_CLEAR_X, IDC_CLEAR_X_SPIN, PARAM_CLEAR_WARP_X, 0, 999},
    {IDC_CLEAR_Y, IDC_CLEAR_Y_SPIN, PARAM_CLEAR_WARP_Y, 0, 999},
};
const PARAMCHECKROW StageClearChecks[CLEAR_CHECKS] = {
    {IDC_CLEAR_WARP, PARAM_CLEAR_WARP},
};

const PARAMEDITROW GameWaitEdits[GAME_WAIT_EDITS] = {
    {IDC_GAME_WAIT_TIME, IDC_GAME_WAIT_TIME_SPIN, PARAM_GAME_WAIT_TIME, 0, 999},
};

const PARAMCOMBOROW MessageCombos[MSG_COMBOS] = {
    {IDC_MSG_POSITION, PARAM_MESSAGE_POSITION, MessagePositionNames},
    {IDC_MSG_SHOW, PARAM_MESSAGE_SHOW, ShowTimeNames},
};
const PARAMEDITROW MessageEdits[MSG_EDITS] = {
    {IDC_MSG_X, IDC_MSG_X_SPIN, PARAM_MESSAGE_X, 0, 20},
    {IDC_MSG_Y, IDC_MSG_Y_SPIN, PARAM_MESSAGE_Y, 0, 15},
    {IDC_MSG_SHIFT_X, IDC_MSG_SHIFT_X_SPIN, PARAM_MESSAGE_SHIFT_X, -999, 999},
    {IDC_MSG_SHIFT_Y, IDC_MSG_SHIFT_Y_SPIN, PARAM_MESSAGE_SHIFT_Y, -999, 999},
    {IDC_MSG_TIME, IDC_MSG_TIME_SPIN, PARAM_MESSAGE_TIME, 1, 9999},
};
const PARAMCHECKROW MessageChecks[MSG_CHECKS] = {
    {IDC_MSG_VARS, PARAM_MESSAGE_VARS},
    {IDC_MSG_FIT, PARAM_MESSAGE_FIT},
    {IDC_MSG_PAUSE, PARAM_MESSAGE_PAUSE},
};

// The chosen row is the stored value, and WarpRules tests these rows by number, so the order of
// WarpModeNames and that rule have to change together.
const MOVECOMBOROW WarpCombos[WARP_COMBOS] = {
    {IDC_MOVE_DIR_MODE, &cEdMove::m_nDirMode, WarpModeNames},
    {IDC_MOVE_DIR, &cEdMove::m_nDir, DirectionNames},
    {IDC_MOVE_TARGET_BASE, &cEdMove::m_nTargetBase, WarpBaseNames},
};
const MOVEEDITROW WarpEdits[WARP_EDITS] = {
    {IDC_MOVE_DISTANCE, IDC_MOVE_DISTANCE_SPIN, &cEdMove::m_nDistance, 0, 64},
    {IDC_MOVE_DISTANCE_PER_CLONE, IDC_MOVE_DISTANCE_PER_CLONE_SPIN, &cEdMove::m_nDistancePerClone, -40, 40},
    {IDC_MOVE_TARGET_X, IDC_MOVE_TARGET_X_SPIN, &cEdMove::m_nTargetX, -640, 640},
    {IDC_MOVE_TARGET_DOT_X, IDC_MOVE_TARGET_DOT_X_SPIN, &cEdMove::m_nTargetDotX, -640, 640},
    {IDC_MOVE_TARGET_Y, IDC_MOVE_TARGET_Y_SPIN, &cEdMove::m_nTargetY, -640, 640},
    {IDC_MOVE_TARGET_DOT_Y, IDC_MOVE_TARGET_DOT_Y_SPIN, &cEdMove::m_nTargetDotY, -640, 640},
};
const MOVECHECKROW WarpChecks[WARP_CHECKS] = {
    {IDC_MOVE_MIRROR_X, &cEdMove::m_bMirrorX},
    {IDC_MOVE_MIRROR_Y, &cEdMove::m_bMirrorY},
};

void FlowOperationRules(int32_t nTarget, MOVECTRLSTATES& s)
{
    // Called with false too, so that leaving the ID target disables the combo box again.
    s.Enable({IDC_FLOWOP_ID}, nTarget == FLOW_TARGET_ID);
}

// The two conditions are independent: mode 1 without the warp enables the stage number and
// disables both position edits.
void StageClearRules(int32_t nMode, bool bWarp, MOVECTRLSTATES& s)
{
    s.Enable({IDC_CLEAR_STAGE}, nMode == 1);  // "番号で指定"
    s.Enable({IDC_CLEAR_X, IDC_CLEAR_Y}, bWarp);
}

void MessageRules(int32_t nPosition, int32_t nShow, MOVECTRLSTATES& s)
{
    // "画面座標で指定" and "ステージ座標で指定" take the position from the edits.
    s.Enable({IDC_MSG_X, IDC_MSG_Y}, nPosition == 7 || nPosition == 8);
    switch (nShow) {
    case SHOW_UNTIL_KEY:
        // Waiting for the key always pauses the game.
        s.Enable({IDC_MSG_TIME, IDC_MSG_PAUSE}, false);
        // The disabled box is still stored, so OK writes 1 and MessageParallelFlag turns that into
        // 0.
        s.sTicked.insert(IDC_MSG_PAUSE);
        break;
    case SHOW_UNTIL_STAGE_END:
        // A message that stays to the end never holds the game.
        s.Enable({IDC_MSG_TIME, IDC_MSG_PAUSE}, false);
        // Stored as 0, which makes the parallel flag 1.
        s.sCleared.insert(IDC_MSG_PAUSE);
        break;
    // The pause mark is not touched here: coming from "until a key", the box is enabled but stays
    // ticked until the user clears it.
    case SHOW_FOR_TIME:
        s.Enable({IDC_MSG_TIME, IDC_MSG_PAUSE}, true);
        break;
    // Also reached with -1, no row chosen: time and pause keep their state.
    default:
        break;
    }
}

void WarpRules(int32_t nMode, int32_t nTargetType, MOVECTRLSTATES& s)
{
    // Both lists are named in either branch with opposite values, so a change of mode undoes what
    // the other mode had set.
    const std::initializer_list<uint16_t> byDirection = {IDC_MOVE_DIR, IDC_MOVE_DISTANCE, IDC_MOVE_DISTANCE_PER_CLONE};
    const std::initializer_list<uint16_t> byTarget = {IDC_MOVE_TARGET_X, IDC_MOVE_TARGET_DOT_X, IDC_MOVE_MIRROR_X,
                                                      IDC_MOVE_TARGET_Y, IDC_MOVE_TARGET_DOT_Y, IDC_MOVE_MIRROR_Y,
                                                      IDC_MOVE_TARGET_BASE};
    if (nMode == 0 || nMode == 1) {
        s.Enable(byDirection, true);
        s.Enable(byTarget, false);
    } else if (nMode == WARP_MODE_TO_POSITION) {
        s.Enable(byDirection, false);
        s.Enable(byTarget, true);
        // Must follow the enabling of byTarget, which includes both mirror boxes; run earlier, its
        // disabling would be overridden.
        TargetMirrorRule(nTargetType != WARP_TARGET_RELATIVE, s);
    }
}

// Writes no parameter: the three combo boxes start from what the sized list already holds.
void SetNewFlowOperationDefaults(cEdCommand& cmd)
{
    cmd.m_nTime = 0;
    cmd.m_bParallel = 1;
}

void SetNewStageClearDefaults(cEdCommand& cmd)
{
    cmd.m_nTime = 0;
    cmd.m_bParallel = 0;
    // The edit's range begins at 1, so a 0 left here would lie outside it.
    SetCmdParam(cmd, PARAM_CLEAR_STAGE, 1);
}

void SetNewGameWaitDefaults(cEdCommand& cmd)
{
    cmd.m_nTime = 0;
    cmd.m_bParallel = 0;
    SetCmdParam(cmd, PARAM_GAME_WAIT_TIME, 20);
}

// The pause mark 1 and the parallel flag 0 belong together, as MessageParallelFlag would give
// them; change one and the other must follow. The time is set although its edit starts disabled,
// ready for a switch to display by time.
void SetNewMessageDefaults(cEdCommand& cmd)
{
    cmd.m_nTime = 0;
    cmd.m_bParallel = 0;
    cmd.m_strText.clear();
    SetCmdParam(cmd, PARAM_MESSAGE_POSITION, 0);
    SetCmdParam(cmd, PARAM_MESSAGE_FIT, 1);
    SetCmdParam(cmd, PARAM_MESSAGE_SHOW, SHOW_UNTIL_KEY);
    SetCmdParam(cmd, PARAM_MESSAGE_TIME, 30);
    SetCmdParam(cmd, PARAM_MESSAGE_PAUSE, 1);
}

void SetNewWarpMove(cEdMove& move)
{
    // Comes first, because it would overwrite the two values set below.
    move.SetDefault();
    move.m_nDistance = 2;
    move.m_bMirrorX = 0;
}

void SetNewWarpDefaults(cEdCommand& cmd)
{
    cmd.m_nTime = 0;
    cmd.m_bParallel = 1;
    // Makes the record that the next line dereferences.
    cmd.NewMove();
    SetNewWarpMove(*cmd.m_spMove);
}

// Since 39 is odd, a line takes 19 double-byte characters (38 bytes) and one single-byte
// character.
EDITLIMIT MessageTextLimit() { return MakeEditLimit(0, MESSAGE_LINE_COLUMNS, MESSAGE_LINES, 0); }

// Any value other than 0 counts as pausing, not just 1.
int8_t MessageParallelFlag(int32_t nPause) { return nPause == 0 ? 1 : 0; }
