/*
 * Splits a number into decimal digits and finds where its first digit cell starts.
 */
#include "game/media/draw/number_layout.h"

#include <cstdint>
#include <limits>

int DDSplitDigits(int nValue, int lpDigits[DDNUMBER_MAX_DIGITS])
{
    int reversed[DDNUMBER_MAX_DIGITS];
    int nCount = 0;
    int v = nValue;
    do {
        const int d = v % 10;
        // The sign is dropped digit by digit because negating the smallest int would overflow.
        reversed[nCount++] = d < 0 ? -d : d;
        v /= 10;
    } while (v != 0 && nCount < DDNUMBER_MAX_DIGITS);
    for (int i = 0; i < nCount; i++) lpDigits[i] = reversed[nCount - 1 - i];
    return nCount;
}

int DDNumberStartX(int x, int nCount, int nMinDigits, int nCellW, int bCentre)
{
    if (nCount >= nMinDigits) return x;
    // Two digits of a minimum five, 16 wide, shift x by 48, or by 24 when centred.
    int64_t nShift = (int64_t{nMinDigits} - nCount) * nCellW;
    if (bCentre) nShift /= 2;
    const int64_t nX = int64_t{x} + nShift;
    if (nX > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (nX < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(nX);
}
