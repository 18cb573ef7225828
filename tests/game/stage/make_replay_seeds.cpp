// Writes the seed corpus of the replay fuzz target into a folder:
//   make_replay_seeds tests/game/stage/replay_corpus
#include "tests/game/stage/replay_seeds.h"

#include "tests/support/seed_writer.h"

int main(int argc, char** argv)
{
    return WriteSeedFolder(argc, argv, "make_replay_seeds", ReplaySeedFiles());
}
