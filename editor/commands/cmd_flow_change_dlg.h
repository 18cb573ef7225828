// The dialog of the item command "フローの変更" (217): the operation on the item's taker's flows
// ("操作": 追加, 変更 or 削除, parameter 0), the ID that a change or a deletion names ("削除ID":
// 全て削除 or A to Z, parameter 1), and "フローの設定", which edits the flows the command carries
// (its sub-flow list) in a nested flow page "フローデータ". The operation chosen enables the ID and
// the button (FlowChangeStates). The nested page is handed the operation and the ID the combos
// show now, whether or not OK has stored them yet; the flows its OK writes stay in the command
// even when this dialog is then cancelled.
#pragma once
#include "base/ui/dlg_of.h"
#include "editor/commands/cmd_dlg.h"
#include "editor/commands/flow_change_rules.h"

class cFlowPage;

class cCmdFlowChangeDlg : public cDlgOf<cCmdFlowChangeDlg, cCmdDlg> {
public:
    cFlowPage* m_lpFlowPage = nullptr;  // the nested flow page while it runs

    // Template 217, the picker as owner, modal, the picker's edit context, the window list, the
    // command list it opens over (centred on it).
    cCmdFlowChangeDlg(cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl);
    ~cCmdFlowChangeDlg() override;

    void OnInit(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;

    // Runs the nested flow page over the command's flows; its result (IDOK after its OK, 0
    // otherwise, also when it could not be made).
    INT_PTR RunFlowPage();

protected:
    void UpdateKindControls() override;

private:
    // The row a bound combo shows now (0 without a selection).
    int32_t ShownRow(uint16_t nId);
};

// Registers the class with the pickers' opener table (item kind 1).
void RegisterFlowChangeCmdDlg();

// The command list of the flow page nested in the open flow-change dialog, over which the
// character command dialogs of that page open; null while no such page runs (or no item data
// window is open).
HWND FlowChangeNestedCmdList();
