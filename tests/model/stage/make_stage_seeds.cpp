// Writes the seed corpus of the stage fuzz target into a folder:
//   make_stage_seeds tests/model/stage/corpus
#include "tests/model/stage/stage_seeds.h"

#include "tests/support/seed_writer.h"

int main(int argc, char** argv)
{
    return WriteSeedFolder(argc, argv, "make_stage_seeds", StageSeedFiles());
}
