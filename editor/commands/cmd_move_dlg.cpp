/*
 * Puts the fields of a command's movement record on screen and keeps the controls consistent with
 * each other. The base constructor makes sure a record exists, and each kind's constructor then
 * binds controls to its fields. When the controls need updating, their current readings go through
 * the kind's rules and the shared rules into one set of states, which is then applied to the
 * window. On OK, kinds with the shared block also have their typed distance and speed checked.
 */
#include "editor/commands/cmd_move_dlg.h"

#include "base/log/msgbox.h"
#include "editor/commands/cmd_picker.h"

cCmdMoveDlg::cCmdMoveDlg(uint16_t nResourceId, cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList,
                         HWND hOwnerCtrl, bool bSharedBlock)
    : cDlgInstance(nResourceId, lpOwner, 1, lpData, lpWndList, hOwnerCtrl, 1), m_bSharedBlock(bSharedBlock)
{
    cEdCommand* lpCmd = Command();
    if (!lpCmd) return;
    // Every control binds into the record: a command stored without one gets a fresh record as a
    // new command does.
    if (IsNew() || !lpCmd->m_spMove) lpCmd->NewMove();
    // Only a new command gets these values. An existing command that lacked a record gets the
    // fresh record but keeps its own time and the record's own maximum speed.
    if (IsNew()) {
        lpCmd->m_nTime = 1;
        if (bSharedBlock) lpCmd->m_spMove->m_nMaxSpeed = 200;
    }
}

// The pointer is borrowed from the command. The controls are bound to fields inside this record,
// so replacing m_spMove after binding would leave them on the old one.
cEdMove* cCmdMoveDlg::Move() const
{
    const cEdCommand* lpCmd = Command();
    return lpCmd ? lpCmd->m_spMove.get() : nullptr;
}

// The bounds apply to the edit and its spin button together, and the spin moves by 1.
void cCmdMoveDlg::Bind16(uint16_t nId, int16_t* lpVar, int16_t nMin, int16_t nMax, uint16_t nSpinId)
{
    AddCtrlGroup(m_vEditVal16).Set(nId, lpVar, nMin, nMax, nSpinId, int16_t(1));
}

void cCmdMoveDlg::BindCheck(uint16_t nId, int8_t* lpVar)
{
    AddCtrlGroup(m_vCheck8).Set(nId, lpVar);
}

void cCmdMoveDlg::BindCombo(uint16_t nId, int8_t* lpVar, const char* const* lpTable)
{
    AddCtrlGroup(m_vCombo8).Set(nId, lpVar, lpTable, 0);
}

// Call this at most once per dialog, since each bind appends another group. Without a record
// nothing is bound, not even the time controls.
void cCmdMoveDlg::BindCommon()
{
    cEdMove* lpMove = Move();
    if (!lpMove) return;
    BindTime();
    BindTimePerClone();
    BindParallel();
    // Kinds without the shared block stop here. 円移動 relies on this, because it binds the same time
    // mode and speed ids itself with another name table and other ranges.
    if (!m_bSharedBlock) return;
    BindCombo(IDC_MOVE_TIME_MODE, &lpMove->m_nTimeMode, TimeSpeedDistNames);
    Bind16(IDC_MOVE_SPEED, &lpMove->m_nSpeed, MOVE_SPEED_MIN, MOVE_SPEED_MAX, IDC_MOVE_SPEED_SPIN);
    Bind16(IDC_MOVE_SPEED_PER_CLONE, &lpMove->m_nSpeedPerClone, -200, 200, IDC_MOVE_SPEED_PER_CLONE_SPIN);
    Bind16(IDC_MOVE_DISTANCE, &lpMove->m_nDistance, MOVE_DISTANCE_MIN, MOVE_DISTANCE_MAX, IDC_MOVE_DISTANCE_SPIN);
    Bind16(IDC_MOVE_DISTANCE_PER_CLONE, &lpMove->m_nDistancePerClone, -40, 40, IDC_MOVE_DISTANCE_PER_CLONE_SPIN);
    BindCombo(IDC_MOVE_UNIT, &lpMove->m_nDistanceUnit, DistanceUnitNames);
    SetCtrlId(AddCtrlGroup(m_vStatic), IDC_MOVE_RATIO);
    SetCtrlId(AddCtrlGroup(m_vStatic), IDC_MOVE_RATIO_NOTE);
    BindCheck(IDC_MOVE_INERTIA, &lpMove->m_bInertia);
    Bind16(IDC_MOVE_MAX_SPEED, &lpMove->m_nMaxSpeed, 0, 200, IDC_MOVE_MAX_SPEED_SPIN);
    // The one real-valued edit of the block: 0.0 to 9.9 in steps of 0.1, kept in its own vector
    // because the others hold 16-bit integers.
    AddCtrlGroup(m_vEditReal).Set(IDC_MOVE_TURN_BRAKE, &lpMove->m_dTurnBrake, 0.0, 9.9, IDC_MOVE_TURN_BRAKE_SPIN, 0.1);
    BindCheck(IDC_MOVE_NO_ANIME, &lpMove->m_bNoMoveAnime);
    BindAnime();
}

