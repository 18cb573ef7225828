/*
 * Binds the controls of the effect page to the record copy m_Edit and gives the frames inside that
 * copy to a sub-list with its own dialog. The constructor registers controls and data,
 * AttachPageCtrls ties the number boxes and the frame list to the window, and OnEditLoaded refills
 * the frame rows for a newly loaded record.
 */
#include "editor/settings/db_effect_page.h"

#include "editor/settings/db_file_choice.h"
#include "model/database/database.h"

cEffectPage::cEffectPage(cWnd* lpOwner, cWndList* lpWndList)
    : cDbRecordPage<cEdEffect>(DB_EFFECT, g_EdDatabase.m_vEffect, lpOwner, lpWndList)
{
    AddCtrlGroup(m_vEditText).Set(IDC_DB_NAME, &m_Edit.m_strName, 12, 0);
    AddCtrlGroup(m_vEditText).Set(IDC_DB_PATH, &m_Edit.m_strPath, DB_PATH_BYTES, 0);
    AddCtrlGroup(m_vCheck).Set(IDC_DB_NAME_IS_FILE, &m_Edit.m_bNameIsFile);
    AddCtrlGroup(m_vCheck).Set(IDC_EFFECT_ALLOW_GIANT, &m_Edit.m_bAllowGiant);
    SetCtrlId(AddCtrlGroup(m_vButton), IDC_DB_BROWSE);
    AddCtrlGroup(m_vEditVal).Set(IDC_EFFECT_WIDTH, &m_Edit.m_nWidth, 1, 640, IDC_EFFECT_WIDTH_SPIN, 1);
    AddCtrlGroup(m_vEditVal).Set(IDC_EFFECT_HEIGHT, &m_Edit.m_nHeight, 1, 480, IDC_EFFECT_HEIGHT_SPIN, 1);
    // The pointer leads into m_Edit, so the list follows whichever record is loaded there without
    // being bound again.
    SetEffectFrameListData(m_Frames.Data(), &m_Edit.m_vFrame);
    m_Frames.m_Ids = {IDC_EFFECT_FRAME_INSERT, IDC_EFFECT_FRAME_EDIT, IDC_EFFECT_FRAME_DELETE, IDD_EFFECT_FRAME};
}

void cEffectPage::AttachPageCtrls()
{
    AttachCtrls(this, m_vEditVal);
    m_Frames.Attach(this);
}

void cEffectPage::OnEditLoaded() { m_Frames.Reload(); }

bool cEffectPage::OnPageCommand(uint16_t nId, uint16_t nCode)
{
    if (nCode == BN_CLICKED && nId == IDC_DB_BROWSE) {
        if (auto* lpPath = FindCtrl(m_vEditText, IDC_DB_PATH)) ChooseFileInto(m_Info.nTab, lpPath->m_Ctrl);
        return true;
    }
    const uint32_t nCommand = MAKEWPARAM(nId, nCode);
    // The sub-list works on the frames in m_Edit, so a change it reports still has to be passed on
    // to the record list.
    if (m_Frames.OnCommand(nId, nCode, nCommand, m_lpWndList) == DBSUB_CHANGED) List().BufferToSel();
    return true;
}
