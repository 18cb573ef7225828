// The sub-records of the system settings: a field of the status window, the ranking setting of
// one game mode, a menu entry and a key of System.ini.
#pragma once
#include "model/record/record_list.h"

#include <string>

enum { RANKING_ITEM_COUNT = 5 };  // score, remaining time, clear time, remaining HP, remaining SP

// One field of the status window.
class cEdStatusItem : public cSaveRecord {
    SAVE_RECORD(cEdStatusItem)
    cEdStatusItem() { RegisterMembers(DATA_VERSION_CURRENT); }
    void RegisterMembers(int32_t nVersion) override;
    // Files older than 204 show the number of HP and SP.
    void Load(cByteSource& file) override;

    int32_t m_bShow = 0;
    int32_t m_bSymbol = 0;      // a symbol instead of the label
    int32_t m_nDigits = 0;      // most digits shown (1 to 9 for the scores, 1 to 2 for the lives)
    int32_t m_bShowNumber = 0;  // the number beside the HP and SP gauges
    std::string m_strLabel;
};

// The ranking setting of one game mode.
class cEdSystemFlags : public cSaveRecord {
    SAVE_RECORD(cEdSystemFlags)
    cEdSystemFlags() : m_RankItemList(RANKING_ITEM_COUNT, 0) { RegisterMembers(DATA_VERSION_CURRENT); }
    void RegisterMembers(int32_t nVersion) override;
    // The base stream, then the byte list of ranking items.
    void Load(cByteSource& file) override;
    void Save(cByteSink& file) override;

    int32_t m_bRanking = 0;
    // Which results the ranking keeps, in the order of RANKING_ITEM_COUNT.
    cVector<uint8_t> m_RankItemList;
};

// One menu entry of the title, world map or option menu.
class cEdSystemText : public cSaveRecord {
    SAVE_RECORD(cEdSystemText)
    cEdSystemText() { RegisterMembers(DATA_VERSION_CURRENT); }
    cEdSystemText(const char* lpText) : m_strText(lpText) { RegisterMembers(DATA_VERSION_CURRENT); }
    void RegisterMembers(int32_t nVersion) override;

    int32_t m_bEnable = 1;
    std::string m_strText;
};

// One key of System.ini with its default value.
class cEdSystemText2 : public cSaveRecord {
    SAVE_RECORD(cEdSystemText2)
    enum { KIND_INT = 0, KIND_TEXT = 1 };
    cEdSystemText2() { RegisterMembers(DATA_VERSION_CURRENT); }
    void RegisterMembers(int32_t nVersion) override;
    // An integer key with its default.
    void Set(const char* lpKey, int32_t nDefault);
    // A text key with its default.
    void Set(const char* lpKey, const char* lpDefault);

    int32_t m_nKind = 0;
    int32_t m_nDefault = 0;
    std::string m_strKey;
    std::string m_strDefault;
};
