/*
 * Builds, loads, upgrades, checks, copies and compares character entries. RegisterMembers lists
 * the fields of the record stream; position, held item, flags, conditions and flows lie outside
 * it, so Load and Save carry them by hand in one shared order. A load reads, upgrades older data,
 * takes the inherited groups from the parent and then checks the result. Inheritance calls
 * CopyGroup for each set flag, so its case numbers must match the flag positions that Upgrade
 * maintains.
 */
#include "model/palette/chara.h"

#include "model/palette/block.h"

namespace {

// Flags of the inheritance groups that later versions added, at their indices then.
enum { FLAG_DEFENCE_168 = 27, FLAG_BODY_RANGE_201 = 24, FLAG_SCROLL_SYNC_210 = 21 };

}  // namespace

cEdChara::cEdChara()
{
    // The member list has to exist before SetDefault, because ClearData works on the registered
    // members.
    RegisterMembers(DATA_VERSION_CURRENT);
    SetDefault();
}

void cEdChara::SetDefault()
{
    m_nHeldItem = 0;
    // Runs before the assignments below, which it would otherwise set back to 0.
    ClearData();
    m_bbInherit.assign(INHERIT_GROUPS, 0);
    m_nControl = 1;
    m_nForce = 1;
    m_nZ = 3;
    m_bStartEffectLoop = 1;
    m_nHP = 10;
    m_nDefence = 0;
    m_nGraphicKind = 1;
    m_nGraphic = 0;
    m_nGiant = 1;
    m_nStopEase = 10;
    m_bFixDir = 1;
    m_bHoldItem = 1;
}

// The order of the calls is the order of the fields in the file, so a new member needs a version
// test at its place and a value for older data in Upgrade. The list is emptied first, or
// registering again after the constructor would enter fields twice.
void cEdChara::RegisterMembers(int32_t nVersion)
{
    ClearMemberList();
    AddMember(&m_nInheritSrc);
    AddMember(&m_nParent);
    AddString(&m_strName);
    AddMember(&m_nCondMode);
    AddMember(&m_bCondOnce);
    AddMember(&m_bFaceRight);
    AddMember(&m_nClones);
    AddMember(&m_nOffsetX);
    AddMember(&m_nOffsetStepX);
    AddMember(&m_nOffsetY);
    AddMember(&m_nOffsetStepY);
    AddMember(&m_bMirrorX);
    AddMember(&m_bMirrorY);
    AddMember(&m_nGraphic);
    AddMember(&m_nGraphicKind);
    AddMember(&m_nGraphicShift);
    AddMember(&m_nAnimeSet);
    AddMember(&m_nZ);
    AddMember(&m_bTransparent);
    AddMember(&m_nStartEffect);
    if (VersionAtLeast(nVersion, 196)) AddMember(&m_nStartEffectRun);
    AddMember(&m_bStartEffectLoop);
    AddMember(&m_nDeathEffect);
    if (VersionAtLeast(nVersion, 196)) AddMember(&m_nDeathEffectRun);
    AddMember(&m_nMarkShow);
    AddMember(&m_nMark);
    AddMember(&m_nControl);
    AddMember(&m_nPlayerNo);
    AddMember(&m_nForce);
    AddMember(&m_nCharaID);
    AddMember(&m_nFlight);
    AddMember(&m_bFixDir);
    AddMember(&m_nInvincible);
    if (VersionAtLeast(nVersion, 285)) AddMember(&m_nInvincibleFx);
    AddMember(&m_bBlock);
    AddMember(&m_nGiant);
    if (VersionAtLeast(nVersion, 210)) AddMember(&m_bScrollSync);
    AddMember(&m_nSight);
    AddMember(&m_nSightRange);
    AddMember(&m_nHP);
    AddMember(&m_nSP);
    AddMember(&m_nStopEase);
    if (VersionAtLeast(nVersion, 201)) AddMember(&m_nBodyRange);
    AddMember(&m_nBodyPower);
    AddMember(&m_nBodyImpact);
    AddMember(&m_nBodyEffect);
    if (VersionAtLeast(nVersion, 168)) AddMember(&m_nDefence);
    AddMember(&m_nImpactResist);
    AddMember(&m_nScore);
    AddMember(&m_bHoldItem);
    AddMember(&m_bHasGroup);
    AddMember(&m_nGroup);
    AddMember(&m_nActRange);
    AddMember(&m_nActMode);
}

