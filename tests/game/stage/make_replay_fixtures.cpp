// Writes the stored replay of the builds' comparison and its hashes again:
//   MEDIA_DIR=$BUILD_ROOT/native/media $BUILD_ROOT/native/bin/make_replay_fixtures tests/game/stage/replays
// or writes the native states of a replay's playback into a folder of the build:
//   MEDIA_DIR=... make_replay_fixtures --states <replay file> <folder>
// as <Name>.states (every play frame's state dump, each after a line "== frame n") and
// <Name>.hashes, Name being the replay's file name without its number and extension
// ("Determinism_00.rpl4_420" gives "Determinism").
#include "tests/game/stage/determinism_replay.h"
#include "tests/game/stage/replay_states.h"
#include "tests/support/seed_writer.h"

#include <cstdio>
#include <cstring>
#include <filesystem>

namespace {

std::string StatesName(const std::string& replayFile)
{
    std::string name = std::filesystem::path(replayFile).filename().string();
    name = name.substr(0, name.find('.'));
    const size_t nUnderscore = name.rfind('_');
    if (nUnderscore != std::string::npos && nUnderscore + 1 < name.size() &&
        name.find_first_not_of("0123456789", nUnderscore + 1) == std::string::npos)
        name.resize(nUnderscore);
    return name;
}

int WriteStates(const std::string& replayFile, const std::string& folder)
{
    // The harness changes the current folder: the paths are taken whole first.
    const std::string replay = std::filesystem::absolute(replayFile).string();
    const std::string out = std::filesystem::absolute(folder).string();
    std::string hashes, states, failure;
    if (!PlayReplayFileStates(replay, -1, hashes, &states, &failure)) {
        std::fprintf(stderr, "make_replay_fixtures: %s: %s\n", replayFile.c_str(), failure.c_str());
        return 1;
    }
    const std::string name = StatesName(replay);
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    char* argv[] = {const_cast<char*>("make_replay_fixtures"), const_cast<char*>(out.c_str())};
    return WriteSeedFolder(2, argv, "make_replay_fixtures",
                           std::vector<REPLAYFIXTURE>{{name + ".states", states}, {name + ".hashes", hashes}});
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--states") == 0) return WriteStates(argv[2], argv[3]);
    std::string failure;
    const std::vector<REPLAYFIXTURE> files = DeterminismReplayFiles(&failure);
    if (files.empty()) {
        std::fprintf(stderr, "make_replay_fixtures: %s\n", failure.c_str());
        return 1;
    }
    return WriteSeedFolder(argc, argv, "make_replay_fixtures", files);
}
