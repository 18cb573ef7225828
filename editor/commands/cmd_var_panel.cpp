/*
 * Fills the two variable name lists, ties them to the dialog's combo boxes and turns a click on a
 * rename button into a RenameVariable call for the row chosen beside it. Bind has to run first,
 * since OnCommand finds the controls by ID in the groups that Bind adds to.
 */
#include "editor/commands/cmd_var_panel.h"

#include "base/ctrl_group.h"
#include "editor/commands/cmd_dlg.h"
#include "editor/controls/var_rename.h"

void cCmdVarPanel::Bind(cCmdDlg& dlg)
{
    MakeVarNameRows(m_vCommonVars, VAR_SCOPE_COMMON);
    MakeVarNameRows(m_vStageVars, VAR_SCOPE_STAGE);
    AddCtrlGroup(dlg.m_vCombo16).Set(m_Ids.nCommonCombo, &m_nCommonVar, &m_vCommonVars, 1);
    AddCtrlGroup(dlg.m_vCombo16).Set(m_Ids.nStageCombo, &m_nStageVar, &m_vStageVars, 1);
    SetCtrlId(AddCtrlGroup(dlg.m_vButton), m_Ids.nCommonRename);
    SetCtrlId(AddCtrlGroup(dlg.m_vButton), m_Ids.nStageRename);
}

bool cCmdVarPanel::OnCommand(cCmdDlg& dlg, WPARAM wParam)
{
    const uint16_t nId = LOWORD(wParam);
    if (HIWORD(wParam) != BN_CLICKED || (nId != m_Ids.nCommonRename && nId != m_Ids.nStageRename)) return false;
    if (!dlg.m_bInitialized || !dlg.m_hWnd) return true;
    const bool bCommon = nId == m_Ids.nCommonRename;
    auto* lpCombo = FindCtrlOrNull(dlg.m_vCombo16, bCommon ? m_Ids.nCommonCombo : m_Ids.nStageCombo);
    auto* lpButton = FindCtrlOrNull(dlg.m_vButton, nId);
    // No row chosen reads as variable 0: nothing to rename.
    const int32_t nVar = lpCombo ? lpCombo->m_Ctrl.GetCurData() : 0;
    // Either lookup can fail, and the missing control is then passed as null; without the combo
    // the variable number is 0 as well.
    RenameVariable(&dlg, lpButton ? &lpButton->m_Ctrl : nullptr, bCommon ? VAR_SCOPE_COMMON : VAR_SCOPE_STAGE, nVar, true,
                   bCommon ? m_vCommonVars : m_vStageVars, lpCombo ? &lpCombo->m_Ctrl : nullptr);
    return true;
}
