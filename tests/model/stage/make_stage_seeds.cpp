// Writes the seed corpus of the stage fuzz target into a folder:
//   make_stage_seeds tests/model/stage/corpus
#include "tests/model/stage/stage_seeds.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_stage_seeds <folder>\n");
        return 2;
    }
    for (const STAGESEED& seed : StageSeedFiles()) {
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
