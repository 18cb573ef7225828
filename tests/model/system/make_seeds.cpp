// Writes the seed corpus of the settings fuzz target into a folder:
//   make_settings_seeds tests/model/system/corpus
#include "tests/model/system/seeds.h"

#include "tests/support/seed_writer.h"

int main(int argc, char** argv)
{
    return WriteSeedFolder(argc, argv, "make_settings_seeds", SettingsSeedFiles());
}
