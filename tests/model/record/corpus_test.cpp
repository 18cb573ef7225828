// The stored seed corpus of the record fuzz target: still exactly what the code writes, and
// every seed loads (and re-saves byte-identically when it was written at version 420).
#include "tests/model/record/record_fixture.h"
#include "tests/model/record/seeds.h"

namespace {

using SeedCorpusTest = RecordTest;

TEST_F(SeedCorpusTest, StoredSeedsAreCurrentAndLoad)
{
    for (const SEEDFILE& seed : SampleSeedFiles()) {
        SCOPED_TRACE(seed.name);
        ExpectStoredSeed(TS_RECORD_CORPUS_DIR, "make_record_seeds", seed);

        std::string resaved;
        if (seed.name.rfind("entry_", 0) == 0) {
            cSampleEntry rec;
            ASSERT_EQ(LoadBytes(rec, seed.bytes), 1);
            resaved = FileOf(rec);
        } else if (seed.name.rfind("list_", 0) == 0) {
            cVector<cSampleEntry> list;
            ASSERT_EQ(LoadListBytes(list, seed.bytes), 1);
            resaved = ListFileOf(list);
        } else {
            cSampleNode node;
            ASSERT_EQ(LoadBytes(node, seed.bytes), 1);
            resaved = FileOf(node);
        }
        ExpectResaved(seed, resaved);
    }
}

}  // namespace
