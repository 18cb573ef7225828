// Writes the seed corpus of the replay fuzz target into a folder:
//   make_replay_seeds tests/game/shell/replay_corpus
#include "tests/game/shell/replay_seeds.h"

#include "tests/support/seed_writer.h"

int main(int argc, char** argv)
{
    return WriteSeedFolder(argc, argv, "make_replay_seeds", ReplaySeedFiles());
}
