/*
 * Prepares the display before a file dialog and restores it afterwards, through two functions
 * registered as hooks.
 */
#include "game/media/file_dialog_display.h"

#include "base/log/sysinfo.h"
#include "base/ui/file_dialogs.h"
#include "game/media/msgbox_fullscreen.h"
#include "game/media/palette.h"
#include "game/media/screen.h"

bool FileDialogOverPalette() { return !g_lpD3DData && g_lpDD && !g_bWindowed && g_nBpp == 8; }

bool FileDialogBefore()
{
    PrepareDialogMode(1);
    // Outside this mode the palette is left alone and no hook procedure is asked for.
    if (!FileDialogOverPalette()) return false;
    DDPALENTRY black[DDPAL_COUNT] = {};  // entry 0: red, green, blue and flags 0
    DDApplyPalette(black, 0, 1);
    return IsOSVersionAtLeast(6, 0);
}

void FileDialogAfter()
{
    // Relies on g_Palette still holding the game's own entry 0.
    if (FileDialogOverPalette()) DDApplyPalette(g_Palette, 0, 1);
    PrepareDialogMode(0);
}

void DDBindFileDialogDisplay() { g_FileDialogDisplay = {FileDialogBefore, FileDialogAfter}; }
