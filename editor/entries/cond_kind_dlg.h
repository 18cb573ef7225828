// The base of every condition kind's edit dialog. The dialog edits the condition that its edit
// context names (the element of a condition list, m_lpElement, with m_bNew set for a condition just
// inserted and m_bFlowCond set on the flow page): a kind's constructor binds its controls to the
// condition's fields and, for a new condition, writes the kind's defaults; "OK" (1000) reads every
// bound control back and ends with 1, "ｷｬﾝｾﾙ" (1001) and the close box end with 0 and read nothing.
// Once initialised, every change of a bound control re-applies the kind's enable rules
// (UpdateCondControls). The chooser opens the kind dialogs through the class registry below.
#pragma once
#include "base/containers.h"
#include "base/ui/ctrl_groups.h"
#include "base/ui/dlg.h"
#include "editor/controls/ctrl_groups.h"
#include "editor/controls/edit_dlg_data.h"
#include "editor/controls/var_rename.h"
#include "editor/shell/editor_ids.h"
#include "model/database/gval_info.h"
#include "model/flow/condition.h"

#include <new>
#include <string>
#include <vector>

// Variable scopes of the rename buttons and variable name lists.
enum { COND_VAR_COMMON = VAR_SCOPE_COMMON, COND_VAR_STAGE = VAR_SCOPE_STAGE };

class cCondKindDlg : public cDlg {
public:
    // The bound control groups, one vector per control kind and field type; a kind fills the
    // descriptors in its constructor, OnInit binds them all.
    cVector<cCtrlEditVal8Group> m_vEditVal8;
    cVector<cCtrlEditVal16Group> m_vEditVal16;
    cVector<cCtrlEditVal32Group> m_vEditVal32;
    cVector<cCtrlCheck8Group> m_vCheck8;
    cVector<cCtrlCombo8Group> m_vCombo8;
    cVector<cCtrlCombo16Group> m_vCombo16;
    cVector<cCtrlCombo32Group> m_vCombo32;
    cVector<cCtrlButtonGroup> m_vButton;

    // Template id, the chooser as owner, the kind of run (1: modal), the chooser's edit context,
    // the window list, the control the dialog opens beside (the condition list of the open data
    // window; null: where the framework places an unowned dialog) and the centred flag.
    cCondKindDlg(uint16_t nResourceId, cWnd* lpOwner, int32_t nKind, const EDITDLGDATA* lpData, cWndList* lpWndList,
                 HWND hOwnerCtrl, int32_t bCenter);
    cCondKindDlg(uint16_t nResourceId, cWnd* lpOwner, int32_t nKind, const EDITDLGDATA* lpData, cWndList* lpWndList,
                 cCtrl* lpOwnerCtrl, int32_t bCenter);
    ~cCondKindDlg() override;

    void OnInit(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) override;

    // The condition being edited (null without one).
    cEdCondition* Condition() const
    {
        return m_Data.m_lpElement ? static_cast<cEdCondition*>(m_Data.m_lpElement) : nullptr;
    }
    bool IsNew() const { return m_Data.m_bNew != 0; }
    bool IsFlowCond() const { return m_Data.m_bFlowCond != 0; }
    const EDITDLGDATA& Context() const { return m_Data; }
    // How many times the kind's enable rules ran (what the rules' tests count).
    int32_t RuleRuns() const { return m_nRuleRuns; }

    // Row 0 of the subject lists: "自分" while the condition belongs to a character (the character
    // data window is open, or item page 2 has its flow-change dialog open), "主人公" otherwise.
    static const char* SubjectName0();
    // The subject rows' table (model/flow/vocabulary.h): row 0 as above, "ターゲット", and
    // "システム" when asked for.
    static const char* const* SubjectNames(bool bSystem);

    // The variable list of a scope: the project's common variable names, or the open stage's.
    static cVector<cEdGValInfo>& VarList(int32_t nScope);
    // The combo rows of a scope's variables: "%03d name" for elements 1 to the last (row 0 is
    // variable 1); a list of one element gives no rows.
    static void MakeVarNames(std::vector<std::string>& vNames, int32_t nScope);

protected:
    // The kind's enable rules over the current control contents (nothing by default); runs once
    // on opening after OnControlsFilled and after every change of a bound control.
    virtual void UpdateCondControls() {}
    // The kind's preparation that must see the filled controls, once on opening before the rules.
    virtual void OnControlsFilled() {}
    // A notification of the kind's own (a rename button, a combo with a rule of its own): true
    // when handled, so the whole rule set is not re-run for it.
    virtual bool OnKindCommand(uint16_t nId, uint16_t nCode) { return false; }

    // Renames variable nVar of the scope beside the bound button (RenameVariable, var_rename.h);
    // true when renamed.
    bool RenameVar(uint16_t nButtonId, int32_t nScope, int32_t nVar, bool bSaveCommon,
                   std::vector<std::string>& vNames, cCtrlCombo<int16_t>* lpCombo);

    // Re-runs the kind's rules (counted).
    void ApplyCondRules();

    // The group of the bound control with the id (null when none binds it).
    cCtrlCombo<int8_t>* Combo8(uint16_t nId);
    cCtrlCombo<int16_t>* Combo16(uint16_t nId);
    cCtrlEditVal<int32_t>* EditVal32(uint16_t nId);
    cCtrlCheck<int8_t>* Check8(uint16_t nId);

private:
    EDITDLGDATA m_Data;
    int32_t m_nRuleRuns = 0;
};

// Makes the dialog object of a condition kind's class for its template.
using CONDKINDDLGFACTORY = cCondKindDlg* (*)(uint16_t nDlgId, cWnd* lpOwner, const EDITDLGDATA* lpData,
                                             cWndList* lpWndList, HWND hOwnerCtrl);
// Registers the class of a kind dialog's template (null takes it back). The kinds' files register
// their classes from RegisterCondKindClasses (cond_kind_classes.cpp) when the Editor starts.
void RegisterCondKindDlgClass(uint16_t nDlgId, CONDKINDDLGFACTORY pfnMake);
bool HasCondKindDlgClass(uint16_t nDlgId);

// The control beside which a kind dialog opens: the condition list of page 1 of the open
// character data window while tab 0 is current, else that of its flow page; without the character
// window that of the flow-change command's open flow page; null when none of them is open.
HWND CondKindOwnerCtrl();

// Runs the kind dialog of the template modally beside the open data window's condition list,
// owned by the chooser: the object lives in the holder for the run and is deleted afterwards.
// The dialog's result; 1 when no window that edits conditions is open (nothing shown); 0 when
// no class is registered for the template.
INT_PTR OpenCondKindDlg(cCondKindDlg*& lpHolder, uint16_t nDlgId, cWnd* lpChooser, const EDITDLGDATA& data,
                        cWndList* lpWndList);

// A factory for a kind class with the common constructor (dialog id, owner, modal 1, context,
// window list, owner control, centred 1).
template <class T>
cCondKindDlg* MakeCondKindDlg(uint16_t nDlgId, cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList,
                              HWND hOwnerCtrl)
{
    return new (std::nothrow) T(nDlgId, lpOwner, 1, lpData, lpWndList, hOwnerCtrl, 1);
}
