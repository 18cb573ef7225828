// A placed cell that inherits from an entry of the common palette (the undo tests and timings).
#pragma once
#include "model/palette/inherit.h"

#include <cstdint>

// A cell placed from entry nParent of the common palette: its graphic, inheriting the name.
template <class T>
T PaletteCell(int32_t nParent)
{
    T cell;
    cell.m_nGraphic = static_cast<int16_t>(10 + nParent);
    cell.m_nInheritSrc = INHERIT_COMMON;
    cell.m_nParent = static_cast<int16_t>(nParent);
    cell.m_bbInherit[0] = 1;
    cell.Inherit();
    return cell;
}
