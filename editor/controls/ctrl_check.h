// The check box bound to a record field that holds 0 or 1 (2 for the indeterminate state of a
// three-state box). The field is written only when the dialog reads its controls; a click is not
// routed to the control, the dialogs read it themselves.
//
// T is the type of the bound field: a signed or unsigned 8-bit or a 32-bit integer.
#pragma once
#include "base/ui/ctrl.h"

#include <windows.h>

#include <cstdint>

// The descriptor of a check box.
template <class T>
struct CHECKDATA {
    uint32_t nId;  // the check box (the id in the lower 16 bits)
    T* lpVar;      // the bound variable

    void Set(uint16_t nCtrlId, T* lpVariable)
    {
        nId = nCtrlId;
        lpVar = lpVariable;
    }
};

template <class T>
class cCtrlCheck : public cCtrl {
public:
    T* m_lpVar = nullptr;

    cCtrlCheck() { m_nType = CTRL_CHECK; }

    void Attach(cDlg* lpOwner, const CHECKDATA<T>& data)
    {
        cCtrl::Attach(lpOwner, CtrlIdOf(data.nId));
        m_lpVar = data.lpVar;
    }

    // The bound value becomes the box's state (a signed field is widened with its sign).
    void Update() override
    {
        if (m_lpVar) SetCheck(static_cast<int32_t>(*m_lpVar));
    }

    // The box's state (0 unchecked, 1 checked, 2 indeterminate) into the bound variable.
    void Read() override
    {
        if (m_lpVar) *m_lpVar = static_cast<T>(GetCheck());
    }

    // Checks or unchecks the box without touching the variable.
    void SetCheck(int32_t nState)
    {
        if (m_hWnd) SendMessageA(m_hWnd, BM_SETCHECK, static_cast<WPARAM>(nState), 0);
    }
};
