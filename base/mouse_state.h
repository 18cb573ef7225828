// The mouse record of a framework window: position in the drawing area, button states and the
// press and release edges, with the right-click rule.
#pragma once
#include <cstdint>

// What cMouse::Update reads (bits of its flags).
enum { MOUSE_BUTTONS = 1, MOUSE_PRESSED = 2, MOUSE_RELEASED = 4, MOUSE_ALL = 7 };

class cMouse {
public:
    int32_t m_nX = 0, m_nY = 0;  // relative to the drawing area
    int32_t m_bLeft = 0, m_bRight = 0;  // down
    int32_t m_bLeftPush = 0, m_bRightPush = 0;  // pressed since the last update that saw it up
    int32_t m_bLeftRelease = 0, m_bRightRelease = 0;  // released on this update

    // Reads the buttons from the platform (asynchronous key state) and applies the flags.
    // (Windows builds only.)
    void Update(int nFlags);
    // The rule behind Update, with the button states given: bit 0 takes the states, bit 1 sets the
    // pressed edges, bit 2 the released edges. The previous states and the pressed latches are
    // process-wide, shared by every window.
    void Apply(int nFlags, bool bLeftDown, bool bRightDown);
};

// Forgets the process-wide previous states and latches (start of a test).
void ResetMouseLatches();

// The right-click test of a window: false unless initialised; an unarmed test arms itself as soon
// as the right button is seen up and answers false; an armed one answers true when the left button
// is not down, the right button was released on this update and the window is active.
bool RightClickTest(bool bInitialised, int32_t& bArmed, const cMouse& mouse, bool bActive);
