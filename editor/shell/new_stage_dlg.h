// The new stage dialog (dialog 247, "ステージの新規作成"): the template stage path with its
// chooser, the stage palette choice and the stage palette file with its chooser, bound to the
// Editor configuration; "OK" asks before the open stage is dropped and makes the new stage
// (CreateNewStage).
#pragma once
#include "base/containers.h"
#include "base/ui/ctrl_groups.h"
#include "base/ui/dlg_of.h"
#include "editor/controls/ctrl_groups.h"
#include "editor/shell/editor_ids.h"

class cNewStageDlg : public cDlgOf<cNewStageDlg> {
public:
    cVector<cCtrlEditTextGroup> m_vEditText;  // 1247, 1311
    cVector<cCtrlCombo32Group> m_vCombo;      // 1310
    cVector<cCtrlButtonGroup> m_vButton;      // 1248, 1312

    cNewStageDlg(cWnd* lpOwner, cWndList* lpWndList);

    void OnInit(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) override;
    void Redraw() override {}

    // The palette file's edit and chooser are enabled only while choice 3 is selected.
    void UpdateEnables();

private:
    // A chooser's file, made relative to the project folder, into the edit.
    void Browse(int bTemplate);
    // "OK": the question when a stage is open (No closes with 0), the controls into the
    // configuration, then the new stage; closes with CreateNewStage's result.
    void Create();
};

// The dialog's object while it runs.
extern cNewStageDlg* g_lpNewStageDlg;

// Commands 40003 and 40079: runs the new stage dialog modally with every registered window
// disabled. 1 when the open stage was replaced by a new one (open, no path); the caller then arms
// undo for it (ArmUndoForStage), updates the undo buttons and menu, asks the frame to recreate the
// tool windows (WM_USER 1) and clears m_bStageModified. 0 when nothing changed, also when the
// template or the palette file could not be read (undo may have been re-armed then: the caller
// updates the undo buttons and menu in any case).
int RunNewStageDlg(cWnd* lpOwner, cWndList* lpWndList);
