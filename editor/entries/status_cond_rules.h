// The rules of the status condition dialogs, as functions of the controls' values: which controls
// of the status dialog (269) are enabled and what its two variable combos list, the range and the
// "％で指定" permission that the left status item gives the right operand's edits, and the states
// and value names of the status 2 dialog (274).
#pragma once
#include "editor/shell/editor_ids.h"

#include <cstdint>
#include <string>
#include <vector>

// The left side's kinds, and the subject row that stands for the system values.
enum { SCOND_LEFT_STATUS = 0, SCOND_LEFT_VAR = 1, SCOND_SUBJECT_SYSTEM = 2 };
// The limits of a comparison whose item has no range of its own.
enum { SCOND_VALUE_MIN = -999999, SCOND_VALUE_MAX = 999999 };

// What a variable combo of dialog 269 lists.
enum { SCOND_VARS_NONE = 0, SCOND_VARS_CHARA = 1, SCOND_VARS_COMMON = 2, SCOND_VARS_STAGE = 3 };

// The values of dialog 269's choice controls that its rules read.
struct STATUSCONDSTATE {
    int32_t nLeftType, nLeftSubject, nLeftItem, nLeftScope;
    int32_t nRightType, nRightSubject, nRightItem, nRightScope;
};

struct CTRLENABLE {
    uint16_t nId;
    bool bEnable;
};

// The enable states of dialog 269's controls (all but "％で指定", which follows the range rule)
// and the lists of its two variable combos.
struct STATUSCONDVIEW {
    std::vector<CTRLENABLE> vCtrls;
    int32_t nLeftVars, nRightVars;  // SCOND_VARS_*

    // Whether the view names the control enabled (false for a control it does not name).
    bool IsEnabled(uint16_t nId) const;
};
STATUSCONDVIEW StatusCondView(const STATUSCONDSTATE& state);

// The list of a variable combo: a status side lists the character variables while its subject is
// not "システム" and its item is "キャラ変数"; a variable side lists the scope's variables.
int32_t StatusCondLeftVars(int32_t nType, int32_t nSubject, int32_t nItem, int32_t nScope);
int32_t StatusCondRightVars(int32_t nType, int32_t nSubject, int32_t nItem, int32_t nScope);

// The range of a comparison with a status item and whether "％で指定" is offered: the character
// status row of the item (a system item n takes character row n). An item without a row keeps
// SCOND_VALUE_MIN..SCOND_VALUE_MAX and offers no percentage.
struct STATUSCONDRANGE {
    int32_t nMin, nMax;
    bool bPercent;
};
STATUSCONDRANGE StatusCondRange(int32_t nSubject, int32_t nItem);

// What the left item gives the right side, only while the left side is a status: the range for
// the right operand's edits (1403 for "定数", 1048 and 1054 for "乱数", none otherwise) and the
// state of "％で指定" (enabled, or cleared and disabled). A variable left side changes nothing.
enum { SCOND_PERCENT_KEEP = -1, SCOND_PERCENT_OFF = 0, SCOND_PERCENT_ON = 1 };
struct STATUSCONDRANGERULE {
    STATUSCONDRANGE range;
    std::vector<uint16_t> vEdits;  // the edits that take the range
    int32_t nPercent;              // SCOND_PERCENT_*
};
STATUSCONDRANGERULE StatusCondRangeRule(const STATUSCONDSTATE& state);

// Dialog 274: the states offered for a subject (the six character states from "透明", value 1, or
// the two system states from value 0) and the value names of a state with its first value. A
// state the subject does not offer has no value names.
struct STATUS2LIST {
    std::vector<std::string> vNames;
    int32_t nFirst;
};
STATUS2LIST Status2States(int32_t nSubject);
STATUS2LIST Status2Values(int32_t nSubject, int32_t nState);
