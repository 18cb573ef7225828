/*
 * Defines the defaults and the version-dependent file layout of a character's special bitmap, and
 * corrects one flag after loading.
 */
#include "model/database/chara_bitmap.h"

cEdBmp_CharaExc::cEdBmp_CharaExc()
{
    RegisterMembers(DATA_VERSION_CURRENT);
    SetDefault();
}

void cEdBmp_CharaExc::SetDefault()
{
    ClearData();
    m_bGiant = 0;
    m_nGiantSize = GIANT_SIZE_MIN;
}

void cEdBmp_CharaExc::RegisterMembers(int32_t nVersion)
{
    ClearMemberList();
    if (VersionAtLeast(nVersion, NAME_IS_FILE_VERSION)) AddMember(&m_bNameIsFile);
    if (VersionAtLeast(nVersion, GIANT_VERSION)) {
        AddMember(&m_bGiant);
        AddMember(&m_nGiantSize);
    }
    AddString(&m_strName);
    AddString(&m_strPath);
}

void cEdBmp_CharaExc::Load(cByteSource& file)
{
    cSaveRecord::Load(file);
    // The flag may have been read from the file, but for versions before this limit its value is
    // dropped.
    if (!VersionAtLeast(g_nLoadVersion, NAME_IS_FILE_VALID_VERSION)) m_bNameIsFile = 0;
}
