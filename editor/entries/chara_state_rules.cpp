/*
 * Decides which controls of pages 2 and 3 can be used, as a list of control IDs with a flag and
 * without touching a window. Tables tie every inherit box to its flag and the controls it locks.
 * The evaluators append from the general to the special: the boxes, the rows, then the rules for
 * the control and for single values. A later entry overrides an earlier one for the same control,
 * so the order of the appends is part of the result.
 */
#include "editor/entries/chara_state_rules.h"

#include "editor/entries/look_rules.h"

namespace {

// Page 2's locked controls.
const uint16_t s_anGraphic[] = {IDC_CHARA2_GRAPHIC_KIND, IDC_CHARA2_GRAPHIC, IDC_CHARA2_GRAPHIC_LIST, IDC_CHARA2_SHIFT};
const uint16_t s_anAnimeSet[] = {IDC_CHARA2_ANIME_SET};
const uint16_t s_anZ[] = {IDC_CHARA2_Z};
const uint16_t s_anTransparent[] = {IDC_CHARA2_TRANSPARENT};
// The start effect also locks its loop box; the death effect has none.
const uint16_t s_anStartEffect[] = {IDC_CHARA2_START_EFFECT, IDC_CHARA2_START_RUN, IDC_CHARA2_START_LOOP};
const uint16_t s_anDeathEffect[] = {IDC_CHARA2_DEATH_EFFECT, IDC_CHARA2_DEATH_RUN};
const uint16_t s_anMark[] = {IDC_CHARA2_MARK_SHOW, IDC_CHARA2_MARK, IDC_CHARA2_MARK_LIST};
const uint16_t s_anFixDir[] = {IDC_CHARA2_FIX_DIR};
const uint16_t s_anFlight[] = {IDC_CHARA2_FLIGHT};
const uint16_t s_anInvincible[] = {IDC_CHARA2_INVINCIBLE, IDC_CHARA2_INVINCIBLE_FX};
const uint16_t s_anBlock[] = {IDC_CHARA2_BLOCK};
const uint16_t s_anGiant[] = {IDC_CHARA2_GIANT};
const uint16_t s_anScrollSync[] = {IDC_CHARA2_SCROLL_SYNC};
const uint16_t s_anSight[] = {IDC_CHARA2_SIGHT, IDC_CHARA2_SIGHT_RANGE};

// Page 3's locked controls.
const uint16_t s_anHP[] = {IDC_CHARA3_HP};
const uint16_t s_anSP[] = {IDC_CHARA3_SP};
const uint16_t s_anBodyRange[] = {IDC_CHARA3_BODY_RANGE};
const uint16_t s_anBodyPower[] = {IDC_CHARA3_BODY_POWER};
const uint16_t s_anBodyImpact[] = {IDC_CHARA3_BODY_IMPACT};
const uint16_t s_anBodyEffect[] = {IDC_CHARA3_BODY_EFFECT};
const uint16_t s_anDefence[] = {IDC_CHARA3_DEFENCE};
const uint16_t s_anResist[] = {IDC_CHARA3_RESIST};
const uint16_t s_anStopEase[] = {IDC_CHARA3_STOP_EASE};
// The mode goes with the area, so one box inherits both.
const uint16_t s_anArea[] = {IDC_CHARA3_AREA, IDC_CHARA3_ACT_MODE};
// The box and the number are inherited together, which is why the group rules below test a single
// flag.
const uint16_t s_anGroup[] = {IDC_CHARA3_HAS_GROUP, IDC_CHARA3_GROUP};
const uint16_t s_anScore[] = {IDC_CHARA3_SCORE};
const uint16_t s_anHoldItem[] = {IDC_CHARA3_HOLD_ITEM};

// These repeat the flag numbers of the two tables below and must change with them. FLAG_AREA is
// also a lower bound: EvaluateCharaPage3 treats every row from 32 on as usable by a computer only.
enum {
    FLAG_GRAPHIC = 9, FLAG_MARK = 15, FLAG_BLOCK = 19, FLAG_SIGHT = 22,
    FLAG_AREA = 32, FLAG_GROUP = 33, FLAG_SCORE = 34, FLAG_HOLD_ITEM = 35,
};

// The check boxes follow the source, then every row from the flags.
void CheckBoxesAndRows(CTRLSTATES& vStates, const INHERITROW* lpRows, int32_t nRows, const cInheritFlags& flags,
                       bool bPalette)
{
    // Without a palette source there is nothing to inherit from, so every box is disabled.
    for (int32_t i = 0; i < nRows; i++) vStates.push_back({lpRows[i].nCheckId, bPalette});
    LockInheritRows(vStates, lpRows, nRows, flags, CHARA_EDIT_COMMON, false);
}

}  // namespace

