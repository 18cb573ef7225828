// The control group kinds of the framework's own controls: a dialog keeps one vector of groups per
// kind, fills their descriptors and binds them with the templates of base/ctrl_group.h.
#pragma once
#include "base/containers.h"
#include "base/ctrl_group.h"
#include "base/ui/ctrl.h"
#include "base/ui/edit_text.h"
#include "base/ui/scroll_bar.h"

using cCtrlStaticGroup = cCtrlGroup<cCtrlStatic, uint32_t>;
using cCtrlButtonGroup = cCtrlGroup<cCtrlButton, uint32_t>;
using cCtrlBitmapGroup = cCtrlGroup<cCtrlBitmap, BITMAPDATA>;
using cScrollBarGroup = cCtrlGroup<cScrollBar, SCROLLBARDATA>;
using cCtrlEditTextGroup = cCtrlGroup<cCtrlEditText, EDITTEXTDATA>;
