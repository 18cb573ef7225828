// The palette index of each pixel of a chip sheet the tests write: distinct per sheet and place,
// with transparent (index 0) pixels on a diagonal pattern.
#pragma once
#include <cstdint>

inline uint8_t SheetIndex(int nSheet, int x, int y)
{
    if ((x + y) % 13 == 0) return 0;
    return static_cast<uint8_t>(1 + (nSheet * 31 + x / 16 * 7 + y / 16 * 3 + x % 5) % 250);
}
