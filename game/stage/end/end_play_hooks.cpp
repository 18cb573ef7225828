// The end-of-play hooks as the Game has them: the ranking lists of the Game's ranking set and its
// file, and the replay buffers. The nested frame loops are the Game's threads (bound at start-up).
#include "game/stage/end/end_play_hooks.h"

#include "base/containers.h"
#include "base/log/msgbox.h"
#include "game/play/ranking.h"
#include "game/stage/replay/replay.h"

namespace {

cRanking& RankingList(int32_t nKind)
{
    cVector<cRanking>& lists = g_RankingSet.m_vList;
    if (lists.empty()) g_RankingSet.Reset();
    return IndexChecked(nKind, lists.Count(), static_cast<int32_t>(sizeof(cRanking))) ? lists[nKind] : lists[0];
}

int32_t FindRankInSet(int32_t nKind, int32_t nValue) { return RankingList(nKind).FindRank(nValue); }

void InsertRankInSet(int32_t nKind, const char* lpName, int32_t nValue)
{
    RankingList(nKind).Insert(lpName ? lpName : "", nValue);
}

// A file that cannot be written is reported; the play goes on.
int32_t SaveRankingSet(int32_t nGameMode, const char* lpKey)
{
    std::string path;
    if (SaveRanking(g_RankingSet, nGameMode, lpKey, &path)) return 1;
    if (!path.empty()) ErrorBoxF("%s のセーブに失敗！", path.c_str());
    return 0;
}

}  // namespace

ENDPLAYHOOKS g_EndPlayHooks = {FindRankInSet, InsertRankInSet, SaveRankingSet, nullptr, nullptr, ClearReplays, nullptr};
