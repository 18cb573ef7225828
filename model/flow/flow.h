// One flow: a trigger that says when it may start, basic conditions and key conditions that must
// pass then, and the commands that run. Characters own lists of flows; the item command
// フローの変更 carries a nested list. Stored inside the owner's record.
#pragma once
#include "model/flow/command.h"
#include "model/flow/condition.h"
#include "model/flow/key_cond.h"
#include "model/record/record_list.h"

enum { FLOW_TRIGGER_COUNT = 20, FLOW_TRIGGER_NEVER = 19, FLOW_LETTER_COUNT = 27 };

class cEdFlow : public cSaveRecord {
    SAVE_RECORD(cEdFlow)

public:
    cEdFlow();
    // Registered members 0, key tolerance 3; the lists stay as they are.
    void SetDefault();
    void RegisterMembers(int32_t nVersion) override;
    // The stream and the three lists, the upgrades of older data, then CheckData.
    void Load(cByteSource& file) override;
    // CheckData, the stream, then the three lists.
    void Save(cByteSink& file) override;
    // Validates every command (and through them their nested flows).
    void CheckData();
    // The same against given database sizes.
    void CheckData(const FLOWDBREFS& refs);
    // Repairs the palette references of every command.
    void CheckPaletteRefs(const PALETTECOUNTS& common, const PALETTECOUNTS& stage);

    bool operator==(const cEdFlow& other) const;
    bool operator!=(const cEdFlow& other) const { return !(*this == other); }

    int8_t m_nID = 0;            // 0 "-", 1..26 "A".."Z"
    int8_t m_nGroup = 0;         // 0 "-", 1..26 "a".."z"
    int8_t m_bTestPlayOnly = 0;
    int8_t m_nCondMode = 0;
    int8_t m_bCondOnce = 0;
    int8_t m_nTrigger = 0;       // a row of FlowTriggerNames
    int8_t m_nKeyTolerance = 0;
    int8_t m_bKeyRepeat = 0;

    cEdCondList m_CondList;
    cEdKeyCondList m_KeyCondList;
    cEdCommandList m_CmdList;

private:
    void Upgrade();
};

using cEdFlowList = cVector<cEdFlow>;

// Erases every flow marked test-play-only, keeping the order of the others.
void RemoveTestPlayFlows(cEdFlowList& list);

// True when loads remove the test-play flows: the Game, unless the Editor started it for a test
// play or the loaded system settings let test-play flows run outside test play (g_EdSystem).
bool RemovesTestPlayFlows();

extern const char* const FlowTriggerNames[FLOW_TRIGGER_COUNT + 1];
extern const char* const FlowIDNames[FLOW_LETTER_COUNT + 1];     // "-", "A" .. "Z"
extern const char* const FlowGroupNames[FLOW_LETTER_COUNT + 1];  // "-", "a" .. "z"
