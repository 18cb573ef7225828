// The main of the small programs that write a fuzz target's seed corpus into a folder:
//   int main(int argc, char** argv) { return WriteSeedFolder(argc, argv, "make_x_seeds", XSeedFiles()); }
// A seed is anything with its file name (name or lpName) and its bytes.
#pragma once
#include <cstdio>
#include <string>

namespace seed_writer {
template <class SEED>
auto NameOf(const SEED& seed, int) -> decltype(std::string(seed.name)) { return seed.name; }
template <class SEED>
auto NameOf(const SEED& seed, long) -> decltype(std::string(seed.lpName)) { return seed.lpName; }
}  // namespace seed_writer

// Writes every seed into the folder given as the only argument; 0 when all were written.
template <class SEEDS>
int WriteSeedFolder(int argc, char** argv, const char* lpTool, const SEEDS& seeds)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", lpTool);
        return 2;
    }
    for (const auto& seed : seeds) {
        const std::string path = std::string(argv[1]) + "/" + seed_writer::NameOf(seed, 0);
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
