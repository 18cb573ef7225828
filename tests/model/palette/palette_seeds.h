// The seed files of the palette fuzz target: small valid files of the entries, the common
// palette, the project options and the Editor configuration, made by the code under test.
// tests/model/palette/corpus holds them as files (written by make_palette_seeds); the corpus test
// checks that the stored files are still exactly these and load.
#pragma once
#include <string>
#include <vector>

enum { SEED_BLOCK, SEED_CHARA, SEED_ITEM, SEED_PALETTE, SEED_PRJ_OPTION, SEED_EDIT_CONFIG };

struct PALETTESEED {
    std::string name;
    std::string bytes;
    int nType;      // SEED_...: the record the file holds
    bool bCurrent;  // written at version 420: re-saves byte-identically
};

// Built with the built-in database and the default common palette and project options.
std::vector<PALETTESEED> PaletteSeedFiles();
