// What the stage options' OK does with a new undo count: nothing, refused for memory, or the undo
// buffers rebuilt for it. Plain figures in, a decision out (no window, no platform call).
#pragma once
#include <cstdint>

enum UNDOLIMITCHANGE {
    UNDOLIMIT_KEEP = 0,     // the count is unchanged: the buffers and their history stay
    UNDOLIMIT_REFUSE = 1,   // raised beyond the free memory: the old count stays
    UNDOLIMIT_REBUILD = 2,  // SetupUndo with the new count (the history is emptied)
};

// Bytes the added steps take: nSnapshot x (nNew - nOld) x 2 (an undo and a redo snapshot per
// step), computed in 64 bits and held at UINT64_MAX (never an exact result: it is odd) rather than
// wrapping; 0 when nothing is added.
uint64_t AddedUndoBytes(int32_t nOld, int32_t nNew, uint64_t nSnapshot);

// The decision for a change of the undo count from nOld to nNew on a stage whose undo snapshot
// takes nSnapshot bytes, with nFree bytes of free memory. A lowered count always rebuilds; a
// raised one is refused when the free memory is below AddedUndoBytes.
UNDOLIMITCHANGE DecideUndoLimitChange(int32_t nOld, int32_t nNew, uint64_t nSnapshot, uint64_t nFree);
