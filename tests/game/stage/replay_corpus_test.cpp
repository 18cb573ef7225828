// The stored seed corpus of the replay fuzz target: still exactly what the code writes, and every
// seed loads (and a seed of the current version saves again to the same bytes).
#include "base/log/log.h"
#include "game/stage/start/stage_load.h"
#include "tests/game/stage/replay_seeds.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

namespace {

TEST(ReplayCorpusTest, StoredSeedsAreCurrentAndLoad)
{
    cHookRecorder hooks;
    cTempDir dir;
    ASSERT_EQ(InitReportLog((dir / "Report_Test.txt").c_str()), 1);
    const int32_t nSide = g_nModelSide;
    const PLAYRULES rules = g_PlayRules;
    const std::vector<REPLAYSEED> seeds = ReplaySeedFiles();
    ASSERT_EQ(seeds.size(), 3u);
    g_nModelSide = MODEL_GAME;
    SetReplaySeedRules();
    for (const REPLAYSEED& seed : seeds) {
        SCOPED_TRACE(seed.name);
        EXPECT_EQ(ReadFileBytes(std::string(TS_REPLAY_CORPUS_DIR) + "/" + seed.name), seed.bytes)
            << "run make_replay_seeds to write the corpus again";
        cEdStage stage, keep;
        cReplay replay;
        cPlayData data;
        data.NewStoryGame();
        data.m_nLives = 42;
        cMemorySource source(seed.bytes);
        ASSERT_EQ(replay.LoadFrom(source, stage, keep, data), 1);
        EXPECT_TRUE(stage.HasPlayer());
        EXPECT_EQ(data.m_nLives, seed.nVersion >= REPLAY_PLAYDATA_VERSION ? 3 : 42);
        if (seed.nVersion != DATA_VERSION_CURRENT) continue;
        cMemorySink sink;
        ASSERT_EQ(replay.SaveTo(sink, stage, keep, data), 1);
        EXPECT_EQ(sink.Bytes(), seed.bytes);
    }
    g_nModelSide = nSide;
    g_PlayRules = rules;
}

}  // namespace
