#include "editor/controls/ctrl_list.h"

const char* const kCtrlListProp = "CTRL_LIST_CLASS";

static_assert(LISTMSG_SETREDRAW == WM_SETREDRAW && LISTMSG_ADDSTRING == LB_ADDSTRING &&
                  LISTMSG_RESETCONTENT == LB_RESETCONTENT && LISTMSG_SETSEL == LB_SETSEL &&
                  LISTMSG_SETCURSEL == LB_SETCURSEL && LISTMSG_GETSEL == LB_GETSEL &&
                  LISTMSG_GETCURSEL == LB_GETCURSEL && LISTMSG_GETTEXT == LB_GETTEXT &&
                  LISTMSG_GETTEXTLEN == LB_GETTEXTLEN && LISTMSG_GETCOUNT == LB_GETCOUNT &&
                  LISTMSG_GETTOPINDEX == LB_GETTOPINDEX && LISTMSG_SETTOPINDEX == LB_SETTOPINDEX &&
                  LISTMSG_SETANCHORINDEX == LB_SETANCHORINDEX && LISTMSG_GETANCHORINDEX == LB_GETANCHORINDEX &&
                  LISTMSG_SETCARETINDEX == LB_SETCARETINDEX && LISTMSG_GETCARETINDEX == LB_GETCARETINDEX &&
                  LISTBOX_ERR == LB_ERR,
              "the list box messages carry the platform's values");

cCtrlListBase& cCtrlListBase::operator=(const cCtrlListBase& src)
{
    cCtrl::operator=(src);
    cListSel::operator=(src);
    return *this;
}

cCtrlListBase::~cCtrlListBase()
{
    if (m_hWnd && m_lpSavedProc && IsWindow(m_hWnd) && GetPropA(m_hWnd, kCtrlListProp) == this) {
        SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_lpSavedProc));
        RemovePropA(m_hWnd, kCtrlListProp);
    }
}

intptr_t cCtrlListBase::SendBox(uint32_t nMsg, uintptr_t wParam, intptr_t lParam)
{
    if (!m_hWnd) return LISTBOX_ERR;
    return static_cast<intptr_t>(SendMessageA(m_hWnd, nMsg, static_cast<WPARAM>(wParam), static_cast<LPARAM>(lParam)));
}

void cCtrlListBase::AttachBox(cDlg* lpOwner, uint16_t nId)
{
    cCtrl::Attach(lpOwner, nId);
    RemoveStyle(LBS_SORT);
    if (m_hWnd && !m_lpSavedProc) {
        SetPropA(m_hWnd, kCtrlListProp, this);
        m_lpSavedProc = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(m_hWnd, GWLP_WNDPROC));
        SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ListProc));
    }
}

LRESULT CALLBACK cCtrlListBase::ListProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    auto* lpList = static_cast<cCtrlListBase*>(GetPropA(hWnd, kCtrlListProp));
    if (!lpList || !lpList->m_lpSavedProc) return DefWindowProcA(hWnd, nMsg, wParam, lParam);
    const WNDPROC lpSaved = lpList->m_lpSavedProc;
    if (nMsg == WM_DESTROY) {
        SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(lpSaved));
        RemovePropA(hWnd, kCtrlListProp);
    } else if (nMsg == WM_VSCROLL) {
        lpList->m_nTopIndex = static_cast<int32_t>(SendMessageA(hWnd, LB_GETTOPINDEX, 0, 0));
    }
    return CallWindowProcA(lpSaved, hWnd, nMsg, wParam, lParam);
}
