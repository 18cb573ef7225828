/*
 * Defines the hook table with every pointer null, so nothing is bound at start-up.
 */
#include "game/stage/end_play_hooks.h"

ENDPLAYHOOKS g_EndPlayHooks = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
