// The enabling rules of the character pages and the key-condition dialog as functions of control
// values: the inherit rows (flag, check box, the controls a checked box locks), the control rule of
// page 1, the inheritance source change, the flow page's timing rule and the key dialog's press
// times. The pages apply the control states these return; nothing here touches a window.
#pragma once
#include "model/palette/inherit.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class cEdChara;

// Where the edited entry was opened from (g_StageEditState.m_nOpenFrom).
enum {
    CHARA_EDIT_PLACED = 0,   // a character placed in the open stage
    CHARA_EDIT_STAGE = 1,    // an entry of the stage palette
    CHARA_EDIT_COMMON = 2,   // an entry of the common palette
    CHARA_EDIT_DEFAULT = 3,  // the project's default character
};

// The rows of the source combo 1268 by mode (closed by an empty text): a placed character may
// inherit from either palette, a stage palette entry from the common palette only, and the entries
// of the common palette and the default entry inherit nothing.
const char* const* InheritSourceNames(int32_t nMode);
// Modes 2 and 3: the source and parent combos (1268, 1269) stay disabled.
inline bool InheritSourceFixed(int32_t nMode) { return nMode == CHARA_EDIT_COMMON || nMode == CHARA_EDIT_DEFAULT; }

// One control's state: enabled or not.
struct CTRLSTATE {
    uint16_t nId;
    bool bEnable;
    bool operator==(const CTRLSTATE& other) const { return nId == other.nId && bEnable == other.bEnable; }
};
using CTRLSTATES = std::vector<CTRLSTATE>;

// An inherit row: the flag, its check box and the controls that a checked box locks.
struct INHERITROW {
    int32_t nFlag;
    uint16_t nCheckId;
    const uint16_t* lpLocked;
    int32_t nLocked;
};
// The row over a table of locked controls, nLocked its length.
template <std::size_t N>
constexpr INHERITROW InheritRow(int32_t nFlag, uint16_t nCheckId, const uint16_t (&anLocked)[N])
{
    return {nFlag, nCheckId, anLocked, static_cast<int32_t>(N)};
}
// Whether flag nFlag of the entry's flags is set; a missing flag reads as clear.
bool InheritFlagSet(const cInheritFlags& flags, int32_t nFlag);

enum { CHARA_PAGE1_ROWS = 9 };
// Page 1's nine rows, flags 0 to 8 on check boxes 1024 to 1032.
extern const INHERITROW CharaPage1Rows[CHARA_PAGE1_ROWS];
// The flow page's row: flag 36 on check box 1024, every flow control.
extern const INHERITROW FlowInheritRow;

// Page 1's controls of the appearance conditions (locked by flag 4 and by the control) and the
// clone count (flag 6).
extern const uint16_t CharaAppearanceIds[6];
enum { CHARA_CLONES_ID = 1259, CHARA_PARENT_COMBO_ID = 1269, CHARA_CONTROL_COMBO_ID = 1256 };

// The row's controls: enabled while the box is unchecked. On page 1 (bPage1) in modes 0 and 3 the
// controls of row 1 (control and player number) stay disabled. Appended to vStates.
void LockInheritRow(CTRLSTATES& vStates, const INHERITROW& row, bool bChecked, int32_t nMode, bool bPage1);
// Every row of a table from the entry's flags (a missing flag reads as clear): what a page
// applies after its entry changed (initialisation, activation and each step).
void LockInheritRows(CTRLSTATES& vStates, const INHERITROW* lpRows, int32_t nRows, const cInheritFlags& flags,
                     int32_t nMode, bool bPage1);
// Page 1's control rule: the appearance controls (while flag 4 is clear) and the clone count
// (while flag 6 is clear) are enabled for a computer-controlled character (nControl 1) and
// disabled for the player (0); a set flag leaves them to the inherit row.
void LockByControl(CTRLSTATES& vStates, int32_t nControl, const cInheritFlags& flags);

// Everything page 1 locks for an entry as it now stands, in the order a page applies it: the nine
// rows from the entry's flags, then the control rule. What the page evaluates at once after its
// entry changed, a step included, so that no checked box leaves its controls enabled.
void EvaluatePage1Locks(CTRLSTATES& vStates, const cEdChara& entry, int32_t nMode);
// The same for the flow page: check box 1024 enabled only while the entry inherits from a
// palette, then the row of flag 36.
void EvaluateFlowLocks(CTRLSTATES& vStates, const cEdChara& entry, int32_t nMode);

// The source combo changed to nSource. To "継承しない" (0): every inheritance flag of the entry
// becomes 0 (all 37), the parent combo and the nine check boxes are disabled and the rows
// re-evaluated (all unlocked; row 1 stays locked in modes 0 and 3). To a palette: the parent combo
// and the check boxes are enabled. Then, in modes 0 and 3, check box 1025 is disabled. The entry's
// source is set. The caller writes the controls, refills the parent names for a palette source
// (MakeParentNames) and applies the inheritance.
void OnInheritSourceChanged(CTRLSTATES& vStates, cEdChara& entry, int32_t nSource, int32_t nMode);

// The flow page's inherit check box 1024 is enabled only while the entry inherits from a palette.
inline bool FlowInheritCheckEnabled(int32_t nInheritSrc) { return nInheritSrc != INHERIT_NONE; }

// The flow page's timing rule.
struct FLOWTIMINGRULE {
    const char* lpNote;   // the text of note 1417
    bool bGroupTouched;   // false: the group combo is left as it is (flag 36 set)
    bool bGroupEnabled;   // the group combo 1097 enabled ("常時" only)
    bool bGroupReset;     // the group set to "-" (0)
};
enum { FLOW_NOTE_ID = 1417, FLOW_GROUP_COMBO_ID = 1097, FLOW_TIMING_ALWAYS = 0, FLOW_TIMING_DEATH = 3,
       FLOW_TIMING_BEFORE_START = 18 };
FLOWTIMINGRULE FlowTimingRule(int32_t nTiming, bool bInheritFlows);

// The key-condition dialog's press times: the first time (1038) within 1 to 999, the last time
// (1109) within the first time to 999, both enabled only while "1～∞" (1111) is unchecked.
struct KEYTIMESRULE {
    int32_t nFirst;
    int32_t nLast;
    int32_t nLastMin;  // the lower bound of 1109
    int32_t nLastMax;
    bool bEnabled;
};
enum { KEY_TIME_MIN = 1, KEY_TIME_MAX = 999 };
KEYTIMESRULE KeyTimesRule(int32_t nFirst, int32_t nLast, bool bUnlimited);