void cEdChara::Load(cByteSource& file)
{
    cSaveRecord::Load(file);
    file.ReadElements(&m_nX, 1, 2);
    file.ReadElements(&m_nY, 1, 2);
    file.ReadElements(&m_nHeldItem, 1, 4);
    LoadByteList(m_bbInherit, file);
    LoadListFresh(m_CondList, file);
    LoadListFresh(m_FlowList, file);
    if (RemovesTestPlayFlows()) RemoveTestPlayFlows(m_FlowList);
    // Inherit needs the flags at their current positions. A shot number also has to be raised
    // before a parent's number can replace it, or the copied one would be raised too.
    if (g_nLoadVersion < DATA_VERSION_CURRENT) Upgrade();
    Inherit();
    // Follows Inherit so that copied fields are checked as well. If Inherit found the parent out
    // of range, it cleared the source and kept the index; CheckInheritSource then returns early
    // and the index survives the load.
    CheckData();
}

// The steps must run from oldest to newest, because each flag index is the one valid at that step.
// For data before 168 the defence flag enters at 27, moves to 28 when the body range flag enters
// at 24, and to 29 when the scroll flag enters at 21, which is its case in CopyGroup. A vector of
// 34 flags is padded to 37 first, so the three insertions push out only padding.
void cEdChara::Upgrade()
{
    if (g_nLoadVersion < 168) {
        m_nDefence = 0;
        // The new flag is 1, so an entry with a usable parent takes the parent's defence in place
        // of the 0 above.
        InsertInheritFlag(m_bbInherit, INHERIT_GROUPS, FLAG_DEFENCE_168, 1);
    }
    if (g_nLoadVersion < 196) {
        m_nStartEffectRun = 0;
        m_nDeathEffectRun = 0;
    }
    if (g_nLoadVersion < 201) {
        m_nBodyRange = 0;
        InsertInheritFlag(m_bbInherit, INHERIT_GROUPS, FLAG_BODY_RANGE_201, 1);
    }
    // Leaves value 2 free: an old 2 becomes 3, while 1 stays. Data before 201 has just been set to
    // 0 and is not affected.
    if (g_nLoadVersion < 206 && m_nBodyRange >= 2) m_nBodyRange = static_cast<int8_t>(m_nBodyRange + 1);
    if (g_nLoadVersion < 210) {
        m_bScrollSync = 0;
        InsertInheritFlag(m_bbInherit, INHERIT_GROUPS, FLAG_SCROLL_SYNC_210, 1);
    }
    if (g_nLoadVersion < 219 && m_nGraphicKind == GRAPHIC_KIND_SHOT) m_nGraphic = NextShotGraphic(m_nGraphic);
    if (g_nLoadVersion < 285) m_nInvincibleFx = 1;
}

void cEdChara::Save(cByteSink& file)
{
    CheckData();
    cSaveRecord::Save(file);
    file.WriteElements(&m_nX, 1, 2);
    file.WriteElements(&m_nY, 1, 2);
    file.WriteElements(&m_nHeldItem, 1, 4);
    SaveByteList(m_bbInherit, file);
    SaveList(m_CondList, file);
    SaveList(m_FlowList, file);
}

void cEdChara::CheckData() { CheckData(FlowDatabaseRefs()); }

void cEdChara::CheckData(const FLOWDBREFS& refs)
{
    CheckInheritSource(*this, SourceListCount(m_nInheritSrc, PALETTE_CHARA));
    if (m_nGiant <= 0) m_nGiant = 1;
    // Animation set 1 is the first of the author's; a database without it gets the first row.
    if (!IndexInRange(m_nAnimeSet, refs.nAnimeSets)) m_nAnimeSet = static_cast<int16_t>(RepairIndex(m_nAnimeSet, refs.nAnimeSets, 1));
    if (!IndexInRange(m_nStartEffect, refs.nCharaEffects)) m_nStartEffect = 0;
    if (!IndexInRange(m_nDeathEffect, refs.nCharaEffects)) m_nDeathEffect = 0;
    for (cEdCondition& cond : m_CondList) cond.CheckData();
    // The index advances only when nothing is erased, since the next flow slides into the freed
    // place.
    for (size_t i = 0; i < m_FlowList.size();) {
        cEdFlow& flow = m_FlowList[static_cast<int32_t>(i)];
        // Comes before the emptiness test, so a flow that this check leaves empty is dropped too.
        flow.CheckData(refs);
        if (flow.m_CondList.empty() && flow.m_KeyCondList.empty() && flow.m_CmdList.empty())
            m_FlowList.erase(m_FlowList.begin() + static_cast<std::ptrdiff_t>(i));
        else
            i++;
    }
}

void cEdChara::CheckPaletteRefs(const PALETTECOUNTS& common, const PALETTECOUNTS& stage)
{
    for (cEdFlow& flow : m_FlowList) flow.CheckPaletteRefs(common, stage);
}

