/*
 * Lists the fields of the effect records in file order, with fields that older versions lack left
 * out. A bitmap effect's frames are not in that list, so its Load, Save and comparison each handle
 * them as a second step after the plain fields. Character and screen effects share one layout and
 * add only their constructors.
 */
#include "model/database/effect.h"

#include "model/database/name_flag.h"

cEdEffectFrame::cEdEffectFrame()
{
    RegisterMembers(DATA_VERSION_CURRENT);
    SetDefault();
}

void cEdEffectFrame::SetDefault()
{
    ClearData();
    m_nTime = 1;
}

void cEdEffectFrame::RegisterMembers(int32_t)
{
    ClearMemberList();
    AddMember(&m_nFrame);
    AddMember(&m_nTime);
}

cEdEffect::cEdEffect()
{
    RegisterMembers(DATA_VERSION_CURRENT);
    SetDefault();
}

void cEdEffect::SetDefault()
{
    // The frame list is left as it is (empty in a new record).
    ClearData();
    m_nWidth = 32;
    m_nHeight = 32;
    m_bAllowGiant = 0;
}

void cEdEffect::RegisterMembers(int32_t nVersion)
{
    ClearMemberList();
    // A version 150 file has no flag and begins with the width; from 151 on the flag comes first.
    if (VersionAtLeast(nVersion, NAME_IS_FILE_VERSION)) AddMember(&m_bNameIsFile);
    AddMember(&m_nWidth);
    AddMember(&m_nHeight);
    AddMember(&m_bAllowGiant);
    AddString(&m_strName);
    AddString(&m_strPath);
}

void cEdEffect::Load(cByteSource& file)
{
    cSaveRecord::Load(file);
    LoadListFresh(m_vFrame, file);
    // Versions 151 and 152 do store the flag, so it has to be read to reach the fields behind it,
    // and is dropped only afterwards.
    if (!VersionAtLeast(g_nLoadVersion, NAME_IS_FILE_VALID_VERSION)) m_bNameIsFile = 0;
}

void cEdEffect::Save(cByteSink& file)
{
    cSaveRecord::Save(file);
    SaveList(m_vFrame, file);
}

bool cEdEffect::operator==(const cEdEffect& other) const
{
    return IsEqual(*this, other) && m_vFrame == other.m_vFrame;
}

void cEdKindEffect::SetDefault()
{
    ClearData();
    m_nKind = 1;
}

void cEdKindEffect::RegisterMembers(int32_t)
{
    ClearMemberList();
    AddMember(&m_nKind);
    AddMember(m_anParam, EFFECT_PARAM_COUNT);
    AddString(&m_strName);
}

cEdCharaEffect::cEdCharaEffect()
{
    RegisterMembers(DATA_VERSION_CURRENT);
    SetDefault();
}

cEdScrEffect::cEdScrEffect()
{
    RegisterMembers(DATA_VERSION_CURRENT);
    SetDefault();
}
