// The stored seed corpus of the database fuzz target: still exactly what the code writes, and
// every seed loads as the list it was written from.
#include "model/database/database.h"
#include "model/database/gval_info.h"
#include "tests/model/database/database_fixture.h"
#include "tests/model/database/seeds.h"

namespace {

using DatabaseSeedTest = RecordTest;

// Loads the bytes as a list of T and, for a file of version 420, checks the re-save.
template <class T>
void ExpectLoads(const SEEDFILE& seed)
{
    cVector<T> list = ListFromFile<T>(seed.bytes);
    if (seed.bCurrent) {
        EXPECT_EQ(ListBytes(list), seed.bytes);
    }
}

TEST_F(DatabaseSeedTest, StoredSeedsAreCurrentAndLoad)
{
    const std::vector<SEEDFILE> seeds = DatabaseSeedFiles();
    ASSERT_FALSE(seeds.empty());
    for (const SEEDFILE& seed : seeds) {
        SCOPED_TRACE(seed.name);
        ExpectStoredSeed(TS_DATABASE_CORPUS_DIR, "make_database_seeds", seed);
        const std::string& n = seed.name;
        auto is = [&n](const char* lpPrefix) { return n.rfind(lpPrefix, 0) == 0; };
        if (is("animeset_")) ExpectLoads<cEdAnimeSet>(seed);
        else if (is("anime_")) ExpectLoads<cEdAnime>(seed);
        else if (is("bmp_charaexc_")) ExpectLoads<cEdBmp_CharaExc>(seed);
        else if (is("swordtype_")) ExpectLoads<cEdSwordType>(seed);
        else if (is("effect_")) ExpectLoads<cEdEffect>(seed);
        else if (is("charaeffect_")) ExpectLoads<cEdCharaEffect>(seed);
        else if (is("screffect_")) ExpectLoads<cEdScrEffect>(seed);
        else if (is("picture_")) ExpectLoads<cEdPicture>(seed);
        else if (is("sound_")) ExpectLoads<cEdSound>(seed);
        else if (is("bgm_")) ExpectLoads<cEdBgm>(seed);
        else if (is("gvalinfo_")) ExpectLoads<cEdGValInfo>(seed);
        else ADD_FAILURE() << "seed of no known list";
    }
}

}  // namespace
