/*
 * Stores a sword type as its own fields followed by its list of positions, and reads it back in
 * the same order. The positions are not registered members, so SetDefault, Load, Save and the
 * comparison each deal with the list themselves.
 */
#include "model/database/sword.h"

#include "model/database/name_flag.h"

const char* const g_lpSwordDirectionName[5] = {"前", "後", "上", "下", ""};

cEdSwordPos::cEdSwordPos()
{
    RegisterMembers(DATA_VERSION_CURRENT);
    SetDefault();
}

void cEdSwordPos::SetDefault()
{
    ClearData();
    m_bMirrorX = 1;
}

void cEdSwordPos::RegisterMembers(int32_t nVersion)
{
    ClearMemberList();
    AddMember(&m_nX);
    AddMember(&m_nY);
    // A version 137 file holds just the two offsets for each position, so none of these fields may
    // be expected in it.
    if (VersionAtLeast(nVersion, DETAIL_VERSION)) {
        AddMember(&m_bMirrorX);
        AddMember(&m_bMirrorY);
        AddMember(&m_nDirection);
        AddMember(&m_nSrcX);
        AddMember(&m_nSrcY);
        AddMember(&m_nWidth);
        AddMember(&m_nHeight);
        AddMember(&m_nTime);
    }
}

cEdSwordType::cEdSwordType()
{
    RegisterMembers(DATA_VERSION_CURRENT);
    SetDefault();
}

void cEdSwordType::SetDefault()
{
    ClearData();
    // A new type starts with a single position. Its time is set separately because a position's
    // own default is 0.
    m_vPos.assign(1, cEdSwordPos());
    m_vPos[0].m_nTime = 1;
}

void cEdSwordType::RegisterMembers(int32_t nVersion)
{
    ClearMemberList();
    if (VersionAtLeast(nVersion, NAME_IS_FILE_VERSION)) AddMember(&m_bNameIsFile);
    AddString(&m_strName);
    AddString(&m_strPathL);
    AddString(&m_strPathR);
}

void cEdSwordType::Load(cByteSource& file)
{
    cSaveRecord::Load(file);
    LoadListFresh(m_vPos, file);
    if (!VersionAtLeast(g_nLoadVersion, NAME_IS_FILE_VALID_VERSION)) m_bNameIsFile = 0;
}

void cEdSwordType::Save(cByteSink& file)
{
    cSaveRecord::Save(file);
    SaveList(m_vPos, file);
}

bool cEdSwordType::operator==(const cEdSwordType& other) const
{
    return IsEqual(*this, other) && m_vPos == other.m_vPos;
}
