// The templates and item ids of the Editor's small borrowed dialogs: the value input (101), the
// string input (102) and the busy notice (132) of editor.rc.
#pragma once
#include "editor/shell/editor_ids.h"
