// One condition: a test on a variable, a status, a character's state or the distance to another
// character. Lists of conditions gate palette entries and flows; the owner of a list says how its
// conditions combine. Stored only inside its owner's record.
#pragma once
#include "model/record/record_list.h"

enum {
    COND_NONE = 0,
    COND_COMMON_VAR = 1,
    COND_STAGE_VAR = 2,
    COND_CHARA_VAR = 3,
    COND_STATUS = 4,
    COND_STATUS2 = 5,
    COND_STATE = 6,
    COND_DISTANCE = 7,
    COND_KIND_COUNT = 8
};

class cEdCondition : public cSaveRecord {
    SAVE_RECORD(cEdCondition)

public:
    cEdCondition();
    // Every member 0: kind 0, no condition.
    void SetDefault();
    void RegisterMembers(int32_t nVersion) override;
    // The stream, then the upgrades of older data, then CheckData.
    void Load(cByteSource& file) override;
    void Save(cByteSink& file) override;
    // Conditions hold nothing to repair; owners call it on every condition of their lists.
    void CheckData() {}

    bool operator==(const cEdCondition& other) const { return IsEqual(*this, other) != 0; }
    bool operator!=(const cEdCondition& other) const { return !(*this == other); }

    int8_t m_nKind = 0;
    int8_t m_nLeftType = 0;
    int8_t m_nLeftScope = 0;
    int8_t m_nLeftTarget = 0;
    int8_t m_nLeftItem = 0;
    int16_t m_nVar = 0;
    int8_t m_nRightType = 0;
    int32_t m_nValue = 0;
    int32_t m_nRandMin = 0;
    int32_t m_nRandMax = 0;
    int8_t m_nRightTarget = 0;
    int8_t m_nRightItem = 0;
    int8_t m_nRightScope = 0;
    int16_t m_nRightVar = 0;
    int8_t m_nCompare = 0;
    int8_t m_bPercent = 0;
    int8_t m_nDirection = 0;

private:
    // Files older than 110 hold two 16-bit values after m_nValue that nothing uses.
    int16_t m_anOldValue[2] = {0, 0};
};

using cEdCondList = cVector<cEdCondition>;

// Vocabulary of the condition editors.
extern const char* const CondKindNames[COND_KIND_COUNT];  // no closing text
extern const char* const CondModeNames[3];                // how a list's conditions combine
extern const char* const CondDirNames[8];                 // directions of the distance condition
extern const char* const CondDistNames[3];                // "以内", "外"
