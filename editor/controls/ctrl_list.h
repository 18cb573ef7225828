// The record list control: a dialog's list box bound to a vector of records of type T, with the
// selection, edit buffer and editing operations of cListOps (list_ops.h) working on the real list
// box. cCtrlListBase holds everything that does not depend on T: the list box window, the window
// procedure installed on it and the row and selection part, whose operations are virtual so that
// key, accelerator and popup-menu handling can be written once on the base.
#pragma once
#include "base/ui/ctrl.h"
#include "editor/controls/list_dlg_ops.h"
#include "editor/controls/list_ops.h"

#include <windows.h>

#include <cstdint>

class cCtrlListBase : public cCtrl, public cListSel {
public:
    cCtrlListBase() { m_nType = CTRL_LIST; }
    cCtrlListBase(const cCtrlListBase&) = default;
    cCtrlListBase& operator=(const cCtrlListBase& src);
    // A list box that still runs this object's procedure gets its own back.
    ~cCtrlListBase() override;

    intptr_t SendBox(uint32_t nMsg, uintptr_t wParam, intptr_t lParam) override;

    void Redraw() override { cListSel::Redraw(); }
    void OnKillFocus() override { cListSel::OnKillFocus(); }

    // The procedure of every list box of a list: on WM_DESTROY it puts the saved procedure back and
    // removes the window property, on WM_VSCROLL it notes the top row before the box scrolls; every
    // message then goes to the saved procedure.
    static LRESULT CALLBACK ListProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);

protected:
    // Binds to the owner's list box, takes the sort style away so that rows keep element order,
    // and installs ListProc once per object.
    void AttachBox(cDlg* lpOwner, uint16_t nId);
};

// The window property under which a list box keeps its list.
extern const char* const kCtrlListProp;

template <class T>
class cCtrlList : public cListDlgOps<T, cListOps<T, cCtrlListBase>> {
public:
    // Binds the list box of the descriptor and the vectors, makes row 0 current when the working
    // vector has an element, fills the rows and redraws.
    void Attach(cDlg* lpOwner, const LISTDATA<T>& data)
    {
        this->AttachBox(lpOwner, CtrlIdOf(data.nId));
        this->BindRows(data);
    }
};