void cCmdMoveDlg::BindDeviation()
{
    cEdMove* lpMove = Move();
    if (!lpMove) return;
    Bind16(IDC_MOVE_TARGET_X, &lpMove->m_nTargetX, -640, 640, IDC_MOVE_TARGET_X_SPIN);
    Bind16(IDC_MOVE_TARGET_DOT_X, &lpMove->m_nTargetDotX, -640, 640, IDC_MOVE_TARGET_DOT_X_SPIN);
    BindCheck(IDC_MOVE_MIRROR_X, &lpMove->m_bMirrorX);
    Bind16(IDC_MOVE_TARGET_Y, &lpMove->m_nTargetY, -640, 640, IDC_MOVE_TARGET_Y_SPIN);
    Bind16(IDC_MOVE_TARGET_DOT_Y, &lpMove->m_nTargetDotY, -640, 640, IDC_MOVE_TARGET_DOT_Y_SPIN);
    BindCheck(IDC_MOVE_MIRROR_Y, &lpMove->m_bMirrorY);
    // Here 1146 disables the horizontal movement.
    BindCheck(IDC_MOVE_STOP_AT_TARGET, &lpMove->m_bNoMoveX);
    BindCheck(IDC_MOVE_NO_MOVE_Y, &lpMove->m_bNoMoveY);
    BindCheck(IDC_MOVE_KEEP_FACING, &lpMove->m_bKeepFacing);
}

// Reads the text in the edit as it stands, so rules and checks see a value before it is stored in
// the record. An id that was never bound gives 0.
int32_t cCmdMoveDlg::TypedValue(uint16_t nId)
{
    for (auto& group : m_vEditVal16)
        if (group.m_Ctrl.m_nId == nId) return group.m_Ctrl.TextToVal();
    return 0;
}

// Gives -1 before the window exists, when the kind has no such combo, and when no row is selected
// (CB_ERR is -1 too), so callers need only one test.
int32_t cCmdMoveDlg::ComboRow(uint16_t nId) const
{
    if (!m_hWnd || !GetDlgItem(m_hWnd, nId)) return -1;
    return static_cast<int32_t>(SendDlgItemMessageA(m_hWnd, nId, CB_GETCURSEL, 0, 0));
}

bool cCmdMoveDlg::IsChecked(uint16_t nId) const
{
    return m_hWnd && IsDlgButtonChecked(m_hWnd, nId) == BST_CHECKED;
}

// Safe to fill for every kind: a control the dialog lacks reads as row -1 or as unchecked. The
// rules therefore get the same structure whether or not a kind has direction or target controls.
MOVECTRLVALUES cCmdMoveDlg::ControlValues() const
{
    MOVECTRLVALUES v;
    v.nTimeMode = ComboRow(IDC_MOVE_TIME_MODE);
    v.bInertia = IsChecked(IDC_MOVE_INERTIA);
    v.bNoMoveAnime = IsChecked(IDC_MOVE_NO_ANIME);
    v.nDirMode = ComboRow(IDC_MOVE_DIR_MODE);
    v.nDir = ComboRow(IDC_MOVE_DIR);
    v.nTargetBase = ComboRow(IDC_MOVE_TARGET_BASE);
    v.bTargetX = IsChecked(IDC_MOVE_TARGET_X_ON);
    v.bTargetY = IsChecked(IDC_MOVE_TARGET_Y_ON);
    return v;
}

DECIMALFRACTION cCmdMoveDlg::TypedRatio()
{
    return TypedDistanceSpeedRatio(TypedValue(IDC_MOVE_DISTANCE), TypedValue(IDC_MOVE_SPEED), ComboRow(IDC_MOVE_UNIT));
}

void cCmdMoveDlg::KindRules(const MOVECTRLVALUES&, MOVECTRLSTATES&) {}

// The readings are taken once, before anything changes, so a box cleared by ApplyStates does not
// alter the values these rules saw. Both rule sets write into the same states and the window is
// touched only afterwards, which keeps a control from being switched back and forth between them.
void cCmdMoveDlg::UpdateKindControls()
{
    const MOVECTRLVALUES v = ControlValues();
    MOVECTRLSTATES s;
    KindRules(v, s);
    if (m_bSharedBlock) MoveSharedRules(v, s);
    ApplyStates(s);
    // The ratio means something only when both speed and distance are given, so its text is
    // refreshed in that mode alone.
    if (m_bSharedBlock && v.nTimeMode == MOVE_SPEED_DISTANCE) ShowDistanceSpeedRatio();
}

