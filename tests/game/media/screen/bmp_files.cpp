/*
 * Builds a whole uncompressed bitmap in memory and then writes it to disk in one go. The public
 * functions differ only in the callback they hand to Write, which appends the bytes of one pixel;
 * Write adds the headers, the colour table, the row order and the padding.
 */
#include "tests/game/media/screen/bmp_files.h"

#include <cstdio>

namespace {
// Low byte first, as the format requires: 0x0436 becomes 36 04.
void Put16(std::vector<uint8_t>& v, uint32_t x)
{
    v.push_back(static_cast<uint8_t>(x));
    v.push_back(static_cast<uint8_t>(x >> 8));
}
void Put32(std::vector<uint8_t>& v, uint32_t x)
{
    Put16(v, x & 0xFFFF);
    Put16(v, x >> 16);
}

void Write(const std::string& path, int w, int h, int nBits, const std::vector<TESTRGB>& colors,
           const std::function<void(std::vector<uint8_t>&, int, int)>& pixel)
{
    // Rows are padded to a multiple of 4 bytes: 10 pixels at 24 bits take 30 bytes, stored as 32.
    const uint32_t stride = ((static_cast<uint32_t>(w) * nBits / 8) + 3) & ~3u;
    const uint32_t nColors = nBits == 8 ? 256 : 0;
    // At 8 bits the pixels start at 14 + 40 + 1024 = 1078, at 24 bits at 54.
    const uint32_t offBits = 14 + 40 + nColors * 4;
    std::vector<uint8_t> v;
    v.push_back('B');
    v.push_back('M');
    Put32(v, offBits + stride * h);
    Put32(v, 0);
    Put32(v, offBits);
    Put32(v, 40);
    Put32(v, static_cast<uint32_t>(w));
    Put32(v, static_cast<uint32_t>(h));
    Put16(v, 1);
    Put16(v, static_cast<uint32_t>(nBits));
    Put32(v, 0);
    Put32(v, stride * h);
    Put32(v, 2835);
    Put32(v, 2835);
    Put32(v, nColors);
    Put32(v, 0);
    for (uint32_t i = 0; i < nColors; i++) {
        // A short colour list is filled up with black; entries past 256 are ignored.
        const TESTRGB c = i < colors.size() ? colors[i] : TESTRGB{0, 0, 0};
        v.push_back(c.b);
        v.push_back(c.g);
        v.push_back(c.r);
        v.push_back(0);
    }
    // A positive height in the header means the bottom row comes first, so y runs downwards while
    // the callbacks still count from the top.
    for (int y = h - 1; y >= 0; y--) {
        const size_t start = v.size();
        for (int x = 0; x < w; x++) pixel(v, x, y);
        while (v.size() - start < stride) v.push_back(0);
    }
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return;
    std::fwrite(v.data(), 1, v.size(), f);
    std::fclose(f);
}
}  // namespace

void WriteBmp8(const std::string& path, int w, int h, const std::vector<TESTRGB>& colors,
               const std::function<uint8_t(int, int)>& index)
{
    Write(path, w, h, 8, colors, [&](std::vector<uint8_t>& v, int x, int y) { v.push_back(index(x, y)); });
}

void WriteBmp24(const std::string& path, int w, int h, const std::function<TESTRGB(int, int)>& color)
{
    Write(path, w, h, 24, {}, [&](std::vector<uint8_t>& v, int x, int y) {
        const TESTRGB c = color(x, y);
        v.push_back(c.b);
        v.push_back(c.g);
        v.push_back(c.r);
    });
}

void WriteDump(const std::string& path, int w, int h, const std::vector<uint32_t>& pixels)
{
    WriteBmp24(path, w, h, [&](int x, int y) {
        // Needs w * h pixels. The top byte is dropped: 0xFF112233 gives red 11, green 22, blue 33
        // in hex.
        const uint32_t p = pixels[static_cast<size_t>(y) * w + x];
        return TESTRGB{static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p)};
    });
}
