// The Game's back-buffer dump of its test mode (a 24-bit BMP) read back for the tests: its pixels
// as 0xRRGGBB from the top, and how many dots of a rectangle have a colour.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct DUMP {
    int w = 0, h = 0;
    std::vector<uint32_t> px;
    uint32_t At(int x, int y) const { return px[static_cast<size_t>(y) * w + x]; }
};

// The picture of the file's bytes; empty (w and h 0) when they are no 24-bit BMP of that size.
inline DUMP ReadDump(const std::string& bytes)
{
    DUMP d;
    if (bytes.size() < 54 || bytes[0] != 'B') return d;
    auto u32 = [&](size_t o) {
        return static_cast<uint32_t>(static_cast<uint8_t>(bytes[o]) | static_cast<uint8_t>(bytes[o + 1]) << 8 |
                                     static_cast<uint8_t>(bytes[o + 2]) << 16 | static_cast<uint8_t>(bytes[o + 3]) << 24);
    };
    d.w = static_cast<int>(u32(18));
    d.h = static_cast<int>(u32(22));
    const size_t nRow = static_cast<size_t>((d.w * 3 + 3) & ~3);
    if (d.w <= 0 || d.h <= 0 || bytes.size() < 54 + nRow * d.h) return DUMP();
    d.px.resize(static_cast<size_t>(d.w) * d.h);
    for (int y = 0; y < d.h; y++) {
        const size_t o = 54 + nRow * (d.h - 1 - y);
        for (int x = 0; x < d.w; x++) {
            const uint8_t* p = reinterpret_cast<const uint8_t*>(bytes.data()) + o + x * 3;
            d.px[static_cast<size_t>(y) * d.w + x] = p[2] << 16 | p[1] << 8 | p[0];
        }
    }
    return d;
}

// How many dots of the rectangle have the colour 0xRRGGBB; -1 when the rectangle is not inside the
// picture (an empty picture included).
inline int CountDumpColour(const DUMP& d, int x0, int y0, int w, int h, uint32_t rgb)
{
    if (x0 < 0 || y0 < 0 || w < 0 || h < 0 || x0 + w > d.w || y0 + h > d.h) return -1;
    int n = 0;
    for (int y = y0; y < y0 + h; y++)
        for (int x = x0; x < x0 + w; x++) n += d.At(x, y) == rgb;
    return n;
}
inline int CountDumpColour(const std::string& bytes, int x0, int y0, int w, int h, uint32_t rgb)
{
    return CountDumpColour(ReadDump(bytes), x0, y0, w, h, rgb);
}
