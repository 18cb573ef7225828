/*
 * Turns the rows shown by the target, status and item dialogs into decisions: which controls to
 * enable, which names a combo lists and which range an edit takes. The functions work only from
 * their arguments and hand back a value or fill the states passed in. For a status operation,
 * StatusOpView covers the enable rules, while LeftStatusChange and RightStatusChange only raise
 * flags for a variable refresh, whose content comes from LeftVarRefresh or RightVarRefresh. The
 * new-command functions start from SetNewCommon and then set the parameters that must not stay 0.
 */
#include "editor/commands/status_rules.h"

#include "editor/commands/cmd_text_parts.h"
#include "editor/commands/shot_rules.h"
#include "model/flow/command.h"
#include "model/flow/param_layout.h"
#include "model/flow/vocabulary.h"
#include "model/palette/inherit.h"

namespace {

enum { WHO_NEAREST = 2, WHO_BY_ID = 3 };
enum { STATUS_HP = 1, STATUS_SP = 2 };

// The four kinds' common start: no time, run beside the next commands, every parameter 0.
void SetNewCommon(cEdCommand& cmd)
{
    cmd.m_nTime = 0;
    cmd.m_bParallel = 1;
    // Wipes the whole list, so a caller has to run this first and set its own parameters
    // afterwards.
    for (int32_t i = 0; i < cmd.m_ParamList.Count(); i++) cmd.m_ParamList[i] = 0;
}

// Any scope but 1, the unchosen -1 included, falls back to the common names.
int32_t ScopeRows(int32_t nScope) { return nScope == 1 ? STATUS_VARS_STAGE : STATUS_VARS_COMMON; }

bool IsCharaOwner(int32_t nOwner) { return nOwner == OWNER_SELF || nOwner == OWNER_TARGET; }

// One side's refresh: bCharaVars when the side is a character's "キャラ変数", bVar when it is a
// variable of the scope.
VARREFRESH SideRefresh(uint16_t nCombo, uint16_t nRename, bool bCharaVars, bool bVar, int32_t nScope)
{
    if (bCharaVars) return {nCombo, nRename, true, false, STATUS_VARS_CHARA};
    if (bVar) return {nCombo, nRename, true, true, ScopeRows(nScope)};
    return {nCombo, nRename, false, false, STATUS_VARS_KEEP};
}

// The names of a status table as a string table ending in an empty text.
template <size_t N>
struct cNameRows {
    // One slot more than the table, for the empty text that ends the list: readers get a bare
    // pointer and no count.
    const char* rows[N + 1];
    // Copies only the name pointers, so the texts must outlive this object. A table whose length
    // is not N does not compile.
    explicit cNameRows(const STATUSITEM (&table)[N])
    {
        for (size_t i = 0; i < N; i++) rows[i] = table[i].lpName;
        rows[N] = "";
    }
};

}  // namespace

// ---- ターゲットの設定 ----

void TargetRules(int32_t nWho, bool bAllFactions, bool bById, MOVECTRLSTATES& s)
{
    // With no row chosen (-1) this is false, which disables every control below.
    const bool bSearch = nWho == WHO_NEAREST || nWho == WHO_BY_ID;
    s.Enable({IDC_TARGET_ALL_FACTIONS, IDC_TARGET_BY_ID, IDC_TARGET_NOT_SELF, IDC_TARGET_NOT_INVINCIBLE_HIT,
              IDC_TARGET_NOT_INVINCIBLE_PASS, IDC_TARGET_NOT_BLOCK_CHARA},
             bSearch);
    // Example: "by ID" with both boxes clear leaves the range and the ID disabled and the faction
    // enabled.
    s.Enable({IDC_TARGET_RANGE}, nWho == WHO_NEAREST);
    s.Enable({IDC_TARGET_FACTION}, bSearch && !bAllFactions);
    s.Enable({IDC_TARGET_ID}, bSearch && bById);
}

// ---- ステータスの操作 ----

VARREFRESH LeftVarRefresh(const STATUSOPVALUES& v)
{
    // The owner is tested as "not the system" rather than with IsCharaOwner, so an unchosen owner
    // still lists character variables, in step with StatusNameRows, which shows it the character
    // names.
    const bool bStatus = v.nLeftKind == STATUS_LEFT_KIND_STATUS;
    return SideRefresh(IDC_STATUS_LEFT_VAR, IDC_STATUS_LEFT_RENAME,
                       bStatus && v.nLeftOwner != OWNER_SYSTEM && v.nLeftStatus == CHARA_STATUS_VAR,
                       v.nLeftKind == STATUS_LEFT_KIND_VAR, v.nLeftScope);
}

