// A block entry: one block of a palette, of a stage's block layer or the project's default block.
// Its look, its collision behaviour, the item it gives, whether block summons may change it, its
// appearance conditions, and inheritance of 11 groups of fields from a parent block. A cell of the
// block layer is empty when the graphic number is 0.
#pragma once
#include "model/flow/condition.h"
#include "model/palette/inherit.h"
#include "model/record/record_list.h"

#include <string>

class cEdBlock : public cSaveRecord {
    SAVE_RECORD(cEdBlock)

public:
    enum { INHERIT_GROUPS = 11 };

    cEdBlock();
    // Registered members 0, name empty, 11 flags 0, solid, ignores no faction, no graphic.
    // The cell position and the condition list stay as they are.
    void SetDefault();
    void RegisterMembers(int32_t nVersion) override;
    // The stream, the cell position, the flags and the conditions; the upgrade of older data;
    // then Inherit and CheckData.
    void Load(cByteSource& file) override;
    // CheckData, then the same parts.
    void Save(cByteSink& file) override;

    // The source and parent rule, the conditions, and no block type or summon lock without a
    // graphic.
    void CheckData();
    // An item given from a palette that has no such item is dropped (source and index 0).
    void CheckPaletteRefs(const PALETTECOUNTS& common, const PALETTECOUNTS& stage);
    void CheckPaletteRefs() { CheckPaletteRefs(CommonPaletteCounts(), StagePaletteCounts()); }
    // Takes the inherited groups from the parent as it stands now.
    void Inherit() { InheritEntry(*this); }
    // Copies inheritance group nGroup (0 .. 10) from the parent.
    void CopyGroup(int32_t nGroup, const cEdBlock& parent);

    // Two empty blocks are equal; otherwise the members, name, flags and conditions decide (the
    // cell position does not count).
    bool operator==(const cEdBlock& other) const;
    bool operator!=(const cEdBlock& other) const { return !(*this == other); }

    // ---- entry header ----
    int16_t m_nX = 0;  // cell column (set by the stage before it writes a placed entry)
    int16_t m_nY = 0;  // cell row
    int8_t m_nInheritSrc = 0;
    int16_t m_nParent = 0;
    cInheritFlags m_bbInherit;
    std::string m_strName;
    cEdCondList m_CondList;

    // ---- members, in file order after the header's two ----
    int8_t m_nCondMode = 0;
    int8_t m_bCondOnce = 0;
    int16_t m_nGraphic = 0;      // 0: no block
    int8_t m_nGraphicKind = 0;   // row of BlockGraphicKindNames
    int16_t m_nFrame = 0;
    int8_t m_bFront = 0;         // drawn in front of characters
    int8_t m_bTransparent = 0;
    int8_t m_nMarkShow = 0;      // row of MarkShowNames
    int16_t m_nMark = 0;
    int8_t m_nBlockType = 0;     // row of BlockTypeNames
    int8_t m_nIgnoreForce = 0;   // faction 0..7 it has no effect on, -1 none
    int8_t m_nAction = 0;        // row of BlockActionNames
    int32_t m_nActionX = 0;
    int8_t m_nItemSrc = 0;       // row of ItemSrcNames
    int16_t m_nItem = 0;
    int8_t m_bNoSummon = 0;      // block summons may not change it

    // ---- the Game's stage runtime (defined in game/stage, not built into the Editor) ----
    // How the block meets an object of the group: 0 when its appearance conditions do not hold
    // now or when it lets that group through ("無効勢力"), else the block type (0 not solid, 1
    // solid, 2 solid and deadly to a player character).
    int32_t GetHitType(int32_t nGroup) const;
    // The appearance conditions have held once (with "一度条件が成立すると、以後無条件で成立" they
    // hold from then on). Set at run time, never saved or compared; copies of the entry take it.
    mutable uint8_t m_bCondMet = 0;
};

using cEdBlockList = cVector<cEdBlock>;


// The graphic kind of shots, whose numbers moved up by one in version 219.
enum { GRAPHIC_KIND_SHOT = 3, GRAPHIC_MAX = 119 };
// A shot graphic number as version 219 numbers it (one up, held at 119).
int16_t NextShotGraphic(int32_t nGraphic);
