// The stored seed corpus of the stage fuzz target: every file is still what the seed writer makes
// and loads, stage files as stages (in the Editor's and the Game's form), palette files as stage
// palettes.
#include "tests/model/stage/stage_fixture.h"
#include "tests/model/stage/stage_seeds.h"

namespace {

using StageCorpusTest = StageTest;

TEST_F(StageCorpusTest, StoredSeedsAreTheWrittenOnesAndLoad)
{
    for (const STAGESEED& seed : StageSeedFiles()) {
        const std::string path = std::string(TS_STAGE_CORPUS_DIR) + "/" + seed.name;
        ExpectStoredSeed(TS_STAGE_CORPUS_DIR, "make_stage_seeds", seed);
        cEdStage stage;
        if (seed.name.rfind("palette", 0) == 0) {
            EXPECT_EQ(stage.LoadPalette(path.c_str()), 1) << seed.name;
            continue;
        }
        for (int32_t nSide : {MODEL_EDITOR, MODEL_GAME}) {
            g_nModelSide = nSide;
            EXPECT_EQ(LoadBytes(stage, seed.bytes), 1) << seed.name << " side " << nSide;
        }
        g_nModelSide = MODEL_EDITOR;
    }
    EXPECT_TRUE(hooks.boxes.empty());
}

}  // namespace
