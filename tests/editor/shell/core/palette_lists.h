// Palette lists for the palette tests: entries named after their place, and the names of a list.
#pragma once
#include "base/containers.h"

#include <cstdint>
#include <string>

// nCount entries named prefix + index, graphic nFirstGraphic + index.
template <class T>
void FillEntries(cVector<T>& list, int32_t nCount, const char* lpPrefix, int32_t nFirstGraphic = 1)
{
    list.clear();
    for (int32_t n = 0; n < nCount; n++) {
        T entry;
        entry.m_nGraphic = static_cast<int16_t>(nFirstGraphic + n);
        entry.m_strName = lpPrefix + std::to_string(n);
        list.push_back(entry);
    }
}

// The entries' names, separated by blanks.
template <class T>
std::string EntryNames(const cVector<T>& list)
{
    std::string text;
    for (const T& entry : list) text += (text.empty() ? "" : " ") + entry.m_strName;
    return text;
}
