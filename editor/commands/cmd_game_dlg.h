// The dialogs of the commands that act on the game around the character: フローの操作 (225),
// ステージクリア (245), ゲームウエイト (244), メッセージ (239) and ワープ (264). None binds the command's
// time (a new one has the time 0); 1113 is parameter 0 of the game wait and parameter 7 of the
// message. The message edits its text within 29 lines of 39 columns, offers the common and stage
// variable names with their rename buttons, and sets the parallel flag from "一時停止" on OK. The
// warp edits the command's movement record; a warp stored without one is edited on a record of the
// dialog's own, which joins the command only on OK.
#pragma once
#include "base/ui/dlg_of.h"
#include "base/ui/ctrl_groups.h"
#include "editor/commands/cmd_dlg.h"
#include "editor/commands/cmd_var_panel.h"
#include "editor/commands/cmd_game_rules.h"
#include "model/flow/move.h"

#include <string>
#include <vector>

// What the five share: binding of their tables and the enable states onto the bound controls.
class cCmdGameDlg : public cCmdDlg {
public:
    cCmdGameDlg(uint16_t nResourceId, cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl);

protected:
    void BindParams(const PARAMCOMBOROW* lpCombos, int32_t nCombos, const PARAMEDITROW* lpEdits, int32_t nEdits,
                    const PARAMCHECKROW* lpChecks, int32_t nChecks);
    // The row a combo box shows (-1: none), the mark of a check box.
    int32_t ComboRow(uint16_t nId) const;
    bool IsChecked(uint16_t nId) const;
    // Check marks first (cleared, then ticked), then the enable states; a control the kind never
    // bound is reported as every unbound id is.
    void ApplyStates(const MOVECTRLSTATES& s);
};

class cCmdFlowOperationDlg : public cDlgOf<cCmdFlowOperationDlg, cCmdGameDlg> {
public:
    cCmdFlowOperationDlg(cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl);

protected:
    void UpdateKindControls() override;
};

class cCmdStageClearDlg : public cDlgOf<cCmdStageClearDlg, cCmdGameDlg> {
public:
    cCmdStageClearDlg(cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl);

protected:
    void UpdateKindControls() override;
};

class cCmdGameWaitDlg : public cDlgOf<cCmdGameWaitDlg, cCmdGameDlg> {
public:
    cCmdGameWaitDlg(cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl);
};

class cCmdMessageDlg : public cDlgOf<cCmdMessageDlg, cCmdGameDlg> {
public:
    cCmdMessageDlg(cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl);

    void OnCommand(WPARAM wParam, LPARAM lParam) override;

    cVector<cCtrlEditTextGroup> m_vText;  // 1002
    cCmdVarPanel m_Vars;                  // 1046, 1378; 1050, 1051

protected:
    void UpdateKindControls() override;
    void OnControlsFilled() override;
    void AfterOkRead() override;
};

class cCmdWarpDlg : public cDlgOf<cCmdWarpDlg, cCmdGameDlg> {
public:
    cCmdWarpDlg(cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl);

    // The record the controls edit: the command's, or the dialog's own for a warp without one.
    cEdMove* Move() { return m_lpMove; }

protected:
    void UpdateKindControls() override;
    void AfterOkRead() override;

private:
    cEdMove m_OwnMove;
    cEdMove* m_lpMove = nullptr;
};

// Registers the five classes with the pickers' opener table.
void RegisterGameCmdDlgs();
