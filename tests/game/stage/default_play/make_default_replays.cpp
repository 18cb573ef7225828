// Plays the default project's stages with their key scripts and writes, for the tests of the real
// Game, per stage the replay (<name>_00.rpl4_420), the state hash of every play frame of its
// playback (<name>.hashes), the state dumps of those frames (<name>.states) and the play's end
// (<name>.result: "clearframe N", "worldscore N", "totalscore N" and "replayframes N" lines):
//   make_default_replays <script folder> <output folder>
// Fails, naming the frame and how the play ended, when a script no longer clears its stage.
#include "tests/game/stage/default_play/default_play.h"
#include "tools/factory/factory_stage.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_default_replays <script folder> <output folder>\n");
        return 2;
    }
    const std::filesystem::path outDir = std::filesystem::absolute(argv[2]);
    const std::string scriptDir = std::filesystem::absolute(argv[1]).string();
    std::filesystem::create_directories(outDir);
    for (int32_t nStage : {FSTAGE_BEACH, FSTAGE_CASTLE}) {
        const std::string script = DefaultStageScript(nStage, scriptDir);
        if (script.empty()) {
            std::fprintf(stderr, "make_default_replays: no script %s.keys in %s\n", DefaultPlayName(nStage),
                         scriptDir.c_str());
            return 1;
        }
        DEFAULTPLAY play;
        std::string failure;
        if (!PlayDefaultStage(nStage, script, play, &failure)) {
            std::fprintf(stderr, "make_default_replays: %s: %s\n", DefaultPlayName(nStage), failure.c_str());
            return 1;
        }
        const std::string result =
            "clearframe " + std::to_string(play.nClearFrame) + "\nworldscore " + std::to_string(play.nWorldScore) +
            "\ntotalscore " + std::to_string(play.nTotalScore) +
            "\nreplayframes " + std::to_string(play.nReplayFrames) + "\n";
        const struct {
            std::string name;
            const std::string& bytes;
        } files[] = {{play.name + "_00.rpl4_420", play.replay},
                     {play.name + ".hashes", play.hashes},
                     {play.name + ".states", play.states},
                     {play.name + ".result", result}};
        for (const auto& file : files) {
            std::ofstream f(outDir / file.name, std::ios::binary);
            f << file.bytes;
            if (!f) {
                std::fprintf(stderr, "make_default_replays: %s not written\n", (outDir / file.name).c_str());
                return 1;
            }
        }
        std::printf("%s: cleared in play frame %d, world score %d, total score %d\n", play.name.c_str(),
                    play.nClearFrame, play.nWorldScore, play.nTotalScore);
    }
    return 0;
}
