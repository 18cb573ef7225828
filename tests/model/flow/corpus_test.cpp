// The stored seed corpus of the flow fuzz target: still exactly what the code writes, and every
// seed loads (and re-saves byte-identically when it was written at version 420).
#include "tests/model/flow/flow_fixture.h"
#include "tests/model/flow/flow_seeds.h"

namespace {

class FlowCorpusTest : public FlowTest {
protected:
    template <class R>
    static std::string Resaved(const std::string& bytes)
    {
        R record;
        EXPECT_EQ(LoadBytes(record, bytes), 1);
        return FileOf(record);
    }
};

TEST_F(FlowCorpusTest, StoredSeedsAreCurrentAndLoad)
{
    g_EdDatabase.SetDefault();
    for (const FLOWSEED& seed : FlowSeedFiles()) {
        SCOPED_TRACE(seed.name);
        const std::string stored = ReadFileBytes(std::string(TS_FLOW_CORPUS_DIR) + "/" + seed.name);
        EXPECT_EQ(stored, seed.bytes) << "run make_flow_seeds to write the corpus again";

        std::string resaved;
        switch (seed.nType) {
        case SEED_FLOW: resaved = Resaved<cEdFlow>(seed.bytes); break;
        case SEED_COMMAND: resaved = Resaved<cEdCommand>(seed.bytes); break;
        case SEED_CONDITION: resaved = Resaved<cEdCondition>(seed.bytes); break;
        case SEED_KEY_COND: resaved = Resaved<cEdKeyCond>(seed.bytes); break;
        case SEED_MOVE: resaved = Resaved<cEdMove>(seed.bytes); break;
        case SEED_SHOT: resaved = Resaved<cEdShot>(seed.bytes); break;
        default: {
            cEdFlowList list;
            ASSERT_EQ(LoadListBytes(list, seed.bytes), 1);
            resaved = ListFileOf(list);
        }
        }
        if (seed.bCurrent) EXPECT_EQ(resaved, seed.bytes);
        else EXPECT_EQ(resaved.substr(0, 4), Head420());
    }
}

}  // namespace
