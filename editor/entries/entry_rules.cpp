/*
 * Turns an entry's inherit flags, control and source into a list of control states, and clamps or
 * selects values for the flow and key rules. The row tables tie a flag to its check box and the
 * controls it locks. The functions append to the list, and ApplyCtrlStates walks it from front to
 * back, so a later state for the same control wins. The order of the calls is therefore part of
 * the rules.
 */
#include "editor/entries/entry_rules.h"

#include "model/palette/chara.h"

namespace {

// InheritRow takes the length from the array, so an id added to one of these tables is locked
// without further change.
const uint16_t s_anName[] = {1002};
const uint16_t s_anControl[] = {1256, 1257};
const uint16_t s_anForce[] = {1261};
const uint16_t s_anCharaId[] = {1263};
const uint16_t s_anFacing[] = {1052};
const uint16_t s_anClones[] = {1259};
const uint16_t s_anOffsetX[] = {1040, 1046, 1053};
const uint16_t s_anOffsetY[] = {1048, 1050, 1055};
const uint16_t s_anFlows[] = {1066, 1067, 1082, 1089, 1097, 1096, 1416, 1083, 1084, 1085, 1086, 1087,
                              1088, 1091, 1092, 1093, 1094, 1081, 1433, 1068, 1070, 1069, 1095};

// Row 1 (control and player number) of page 1: a placed character and the default entry keep the
// control they have.
bool ControlRowFixed(const INHERITROW& row, int32_t nMode, bool bPage1)
{
    return bPage1 && row.nFlag == 1 && (nMode == CHARA_EDIT_PLACED || nMode == CHARA_EDIT_DEFAULT);
}

}  // namespace

bool InheritFlagSet(const cInheritFlags& flags, int32_t nFlag)
{
    return nFlag >= 0 && nFlag < flags.Count() && flags[nFlag] != 0;
}

// Row 4 and LockByControl share this table, so both rules cover the same controls. Row 4 states
// the length 6 by hand, which has to follow a change here.
const uint16_t CharaAppearanceIds[6] = {1044, 1041, 1042, 1043, 1255, 1051};

// The order counts: OnInheritSourceChanged takes element 1 as the control row.
const INHERITROW CharaPage1Rows[CHARA_PAGE1_ROWS] = {
    InheritRow(0, 1024, s_anName),
    InheritRow(1, 1025, s_anControl),
    InheritRow(2, 1026, s_anForce),
    InheritRow(3, 1027, s_anCharaId),
    {4, 1028, CharaAppearanceIds, 6},
    InheritRow(5, 1029, s_anFacing),
    InheritRow(6, 1030, s_anClones),
    InheritRow(7, 1031, s_anOffsetX),
    InheritRow(8, 1032, s_anOffsetY),
};

// Check box 1024 is also the id of page 1's row 0, so the states of the two pages must not be
// mixed in one list.
const INHERITROW FlowInheritRow = InheritRow(cEdChara::INHERIT_GROUP_FLOWS, 1024, s_anFlows);

const char* const* InheritSourceNames(int32_t nMode)
{
    if (nMode == CHARA_EDIT_PLACED) return InheritSrcNames;
    if (nMode == CHARA_EDIT_STAGE) return InheritSrcCommonNames;
    return InheritSrcNoneNames;
}

void LockInheritRow(CTRLSTATES& vStates, const INHERITROW& row, bool bChecked, int32_t nMode, bool bPage1)
{
    const bool bEnable = !bChecked && !ControlRowFixed(row, nMode, bPage1);
    for (int32_t i = 0; i < row.nLocked; i++) vStates.push_back({row.lpLocked[i], bEnable});
}

void LockInheritRows(CTRLSTATES& vStates, const INHERITROW* lpRows, int32_t nRows, const cInheritFlags& flags,
                     int32_t nMode, bool bPage1)
{
    for (int32_t i = 0; i < nRows; i++)
        LockInheritRow(vStates, lpRows[i], InheritFlagSet(flags, lpRows[i].nFlag), nMode, bPage1);
}

