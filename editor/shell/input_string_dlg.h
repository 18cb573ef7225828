// The string input (dialog 102): one line of text for the caller's string, e.g. a variable's name
// ("変数名の入力"). The caller's string changes only on "OK".
#pragma once
#include "base/ui/dlg_of.h"
#include "base/containers.h"
#include "base/ui/ctrl_groups.h"
#include "editor/shell/small_dlg.h"

#include <string>

class cInputStringDlg : public cDlgOf<cInputStringDlg, cSmallDlg> {
public:
    std::string* m_lpString = nullptr;  // the caller's string (not owned)
    std::string m_strCaption;
    cVector<cCtrlEditTextGroup> m_vEditText;  // exactly one group: edit 1003

    // The string holds at most nMaxChars characters (a double-byte character counting one) when
    // bCountChars is set, else at most nMaxChars bytes are read back.
    cInputStringDlg(cWnd* lpOwner, cWndList* lpWndList, std::string* lpString, int32_t nMaxChars,
                    int32_t bCountChars, const char* lpCaption);
    // Top-left corner at the screen point.
    cInputStringDlg(cWnd* lpOwner, cWndList* lpWndList, std::string* lpString, int32_t nMaxChars,
                    int32_t bCountChars, const char* lpCaption, int32_t x, int32_t y);
    // On the control: its top-left corner, or centred on it.
    cInputStringDlg(cWnd* lpOwner, cWndList* lpWndList, std::string* lpString, int32_t nMaxChars,
                    int32_t bCountChars, const char* lpCaption, const cCtrl& ownerCtrl, int32_t bCenter);

    void OnInit(WPARAM wParam, LPARAM lParam) override;

private:
    void Setup(std::string* lpString, int32_t nMaxChars, int32_t bCountChars, const char* lpCaption);
};

// The one string input object of the Editor while it runs.
extern cInputStringDlg* g_lpInputStringDlg;

// Runs the string input modally (no registered window is hidden or disabled; the system disables
// the owner's window): 1 for OK (the string is written), 0 for cancel or when the object cannot be
// made, -1 when the system cannot create the dialog window. Callers act only on 1.
int InputString(cWnd* lpOwner, cWndList* lpWndList, std::string* lpString, int32_t nMaxChars, int32_t bCountChars,
                const char* lpCaption, int32_t x, int32_t y);
int InputString(cWnd* lpOwner, cWndList* lpWndList, std::string* lpString, int32_t nMaxChars, int32_t bCountChars,
                const char* lpCaption, const cCtrl& ownerCtrl, int32_t bCenter);