// Each row holds the flag, the box ID and the locked controls. The box IDs have gaps (1035, 11036,
// 1041), so a box is found by searching the rows, not by counting from the first.
const INHERITROW CharaPage2Rows[CHARA_PAGE2_ROWS] = {
    InheritRow(9, 1024, s_anGraphic),      InheritRow(10, 1025, s_anAnimeSet),    InheritRow(11, 1026, s_anZ),
    InheritRow(12, 1027, s_anTransparent), InheritRow(13, 1028, s_anStartEffect), InheritRow(14, 1029, s_anDeathEffect),
    InheritRow(15, 1030, s_anMark),        InheritRow(16, 1031, s_anFixDir),      InheritRow(17, 1032, s_anFlight),
    InheritRow(18, 1033, s_anInvincible),  InheritRow(19, 1034, s_anBlock),       InheritRow(20, 1035, s_anGiant),
    InheritRow(21, 11036, s_anScrollSync), InheritRow(22, 1041, s_anSight),
};

// Continues the flags of page 2 at 23 but uses box IDs again: 1024 is flag 9 there and flag 23
// here. An ID therefore has a meaning only together with its own page's table.
const INHERITROW CharaPage3Rows[CHARA_PAGE3_ROWS] = {
    InheritRow(23, 1024, s_anHP),        InheritRow(24, 1025, s_anSP),         InheritRow(25, 1026, s_anBodyRange),
    InheritRow(26, 1027, s_anBodyPower), InheritRow(27, 1028, s_anBodyImpact), InheritRow(28, 1029, s_anBodyEffect),
    InheritRow(29, 1030, s_anDefence),   InheritRow(30, 1031, s_anResist),     InheritRow(31, 1032, s_anStopEase),
    InheritRow(32, 1033, s_anArea),      InheritRow(33, 1034, s_anGroup),      InheritRow(34, 1035, s_anScore),
    InheritRow(35, 11036, s_anHoldItem),
};

// The position of a name is the stored value, as the combos are bound from 0: choosing "ON
// (ブロックに当たる)" stores 2. Inserting or moving a name would change the meaning of entries already
// saved. The same holds for the lists below.
const char* const CharaFlightNames[5] = {"OFF", "ON (ブロックをすり抜ける)", "ON (ブロックに当たる)",
                                         "ON (ブロックに当たると即死)", ""};
const char* const CharaInvincibleNames[4] = {"OFF", "ON (ショットが当たる)", "ON (ショットがすり抜ける)", ""};
const char* const CharaInvincibleFxNames[11] = {"なし", "白", "黒", "赤", "緑", "青", "黄", "赤紫", "青紫", "4色", ""};
const char* const CharaSightNames[6] = {"画面内全て", "キャラを中心とした円形", "キャラの前方に円形",
                                        "キャラを中心とした正方形", "キャラの前方に正方形", ""};
const char* const CharaBodyRangeNames[5] = {"キャラ対キャラの当たり判定範囲（推奨）", "キャラ対ショットの当たり判定範囲",
                                            "ショット対キャラの当たり判定範囲", "32×32", ""};
const char* const CharaAreaNames[5] = {"画面内", "X座標のみ画面内", "Y座標のみ画面内", "全範囲", ""};
const char* const CharaActModeNames[4] = {"範囲かグループが真なら成立", "一度範囲かグループが真になると、以後無条件で成立",
                                          "範囲とグループが偽なら成立", ""};

// Searches from the end, because the last entry for a control decides. With {id, true} followed by
// {id, false} the answer is false; a control that no entry names counts as enabled.
bool CtrlStateOf(const CTRLSTATES& vStates, uint16_t nId)
{
    for (auto it = vStates.rbegin(); it != vStates.rend(); ++it)
        if (it->nId == nId) return it->bEnable;
    return true;
}

