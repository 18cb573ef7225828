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
        const std::string stored = ReadFileBytes(std::string(TS_RECORD_CORPUS_DIR) + "/" + seed.name);
        EXPECT_EQ(stored, seed.bytes) << "run make_record_seeds to write the corpus again";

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
        if (seed.bCurrent) EXPECT_EQ(resaved, seed.bytes);
        else EXPECT_EQ(resaved.substr(0, 4), Head420());
    }
}

}  // namespace
