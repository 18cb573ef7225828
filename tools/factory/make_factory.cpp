// make_factory OUT_FOLDER: writes the factory copy default\ of the default project into
// OUT_FOLDER (created when missing), beside which the media generator lays out the media.
#include "tools/factory/factory.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_factory OUT_FOLDER\n");
        return 2;
    }
    std::error_code error;
    std::filesystem::create_directories(argv[1], error);
    std::filesystem::current_path(argv[1], error);
    if (error) {
        std::fprintf(stderr, "make_factory: cannot use %s: %s\n", argv[1], error.message().c_str());
        return 1;
    }
    std::string failed;
    if (!WriteFactoryProject(&failed)) {
        std::fprintf(stderr, "make_factory: not written:\n%s", failed.c_str());
        return 1;
    }
    return 0;
}
