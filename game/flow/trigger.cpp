#include "game/flow/trigger.h"

void (*g_pfnTriggerFired)(const cCharaBase* lpObject, int32_t nTrigger) = nullptr;

// The flow interpreter fills this in; until then no flow starts and the result is 0.
int32_t FireTrigger(cCharaBase* lpObject, int32_t nTrigger)
{
    if (g_pfnTriggerFired) g_pfnTriggerFired(lpObject, nTrigger);
    return 0;
}

// The flow interpreter fills this in; until then no cue starts and the result is 0.
int32_t RunFlowAnimCues(cCharaBase* lpObject) { return 0; }
