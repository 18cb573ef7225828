// The resource and command ids of the palette windows: dialog 103 with its chip area, toolbar 122,
// window menu 168 and entry popup menu 179.
#pragma once
#include "editor/shell/editor_ids.h"
