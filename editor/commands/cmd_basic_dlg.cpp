/*
 * Ties the fields and parameters of a wait, facing or jump command to the controls of its dialog.
 * The base constructor has already sized the parameter list when a constructor here binds
 * addresses into it. Defaults for a new command are written last, still before OnInit fills the
 * controls from the bound values.
 */
#include "editor/commands/cmd_basic_dlg.h"

#include "editor/commands/cmd_basic_rules.h"
#include "editor/commands/cmd_picker.h"
#include "model/flow/move.h"
#include "model/flow/param_layout.h"

// ---- ウエイト ----

cCmdWaitDlg::cCmdWaitDlg(cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl)
    : cDlgOf(IDD_CMD_WAIT, lpOwner, 1, lpData, lpWndList, hOwnerCtrl, 1)
{
    cEdCommand* lpCmd = Command();
    if (!lpCmd) return;
    BindTime();
    BindTimePerClone();
    BindParallel();
    if (IsNew()) SetNewWaitDefaults(*lpCmd);
}

// ---- 向き変更 ----

cCmdDirectionDlg::cCmdDirectionDlg(cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl)
    : cDlgOf(IDD_CMD_DIRECTION, lpOwner, 1, lpData, lpWndList, hOwnerCtrl, 1)
{
    cEdCommand* lpCmd = Command();
    // A command with too few parameters has no facing to bind, so the dialog is left without bound
    // controls.
    if (!lpCmd || lpCmd->m_ParamList.Count() <= PARAM_DIRECTION_FACING) return;
    BindTime();
    BindTimePerClone();
    BindParallel();
    m_vCombo32.resize(1);
    // The combo is given the address of the list element, so the parameter list must not be
    // resized while the dialog exists.
    m_vCombo32[0].m_Data.Set(IDC_DIRECTION_FACING, &lpCmd->m_ParamList[PARAM_DIRECTION_FACING], FacingNames, 0);
    BindAnime();
    BindSound();
    if (IsNew()) SetNewDirectionDefaults(*lpCmd);
}

// ---- ジャンプ ----

cCmdJumpDlg::cCmdJumpDlg(cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl)
    : cDlgOf(IDD_CMD_JUMP, lpOwner, 1, lpData, lpWndList, hOwnerCtrl, 1)
{
    cEdCommand* lpCmd = Command();
    if (!lpCmd || lpCmd->m_ParamList.Count() <= PARAM_JUMP_MIN_HEIGHT) return;
    m_vCombo32.resize(1);
    m_vCombo32[0].m_Data.Set(IDC_JUMP_TYPE, &lpCmd->m_ParamList[PARAM_JUMP_TYPE], JumpTypeNames, 0);
    m_vEditVal32.resize(JUMP_EDIT_ROWS);
    for (int32_t i = 0; i < JUMP_EDIT_ROWS; i++) {
        const JUMPEDITROW& row = JumpEditRows[i];
        m_vEditVal32[i].m_Data.Set(row.nEditId, &lpCmd->m_ParamList[row.nParam], row.nMin, row.nMax, row.nSpinId, 1);
    }
    BindAnime();
    BindSound();
    BindSoundOnScreen();
    if (IsNew()) SetNewJumpDefaults(*lpCmd);
}

// Runs once the controls are filled and again after a bound control changes. It reads the type
// from the combo, not from the parameter, which keeps its old value until OK. With type 0 only the
// greatest height stays enabled; with JUMP_TYPE_BY_SPEED all four edits are.
void cCmdJumpDlg::UpdateKindControls()
{
    const auto* lpType = FindCtrl(m_vCombo32, IDC_JUMP_TYPE);
    if (!lpType) return;
    const int32_t nType = lpType->m_Ctrl.GetCurData();
    for (const JUMPEDITROW& row : JumpEditRows)
        EnableCtrl(m_vEditVal32, row.nEditId, IsJumpCtrlEnabled(nType, row.nEditId) ? 1 : 0);
}

// ---- registration ----

namespace {

// Gives each dialog class the one function signature the opener table takes. The resource id goes
// unused because each class passes its own to the base.
template <class DLG>
cCmdDlg* MakeBasicDlg(uint16_t, cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl)
{
    return new DLG(lpOwner, lpData, lpWndList, hOwnerCtrl);
}

}  // namespace

void RegisterBasicCmdDlgs()
{
    RegisterCmdDlgClass(IDD_CMD_WAIT, MakeBasicDlg<cCmdWaitDlg>);
    RegisterCmdDlgClass(IDD_CMD_DIRECTION, MakeBasicDlg<cCmdDirectionDlg>);
    RegisterCmdDlgClass(IDD_CMD_JUMP, MakeBasicDlg<cCmdJumpDlg>);
}
