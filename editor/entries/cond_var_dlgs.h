// The condition kind dialogs of the variable kinds (common 196, stage 197, character 218), the
// state kind (275) and the distance kind (219). The common and stage dialogs rename their
// variable with button 1050: a common name is written to data\GValInfo.dat at once, a stage name
// changes in the open stage and marks it modified; a rename stays whatever the dialog ends with.
#pragma once
#include "editor/entries/cond_kind_dlg.h"
#include "editor/shell/editor_ids.h"

#include <string>
#include <vector>

enum { COND_VALUE_MIN = -999999, COND_VALUE_MAX = 999999, COND_DISTANCE_MIN = 0, COND_DISTANCE_MAX = 40 };
// New conditions' defaults: variable 1, distance 10.
enum { COND_NEW_VAR = 1, COND_NEW_DISTANCE = 10 };

// Dialogs 196 and 197: a variable of the scope, the constant and the comparison.
class cVarCondDlg : public cCondKindDlg {
public:
    std::vector<std::string> m_vVarNames;

    cVarCondDlg(int32_t nScope, uint16_t nResourceId, cWnd* lpOwner, int32_t nKind, const EDITDLGDATA* lpData,
                cWndList* lpWndList, HWND hOwnerCtrl, int32_t bCenter);
    int32_t Scope() const { return m_nScope; }
    uint16_t VarComboId() const { return m_nScope == COND_VAR_STAGE ? IDC_COND_STAGE_VAR : IDC_COND_COMMON_VAR; }

protected:
    bool OnKindCommand(uint16_t nId, uint16_t nCode) override;

private:
    int32_t m_nScope;
};

class cCommonVarCondDlg : public cVarCondDlg {
public:
    cCommonVarCondDlg(uint16_t nResourceId, cWnd* lpOwner, int32_t nKind, const EDITDLGDATA* lpData,
                      cWndList* lpWndList, HWND hOwnerCtrl, int32_t bCenter);
};

class cStageVarCondDlg : public cVarCondDlg {
public:
    cStageVarCondDlg(uint16_t nResourceId, cWnd* lpOwner, int32_t nKind, const EDITDLGDATA* lpData,
                     cWndList* lpWndList, HWND hOwnerCtrl, int32_t bCenter);
};

// Dialog 218: a character variable 1..8, the constant and the comparison.
class cCharaVarCondDlg : public cCondKindDlg {
public:
    cCharaVarCondDlg(uint16_t nResourceId, cWnd* lpOwner, int32_t nKind, const EDITDLGDATA* lpData,
                     cWndList* lpWndList, HWND hOwnerCtrl, int32_t bCenter);
};

// Dialog 275: the subject (without "システム"), one of four states, "なら" or "でないなら".
class cStatusCond3Dlg : public cCondKindDlg {
public:
    cStatusCond3Dlg(uint16_t nResourceId, cWnd* lpOwner, int32_t nKind, const EDITDLGDATA* lpData,
                    cWndList* lpWndList, HWND hOwnerCtrl, int32_t bCenter);
};

// Dialog 219: the direction, the distance in hbl (0..40) and inside or outside.
class cDistanceCondDlg : public cCondKindDlg {
public:
    cDistanceCondDlg(uint16_t nResourceId, cWnd* lpOwner, int32_t nKind, const EDITDLGDATA* lpData,
                     cWndList* lpWndList, HWND hOwnerCtrl, int32_t bCenter);
};

// Registers the five classes with the chooser's class registry.
void RegisterCondVarKindClasses();
