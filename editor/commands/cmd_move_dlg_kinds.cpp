// The movement kinds with controls of their own: 直線移動, 円移動, 突撃移動 and 誘導移動.
#include "editor/commands/cmd_move_dlg.h"

// The base constructor has already attached the record, so Move() is null here only when there is
// no command, and then nothing is bound.
cCmdStraightMoveDlg::cCmdStraightMoveDlg(cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList,
                                         HWND hOwnerCtrl)
    : cCmdMoveDlg(IDD_CMD_STRAIGHT_MOVE, lpOwner, lpData, lpWndList, hOwnerCtrl, true)
{
    cEdMove* lpMove = Move();
    if (!lpMove) return;
    BindCombo(IDC_MOVE_DIR_MODE, &lpMove->m_nDirMode, MoveDirModeNames);
    BindCombo(IDC_MOVE_DIR, &lpMove->m_nDir, DirectionNames);
    BindCheck(IDC_MOVE_REVERSE_ON_TURN, &lpMove->m_bReverseOnTurn);
    BindCombo(IDC_MOVE_TARGET_BASE, &lpMove->m_nTargetBase, MoveBaseNames);
    BindCheck(IDC_MOVE_TARGET_X_ON, &lpMove->m_bTargetX);
    Bind16(IDC_MOVE_TARGET_X, &lpMove->m_nTargetX, -640, 640, IDC_MOVE_TARGET_X_SPIN);
    Bind16(IDC_MOVE_TARGET_DOT_X, &lpMove->m_nTargetDotX, -640, 640, IDC_MOVE_TARGET_DOT_X_SPIN);
    BindCheck(IDC_MOVE_MIRROR_X, &lpMove->m_bMirrorX);
    BindCheck(IDC_MOVE_TARGET_Y_ON, &lpMove->m_bTargetY);
    Bind16(IDC_MOVE_TARGET_Y, &lpMove->m_nTargetY, -640, 640, IDC_MOVE_TARGET_Y_SPIN);
    Bind16(IDC_MOVE_TARGET_DOT_Y, &lpMove->m_nTargetDotY, -640, 640, IDC_MOVE_TARGET_DOT_Y_SPIN);
    BindCheck(IDC_MOVE_MIRROR_Y, &lpMove->m_bMirrorY);
    // In this kind 1146 really is the stop-at-target flag, and the horizontal lock has a control
    // of its own below. In the other kinds that bind 1146 it writes m_bNoMoveX, so these lines
    // cannot be shared with them.
    BindCheck(IDC_MOVE_STOP_AT_TARGET, &lpMove->m_bStopAtTarget);
    BindCheck(IDC_MOVE_SMOOTH, &lpMove->m_bSmooth);
    Bind16(IDC_MOVE_ANGLE, &lpMove->m_nAngle, -7200, 7200, IDC_MOVE_ANGLE_SPIN);
    Bind16(IDC_MOVE_ANGLE_PER_CLONE, &lpMove->m_nAnglePerClone, -7200, 7200, IDC_MOVE_ANGLE_PER_CLONE_SPIN);
    BindCheck(IDC_MOVE_MIRROR_ROTATION, &lpMove->m_bMirrorRotation);
    BindCheck(IDC_MOVE_NO_MOVE_X, &lpMove->m_bNoMoveX);
    BindCheck(IDC_MOVE_NO_MOVE_Y, &lpMove->m_bNoMoveY);
    BindCheck(IDC_MOVE_KEEP_FACING, &lpMove->m_bKeepFacing);
    // Adds the time controls and the shared block, whose time mode and speed ids must not be bound
    // above as well.
    BindCommon();
}

// Runs before the shared rules on the same states, so it handles only the direction and target
// controls.
void cCmdStraightMoveDlg::KindRules(const MOVECTRLVALUES& v, MOVECTRLSTATES& s)
{
    StraightMoveDirRules(v, s);
}

