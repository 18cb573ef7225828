#include "game/stage/hits/rect_index.h"

#include "game/stage/hits/group_hits.h"

#include <algorithm>
#include <cmath>

namespace {

bool IsNumberRect(const DRECT& r)
{
    return !std::isnan(r.dLeft) && !std::isnan(r.dTop) && !std::isnan(r.dRight) && !std::isnan(r.dBottom);
}

}  // namespace

void cRectIndex::Build(std::vector<DRECT>& vRects)
{
    m_vRects.swap(vRects);
    m_vSpans.clear();
    for (size_t i = 0; i < m_vRects.size(); i++) {
        const DRECT& r = m_vRects[i];
        // A rectangle with an edge that is not a number meets nothing.
        if (!IsNumberRect(r)) continue;
        m_vSpans.push_back(SPAN{r.dLeft, r.dRight, static_cast<int32_t>(i)});
    }
    std::sort(m_vSpans.begin(), m_vSpans.end(), [](const SPAN& a, const SPAN& b) {
        return a.dLeft != b.dLeft ? a.dLeft < b.dLeft : a.nPos < b.nPos;
    });
    m_vReach.resize(m_vSpans.size());
    double dReach = 0;
    for (size_t i = 0; i < m_vSpans.size(); i++) {
        dReach = i == 0 ? m_vSpans[i].dRight : std::max(dReach, m_vSpans[i].dRight);
        m_vReach[i] = dReach;
    }
}

void cRectIndex::Query(const DRECT& r, int32_t nFrom, std::vector<int32_t>& vOut) const
{
    vOut.clear();
    if (!IsNumberRect(r)) return;
    // A rectangle meets r across only when its left edge is not right of r's right edge (the spans
    // by their left edges up to itEnd) and its right edge is not left of r's left edge (none before
    // the first span whose right edges so far reach that far). The same comparisons as RectsMeet,
    // so a rectangle narrower than a dot (right edge before left) is found where RectsMeet meets it.
    const auto itEnd = std::upper_bound(m_vSpans.begin(), m_vSpans.end(), r.dRight,
                                        [](double d, const SPAN& s) { return d < s.dLeft; });
    const auto itReach = std::lower_bound(m_vReach.begin(), m_vReach.end(), r.dLeft);
    for (auto it = m_vSpans.begin() + (itReach - m_vReach.begin()); it < itEnd; ++it) {
        if (it->nPos < nFrom) continue;
        if (RectsMeet(r, m_vRects[static_cast<size_t>(it->nPos)])) vOut.push_back(it->nPos);
    }
    std::sort(vOut.begin(), vOut.end());
}
