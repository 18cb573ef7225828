// The sample beside a colour number's value edit: the picture filled with the project palette's
// colour of the number the edit shows now (clamped into its range, before any OK), and shown.
#pragma once
#include "base/ui/ctrl.h"
#include "editor/controls/ctrl_edit_val.h"

#include <cstdint>

void DrawColorNumberSample(cCtrlBitmap& pic, cCtrlEditVal<int32_t>& edit);
