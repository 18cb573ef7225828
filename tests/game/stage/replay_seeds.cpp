/*
 * Records a short input script over a tiny stage, saves it to memory through the replay's own code
 * and returns the bytes as named seeds. The saves run under chosen values of the global model
 * side, play rules and data version, which ReplaySeedFiles and its save helper put back
 * afterwards. SetReplaySeedRules called alone leaves its rules in force.
 */
#include "tests/game/stage/replay_seeds.h"

#include "game/stage/start/stage_load.h"
#include "tests/support/stage_build.h"

namespace {

std::string ReplayFileOf(cReplay& replay, const cEdStage& stage, const cEdStage& keep, cPlayData& data,
                         int32_t nVersion)
{
    // SaveTo takes no version argument, so the version goes in through the global and is put back
    // before the next save.
    const int32_t nSaved = g_nDataVersion;
    g_nDataVersion = nVersion;
    cMemorySink sink;
    replay.SaveTo(sink, stage, keep, data);
    g_nDataVersion = nSaved;
    return sink.Bytes();
}

}  // namespace

std::string ReplayStateBytes(const cEdStage& stage, const cEdStage& keep, const cReplay& replay,
                             const cPlayData& data)
{
    cEdStage stageCopy(stage), keepCopy(keep);
    cReplay replayCopy(replay);
    cPlayData dataCopy(data);
    cMemorySink sink;
    stageCopy.SaveTo(sink);
    keepCopy.SaveTo(sink);
    replayCopy.Save(sink);
    // The position is added by hand, so that replays with equal runs but stopped at different
    // frames give different bytes.
    sink.WriteI32(replay.m_nDirPos);
    sink.WriteI32(replay.m_nButtonPos);
    sink.WriteI32(replay.m_nDirCount);
    sink.WriteI32(replay.m_nButtonCount);
    dataCopy.SaveTo(sink);
    return sink.Bytes();
}

void SetReplaySeedRules()
{
    g_PlayRules = PLAYRULES{};
    g_PlayRules.nMapWidth = g_PlayRules.nMapHeight = 4;
    g_PlayRules.nChallengeWorlds = 2;
}

cEdStage ReplaySeedStage()
{
    cEdStage stage;
    stage.m_strName = "replay";
    ClearPlaced(stage);
    AddBlockRow(stage, static_cast<int16_t>(stage.m_nHeight - 1));
    AddPlayer(stage, 1, 4).m_strName = "player";
    return stage;
}

std::vector<REPLAYSEED> ReplaySeedFiles()
{
    const int32_t nSide = g_nModelSide;
    const PLAYRULES savedRules = g_PlayRules;
    g_nModelSide = MODEL_GAME;
    SetReplaySeedRules();

    const cEdStage stage = ReplaySeedStage();
    cEdStage keep;
    KeepSettings(keep, stage);
    keep.m_nTimeLimit = 120;
    keep.m_bTimeLimit = 1;
    cPlayData data;
    data.NewStoryGame();
    data.m_nLives = 3;
    data.m_nWorldScore = 250;

    cReplay replay;
    replay.m_nSeed = 12345;
    // As runs, the directions are 3, 2, 3, 1, 1 frames long and the buttons 1, 2, 3, 3, 1, so the
    // streams change sometimes together, sometimes apart.
    const uint16_t aDir[] = {0, 0, 0, 4, 4, 1, 1, 1, 0, 8};
    const uint16_t aButton[] = {0, 1, 1, 0, 0, 0, 2, 2, 2, 0};
    for (int i = 0; i < 10; i++) replay.RecordFrame(aDir[i], aButton[i]);

    std::vector<REPLAYSEED> seeds;
    seeds.push_back({"recording.rpl4_420", ReplayFileOf(replay, stage, keep, data, DATA_VERSION_CURRENT),
                     DATA_VERSION_CURRENT});
    seeds.push_back({"recording.rpl4_172", ReplayFileOf(replay, stage, keep, data, 172), 172});
    cReplay empty;
    seeds.push_back({"empty.rpl4_420", ReplayFileOf(empty, stage, keep, data, DATA_VERSION_CURRENT),
                     DATA_VERSION_CURRENT});

    g_PlayRules = savedRules;
    g_nModelSide = nSide;
    return seeds;
}
