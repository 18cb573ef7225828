/*
 * Copies the settings that the play data needs out of the system data and world map into one flat
 * PLAYRULES, so that cPlayDataBase can work without either of them.
 */
#include "game/play/play_rules.h"

#include "model/system/system.h"
#include "model/worldmap/worldmap.h"

namespace {

template <class T>
T At(const cVector<T>& list, int32_t i)
{
    // An index outside the list gives zero, so short lists are allowed.
    return i >= 0 && i < list.Count() ? list[i] : T{};
}

}  // namespace

void FillPlayRules(const cEdSystem& sys, const cEdWorldMap& map, PLAYRULES& rules)
{
    // Clearing first leaves 0 in what the loops and assignments skip, such as the replay entry of
    // abRestoreVars.
    rules = PLAYRULES{};
    rules.nMapWidth = map.m_nWidth;
    rules.nMapHeight = map.m_nHeight;
    rules.nMapStartX = map.m_nStartX;
    rules.nMapStartY = map.m_nStartY;
    rules.nChallengeWorlds = sys.m_nChallengeWorlds;
    for (int32_t m = 0; m < GAMEMODE_RULES; m++) {
        rules.anLives[m] = At(sys.m_LivesList, m);
        rules.abInfiniteLives[m] = At(sys.m_InfiniteLivesList, m);
        if (m < sys.m_RankingList.Count())
            for (int32_t k = 0; k < RANKING_KINDS; k++)
                rules.aabRankingKind[m][k] = At(sys.m_RankingList[m].m_RankItemList, k) ? 1 : 0;
    }
    rules.abRestoreVars[GAMEMODE_STORY] = sys.m_bStoryRestoreVars;
    rules.abRestoreVars[GAMEMODE_CHALLENGE] = sys.m_bChallengeRestoreVars;
    rules.abRestoreVars[GAMEMODE_FREE] = sys.m_bFreeRestoreVars;
    rules.bTestRestoreVars = sys.m_bTestRestoreVars;
    for (int32_t f = 0; f < STOCK_FLAGS; f++) rules.abStock[f] = At(sys.m_StockList, f) ? 1 : 0;
}
