// Writes the seed corpus of the database fuzz target into a folder:
//   make_database_seeds tests/model/database/corpus
#include "tests/model/database/seeds.h"

#include "tests/support/seed_writer.h"

int main(int argc, char** argv)
{
    return WriteSeedFolder(argc, argv, "make_database_seeds", DatabaseSeedFiles());
}
