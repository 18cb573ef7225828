/*
 * Registers the members of chips, event pages and events for the record stream. An event streams
 * its pages after its own members, and its Load and Save must keep that order.
 */
#include "model/worldmap/worldmap_event.h"

const char* const EventTypeNames[4] = {"ワールド", "道", "壁", ""};
const char* const GameClearNames[4] = {"しない", "2周目へ突入", "タイトルへ戻る", ""};

void cEdWorldChip::RegisterMembers(int32_t nVersion)
{
    ClearMemberList();
    AddMember(&m_nNo);
    AddMember(&m_bBlocked);
    AddMember(&m_nGraphic);
    AddString(&m_strText);
    AddString(&m_strName);
}

void cEdWorldEventPage::RegisterMembers(int32_t nVersion)
{
    ClearMemberList();
    AddMember(&m_nType);
    AddMember(&m_nGraphic);
    AddMember(&m_nWorldNo);
    AddMember(&m_bPassUncleared);
    AddMember(&m_bPlayCleared);
    AddMember(&m_nGameClear);
    AddMember(&m_nNeedWorld);
    AddMember(&m_nVar);
    AddMember(&m_nVarValue);
    AddMember(&m_nVarCompare);
    // Left out for older versions: the list then goes from m_nVarCompare straight to the texts.
    if (VersionAtLeast(nVersion, 209)) AddMember(&m_nNeedScore);
    AddString(&m_strWorldName);
    AddString(&m_strStage);
}

void cEdWorldEventPage::Load(cByteSource& file)
{
    cSaveRecord::Load(file);
    // The older list does not hold this member, so a page loaded over an earlier one would
    // otherwise keep that one's score condition.
    if (!VersionAtLeast(g_nLoadVersion, 209)) m_nNeedScore = 0;
}

void cEdWorldEvent::RegisterMembers(int32_t nVersion)
{
    ClearMemberList();
    AddMember(&m_nX);
    AddMember(&m_nY);
    AddString(&m_strName);
}

void cEdWorldEvent::Load(cByteSource& file)
{
    cSaveRecord::Load(file);
    LoadListFresh(m_PageList, file);
}

void cEdWorldEvent::Save(cByteSink& file)
{
    cSaveRecord::Save(file);
    SaveList(m_PageList, file);
}
