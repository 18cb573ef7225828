/*
 * Keeps one key condition: a few registered members plus a list with one state per key, in the
 * order of KeyCondKeyNames. The list is not a registered member, so defaults, loading, saving and
 * comparison each treat it in a step of its own. Load repairs the list after reading it, while
 * Save writes it as it stands.
 */
#include "model/flow/key_cond.h"

const char* const KeyCondKeyNames[KEY_COND_KEYS + 1] = {
    "方向キーニュートラル", "←", "→", "↑", "↓", "←↑", "←↓", "→↑", "→↓", "方向キーのいずれか",
    "アクションキーニュートラル", "Z", "X", "C", "V", "A", "S", "D", "F", "",
};
const char* const KeyStateNames[KEY_STATE_COUNT + 1] = {"--", "押", "離", ""};
const char* const KeyJudgeNames[4] = {"全てのキーが真なら成立", "1つ以上のキーが真なら成立", "1つだけキーが真なら成立", ""};

cEdKeyCond::cEdKeyCond()
{
    RegisterMembers(DATA_VERSION_CURRENT);
    SetDefault();
}

void cEdKeyCond::SetDefault()
{
    ClearData();
    // ClearData does not cover the list; assign also cuts a longer one back to KEY_COND_KEYS.
    m_KeyList.assign(KEY_COND_KEYS, 0);
}

void cEdKeyCond::RegisterMembers(int32_t)
{
    ClearMemberList();
    AddMember(&m_bFacingRelative);
    AddMember(&m_nPressMin);
    AddMember(&m_nPressMax);
    AddMember(&m_bPressUnlimited);
    AddMember(&m_nJudgeType);
}

void cEdKeyCond::Load(cByteSource& file)
{
    cSaveRecord::Load(file);
    LoadByteList(m_KeyList, file);
    // Every reader takes nineteen keys and a state from the table; a longer list is kept as it
    // was written.
    if (m_KeyList.Count() < KEY_COND_KEYS) m_KeyList.resize(KEY_COND_KEYS, 0);
    // The states are changed in place, including any beyond the nineteenth. They are signed bytes,
    // so a negative one needs the lower test before it can serve as a table row.
    for (int8_t& nState : m_KeyList)
        if (nState < 0 || nState >= KEY_STATE_COUNT) nState = KEY_STATE_ANY;
}

void cEdKeyCond::Save(cByteSink& file)
{
    cSaveRecord::Save(file);
    SaveByteList(m_KeyList, file);
}

bool cEdKeyCond::operator==(const cEdKeyCond& other) const
{
    return IsEqual(*this, other) && m_KeyList == other.m_KeyList;
}
