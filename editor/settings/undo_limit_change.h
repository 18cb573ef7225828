// What the stage options' OK does with a new undo count: nothing, refused for memory, or the undo
// buffers rebuilt for it. Plain figures in, a decision out (no window, no platform call).
#pragma once
#include <cstdint>

enum UNDOLIMITCHANGE {
    UNDOLIMIT_KEEP = 0,     // the count is unchanged: the buffers and their history stay
    UNDOLIMIT_REFUSE = 1,   // the memory cannot hold the count: the old count and history stay
    UNDOLIMIT_REBUILD = 2,  // SetupUndo with the new count (the history is emptied)
};

// The decision for a change of the undo count from nOld to nNew on a stage whose undo snapshot
// takes nSnapshot bytes, nMemory being what the undo set-up will find (UndoMemoryForSetup). The
// rule is the set-up's own (UndoCountForMemory: S + 2 S N bytes for N steps): a count that the
// set-up would lower is refused, raised or lowered; a count of 0 always rebuilds.
UNDOLIMITCHANGE DecideUndoLimitChange(int32_t nOld, int32_t nNew, uint64_t nSnapshot, uint64_t nMemory);
