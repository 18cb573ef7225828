// A character entry for the tests of the status stock and the play data: one int32 field per
// entry flag of the stock (the field of flag n is m_anField[n]) and a flow list as an int list.
#pragma once
#include "game/play/carry_over.h"

class cTestEntry : public cSaveRecord {
    SAVE_RECORD(cTestEntry)
    cTestEntry() { RegisterMembers(DATA_VERSION_CURRENT); }
    void RegisterMembers(int32_t) override
    {
        ClearMemberList();
        AddMember(m_anField, STOCK_FLAGS);
        AddString(&m_strName);
    }
    void Load(cByteSource& file) override
    {
        cSaveRecord::Load(file);
        LoadIntList(m_vFlow, file);
    }
    void Save(cByteSink& file) override
    {
        cSaveRecord::Save(file);
        SaveIntList(m_vFlow, file);
    }

    int32_t m_anField[STOCK_FLAGS] = {};
    std::string m_strName;
    cVector<int32_t> m_vFlow;
};

inline void CopyStockField(cTestEntry& to, const cTestEntry& from, int nFlag)
{
    if (nFlag == STOCK_FLOWS)
        to.m_vFlow = from.m_vFlow;
    else
        to.m_anField[nFlag] = from.m_anField[nFlag];
}

inline void SetStockEffect(cTestEntry& to, int16_t nEffect) { to.m_anField[STOCK_CHARA_EFFECT] = nEffect; }

inline void FixStockGraphic(cTestEntry& e)
{
    if (e.m_anField[STOCK_GRAPHIC] == 0) e.m_anField[STOCK_GRAPHIC] = 1;
}

using cTestPlayData = cPlayDataOf<cTestEntry>;