// Position, held item, source and parent belong to no group and stay the entry's own. The case
// numbers are flag positions stored in files, so a group inserted in the middle needs an
// InsertInheritFlag step in Upgrade.
void cEdChara::CopyGroup(int32_t nGroup, const cEdChara& parent)
{
    const cEdChara& p = parent;
    switch (nGroup) {
    case 0: m_strName = p.m_strName; break;
    case 1: m_nControl = p.m_nControl; m_nPlayerNo = p.m_nPlayerNo; break;
    case 2: m_nForce = p.m_nForce; break;
    case 3: m_nCharaID = p.m_nCharaID; break;
    case 4: m_CondList = p.m_CondList; m_nCondMode = p.m_nCondMode; m_bCondOnce = p.m_bCondOnce; break;
    case 5: m_bFaceRight = p.m_bFaceRight; break;
    case 6: m_nClones = p.m_nClones; break;
    case 7: m_nOffsetX = p.m_nOffsetX; m_nOffsetStepX = p.m_nOffsetStepX; m_bMirrorX = p.m_bMirrorX; break;
    case 8: m_nOffsetY = p.m_nOffsetY; m_nOffsetStepY = p.m_nOffsetStepY; m_bMirrorY = p.m_bMirrorY; break;
    case 9: m_nGraphicKind = p.m_nGraphicKind; m_nGraphic = p.m_nGraphic; m_nGraphicShift = p.m_nGraphicShift; break;
    case 10: m_nAnimeSet = p.m_nAnimeSet; break;
    case 11: m_nZ = p.m_nZ; break;
    case 12: m_bTransparent = p.m_bTransparent; break;
    case 13:
        m_nStartEffect = p.m_nStartEffect;
        m_nStartEffectRun = p.m_nStartEffectRun;
        m_bStartEffectLoop = p.m_bStartEffectLoop;
        break;
    case 14: m_nDeathEffect = p.m_nDeathEffect; m_nDeathEffectRun = p.m_nDeathEffectRun; break;
    case 15: m_nMarkShow = p.m_nMarkShow; m_nMark = p.m_nMark; break;
    case 16: m_bFixDir = p.m_bFixDir; break;
    case 17: m_nFlight = p.m_nFlight; break;
    case 18: m_nInvincible = p.m_nInvincible; m_nInvincibleFx = p.m_nInvincibleFx; break;
    case 19: m_bBlock = p.m_bBlock; break;
    case 20: m_nGiant = p.m_nGiant; break;
    case 21: m_bScrollSync = p.m_bScrollSync; break;
    case 22: m_nSight = p.m_nSight; m_nSightRange = p.m_nSightRange; break;
    case 23: m_nHP = p.m_nHP; break;
    case 24: m_nSP = p.m_nSP; break;
    case 25: m_nBodyRange = p.m_nBodyRange; break;
    case 26: m_nBodyPower = p.m_nBodyPower; break;
    case 27: m_nBodyImpact = p.m_nBodyImpact; break;
    case 28: m_nBodyEffect = p.m_nBodyEffect; break;
    case 29: m_nDefence = p.m_nDefence; break;
    case 30: m_nImpactResist = p.m_nImpactResist; break;
    case 31: m_nStopEase = p.m_nStopEase; break;
    case 32: m_nActRange = p.m_nActRange; m_nActMode = p.m_nActMode; break;
    case 33: m_nGroup = p.m_nGroup; m_bHasGroup = p.m_bHasGroup; break;
    case 34: m_nScore = p.m_nScore; break;
    case 35: m_bHoldItem = p.m_bHoldItem; break;
    case INHERIT_GROUP_FLOWS:
        // A palette entry may name itself as parent; its list is then left alone.
        if (&p != this) m_FlowList = p.m_FlowList;
        if (m_FlowList.empty()) m_FlowList.emplace_back();
        break;
    default: break;
    }
}

double cEdChara::GetOffsetX(int32_t nClone, int32_t nDir) const
{
    // Clone 2 with offset 10 and step 5 gives 10 + 2 * 5 = 20, or -20 when mirrored, since the
    // sign change covers the step as well.
    double dOffset = static_cast<double>(m_nOffsetX) + static_cast<double>(nClone) * m_nOffsetStepX;
    if (nDir == 1 && m_bMirrorX) dOffset = -dOffset;
    return dOffset;
}

double cEdChara::GetOffsetY(int32_t nClone, int32_t nDir) const
{
    double dOffset = static_cast<double>(m_nOffsetY) + static_cast<double>(nClone) * m_nOffsetStepY;
    if (nDir == 1 && m_bMirrorY) dOffset = -dOffset;
    return dOffset;
}

bool cEdChara::operator==(const cEdChara& other) const
{
    if (m_nGraphic == 0 && other.m_nGraphic == 0) return true;
    return IsEqual(*this, other) && m_bbInherit == other.m_bbInherit && m_CondList == other.m_CondList &&
           m_FlowList == other.m_FlowList;
}

