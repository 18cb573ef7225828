#include "model/database/gval_info.h"

#include "model/database/list_fallback.h"

const char* const g_lpGValInfoPath = "data\\GValInfo.dat";
cVector<cEdGValInfo> g_GValInfo;

cEdGValInfo::cEdGValInfo()
{
    RegisterMembers(DATA_VERSION_CURRENT);
    SetDefault();
}

void cEdGValInfo::RegisterMembers(int32_t)
{
    ClearMemberList();
    AddString(&m_strName);
}

int LoadGValInfo(DATAFILENOTES* lpNotes)
{
    const cVector<cEdGValInfo> builtIn(static_cast<size_t>(GVALINFO_BUILT_IN_COUNT));
    // A file replaces the whole list; without one the built-in names are all empty, also when
    // names were held before (the built-in step would keep those).
    g_GValInfo.clear();
    return LoadListWithFallback(g_GValInfo, g_lpGValInfoPath, builtIn, nullptr, lpNotes);
}

int SaveGValInfo()
{
    CreateParentFolders(g_lpGValInfoPath);
    return SaveProjectList(g_GValInfo, g_lpGValInfoPath);
}
