/*
 * Decides which controls a flow-change dialog enables, which row it counts as chosen and which
 * flows it starts from, keeping no state.
 */
#include "editor/commands/flow_change_rules.h"

FLOWCHANGESTATES FlowChangeStates(int32_t nOperation)
{
    FLOWCHANGESTATES s;
    s.bIdEnabled = nOperation == FLOW_CHANGE_CHANGE || nOperation == FLOW_CHANGE_DELETE;
    s.bFlowsEnabled = nOperation != FLOW_CHANGE_DELETE;
    return s;
}

int32_t FlowChangeRow(int32_t nRow) { return nRow < 0 ? 0 : nRow; }

void PrepareFlowChangeFlows(cEdFlowList& flows)
{
    if (flows.empty()) flows.push_back(cEdFlow());
}
