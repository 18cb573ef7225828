/*
 * Answers the block and item pages from constant tables and stateless functions. The row tables
 * tie an inheritance flag and its check box to the control ids it governs, and the text tables
 * fill combos whose row positions carry the stored values. The rule functions turn a graphic kind
 * or a block action into ranges and enables, while the source change edits the entry's source and
 * flags and appends control states to the caller's list.
 */
#include "editor/entries/look_rules.h"

#include "model/palette/inherit.h"

#include <algorithm>

namespace {

// These id lists are shared: the name, conditions, graphic, transparency and mark lists serve both
// the block page and item page 1, so an id changed here changes both.
const uint16_t s_anLookName[] = {1002};
const uint16_t s_anLookConds[] = {1044, 1041, 1042, 1043, 1255, 1051};
const uint16_t s_anLookGraphic[] = {1254, 1036, 1446, 1038};
const uint16_t s_anLookFront[] = {1181};
const uint16_t s_anLookTransparent[] = {1258};
const uint16_t s_anLookMark[] = {1260, 11040, 1445};
const uint16_t s_anLookBlockType[] = {1259};
const uint16_t s_anLookIgnoreForce[] = {1262};
const uint16_t s_anLookAction[] = {1263, 1130};
const uint16_t s_anLookItem[] = {1270, 12640};
const uint16_t s_anLookNoSummon[] = {1182};
const uint16_t s_anLookOffsetX[] = {1040};
const uint16_t s_anLookOffsetY[] = {1048};
const uint16_t s_anLookZ[] = {1256};
const uint16_t s_anLookGiant[] = {1266};
const uint16_t s_anLookTakeMode[] = {1265};
const uint16_t s_anLookShowOnTake[] = {1177};
const uint16_t s_anLookSound[] = {1131};
const uint16_t s_anLookCmds[] = {1068, 1070, 1069, 1095};

// Indexed by the action value, in the same order as BlockActionNames. The columns are enabled,
// minimum, maximum and default, so action 3 takes 0 to 500 and starts at 200.
const BLOCKACTIONRULE kActions[BLOCK_ACTION_COUNT] = {
    {false, 0, 0, 0}, {true, 1, 20, 7}, {false, 0, 0, 0}, {true, 0, 500, 200}, {true, 1, 200, 30}, {true, 1, 200, 30},
};

// Walks the list up to its null or empty text, so a value past the end stops there. With
// kItemSourceCommon, 1 has a row and 2 has none.
bool HasRow(const char* const* lpNames, int32_t nValue)
{
    if (nValue < 0) return false;
    for (int32_t i = 0; lpNames[i] && *lpNames[i]; i++)
        if (i == nValue) return true;
    return false;
}

}  // namespace

const INHERITROW BlockPageRows[BLOCK_PAGE_ROWS] = {
    InheritRow(0, 1024, s_anLookName),        InheritRow(1, 1025, s_anLookConds),
    InheritRow(2, 1026, s_anLookGraphic),     InheritRow(3, 1027, s_anLookFront),
    InheritRow(4, 1028, s_anLookTransparent), InheritRow(5, 1029, s_anLookMark),
    InheritRow(6, 1030, s_anLookBlockType),   InheritRow(7, 1031, s_anLookIgnoreForce),
    InheritRow(8, 1032, s_anLookAction),      InheritRow(9, 1033, s_anLookItem),
    InheritRow(10, 1034, s_anLookNoSummon),
};
const INHERITROW ItemPage1Rows[ITEM_PAGE1_ROWS] = {
    InheritRow(0, 1024, s_anLookName),        InheritRow(1, 1025, s_anLookConds),
    InheritRow(2, 1026, s_anLookOffsetX),     InheritRow(3, 1027, s_anLookOffsetY),
    InheritRow(4, 1028, s_anLookGraphic),     InheritRow(5, 1029, s_anLookZ),
    InheritRow(6, 1030, s_anLookTransparent), InheritRow(7, 1031, s_anLookMark),
};
// The check box ids start at 1024 again while the flags go on from 8, so a flag can't be worked
// out from a check box id without knowing the page.
const INHERITROW ItemPage2Rows[ITEM_PAGE2_ROWS] = {
    InheritRow(8, 1024, s_anLookGiant),       InheritRow(9, 1025, s_anLookTakeMode),
    InheritRow(10, 1026, s_anLookShowOnTake), InheritRow(11, 1027, s_anLookSound),
    InheritRow(12, 1028, s_anLookCmds),
};

