// The stored seed corpus of the flow fuzz target: still exactly what the code writes, and every
// seed loads (and re-saves byte-identically when it was written at version 420).
#include "tests/model/flow/flow_fixture.h"
#include "tests/model/flow/flow_seeds.h"

namespace {

using FlowCorpusTest = FlowTest;

TEST_F(FlowCorpusTest, StoredSeedsAreCurrentAndLoad)
{
    g_EdDatabase.SetDefault();
    for (const FLOWSEED& seed : FlowSeedFiles()) {
        SCOPED_TRACE(seed.name);
        ExpectStoredSeed(TS_FLOW_CORPUS_DIR, "make_flow_seeds", seed);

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
        ExpectResaved(seed, resaved);
    }
}

}  // namespace
