/*
 * Answers key and joystick polls directly from Windows at each call, keeping no state in between;
 * g_lpInputDevice points to this device at first.
 */
#include "game/shell/input_device_win.h"

#include <windows.h>
#include <mmsystem.h>

cWinInputDevice g_InputDevice;
cInputDevice* g_lpInputDevice = &g_InputDevice;

bool cWinInputDevice::KeyHeld(int32_t nVirtualKey)
{
    if (nVirtualKey < 0 || nVirtualKey > 255) return false;
    return (GetAsyncKeyState(nVirtualKey) & 0x8000) != 0;
}

bool cWinInputDevice::ReadPad(int32_t nPad, PADSTATE& state)
{
    if (nPad < 0 || nPad >= PAD_MAX) return false;
    JOYINFO info{};
    // The caller's state is written only after a successful read; a failure leaves it as it was.
    if (joyGetPos(static_cast<UINT>(JOYSTICKID1 + nPad), &info) != JOYERR_NOERROR) return false;
    state.nX = info.wXpos;
    state.nY = info.wYpos;
    state.nButtons = info.wButtons;
    return true;
}
