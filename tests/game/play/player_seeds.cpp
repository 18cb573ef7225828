/*
 * Builds the seeds in memory by running the real writers over small records and putting the tag
 * byte in front of their output. The play data seeds need g_PlayRules set first, so that global is
 * replaced while they are built and restored before returning.
 */
#include "tests/game/play/player_seeds.h"

#include "game/play/chara_stock.h"
#include "game/play/key_config.h"
#include "game/play/option_data.h"

namespace {

std::string PlayDataFile(cPlayData& d)
{
    cMemorySink sink;
    d.SaveTo(sink);
    return "P" + sink.Bytes();
}

}  // namespace

std::vector<PLAYERSEED> PlayerSeedFiles()
{
    std::vector<PLAYERSEED> seeds;
    KEYCONFIGDATA config;
    SetKeyConfigDefaults(config);
    config.bUse = 1;
    config.aEntry[0] = {0, 256, 0};
    uint8_t bytes[KEYCONFIG_FILE_BYTES];
    EncodeKeyConfig(config, bytes);
    const std::string keys(reinterpret_cast<char*>(bytes), sizeof(bytes));
    seeds.push_back({"keyconfig_full.bin", "K" + keys});
    // The target lays these ten bytes over encoded defaults, so the rest of the block stays
    // default.
    seeds.push_back({"keyconfig_short.bin", "K" + keys.substr(0, 10)});

    cOptionData options;
    options.m_nVolume = 10;
    cMemorySink optionFile;
    options.SaveTo(optionFile);
    seeds.push_back({"option.bin", "O" + optionFile.Bytes()});

    // Same map size and world count as PlayDataCase sets; m_vChallenge[1] below needs the second
    // world.
    PLAYRULES saved = g_PlayRules;
    g_PlayRules = PLAYRULES{};
    g_PlayRules.nMapWidth = g_PlayRules.nMapHeight = 4;
    g_PlayRules.nChallengeWorlds = 2;
    cPlayData d;
    d.NewStoryGame();
    seeds.push_back({"playdata_new.bin", PlayDataFile(d)});
    d.m_bStockPresent = 1;
    d.m_vStock[0].m_Entry.m_nGraphic = 3;
    d.m_vStock[0].m_Entry.m_nHP = 25;
    d.m_vStock[0].m_Entry.m_strName = "p1";
    d.AddStageScore("stage.", 1200);
    d.m_vChallenge[1].m_bCleared = 1;
    d.m_strStageKey = "stage.";
    seeds.push_back({"playdata_played.bin", PlayDataFile(d)});
    g_PlayRules = saved;
    return seeds;
}