VARREFRESH RightVarRefresh(const STATUSOPVALUES& v)
{
    // A constant or random right side matches neither kind tested here, so SideRefresh disables
    // the combo and the rename button.
    const bool bStatus = v.nRightKind == OPERAND_STATUS;
    return SideRefresh(IDC_STATUS_RIGHT_VAR, IDC_STATUS_RIGHT_RENAME,
                       bStatus && v.nRightOwner != OWNER_SYSTEM && v.nRightStatus == CHARA_STATUS_VAR,
                       v.nRightKind == OPERAND_VAR, v.nRightScope);
}

const char* const* StatusNameRows(int32_t nOwner)
{
    // Both tables are built on first use and then last until the program ends, so the returned
    // pointer stays valid after the call.
    static const cNameRows<CHARA_STATUS_COUNT> s_Chara(CharaStatusTable);
    static const cNameRows<SYSTEM_VALUE_COUNT> s_System(SystemValueTable);
    return nOwner == OWNER_SYSTEM ? s_System.rows : s_Chara.rows;
}

STATUSOPVIEW StatusOpView(const STATUSOPVALUES& v)
{
    STATUSOPVIEW view;
    MOVECTRLSTATES& s = view.s;
    const bool bLeftStatus = v.nLeftKind == STATUS_LEFT_KIND_STATUS;
    s.Enable({IDC_STATUS_LEFT_OWNER, IDC_STATUS_LEFT_ITEM}, bLeftStatus);
    // Everything that is not a status enables the scope, whereas LeftVarRefresh asks for the
    // variable kind exactly.
    s.Enable({IDC_STATUS_LEFT_SCOPE}, !bLeftStatus);
    view.left = LeftVarRefresh(v);
    if (bLeftStatus) view.lpLeftNames = StatusNameRows(v.nLeftOwner);
    if (v.nRightKind == OPERAND_STATUS) view.lpRightNames = StatusNameRows(v.nRightOwner);
    s.Enable({IDC_STATUS_INVINCIBLE_OFF}, bLeftStatus && IsCharaOwner(v.nLeftOwner));
    // One value is compared with each kind in turn, so choosing a right kind enables its group and
    // disables the others in the same pass.
    const int32_t k = v.nRightKind;
    s.Enable({IDC_STATUS_CONST}, k == OPERAND_CONST);
    s.Enable({IDC_STATUS_RAND_MIN, IDC_STATUS_RAND_MAX}, k == OPERAND_RANDOM);
    s.Enable({IDC_STATUS_RIGHT_OWNER, IDC_STATUS_RIGHT_ITEM}, k == OPERAND_STATUS);
    s.Enable({IDC_STATUS_RIGHT_SCOPE}, k == OPERAND_VAR);
    view.right = RightVarRefresh(v);
    return view;
}

STATUSCHANGE LeftStatusChange(const STATUSOPVALUES& v, bool bSetUp, int32_t& nRemembered)
{
    STATUSCHANGE ch;
    if (v.nLeftKind == STATUS_LEFT_KIND_VAR) {
        ch.s.Enable({IDC_STATUS_BAR, IDC_STATUS_PERCENT_MODE}, false);
        // Leaves before nRemembered is touched: after a detour through a variable, the next status
        // row is compared with the last status row, not with the variable.
        return ch;
    }
    const int32_t nRow = v.nLeftStatus;
    ch.bLeftRefresh = true;
    // The character status of the row gives the range, for the system values too.
    const STATUSITEM* lpItem = FindStatusItem(OWNER_SELF, nRow);
    // Without an item vRanged stays empty, so no edit takes the default limits. It also stays
    // empty when the right side is a status or a variable, even though the limits are filled in.
    if (lpItem) {
        ch.nMin = lpItem->nOperandMin;
        ch.nMax = lpItem->nOperandMax;
        if (v.nRightKind == OPERAND_CONST) ch.vRanged = {IDC_STATUS_CONST};
        if (v.nRightKind == OPERAND_RANDOM) ch.vRanged = {IDC_STATUS_RAND_MIN, IDC_STATUS_RAND_MAX};
    }
    // The owner has to be checked too, because system values use the same row numbers: row 1 of
    // "システム" is not HP and belongs in the other branch.
    if (IsCharaOwner(v.nLeftOwner) && (nRow == STATUS_HP || nRow == STATUS_SP)) {
        ch.s.Enable({IDC_STATUS_PERCENT}, false);
        ch.s.Enable({IDC_STATUS_PERCENT_MODE, IDC_STATUS_BAR}, true);
    } else {
        ch.s.Enable({IDC_STATUS_PERCENT}, lpItem && lpItem->bPercent);
        ch.s.Enable({IDC_STATUS_PERCENT_MODE, IDC_STATUS_BAR}, false);
    }
    if (bSetUp) {
        // Example after the set-up: with nothing remembered, row 3 is only stored; row 5 then
        // differs and asks for re-validation; choosing 5 again does not. The comparison must come
        // before the assignment, or it could never find a difference.
        ch.bRevalidate = nRemembered != STATUS_ROW_NONE && nRemembered != nRow;
        nRemembered = nRow;
    }
    return ch;
}

