#include "editor/settings/db_chara_sp_page.h"

#include "base/log/msgbox.h"
#include "editor/settings/db_file_choice.h"
#include "editor/shell/chip_surfaces.h"
#include "model/database/database.h"

cBmpCharaExcPage::cBmpCharaExcPage(cWnd* lpOwner, cWndList* lpWndList)
    : cDbRecordPage<cEdBmp_CharaExc>(DB_BMP_CHARA_EXC, g_EdDatabase.m_vBmp_CharaExc, lpOwner, lpWndList)
{
    AddCtrlGroup(m_vEditText).Set(IDC_DB_NAME, &m_Edit.m_strName, 12, 0);
    AddCtrlGroup(m_vEditText).Set(IDC_DB_PATH, &m_Edit.m_strPath, DB_PATH_BYTES, 0);
    AddCtrlGroup(m_vCheck).Set(IDC_DB_NAME_IS_FILE, &m_Edit.m_bNameIsFile);
    AddCtrlGroup(m_vCheck).Set(IDC_CHARA_SP_GIANT, &m_Edit.m_bGiant);
    SetCtrlId(AddCtrlGroup(m_vButton), IDC_DB_BROWSE);
    AddCtrlGroup(m_vCombo).Set(IDC_CHARA_SP_GIANT_SIZE, &m_Edit.m_nGiantSize, g_lpGiantSizeName,
                               cEdBmp_CharaExc::GIANT_SIZE_MIN);
}

void cBmpCharaExcPage::AttachPageCtrls() { AttachCtrls(this, m_vCombo); }

bool cBmpCharaExcPage::OnPageCommand(uint16_t nId, uint16_t nCode)
{
    if (nId == IDC_DB_BROWSE && nCode == BN_CLICKED) {
        if (auto* lpPath = FindCtrl(m_vEditText, IDC_DB_PATH)) ChooseFileInto(m_Info.nTab, lpPath->m_Ctrl);
    }
    return true;
}

void cBmpCharaExcPage::ApplyRules()
{
    ApplyNameRule();
    // The size keeps its row while disabled, so that it is read back unchanged.
    auto* lpGiant = FindCtrl(m_vCheck, IDC_CHARA_SP_GIANT);
    auto* lpSize = FindCtrl(m_vCombo, IDC_CHARA_SP_GIANT_SIZE);
    if (lpGiant && lpSize) lpSize->m_Ctrl.Enable(lpGiant->m_Ctrl.GetCheck() == BST_CHECKED ? 1 : 0);
}

void cBmpCharaExcPage::OnWrittenBack()
{
    // The loader names the file it could not read; the list keeps the path and is saved all the same.
    if (!LoadCharaExcBitmaps(g_vCharaExcSurface, m_vDb)) ErrorBoxF("%s", "キャラの専用bmpの生成に失敗しました！");
}
