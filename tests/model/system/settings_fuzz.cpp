// Fuzz target over the System.dat and WorldMap.dat loaders: whatever the bytes, a load either
// succeeds, and then the record has its fixed lists and a grid that agrees with its size and
// re-saves and reloads to the same bytes, or fails and leaves the record exactly as it was.
#include "model/system/system.h"
#include "model/system/system_tables.h"
#include "model/worldmap/worldmap.h"
#include "tests/support/fuzz_support.h"

namespace {

template <class R>
void CheckLoad(const uint8_t* lpData, size_t nSize, void (*checkLoaded)(R&))
{
    R rec;
    const std::string before = FileOf(rec);
    cMemorySource source(lpData, nSize);
    if (rec.LoadFrom(source)) {
        checkLoaded(rec);
        CheckRoundTrip(rec);
    } else {
        Check(FileOf(rec) == before);
    }
}

void CheckSystem(cEdSystem& rec)
{
    Check(rec.m_StockList.Count() == SYSTEM_STOCK_COUNT && rec.m_StatusList.Count() == SYSTEM_STATUS_COUNT);
    Check(rec.m_LivesList.Count() == SYSTEM_MODE_COUNT && rec.m_InfiniteLivesList.Count() == SYSTEM_MODE_COUNT);
    Check(rec.m_RankingList.Count() == SYSTEM_MODE_COUNT);
    for (const cEdSystemFlags& flags : rec.m_RankingList) Check(flags.m_RankItemList.Count() == RANKING_ITEM_COUNT);
    Check(rec.m_TermList.Count() == SYSTEM_TERM_COUNT && rec.m_SoundList.Count() == SYSTEM_SOUND_LIST_COUNT);
    Check(rec.m_BgmList.Count() == SYSTEM_BGM_COUNT && rec.m_BgmLoopList.Count() == SYSTEM_BGM_COUNT);
    Check(rec.m_TitleMenu.Count() == SYSTEM_TITLE_MENU_COUNT && rec.m_MapMenu.Count() == SYSTEM_MAP_MENU_COUNT);
    Check(rec.m_OptionMenu.Count() == SYSTEM_OPTION_MENU_COUNT && rec.m_IniKeyList.Count() == SYSTEM_INI_KEY_COUNT);
    Check(rec.m_nFont >= 0 && rec.m_nFont < FONT_FACE_COUNT);
    Check(rec.m_nColorFormat >= 0 && rec.m_nColorFormat < COLOR_FORMAT_COUNT);
}

void CheckWorldMap(cEdWorldMap& rec)
{
    Check(rec.m_nWidth >= 1 && rec.m_nWidth <= WORLDMAP_MAX_WIDTH);
    Check(rec.m_nHeight >= 1 && rec.m_nHeight <= WORLDMAP_MAX_HEIGHT);
    Check(rec.m_nPitch == (1 << rec.m_nPitchShift) && rec.m_nPitch >= rec.m_nWidth);
    Check(rec.m_CellList.Count() == rec.m_nPitch * rec.m_nHeight);
    Check(rec.m_nStartX >= 0 && rec.m_nStartX < rec.m_nWidth && rec.m_nStartY >= 0 && rec.m_nStartY < rec.m_nHeight);
    for (const cEdWorldEvent& event : rec.m_EventList)
        Check(event.m_nX >= 0 && event.m_nX < rec.m_nWidth && event.m_nY >= 0 && event.m_nY < rec.m_nHeight);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* lpData, size_t nSize)
{
    g_Platform.pfnMessageBox = SilentBox;
    SetDataVersion(DATA_VERSION_CURRENT, static_cast<int32_t>(nSize & 1));
    CheckLoad<cEdSystem>(lpData, nSize, CheckSystem);
    CheckLoad<cEdWorldMap>(lpData, nSize, CheckWorldMap);
    return 0;
}
