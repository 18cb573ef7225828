#include "game/stage/hits/rect_index.h"

#include "game/stage/hits/group_hits.h"

#include <algorithm>
#include <cmath>

namespace {

// The bands: at least this tall (a few characters' heights, so that most rectangles lie in one
// band), and at most this many.
constexpr double kMinBandHeight = 256;
constexpr int32_t kMaxBands = 64;
// The bands span the vertical coordinates of the rectangles up to this far from the origin (far
// beyond any stage); those beyond fall into the first or the last band.
constexpr double kFar = 1e7;

bool IsNumberRect(const DRECT& r)
{
    return !std::isnan(r.dLeft) && !std::isnan(r.dTop) && !std::isnan(r.dRight) && !std::isnan(r.dBottom);
}

// The vertical extent of a rectangle: a rectangle lower than a dot (bottom edge above the top one)
// still meets those that reach across from its bottom to its top edge.
double LowY(const DRECT& r) { return std::min(r.dTop, r.dBottom); }
double HighY(const DRECT& r) { return std::max(r.dTop, r.dBottom); }

}  // namespace

int32_t cRectIndex::BandOf(double dY) const
{
    const int32_t nLast = static_cast<int32_t>(m_vBandAt.size()) - 2;
    if (!(dY > m_dBandTop)) return 0;
    const double dBand = (dY - m_dBandTop) / m_dBandHeight;
    return dBand >= nLast ? nLast : static_cast<int32_t>(dBand);
}

void cRectIndex::Build(std::vector<DRECT>& vRects)
{
    m_vRects.swap(vRects);
    // The bands cover the vertical extents of the rectangles (up to kFar).
    double dLow = 0, dHigh = 0;
    bool bAny = false;
    for (const DRECT& r : m_vRects) {
        if (!IsNumberRect(r)) continue;
        for (const double d : {LowY(r), HighY(r)}) {
            if (!(std::fabs(d) <= kFar)) continue;
            dLow = bAny ? std::min(dLow, d) : d;
            dHigh = bAny ? std::max(dHigh, d) : d;
            bAny = true;
        }
    }
    m_dBandTop = dLow;
    m_dBandHeight = std::max(kMinBandHeight, (dHigh - dLow) / kMaxBands);
    const double dBands = std::floor((dHigh - dLow) / m_dBandHeight) + 1;
    const int32_t nBands = dBands < kMaxBands ? static_cast<int32_t>(dBands) : kMaxBands;
    m_vBandAt.assign(static_cast<size_t>(nBands) + 1, 0);

    // Counted band by band, then filed: each band's spans by their left edges.
    for (const DRECT& r : m_vRects) {
        if (!IsNumberRect(r)) continue;
        for (int32_t b = BandOf(LowY(r)), bEnd = BandOf(HighY(r)); b <= bEnd; b++) m_vBandAt[b + 1]++;
    }
    for (int32_t b = 0; b < nBands; b++) m_vBandAt[b + 1] += m_vBandAt[b];
    m_vSpans.resize(static_cast<size_t>(m_vBandAt[nBands]));
    // Each band's start serves as its cursor while filing, and ends as the next band's start.
    for (size_t i = 0; i < m_vRects.size(); i++) {
        const DRECT& r = m_vRects[i];
        if (!IsNumberRect(r)) continue;
        for (int32_t b = BandOf(LowY(r)), bEnd = BandOf(HighY(r)); b <= bEnd; b++)
            m_vSpans[static_cast<size_t>(m_vBandAt[b]++)] = SPAN{r.dLeft, r.dRight, static_cast<int32_t>(i)};
    }
    for (int32_t b = nBands; b > 0; b--) m_vBandAt[b] = m_vBandAt[b - 1];
    m_vBandAt[0] = 0;
    m_vReach.resize(m_vSpans.size());
    for (int32_t b = 0; b < nBands; b++) {
        const auto itBegin = m_vSpans.begin() + m_vBandAt[b], itEnd = m_vSpans.begin() + m_vBandAt[b + 1];
        std::sort(itBegin, itEnd, [](const SPAN& a, const SPAN& c) {
            return a.dLeft != c.dLeft ? a.dLeft < c.dLeft : a.nPos < c.nPos;
        });
        double dReach = 0;
        for (int32_t i = m_vBandAt[b]; i < m_vBandAt[b + 1]; i++) {
            dReach = i == m_vBandAt[b] ? m_vSpans[i].dRight : std::max(dReach, m_vSpans[i].dRight);
            m_vReach[i] = dReach;
        }
    }
}

void cRectIndex::Query(const DRECT& r, int32_t nFrom, std::vector<int32_t>& vOut) const
{
    vOut.clear();
    if (!IsNumberRect(r) || m_vBandAt.size() < 2) return;
    const int32_t bFirst = BandOf(LowY(r)), bLast = BandOf(HighY(r));
    for (int32_t b = bFirst; b <= bLast; b++) {
        // A rectangle meets r across only when its left edge is not right of r's right edge (the
        // spans by their left edges up to itEnd) and its right edge is not left of r's left edge
        // (none before the first span whose right edges so far reach that far). The same
        // comparisons as RectsMeet, so a rectangle narrower than a dot (right edge before left) is
        // found where RectsMeet meets it.
        const auto itBegin = m_vSpans.begin() + m_vBandAt[b];
        const auto itEnd = std::upper_bound(itBegin, m_vSpans.begin() + m_vBandAt[b + 1], r.dRight,
                                            [](double d, const SPAN& s) { return d < s.dLeft; });
        const auto itReachBegin = m_vReach.begin() + m_vBandAt[b];
        const auto itReach = std::lower_bound(itReachBegin, itReachBegin + (itEnd - itBegin), r.dLeft);
        for (auto it = itBegin + (itReach - itReachBegin); it < itEnd; ++it) {
            if (it->nPos < nFrom) continue;
            if (RectsMeet(r, m_vRects[static_cast<size_t>(it->nPos)])) vOut.push_back(it->nPos);
        }
    }
    std::sort(vOut.begin(), vOut.end());
    // A rectangle filed in several bands that r reaches is found in each of them.
    if (bFirst != bLast) vOut.erase(std::unique(vOut.begin(), vOut.end()), vOut.end());
}
