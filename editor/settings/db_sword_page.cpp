/*
 * Binds the sword type's controls and its nested position list to the one edit copy, m_Edit. After
 * the base writes m_Edit into the controls, OnEditLoaded refills the position rows. Path edits
 * return to the caret record through the base's read-back, position edits through BufferToSel
 * here.
 */
#include "editor/settings/db_sword_page.h"

#include "editor/settings/db_file_choice.h"
#include "model/database/database.h"

cSwordTypePage::cSwordTypePage(cWnd* lpOwner, cWndList* lpWndList)
    : cDbRecordPage<cEdSwordType>(DB_SWORD_TYPE, g_EdDatabase.m_vSwordType, lpOwner, lpWndList)
{
    AddCtrlGroup(m_vEditText).Set(IDC_DB_NAME, &m_Edit.m_strName, 12, 0);
    AddCtrlGroup(m_vEditText).Set(IDC_SWORD_TYPE_PATH_L, &m_Edit.m_strPathL, DB_PATH_BYTES, 0);
    AddCtrlGroup(m_vEditText).Set(IDC_SWORD_TYPE_PATH_R, &m_Edit.m_strPathR, DB_PATH_BYTES, 0);
    AddCtrlGroup(m_vCheck).Set(IDC_DB_NAME_IS_FILE, &m_Edit.m_bNameIsFile);
    // Binding the browse buttons makes their clicks count as control notifications, so the base
    // reads the newly chosen path back into m_Edit.
    SetCtrlId(AddCtrlGroup(m_vButton), IDC_SWORD_TYPE_BROWSE_L);
    SetCtrlId(AddCtrlGroup(m_vButton), IDC_SWORD_TYPE_BROWSE_R);
    // The name follows the left-facing bitmap only.
    m_nNamePathId = IDC_SWORD_TYPE_PATH_L;
    SetSwordPosListData(m_Positions.Data(), &m_Edit.m_vPos);
    m_Positions.m_Ids = {IDC_SWORD_POS_INSERT, IDC_SWORD_POS_EDIT, IDC_SWORD_POS_DELETE, IDD_SWORD_POS};
}

void cSwordTypePage::AttachPageCtrls() { m_Positions.Attach(this); }

void cSwordTypePage::OnEditLoaded() { m_Positions.Reload(); }

bool cSwordTypePage::OnPageCommand(uint16_t nId, uint16_t nCode)
{
    if (nCode == BN_CLICKED && (nId == IDC_SWORD_TYPE_BROWSE_L || nId == IDC_SWORD_TYPE_BROWSE_R)) {
        const uint16_t nBox = nId == IDC_SWORD_TYPE_BROWSE_L ? IDC_SWORD_TYPE_PATH_L : IDC_SWORD_TYPE_PATH_R;
        if (auto* lpPath = FindCtrl(m_vEditText, nBox)) ChooseFileInto(m_Info.nTab, lpPath->m_Ctrl);
        return true;
    }
    const uint32_t nCommand = MAKEWPARAM(nId, nCode);
    // The base's read-back runs only for bound controls, so a changed position vector is copied
    // into the caret record here.
    if (m_Positions.OnCommand(nId, nCode, nCommand, m_lpWndList) == DBSUB_CHANGED) List().BufferToSel();
    return true;
}
