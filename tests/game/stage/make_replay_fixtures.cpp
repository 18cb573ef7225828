// Writes the stored replay of the builds' comparison and its hashes again:
//   MEDIA_DIR=$BUILD_ROOT/native/media $BUILD_ROOT/native/bin/make_replay_fixtures tests/game/stage/replays
#include "tests/game/stage/determinism_replay.h"
#include "tests/support/seed_writer.h"

#include <cstdio>

int main(int argc, char** argv)
{
    std::string failure;
    const std::vector<REPLAYFIXTURE> files = DeterminismReplayFiles(&failure);
    if (files.empty()) {
        std::fprintf(stderr, "make_replay_fixtures: %s\n", failure.c_str());
        return 1;
    }
    return WriteSeedFolder(argc, argv, "make_replay_fixtures", files);
}
