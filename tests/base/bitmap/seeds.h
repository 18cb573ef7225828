// The seed corpus of the BMP reader's fuzz target: small valid bitmaps of both accepted formats,
// with and without row padding.
#pragma once
#include "tests/support/bmp_build.h"

#include <string>
#include <vector>

struct BMPSEED {
    const char* lpName;
    std::string bytes;
};

inline std::vector<BMPSEED> BmpSeedFiles()
{
    struct SIZE {
        const char* lpName;
        int32_t w, h;
        uint16_t bits;
    } sizes[] = {
        {"pal8_1x1.bmp", 1, 1, 8},    {"pal8_5x3.bmp", 5, 3, 8},   {"pal8_32x2.bmp", 32, 2, 8},
        {"rgb24_1x1.bmp", 1, 1, 24},  {"rgb24_33x2.bmp", 33, 2, 24}, {"rgb24_4x4.bmp", 4, 4, 24},
    };
    std::vector<BMPSEED> seeds;
    for (const SIZE& s : sizes) {
        BMPBUILD b;
        b.nWidth = s.w;
        b.nHeight = s.h;
        b.nBitCount = s.bits;
        for (int i = 0; i < s.w * s.h * s.bits / 8; i++) b.pixels.push_back(static_cast<uint8_t>(i * 37 + 11));
        if (s.bits == 8) b.colors = BmpGreyTable();
        seeds.push_back({s.lpName, BuildBmp(b)});
    }
    return seeds;
}
