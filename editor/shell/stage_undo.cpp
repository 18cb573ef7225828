#include "editor/shell/stage_undo.h"

#include "base/log/msgbox.h"
#include "model/editor/stage_edit_state.h"
#include "model/stage/stage.h"

#include <algorithm>
#include <new>

int32_t s_nUndoLimit = 0;
int32_t s_bTestPlayRunning = 0;

namespace {

// Bytes that one cell of a snapshot is reckoned to take: block, character, item.
enum { UNDO_BLOCK_BYTES = 459, UNDO_CHARA_BYTES = 224 + 1137, UNDO_ITEM_BYTES = 453 };

// The heap block of n bytes: the bytes and the allocator's header of one pointer, rounded up to
// two pointers (the blocks of the C library's allocators).
constexpr uint64_t HeapBlockBytes(uint64_t n)
{
    const uint64_t nStep = 2 * sizeof(void*);
    return (n + sizeof(void*) + nStep - 1) / nStep * nStep;
}

// One entry of a layer: the record and the block that holds its inheritance flags.
template <class T>
constexpr uint64_t EntryBytes()
{
    return sizeof(T) + HeapBlockBytes(T::INHERIT_GROUPS);
}

// Without a platform to ask: plenty (the Editor binds the real figure at start-up).
uint64_t PlentyOfMemory() { return UINT64_MAX / 4; }

// The smallest power of two not below the width (1 for widths up to 1).
int64_t RowPitch(int32_t nWidth)
{
    int64_t nPitch = 1;
    while (nPitch < nWidth) nPitch <<= 1;
    return nPitch;
}

// N undo and N redo slots, each empty until a step first goes into it (SizeSlot); throws
// std::bad_alloc.
void AllocateUndo(cStageEditState& state, int32_t nCount)
{
    const size_t n = static_cast<size_t>(nCount);
    state.m_vUndoBlock.resize(n);
    state.m_vUndoChara.resize(n);
    state.m_vUndoItem.resize(n);
    state.m_vRedoBlock.resize(n);
    state.m_vRedoChara.resize(n);
    state.m_vRedoItem.resize(n);
    state.m_vUndoFlags.assign(n, 0);
    state.m_vRedoFlags.assign(n, 0);
}

// One of the two stacks: its slots, per slot the layers it holds, and its step count.
struct UNDOSTACK {
    cVector<cEdBlockList>& vBlock;
    cVector<cEdCharaList>& vChara;
    cVector<cEdItemList>& vItem;
    cVector<int32_t>& vFlags;
    int32_t& nSteps;
};

UNDOSTACK UndoStack(cStageEditState& state)
{
    return {state.m_vUndoBlock, state.m_vUndoChara, state.m_vUndoItem, state.m_vUndoFlags, state.m_nUndoSteps};
}

UNDOSTACK RedoStack(cStageEditState& state)
{
    return {state.m_vRedoBlock, state.m_vRedoChara, state.m_vRedoItem, state.m_vRedoFlags, state.m_nRedoSteps};
}

// The steps a stack holds at most: the undo count, and no more than it has slots for.
int32_t Capacity(const UNDOSTACK& stack)
{
    if (s_nUndoLimit <= 0) return 0;
    const size_t n = std::min({stack.vBlock.size(), stack.vChara.size(), stack.vItem.size(), stack.vFlags.size()});
    return static_cast<int32_t>(std::min(n, static_cast<size_t>(s_nUndoLimit)));
}

// The stack's step count kept within 0 and its capacity.
int32_t StepsHeld(const UNDOSTACK& stack, int32_t nCapacity)
{
    return std::max(0, std::min(stack.nSteps, nCapacity));
}

// Whether the slot's layers named by nFlags have the size of the stage's layers (a step of another
// stage size is never taken into this one).
bool SlotFits(const UNDOSTACK& stack, int32_t nSlot, const cEdStage& stage, int32_t nFlags)
{
    const int32_t n = nSlot;
    if ((nFlags & UNDO_BLOCK) && stack.vBlock[n].size() != stage.m_vBlock.size()) return false;
    if ((nFlags & UNDO_CHARA) && stack.vChara[n].size() != stage.m_vChara.size()) return false;
    if ((nFlags & UNDO_ITEM) && stack.vItem[n].size() != stage.m_vItem.size()) return false;
    return true;
}

// The slot's layers named by nFlags given the size of the stage's layers: a slot that holds no
// layer of that size (unused since the arming) is filled with default entries, one that does keeps
// its cells, which the copy then brings up to date. Throws std::bad_alloc.
template <class T>
void SizeLayer(cVector<T>& slot, const cVector<T>& layer)
{
    if (slot.size() != layer.size()) ResetEntries(slot, static_cast<int32_t>(layer.size()));
}

void SizeSlot(UNDOSTACK& stack, int32_t nSlot, const cEdStage& stage, int32_t nFlags)
{
    if (nFlags & UNDO_BLOCK) SizeLayer(stack.vBlock[nSlot], stage.m_vBlock);
    if (nFlags & UNDO_CHARA) SizeLayer(stack.vChara[nSlot], stage.m_vChara);
    if (nFlags & UNDO_ITEM) SizeLayer(stack.vItem[nSlot], stage.m_vItem);
}

// Slot k becomes slot 0, slots 0 .. k - 1 move one place older (whole vectors change places).
void RotateToFront(UNDOSTACK& stack, int32_t k)
{
    std::rotate(stack.vBlock.begin(), stack.vBlock.begin() + k, stack.vBlock.begin() + k + 1);
    std::rotate(stack.vChara.begin(), stack.vChara.begin() + k, stack.vChara.begin() + k + 1);
    std::rotate(stack.vItem.begin(), stack.vItem.begin() + k, stack.vItem.begin() + k + 1);
    std::rotate(stack.vFlags.begin(), stack.vFlags.begin() + k, stack.vFlags.begin() + k + 1);
}

// The reverse: slot 0 becomes slot k, slots 1 .. k move one place newer.
void RotateToBack(UNDOSTACK& stack, int32_t k)
{
    std::rotate(stack.vBlock.begin(), stack.vBlock.begin() + 1, stack.vBlock.begin() + k + 1);
    std::rotate(stack.vChara.begin(), stack.vChara.begin() + 1, stack.vChara.begin() + k + 1);
    std::rotate(stack.vItem.begin(), stack.vItem.begin() + 1, stack.vItem.begin() + k + 1);
    std::rotate(stack.vFlags.begin(), stack.vFlags.begin() + 1, stack.vFlags.begin() + k + 1);
}

template <class T>
void CopyLayer(cVector<T>& dest, const cVector<T>& source, int32_t nWidth, int32_t nHeight, int32_t nPitch)
{
    if (nWidth <= 0 || nHeight <= 0 || nPitch <= 0) return;
    const int64_t nEnd = static_cast<int64_t>(std::min(dest.size(), source.size()));
    const int32_t nColumns = std::min(nWidth, nPitch);
    const T empty;
    for (int32_t y = 0; y < nHeight; y++) {
        const int64_t nRow = static_cast<int64_t>(y) * nPitch;
        if (nRow >= nEnd) break;
        for (int32_t x = 0; x < nColumns; x++) {
            const int64_t n = nRow + x;
            if (n >= nEnd) break;
            const T& from = source[static_cast<int32_t>(n)];
            T& to = dest[static_cast<int32_t>(n)];
            if (from.m_nGraphic != 0)
                to = from;
            else if (to.m_nGraphic != 0)
                to = empty;  // a cell occupied in the slot becomes empty, not a hidden copy
        }
    }
}

template <class T>
void InheritOccupied(cVector<T>& layer)
{
    for (T& entry : layer)
        if (entry.m_nGraphic != 0) entry.Inherit();
}

// The stage's layers named by nFlags into the slot of the stack; throws std::bad_alloc (the
// slot's layers are then partly copied).
void CopyIntoSlot(UNDOSTACK& stack, int32_t nSlot, const cEdStage& stage, int32_t nFlags)
{
    const int32_t n = nSlot;
    const int32_t w = stage.m_nWidth, h = stage.m_nHeight, p = stage.m_nPitch;
    if (nFlags & UNDO_BLOCK) CopyLayerSnapshot(stack.vBlock[n], stage.m_vBlock, w, h, p);
    if (nFlags & UNDO_CHARA) CopyLayerSnapshot(stack.vChara[n], stage.m_vChara, w, h, p);
    if (nFlags & UNDO_ITEM) CopyLayerSnapshot(stack.vItem[n], stage.m_vItem, w, h, p);
}

// Pushes the stage's layers named by nFlags onto the stack as its newest step. A full stack drops
// its oldest step. When the copy cannot get its memory, no step is added (and the oldest step of a
// full stack, whose slot was being written, is dropped).
void PushStep(UNDOSTACK stack, int32_t nFlags, const cEdStage& stage)
{
    const int32_t nCapacity = Capacity(stack);
    if (nCapacity <= 0) return;
    const int32_t nSteps = StepsHeld(stack, nCapacity);
    // The slot after the newest step (or the oldest step of a full stack) becomes step 0.
    const int32_t k = std::min(nSteps, nCapacity - 1);
    RotateToFront(stack, k);
    try {
        SizeSlot(stack, 0, stage, nFlags);
        CopyIntoSlot(stack, 0, stage, nFlags);
    } catch (const std::bad_alloc&) {
        RotateToBack(stack, k);
        stack.nSteps = std::min(nSteps, k);
        return;
    }
    stack.vFlags[0] = nFlags;
    stack.nSteps = std::min(nSteps + 1, nCapacity);
}

// Undo (from the undo stack to the redo stack) or redo (the reverse): the newest step of "from"
// comes into the stage and the stage's layers it names become the newest step of "to". Nothing is
// copied: the layer vectors change places, so the step cannot fail for memory.
int TakeStep(UNDOSTACK from, UNDOSTACK to, cEdStage& stage)
{
    const int32_t nFromCapacity = Capacity(from);
    const int32_t nFromSteps = StepsHeld(from, nFromCapacity);
    if (nFromSteps <= 0) return 0;
    const int32_t nFlags = from.vFlags[0] & UNDO_ALL;
    if (!SlotFits(from, 0, stage, nFlags)) return 0;  // steps of another stage size

    // While a test play runs the other stack records nothing; the step is taken all the same.
    const int32_t nToCapacity = s_bTestPlayRunning ? 0 : Capacity(to);
    // The stage's layers go into the other stack's slot whole, whatever the slot held before.
    const bool bRecord = nToCapacity > 0;
    const int32_t nToSteps = bRecord ? StepsHeld(to, nToCapacity) : 0;
    if (bRecord) RotateToFront(to, std::min(nToSteps, nToCapacity - 1));

    // Stage <- step, then the stage's former layer -> the other stack's new slot, whose former
    // vector stays in the used slot (it is unused from now on).
    if (nFlags & UNDO_BLOCK) {
        stage.m_vBlock.swap(from.vBlock[0]);
        if (bRecord) from.vBlock[0].swap(to.vBlock[0]);
    }
    if (nFlags & UNDO_CHARA) {
        stage.m_vChara.swap(from.vChara[0]);
        if (bRecord) from.vChara[0].swap(to.vChara[0]);
    }
    if (nFlags & UNDO_ITEM) {
        stage.m_vItem.swap(from.vItem[0]);
        if (bRecord) from.vItem[0].swap(to.vItem[0]);
    }
    if (bRecord) {
        to.vFlags[0] = nFlags;
        to.nSteps = std::min(nToSteps + 1, nToCapacity);
    }
    // The used slot goes behind the remaining steps.
    RotateToBack(from, nFromSteps - 1);
    from.nSteps = nFromSteps - 1;

    // The palette may have changed since the step was taken.
    try {
        ReapplyInheritance(stage, nFlags);
    } catch (const std::bad_alloc&) {
        // The cells keep the fields they were recorded with.
    }
    return 1;
}

}  // namespace