void cCmdMoveDlg::ApplyStates(const MOVECTRLSTATES& s)
{
    // Clearing looks only among the check boxes, so an id of another control type in sCleared has
    // no effect.
    for (uint16_t nId : s.sCleared)
        for (auto& group : m_vCheck8)
            if (group.m_Ctrl.m_nId == nId) group.m_Ctrl.SetCheck(0);
    for (const auto& e : s.mEnabled) {
        const uint16_t nId = e.first;
        // The vectors are tried in turn and the search stops at the first that holds the id. A
        // control type kept in another vector must be added here, or its ids end up in the error
        // report below.
        if (EnableCtrlIn(m_vEditVal16, nId, e.second) || EnableCtrlIn(m_vEditReal, nId, e.second) ||
            EnableCtrlIn(m_vCheck8, nId, e.second) || EnableCtrlIn(m_vCombo8, nId, e.second) ||
            EnableCtrlIn(m_vCombo16, nId, e.second) || EnableCtrlIn(m_vStatic, nId, e.second))
            continue;
        // A rule names a control the kind never bound: the kind's fault, reported as every
        // unbound id is.
        EnableCtrl(m_vStatic, nId, e.second);
    }
    // Showing and hiding covers statics only; edits, combos and checks are enabled or disabled
    // instead.
    for (const auto& e : s.mShown) ShowCtrl(m_vStatic, e.first, e.second ? 1 : 0);
}

// The text comes from the typed distance, the typed speed and the selected unit, the same three
// inputs TypedRatio uses for the check on OK, so the shown and the checked ratio agree.
void cCmdMoveDlg::ShowDistanceSpeedRatio()
{
    if (auto* lpGroup = FindCtrl(m_vStatic, IDC_MOVE_RATIO)) {
        const std::string str = DistanceSpeedRatioText(TypedValue(IDC_MOVE_DISTANCE), TypedValue(IDC_MOVE_SPEED),
                                                       ComboRow(IDC_MOVE_UNIT));
        lpGroup->m_Ctrl.SetText(str.c_str());
    }
}

// Passes at once for kinds without the shared block and for the other time modes, where the ratio
// plays no part. Otherwise the ratio is worked out again from the typed text; one of 0.05, for
// example, brings up the message and refuses the OK.
bool cCmdMoveDlg::CheckBeforeOk()
{
    if (!m_bSharedBlock || ComboRow(IDC_MOVE_TIME_MODE) != MOVE_SPEED_DISTANCE) return true;
    if (IsDistanceSpeedRatioValid(TypedRatio())) return true;
    ErrorBoxF("%s", kInvalidRatioMessage);
    return false;
}

cCmdGroundTurnMoveDlg::cCmdGroundTurnMoveDlg(cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList,
                                             HWND hOwnerCtrl)
    : cCmdMoveDlg(IDD_CMD_GROUND_TURN_MOVE, lpOwner, lpData, lpWndList, hOwnerCtrl, true)
{
    BindCommon();
}

cCmdAvoidOffscreenMoveDlg::cCmdAvoidOffscreenMoveDlg(cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList,
                                                     HWND hOwnerCtrl)
    : cCmdMoveDlg(IDD_CMD_AVOID_OFFSCREEN_MOVE, lpOwner, lpData, lpWndList, hOwnerCtrl, true)
{
    // The direction and the facing check belong to this kind alone, so they are bound here;
    // everything else comes with the shared block.
    cEdMove* lpMove = Move();
    if (!lpMove) return;
    BindCombo(IDC_MOVE_DIR, &lpMove->m_nDir, DirectionNames);
    BindCheck(IDC_MOVE_KEEP_FACING, &lpMove->m_bKeepFacing);
    BindCommon();
}

cCmdDisableMoveDlg::cCmdDisableMoveDlg(cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl)
    : cCmdMoveDlg(IDD_CMD_DISABLE_MOVE, lpOwner, lpData, lpWndList, hOwnerCtrl, false)
{
    // The false passed to the base makes BindCommon end after time, clone factor and parallel
    // flag, and also turns off the shared rules and the ratio check.
    BindCommon();
}

namespace {

// The dialog id is unused because each class passes its own resource id to the base. The new
// object belongs to the caller; OpenCmdDlg deletes it after the modal run.
template <class DLG>
cCmdDlg* MakeMoveDlg(uint16_t, cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl)
{
    return new DLG(lpOwner, lpData, lpWndList, hOwnerCtrl);
}

}  // namespace

// Must run before a picker opens: the picker enables its buttons by what is registered at that
// moment, and a kind missing here stays disabled. A new movement kind needs its line in this list.
void RegisterMoveCmdDlgs()
{
    RegisterCmdDlgClass(IDD_CMD_STRAIGHT_MOVE, MakeMoveDlg<cCmdStraightMoveDlg>);
    RegisterCmdDlgClass(IDD_CMD_GROUND_TURN_MOVE, MakeMoveDlg<cCmdGroundTurnMoveDlg>);
    RegisterCmdDlgClass(IDD_CMD_CIRCLE_MOVE, MakeMoveDlg<cCmdCircleMoveDlg>);
    RegisterCmdDlgClass(IDD_CMD_CHARGE_MOVE, MakeMoveDlg<cCmdChargeMoveDlg>);
    RegisterCmdDlgClass(IDD_CMD_HOMING_MOVE, MakeMoveDlg<cCmdHomingMoveDlg>);
    RegisterCmdDlgClass(IDD_CMD_AVOID_OFFSCREEN_MOVE, MakeMoveDlg<cCmdAvoidOffscreenMoveDlg>);
    RegisterCmdDlgClass(IDD_CMD_DISABLE_MOVE, MakeMoveDlg<cCmdDisableMoveDlg>);
}
