/*
 * Holds the one world map: fills it with the defaults of a new project, streams it and edits the
 * events on its cells. Load and Save take the registered members first and then four lists, in an
 * order that must stay the same in both. CheckData runs after a good read and before a write;
 * PutEvent does not check its position, so between those moments an event may lie off the map.
 */
#include "model/worldmap/worldmap.h"

#include "base/log/log.h"
#include "base/log/msgbox.h"

cEdWorldMap g_EdWorldMap;

namespace {

const int32_t kDefaultChips = 10;

}  // namespace

cEdWorldMap::cEdWorldMap()
{
    RegisterMembers(DATA_VERSION_CURRENT);
    SetDefault();
}

void cEdWorldMap::RegisterMembers(int32_t nVersion)
{
    ClearMemberList();
    AddMember(&m_nWidth);
    AddMember(&m_nHeight);
    AddMember(&m_nPitch);
    AddMember(&m_nPitchShift);
    AddMember(&m_nStartX);
    AddMember(&m_nStartY);
    AddMember(&m_nBackColor);
    AddMember(&m_bBackPicture);
    AddString(&m_strTitle);
    AddString(&m_strBackPicture);
}

void cEdWorldMap::SetDefault()
{
    ClearData();
    m_strTitle = "ワールド";
    m_nStartX = 9;
    m_nStartY = 7;
    m_nBackColor = 16;
    m_bBackPicture = 0;
    m_ChipList.assign(kDefaultChips, cEdWorldChip());
    for (int32_t i = 0; i < kDefaultChips; i++) {
        cEdWorldChip& chip = m_ChipList[i];
        chip.m_nGraphic = i;
        chip.m_bBlocked = i < 5 ? 1 : 0;
        chip.m_strName = i < 5 ? "通行不可" : "通行可";
    }
    // A new grid: nothing of the old one is carried over.
    m_CellList.clear();
    // A width of 20 gives a pitch of 32, so the grid gets 32 x 15 = 480 cells of chip 0. With the
    // old cells cleared, SetSize has nothing to copy.
    SetSize(20, 15);
    m_EventList.clear();
    m_EventPalette.assign(1, cEdWorldEvent());
    m_EventPalette[0].m_strName = "デフォルト";
}

void cEdWorldMap::Load(cByteSource& file)
{
    cSaveRecord::Load(file);
    LoadListFresh(m_ChipList, file);
    LoadIntList(m_CellList, file);
    LoadListFresh(m_EventList, file);
    LoadListFresh(m_EventPalette, file);
    // After a failed read the lists may be incomplete, so they are neither mended nor reported
    // here.
    if (!file.IsGood()) return;
    // CheckData also pulls in a start beyond the right or bottom edge and drops events there, but
    // this alone returns 0 and shows no message.
    if (CheckData()) {
        ReportLog("%s : ワールドマップの大きさ・初期位置・イベントの位置が不正だったため修正しました",
                  file.Name().c_str());
        ErrorBoxF("%s\nワールドマップのデータに不整合があったため修正しました。\n"
                  "（マップの大きさ・初期位置・イベントの位置）",
                  file.Name().c_str());
    }
}

void cEdWorldMap::Save(cByteSink& file)
{
    // This changes the map in memory too: events outside it are gone after a save.
    CheckData();
    cSaveRecord::Save(file);
    SaveList(m_ChipList, file);
    SaveIntList(m_CellList, file);
    SaveList(m_EventList, file);
    SaveList(m_EventPalette, file);
}

// ---- placed events ----

int cEdWorldMap::IsEventAt(int32_t x, int32_t y) const
{
    for (const cEdWorldEvent& event : m_EventList)
        if (event.m_nX == x && event.m_nY == y) return 1;
    return 0;
}

cEdWorldEvent* cEdWorldMap::GetEventAt(int32_t x, int32_t y)
{
    for (cEdWorldEvent& event : m_EventList)
        if (event.m_nX == x && event.m_nY == y) return &event;
    return nullptr;
}

void cEdWorldMap::PutEvent(const cEdWorldEvent& event, int32_t x, int32_t y)
{
    // The copy first: the event may be one of the placed events that are removed.
    cEdWorldEvent placed(event);
    DeleteEventAt(x, y);
    placed.m_nX = x;
    placed.m_nY = y;
    m_EventList.push_back(placed);
}

int cEdWorldMap::DeleteEventAt(int32_t x, int32_t y)
{
    int bRemoved = 0;
    // After an erase the next event takes slot i, so i moves on only when nothing was removed.
    for (int32_t i = 0; i < m_EventList.Count();) {
        if (m_EventList[i].m_nX == x && m_EventList[i].m_nY == y) {
            m_EventList.Erase(static_cast<uint32_t>(i));
            bRemoved = 1;
        } else {
            i++;
        }
    }
    return bRemoved;
}

int cEdWorldMap::DeleteEvent(const cEdWorldEvent* lpEvent)
{
    for (int32_t i = 0; i < m_EventList.Count(); i++)
        if (&m_EventList[i] == lpEvent) return m_EventList.Erase(static_cast<uint32_t>(i));
    return 0;
}

int32_t cEdWorldMap::GetFreeWorldNumber(const cEdWorldEvent* lpEvent) const
{
    std::vector<uint8_t> used(WORLD_NUMBER_MAX + 1, 0);
    for (const cEdWorldEvent& event : m_EventList) {
        // The event's own numbers count as free, so it can get its present one back; with null
        // nothing is skipped.
        if (&event == lpEvent) continue;
        for (const cEdWorldEventPage& page : event.m_PageList)
            if (page.m_nType == EVENT_WORLD && page.m_nWorldNo >= 1 && page.m_nWorldNo <= WORLD_NUMBER_MAX)
                used[static_cast<size_t>(page.m_nWorldNo)] = 1;
    }
    for (int32_t n = 1; n <= WORLD_NUMBER_MAX; n++)
        if (!used[static_cast<size_t>(n)]) return n;
    return 0;
}

void cEdWorldMap::AssignWorldNumbers(cEdWorldEvent* lpEvent)
{
    if (!lpEvent) return;
    // Taken once before the loop, so that all world pages of the event share one number; it is 0
    // when 1 to 999 are used up.
    const int32_t nNumber = GetFreeWorldNumber(lpEvent);
    for (cEdWorldEventPage& page : lpEvent->m_PageList)
        if (page.m_nType == EVENT_WORLD) page.m_nWorldNo = nNumber;
}