uint64_t (*g_pfnFreeMemory)() = PlentyOfMemory;

void CopyLayerSnapshot(cEdBlockList& dest, const cEdBlockList& source, int32_t nWidth, int32_t nHeight, int32_t nPitch)
{
    CopyLayer(dest, source, nWidth, nHeight, nPitch);
}

void CopyLayerSnapshot(cEdCharaList& dest, const cEdCharaList& source, int32_t nWidth, int32_t nHeight, int32_t nPitch)
{
    CopyLayer(dest, source, nWidth, nHeight, nPitch);
}

void CopyLayerSnapshot(cEdItemList& dest, const cEdItemList& source, int32_t nWidth, int32_t nHeight, int32_t nPitch)
{
    CopyLayer(dest, source, nWidth, nHeight, nPitch);
}

void ReapplyInheritance(cEdStage& stage, int32_t nFlags)
{
    cStagePaletteScope scope(stage.PaletteLists());
    if (nFlags & UNDO_BLOCK) InheritOccupied(stage.m_vBlock);
    if (nFlags & UNDO_CHARA) InheritOccupied(stage.m_vChara);
    if (nFlags & UNDO_ITEM) InheritOccupied(stage.m_vItem);
}

void cStageEditState::PushUndoStep(int32_t nFlags, const cEdStage& stage, bool bRedoStack)
{
    if (s_nUndoLimit <= 0 || s_bTestPlayRunning) return;
    PushStep(bRedoStack ? RedoStack(*this) : UndoStack(*this), nFlags & UNDO_ALL, stage);
}

