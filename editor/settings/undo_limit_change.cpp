#include "editor/settings/undo_limit_change.h"

uint64_t AddedUndoBytes(int32_t nOld, int32_t nNew, uint64_t nSnapshot)
{
    if (nNew <= nOld) return 0;
    // At most 2^32 - 1 steps: the doubled count fits easily, only the product can overflow.
    const uint64_t nSteps = 2 * static_cast<uint64_t>(static_cast<int64_t>(nNew) - static_cast<int64_t>(nOld));
    if (nSnapshot > UINT64_MAX / nSteps) return UINT64_MAX;
    return nSnapshot * nSteps;
}

UNDOLIMITCHANGE DecideUndoLimitChange(int32_t nOld, int32_t nNew, uint64_t nSnapshot, uint64_t nFree)
{
    if (nNew == nOld) return UNDOLIMIT_KEEP;
    if (nNew < nOld) return UNDOLIMIT_REBUILD;
    // The product is even, so UINT64_MAX only ever stands for a need beyond 64 bits.
    const uint64_t nNeed = AddedUndoBytes(nOld, nNew, nSnapshot);
    return nNeed == UINT64_MAX || nFree < nNeed ? UNDOLIMIT_REFUSE : UNDOLIMIT_REBUILD;
}
