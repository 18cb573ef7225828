// Plays the command-kinds stage on the stage harness and writes, for the test of the real Game,
// the stage file it played (CmdKinds.stg4_420), the state hash of every play frame
// (CmdKinds.hashes), the state dumps of those frames (CmdKinds.states), the sound and music
// requests of the play (CmdKinds.requests) and the play's end (CmdKinds.result: "lastframe N",
// "nested N", "endstate N" and "worldscore N" lines):
//   MEDIA_DIR=$BUILD_ROOT/native/media make_cmdkinds_states <output folder>
// CMDKINDS_TRACE=n prints every n-th play frame's dump (for writing the stage).
#include "tests/game/stage/cmdkinds_play.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_cmdkinds_states <output folder>\n");
        return 2;
    }
    // The harness changes the current folder: the path is taken whole first.
    const std::filesystem::path outDir = std::filesystem::absolute(argv[1]);
    const char* lpTrace = std::getenv("CMDKINDS_TRACE");
    CMDKINDSPLAY play;
    std::string failure;
    if (!PlayCmdKinds(play, &failure, lpTrace ? std::atoi(lpTrace) : 0)) {
        std::fprintf(stderr, "make_cmdkinds_states: %s\n", failure.c_str());
        return 1;
    }
    const std::string result = "lastframe " + std::to_string(play.nLastFrame) + "\nnested " +
                               std::to_string(play.nNestedFrames) + "\nendstate " + std::to_string(play.nEndState) +
                               "\nworldscore " + std::to_string(play.nWorldScore) + "\n";
    std::filesystem::create_directories(outDir);
    const struct {
        const char* lpName;
        const std::string& bytes;
    } files[] = {{"CmdKinds.stg4_420", play.stage},
                 {"CmdKinds.hashes", play.hashes},
                 {"CmdKinds.states", play.states},
                 {"CmdKinds.requests", play.requests},
                 {"CmdKinds.result", result}};
    for (const auto& file : files) {
        std::ofstream f(outDir / file.lpName, std::ios::binary);
        f << file.bytes;
        if (!f) {
            std::fprintf(stderr, "make_cmdkinds_states: %s not written\n", (outDir / file.lpName).c_str());
            return 1;
        }
    }
    std::printf("cmdkinds: %d play frames, %d nested frames\n", play.nLastFrame + 1, play.nNestedFrames);
    return 0;
}
