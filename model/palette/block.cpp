/*
 * Keeps a palette block consistent while it is loaded, saved, compared and filled from a parent
 * block. Plain members go through the record's member list, while position, inherit flags and
 * conditions are streamed separately after it. Load upgrades older data, applies inheritance and
 * then runs CheckData; Save runs CheckData before writing.
 */
#include "model/palette/block.h"

int16_t NextShotGraphic(int32_t nGraphic)
{
    // Adds in 32 bits, so even the largest 16-bit number cannot overflow before the limit is
    // applied; GRAPHIC_MAX itself stays unchanged.
    const int32_t nNext = nGraphic + 1;
    return static_cast<int16_t>(nNext > GRAPHIC_MAX ? GRAPHIC_MAX : nNext);
}

cEdBlock::cEdBlock()
{
    RegisterMembers(DATA_VERSION_CURRENT);
    SetDefault();
}

void cEdBlock::SetDefault()
{
    ClearData();
    // One flag per inheritable group, all off, so a new block inherits nothing.
    m_bbInherit.assign(INHERIT_GROUPS, 0);
    m_nBlockType = 1;
    m_nIgnoreForce = -1;
    m_nGraphic = 0;
}

void cEdBlock::RegisterMembers(int32_t)
{
    // The same members in every data version.
    ClearMemberList();
    AddMember(&m_nInheritSrc);
    AddMember(&m_nParent);
    AddMember(&m_nCondMode);
    AddMember(&m_bCondOnce);
    AddMember(&m_nGraphic);
    AddMember(&m_nGraphicKind);
    AddMember(&m_nFrame);
    AddMember(&m_bFront);
    AddMember(&m_bTransparent);
    AddMember(&m_nMarkShow);
    AddMember(&m_nMark);
    AddMember(&m_nBlockType);
    AddMember(&m_nIgnoreForce);
    AddMember(&m_nAction);
    AddMember(&m_nActionX);
    AddMember(&m_nItemSrc);
    AddMember(&m_nItem);
    AddMember(&m_bNoSummon);
    AddString(&m_strName);
}

void cEdBlock::Load(cByteSource& file)
{
    cSaveRecord::Load(file);
    file.ReadElements(&m_nX, 1, 2);
    file.ReadElements(&m_nY, 1, 2);
    // Position, flags and conditions must be read in exactly the order Save writes them.
    LoadByteList(m_bbInherit, file);
    LoadListFresh(m_CondList, file);
    // Comes before Inherit, so a graphic copied from a parent is not shifted by this step, and
    // before CheckData, so an old shot graphic 0 becomes 1 and does not count as empty.
    if (g_nLoadVersion < 219 && m_nGraphicKind == GRAPHIC_KIND_SHOT) m_nGraphic = NextShotGraphic(m_nGraphic);
    Inherit();
    CheckData();
}

void cEdBlock::Save(cByteSink& file)
{
    CheckData();
    cSaveRecord::Save(file);
    file.WriteElements(&m_nX, 1, 2);
    file.WriteElements(&m_nY, 1, 2);
    SaveByteList(m_bbInherit, file);
    SaveList(m_CondList, file);
}

void cEdBlock::CheckData()
{
    CheckInheritSource(*this, SourceListCount(m_nInheritSrc, PALETTE_BLOCK));
    for (cEdCondition& cond : m_CondList) cond.CheckData();
    // Graphic 0 marks an empty block, which may keep neither a type nor the no-summon flag.
    if (m_nGraphic == 0) {
        m_nBlockType = 0;
        m_bNoSummon = 0;
    }
}

void cEdBlock::CheckPaletteRefs(const PALETTECOUNTS& common, const PALETTECOUNTS& stage)
{
    // Other item sources do not point into these two palettes, so their item number is left alone.
    if (m_nItemSrc != INHERIT_COMMON && m_nItemSrc != INHERIT_STAGE) return;
    const int32_t nItems = m_nItemSrc == INHERIT_COMMON ? common.nItems : stage.nItems;
    if (IndexInRange(m_nItem, nItems)) return;
    m_nItemSrc = 0;
    m_nItem = 0;
}

// Copies one group without looking at the inherit flags; choosing the groups is up to the caller.
// Fields that belong together move together, such as graphic kind, number and frame. Position and
// the link to the parent are in no group, and an unknown number does nothing.
void cEdBlock::CopyGroup(int32_t nGroup, const cEdBlock& parent)
{
    switch (nGroup) {
    case 0: m_strName = parent.m_strName; break;
    case 1:
        m_CondList = parent.m_CondList;
        m_nCondMode = parent.m_nCondMode;
        m_bCondOnce = parent.m_bCondOnce;
        break;
    case 2:
        m_nGraphicKind = parent.m_nGraphicKind;
        m_nGraphic = parent.m_nGraphic;
        m_nFrame = parent.m_nFrame;
        break;
    case 3: m_bFront = parent.m_bFront; break;
    case 4: m_bTransparent = parent.m_bTransparent; break;
    case 5:
        m_nMarkShow = parent.m_nMarkShow;
        m_nMark = parent.m_nMark;
        break;
    case 6: m_nBlockType = parent.m_nBlockType; break;
    case 7: m_nIgnoreForce = parent.m_nIgnoreForce; break;
    case 8:
        m_nAction = parent.m_nAction;
        m_nActionX = parent.m_nActionX;
        break;
    case 9:
        m_nItemSrc = parent.m_nItemSrc;
        m_nItem = parent.m_nItem;
        break;
    case 10: m_bNoSummon = parent.m_bNoSummon; break;
    default: break;
    }
}

bool cEdBlock::operator==(const cEdBlock& other) const
{
    // Two empty blocks are equal even if names or conditions differ. With graphics 0 and 5 the
    // full comparison runs.
    if (m_nGraphic == 0 && other.m_nGraphic == 0) return true;
    return IsEqual(*this, other) && m_bbInherit == other.m_bbInherit && m_CondList == other.m_CondList;
}

