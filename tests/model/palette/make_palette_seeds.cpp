// Writes the seed corpus of the palette fuzz target into a folder:
//   make_palette_seeds tests/model/palette/corpus
#include "tests/model/palette/palette_seeds.h"

#include "model/record/version.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_palette_seeds <folder>\n");
        return 2;
    }
    SetDataVersion(DATA_VERSION_CURRENT, 0);
    for (const PALETTESEED& seed : PaletteSeedFiles()) {
        std::string path = std::string(argv[1]) + "/" + seed.name;
        FILE* fp = std::fopen(path.c_str(), "wb");
        if (!fp || std::fwrite(seed.bytes.data(), 1, seed.bytes.size(), fp) != seed.bytes.size()) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            if (fp) std::fclose(fp);
            return 1;
        }
        std::fclose(fp);
    }
    return 0;
}
