// The condition kind dialogs of the variable kinds (common 196, stage 197, character 218), the
// state kind (275) and the distance kind (219). The common and stage dialogs rename their
// variable with button 1050: a common name is written to data\GValInfo.dat at once, a stage name
// changes in the open stage and marks it modified; a rename stays whatever the dialog ends with.
#pragma once
#include "editor/entries/cond_kind_dlg.h"

#include <string>
#include <vector>

enum {
    IDD_COND_COMMON_VAR = 196,
    IDD_COND_STAGE_VAR = 197,
    IDD_COND_CHARA_VAR = 218,
    IDD_COND_STATE = 275,
    IDD_COND_DISTANCE = 219,

    IDC_COND_COMMON_VAR = 1045,     // combo: common variable (row 0 is variable 1)
    IDC_COND_VALUE = 1046,          // value: the constant, -999999..999999
    IDC_COND_VALUE_SPIN = 1047,
    IDC_COND_COMPARE = 1048,        // combo: comparison / sense / inside or outside
    IDC_COND_STAGE_VAR = 1049,      // combo: stage variable (dialog 197)
    IDC_COND_DIRECTION = 1049,      // combo: direction of the distance (dialog 219)
    IDC_COND_RENAME = 1050,         // button "_": rename the chosen variable
    IDC_COND_CHARA_VAR = 1429,      // combo: character variable 1..8
    IDC_COND_SUBJECT = 11174,       // combo: subject (dialog 275)
    IDC_COND_STATE = 1173,          // combo: state (dialog 275)
    IDC_COND_DISTANCE = 1183,       // value: distance in hbl, 0..40
    IDC_COND_DISTANCE_SPIN = 1184,
};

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
