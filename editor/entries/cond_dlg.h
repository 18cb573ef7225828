// The condition chooser (dialog 170 "条件"): the element dialog of the condition lists. Its seven
// buttons carry the kind names; a button writes its kind into the condition at once and runs the
// kind's dialog (OpenCondKindDlg), and the chooser ends with that dialog's result. For an existing
// condition of kinds 1 to 7 the chooser presses its kind's button itself while it initialises, so
// the kind dialog opens before the chooser is ever shown; any other kind shows the buttons.
#pragma once
#include "base/containers.h"
#include "base/ui/ctrl_groups.h"
#include "base/ui/dlg_of.h"
#include "editor/controls/edit_dlg_data.h"
#include "editor/entries/cond_chooser_table.h"
#include "editor/entries/cond_kind_dlg.h"

// The chooser's labels as the author sees them: each kind's button named after the kind.
void SetCondChooserLabels(HWND hDlg);

class cCondDlg : public cDlgOf<cCondDlg> {
public:
    cVector<cCtrlButtonGroup> m_vButton;   // 1267 to 1273
    cCondKindDlg* m_lpKindDlg = nullptr;   // the kind dialog while it runs

    // Template id (170), the page that owns the condition list, the kind of run (1: modal), the
    // list's edit context, the window list, the control to open beside and the centred flag.
    cCondDlg(uint16_t nResourceId, cWnd* lpParent, int32_t nKind, EDITDLGDATA* lpData, cWndList* lpWndList,
             cCtrl* lpOwnerCtrl, int32_t bCenter);
    ~cCondDlg() override;

    void OnInit(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) override;
    // The page behind repaints its lists.
    void Redraw() override;

    cEdCondition* Condition() const
    {
        return m_Data.m_lpElement ? static_cast<cEdCondition*>(m_Data.m_lpElement) : nullptr;
    }
    const EDITDLGDATA& Context() const { return m_Data; }

private:
    EDITDLGDATA m_Data;
};
