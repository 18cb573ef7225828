// An item entry: one item of a palette, of a stage's item layer or the project's default item.
// When and where it shows up, how it looks, how it can be taken, the sound played, and the item
// commands that run when it is taken; inheritance of 13 groups of fields from a parent item. A
// cell of the item layer is empty when the graphic number is 0.
#pragma once
#include "model/flow/command.h"
#include "model/flow/condition.h"
#include "model/palette/inherit.h"
#include "model/record/record_list.h"

#include <string>

class cEdItem : public cSaveRecord {
    SAVE_RECORD(cEdItem)

public:
    enum { INHERIT_GROUPS = 13 };

    cEdItem();
    // Registered members 0, name empty, 13 flags 0, the item picture set, Z 6, taken once and
    // shown above the taker, no graphic. The cell position and the lists stay as they are.
    void SetDefault();
    void RegisterMembers(int32_t nVersion) override;
    // The stream, the cell position, the flags, the conditions and the commands; the upgrade of
    // older data; then Inherit and CheckData.
    void Load(cByteSource& file) override;
    // CheckData, then the same parts.
    void Save(cByteSink& file) override;

    // The source and parent rule, the size factor, the sound, the conditions and the commands.
    void CheckData();
    // The same against given database sizes.
    void CheckData(const FLOWDBREFS& refs);
    // The palette references of every command.
    void CheckPaletteRefs(const PALETTECOUNTS& common, const PALETTECOUNTS& stage);
    void CheckPaletteRefs() { CheckPaletteRefs(CommonPaletteCounts(), StagePaletteCounts()); }
    void Inherit() { InheritEntry(*this); }
    // Copies inheritance group nGroup (0 .. 12) from the parent.
    void CopyGroup(int32_t nGroup, const cEdItem& parent);

    // Two empty items are equal; otherwise the members, name, flags, conditions and commands
    // decide (the cell position does not count).
    bool operator==(const cEdItem& other) const;
    bool operator!=(const cEdItem& other) const { return !(*this == other); }

    // ---- entry header ----
    int16_t m_nX = 0;
    int16_t m_nY = 0;
    int8_t m_nInheritSrc = 0;
    int16_t m_nParent = 0;
    cInheritFlags m_bbInherit;
    std::string m_strName;
    cEdCondList m_CondList;

    // ---- members, in file order after the header's two ----
    int8_t m_nCondMode = 0;
    int8_t m_bCondOnce = 0;
    int16_t m_nOffsetX = 0;
    int16_t m_nOffsetY = 0;
    int16_t m_nGraphic = 0;     // 0: no item
    int8_t m_nGraphicKind = 0;  // row of BlockGraphicKindNames
    int16_t m_nFrame = 0;
    int8_t m_nZ = 0;            // 0..7, larger in front
    int8_t m_bTransparent = 0;
    int8_t m_nMarkShow = 0;
    int16_t m_nMark = 0;
    int8_t m_bShowOnTake = 0;   // shown above the taker's head
    int8_t m_nTakeMode = 0;     // row of TakeModeNames
    int8_t m_nGiant = 0;        // linear size factor 1..10
    int16_t m_nSound = 0;       // row of the sound database

    cEdCommandList m_CmdList;   // the effects, run when it is taken
};

using cEdItemList = cVector<cEdItem>;

