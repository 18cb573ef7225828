// The small element dialogs of the database pages' nested lists (a sword position, an effect
// frame): the element being edited comes from the owner page, which must be a cElementSource of
// its type; the controls show it as stored and only "OK" (1000) writes them back; "ｷｬﾝｾﾙ" (1001)
// and the close box end with 0. Without an element the dialog ends before it shows.
#pragma once
#include "base/ui/dlg_of.h"

// What the dialog's owner gives it: the element at the current row of its nested list, inside the
// owner's edit copy of the record; null when there is none.
template <class T>
class cElementSource {
public:
    virtual ~cElementSource() = default;
    virtual T* EditedElement() = 0;
};

// T: the element; D: the dialog class deriving from this one.
template <class T, class D>
class cElementDlg : public cDlgOf<D> {
public:
    enum { IDC_ELEMENT_OK = 1000, IDC_ELEMENT_CANCEL = 1001 };

    // The plain form of the record lists' element dialogs.
    cElementDlg(uint16_t nResourceId, cWnd* lpOwner, int32_t nKind, cWndList* lpWndList, cCtrl* lpOwnerCtrl,
                int32_t bCenter)
        : cDlgOf<D>(lpOwnerCtrl, bCenter, nResourceId, lpOwner, nKind, lpWndList), m_lpElement(ElementOf(lpOwner))
    {
    }

    void OnInit(WPARAM wParam, LPARAM lParam) override
    {
        cDlg::OnInit(wParam, lParam);
        if (!m_lpElement) {
            // Nothing to edit: the dialog ends before it shows, confirming nothing.
            this->Close(0);
            return;
        }
        AttachAll();
        this->UpdateControls();
        this->m_bInitialized = 1;
    }
    void OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        cDlg::OnCommand(wParam, lParam);
        switch (LOWORD(wParam)) {
        case IDC_ELEMENT_OK:
            if (!this->m_bInitialized) return;
            this->ReadControls();
            this->Close(IDOK);
            return;
        case IDC_ELEMENT_CANCEL:
            this->Close(0);
            return;
        }
    }
    LRESULT OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) override
    {
        const LRESULT nResult = this->DlgProc(hWnd, nMsg, wParam, lParam);
        if (nMsg == WM_CLOSE) {
            this->Close(0);
            return 1;
        }
        return nResult;
    }

protected:
    // Attaches the dialog's control groups to their controls.
    virtual void AttachAll() = 0;

    T* const m_lpElement;

private:
    static T* ElementOf(cWnd* lpOwner)
    {
        cElementSource<T>* lpSource = dynamic_cast<cElementSource<T>*>(lpOwner);
        return lpSource ? lpSource->EditedElement() : nullptr;
    }
};