void LockByControl(CTRLSTATES& vStates, int32_t nControl, const cInheritFlags& flags)
{
    const bool bComputer = nControl != 0;
    // With flag 4 set nothing is added, since an enable here would come after row 4's lock and
    // undo it.
    if (!InheritFlagSet(flags, 4))
        for (uint16_t nId : CharaAppearanceIds) vStates.push_back({nId, bComputer});
    if (!InheritFlagSet(flags, 6)) vStates.push_back({CHARA_CLONES_ID, bComputer});
}

void EvaluatePage1Locks(CTRLSTATES& vStates, const cEdChara& entry, int32_t nMode)
{
    // The rows go first because an unchecked row 4 enables 1044 even for the player; with control
    // 0 the second call then adds the disable that wins.
    LockInheritRows(vStates, CharaPage1Rows, CHARA_PAGE1_ROWS, entry.m_bbInherit, nMode, true);
    LockByControl(vStates, entry.m_nControl, entry.m_bbInherit);
}

void EvaluateFlowLocks(CTRLSTATES& vStates, const cEdChara& entry, int32_t nMode)
{
    vStates.push_back({FlowInheritRow.nCheckId, FlowInheritCheckEnabled(entry.m_nInheritSrc)});
    LockInheritRows(vStates, &FlowInheritRow, 1, entry.m_bbInherit, nMode, false);
}

void OnInheritSourceChanged(CTRLSTATES& vStates, cEdChara& entry, int32_t nSource, int32_t nMode)
{
    entry.m_nInheritSrc = static_cast<int8_t>(nSource);
    const bool bPalette = nSource == INHERIT_COMMON || nSource == INHERIT_STAGE;
    vStates.push_back({CHARA_PARENT_COMBO_ID, bPalette});
    for (const INHERITROW& row : CharaPage1Rows) vStates.push_back({row.nCheckId, bPalette});
    if (!bPalette) {
        // Flag 36 goes too, or the flow page would stay locked behind a check box that can no
        // longer be cleared.
        for (uint8_t& flag : entry.m_bbInherit) flag = 0;
        LockInheritRows(vStates, CharaPage1Rows, CHARA_PAGE1_ROWS, entry.m_bbInherit, nMode, true);
    }
    // Added last to override the loop above: in mode 0 with a palette source, 1025 is first
    // enabled, then disabled.
    if (nMode == CHARA_EDIT_PLACED || nMode == CHARA_EDIT_DEFAULT) vStates.push_back({CharaPage1Rows[1].nCheckId, false});
}

FLOWTIMINGRULE FlowTimingRule(int32_t nTiming, bool bInheritFlows)
{
    FLOWTIMINGRULE rule{" ", false, false, false};
    if (nTiming == FLOW_TIMING_DEATH)
        rule.lpNote = "※実行時間0の並列実行コマンド（P-0）のみ実行可";
    else if (nTiming == FLOW_TIMING_BEFORE_START)
        rule.lpNote = "※移動・アクション系以外の並列実行コマンド（P-）のみ実行可";
    // The note applies to inherited flows as well, but their group combo stays as the inherit row
    // locked it.
    if (bInheritFlows) return rule;
    rule.bGroupTouched = true;
    // Timing 0 enables the group and keeps its value; timing 3 disables and resets it.
    rule.bGroupEnabled = nTiming == FLOW_TIMING_ALWAYS;
    rule.bGroupReset = !rule.bGroupEnabled;
    return rule;
}

KEYTIMESRULE KeyTimesRule(int32_t nFirst, int32_t nLast, bool bUnlimited)
{
    KEYTIMESRULE rule{};
    rule.nFirst = nFirst < KEY_TIME_MIN ? KEY_TIME_MIN : (nFirst > KEY_TIME_MAX ? KEY_TIME_MAX : nFirst);
    // The bound is the clamped first time, not the raw one: 0 and 1500 give 1 and 999, while 50
    // and 20 give 50 and 50. The times are clamped even when unlimited, which only disables them.
    rule.nLastMin = rule.nFirst;
    rule.nLastMax = KEY_TIME_MAX;
    rule.nLast = nLast < rule.nLastMin ? rule.nLastMin : (nLast > KEY_TIME_MAX ? KEY_TIME_MAX : nLast);
    rule.bEnabled = !bUnlimited;
    return rule;
}
