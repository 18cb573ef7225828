// The control group kinds of the Editor's record-bound choice controls: a dialog keeps one vector
// of groups per kind and field type, fills their descriptors and binds them with the templates of
// base/ctrl_group.h, like the framework's own kinds of base/ui/ctrl_groups.h.
#pragma once
#include "base/ctrl_group.h"
#include "editor/controls/ctrl_check.h"
#include "editor/controls/ctrl_combo.h"
#include "editor/controls/ctrl_edit_val.h"
#include "editor/controls/ctrl_list.h"
#include "editor/controls/ctrl_slider.h"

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

// Value edits (with their optional up-down partner) of the field types the dialogs bind, and the
// slider bound to a 32-bit field.
template <class T>
using cCtrlEditValGroup = cCtrlGroup<cCtrlEditVal<T>, EDITVALDATA<T>>;
using cCtrlEditVal8Group = cCtrlEditValGroup<int8_t>;
using cCtrlEditValU8Group = cCtrlEditValGroup<uint8_t>;
using cCtrlEditVal16Group = cCtrlEditValGroup<int16_t>;
using cCtrlEditValU16Group = cCtrlEditValGroup<uint16_t>;
using cCtrlEditVal32Group = cCtrlEditValGroup<int32_t>;
using cCtrlEditValU32Group = cCtrlEditValGroup<uint32_t>;
using cCtrlEditValDoubleGroup = cCtrlEditValGroup<double>;
using cCtrlSliderGroup = cCtrlGroup<cCtrlSlider, SLIDERDATA>;
// A record list over a vector of elements of type T.
template <class T>
using cCtrlListGroup = cCtrlGroup<cCtrlList<T>, LISTDATA<T>>;