int cStageEditState::Undo(cEdStage& stage)
{
    if (s_nUndoLimit <= 0) return 0;
    return TakeStep(UndoStack(*this), RedoStack(*this), stage);
}

int cStageEditState::Redo(cEdStage& stage)
{
    if (s_nUndoLimit <= 0) return 0;
    return TakeStep(RedoStack(*this), UndoStack(*this), stage);
}

void PushUndo(cStageEditState& state, int32_t nFlags, const cEdStage& stage)
{
    state.PushUndoStep(nFlags, stage, false);
    state.m_nRedoSteps = 0;
}

int32_t UndoCountForMemory(int32_t nCount, uint64_t nSnapshot, uint64_t nFree)
{
    if (nCount <= 0) return 0;
    if (nSnapshot == 0) return nCount;
    if (nFree < nSnapshot || nSnapshot > UINT64_MAX / 2) return 0;
    // S + 2 S N <= free, compared as a quotient so that no product can overflow.
    const uint64_t nFit = (nFree - nSnapshot) / (2 * nSnapshot);
    return nFit >= static_cast<uint64_t>(nCount) ? nCount : static_cast<int32_t>(nFit);
}

uint64_t UndoStorageBytes(const cStageEditState& state)
{
    uint64_t nBytes = 0;
    for (const cVector<cEdBlockList>* lpStack : {&state.m_vUndoBlock, &state.m_vRedoBlock})
        for (const cEdBlockList& layer : *lpStack) nBytes += uint64_t(layer.size()) * UNDO_BLOCK_BYTES;
    for (const cVector<cEdCharaList>* lpStack : {&state.m_vUndoChara, &state.m_vRedoChara})
        for (const cEdCharaList& layer : *lpStack) nBytes += uint64_t(layer.size()) * UNDO_CHARA_BYTES;
    for (const cVector<cEdItemList>* lpStack : {&state.m_vUndoItem, &state.m_vRedoItem})
        for (const cEdItemList& layer : *lpStack) nBytes += uint64_t(layer.size()) * UNDO_ITEM_BYTES;
    return nBytes;
}

