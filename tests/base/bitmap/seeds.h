// The seed corpus of the BMP reader's fuzz target: small valid bitmaps of both accepted formats,
// with and without row padding, with rows after a colour table or a gap.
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
    // Rows after a colour table that a 24-bit file need not carry, and after a gap.
    BMPBUILD table;
    table.nWidth = 5;
    table.nHeight = 3;
    table.nTableEntries = 256;
    for (int i = 0; i < 5 * 3 * 3; i++) table.pixels.push_back(static_cast<uint8_t>(i * 13 + 5));
    seeds.push_back({"rgb24_table_5x3.bmp", BuildBmp(table)});
    BMPBUILD gap;
    gap.nWidth = 5;
    gap.nHeight = 3;
    gap.nBitCount = 8;
    gap.colors = BmpGreyTable();
    gap.nGap = 22;
    for (int i = 0; i < 5 * 3; i++) gap.pixels.push_back(static_cast<uint8_t>(i * 17 + 1));
    seeds.push_back({"pal8_gap_5x3.bmp", BuildBmp(gap)});
    return seeds;
}
