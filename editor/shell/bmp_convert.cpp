/*
 * Converts an 8-bit bitmap held in memory, colour number by colour number. ConvertBitmap has
 * CheckConvertHeaders validate the headers and work out the size, compares that size with the
 * bytes given, builds one 256-entry map from the file's own colour table, and runs each pixel
 * through it. The functions share no state; the palettes and options come in as arguments.
 */
#include "editor/shell/bmp_convert.h"

#include <cstring>

namespace {

const size_t kHeaders = BMP_FILE_HEADER + BMP_INFO_HEADER;
const size_t kPixelsAt = kHeaders + BMP_COLOR_TABLE;

uint32_t Get16(const uint8_t* p) { return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8; }
// Bytes are little-endian: 78 56 34 12 reads as 0x12345678. Get16 returns 32 bits, so the shift by
// 16 loses nothing.
uint32_t Get32(const uint8_t* p) { return Get16(p) | Get16(p + 2) << 16; }

}  // namespace

int NearestPaletteIndex(const BMPCOLOR palette[256], uint8_t r, uint8_t g, uint8_t b)
{
    int nBest = 0;
    int32_t nBestDistance = INT32_MAX;
    for (int n = 0; n < 256; n++) {
        const int32_t dr = static_cast<int32_t>(palette[n].r) - r;
        const int32_t dg = static_cast<int32_t>(palette[n].g) - g;
        const int32_t db = static_cast<int32_t>(palette[n].b) - b;
        const int32_t nDistance = dr * dr + dg * dg + db * db;
        // A strict comparison is what settles ties; with <= the higher index would win. The
        // largest sum, 3 * 255 * 255 = 195075, fits 32 bits.
        if (nDistance < nBestDistance) {
            nBestDistance = nDistance;
            nBest = n;
            if (nDistance == 0) break;
        }
    }
    return nBest;
}

uint8_t ConvertedIndex(int n)
{
    if (n <= 0) return 52;
    if (n <= 15) return 16;
    if (n <= 207) return static_cast<uint8_t>(n);
    if (n <= 254) return 16;
    return 31;
}

void BuildConvertTable(const BMPCOLOR drawing[256], const BMPCOLOR second[256], BMPCOLOR table[256])
{
    for (int n = 0; n < 256; n++) {
        const bool bDrawing = (n >= 10 && n <= 15) || (n >= 208 && n <= 239);
        table[n] = bDrawing ? drawing[n] : second[n];
    }
}

void BuildConvertMap(const BMPCOLOR input[256], const BMPCOLOR second[256], const BMPCONVERTOPTIONS& options,
                     uint8_t map[256])
{
    for (int n = 0; n < 256; n++) {
        // Transparency is tested first, so it wins when both options name the same input number.
        // Neither option's result passes through ConvertedIndex, which never yields 0, so 0 comes
        // out only by way of an option.
        if (options.bTransparent && n == options.nTransColor)
            map[n] = 0;
        else if (options.bReplaceLine && n == options.nLineIn)
            map[n] = static_cast<uint8_t>(options.nLineOut & 0xFF);
        else
            map[n] = ConvertedIndex(NearestPaletteIndex(second, input[n].r, input[n].g, input[n].b));
    }
}

int CheckConvertHeaders(const uint8_t* lpData, size_t nSize, uint64_t& nNeeded)
{
    nNeeded = 0;
    if (!lpData || nSize < kHeaders || lpData[0] != 'B' || lpData[1] != 'M') return BMPCONVERT_CANNOT_LOAD;
    const uint8_t* lpInfo = lpData + BMP_FILE_HEADER;
    if (Get32(lpInfo) != BMP_INFO_HEADER) return BMPCONVERT_CANNOT_LOAD;
    const int64_t nWidth = static_cast<int32_t>(Get32(lpInfo + 4));
    const int64_t nHeight = static_cast<int32_t>(Get32(lpInfo + 8));
    const uint32_t nBitCount = Get16(lpInfo + 14);
    const uint32_t nCompression = Get32(lpInfo + 16);
    const uint32_t nClrUsed = Get32(lpInfo + 32);
    // A used count of 0 stands for the full 256 entries. This test precedes the compression test,
    // so a compressed 4-bit file is reported as not 256 colours.
    if (nBitCount != 8 || (nClrUsed != 0 && nClrUsed != 256)) return BMPCONVERT_NOT_256;
    // A negative height, which marks rows stored top down, is refused here.
    if (nCompression != 0 || nWidth <= 0 || nHeight <= 0) return BMPCONVERT_CANNOT_LOAD;
    if (Get32(lpData + 10) != kPixelsAt || nSize < kPixelsAt) return BMPCONVERT_CANNOT_LOAD;
    // Rows are padded to 4 bytes: 5 pixels take 8, so 3 rows need 1078 + 24 = 1102 bytes.
    const uint64_t nStride = static_cast<uint64_t>(BmpStride(nWidth, 8));
    if (nStride == 0) return BMPCONVERT_CANNOT_LOAD;
    // Both below 2^31: the product fits.
    nNeeded = kPixelsAt + nStride * static_cast<uint64_t>(nHeight);
    return BMPCONVERT_OK;
}

int ConvertBitmap(const uint8_t* lpData, size_t nSize, const BMPCOLOR drawing[256], const BMPCOLOR second[256],
                  const BMPCONVERTOPTIONS& options, std::vector<uint8_t>& out)
{
    out.clear();
    uint64_t nNeeded = 0;
    const int nCheck = CheckConvertHeaders(lpData, nSize, nNeeded);
    if (nCheck != BMPCONVERT_OK) return nCheck;
    // The headers only state a size; this holds it against the real byte count before resize
    // allocates from it.
    if (nNeeded > nSize) return BMPCONVERT_CANNOT_LOAD;
    const int64_t nWidth = static_cast<int32_t>(Get32(lpData + BMP_FILE_HEADER + 4));
    const int64_t nHeight = static_cast<int32_t>(Get32(lpData + BMP_FILE_HEADER + 8));
    const uint64_t nStride = static_cast<uint64_t>(BmpStride(nWidth, 8));
    const size_t nPixelBytes = static_cast<size_t>(nNeeded - kPixelsAt);

    BMPCOLOR input[256];
    std::memcpy(input, lpData + kHeaders, sizeof input);
    uint8_t map[256];
    BuildConvertMap(input, second, options, map);
    BMPCOLOR table[256];
    BuildConvertTable(drawing, second, table);

    out.resize(kPixelsAt + nPixelBytes);
    std::memcpy(out.data(), lpData, kHeaders);
    std::memcpy(out.data() + kHeaders, table, sizeof table);
    const uint8_t* lpIn = lpData + kPixelsAt;
    uint8_t* lpOut = out.data() + kPixelsAt;
    std::memcpy(lpOut, lpIn, nPixelBytes);  // the padding of every row as read
    const size_t nRowPixels = static_cast<size_t>(nWidth);
    for (int64_t y = 0; y < nHeight; y++) {
        uint8_t* lpRow = lpOut + static_cast<size_t>(y) * static_cast<size_t>(nStride);
        // Each byte is replaced once, from its input value, and the loop stops at the width so
        // padding is not mapped.
        for (size_t x = 0; x < nRowPixels; x++) lpRow[x] = map[lpRow[x]];
    }
    return BMPCONVERT_OK;
}
