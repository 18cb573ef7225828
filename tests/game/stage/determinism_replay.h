// The stored replay of the builds' comparison: the determinism stage's play recorded on the stage
// harness with the fixed seed and input script, and the state hash of every play frame of its
// playback, one line "frame hash" each, as the Game's test mode writes them (TS_GAME_TEST_HASHES).
// make_replay_fixtures writes them into tests/game/stage/replays; the native test checks that
// they are still what the runtime plays, the Windows test that the real Game plays them alike.
#pragma once
#include <string>
#include <vector>

struct REPLAYFIXTURE {
    std::string name;
    std::string bytes;
};

// "Determinism_00.rpl4_420" and "Determinism.hashes"; empty when the play could not be recorded
// (lpFailure then says why: the frame and the state it ended in).
std::vector<REPLAYFIXTURE> DeterminismReplayFiles(std::string* lpFailure);
