#include "editor/shell/stage_undo.h"

#include "base/log/msgbox.h"
#include "model/editor/stage_edit_state.h"

#include <new>

int32_t s_nUndoLimit = 0;
int32_t s_bTestPlayRunning = 0;

namespace {

// Bytes that one cell of a snapshot is reckoned to take: block, character, item.
enum { UNDO_BLOCK_BYTES = 459, UNDO_CHARA_BYTES = 224 + 1137, UNDO_ITEM_BYTES = 453 };

// Without a platform to ask: plenty (the Editor binds the real figure at start-up).
uint64_t PlentyOfMemory() { return UINT64_MAX / 4; }

// The smallest power of two not below the width (1 for widths up to 1).
int64_t RowPitch(int32_t nWidth)
{
    int64_t nPitch = 1;
    while (nPitch < nWidth) nPitch <<= 1;
    return nPitch;
}

// N undo and N redo snapshot sets of nCells entries each; throws std::bad_alloc.
void AllocateUndo(cStageEditState& state, int32_t nCount, size_t nCells)
{
    const size_t n = static_cast<size_t>(nCount);
    state.m_vUndoBlock.assign(n, cEdBlockList(nCells));
    state.m_vUndoChara.assign(n, cEdCharaList(nCells));
    state.m_vUndoItem.assign(n, cEdItemList(nCells));
    state.m_vRedoBlock.assign(n, cEdBlockList(nCells));
    state.m_vRedoChara.assign(n, cEdCharaList(nCells));
    state.m_vRedoItem.assign(n, cEdItemList(nCells));
    state.m_vUndoFlags.assign(n, 0);
    state.m_vRedoFlags.assign(n, 0);
}

}  // namespace

uint64_t (*g_pfnFreeMemory)() = PlentyOfMemory;

int32_t UndoCountForMemory(int32_t nCount, uint64_t nSnapshot, uint64_t nFree)
{
    if (nCount <= 0) return 0;
    if (nSnapshot == 0) return nCount;
    if (nFree < nSnapshot || nSnapshot > UINT64_MAX / 2) return 0;
    // S + 2 S N <= free, compared as a quotient so that no product can overflow.
    const uint64_t nFit = (nFree - nSnapshot) / (2 * nSnapshot);
    return nFit >= static_cast<uint64_t>(nCount) ? nCount : static_cast<int32_t>(nFit);
}

uint64_t UndoSnapshotSize(int32_t nWidth, int32_t nHeight)
{
    if (nWidth <= 0 || nHeight <= 0) return 0;
    return static_cast<uint64_t>(RowPitch(nWidth)) * static_cast<uint64_t>(nHeight) *
           static_cast<uint64_t>(UNDO_BLOCK_BYTES + UNDO_CHARA_BYTES + UNDO_ITEM_BYTES);
}

void cStageEditState::ClearUndo()
{
    // swap with empty vectors: clear() would keep the storage.
    cVector<cEdBlockList>().swap(m_vUndoBlock);
    cVector<cEdCharaList>().swap(m_vUndoChara);
    cVector<cEdItemList>().swap(m_vUndoItem);
    cVector<cEdBlockList>().swap(m_vRedoBlock);
    cVector<cEdCharaList>().swap(m_vRedoChara);
    cVector<cEdItemList>().swap(m_vRedoItem);
    cVector<int32_t>().swap(m_vUndoFlags);
    cVector<int32_t>().swap(m_vRedoFlags);
    m_nUndoSteps = 0;
    m_nRedoSteps = 0;
}

void cStageEditState::SetupUndo(int32_t nCount, int32_t nWidth, int32_t nHeight)
{
    ClearUndo();
    if (nCount <= 0 || nWidth <= 0 || nHeight <= 0) return;
    const uint64_t nSnapshot = UndoSnapshotSize(nWidth, nHeight);
    const uint64_t nFree = g_pfnFreeMemory ? g_pfnFreeMemory() : PlentyOfMemory();
    const int32_t nFit = UndoCountForMemory(nCount, nSnapshot, nFree);
    if (nFit < nCount) {
        nCount = nFit;
        s_nUndoLimit = nCount;
        DebugBoxF("元に戻せる回数を %d回 に強制変更！", nCount);
        if (nCount == 0) return;
    }
    const size_t nCells = static_cast<size_t>(RowPitch(nWidth)) * static_cast<size_t>(nHeight);
    // The estimate is only an estimate: when the storage still cannot be had, fewer steps.
    while (nCount > 0) {
        try {
            AllocateUndo(*this, nCount, nCells);
            return;
        } catch (const std::bad_alloc&) {
            ClearUndo();
            nCount /= 2;
            s_nUndoLimit = nCount;
            DebugBoxF("元に戻せる回数を %d回 に強制変更！", nCount);
        }
    }
}
