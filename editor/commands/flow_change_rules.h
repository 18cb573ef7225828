// The item command "フローの変更" without a window: its dialog's control ids, which controls the
// chosen operation enables, and the flows its nested flow page starts from.
#pragma once
#include "editor/shell/editor_ids.h"
#include "model/flow/flow.h"

#include <cstdint>

// The operations of parameter 0, as the rows of "操作" read.
enum { FLOW_CHANGE_ADD = 0, FLOW_CHANGE_CHANGE = 1, FLOW_CHANGE_DELETE = 2 };

// What the operation row chosen now enables: "追加" only the flows, "変更" the ID and the flows,
// "削除" only the ID. A row outside the three (no selection) leaves the ID disabled and the flows
// enabled, as "追加" does.
struct FLOWCHANGESTATES {
    bool bIdEnabled;
    bool bFlowsEnabled;
};
FLOWCHANGESTATES FlowChangeStates(int32_t nOperation);

// A combo row as the nested flow page takes it: no selection (negative) counts as row 0.
int32_t FlowChangeRow(int32_t nRow);

// The command's flows before its nested flow page opens: an empty list gets one default flow,
// which stays whatever the page ends with.
void PrepareFlowChangeFlows(cEdFlowList& flows);
