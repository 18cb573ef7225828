// One step of the key input that a flow waits for: the state of nineteen keys and key groups, how
// long a press lasts and how the keys of the step combine. Stored inside its flow.
#pragma once
#include "model/record/record_list.h"

enum { KEY_COND_KEYS = 19 };
enum { KEY_STATE_ANY = 0, KEY_STATE_PRESSED = 1, KEY_STATE_RELEASED = 2, KEY_STATE_COUNT = 3 };

class cEdKeyCond : public cSaveRecord {
    SAVE_RECORD(cEdKeyCond)

public:
    cEdKeyCond();
    // Members 0 and nineteen keys of no interest.
    void SetDefault();
    void RegisterMembers(int32_t nVersion) override;
    // The stream and the key list; a key state that no table has is read as "--".
    void Load(cByteSource& file) override;
    void Save(cByteSink& file) override;

    bool operator==(const cEdKeyCond& other) const;
    bool operator!=(const cEdKeyCond& other) const { return !(*this == other); }

    int8_t m_bFacingRelative = 0;
    int16_t m_nPressMin = 0;
    int16_t m_nPressMax = 0;
    int8_t m_bPressUnlimited = 0;
    int8_t m_nJudgeType = 0;
    // One state per key (KEY_STATE_...), in the order of KeyCondKeyNames; at least 19 after a load.
    cVector<int8_t> m_KeyList;
};

using cEdKeyCondList = cVector<cEdKeyCond>;

extern const char* const KeyCondKeyNames[KEY_COND_KEYS + 1];  // the keys, in list order
extern const char* const KeyStateNames[KEY_STATE_COUNT + 1];  // "--", "押", "離"
extern const char* const KeyJudgeNames[4];                     // how the keys of a step combine
