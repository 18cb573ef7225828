/*
 * Gives pictures, sounds and music one file layout: the base class registers and loads the fields,
 * and each derived constructor only sets them up for its own type.
 */
#include "model/database/media.h"

#include "model/database/name_flag.h"

void cEdMediaFile::RegisterMembers(int32_t nVersion)
{
    ClearMemberList();
    if (VersionAtLeast(nVersion, NAME_IS_FILE_VERSION)) AddMember(&m_bNameIsFile);
    AddString(&m_strName);
    AddString(&m_strPath);
}

void cEdMediaFile::Load(cByteSource& file)
{
    cSaveRecord::Load(file);
    // Must follow the base Load, which may have just read the flag.
    if (!VersionAtLeast(g_nLoadVersion, NAME_IS_FILE_VALID_VERSION)) m_bNameIsFile = 0;
}

cEdPicture::cEdPicture()
{
    RegisterMembers(DATA_VERSION_CURRENT);
    SetDefault();
}

cEdSound::cEdSound()
{
    RegisterMembers(DATA_VERSION_CURRENT);
    SetDefault();
}

cEdBgm::cEdBgm()
{
    RegisterMembers(DATA_VERSION_CURRENT);
    SetDefault();
}
