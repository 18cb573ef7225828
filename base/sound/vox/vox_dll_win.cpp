// Vox.dll: the OGG module of both programs. Its one export makes a player (vox_player.h).
#include "base/sound/vox/vox_player_win.h"

extern "C" __declspec(dllexport) IVoxPlayer* CreateVox() { return CreateVoxPlayer(); }
