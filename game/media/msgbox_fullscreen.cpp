/*
 * Brackets a message box with a switch that lets GDI windows show over a full-screen display, and
 * installs that as the handler for full-screen boxes.
 */
#include "game/media/msgbox_fullscreen.h"

#include "base/platform.h"
#include "game/media/screen.h"

int PrepareDialogMode(int bEnter)
{
    if (g_bWindowed) return 1;
    if (g_lpD3DData) {
        if (!lpDevice) return 0;
        if (bEnter) {
            if (FAILED(lpDevice->SetDialogBoxMode(TRUE))) return 0;
            ShowCursor(TRUE);
        } else {
            HideCursorFully();
            if (FAILED(lpDevice->SetDialogBoxMode(FALSE))) return 0;
        }
    } else {
        if (bEnter) {
            if (!g_lpDD || FAILED(g_lpDD->FlipToGDISurface())) return 0;
            ShowCursor(TRUE);
        } else {
            HideCursorFully();
        }
    }
    return 1;
}

int FullScreenMsgBox(const char* lpText, const char* lpCaption, unsigned uType)
{
    // Entering shows the cursor only once the display switch has succeeded, so a failure here
    // needs no matching leave call.
    if (!PrepareDialogMode(1)) return 0;
    g_Platform.pfnMessageBox(g_hDDWnd, lpText, lpCaption, uType);
    PrepareDialogMode(0);
    return 1;
}

void DDBindFullScreenMsgBox() { g_pfnFullScreenMsgBox = FullScreenMsgBox; }
