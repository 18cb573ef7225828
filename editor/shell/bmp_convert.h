// The bitmap conversion tool's conversion without files or windows: a 256-colour bitmap's pixels
// are mapped to the nearest colours of the project's second palette that graphics may use, and the
// bitmap is given the project's colour table.
#pragma once
#include "base/bitmap.h"

#include <cstddef>
#include <cstdint>
#include <vector>

struct BMPCONVERTOPTIONS {
    int32_t bTransparent = 0;   // input colour number nTransColor becomes 0
    int32_t nTransColor = 0;
    int32_t bReplaceLine = 0;   // input colour number nLineIn becomes nLineOut (low 8 bits)
    int32_t nLineIn = 0;
    int32_t nLineOut = 0;
};

enum {
    BMPCONVERT_OK = 0,
    BMPCONVERT_NOT_256 = 1,     // a bit count other than 8 or a colour table other than 256 entries
    BMPCONVERT_CANNOT_LOAD = 2, // not a bitmap the tool reads, or cut short
};

// The index of the palette colour nearest to (r, g, b): the smallest sum of squared differences of
// red, green and blue; ties go to the lower index.
int NearestPaletteIndex(const BMPCOLOR palette[256], uint8_t r, uint8_t g, uint8_t b);
// The colour number written for nearest index n: 0 -> 52, 1..15 -> 16, 16..207 -> n,
// 208..254 -> 16, 255 -> 31.
uint8_t ConvertedIndex(int n);
// The colour table of a converted file: the second palette with entries 10 to 15 and 208 to 239
// from the drawing palette.
void BuildConvertTable(const BMPCOLOR drawing[256], const BMPCOLOR second[256], BMPCOLOR table[256]);
// The 256-entry map from input colour number to output colour number for one file's colour table.
void BuildConvertMap(const BMPCOLOR input[256], const BMPCOLOR second[256], const BMPCONVERTOPTIONS& options,
                     uint8_t map[256]);

// The checks of ConvertBitmap that need only the beginning of a file (its first 1078 bytes or all
// of a shorter file): BMPCONVERT_OK with the bytes the whole bitmap takes (headers, table and rows)
// in nNeeded, else the failure.
int CheckConvertHeaders(const uint8_t* lpData, size_t nSize, uint64_t& nNeeded);
// Converts the bytes of a whole file. The file must be "BM" with a 40-byte uncompressed header,
// positive width and height, 8 bits per pixel with a 256-entry colour table directly behind the
// header and the rows directly behind the table, all inside the given bytes; all of this is
// checked before anything is allocated. On BMPCONVERT_OK, out holds the headers as read, the table
// of BuildConvertTable and the rows with every pixel mapped (padding bytes as read); otherwise out
// is empty.
int ConvertBitmap(const uint8_t* lpData, size_t nSize, const BMPCOLOR drawing[256], const BMPCOLOR second[256],
                  const BMPCONVERTOPTIONS& options, std::vector<uint8_t>& out);
