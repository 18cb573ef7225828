/*
 * Computes figures and row text purely from its arguments, keeping no state between calls. The
 * memory estimate and the size check both measure in UndoSnapshotSize of the new size, but differ
 * in budget: the estimate adds the current size's snapshot to the free memory, while the check
 * counts free memory alone. A size can therefore show room in the estimate and still be refused.
 */
#include "editor/shell/stage_settings_calc.h"

#include "editor/shell/stage_undo.h"
#include "model/stage/stage.h"
#include "model/stage/stage_parts.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>

HIDDENWIDTHS CalcHiddenWidths(int32_t nWidth, int32_t nHeight, int32_t nLimitLeft, int32_t nLimitRight,
                              int32_t nLimitTop, int32_t nLimitBottom)
{
    HIDDENWIDTHS h;
    // The left limit stops 20 cells short of the width: width 100 and limit 90 give 80.
    h.nLeft = std::min(nLimitLeft, nWidth - 20);
    // The right limit is the last visible cell, hence the extra 1: width 100 and limit 79 hide 20.
    h.nRight = nWidth - std::min(nLimitRight, nWidth - 1) - 1;
    h.nTop = std::min(nLimitTop, nHeight - 15);
    h.nBottom = nHeight - std::min(nLimitBottom, nHeight - 1) - 1;
    return h;
}

MEMORYESTIMATE CalcMemoryEstimate(int32_t nNewWidth, int32_t nNewHeight, int32_t nWidth, int32_t nHeight,
                                  uint64_t nFree, int32_t nUndoLimit)
{
    MEMORYESTIMATE e;
    const uint64_t nSnapshot = UndoSnapshotSize(nNewWidth, nNewHeight);
    const uint64_t nCurrent = UndoSnapshotSize(nWidth, nHeight);
    // Saturates instead of wrapping round, which would turn a huge free figure into a tiny limit.
    e.nLimit = nFree > UINT64_MAX - nCurrent ? UINT64_MAX : nCurrent + nFree;
    if (nSnapshot == 0)
        e.nPossible = -1;
    else if (e.nLimit < 2 * nSnapshot)
        e.nPossible = 0;
    else
        e.nPossible = static_cast<int64_t>(std::min<uint64_t>((e.nLimit - 2 * nSnapshot) / nSnapshot, INT64_MAX));
    e.nConsumption = 0;
    if (nSnapshot != 0) {
        const uint64_t nSteps = static_cast<uint64_t>(std::max<int64_t>(0, std::min<int64_t>(nUndoLimit, e.nPossible)));
        const uint64_t nSets = 1 + 2 * nSteps;  // the stage's layers and two slots per step
        const uint64_t nNew = LayerSetBytes(nNewWidth, nNewHeight), nOld = LayerSetBytes(nWidth, nHeight);
        // Shrinking a large stage can peak during the copy, when old and new layers coexist.
        e.nConsumption = std::max(nOld + nNew, nNew > UINT64_MAX / nSets ? UINT64_MAX : nNew * nSets);
    }
    char sz[96];
    std::snprintf(sz, sizeof sz, "%9" PRIu64 " KB\r\n%9" PRIu64 " KB\r\n", e.nConsumption / 1024, e.nLimit / 1024);
    e.strFigures = sz;
    // Being below the int32_t undo limit also keeps the cast to int lossless.
    if (e.nPossible >= 0 && e.nPossible < nUndoLimit) {
        std::snprintf(sz, sizeof sz, "※元に戻せる回数 %d → %d", nUndoLimit, static_cast<int>(e.nPossible));
        e.strNote = sz;
    }
    return e;
}

int CheckStageSize(const cEdStage& stage, int32_t& nWidth, int32_t& nHeight, uint64_t nFree)
{
    // Raised before comparing, so asking 10 x 10 of a 20 x 15 stage is no change.
    nWidth = std::max(nWidth, 20);
    nHeight = std::max(nHeight, 15);
    if (nWidth == stage.m_nWidth && nHeight == stage.m_nHeight) return STAGESIZE_UNCHANGED;
    const bool bGrows = nWidth > stage.m_nWidth || nHeight > stage.m_nHeight;
    if (bGrows && nFree < 2 * UndoSnapshotSize(nWidth, nHeight)) return STAGESIZE_NO_MEMORY;
    return STAGESIZE_CHANGE;
}

void StageBackRowText(std::string& strText, int32_t, const cEdStageBack& back)
{
    strText = back.m_bShowFirst ? "○" : "‐";
    if (back.m_bFillColor)
        strText += " 色番号" + std::to_string(back.m_nColor);
    else
        strText += " " + back.m_strFileName;
}
