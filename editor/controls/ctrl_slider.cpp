/*
 * Keeps three holders of one value in step: the bound variable, the trackbar and the partner edit.
 * Attach and Update push the variable outwards through SetPos, OnScroll carries the thumb to the
 * partner, and only Read writes the variable.
 */
#include "editor/controls/ctrl_slider.h"

#include <commctrl.h>

void cCtrlSlider::Attach(cDlg* lpOwner, const SLIDERDATA& data)
{
    cCtrl::Attach(lpOwner, data.nId);
    m_lpVar = data.lpVar;
    m_Min = data.nMin;
    m_Max = data.nMax;
    m_nPage = data.nPage;
    m_nLine = data.nLine;
    const int32_t nValue = m_lpVar ? *m_lpVar : 0;
    if (m_hWnd) {
        // The range goes in before the position, because a trackbar clamps a new position to the
        // range it has at that moment.
        SendMessageA(m_hWnd, TBM_SETRANGE, TRUE, MAKELPARAM(static_cast<WORD>(m_Min), static_cast<WORD>(m_Max)));
        SendMessageA(m_hWnd, TBM_SETPAGESIZE, 0, static_cast<LPARAM>(m_nPage));
        SendMessageA(m_hWnd, TBM_SETLINESIZE, 0, static_cast<LPARAM>(m_nLine));
        SendMessageA(m_hWnd, TBM_SETPOS, TRUE, static_cast<LPARAM>(nValue));
    }
    if (data.nEditId) {
        EDITVALDATA<int32_t> edit;
        edit.Set(data.nEditId, m_lpVar, m_Min, m_Max, 0, 1);
        m_Edit.Attach(lpOwner, edit);
        m_Edit.SetVal(nValue);
    }
    SetPos(nValue);
}

void cCtrlSlider::SetPos(int32_t nPos)
{
    if (m_hWnd) SendMessageA(m_hWnd, TBM_SETPOS, TRUE, static_cast<LPARAM>(nPos));
    m_Edit.SetVal(nPos);
}

int32_t cCtrlSlider::GetPos() const
{
    return m_hWnd ? static_cast<int32_t>(SendMessageA(m_hWnd, TBM_GETPOS, 0, 0)) : 0;
}

void cCtrlSlider::Update()
{
    if (m_lpVar) SetPos(*m_lpVar);
}

void cCtrlSlider::Read()
{
    // Without a window GetPos yields 0, so the window test keeps that 0 out of the variable.
    if (m_lpVar && m_hWnd) *m_lpVar = GetPos();
}

void cCtrlSlider::Enable(int32_t bEnable)
{
    if (m_hWnd) EnableWindow(m_hWnd, bEnable ? TRUE : FALSE);
    m_Edit.Enable(bEnable);
}

LRESULT cCtrlSlider::OnScroll(WPARAM wParam, LPARAM lParam)
{
    // The null test matters: a window's own scroll bar sends a null lParam, which would equal a
    // null m_hWnd.
    if (m_hWnd && reinterpret_cast<HWND>(lParam) == m_hWnd) m_Edit.SetVal(GetPos());
    return 0;
}
