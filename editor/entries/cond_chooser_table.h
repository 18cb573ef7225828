// The condition chooser's table (dialog 170 "条件"): one button and one kind dialog per condition
// kind 1 to 7, and the rule that decides whether a distance condition may be added.
#pragma once
#include "editor/shell/editor_ids.h"

#include <cstdint>

struct CONDCHOOSERENTRY {
    uint16_t nButtonId;  // 0 for kind 0
    uint16_t nDlgId;     // the kind dialog's template
};

// Entry k belongs to kind k; entry 0 (no kind) has neither button nor dialog.
extern const CONDCHOOSERENTRY CondChooserTable[8];

// The entry of a kind; kinds outside 1..7 (0, or anything a file holds) give entry 0.
const CONDCHOOSERENTRY& CondChooserEntry(int32_t nKind);
// The kind of a chooser button; 0 for any other id.
int32_t CondKindOfButton(uint16_t nButtonId);

// Whether "距離条件" can be chosen: always for a flow's conditions, for appearance conditions only
// while the stage editor's current layer is the characters' (1).
bool IsDistanceCondAllowed(int32_t bFlowCond, int32_t nLayer);
