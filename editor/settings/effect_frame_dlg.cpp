/*
 * Binds two number boxes directly to the owner's frame, which changes when OK makes the base read
 * the controls.
 */
#include "editor/settings/effect_frame_dlg.h"

#include "model/database/effect.h"

cEffectFrameDlg::cEffectFrameDlg(uint16_t nResourceId, cWnd* lpOwner, int32_t nKind, cWndList* lpWndList,
                                 cCtrl* lpOwnerCtrl, int32_t bCenter)
    : cElementDlg(nResourceId, lpOwner, nKind, lpWndList, lpOwnerCtrl, bCenter)
{
    // Without a frame there are no fields to bind; the base's OnInit then closes the dialog before
    // AttachAll.
    if (!m_lpElement) return;
    AddCtrlGroup(m_vEditVal).Set(IDC_EFFECT_FRAME_CELL, &m_lpElement->m_nFrame, 0, 640, IDC_EFFECT_FRAME_CELL_SPIN, 1);
    AddCtrlGroup(m_vEditVal).Set(IDC_EFFECT_FRAME_TIME, &m_lpElement->m_nTime, 0, 999, IDC_EFFECT_FRAME_TIME_SPIN, 1);
}

void cEffectFrameDlg::AttachAll() { AttachCtrls(this, m_vEditVal); }
