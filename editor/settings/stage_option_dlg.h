// The stage options (dialog 195, "ステージオプション"): the undo count of the stage editor (0 to 9)
// and the bar the mouse wheel scrolls. OK takes the new count into the open stage and rebuilds the
// undo buffers for it (emptying the history) unless the memory cannot hold the count, which is
// then refused with a message; Cancel and the close box change nothing.
#pragma once
#include "base/containers.h"
#include "base/ui/dlg_of.h"
#include "editor/controls/ctrl_groups.h"
#include "editor/shell/editor_ids.h"

class cStageOptionDlg : public cDlgOf<cStageOptionDlg> {
public:
    int32_t m_nUndoLimit = 0;                // the count as the edit shows it
    int32_t m_nWheelDirection = 0;           // the combo's row: 0 horizontal, 1 vertical
    cVector<cCtrlEditVal32Group> m_vEditVal;  // 1036 with 1037
    cVector<cCtrlCombo32Group> m_vCombo;      // 1288

    cStageOptionDlg(cWnd* lpOwner, cWndList* lpWndList);

    void OnInit(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) override;
    void Redraw() override {}

private:
    // "OK": the stage marked modified, the wheel direction taken, the undo count changed when the
    // memory holds it (by the undo set-up's rule; otherwise the old count stays and the author is
    // told) and kept in the stage; then the dialog ends with 1.
    void Apply();
    // The error box over this window: the undo count could not be changed for want of memory.
    void TellUndoLimitRefused();
};

// The dialog's object while it runs.
extern cStageOptionDlg* g_lpStageOptionDlg;

// Command 40085 (with a stage open): runs the stage options modally with every registered window
// disabled. 1 after OK (the caller refreshes its undo buttons and menu), 0 when cancelled.
int RunStageOptionDlg(cWnd* lpOwner, cWndList* lpWndList);
