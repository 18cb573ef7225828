/*
 * Binds the controls of a dialog for one cEdSwordPos to its members: numbers with spin controls,
 * mirror check boxes and a direction combo. The constructor fills the groups from the element that
 * cElementDlg provides, and AttachAll connects them to the window's controls.
 */
#include "editor/settings/sword_pos_dlg.h"

#include "model/database/sword.h"

cSwordPosDlg::cSwordPosDlg(uint16_t nResourceId, cWnd* lpOwner, int32_t nKind, cWndList* lpWndList,
                           cCtrl* lpOwnerCtrl, int32_t bCenter)
    : cElementDlg(nResourceId, lpOwner, nKind, lpWndList, lpOwnerCtrl, bCenter)
{
    // Without an element there is nothing to bind, so the groups stay empty and AttachAll has none
    // to attach.
    if (!m_lpElement) return;
    // The controls show the position as stored, the mirror flags too; only "OK" writes them back.
    cEdSwordPos& pos = *m_lpElement;
    // Each row holds an id, its variable, the lowest and highest value and the spin's id. Source
    // coordinates count from 0 and so end one below the size limits: 639 against a width of 640,
    // 479 against a height of 480.
    struct {
        uint16_t nId;
        int32_t* lpVar;
        int32_t nMin, nMax;
        uint16_t nSpin;
    } const values[] = {
        {IDC_SWORD_POS_X, &pos.m_nX, -320, 320, IDC_SWORD_POS_X_SPIN},
        {IDC_SWORD_POS_Y, &pos.m_nY, -240, 240, IDC_SWORD_POS_Y_SPIN},
        {IDC_SWORD_POS_SRC_X, &pos.m_nSrcX, 0, 639, IDC_SWORD_POS_SRC_X_SPIN},
        {IDC_SWORD_POS_SRC_Y, &pos.m_nSrcY, 0, 479, IDC_SWORD_POS_SRC_Y_SPIN},
        {IDC_SWORD_POS_WIDTH, &pos.m_nWidth, 0, 640, IDC_SWORD_POS_WIDTH_SPIN},
        {IDC_SWORD_POS_HEIGHT, &pos.m_nHeight, 0, 480, IDC_SWORD_POS_HEIGHT_SPIN},
        {IDC_SWORD_POS_TIME, &pos.m_nTime, 0, 999, IDC_SWORD_POS_TIME_SPIN},
    };
    for (const auto& v : values) AddCtrlGroup(m_vEditVal).Set(v.nId, v.lpVar, v.nMin, v.nMax, v.nSpin, 1);
    AddCtrlGroup(m_vCheck).Set(IDC_SWORD_POS_MIRROR_X, &pos.m_bMirrorX);
    AddCtrlGroup(m_vCheck).Set(IDC_SWORD_POS_MIRROR_Y, &pos.m_bMirrorY);
    AddCtrlGroup(m_vCombo).Set(IDC_SWORD_POS_DIRECTION, &pos.m_nDirection, g_lpSwordDirectionName, SWORD_FRONT);
}

void cSwordPosDlg::AttachAll()
{
    AttachCtrls(this, m_vEditVal);
    AttachCtrls(this, m_vCheck);
    AttachCtrls(this, m_vCombo);
}
