/*
 * Settles the display settings in three steps: it limits VSync, fills in a missing colour depth,
 * then checks that depth against the renderer and the desktop. Corrections go into the caller's
 * ini, even when the result carries an error.
 */
#include "game/shell/logic/screen_mode.h"

const char kScreenModeErrorGeneral[] = "画面モードが不正です！\nSystem.iniと画面の設定を見直して下さい！";
const char kScreenModeErrorD3DWindow[] = "画面モードが不正です！\nウインドウモードでは画面の色を32ビットにして下さい！";
const char kScreenModeErrorDDWindow[] =
    "画面モードが不正です！\nウインドウモードではSystem.iniの設定と画面の色の設定を合わせて下さい！";

SCREENMODE DecideScreenMode(SYSTEMINIDATA& ini, const SCREENMODEENV& env)
{
    SCREENMODE mode = {0, 0, SHOW_AS_ASKED, nullptr};
    const int nDesktop = ini.WindowMode ? env.nDesktopBpp : 0;
    if (ini.Direct3D) {
        mode.bWindowed = ini.WindowMode != 0;
        if (ini.VSync >= 2) ini.VSync = 1;
    } else if (ini.WindowMode) {
        mode.bWindowed = 1;
        ini.VSync = 0;
    } else {
        mode.bWindowed = 0;
        if (ini.VSync >= 2) ini.VSync = env.bVistaOrLater ? 0 : 1;
    }
    // Depth 0 means automatic. A window takes the desktop's depth, so a 16-bit desktop gives 16,
    // which the check below then refuses for Direct3D.
    if (ini.Bpp == 0) {
        if (mode.bWindowed) {
            ini.Bpp = nDesktop;
        } else {
            ini.Bpp = (!ini.Direct3D && !env.bFullColour) ? 8 : 32;
        }
    }
    mode.nBpp = ini.Bpp;

    const int bpp = ini.Bpp;
    if (ini.Direct3D) {
        const bool bOk = bpp == 32 && (!mode.bWindowed || nDesktop == 32);
        // The window message is kept for a correct setting of 32 on a desktop of another depth;
        // other failures get the general one.
        if (!bOk) mode.lpError = (mode.bWindowed && bpp == 32) ? kScreenModeErrorD3DWindow : kScreenModeErrorGeneral;
    } else if (!env.bFullColour) {
        bool bOk;
        if (mode.bWindowed) {
            bOk = (bpp == 16 || bpp == 32) && bpp == nDesktop;
        } else {
            bOk = bpp == 8 || bpp == 16 || bpp == 32;
        }
        if (!bOk) {
            mode.lpError =
                (mode.bWindowed && (bpp == 16 || bpp == 32)) ? kScreenModeErrorDDWindow : kScreenModeErrorGeneral;
        }
    } else {
        const bool bOk = bpp == 32 && (!mode.bWindowed || bpp == nDesktop);
        if (!bOk) {
            mode.lpError =
                (mode.bWindowed && (bpp == 32 || bpp == 16)) ? kScreenModeErrorDDWindow : kScreenModeErrorGeneral;
        }
    }
    if (!ini.Direct3D && !mode.bWindowed) mode.nShow = SHOW_MAXIMIZED;
    return mode;
}
