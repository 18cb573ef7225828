// How the Game turns the System.ini settings into its screen mode: the renderer, window or full
// screen, the colour depth, vertical sync, how the window is shown, and which combinations it
// refuses (with the message the player sees).
#pragma once
#include "game/shell/logic/system_ini.h"

// What the screen-mode decision needs to know about the machine and the project.
struct SCREENMODEENV {
    int bFullColour;     // the project is in the full-colour mode (no palette)
    int nDesktopBpp;     // the desktop's current colour depth
    int bVistaOrLater;   // Windows 6.0 or later
};

enum {
    SHOW_AS_ASKED = 0,   // the show command WinMain received
    SHOW_MAXIMIZED = 1,  // SW_SHOWMAXIMIZED (DirectDraw full screen)
};

struct SCREENMODE {
    int bWindowed;
    int nBpp;            // the colour depth handed to the screen
    int nShow;           // SHOW_AS_ASKED or SHOW_MAXIMIZED
    const char* lpError; // null when the mode is accepted, else the text of the error box
};

extern const char kScreenModeErrorGeneral[];   // "画面モードが不正です！\nSystem.iniと画面の設定を見直して下さい！"
extern const char kScreenModeErrorD3DWindow[]; // "...ウインドウモードでは画面の色を32ビットにして下さい！"
extern const char kScreenModeErrorDDWindow[];  // "...ウインドウモードではSystem.iniの設定と画面の色の設定を合わせて下さい！"

// Decides the mode from the settings (VSync and Bpp are written back as decided). The desktop's
// depth counts only when WindowMode is set.
SCREENMODE DecideScreenMode(SYSTEMINIDATA& ini, const SCREENMODEENV& env);
