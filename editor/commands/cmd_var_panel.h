// The variable panel of the message and code dialogs: the common and the stage variable names in
// two combo boxes (for reference; the choice is the dialog's own and starts at variable 1 at every
// opening), each with its "_" button that renames the chosen variable at once. A common name is
// written to data\GValInfo.dat as it is renamed.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

class cCmdDlg;

struct CMDVARPANELIDS {
    uint16_t nCommonCombo, nCommonRename, nStageCombo, nStageRename;
};

class cCmdVarPanel {
public:
    explicit cCmdVarPanel(const CMDVARPANELIDS& ids) : m_Ids(ids) {}
    cCmdVarPanel(const cCmdVarPanel&) = delete;
    cCmdVarPanel& operator=(const cCmdVarPanel&) = delete;

    // The rows made and the combos and buttons bound in the dialog's control groups.
    void Bind(cCmdDlg& dlg);
    // A click of either "_" button renames (once the dialog is set up); true when the command was
    // one of them, which then ends there.
    bool OnCommand(cCmdDlg& dlg, WPARAM wParam);

private:
    CMDVARPANELIDS m_Ids;
    int16_t m_nCommonVar = 1, m_nStageVar = 1;
    std::vector<std::string> m_vCommonVars, m_vStageVars;
};
