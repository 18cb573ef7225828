// Small bitmap files written by the screen tests, and a 32-bit dump of pixels for inspection.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct TESTRGB {
    uint8_t r, g, b;
};

// An 8-bit bitmap with the given colour table; pixel (x, y from the top) = index(x, y).
void WriteBmp8(const std::string& path, int w, int h, const std::vector<TESTRGB>& colors,
               const std::function<uint8_t(int, int)>& index);
// A 24-bit bitmap; pixel (x, y from the top) = color(x, y).
void WriteBmp24(const std::string& path, int w, int h, const std::function<TESTRGB(int, int)>& color);
// The sheet column that column x shows when the sheet's 32-pixel cells are loaded mirrored.
inline int Mirror32(int x) { return (x / 32) * 32 + 31 - x % 32; }
// Pixels 0x00RRGGBB, rows from the top, as a 24-bit bitmap.
void WriteDump(const std::string& path, int w, int h, const std::vector<uint32_t>& pixels);
