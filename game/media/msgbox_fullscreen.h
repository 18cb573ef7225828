// Message boxes over a full-screen display: the platform box is invisible behind an exclusive
// DirectDraw screen or a full-screen Direct3D device, so while the screen is full screen the
// base library's MsgBox sends its boxes here (bound by DDInit).
#pragma once

// Shows the box owned by the screen's window with GDI made visible over the display and the
// cursor shown meanwhile. 1 after the box was shown, 0 when the display could not be prepared (no
// box then); the button pressed is not returned.
int FullScreenMsgBox(const char* lpText, const char* lpCaption, unsigned uType);

// 1 enters, 0 leaves the mode in which GDI windows show over the full-screen display (the Game
// shell brackets its file dialogs with it). In a window it does nothing. 1 on success, 0 when the
// platform refused.
int PrepareDialogMode(int bEnter);

// Makes MsgBox route its boxes here while the screen is full screen.
void DDBindFullScreenMsgBox();
