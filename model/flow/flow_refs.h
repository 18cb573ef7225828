// What the flow records refer to outside themselves: the sizes of the database lists that their
// numbers index, the time of a sword type, and the sizes of the palettes. Validation repairs a
// number that names nothing instead of reporting it.
#pragma once
#include <cstdint>

// The sizes of the database lists that commands and shots index.
struct FLOWDBREFS {
    int32_t nAnimeSets;
    int32_t nAnimes;
    int32_t nSwordTypes;
    int32_t nEffects;
    int32_t nCharaEffects;
    int32_t nScrEffects;
    int32_t nPictures;
    int32_t nSounds;
    int32_t nBgms;
};

// The sizes of the project's database (g_EdDatabase) as they are now.
FLOWDBREFS FlowDatabaseRefs();
// The total time of a sword type of the project's database; the type must be in range.
int32_t FlowSwordTypeTime(int32_t nSwordType);

// The entry counts of one palette (blocks, characters, items).
struct PALETTECOUNTS {
    int32_t nBlocks;
    int32_t nCharas;
    int32_t nItems;
};

// A reference is in range when, read as an unsigned number, it is below the size of its list
// (so negative numbers are out of range too).
inline bool IndexInRange(int32_t nIndex, int32_t nCount)
{
    return nCount > 0 && static_cast<uint32_t>(nIndex) < static_cast<uint32_t>(nCount);
}

// The reference itself when in range; otherwise nFallback when that is in range, else 0 (the
// first entry, or "none" when the list is empty).
inline int32_t RepairIndex(int32_t nIndex, int32_t nCount, int32_t nFallback)
{
    if (IndexInRange(nIndex, nCount)) return nIndex;
    return IndexInRange(nFallback, nCount) ? nFallback : 0;
}
