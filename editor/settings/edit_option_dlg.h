// The edit options (dialog 194, "エディットオプション"): a dialog without settings of its own, only
// OK and Cancel. OK reads its (absent) controls and ends with 1; Cancel and the close box with 0.
#pragma once
#include "base/ui/dlg_of.h"
#include "editor/shell/editor_ids.h"


class cEditOptionDlg : public cDlgOf<cEditOptionDlg> {
public:
    cEditOptionDlg(cWnd* lpOwner, cWndList* lpWndList);

    void OnInit(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) override;
    void Redraw() override {}
};

// The dialog's object while it runs.
extern cEditOptionDlg* g_lpEditOptionDlg;

// Command 40086: runs the edit options modally with every registered window disabled; 1 after OK,
// 0 when cancelled.
int RunEditOptionDlg(cWnd* lpOwner, cWndList* lpWndList);
