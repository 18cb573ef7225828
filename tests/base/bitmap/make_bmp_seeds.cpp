// Writes the seed corpus of the BMP reader's fuzz target into a folder:
//   make_bmp_seeds tests/base/bitmap/corpus
#include "tests/base/bitmap/seeds.h"

#include "tests/support/seed_writer.h"

int main(int argc, char** argv)
{
    return WriteSeedFolder(argc, argv, "make_bmp_seeds", BmpSeedFiles());
}
