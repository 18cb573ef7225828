/*
 * Gives item entries their defaults, file layout, checks, inheritance and comparison. Load reads
 * the registered members, then position, flags, conditions and commands, renumbers older shot
 * graphics, inherits from the parent and checks the outcome. Save checks first and writes the same
 * parts in the same order.
 */
#include "model/palette/item.h"

#include "model/palette/block.h"

cEdItem::cEdItem()
{
    // Must precede SetDefault, whose ClearData resets the members registered here.
    RegisterMembers(DATA_VERSION_CURRENT);
    SetDefault();
}

void cEdItem::SetDefault()
{
    ClearData();
    m_bbInherit.assign(INHERIT_GROUPS, 0);
    m_nGraphicKind = 2;
    m_nGraphic = 0;
    m_bShowOnTake = 1;
    m_nGiant = 1;
    m_nZ = 6;
}

void cEdItem::RegisterMembers(int32_t)
{
    // The same members in every data version.
    ClearMemberList();
    AddMember(&m_nInheritSrc);
    AddMember(&m_nParent);
    AddMember(&m_nCondMode);
    AddMember(&m_bCondOnce);
    AddMember(&m_nOffsetX);
    AddMember(&m_nOffsetY);
    AddMember(&m_nGraphic);
    AddMember(&m_nGraphicKind);
    AddMember(&m_nFrame);
    AddMember(&m_nZ);
    AddMember(&m_bTransparent);
    AddMember(&m_nMarkShow);
    AddMember(&m_nMark);
    AddMember(&m_bShowOnTake);
    AddMember(&m_nTakeMode);
    AddMember(&m_nGiant);
    AddMember(&m_nSound);
    // The name comes last here, while a character's follows the parent index; moving it would
    // misread existing files.
    AddString(&m_strName);
}

void cEdItem::Load(cByteSource& file)
{
    cSaveRecord::Load(file);
    file.ReadElements(&m_nX, 1, 2);
    file.ReadElements(&m_nY, 1, 2);
    LoadByteList(m_bbInherit, file);
    LoadListFresh(m_CondList, file);
    LoadListFresh(m_CmdList, file);
    // Shot 5 becomes 6, and 119 stays 119. This has to come before Inherit, or a number copied
    // from a parent that is already renumbered would move twice.
    if (g_nLoadVersion < 219 && m_nGraphicKind == GRAPHIC_KIND_SHOT) m_nGraphic = NextShotGraphic(m_nGraphic);
    Inherit();
    // Also covers what Inherit has just copied, such as a sound or commands that do not fit the
    // current databases.
    CheckData();
}

void cEdItem::Save(cByteSink& file)
{
    CheckData();
    cSaveRecord::Save(file);
    file.WriteElements(&m_nX, 1, 2);
    file.WriteElements(&m_nY, 1, 2);
    SaveByteList(m_bbInherit, file);
    SaveList(m_CondList, file);
    SaveList(m_CmdList, file);
}

void cEdItem::CheckData() { CheckData(FlowDatabaseRefs()); }

void cEdItem::CheckData(const FLOWDBREFS& refs)
{
    CheckInheritSource(*this, SourceListCount(m_nInheritSrc, PALETTE_ITEM));
    if (m_nGiant <= 0) m_nGiant = 1;
    // An index outside the sound database falls back to row 0.
    if (!IndexInRange(m_nSound, refs.nSounds)) m_nSound = 0;
    for (cEdCondition& cond : m_CondList) cond.CheckData();
    // Commands are checked in place and the list keeps its length, whereas a character's empty
    // flows are removed.
    for (cEdCommand& cmd : m_CmdList) cmd.CheckData(refs);
}

void cEdItem::CheckPaletteRefs(const PALETTECOUNTS& common, const PALETTECOUNTS& stage)
{
    for (cEdCommand& cmd : m_CmdList) cmd.CheckPaletteRefs(common, stage);
}

// The case number is the position in m_bbInherit, which is saved with the entry, so renumbering
// would give stored flags another meaning. Unknown numbers copy nothing.
void cEdItem::CopyGroup(int32_t nGroup, const cEdItem& parent)
{
    switch (nGroup) {
    case 0: m_strName = parent.m_strName; break;
    case 1:
        m_CondList = parent.m_CondList;
        m_nCondMode = parent.m_nCondMode;
        m_bCondOnce = parent.m_bCondOnce;
        break;
    case 2: m_nOffsetX = parent.m_nOffsetX; break;
    case 3: m_nOffsetY = parent.m_nOffsetY; break;
    case 4:
        m_nGraphicKind = parent.m_nGraphicKind;
        m_nGraphic = parent.m_nGraphic;
        m_nFrame = parent.m_nFrame;
        break;
    case 5: m_nZ = parent.m_nZ; break;
    case 6: m_bTransparent = parent.m_bTransparent; break;
    case 7:
        m_nMarkShow = parent.m_nMarkShow;
        m_nMark = parent.m_nMark;
        break;
    case 8: m_nGiant = parent.m_nGiant; break;
    case 9: m_nTakeMode = parent.m_nTakeMode; break;
    case 10: m_bShowOnTake = parent.m_bShowOnTake; break;
    case 11: m_nSound = parent.m_nSound; break;
    case 12: m_CmdList = parent.m_CmdList; break;
    default: break;
    }
}

bool cEdItem::operator==(const cEdItem& other) const
{
    // Leftover fields of two empty cells do not count. If only one graphic is 0, the comparison
    // goes on and the differing graphic numbers decide.
    if (m_nGraphic == 0 && other.m_nGraphic == 0) return true;
    return IsEqual(*this, other) && m_bbInherit == other.m_bbInherit && m_CondList == other.m_CondList &&
           m_CmdList == other.m_CmdList;
}

