// Writes the seed corpus of the database fuzz target into a folder:
//   make_database_seeds tests/model/database/corpus
#include "tests/model/database/seeds.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_database_seeds <folder>\n");
        return 2;
    }
    for (const SEEDFILE& seed : DatabaseSeedFiles()) {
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
