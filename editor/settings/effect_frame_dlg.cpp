#include "editor/settings/effect_frame_dlg.h"

#include "model/database/effect.h"

cEffectFrameDlg* cEffectFrameDlg::s_lpInstance = nullptr;

namespace {

cEdEffectFrame* FrameOfOwner(cWnd* lpOwner)
{
    cEffectFrameSource* lpSource = dynamic_cast<cEffectFrameSource*>(lpOwner);
    return lpSource ? lpSource->EditedEffectFrame() : nullptr;
}

}  // namespace

cEffectFrameDlg::cEffectFrameDlg(uint16_t nResourceId, cWnd* lpOwner, int32_t nKind, cWndList* lpWndList,
                                 cCtrl* lpOwnerCtrl, int32_t bCenter)
    : cDlg(lpOwnerCtrl, bCenter, nResourceId, lpOwner, nKind, lpWndList), m_lpFrame(FrameOfOwner(lpOwner))
{
    s_lpInstance = this;
    m_lpWndProc = reinterpret_cast<void*>(&cEffectFrameDlg::StaticDlgProc);
    if (!m_lpFrame) return;
    AddCtrlGroup(m_vEditVal).Set(IDC_EFFECT_FRAME_CELL, &m_lpFrame->m_nFrame, 0, 640, IDC_EFFECT_FRAME_CELL_SPIN, 1);
    AddCtrlGroup(m_vEditVal).Set(IDC_EFFECT_FRAME_TIME, &m_lpFrame->m_nTime, 0, 999, IDC_EFFECT_FRAME_TIME_SPIN, 1);
}

cEffectFrameDlg::~cEffectFrameDlg()
{
    if (s_lpInstance == this) s_lpInstance = nullptr;
}

INT_PTR CALLBACK cEffectFrameDlg::StaticDlgProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    return Dispatch(s_lpInstance, hWnd, nMsg, wParam, lParam);
}

void cEffectFrameDlg::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnInit(wParam, lParam);
    if (!m_lpFrame) {
        // Nothing to edit: the dialog ends before it shows, confirming nothing.
        Close(0);
        return;
    }
    AttachCtrls(this, m_vEditVal);
    UpdateControls();
    m_bInitialized = 1;
}

void cEffectFrameDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnCommand(wParam, lParam);
    switch (LOWORD(wParam)) {
    case IDC_EFFECT_FRAME_OK:
        if (!m_bInitialized) return;
        ReadControls();
        Close(IDOK);
        return;
    case IDC_EFFECT_FRAME_CANCEL:
        Close(0);
        return;
    }
}

LRESULT cEffectFrameDlg::OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT nResult = DlgProc(hWnd, nMsg, wParam, lParam);
    if (nMsg == WM_CLOSE) {
        Close(0);
        return 1;
    }
    return nResult;
}
