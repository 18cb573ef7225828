// The sword type page without a window: which bitmap the name follows, and the position list.
#pragma once
#include "editor/controls/list_ops.h"
#include "editor/shell/editor_ids.h"
#include "model/database/sword.h"

#include <cstdint>

// "ファイル名と同じ" of a sword type: while it is set the name follows the left-facing bitmap (never
// the right-facing one). True while the name box is enabled (the flag clear).
bool ApplySwordTypeNameRule(cEdSwordType& type);

// The position list bound to the positions of the page's edit copy (no source, no buffer), as the
// list wiring of the sword type page says: multi-select, no row numbers, 1..99 positions, the
// append row, rows "%s(%d,%d) 横%d 縦%d 時間%d". False when the wiring lacks the list.
bool SetSwordPosListData(LISTDATA<cEdSwordPos>& data, cVector<cEdSwordPos>* lpPositions);
