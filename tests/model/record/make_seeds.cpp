// Writes the seed corpus of the record fuzz target into a folder:
//   make_record_seeds tests/model/record/corpus
#include "tests/model/record/seeds.h"

#include "tests/support/seed_writer.h"

int main(int argc, char** argv)
{
    return WriteSeedFolder(argc, argv, "make_record_seeds", SampleSeedFiles());
}
