// Writes the seed corpus of the player-file fuzz target into a folder:
//   make_player_seeds tests/game/play/corpus
#include "tests/game/play/player_seeds.h"

#include "tests/support/seed_writer.h"

int main(int argc, char** argv)
{
    return WriteSeedFolder(argc, argv, "make_player_seeds", PlayerSeedFiles());
}
