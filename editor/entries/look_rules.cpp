#include "editor/entries/look_rules.h"

#include "model/palette/inherit.h"

#include <algorithm>

namespace {

const uint16_t s_anName[] = {1002};
const uint16_t s_anConds[] = {1044, 1041, 1042, 1043, 1255, 1051};
const uint16_t s_anGraphic[] = {1254, 1036, 1446, 1038};
const uint16_t s_anFront[] = {1181};
const uint16_t s_anTransparent[] = {1258};
const uint16_t s_anMark[] = {1260, 11040, 1445};
const uint16_t s_anBlockType[] = {1259};
const uint16_t s_anIgnoreForce[] = {1262};
const uint16_t s_anAction[] = {1263, 1130};
const uint16_t s_anItem[] = {1270, 12640};
const uint16_t s_anNoSummon[] = {1182};
const uint16_t s_anOffsetX[] = {1040};
const uint16_t s_anOffsetY[] = {1048};
const uint16_t s_anZ[] = {1256};
const uint16_t s_anGiant[] = {1266};
const uint16_t s_anTakeMode[] = {1265};
const uint16_t s_anShowOnTake[] = {1177};
const uint16_t s_anSound[] = {1131};
const uint16_t s_anCmds[] = {1068, 1070, 1069, 1095};

template <size_t N>
constexpr int32_t CountOf(const uint16_t (&)[N])
{
    return static_cast<int32_t>(N);
}
#define ROW(flag, check, ids) {flag, check, ids, CountOf(ids)}

const BLOCKACTIONRULE kActions[BLOCK_ACTION_COUNT] = {
    {false, 0, 0, 0}, {true, 1, 20, 7}, {false, 0, 0, 0}, {true, 0, 500, 200}, {true, 1, 200, 30}, {true, 1, 200, 30},
};

bool HasRow(const char* const* lpNames, int32_t nValue)
{
    if (nValue < 0) return false;
    for (int32_t i = 0; lpNames[i] && *lpNames[i]; i++)
        if (i == nValue) return true;
    return false;
}

}  // namespace

const INHERITROW BlockPageRows[BLOCK_PAGE_ROWS] = {
    ROW(0, 1024, s_anName),        ROW(1, 1025, s_anConds),       ROW(2, 1026, s_anGraphic),
    ROW(3, 1027, s_anFront),       ROW(4, 1028, s_anTransparent), ROW(5, 1029, s_anMark),
    ROW(6, 1030, s_anBlockType),   ROW(7, 1031, s_anIgnoreForce), ROW(8, 1032, s_anAction),
    ROW(9, 1033, s_anItem),        ROW(10, 1034, s_anNoSummon),
};
const INHERITROW ItemPage1Rows[ITEM_PAGE1_ROWS] = {
    ROW(0, 1024, s_anName),    ROW(1, 1025, s_anConds), ROW(2, 1026, s_anOffsetX),     ROW(3, 1027, s_anOffsetY),
    ROW(4, 1028, s_anGraphic), ROW(5, 1029, s_anZ),     ROW(6, 1030, s_anTransparent), ROW(7, 1031, s_anMark),
};
const INHERITROW ItemPage2Rows[ITEM_PAGE2_ROWS] = {
    ROW(8, 1024, s_anGiant), ROW(9, 1025, s_anTakeMode), ROW(10, 1026, s_anShowOnTake), ROW(11, 1027, s_anSound),
    ROW(12, 1028, s_anCmds),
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
const char* const kItemSourceAll[4] = {"なし", "コモンパレット", "ステージパレット", ""};
const char* const kItemSourceCommon[3] = {"なし", "コモンパレット", ""};
}  // namespace

GRAPHICKINDRULE GraphicKindRule(int32_t nKind, int32_t nSpecialCount, int32_t nCharaFrameMin, int32_t nCharaFrameMax,
                                int32_t nSpecialFrameMin, int32_t nSpecialFrameMax)
{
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
    if (nAction < 0 || nAction >= BLOCK_ACTION_COUNT) return kActions[0];
    return kActions[nAction];
}

int32_t BlockActionX(int32_t nPrevious, int32_t nAction, int32_t nX)
{
    const BLOCKACTIONRULE rule = BlockActionRule(nAction);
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
    for (uint8_t& flag : flags) flag = 0;
    LockInheritRows(vStates, lpRows, nRows, flags, CHARA_EDIT_COMMON, false);
}
