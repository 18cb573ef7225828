/*
 * Links each condition kind to its chooser button and dialog template, looked up in either
 * direction through one table indexed by kind.
 */
#include "editor/entries/cond_chooser_table.h"

#include "model/flow/condition.h"

const CONDCHOOSERENTRY CondChooserTable[8] = {
    {0, 0}, {1267, 196}, {1268, 197}, {1269, 218}, {1270, 269}, {1271, 274}, {1272, 275}, {1273, 219},
};

const CONDCHOOSERENTRY& CondChooserEntry(int32_t nKind)
{
    if (nKind < COND_COMMON_VAR || nKind > COND_DISTANCE) return CondChooserTable[0];
    return CondChooserTable[nKind];
}

int32_t CondKindOfButton(uint16_t nButtonId)
{
    if (nButtonId == 0) return 0;
    // The search starts at kind 1, so the empty entry 0 is not compared.
    for (int32_t k = COND_COMMON_VAR; k <= COND_DISTANCE; k++)
        if (CondChooserTable[k].nButtonId == nButtonId) return k;
    return 0;
}

bool IsDistanceCondAllowed(int32_t bFlowCond, int32_t nLayer)
{
    return bFlowCond != 0 || nLayer == 1;
}
