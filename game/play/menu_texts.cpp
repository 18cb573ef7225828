/*
 * Collects runs of system texts to work out where a menu stands, and counts the ranking items a
 * game mode has switched on.
 */
#include "game/play/menu_texts.h"

#include "game/play/menu_cursor.h"
#include "model/system/system.h"

std::vector<const char*> SystemTexts(const cEdSystem& sys, int32_t nFirst, int32_t nCount)
{
    std::vector<const char*> texts;
    // The pointers borrow the strings held by the system data, so they last only while those
    // strings stay unchanged.
    for (int32_t i = 0; i < nCount; i++) texts.push_back(sys.m_TermList[nFirst + i].c_str());
    return texts;
}

int MenuLeft(const cEdSystem& sys, int nCentreX, int32_t nFirst, int32_t nCount, int bCursor)
{
    return MenuLeftOf(nCentreX, SystemTexts(sys, nFirst, nCount), bCursor);
}

int32_t CountEnabledEntries(const cEdSystem& sys, int32_t nGameMode)
{
    const cEdSystemFlags& mode = sys.m_RankingList[nGameMode];
    if (!mode.m_bRanking) return 0;
    int32_t n = 0;
    for (uint8_t b : mode.m_RankItemList) n += b != 0;
    return n;
}
