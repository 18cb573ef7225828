// What the Editor's small borrowed dialogs (value input, string input, busy notice) share: "OK"
// reads the bound controls and closes with 1, "ｷｬﾝｾﾙ", the close box and Alt+F4 close with 0,
// every other command (Escape's IDCANCEL among them) leaves the dialog open, and the dialog draws
// nothing of its own.
#pragma once
#include "base/helpers.h"
#include "base/log/msgbox.h"
#include "base/ui/dlg.h"

#include <new>
#include <utility>

class cSmallDlg : public cDlg {
public:
    using cDlg::cDlg;

    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) override;
    void Redraw() override {}

protected:
    // What every initialisation does after the base's: the caption replaces the template's title.
    void SetCaption(const std::string& strCaption);
};

// How an entry point runs a small modal dialog: empties the class's holder (deleting what it still
// holds), makes the object with the arguments into it, runs it with no registered window hidden or
// disabled, deletes it again and returns its result: the value given to Close, -1 when the system
// cannot create the window, 0 when the object cannot be made (after the out-of-memory report).
template <class DLG, class... ARGS>
int RunSmallDlg(DLG*& lpHolder, ARGS&&... args)
{
    SafeDelete(lpHolder);
    lpHolder = new (std::nothrow) DLG(std::forward<ARGS>(args)...);
    if (!lpHolder) {
        OutOfMemory();
        return 0;
    }
    const int nResult = static_cast<int>(lpHolder->DoModal(0));
    SafeDelete(lpHolder);
    return nResult;
}