STATUSCHANGE RightStatusChange(const STATUSOPVALUES& v)
{
    STATUSCHANGE ch;
    // The control states and ranges stay at their defaults, so a change on the right never alters
    // the percentage controls.
    ch.bRightRefresh = v.nRightKind == OPERAND_STATUS;
    return ch;
}

// ---- ステータスの操作2 ----

namespace {

const STATEITEM* FindState(int32_t nOwner, int32_t nState)
{
    // The row is checked against the table the owner selects, so -1 or a row left over from a
    // longer list gives null instead of a read past the end.
    if (nOwner == OWNER_SYSTEM) return nState >= 0 && nState < SCROLL_STATE_COUNT ? &ScrollStateTable[nState] : nullptr;
    return nState >= 0 && nState < CHARA_STATE_COUNT ? &CharaStateTable[nState] : nullptr;
}

}  // namespace

std::vector<std::string> Status2StateRows(int32_t nOwner)
{
    std::vector<std::string> vRows;
    // A scroll state without a name still gets an empty row; skipping it would shift the later
    // rows away from the table indexes FindState uses.
    if (nOwner == OWNER_SYSTEM)
        for (const STATEITEM& state : ScrollStateTable) vRows.emplace_back(state.lpName ? state.lpName : "");
    else
        for (const STATEITEM& state : CharaStateTable) vRows.emplace_back(state.lpName);
    return vRows;
}

STATUS2REFRESH Status2Refresh(int32_t nOwner, int32_t nState, int32_t nValue)
{
    STATUS2REFRESH r;
    // Set before the lookup, so an unknown state hands the stored value back unchanged.
    r.nValue = nValue;
    const STATEITEM* lpState = FindState(nOwner, nState);
    if (!lpState) return r;
    r.nFirst = lpState->nFirst;
    // Null names become empty rows to keep the later values in their positions, counted from
    // nFirst at row 0.
    for (const char* lpName : lpState->vValueNames) r.vRows.emplace_back(lpName ? lpName : "");
    // Only the lower end is corrected: with first value 1, a stored 0 becomes 1, while a value
    // beyond the last row passes through.
    if (r.nValue < r.nFirst) r.nValue = r.nFirst;
    return r;
}

// ---- アイテムの取得 ----

const char* const* ItemGetSourceRows(int32_t nOpenFrom) { return SummonPaletteRows(nOpenFrom); }

void ItemGetEntryRows(std::vector<std::string>& vRows, int32_t nSource, const cEdPalette& common,
                      const cEdStage& stage)
{
    PaletteEntryRows(vRows, PALETTE_ITEM, nSource, common, stage);
}

bool ItemGetNoteShown(bool bCharaDataWnd, bool bItemDataWnd, bool bItemFlowPage)
{
    // The flow page counts only together with an item data window; a character data window is
    // enough by itself.
    return bCharaDataWnd || (bItemDataWnd && bItemFlowPage);
}

// ---- new commands ----

void SetNewTargetDefaults(cEdCommand& cmd)
{
    SetNewCommon(cmd);
    SetCmdParam(cmd, PARAM_TARGET_NOT_SELF, 1);
    SetCmdParam(cmd, PARAM_TARGET_NOT_INVINCIBLE_PASS, 1);
}

void SetNewStatusDefaults(cEdCommand& cmd)
{
    SetNewCommon(cmd);
    SetCmdParam(cmd, PARAM_STATUS_LEFT_VAR, 1);
    SetCmdParam(cmd, PARAM_STATUS_RIGHT_VAR, 1);
    SetCmdParam(cmd, PARAM_STATUS_BAR, 1);
}

void SetNewStatus2Defaults(cEdCommand& cmd) { SetNewCommon(cmd); }

void SetNewItemGetDefaults(cEdCommand& cmd)
{
    SetNewCommon(cmd);
    // The entry list starts at entry 1, so the 0 left by SetNewCommon would match no row.
    SetCmdParam(cmd, PARAM_GET_ITEM_ENTRY, 1);
}
