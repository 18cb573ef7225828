// The stage settings page "高度な設定" (dialog 241): the frame rate, the collision level and the
// character-vs-shot precision, the Z coordinate, damage outside the screen, and the automatic
// removal margins of the five object groups, bound directly to the open stage (g_EdStage). The
// page writes the stage only when the sheet reads its controls (cDlg::ReadControls); a page that
// was never shown has no bound controls and writes nothing.
#pragma once
#include "base/containers.h"
#include "base/ui/dlg_of.h"
#include "editor/controls/ctrl_groups.h"
#include "editor/shell/editor_ids.h"

enum {
    ADV_VANISH_ROWS = 20,
    ADV_VANISH_MAX = 99,  // bl beyond the screen edge
};

class cStageAdvancedPage : public cDlgOf<cStageAdvancedPage> {
public:
    cVector<cCtrlEditVal32Group> m_vEditVal;  // the frame rate, then the 20 margins
    cVector<cCtrlCombo32Group> m_vCombo;      // collision level, precision
    cVector<cCtrlCheck32Group> m_vCheck;      // Z, off-screen damage, then the 20 removal flags

    // A page of a property sheet (WNDKIND_PAGE) over g_EdStage.
    cStageAdvancedPage(cWnd* lpOwner, cWndList* lpWndList);

    void OnInit(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) override;
    void Redraw() override {}

    // Each margin edit is enabled only while its removal check is set.
    void UpdateEnables();
};
