/*
 * Lays out two stage records by registering their members in file order, with the data version
 * choosing which take part. Both constructors register the current layout before clearing, because
 * clearing works on registered members. RegisterMembers starts from an empty list, so one object
 * can switch between layouts.
 */
#include "model/stage/stage_parts.h"

cEdStageBack::cEdStageBack()
{
    RegisterMembers(DATA_VERSION_CURRENT);
    SetDefault();
}

void cEdStageBack::SetDefault()
{
    ClearData();
    m_bShowFirst = 1;
    m_nColor = 16;
    m_dSpeedX = 0.1;
    m_dSpeedY = 0.1;
}

void cEdStageBack::RegisterMembers(int32_t nVersion)
{
    ClearMemberList();
    if (VersionAtLeast(nVersion, 62)) AddMember(&m_bShowFirst);
    AddMember(&m_bFillColor);
    AddMember(&m_nColor);
    AddMember(&m_bFront);
    if (VersionAtLeast(nVersion, 61)) {
        AddMember(&m_dSpeedX);
        AddMember(&m_dSpeedY);
        AddMember(&m_bAutoScrollX);
        AddMember(&m_bAutoScrollY);
    } else {
        // Two 32-bit placeholders keep the later members aligned with the file; the scroll speeds
        // themselves stay unregistered, since doubles would take 8 bytes each.
        AddMember(&m_nDropped[0]);
        AddMember(&m_nDropped[1]);
    }
    if (VersionAtLeast(nVersion, 62)) {
        AddMember(&m_dExtra[0]);
        AddMember(&m_dExtra[1]);
    } else if (VersionAtLeast(nVersion, 61)) {
        // Only version 61 gets here: 62 and up take the branch above, 60 and below add nothing.
        AddMember(&m_nDropped[0]);
        AddMember(&m_nDropped[1]);
    }
    AddString(&m_strFileName);
}

cEdDirSet::cEdDirSet()
{
    RegisterMembers(DATA_VERSION_CURRENT);
    ClearData();
}

void cEdDirSet::RegisterMembers(int32_t nVersion)
{
    ClearMemberList();
    AddMember(&m_abSide[DIR_SET_LEFT]);
    if (VersionAtLeast(nVersion, 125)) {
        AddMember(&m_abSide[DIR_SET_RIGHT]);
        AddMember(&m_abSide[DIR_SET_TOP]);
        AddMember(&m_abSide[DIR_SET_BOTTOM]);
    }
    // The distances follow in every version, so 124 registers 5 members and 125 registers 8.
    for (int32_t i = 0; i < 4; i++) AddMember(&m_anDist[i]);
}

void cEdDirSet::Set(int32_t bLeft, int32_t bRight, int32_t bTop, int32_t bBottom, int32_t nLeft, int32_t nRight,
                    int32_t nTop, int32_t nBottom)
{
    m_abSide[DIR_SET_LEFT] = bLeft;
    m_abSide[DIR_SET_RIGHT] = bRight;
    m_abSide[DIR_SET_TOP] = bTop;
    m_abSide[DIR_SET_BOTTOM] = bBottom;
    m_anDist[DIR_SET_LEFT] = nLeft;
    m_anDist[DIR_SET_RIGHT] = nRight;
    m_anDist[DIR_SET_TOP] = nTop;
    m_anDist[DIR_SET_BOTTOM] = nBottom;
}
