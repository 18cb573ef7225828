// The factory copy of the system settings (default\System.dat): the built-in settings with the
// game title, the system sounds and the system music of the default media.
#pragma once
#include "model/system/system.h"

extern const char* const FACTORY_GAME_TITLE;

void BuildFactorySystem(cEdSystem& system);