cCmdCircleMoveDlg::cCmdCircleMoveDlg(cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl)
    : cCmdMoveDlg(IDD_CMD_CIRCLE_MOVE, lpOwner, lpData, lpWndList, hOwnerCtrl, false)
{
    cEdMove* lpMove = Move();
    if (!lpMove) return;
    // Set before the binds below, so that the controls start from these values. The base has given
    // the new command time 1 but left the maximum speed alone, since this kind has no shared
    // block.
    if (IsNew()) {
        // 20 degrees a step around a full turn of radius 6 hbl, by speed.
        lpMove->m_nTimeMode = 1;
        // With the start at 0 and the end at 360, a speed of 20 goes round once in 360 / 20 = 18
        // steps.
        lpMove->m_nSpeed = 20;
        lpMove->m_nAngle = 0;
        lpMove->m_nDistance = 360;
        lpMove->m_nExtra = 6;
    }
    // Binds only the time controls here, which leaves the time mode, speed and animation ids free
    // for this kind's own binds below.
    BindCommon();
    BindCombo(IDC_MOVE_ROTATION, &lpMove->m_nDir, RotationNames);
    // Here 1144 and 1145 reverse the rotation, 1146 disables the horizontal movement.
    BindCheck(IDC_MOVE_MIRROR_X, &lpMove->m_bMirrorX);
    BindCheck(IDC_MOVE_MIRROR_Y, &lpMove->m_bMirrorY);
    BindCheck(IDC_MOVE_STOP_AT_TARGET, &lpMove->m_bNoMoveX);
    BindCheck(IDC_MOVE_NO_MOVE_Y, &lpMove->m_bNoMoveY);
    BindCheck(IDC_MOVE_KEEP_FACING, &lpMove->m_bKeepFacing);
    // This table offers time or speed but no combination of speed and distance, and the ratio
    // check on OK is skipped for this kind.
    BindCombo(IDC_MOVE_TIME_MODE, &lpMove->m_nTimeMode, TimeOrSpeedNames);
    // Speed is an angle per step here, so it may be negative and reaches at most half a turn
    // either way.
    Bind16(IDC_MOVE_SPEED, &lpMove->m_nSpeed, -180, 180, IDC_MOVE_SPEED_SPIN);
    Bind16(IDC_MOVE_SPEED_PER_CLONE, &lpMove->m_nSpeedPerClone, -180, 180, IDC_MOVE_SPEED_PER_CLONE_SPIN);
    Bind16(IDC_MOVE_START_ANGLE, &lpMove->m_nAngle, -7200, 7200, IDC_MOVE_START_ANGLE_SPIN);
    Bind16(IDC_MOVE_START_ANGLE_PER_CLONE, &lpMove->m_nAnglePerClone, -7200, 7200,
           IDC_MOVE_START_ANGLE_PER_CLONE_SPIN);
    // m_nDistance holds the end angle in this kind, not a length. The limit of 7200 is 7200 / 360
    // = 20 full turns in either direction.
    Bind16(IDC_MOVE_END_ANGLE, &lpMove->m_nDistance, -7200, 7200, IDC_MOVE_END_ANGLE_SPIN);
    Bind16(IDC_MOVE_END_ANGLE_PER_CLONE, &lpMove->m_nDistancePerClone, -7200, 7200, IDC_MOVE_END_ANGLE_PER_CLONE_SPIN);
    // m_nExtra is the radius here and the inaccuracy in 誘導移動. The radius itself cannot go below 0,
    // but its change per clone can, so later clones may be given smaller circles.
    Bind16(IDC_MOVE_RADIUS, &lpMove->m_nExtra, 0, 20, IDC_MOVE_RADIUS_SPIN);
    Bind16(IDC_MOVE_RADIUS_PER_CLONE, &lpMove->m_nExtraPerClone, -20, 20, IDC_MOVE_RADIUS_PER_CLONE_SPIN);
    BindCheck(IDC_MOVE_NO_ANIME, &lpMove->m_bNoMoveAnime);
    // Needed here because BindCommon returned before its own BindAnime call.
    BindAnime();
}

void cCmdCircleMoveDlg::KindRules(const MOVECTRLVALUES& v, MOVECTRLSTATES& s)
{
    CircleMoveRules(v, s);
}

cCmdChargeMoveDlg::cCmdChargeMoveDlg(cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl)
    : cCmdMoveDlg(IDD_CMD_CHARGE_MOVE, lpOwner, lpData, lpWndList, hOwnerCtrl, true)
{
    // The deviation controls and the shared block use different ids, so both can be bound in one
    // dialog.
    BindDeviation();
    BindCommon();
}

cCmdHomingMoveDlg::cCmdHomingMoveDlg(cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl)
    : cCmdMoveDlg(IDD_CMD_HOMING_MOVE, lpOwner, lpData, lpWndList, hOwnerCtrl, true)
{
    cEdMove* lpMove = Move();
    if (!lpMove) return;
    // The field is shared with the radius of 円移動, so a new command sets it to 0 explicitly, which
    // means no inaccuracy.
    if (IsNew()) lpMove->m_nExtra = 0;
    // Both the inaccuracy and its change per clone run from 0 to 10; unlike the radius, it cannot
    // shrink from clone to clone.
    Bind16(IDC_MOVE_INACCURACY, &lpMove->m_nExtra, 0, 10, IDC_MOVE_INACCURACY_SPIN);
    Bind16(IDC_MOVE_INACCURACY_PER_CLONE, &lpMove->m_nExtraPerClone, 0, 10, IDC_MOVE_INACCURACY_PER_CLONE_SPIN);
    BindDeviation();
    BindCheck(IDC_MOVE_SMOOTH, &lpMove->m_bSmooth);
    BindCommon();
}