uint64_t UndoMemoryForSetup(const cStageEditState& state)
{
    const uint64_t nFree = g_pfnFreeMemory ? g_pfnFreeMemory() : PlentyOfMemory();
    const uint64_t nHeld = UndoStorageBytes(state);
    return nFree > UINT64_MAX - nHeld ? UINT64_MAX : nFree + nHeld;
}

uint64_t UndoSnapshotSize(int32_t nWidth, int32_t nHeight)
{
    if (nWidth <= 0 || nHeight <= 0) return 0;
    return static_cast<uint64_t>(RowPitch(nWidth)) * static_cast<uint64_t>(nHeight) *
           static_cast<uint64_t>(UNDO_BLOCK_BYTES + UNDO_CHARA_BYTES + UNDO_ITEM_BYTES);
}

uint64_t LayerSetBytes(int32_t nWidth, int32_t nHeight)
{
    if (nWidth <= 0 || nHeight <= 0) return 0;
    return static_cast<uint64_t>(RowPitch(nWidth)) * static_cast<uint64_t>(nHeight) *
           (EntryBytes<cEdBlock>() + EntryBytes<cEdChara>() + EntryBytes<cEdItem>());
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
    // Cleared above: the free memory alone.
    const int32_t nFit = UndoCountForMemory(nCount, nSnapshot, UndoMemoryForSetup(*this));
    if (nFit < nCount) {
        nCount = nFit;
        s_nUndoLimit = nCount;
        DebugBoxF("元に戻せる回数を %d回 に強制変更！", nCount);
        if (nCount == 0) return;
    }
    // The estimate is only an estimate: when the storage still cannot be had, fewer steps.
    while (nCount > 0) {
        try {
            AllocateUndo(*this, nCount);
            return;
        } catch (const std::bad_alloc&) {
            ClearUndo();
            nCount /= 2;
            s_nUndoLimit = nCount;
            DebugBoxF("元に戻せる回数を %d回 に強制変更！", nCount);
        }
    }
}

void RearmUndo() { g_StageEditState.SetupUndo(s_nUndoLimit, g_EdStage.m_nPitch, g_EdStage.m_nHeight); }

void ArmUndoForStage()
{
    s_nUndoLimit = g_EdStage.m_nUndoCount;
    RearmUndo();
}
