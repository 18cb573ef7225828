// The owner page of the element dialogs' tests: a record list over a working vector on a modeless
// dialog of the test's own template. A test fills the list's descriptor, creates the page and
// runs the dialog through the list.
#pragma once
#include "base/containers.h"
#include "base/ui/dlg.h"
#include "editor/controls/ctrl_groups.h"

template <class T>
class cListHost : public cDlg {
public:
    cVector<T> m_vWork;
    cCtrlListGroup<T> m_List;

    cListHost(uint16_t nTemplate, cWndList* lpList) : cDlg(nTemplate, nullptr, WNDKIND_MODELESS, lpList) {}
    void OnInit(WPARAM wParam, LPARAM lParam) override
    {
        cDlg::OnInit(wParam, lParam);
        AttachList(this, m_List);
        m_bInitialized = 1;
    }
    LRESULT OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) override
    {
        return DlgProc(hWnd, nMsg, wParam, lParam);
    }
    cCtrlList<T>& List() { return m_List.m_Ctrl; }
};
