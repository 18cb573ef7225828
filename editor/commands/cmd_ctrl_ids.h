// The ids of the controls that the command kinds' dialogs share (no window headers: the kinds'
// portable rules name them too).
#pragma once
#include "editor/shell/editor_ids.h"
