/*
 * Collects one timing sample per frame and reduces them to a line of text. Every frame adds a
 * logic time, but only drawn frames enter the drawing total, so its average is not diluted by
 * undrawn ones.
 */
#include "game/stage/replay/timedemo.h"

#include "base/strings.h"

#include <algorithm>
#include <cmath>

cTimedemo* g_lpTimedemo = nullptr;
void (*g_pfnTimedemoEnd)() = nullptr;

void cTimedemo::AddFrame(double dLogicMs, bool bDrawn, double dDrawMs)
{
    m_vLogicMs.push_back(dLogicMs);
    if (!bDrawn) return;
    m_nDrawn++;
    m_dDrawMs += dDrawMs;
}

double cTimedemo::Percentile(std::vector<double> values, double q)
{
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    // The rank counts from 1: q 0.5 of 5 values gives ceil(2.5) = 3, hence index 2. A q of 0 gives
    // rank 0, held at index 0.
    const double dRank = std::ceil(q * static_cast<double>(values.size()));
    size_t n = dRank < 1 ? 0 : static_cast<size_t>(dRank) - 1;
    if (n >= values.size()) n = values.size() - 1;
    return values[n];
}

std::string cTimedemo::Summary(double dWallSeconds) const
{
    const double dFps = dWallSeconds > 0 ? m_nDrawn / dWallSeconds : 0;
    const double dDraw = m_nDrawn > 0 ? m_dDrawMs / m_nDrawn : 0;
    std::string line;
    StrFormat(line,
              "timedemo: %d frames, %d drawn, %.3f s, %.1f drawn frames/s; logic ms per frame min %.3f median %.3f "
              "p95 %.3f max %.3f; drawing ms per frame %.3f",
              Frames(), m_nDrawn, dWallSeconds, dFps, Percentile(m_vLogicMs, 0), Percentile(m_vLogicMs, 0.5),
              Percentile(m_vLogicMs, 0.95), Percentile(m_vLogicMs, 1), dDraw);
    return line;
}
