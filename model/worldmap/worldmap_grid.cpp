// The cell grid of the world map: its size and row pitch, and keeping the start and the placed
// events inside it.
#include "model/worldmap/worldmap.h"

#include "base/log/msgbox.h"

#include <algorithm>

int32_t WorldPitchShift(int32_t nWidth)
{
    int32_t nShift = 0;
    for (uint32_t n = nWidth > 1 ? static_cast<uint32_t>(nWidth - 1) : 0; n; n >>= 1) nShift++;
    return nShift;
}

int cEdWorldMap::SetSize(int32_t nWidth, int32_t nHeight)
{
    if (nWidth == 0 || nHeight == 0) {
        DebugBoxF("SetSize()で 0 を指定しました！");
        return 0;
    }
    // Negative sizes and sizes the Editor never makes would give no grid or one too large to hold.
    if (nWidth < 1 || nHeight < 1 || nWidth > WORLDMAP_MAX_WIDTH || nHeight > WORLDMAP_MAX_HEIGHT) {
        DebugBoxF("SetSize()の大きさが範囲外です！（%d x %d）", nWidth, nHeight);
        return 0;
    }
    const int32_t nOldWidth = m_nWidth, nOldHeight = m_nHeight, nOldShift = m_nPitchShift;
    cVector<int32_t> oldCells;
    if (!m_CellList.empty()) {
        DebugBoxF("nBeforeWidth = %d,nBeforePitch = %d,nBeforePitch_Shift = %d", m_nWidth, m_nPitch, m_nPitchShift);
        oldCells.swap(m_CellList);
    }
    m_nWidth = nWidth;
    m_nHeight = nHeight;
    m_nPitchShift = WorldPitchShift(nWidth);
    m_nPitch = 1 << m_nPitchShift;
    m_CellList.assign(static_cast<size_t>(m_nPitch) * static_cast<size_t>(nHeight), 0);
    if (!oldCells.empty() && nOldShift >= 0 && nOldShift < 31) {
        const int32_t nRows = std::min(nOldHeight, nHeight), nColumns = std::min(nOldWidth, nWidth);
        for (int32_t y = 0; y < nRows; y++) {
            for (int32_t x = 0; x < nColumns; x++) {
                // A grid that disagrees with its old size gives only the cells it holds.
                const int64_t nFrom = x + (static_cast<int64_t>(y) << nOldShift);
                if (nFrom >= oldCells.Count()) continue;
                m_CellList[x + (y << m_nPitchShift)] = oldCells[static_cast<int32_t>(nFrom)];
            }
        }
    }
    return 1;
}

int cEdWorldMap::CheckData()
{
    int bMended = 0;

    // The grid: a size the Editor never makes, or a pitch, shift or cell count that disagree
    // with the size (only a damaged file has these).
    const int32_t nWidth = std::max(1, std::min<int32_t>(m_nWidth, WORLDMAP_MAX_WIDTH));
    const int32_t nHeight = std::max(1, std::min<int32_t>(m_nHeight, WORLDMAP_MAX_HEIGHT));
    const int32_t nShift = WorldPitchShift(nWidth);
    const int32_t nPitch = 1 << nShift;
    const size_t nCells = static_cast<size_t>(nPitch) * static_cast<size_t>(nHeight);
    if (nWidth != m_nWidth || nHeight != m_nHeight || nShift != m_nPitchShift || nPitch != m_nPitch ||
        m_CellList.size() != nCells) {
        m_nWidth = nWidth;
        m_nHeight = nHeight;
        m_nPitchShift = nShift;
        m_nPitch = nPitch;
        m_CellList.resize(nCells, 0);
        bMended = 1;
    }

    // The start of the map cursor: inside the map.
    if (m_nStartX < 0 || m_nStartY < 0) bMended = 1;
    if (m_nStartX >= m_nWidth) m_nStartX = m_nWidth - 1;
    if (m_nStartY >= m_nHeight) m_nStartY = m_nHeight - 1;
    if (m_nStartX < 0) m_nStartX = 0;
    if (m_nStartY < 0) m_nStartY = 0;

    // Placed events outside the map go.
    for (int32_t i = 0; i < m_EventList.Count();) {
        const cEdWorldEvent& event = m_EventList[i];
        const bool bNegative = event.m_nX < 0 || event.m_nY < 0;
        if (bNegative || event.m_nX >= m_nWidth || event.m_nY >= m_nHeight) {
            if (bNegative) bMended = 1;
            m_EventList.Erase(static_cast<uint32_t>(i));
        } else {
            i++;
        }
    }
    return bMended;
}
