// Starting and stepping flows and commands.
#include "game/flow/flow_instance.h"

// The flow interpreter fills this in; until then a start changes nothing.
void cFlowInstance::Start() {}

// The flow interpreter fills this in; until then a step runs nothing and reports 0.
int32_t cFlowInstance::Step() { return 0; }

// The flow interpreter fills this in; until then a step runs nothing and reports 0.
int32_t cCommandInstance::Step() { return 0; }
