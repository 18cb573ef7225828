// One mouse event into the system's input queue: the flags of a button or a move, with the
// position as a screen point when MOUSEEVENTF_ABSOLUTE is among them.
#pragma once
#include <windows.h>

inline void MouseInput(DWORD nFlags, int x = 0, int y = 0)
{
    INPUT in = {};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = nFlags;
    if (nFlags & MOUSEEVENTF_ABSOLUTE) {
        in.mi.dx = MulDiv(x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
        in.mi.dy = MulDiv(y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    }
    SendInput(1, &in, sizeof in);
}
