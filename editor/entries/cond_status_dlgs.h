// The condition kind dialogs of the status kinds: the status comparison (269), whose left side is a
// status or a variable and whose right side a constant, a random range, a status or a variable,
// and the character or system state test (274). The status dialog's rules come from
// status_cond_rules.h; its rename buttons 1405 and 1052 rename a common variable in memory (the
// Editor writes data\GValInfo.dat when it shuts down) or a stage variable of the open stage.
#pragma once
#include "editor/entries/cond_kind_dlg.h"
#include "editor/entries/status_cond_rules.h"

#include <string>
#include <vector>

// New status conditions compare variable 1 on both sides; new state tests start at "透明".
enum { SCOND_NEW_VAR = 1, SCOND2_NEW_STATE = 1 };

class cStatusCondDlg : public cCondKindDlg {
public:
    // The rows of the four list combos that change with the other controls.
    std::vector<std::string> m_vLeftItems, m_vRightItems, m_vLeftVars, m_vRightVars;

    cStatusCondDlg(uint16_t nResourceId, cWnd* lpOwner, int32_t nKind, const EDITDLGDATA* lpData,
                   cWndList* lpWndList, HWND hOwnerCtrl, int32_t bCenter);

    // What the two variable combos list now (SCOND_VARS_*).
    int32_t LeftVars() const { return m_nLeftVars; }
    int32_t RightVars() const { return m_nRightVars; }

protected:
    void UpdateCondControls() override;
    bool OnKindCommand(uint16_t nId, uint16_t nCode) override;

private:
    int32_t m_nLeftVars = -1, m_nRightVars = -1;
    int32_t m_nLeftItemSet = -1, m_nRightItemSet = -1;  // 1: system items, 0: character items
    bool m_bReclamp = false;

    STATUSCONDSTATE ReadState();
    // Refills a variable combo when its list changes (a disabled combo keeps its rows).
    void FillVars(uint16_t nComboId, int32_t nVars, int32_t& nShown, std::vector<std::string>& vNames);
    // Refills a status item combo with the character or system items of its subject.
    void FillItems(uint16_t nComboId, int32_t nSubject, int32_t& nShown, std::vector<std::string>& vNames);
    // The left item's range for the right operand's edits and the state of "％で指定" (run with
    // every rule pass, so they follow the current item and operand kind); the edits show their
    // values in a changed range, all three after a change of the left item.
    void ApplyRange(const STATUSCONDSTATE& state);
    // Renames the variable of a side's combo: a beep unless it lists common or stage variables.
    void Rename(uint16_t nButtonId, uint16_t nVarId, int32_t nVars);
};

class cStatusCond2Dlg : public cCondKindDlg {
public:
    std::vector<std::string> m_vStates, m_vValues;

    cStatusCond2Dlg(uint16_t nResourceId, cWnd* lpOwner, int32_t nKind, const EDITDLGDATA* lpData,
                    cWndList* lpWndList, HWND hOwnerCtrl, int32_t bCenter);

protected:
    void OnControlsFilled() override;
    void UpdateCondControls() override;

private:
    // The states of the chosen subject, then the values of the chosen state, each combo keeping
    // its value where the new rows have it.
    void FillLists();
};

// Registers the two classes with the chooser's class registry.
void RegisterCondStatusKindClasses();
