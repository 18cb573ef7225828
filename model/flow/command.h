// One command of a flow, or one entry of an item's command list: a kind from the character or
// the item kind table, the fields every kind shares, the kind's integer parameters, a text, an
// optional movement record, an optional shot record and nested flows (フローの変更 of items).
// A command owns its movement and shot records: a copy gets records of its own.
#pragma once
#include "model/flow/command_kinds.h"
#include "model/flow/flow_refs.h"
#include "model/flow/move.h"
#include "model/flow/shot.h"
#include "model/record/record_list.h"

#include <boost/shared_ptr.hpp>

#include <string>

class cEdFlow;

class cEdCommand : public cSaveRecord {
    SAVE_RECORD(cEdCommand)

public:
    cEdCommand();
    cEdCommand(const cEdCommand& source);
    cEdCommand(cEdCommand&& source) noexcept;
    cEdCommand& operator=(const cEdCommand& source);
    cEdCommand& operator=(cEdCommand&& source) noexcept;
    ~cEdCommand() override;

    // Registered members 0, text empty, no movement or shot record, the sound only on screen.
    // The parameters and the nested flows stay as they are.
    void SetDefault();
    // A new default movement / shot record in place of any held before; 1.
    int NewMove();
    int NewShot();

    void RegisterMembers(int32_t nVersion) override;
    // The stream, the movement and shot records, the nested flows and the parameters; then the
    // upgrades of older data, the Game's removal of test-play flows, and CheckData.
    void Load(cByteSource& file) override;
    // CheckData, then the same parts.
    void Save(cByteSink& file) override;

    // Brings the parameters to the count of the kind (a kind outside its table becomes kind 0)
    // and repairs references to the project's database; then the nested flows.
    void CheckData();
    // The same against given database sizes (the sword time still comes from the project's
    // database when the sword type is in range).
    void CheckData(const FLOWDBREFS& refs);
    // Repairs references to palette entries: the common palette and the open stage's palette.
    void CheckPaletteRefs(const PALETTECOUNTS& common, const PALETTECOUNTS& stage);

    bool operator==(const cEdCommand& other) const;
    bool operator!=(const cEdCommand& other) const { return !(*this == other); }

    // The parameter count of the command's kind, or 0 for a kind outside its table.
    int32_t KindParamCount() const;

    int8_t m_nOwner = 0;  // CMD_OWNER_CHARA or CMD_OWNER_ITEM (any non-zero value: item)
    int8_t m_nKind = 0;
    std::string m_strText;
    int16_t m_nTime = 0;
    int16_t m_nTimePerClone = 0;
    int8_t m_bParallel = 0;
    int16_t m_nSound = 0;
    int8_t m_bSoundOnScreenOnly = 0;
    int16_t m_nAnime = 0;

    cVector<int32_t> m_ParamList;
    boost::shared_ptr<cEdMove> m_spMove;
    boost::shared_ptr<cEdShot> m_spShot;
    cVector<cEdFlow> m_FlowList;

private:
    void Upgrade();
    void CopyFrom(const cEdCommand& source);
};

using cEdCommandList = cVector<cEdCommand>;
