// Database records of the tests' own: named entries, animation and effect frames, and the colours
// of the cells of the special bitmap sheet the animation tests draw from.
#pragma once
#include "model/database/anime.h"
#include "model/database/effect.h"

#include <windows.h>

#include <cstdint>
#include <vector>

// The records named in order (the rest of each record as constructed).
template <class V>
void Named(V& vRecords, std::vector<const char*> vNames)
{
    vRecords.clear();
    for (const char* lpName : vNames) {
        typename V::value_type r;
        r.m_strName = lpName;
        vRecords.push_back(r);
    }
}

inline cEdAnimeFrame AnimeFrame(int32_t nCell, int32_t nTime, int32_t bCommand = 0)
{
    cEdAnimeFrame f;
    f.m_nFrame = nCell;
    f.m_nTime = nTime;
    f.m_bCommand = bCommand;
    return f;
}

inline cEdEffectFrame EffectFrame(int32_t nCell, int32_t nTime)
{
    cEdEffectFrame frame;
    frame.m_nFrame = nCell;
    frame.m_nTime = nTime;
    return frame;
}

// The colour of a cell of the test's special bitmap sheet: distinct for every cell, never black.
inline COLORREF CellColour(int nCell) { return RGB(10 + 5 * nCell, 200 - 3 * nCell, 77); }