// Each special rule is skipped when its row is inherited. Otherwise its later entry would unlock a
// control that the row has just locked.
void EvaluateCharaPage2(CTRLSTATES& vStates, const CHARAPAGE2VIEW& view)
{
    const bool bComputer = view.nControl != 0;
    CheckBoxesAndRows(vStates, CharaPage2Rows, CHARA_PAGE2_ROWS, view.flags, view.bPalette);
    // Only a computer-controlled character, with nControl other than 0, can have its block setting
    // edited.
    if (!InheritFlagSet(view.flags, FLAG_BLOCK)) vStates.push_back({IDC_CHARA2_BLOCK, bComputer});
    if (!InheritFlagSet(view.flags, FLAG_GRAPHIC)) {
        const GRAPHICKINDRULE rule = GraphicKindRule(view.nGraphicKind, view.nSpecialCount, -CHARA_SHIFT_MAX, CHARA_SHIFT_MAX,
                                                     -CHARA_SPECIAL_SHIFT_MAX, CHARA_SPECIAL_SHIFT_MAX);
        // Only the offset and the chooser button depend on the kind; the kind and the number keep
        // the state of their row.
        vStates.push_back({IDC_CHARA2_SHIFT, rule.bFrameEnabled});
        vStates.push_back({IDC_CHARA2_GRAPHIC_LIST, rule.bChooserEnabled});
    }
    if (!InheritFlagSet(view.flags, FLAG_MARK)) {
        // The number and its chooser button go together, so a mark that needs no number cannot get
        // one through the chooser either.
        const bool bMark = MarkNumberEnabled(view.nMarkShow);
        vStates.push_back({IDC_CHARA2_MARK, bMark});
        vStates.push_back({IDC_CHARA2_MARK_LIST, bMark});
    }
    if (!InheritFlagSet(view.flags, FLAG_SIGHT)) {
        // The reverse of the block: sight is open only while nControl is 0. The range also needs a
        // sight other than CHARA_SIGHT_ALL, so with nControl 1 both are off whatever the sight is.
        vStates.push_back({IDC_CHARA2_SIGHT, !bComputer});
        vStates.push_back({IDC_CHARA2_SIGHT_RANGE, !bComputer && view.nSight != CHARA_SIGHT_ALL});
    }
}

// lpClearGroup may be null. Otherwise it is always written, and true asks the caller to uncheck
// the group box, as this function changes no control.
void EvaluateCharaPage3(CTRLSTATES& vStates, const CHARAPAGE3VIEW& view, bool* lpClearGroup)
{
    if (lpClearGroup) *lpClearGroup = false;
    const bool bComputer = view.nControl != 0;
    CheckBoxesAndRows(vStates, CharaPage3Rows, CHARA_PAGE3_ROWS, view.flags, view.bPalette);
    // Only a computer acts by area and group and yields score and item.
    for (const INHERITROW& row : CharaPage3Rows) {
        // Flags 23 to 31 keep the state of their row. For example, with nControl 0 and nothing
        // inherited, flag 33 turns off both the group box and its number.
        if (row.nFlag < FLAG_AREA || InheritFlagSet(view.flags, row.nFlag)) continue;
        for (int32_t i = 0; i < row.nLocked; i++) vStates.push_back({row.lpLocked[i], bComputer});
    }
    // A copy, because the area rule may clear it before the group number is decided. When the area
    // combo is off, that rule is skipped and the box as shown decides the number.
    bool bHasGroup = view.bHasGroup;
    // The area: an inherited group keeps what its row set.
    if (CtrlStateOf(vStates, IDC_CHARA3_AREA) && !InheritFlagSet(view.flags, FLAG_GROUP)) {
        // The whole range leaves a group no effect here: with the box checked, the copy becomes
        // false, the caller is told to uncheck the box, and both group controls end up disabled.
        // The last rule then finds the box disabled and adds nothing.
        if (view.nArea == CHARA_AREA_ALL) {
            bHasGroup = false;
            if (lpClearGroup) *lpClearGroup = true;
            vStates.push_back({IDC_CHARA3_HAS_GROUP, false});
            vStates.push_back({IDC_CHARA3_GROUP, false});
        } else {
            // Any other area opens the box, and the number follows it: unchecked, the box can be
            // used but the number cannot.
            vStates.push_back({IDC_CHARA3_HAS_GROUP, true});
            vStates.push_back({IDC_CHARA3_GROUP, bHasGroup});
        }
    }
    // The group check box.
    if (CtrlStateOf(vStates, IDC_CHARA3_HAS_GROUP) && !InheritFlagSet(view.flags, FLAG_GROUP))
        vStates.push_back({IDC_CHARA3_GROUP, bHasGroup});
}
