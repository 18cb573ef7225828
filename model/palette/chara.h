// A character entry: one character of a palette, of a stage's character layer or the project's
// default character. Who controls it, its faction, clones and start offsets, its look, states and
// abilities, where and with whom it acts, its score, the item it holds, and its behaviour as a
// list of flows; inheritance of 37 groups of fields from a parent character. A cell of the
// character layer is empty when the graphic number is 0; an occupied cell whose m_nControl is 0
// holds the player.
#pragma once
#include "model/flow/condition.h"
#include "model/flow/flow.h"
#include "model/palette/inherit.h"
#include "model/record/record_list.h"

#include <string>

class cEdChara : public cSaveRecord {
    SAVE_RECORD(cEdChara)

public:
    enum { INHERIT_GROUPS = 37, INHERIT_GROUP_FLOWS = 36 };

    cEdChara();
    // Held item 0, registered members 0, name empty, 37 flags 0, then the defaults of a new
    // character (computer, faction 1, Z 3, HP 10, ...). The cell position and the lists stay.
    void SetDefault();
    void RegisterMembers(int32_t nVersion) override;
    // The stream, the cell position and held item, the flags, the conditions and the flows (the
    // Game drops test-play-only flows here); the upgrades of older data; then Inherit and
    // CheckData.
    void Load(cByteSource& file) override;
    // CheckData, then the same parts.
    void Save(cByteSink& file) override;

    // The source and parent rule, the size factor, the animation set and the two effects, the
    // conditions, and every flow (empty flows removed).
    void CheckData();
    // The same against given database sizes.
    void CheckData(const FLOWDBREFS& refs);
    // The palette references of every flow.
    void CheckPaletteRefs(const PALETTECOUNTS& common, const PALETTECOUNTS& stage);
    void CheckPaletteRefs() { CheckPaletteRefs(CommonPaletteCounts(), StagePaletteCounts()); }
    void Inherit() { InheritEntry(*this); }
    // Empties a cell of the character layer: SetDefault, then graphic 0.
    void ClearCell()
    {
        SetDefault();
        m_nGraphic = 0;
    }
    // Copies inheritance group nGroup (0 .. 36) from the parent.
    void CopyGroup(int32_t nGroup, const cEdChara& parent);

    // The Game's start offsets of a clone in dots: the offset plus the clone number times the
    // step, negated when the character is placed facing right (nDir 1) and mirrors that axis.
    double GetOffsetX(int32_t nClone, int32_t nDir) const;
    double GetOffsetY(int32_t nClone, int32_t nDir) const;

    // Two empty characters are equal; otherwise the members, name, flags, conditions and flows
    // decide (cell position and held item do not count).
    bool operator==(const cEdChara& other) const;
    bool operator!=(const cEdChara& other) const { return !(*this == other); }

    // ---- entry header ----
    int16_t m_nX = 0;
    int16_t m_nY = 0;
    int32_t m_nHeldItem = 0;  // placed: position of the held item among the occupied item cells, -1 none
    int8_t m_nInheritSrc = 0;
    int16_t m_nParent = 0;
    cInheritFlags m_bbInherit;
    std::string m_strName;
    cEdCondList m_CondList;

    // ---- members, in file order after the header's two ----
    int8_t m_nCondMode = 0;
    int8_t m_bCondOnce = 0;
    int8_t m_bFaceRight = 0;
    int8_t m_nClones = 0;
    int16_t m_nOffsetX = 0;
    int16_t m_nOffsetStepX = 0;
    int16_t m_nOffsetY = 0;
    int16_t m_nOffsetStepY = 0;
    int8_t m_bMirrorX = 0;
    int8_t m_bMirrorY = 0;
    int16_t m_nGraphic = 0;       // 0: no character
    int8_t m_nGraphicKind = 0;    // row of BlockGraphicKindNames
    int16_t m_nGraphicShift = 0;
    int16_t m_nAnimeSet = 0;      // row of the animation-set database
    int8_t m_nZ = 0;
    int8_t m_bTransparent = 0;
    int16_t m_nStartEffect = 0;   // row of the character-effect database
    int8_t m_nStartEffectRun = 0; // (196)
    int8_t m_bStartEffectLoop = 0;
    int16_t m_nDeathEffect = 0;   // row of the character-effect database
    int8_t m_nDeathEffectRun = 0; // (196)
    int8_t m_nMarkShow = 0;
    int16_t m_nMark = 0;
    int8_t m_nControl = 0;        // row of ControlNames: 0 the player
    int8_t m_nPlayerNo = 0;
    int8_t m_nForce = 0;
    int8_t m_nCharaID = 0;
    int8_t m_nFlight = 0;         // row of FlightNames
    int8_t m_bFixDir = 0;
    int8_t m_nInvincible = 0;     // row of InvincibleNames
    int8_t m_nInvincibleFx = 0;   // colour of the invincibility display (285)
    int8_t m_bBlock = 0;
    int8_t m_nGiant = 0;          // linear size factor 1..10
    int8_t m_bScrollSync = 0;     // (210)
    int8_t m_nSight = 0;          // row of SightNames
    int8_t m_nSightRange = 0;
    int32_t m_nHP = 0;
    int32_t m_nSP = 0;
    int16_t m_nStopEase = 0;
    int8_t m_nBodyRange = 0;      // row of BodyRangeNames (201)
    int32_t m_nBodyPower = 0;
    int8_t m_nBodyImpact = 0;
    int16_t m_nBodyEffect = 0;    // row of the effect database
    int32_t m_nDefence = 0;       // (168)
    int8_t m_nImpactResist = 0;
    int32_t m_nScore = 0;
    int8_t m_bHoldItem = 0;
    int8_t m_bHasGroup = 0;
    int16_t m_nGroup = 0;
    int8_t m_nActRange = 0;       // row of ActRangeNames
    int8_t m_nActMode = 0;        // row of ActModeNames

    cEdFlowList m_FlowList;

private:
    void Upgrade();
};

using cEdCharaList = cVector<cEdChara>;

