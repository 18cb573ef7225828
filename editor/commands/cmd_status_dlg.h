// The dialogs of the commands that choose a target or change values: ターゲットの設定 (265),
// ステータスの操作 (215), ステータスの操作2 (266) and アイテムの取得 (268), for character and item
// commands alike. None binds the command's time; a new one has the time 0 and runs in parallel.
// Their rules are status_rules.h's; these classes read the controls and apply the decisions.
#pragma once
#include "base/ui/dlg_of.h"
#include "editor/commands/cmd_game_dlg.h"
#include "editor/commands/status_rules.h"

#include <string>
#include <vector>

class cCmdTargetDlg : public cDlgOf<cCmdTargetDlg, cCmdGameDlg> {
public:
    cCmdTargetDlg(cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl);

protected:
    void UpdateKindControls() override;
};

// The status operation: "left side, operator, right side". The two status combos (1401, 1176) run
// the status change instead of the enable rules; the rename buttons (1405, 1052) rename the
// side's common or stage variable in the list at once and write no file (the common names are
// saved when the Editor shuts down).
class cCmdStatusDlg : public cDlgOf<cCmdStatusDlg, cCmdGameDlg> {
public:
    // The left status row of the last status change, for as long as the Editor runs.
    static int32_t s_nLastStatusRow;

    cCmdStatusDlg(cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl);

    void OnCommand(WPARAM wParam, LPARAM lParam) override;

    std::vector<std::string> m_vCommonVars, m_vStageVars;

protected:
    void UpdateKindControls() override;
    void OnControlsFilled() override;

private:
    STATUSOPVALUES Shown() const;
    void ApplyVarRefresh(const VARREFRESH& r);
    void ApplyChange(const STATUSCHANGE& ch);
    void Rename(bool bLeft);
};

// The status operation 2: the state combo (1173) runs the state refresh instead of the enable
// rules; a value below the state's first is raised in the command at once.
class cCmdStatus2Dlg : public cDlgOf<cCmdStatus2Dlg, cCmdGameDlg> {
public:
    cCmdStatus2Dlg(cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl);

    void OnCommand(WPARAM wParam, LPARAM lParam) override;

    std::vector<std::string> m_vStateRows, m_vValueRows;

protected:
    void UpdateKindControls() override;
    void OnControlsFilled() override;

private:
    void StateRefresh();
};

// The item acquisition: the palette (only the common one for an entry opened from the common
// palette window, chosen once when the dialog is made) and its item entry; the note on
// flow-change items shows for commands of flows.
class cCmdItemGetDlg : public cDlgOf<cCmdItemGetDlg, cCmdGameDlg> {
public:
    cCmdItemGetDlg(cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl);

    std::vector<std::string> m_vEntryRows;

protected:
    void UpdateKindControls() override;
    void OnControlsFilled() override;

private:
    // The palette in force: the chosen row, else the stored palette (one the list does not offer).
    int32_t SourceInForce() const;

    const char* const* m_lpSourceRows = nullptr;
    int32_t m_nRowsSource = -1;  // the palette m_vEntryRows lists
    int32_t m_nStoredPalette = 0;  // the palette the command came with
};

// Registers the four classes with the pickers' opener table.
void RegisterStatusCmdDlgs();
