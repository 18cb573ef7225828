// Writes the seed corpus of the ranking-file fuzz target into a folder:
//   make_ranking_seeds tests/game/play/corpus_ranking
#include "tests/game/play/ranking_seeds.h"

#include "tests/support/seed_writer.h"

int main(int argc, char** argv)
{
    return WriteSeedFolder(argc, argv, "make_ranking_seeds", RankingSeedFiles());
}
