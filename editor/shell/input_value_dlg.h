// The value input (dialog 101): one integer within a range for the caller's int, e.g. an entry
// count ("データ数"). The value edit shows the caller's value brought into the range; the
// caller's int changes only on "OK".
#pragma once
#include "base/ui/dlg_of.h"
#include "base/containers.h"
#include "editor/controls/ctrl_groups.h"
#include "editor/shell/small_dlg.h"

#include <string>

class cInputValueDlg : public cDlgOf<cInputValueDlg, cSmallDlg> {
public:
    int32_t* m_lpValue = nullptr;  // the caller's int (not owned)
    std::string m_strCaption;
    cVector<cCtrlEditVal32Group> m_vEditVal;  // exactly one group: edit 1003 with up-down 1011

    cInputValueDlg(cWnd* lpOwner, cWndList* lpWndList, int32_t* lpValue, int32_t nMin, int32_t nMax,
                   const char* lpCaption);
    // Top-left corner at the screen point.
    cInputValueDlg(cWnd* lpOwner, cWndList* lpWndList, int32_t* lpValue, int32_t nMin, int32_t nMax,
                   const char* lpCaption, int32_t x, int32_t y);
    // On the control: its top-left corner, or centred on it.
    cInputValueDlg(cWnd* lpOwner, cWndList* lpWndList, int32_t* lpValue, int32_t nMin, int32_t nMax,
                   const char* lpCaption, const cCtrl& ownerCtrl, int32_t bCenter);

    void OnInit(WPARAM wParam, LPARAM lParam) override;

private:
    void Setup(int32_t* lpValue, int32_t nMin, int32_t nMax, const char* lpCaption);
};

// The one value input object of the Editor while it runs.
extern cInputValueDlg* g_lpInputValueDlg;

// Runs the value input modally (no registered window is hidden or disabled; the system disables
// the owner's window): 1 for OK (the value is written), 0 for cancel or when the object cannot be
// made, -1 when the system cannot create the dialog window. Callers act only on 1.
int InputValue(cWnd* lpOwner, cWndList* lpWndList, int32_t* lpValue, int32_t nMin, int32_t nMax,
               const char* lpCaption, int32_t x, int32_t y);
int InputValue(cWnd* lpOwner, cWndList* lpWndList, int32_t* lpValue, int32_t nMin, int32_t nMax,
               const char* lpCaption, const cCtrl& ownerCtrl, int32_t bCenter);
