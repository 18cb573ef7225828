// The undo storage of the stage editor: the undo count setting and the memory-checked arming of
// the snapshot stacks of g_StageEditState.
#pragma once
#include <cstdint>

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

// The undo count that the free memory holds for snapshots of nSnapshot bytes: N itself when
// S + 2 S N bytes are free, else (free - S) / (2 S), and 0 when less than S is free. Computed
// without overflow for any sizes.
int32_t UndoCountForMemory(int32_t nCount, uint64_t nSnapshot, uint64_t nFree);
