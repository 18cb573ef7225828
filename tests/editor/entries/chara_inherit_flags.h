// The character pages' tests: inherit flags over all of a character's groups.
#pragma once
#include "model/palette/chara.h"

#include <cstdint>
#include <initializer_list>

// A character's inherit flags with the listed groups set, the others cleared.
inline cInheritFlags CharaInheritFlags(std::initializer_list<int32_t> set)
{
    cInheritFlags flags(cEdChara::INHERIT_GROUPS, 0);
    for (int32_t n : set) flags[n] = 1;
    return flags;
}
