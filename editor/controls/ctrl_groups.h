// The control group kinds of the Editor's record-bound choice controls: a dialog keeps one vector
// of groups per kind and field type, fills their descriptors and binds them with the templates of
// base/ctrl_group.h, like the framework's own kinds of base/ui/ctrl_groups.h.
#pragma once
#include "base/ctrl_group.h"
#include "editor/controls/ctrl_check.h"
#include "editor/controls/ctrl_combo.h"

#include <cstdint>

template <class T>
using cCtrlComboGroup = cCtrlGroup<cCtrlCombo<T>, COMBODATA<T>>;
template <class T>
using cCtrlCheckGroup = cCtrlGroup<cCtrlCheck<T>, CHECKDATA<T>>;

// The kinds the dialogs bind: combo boxes of 8-bit, 16-bit and 32-bit fields, check boxes of
// signed and unsigned 8-bit and of 32-bit fields.
using cCtrlCombo8Group = cCtrlComboGroup<int8_t>;
using cCtrlCombo16Group = cCtrlComboGroup<int16_t>;
using cCtrlCombo32Group = cCtrlComboGroup<int32_t>;
using cCtrlCheck8Group = cCtrlCheckGroup<int8_t>;
using cCtrlCheckU8Group = cCtrlCheckGroup<uint8_t>;
using cCtrlCheck32Group = cCtrlCheckGroup<int32_t>;
