// Scripted plays of the default project's stages on the stage harness: the stage started as a world
// of the story starts it, the key script held frame by frame through the Game's own keyboard
// polling, the replay recorded by the Game's own recording with a fixed seed and written with
// cReplay::SaveFile, and the replay played back with the state hash (and the state dump) of every
// play frame. make_default_replays writes what the tests of the real Game compare against.
#pragma once
#include <cstdint>
#include <string>

enum { DEFAULT_PLAY_SEED = 2024 };

struct DEFAULTPLAY {
    std::string name;        // "Beach", "Castle": the replay is <name>_00.rpl4_420
    int32_t nClearFrame = 0; // the play frame in which the stage was cleared
    int32_t nReplayFrames = 0; // the frames the replay holds
    int32_t nWorldScore = 0; // the result's world score
    int32_t nTotalScore = 0; // the total score once the result is left (coins count there at once)
    std::string replay;      // the replay file's bytes
    std::string hashes;      // "frame hash" per play frame of the playback, as the Game's test mode writes them
    std::string states;      // the state dump of every play frame of the playback, each after "== frame N"
};

// The script of a default stage (FSTAGE_...), read from the folder of the scripts; "" when missing.
std::string DefaultStageScript(int32_t nStage, const std::string& scriptDir);
// The name of a default stage's play ("Beach", "Castle").
const char* DefaultPlayName(int32_t nStage);

// Plays the stage with the script. False when the script no longer clears it: lpFailure then says
// in which play frame and how the play ended (or where the player stood when the script ran out).
bool PlayDefaultStage(int32_t nStage, const std::string& script, DEFAULTPLAY& out, std::string* lpFailure);
