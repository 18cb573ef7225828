/*
 * Renames one variable in the stage's list or the common one: asks for the name, stores it, marks
 * the stage as modified or saves the common list, then rebuilds the name rows and the combo box
 * from the changed list. RenameVariable finds the list through VarNameList and refreshes through
 * MakeVarNameRows.
 */
#include "editor/controls/var_rename.h"

#include "base/log/msgbox.h"
#include "base/name_list.h"
#include "base/platform.h"
#include "base/ui/dlg.h"
#include "editor/shell/input_string_dlg.h"
#include "model/database/gval_info.h"
#include "model/record/newer_file.h"
#include "model/editor/stage_edit_state.h"
#include "model/record/record_list.h"
#include "model/stage/stage.h"

namespace {

const char kCaption[] = "変数名の入力";
enum { VAR_NAME_CHARS = 12 };

}  // namespace

cVector<cEdGValInfo>& VarNameList(int32_t nScope)
{
    // Any scope other than VAR_SCOPE_STAGE means the common list.
    return nScope == VAR_SCOPE_STAGE ? g_EdStage.m_vGValInfo : g_GValInfo;
}

void MakeVarNameRows(std::vector<std::string>& vNames, int32_t nScope)
{
    MakeNameList(vNames, VarNameList(nScope));
}

bool RenameVariable(cDlg* lpDlg, const cCtrl* lpButton, int32_t nScope, int32_t nVar, bool bSaveCommon,
                    std::vector<std::string>& vNames, cCtrlCombo<int16_t>* lpCombo)
{
    cVector<cEdGValInfo>& vList = VarNameList(nScope);
    // Entry 0 cannot be renamed either.
    if (nVar <= 0 || nVar >= vList.Count()) {
        g_Platform.pfnBeep();
        return false;
    }
    // The dialog edits a copy, so a result other than 1 leaves the list untouched.
    std::string strName = vList[nVar].m_strName;
    cWndList* lpWndList = lpDlg ? lpDlg->m_lpWndList : nullptr;
    int nResult = 0;
    if (lpButton)
        nResult = InputString(lpDlg, lpWndList, &strName, VAR_NAME_CHARS, 1, kCaption, *lpButton, 0);
    else
        nResult = InputString(lpDlg, lpWndList, &strName, VAR_NAME_CHARS, 1, kCaption, lpDlg ? lpDlg->m_nPosX : 0,
                              lpDlg ? lpDlg->m_nPosY : 0);
    if (nResult != 1) return false;
    vList[nVar].m_strName = strName;
    if (nScope == VAR_SCOPE_STAGE) {
        // Stored with the stage: without the flag nothing would ask to save it.
        g_StageEditState.m_bStageModified = 1;
    } else if (bSaveCommon && SaveProjectList(vList, g_lpGValInfoPath) == PROJECT_SAVE_FAILED) {
        // A failed save does not undo the rename: the new name stays in memory and the function
        // still returns true.
        ErrorBoxF("%s に書き込めませんでした。", g_lpGValInfoPath);
    }
    // Must follow the store, and precede SetStrings, or the combo box would show the old name.
    MakeVarNameRows(vNames, nScope);
    if (lpCombo) lpCombo->SetStrings(vNames);
    return true;
}
