// Writes the seed corpus of the palette fuzz target into a folder:
//   make_palette_seeds tests/model/palette/corpus
#include "tests/model/palette/palette_seeds.h"

#include "model/record/version.h"

#include "tests/support/seed_writer.h"

int main(int argc, char** argv)
{
    SetDataVersion(DATA_VERSION_CURRENT, 0);
    return WriteSeedFolder(argc, argv, "make_palette_seeds", PaletteSeedFiles());
}
