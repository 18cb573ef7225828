// The Game's display around the base library's file dialogs: GDI made visible over a full-screen
// display (PrepareDialogMode), and over an 8-bit DirectDraw display palette entry 0 turned black
// for the dialog's time (the dialog's own drawing then stays readable) and the empty hook
// procedure asked for from Windows 6.0 on.
#pragma once

// True over an 8-bit full-screen DirectDraw display, where the palette handling applies.
bool FileDialogOverPalette();
// Before a file dialog; true when the dialog is to install the empty hook procedure.
bool FileDialogBefore();
// After a file dialog (confirmed or cancelled): entry 0 back from the stored palette, the display
// back to full screen.
void FileDialogAfter();
// Binds the two to the base library's file dialogs.
void DDBindFileDialogDisplay();