const char* const BlockActionNames[7] = {"なし",         "ジャンプ X=高さ(hbl)", "ジャンプ禁止", "移動速度変更 X=％",
                                         "左移動 X=移動速度", "右移動 X=移動速度", ""};
const char* const BlockTypeNames[4] = {"当たらない", "当たる", "主人公が当たると即死", ""};
const char* const MarkShowNames[4] = {"表示しない", "表示する", "エディターでのみ表示", ""};
const char* const OffOnNames[3] = {"OFF", "ON", ""};
const char* const IgnoreForceNames[10] = {"なし", "0", "1", "2", "3", "4", "5", "6", "7", ""};
const char* const ItemTakeModeNames[4] = {"1回だけ取れる", "何回でも取れる", "取れない", ""};
const char* const ItemGiantNames[11] = {"しない", "×4", "×9", "×16", "×25", "×36", "×49", "×64", "×81", "×100", ""};

namespace {
// The shorter list is the start of the longer one, so values 0 and 1 mean the same in both and
// only value 2 depends on the mode.
const char* const kItemSourceAll[4] = {"なし", "コモンパレット", "ステージパレット", ""};
const char* const kItemSourceCommon[3] = {"なし", "コモンパレット", ""};
}  // namespace

GRAPHICKINDRULE GraphicKindRule(int32_t nKind, int32_t nSpecialCount, int32_t nCharaFrameMin, int32_t nCharaFrameMax,
                                int32_t nSpecialFrameMin, int32_t nSpecialFrameMax)
{
    // Holds for every kind but 1 and 4, which override parts of it below.
    GRAPHICKINDRULE rule{1, LOOK_GRAPHIC_MAX, false, 0, 0, true};
    if (nKind == 1) {
        rule.bFrameEnabled = true;
        rule.nFrameMin = nCharaFrameMin;
        rule.nFrameMax = nCharaFrameMax;
    } else if (nKind == 4) {
        rule.bFrameEnabled = true;
        rule.nFrameMin = nSpecialFrameMin;
        rule.nFrameMax = nSpecialFrameMax;
        // Without a special bitmap beyond entry 0 the range keeps its one value rather than
        // turning upside down.
        rule.nGraphicMax = std::max(1, nSpecialCount - 1);
        rule.bChooserEnabled = false;
    }
    return rule;
}

BLOCKACTIONRULE BlockActionRule(int32_t nAction)
{
    // An unknown action gets the row of action 0, whose X is disabled and held at 0.
    if (nAction < 0 || nAction >= BLOCK_ACTION_COUNT) return kActions[0];
    return kActions[nAction];
}

int32_t BlockActionX(int32_t nPrevious, int32_t nAction, int32_t nX)
{
    const BLOCKACTIONRULE rule = BlockActionRule(nAction);
    // A real change ignores nX: going from 1 to 3 gives 200, and going from 4 to 5 gives 30
    // although both share a range. With nPrevious at -1, action 1 turns a stored 35 into 20.
    if (nPrevious != -1 && nPrevious != nAction) return rule.nDefault;
    return std::min(std::max(nX, rule.nMin), rule.nMax);
}

const char* const* ItemSourceNames(int32_t nMode)
{
    return nMode == CHARA_EDIT_PLACED || nMode == CHARA_EDIT_STAGE ? kItemSourceAll : kItemSourceCommon;
}

bool InheritSourceOffered(int32_t nMode, int32_t nSource) { return HasRow(InheritSourceNames(nMode), nSource); }
bool ItemSourceOffered(int32_t nMode, int32_t nSource) { return HasRow(ItemSourceNames(nMode), nSource); }

void OnLookSourceChanged(CTRLSTATES& vStates, int8_t& nSource, cInheritFlags& flags, int32_t nNewSource,
                         const INHERITROW* lpRows, int32_t nRows)
{
    nSource = static_cast<int8_t>(nNewSource);
    const bool bPalette = nNewSource == INHERIT_COMMON || nNewSource == INHERIT_STAGE;
    vStates.push_back({IDC_LOOK_PARENT, bPalette});
    for (int32_t i = 0; i < nRows; i++) vStates.push_back({lpRows[i].nCheckId, bPalette});
    if (bPalette) return;
    // Goes through the whole flag set and not just lpRows, because flags shown on another page
    // must not outlive the source they inherit from.
    for (uint8_t& flag : flags) flag = 0;
    // Has to follow the clearing, since it is handed the flags and should see them all zero. A
    // palette source returned earlier with its flags untouched.
    LockInheritRows(vStates, lpRows, nRows, flags, CHARA_EDIT_COMMON, false);
}
