// Writes small BMP files for tests and seed corpora: a 14-byte file header, a 40-byte information
// header, a colour table for 8 bits and fewer (or of any size on request), an optional gap, then
// the rows from the bottom up, each padded to a multiple of 4 bytes (padding bytes 0xEE, so that a
// reader that takes them for pixels shows it).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct BMPBUILD {
    int32_t nWidth = 1;
    int32_t nHeight = 1;
    uint16_t nBitCount = 24;
    uint32_t nCompression = 0;
    bool bTopDown = false;       // write a negative height (rows then run top to bottom)
    uint32_t nClrUsed = 0;       // colour-table entries; 0 means all (8 bits and fewer)
    uint32_t nInfoSize = 40;
    int32_t nTableEntries = -1;  // colour-table entries written; -1: by the bit count and nClrUsed
    uint32_t nGap = 0;           // bytes (0xDD) between the colour table and the rows
    int64_t nOffset = -1;        // the header's offset of the rows; -1: where they are written
    // Pixel bytes of each row from the top row down, packed (width x bytes per pixel, no padding);
    // missing bytes are 0.
    std::vector<uint8_t> pixels;
    // Colour table entries (blue, green, red, reserved) as packed bytes; missing entries are 0.
    std::vector<uint8_t> colors;
};

inline void BmpPut16(std::string& s, uint16_t v)
{
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>(v >> 8);
}
inline void BmpPut32(std::string& s, uint32_t v)
{
    for (int i = 0; i < 4; i++) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}

inline std::string BuildBmp(const BMPBUILD& b)
{
    uint32_t nRowBytes = (static_cast<uint32_t>(b.nWidth) * b.nBitCount + 7) / 8;
    uint32_t nStride = (static_cast<uint32_t>(b.nWidth) * b.nBitCount + 31) / 32 * 4;
    uint32_t nTable = 0;
    if (b.nTableEntries >= 0)
        nTable = static_cast<uint32_t>(b.nTableEntries) * 4;
    else if (b.nBitCount <= 8)
        nTable = (b.nClrUsed ? b.nClrUsed : (1u << b.nBitCount)) * 4;
    uint32_t nOffset = 14 + b.nInfoSize + nTable + b.nGap;
    uint32_t nImage = nStride * static_cast<uint32_t>(b.nHeight);
    std::string s;
    s += "BM";
    BmpPut32(s, nOffset + nImage);
    BmpPut32(s, 0);
    BmpPut32(s, b.nOffset >= 0 ? static_cast<uint32_t>(b.nOffset) : nOffset);
    BmpPut32(s, b.nInfoSize);
    BmpPut32(s, static_cast<uint32_t>(b.nWidth));
    BmpPut32(s, static_cast<uint32_t>(b.bTopDown ? -b.nHeight : b.nHeight));
    BmpPut16(s, 1);
    BmpPut16(s, b.nBitCount);
    BmpPut32(s, b.nCompression);
    BmpPut32(s, nImage);
    BmpPut32(s, 2835);
    BmpPut32(s, 2835);
    BmpPut32(s, b.nClrUsed);
    BmpPut32(s, 0);
    s.append(b.nInfoSize - 40, '\0');
    for (uint32_t i = 0; i < nTable; i++) s += static_cast<char>(i < b.colors.size() ? b.colors[i] : 0);
    s.append(b.nGap, static_cast<char>(0xDD));
    for (int32_t r = 0; r < b.nHeight; r++) {
        int32_t nRow = b.bTopDown ? r : b.nHeight - 1 - r;
        for (uint32_t i = 0; i < nStride; i++) {
            size_t n = static_cast<size_t>(nRow) * nRowBytes + i;
            if (i >= nRowBytes)
                s += static_cast<char>(0xEE);
            else
                s += static_cast<char>(n < b.pixels.size() ? b.pixels[n] : 0);
        }
    }
    return s;
}

// A grey-ramp palette (entry i = i, i, i) as packed colour-table bytes.
inline std::vector<uint8_t> BmpGreyTable()
{
    std::vector<uint8_t> t;
    for (int i = 0; i < 256; i++) {
        t.push_back(static_cast<uint8_t>(i));
        t.push_back(static_cast<uint8_t>(i));
        t.push_back(static_cast<uint8_t>(i));
        t.push_back(0);
    }
    return t;
}
