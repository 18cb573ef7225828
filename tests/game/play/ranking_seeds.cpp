/*
 * Makes whole ranking files as strings by filling sets and saving them to memory. A file's head
 * carries g_nDataVersion, so the old-version file is made by changing that global for one save and
 * restoring it.
 */
#include "tests/game/play/ranking_seeds.h"

#include "game/play/ranking.h"

namespace {

std::string FileOf(cRankingSet& set)
{
    cMemorySink sink;
    set.SaveTo(sink);
    return sink.Bytes();
}

}  // namespace

std::string OldRankingFile(int nLists)
{
    cRankingSet set;
    set.m_vList.resize(static_cast<size_t>(nLists));
    for (cRanking& list : set.m_vList) list.m_bHigherBetter = 0;
    // With no lists there is no list 0 to insert into.
    if (nLists > 0) set.m_vList[0].Insert("old", 77);
    const int32_t nSaved = g_nDataVersion;
    g_nDataVersion = RANKING_OLD_VERSION;
    std::string bytes = FileOf(set);
    g_nDataVersion = nSaved;
    return bytes;
}

std::vector<RANKINGSEED> RankingSeedFiles()
{
    std::vector<RANKINGSEED> seeds;
    cRankingSet reset;
    seeds.push_back({"reset.rkg", FileOf(reset)});

    cRankingSet filled;
    filled.m_vList[0].Insert("abc", 123456);
    filled.m_vList[0].Insert("de", 56);
    filled.m_vList[2].Insert("タイム", 8345);
    filled.m_vList[4].Insert("", -3);
    // Fills all 20 places, with values from 0 to 190.
    for (int i = 0; i < RANKING_PLACES; i++) filled.m_vList[1].Insert("x", i * 10);
    seeds.push_back({"entries.rkg", FileOf(filled)});

    seeds.push_back({"old180_three.rkg", OldRankingFile(3)});
    return seeds;
}
