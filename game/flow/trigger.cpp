#include "game/flow/trigger.h"

// The flow interpreter fills this in; until then no flow starts and the result is 0.
int32_t FireTrigger(cCharaBase* lpObject, int32_t nTrigger) { return 0; }

// The flow interpreter fills this in; until then no cue starts and the result is 0.
int32_t RunFlowAnimCues(cCharaBase* lpObject) { return 0; }
