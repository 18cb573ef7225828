// Fuzz target over ranking files. Whatever the bytes, a load either succeeds, and then the set
// holds exactly five lists of at most 20 places and saves and reloads to the same bytes, or fails
// and leaves the set as it was. ASan and UBSan watch every access.
#include "game/play/ranking.h"
#include "tests/support/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* lpData, size_t nSize)
{
    g_Platform.pfnMessageBox = SilentBox;
    cRankingSet set;
    set.m_vList[1].Insert("keep", 5);
    const std::string before = FileOf(set);
    cMemorySource source(lpData, nSize, "fuzz");
    if (!set.LoadFrom(source)) {
        Check(FileOf(set) == before);
        return 0;
    }
    Check(set.m_vList.Count() == RANKING_LISTS);
    for (const cRanking& list : set.m_vList) Check(list.m_vEntry.Count() <= RANKING_PLACES);
    CheckRoundTrip(set);
    return 0;
}
