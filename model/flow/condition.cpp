/*
 * Registers, loads, upgrades and saves one condition record. The constructor registers the current
 * layout and then clears it. Load reads the stream, then renumbers kinds, items and compare values
 * of older data according to g_nLoadVersion. The upgrade steps run from the oldest change to the
 * newest and each sees the result of the one before, so their order matters.
 */
#include "model/flow/condition.h"

const char* const CondKindNames[COND_KIND_COUNT] = {
    "", "コモン変数条件", "ステージ変数条件", "キャラ変数条件", "ステータス条件", "ステータス条件2", "ステータス条件3", "距離条件",
};
const char* const CondModeNames[3] = {"全ての条件が真なら成立", "1つ以上の条件が真なら成立", ""};
const char* const CondDirNames[8] = {"横", "前", "後", "縦", "前Y", "後Y", "円", ""};
const char* const CondDistNames[3] = {"以内", "外", ""};

cEdCondition::cEdCondition()
{
    RegisterMembers(DATA_VERSION_CURRENT);
    SetDefault();
}

void cEdCondition::SetDefault() { ClearData(); }

void cEdCondition::RegisterMembers(int32_t nVersion)
{
    ClearMemberList();
    AddMember(&m_nKind);
    AddMember(&m_nValue);
    // Data from 110 on has twelve members at this place, older data two 16-bit values. The old
    // pair is registered so that the members after it still line up with the stream.
    if (VersionAtLeast(nVersion, 110)) {
        AddMember(&m_nRandMin);
        AddMember(&m_nRandMax);
        AddMember(&m_nLeftTarget);
        AddMember(&m_nLeftItem);
        AddMember(&m_nLeftType);
        AddMember(&m_nLeftScope);
        AddMember(&m_nVar);
        AddMember(&m_nRightType);
        AddMember(&m_nRightTarget);
        AddMember(&m_nRightItem);
        AddMember(&m_nRightScope);
        AddMember(&m_nRightVar);
    } else {
        AddMember(&m_anOldValue[0]);
        AddMember(&m_anOldValue[1]);
    }
    AddMember(&m_nCompare);
    if (VersionAtLeast(nVersion, 43)) AddMember(&m_bPercent);
    AddMember(&m_nDirection);
}

namespace {

// Status rows of a character moved by one from nFrom on (the status list gained a row there).
void ShiftCharaStatus(int8_t nType, int8_t nStatusType, int8_t nTarget, int8_t& nItem, int nFrom)
{
    if (nType == nStatusType && nTarget != 2 && nItem >= nFrom) nItem = static_cast<int8_t>(nItem + 1);
}

}  // namespace

void cEdCondition::Load(cByteSource& file)
{
    cSaveRecord::Load(file);
    // The kind is renumbered first: an old kind 5 becomes 7 (distance), so the later tests for
    // kinds 5 and 6 no longer match it.
    if (g_nLoadVersion < DATA_VERSION_CURRENT) {
        // Two kinds inserted before the old distance condition.
        if (g_nLoadVersion < 160 && m_nKind >= 5) m_nKind = static_cast<int8_t>(m_nKind + 2);
        // "ブロックに乗っている" turned its meaning round.
        if (g_nLoadVersion < 161 && m_nKind == COND_STATE && m_nLeftItem == 2)
            m_nCompare = static_cast<int8_t>(m_nCompare == 0 ? 1 : (m_nCompare == 1 ? 0 : m_nCompare));
        // The character statuses gained a row at 10, then one at 5.
        static const struct {
            int32_t nBelow;
            int nFrom;
        } kStatusRows[] = {{168, 10}, {203, 5}};
        // The row at 10 must be applied before the row at 5. In version 150 data, item 9 stays 9
        // in the first pass and becomes 10 in the second, while item 10 becomes 11 and then 12; in
        // reverse order 9 would end at 11. Version 180 data gets the second pass only.
        for (const auto& row : kStatusRows) {
            if (g_nLoadVersion >= row.nBelow || m_nKind != COND_STATUS) continue;
            // The two sides number their types differently: the type that holds a character status
            // is 0 on the left and 2 on the right. Items whose target is 2 keep their number on
            // both sides.
            ShiftCharaStatus(m_nLeftType, 0, m_nLeftTarget, m_nLeftItem, row.nFrom);
            ShiftCharaStatus(m_nRightType, 2, m_nRightTarget, m_nRightItem, row.nFrom);
        }
        // The state values gained a row at 6.
        if (g_nLoadVersion < 210 && m_nKind == COND_STATUS2 && m_nLeftTarget != 2 && m_nLeftItem >= 6)
            m_nLeftItem = static_cast<int8_t>(m_nLeftItem + 1);
    }
    CheckData();
}

void cEdCondition::Save(cByteSink& file)
{
    CheckData();
    cSaveRecord::Save(file);
}
