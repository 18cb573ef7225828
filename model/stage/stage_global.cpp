// The Editor's open stage. Only the Editor refers to it, so only the Editor holds it.
#include "model/stage/stage.h"

cEdStage g_EdStage;

namespace {

// Between operations, entries that inherit from "the stage palette" (the palette windows, the
// entry editors) mean the open stage's palette.
struct cOpenStagePalette {
    cOpenStagePalette() { SetStagePaletteLists(g_EdStage.PaletteLists()); }
} s_OpenStagePalette;

}  // namespace
