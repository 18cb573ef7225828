// The playback of a replay on the stage harness, taken as the Game's test mode takes it: after
// every frame in play whose play frame is new, from the entry into play (frame 0) to the last
// frame asked for, the state hash as one line "frame hash" (TS_GAME_TEST_HASHES) and, when asked,
// the state dump preceded by a line "== frame n" (what TS_GAME_TEST_STATE_FRAME writes of one
// frame). The native build writes these dumps of the stored replays, so that a difference in the
// Game can be shown state beside state.
#pragma once
#include <cstdint>
#include <string>

class cStageHarness;

// While it lives, every play records its replay with the fixed seed nSeed (the only clock the logic
// reads) and may save it; the process's settings come back when it goes.
class cFixedRecording {
public:
    explicit cFixedRecording(int32_t nSeed);
    ~cFixedRecording();
    cFixedRecording(const cFixedRecording&) = delete;
    cFixedRecording& operator=(const cFixedRecording&) = delete;

private:
    int32_t m_bReplaySave;
    int32_t m_bFixed;
    int32_t m_nSeed;
};

// Plays the replay file at replayPath (relative to the harness's project folder, '\' separators)
// up to play frame nLastFrame (-1: as many frames as the replay holds). hashes gets the hash
// lines, lpStates (when given) the dumps. False when the replay did not load or its playback did
// not reach the last frame; lpFailure then says why.
bool PlayReplayStates(cStageHarness& h, const std::string& replayPath, int32_t nLastFrame, std::string& hashes,
                      std::string* lpStates, std::string* lpFailure);

// The same for a replay file anywhere (a path of this system): played on a harness of its own
// from user_data\rpl4 under the file's own name, as the Game's tests place it.
bool PlayReplayFileStates(const std::string& replayFile, int32_t nLastFrame, std::string& hashes,
                          std::string* lpStates, std::string* lpFailure);

