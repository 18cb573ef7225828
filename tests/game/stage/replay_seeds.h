// Seed files of the replay fuzz target: small replay files written by the code under test (a
// recording with its play data, an empty recording, a file of data version 172 without play data).
// tests/game/stage/replay_corpus holds them (written by make_replay_seeds); the replay corpus test
// checks that each is still what the writer makes and that each loads.
#pragma once
#include "game/stage/replay/replay.h"

#include <string>
#include <vector>

struct REPLAYSEED {
    std::string name;
    std::string bytes;
    int32_t nVersion;  // the data version the seed was written with
};

// The rules the play data of the seeds is normalised against (a 4 x 4 map, two challenge worlds).
void SetReplaySeedRules();
// A small playable stage as the Game holds it: a row of blocks along the bottom, the player
// above it, a named stage.
cEdStage ReplaySeedStage();
// Everything a replay load may change, as bytes: the saved forms of both stages, the replay's record
// stream and playback position, and the play data (saved from copies: saves normalise).
std::string ReplayStateBytes(const cEdStage& stage, const cEdStage& keep, const cReplay& replay,
                             const cPlayData& data);
// The seeds, written with the Game's rules (g_nModelSide is restored afterwards).
std::vector<REPLAYSEED> ReplaySeedFiles();
