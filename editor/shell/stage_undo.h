// The undo storage of the stage editor: the undo count setting, the memory-checked arming of
// the snapshot stacks of g_StageEditState, and the steps taken between the stacks and the stage.
//
// A step is a snapshot of whole layers (1 blocks, 2 characters, 4 items in its flags), step 0 the
// newest. The stacks move by rotating their snapshot slots (whole vectors change places, no cell
// is copied): a push copies only the layers it records, at any depth, and an undo or redo hands
// the stage's layers and the step's layers over between the stage and the stacks without copying.
// A slot's layers that its flags do not name hold anything. The arming (at every stage opened,
// made or resized) only names the slots; each takes its layers when a step first goes into it, so
// the storage grows with the steps recorded up to what the undo rule reckoned for them.
#pragma once
#include "model/palette/block.h"
#include "model/palette/chara.h"
#include "model/palette/item.h"

#include <cstdint>

class cEdStage;
class cStageEditState;

// The layers of a step.
enum { UNDO_BLOCK = 1, UNDO_CHARA = 2, UNDO_ITEM = 4, UNDO_ALL = 7 };

// The undo count N of the stage editor (taken from the stage when a stage record is replaced,
// lowered by SetupUndo when memory is short).
extern int32_t s_nUndoLimit;
// Set while a test play of the Game runs: no undo step is recorded.
extern int32_t s_bTestPlayRunning;

// Free memory in bytes for the undo snapshots. The Editor binds the platform's free physical
// memory (and, in the 32-bit build, the address space left when that is less); tests bind their
// own figures. The default reports a large amount.
extern uint64_t (*g_pfnFreeMemory)();

// Bytes of one snapshot of the three layers of a stage of that width (its row pitch, the
// smallest power of two not below the width, is what a layer holds) and height.
uint64_t UndoSnapshotSize(int32_t nWidth, int32_t nHeight);

// Bytes that the three layers of a stage of that width (its row pitch) and height take in memory,
// the stage's own or one undo slot's: per cell the three entries and the heap block of each entry's
// inheritance flags (the flags with the allocator's header, in steps of two pointers). What the
// layers really take, unlike UndoSnapshotSize, the undo rule's own (larger) reckoning.
uint64_t LayerSetBytes(int32_t nWidth, int32_t nHeight);

// The undo count that the free memory holds for snapshots of nSnapshot bytes: N itself when
// S + 2 S N bytes are free, else (free - S) / (2 S), and 0 when less than S is free. Computed
// without overflow for any sizes.
int32_t UndoCountForMemory(int32_t nCount, uint64_t nSnapshot, uint64_t nFree);

// Bytes that the undo storage of the state holds now (both stacks, every slot), reckoned by the
// per-cell figures of UndoSnapshotSize: what ClearUndo gives back.
uint64_t UndoStorageBytes(const cStageEditState& state);
// The memory that SetupUndo on the state will find for its rule (UndoCountForMemory): the free
// memory now (g_pfnFreeMemory; plenty when none is bound) and what clearing the present storage
// gives back, held at UINT64_MAX. The stage options judge a new undo count by the same figure.
uint64_t UndoMemoryForSetup(const cStageEditState& state);

// One layer of a stage of that width, height and row pitch (cell x + y * pitch): an occupied
// source cell (graphic not 0) is copied into the destination; an empty source cell leaves an
// empty default cell there. Cells outside either list are skipped. Throws std::bad_alloc.
void CopyLayerSnapshot(cEdBlockList& dest, const cEdBlockList& source, int32_t nWidth, int32_t nHeight, int32_t nPitch);
void CopyLayerSnapshot(cEdCharaList& dest, const cEdCharaList& source, int32_t nWidth, int32_t nHeight, int32_t nPitch);
void CopyLayerSnapshot(cEdItemList& dest, const cEdItemList& source, int32_t nWidth, int32_t nHeight, int32_t nPitch);

// Every occupied cell of the stage's layers named by nFlags takes its inherited fields from its
// palette entry as it stands now (the stage's own palette as the stage palette).
void ReapplyInheritance(cEdStage& stage, int32_t nFlags);

// The stage editor's push before an edit: one undo step of the layers named by nFlags, then no
// redo steps (a new edit discards them). The edit itself happens whether or not a step was kept.
void PushUndo(cStageEditState& state, int32_t nFlags, const cEdStage& stage);

// Undo arming of g_StageEditState for g_EdStage, emptying its history: RearmUndo with the undo
// count as it is, ArmUndoForStage after the stage record was replaced (the count taken from the
// stage first).
void RearmUndo();
void ArmUndoForStage();
