// The play of the command-kinds stage (cmdkinds_fixture.h) on the stage harness, taken as the
// Game's test mode takes it when the Game is started on the stage with the same key script and
// seed on a DirectDraw screen of 32 bits: the stage started as the Game starts a stage named on its
// command line, the keys polled through the Game's own keyboard polling, the nested loops of the
// waits run as the Game runs them (their frames counted, the script's keys of the frame polled in
// them), and per play frame the state hash line and the state dump (TS_GAME_TEST_HASHES), with the
// sound and music requests of the play (TS_GAME_TEST_REQUESTS). make_cmdkinds_states writes the
// stage file and what the test of the real Game compares against.
#pragma once
#include <cstdint>
#include <string>

struct CMDKINDSPLAY {
    std::string stage;      // the stage file played (its references checked against the project)
    std::string hashes;     // "frame hash" per play frame, as the Game's test mode writes them
    std::string states;     // the state dump of every play frame, each after "== frame N"
    std::string requests;   // the sound and music requests, as the Game's test mode writes them
    int32_t nNestedFrames = 0;  // frames that the nested loops presented
    int32_t nLastFrame = -1;    // the last play frame
    int32_t nEndState = -1;     // the stage scene's state once the play has ended
    int32_t nWorldScore = 0;    // the world score then
};

// One request line: "frame request p1 p2 value", frame the play frame after the frame in which it
// was sent (the Game's test mode writes the same).
std::string RequestLine(int32_t nPlayFrame, int32_t nRequest, int32_t nParam1, int32_t nParam2, int32_t nValue);

// Plays the stage to its end (the stage clear) and a few frames beyond. False when it did not
// start, reach play or end within its frames; lpFailure then says why. With a non-zero nTrace every
// nTrace-th play frame's dump goes to stderr (for writing the stage).
bool PlayCmdKinds(CMDKINDSPLAY& out, std::string* lpFailure, int32_t nTrace = 0);
