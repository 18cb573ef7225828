// The Editor shell's program-wide state: activity and focus of the application, and the registry
// of its modeless windows.
#pragma once
#include <cstdint>

class cWndList;

// The application is active; while it is 0 the main loop sleeps in WaitMessage.
extern int32_t s_bAppActive;
// Start-up has completed (the configuration is saved at exit only then).
extern bool s_bStartupDone;
// The next idle tick gives the focus back to the window of s_nFocusTarget.
extern int32_t s_bRefocus;
// Which window owns the screen: 0 the stage editor, 1 the world map editor.
extern int32_t s_nFocusTarget;
// The registered modeless windows and property sheets of the Editor.
extern cWndList g_WndList;
