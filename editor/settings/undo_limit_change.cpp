/*
 * Keeps an equal count without consulting memory; otherwise UndoCountForMemory must grant the new
 * count in full.
 */
#include "editor/settings/undo_limit_change.h"

#include "editor/shell/stage_undo.h"

UNDOLIMITCHANGE DecideUndoLimitChange(int32_t nOld, int32_t nNew, uint64_t nSnapshot, uint64_t nMemory)
{
    if (nNew == nOld) return UNDOLIMIT_KEEP;
    return UndoCountForMemory(nNew, nSnapshot, nMemory) < nNew ? UNDOLIMIT_REFUSE : UNDOLIMIT_REBUILD;
}
