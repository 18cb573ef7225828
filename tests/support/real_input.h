// Real input for the tests that drive another process's windows: the system's input queue through
// SendInput, each event given time to arrive.
#pragma once
#include "tests/support/mouse_input.h"
#include "tests/support/process_support.h"

#include <windows.h>

#include <string>

// The pointer to a screen point.
inline void MoveTo(int x, int y)
{
    MouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, x, y);
    PumpFor(60);
}

// When the last click of this program ended (0: none yet). A click follows the previous one after
// the double-click time, so the system never makes the two a double click.
inline DWORD& LastClickTick()
{
    static DWORD s_nTick = 0;
    return s_nTick;
}

inline void WaitOutDoubleClick()
{
    const DWORD nLast = LastClickTick();
    const DWORD nGap = GetDoubleClickTime() + 50;
    if (nLast && GetTickCount() - nLast < nGap) PumpFor(nGap - (GetTickCount() - nLast));
}

inline void Click(int x, int y, bool bRight)
{
    WaitOutDoubleClick();
    MoveTo(x, y);
    INPUT in[2] = {};
    in[0].type = in[1].type = INPUT_MOUSE;
    in[0].mi.dwFlags = bRight ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN;
    in[1].mi.dwFlags = bRight ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP;
    SendInput(1, &in[0], sizeof(INPUT));
    PumpFor(80);
    SendInput(1, &in[1], sizeof(INPUT));
    LastClickTick() = GetTickCount();
    PumpFor(150);
}

// Two clicks of the button close enough in time for a double click.
inline void DoubleClick(int x, int y, bool bRight)
{
    WaitOutDoubleClick();
    MoveTo(x, y);
    for (int i = 0; i < 2; i++) {
        INPUT in[2] = {};
        in[0].type = in[1].type = INPUT_MOUSE;
        in[0].mi.dwFlags = bRight ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN;
        in[1].mi.dwFlags = bRight ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP;
        SendInput(2, in, sizeof(INPUT));
        PumpFor(30);
    }
    LastClickTick() = GetTickCount();
    PumpFor(150);
}

// The button pressed at the first point, held while the pointer passes the others and released at
// the last one.
inline void Drag(const POINT* lpPoints, int nCount, bool bRight)
{
    if (nCount <= 0) return;
    WaitOutDoubleClick();
    MoveTo(lpPoints[0].x, lpPoints[0].y);
    MouseInput(bRight ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN);
    PumpFor(120);
    for (int i = 1; i < nCount; i++) {
        MoveTo(lpPoints[i].x, lpPoints[i].y);
        PumpFor(120);
    }
    MouseInput(bRight ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP);
    LastClickTick() = GetTickCount();
    PumpFor(150);
}

// One key pressed and released, with Control held around it when asked.
inline void PressKey(WORD nKey, bool bControl = false)
{
    INPUT in[4] = {};
    int n = 0;
    if (bControl) in[n++].ki.wVk = VK_CONTROL;
    in[n++].ki.wVk = nKey;
    in[n].ki.wVk = nKey;
    in[n++].ki.dwFlags = KEYEVENTF_KEYUP;
    if (bControl) {
        in[n].ki.wVk = VK_CONTROL;
        in[n++].ki.dwFlags = KEYEVENTF_KEYUP;
    }
    for (int i = 0; i < n; i++) {
        in[i].type = INPUT_KEYBOARD;
        SendInput(1, &in[i], sizeof in[i]);
        PumpFor(40);
    }
    PumpFor(300);
}

inline void CtrlKey(char cKey) { PressKey(static_cast<WORD>(cKey), true); }

// Types the text (ASCII) into the focused control, character by character.
inline void TypeText(const std::string& text)
{
    for (char c : text) {
        INPUT in[2] = {};
        for (INPUT& i : in) {
            i.type = INPUT_KEYBOARD;
            i.ki.wScan = static_cast<WORD>(static_cast<unsigned char>(c));
            i.ki.dwFlags = KEYEVENTF_UNICODE;
        }
        in[1].ki.dwFlags |= KEYEVENTF_KEYUP;
        SendInput(2, in, sizeof(INPUT));
        PumpFor(15);
    }
    PumpFor(100);
}
