/*
 * Describes the file layout of the small records inside the system settings. Each class registers
 * its members for a given version and leaves their reading and writing to cSaveRecord; Load or
 * Save is overridden where a default or an extra list must follow the base stream.
 */
#include "model/system/system_items.h"

#include "base/strings.h"

void cEdStatusItem::RegisterMembers(int32_t nVersion)
{
    ClearMemberList();
    AddMember(&m_bShow);
    AddMember(&m_bSymbol);
    AddMember(&m_nDigits);
    if (VersionAtLeast(nVersion, 204)) AddMember(&m_bShowNumber);
    AddString(&m_strLabel);
}

void cEdStatusItem::Load(cByteSource& file)
{
    cSaveRecord::Load(file);
    // This has to follow the base load: a version 203 file lacks the flag and gets 1, while from
    // 204 on the value read stays.
    if (!VersionAtLeast(g_nLoadVersion, 204)) m_bShowNumber = 1;
}

void cEdSystemFlags::RegisterMembers(int32_t nVersion)
{
    ClearMemberList();
    AddMember(&m_bRanking);
}

void cEdSystemFlags::Load(cByteSource& file)
{
    cSaveRecord::Load(file);
    LoadByteList(m_RankItemList, file);
}

void cEdSystemFlags::Save(cByteSink& file)
{
    cSaveRecord::Save(file);
    SaveByteList(m_RankItemList, file);
}

void cEdSystemText::RegisterMembers(int32_t nVersion)
{
    ClearMemberList();
    AddMember(&m_bEnable);
    AddString(&m_strText);
}

void cEdSystemText2::RegisterMembers(int32_t nVersion)
{
    ClearMemberList();
    AddMember(&m_nKind);
    AddMember(&m_nDefault);
    AddString(&m_strKey);
    AddString(&m_strDefault);
}

// Only the default that fits the kind is written; m_strDefault keeps its earlier content.
void cEdSystemText2::Set(const char* lpKey, int32_t nDefault)
{
    m_nKind = KIND_INT;
    StrAssign(m_strKey, lpKey);
    m_nDefault = nDefault;
}

void cEdSystemText2::Set(const char* lpKey, const char* lpDefault)
{
    m_nKind = KIND_TEXT;
    StrAssign(m_strKey, lpKey);
    StrAssign(m_strDefault, lpDefault);
}
