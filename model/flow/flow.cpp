/*
 * Loads, upgrades, checks, compares and saves one flow with its conditions, key conditions and
 * commands. Load reads the parts in the order Save writes them, renumbers old triggers, brings
 * trigger, ID and group into range and then checks the commands. The free functions decide whether
 * test-play flows are dropped and erase them from a given list.
 */
#include "model/flow/flow.h"

#include "model/system/system.h"

// m_nTrigger stores the row number, so inserting a row between others needs a step in Upgrade that
// moves the numbers of older data.
const char* const FlowTriggerNames[FLOW_TRIGGER_COUNT + 1] = {
    "常時",
    "ダメージを受けた時",
    "衝撃を受けた時",
    "死亡した時",
    "キャラに当たった時",
    "ブロックキャラに当たった時",
    "ブロックキャラに乗っている時",
    "ショットに当たった時",
    "アイテムに当たった時",
    "ブロックに当たった時",
    "自分の左右にブロックが当たった時",
    "自分の左にブロックが当たった時",
    "自分の右にブロックが当たった時",
    "自分の上下にブロックが当たった時",
    "自分の上にブロックが当たった時",
    "自分の下にブロックが当たった時",
    "主人公に乗られている時",
    "キャラに乗られている時",
    "ステージ開始前",
    "なし（フローの操作コマンドで実行）",
    "",
};

const char* const FlowIDNames[FLOW_LETTER_COUNT + 1] = {
    "-", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "",
};
const char* const FlowGroupNames[FLOW_LETTER_COUNT + 1] = {
    "-", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
    "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z", "",
};

bool RemovesTestPlayFlows()
{
    return g_nModelSide == MODEL_GAME && !g_bTestPlayStart && !g_EdSystem.m_bTestFlowAlways;
}

void RemoveTestPlayFlows(cEdFlowList& list)
{
    // The index moves on only when a flow is kept, because erase shifts the next flow into
    // position i; two marked flows in a row are thus both erased. Flows nested in commands are not
    // visited.
    for (size_t i = 0; i < list.size();) {
        if (list[static_cast<int32_t>(i)].m_bTestPlayOnly) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        else i++;
    }
}

cEdFlow::cEdFlow()
{
    RegisterMembers(DATA_VERSION_CURRENT);
    SetDefault();
}

void cEdFlow::SetDefault()
{
    ClearData();
    // Must follow ClearData, which would set it back to 0.
    m_nKeyTolerance = 3;
}

// The layout is the same for every version. The three lists are not registered, so Load, Save and
// the comparison handle them separately.
void cEdFlow::RegisterMembers(int32_t)
{
    ClearMemberList();
    AddMember(&m_nID);
    AddMember(&m_nGroup);
    AddMember(&m_bTestPlayOnly);
    AddMember(&m_nCondMode);
    AddMember(&m_bCondOnce);
    AddMember(&m_nTrigger);
    AddMember(&m_nKeyTolerance);
    AddMember(&m_bKeyRepeat);
}

void cEdFlow::Load(cByteSource& file)
{
    cSaveRecord::Load(file);
    LoadListFresh(m_CondList, file);
    LoadListFresh(m_KeyCondList, file);
    LoadListFresh(m_CmdList, file);
    // The upgrade runs before the range checks because it can push a trigger past the last row: 18
    // in version 131 data becomes 19, then 21, and is then set to FLOW_TRIGGER_NEVER.
    if (g_nLoadVersion < DATA_VERSION_CURRENT) Upgrade();
    // Every reader takes the trigger, the ID and the group as rows of their lists: a value that
    // no list has (only a damaged file holds one) becomes a flow that never starts by itself and
    // has no ID or group.
    if (m_nTrigger < 0 || m_nTrigger >= FLOW_TRIGGER_COUNT) m_nTrigger = FLOW_TRIGGER_NEVER;
    if (m_nID < 0 || m_nID >= FLOW_LETTER_COUNT) m_nID = 0;
    if (m_nGroup < 0 || m_nGroup >= FLOW_LETTER_COUNT) m_nGroup = 0;
    CheckData();
}

void cEdFlow::Upgrade()
{
    // Each step tests the trigger as the step before left it.
    if (g_nLoadVersion <= 131 && m_nTrigger >= 11) m_nTrigger = static_cast<int8_t>(m_nTrigger + 1);
    // Trigger 11 in version 131 data has become 12 by now, loses its group here and becomes 14 in
    // the next step; trigger 4 loses its group too but keeps its number.
    if (g_nLoadVersion < 163 && m_nTrigger != 0) m_nGroup = 0;
    if (g_nLoadVersion < 164 && m_nTrigger >= 5) m_nTrigger = static_cast<int8_t>(m_nTrigger + 2);
}

void cEdFlow::Save(cByteSink& file)
{
    CheckData();
    cSaveRecord::Save(file);
    SaveList(m_CondList, file);
    SaveList(m_KeyCondList, file);
    SaveList(m_CmdList, file);
}

void cEdFlow::CheckData() { CheckData(FlowDatabaseRefs()); }

void cEdFlow::CheckData(const FLOWDBREFS& refs)
{
    // Key conditions are not visited here: their own Load repairs their states.
    for (cEdCondition& cond : m_CondList) cond.CheckData();
    for (cEdCommand& cmd : m_CmdList) cmd.CheckData(refs);
}

void cEdFlow::CheckPaletteRefs(const PALETTECOUNTS& common, const PALETTECOUNTS& stage)
{
    for (cEdCommand& cmd : m_CmdList) cmd.CheckPaletteRefs(common, stage);
}

bool cEdFlow::operator==(const cEdFlow& other) const
{
    return IsEqual(*this, other) && m_CondList == other.m_CondList && m_KeyCondList == other.m_KeyCondList &&
           m_CmdList == other.m_CmdList;
}
