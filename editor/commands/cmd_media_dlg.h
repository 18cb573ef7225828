// The dialogs of the commands that play sound and music and run a line of code: 効果音の再生 (228),
// BGMの再生 (229) and コードの実行 (252). None binds the command's time or parallel flag (a new one
// has the time 0 and runs in parallel). The sound plays the entry chosen at once; the music plays
// the chosen entry on "再生" until the dialog ends; the code dialog stores its text (at most 100
// bytes) only when the checker passes it, and offers the common and stage variable names with
// their rename buttons.
#pragma once
#include "base/ui/dlg_of.h"
#include "base/ui/ctrl_groups.h"
#include "editor/commands/cmd_dlg.h"
#include "editor/commands/cmd_var_panel.h"
#include "editor/commands/media_rules.h"

#include <string>
#include <vector>

class cCmdSoundDlg : public cDlgOf<cCmdSoundDlg, cCmdDlg> {
public:
    cCmdSoundDlg(cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl);

    void OnCommand(WPARAM wParam, LPARAM lParam) override;

    std::vector<std::string> m_vEntryNames;
};

class cCmdBgmDlg : public cDlgOf<cCmdBgmDlg, cCmdDlg> {
public:
    cCmdBgmDlg(cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl);

    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) override;

    std::vector<std::string> m_vEntryNames;
};

class cCmdCodeDlg : public cDlgOf<cCmdCodeDlg, cCmdDlg> {
public:
    cCmdCodeDlg(cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl);

    void OnCommand(WPARAM wParam, LPARAM lParam) override;

    cVector<cCtrlEditTextGroup> m_vText;  // 1377
    // What 1377 shows: the command's text until OK stores the checked cut of it.
    std::string m_strCode;
    cCmdVarPanel m_Vars;  // 1045, 1378; 1049, 1051

protected:
    void OnControlsFilled() override;
    bool CheckBeforeOk() override;
    void AfterOkRead() override;

private:
    std::string m_strChecked;  // the text the checker passed, which OK stores
};

// Registers the three classes with the pickers' opener table.
void RegisterMediaCmdDlgs();
