// The Editor's life cycle: everything between the window class registration and the message
// loop, one idle step of the loop, and the orderly shut-down.
#pragma once
#include <windows.h>

// In order: data version 420, the scroll table, data\ (offered from default\), the project
// folders, the music player, the MCI device, the Editor configuration, the toolbar and status bar
// heights, the project load, the last stage, the common controls, the main frame (1 x 1 at
// 9999,9999), the stage editor. False ends the program (after a message where the failing step
// gives one).
bool StartEditor(HINSTANCE hInstance);
// One idle step: waits for messages (or paces animated previews), stops idling while the Game's
// 640x480 full screen is on, gives the focus back after a restore, runs the registered windows'
// ticks. Returns 1.
int IdleTick();
// The configuration (after a complete start-up), the variable names, the players, MCI, the hook.
void ShutdownEditor();
