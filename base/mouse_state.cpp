/*
 * Derives press and release edges from successive button states and decides whether a right click
 * counts. Apply saves the record's old states before taking the new ones, because the release test
 * compares the two.
 */
#include "base/mouse_state.h"

namespace {

// One thread (the user-interface thread) updates every window's record.
int32_t s_bPrevLeft = 0, s_bPrevRight = 0;
int32_t s_bLeftLatch = 0, s_bRightLatch = 0;

}  // namespace

void cMouse::Apply(int nFlags, bool bLeftDown, bool bRightDown)
{
    s_bPrevLeft = m_bLeft;
    s_bPrevRight = m_bRight;
    if (nFlags & MOUSE_BUTTONS) {
        m_bLeft = bLeftDown ? 1 : 0;
        m_bRight = bRightDown ? 1 : 0;
    }
    if (nFlags & MOUSE_PRESSED) {
        // The latch changes only on updates with MOUSE_PRESSED, so a press first seen without that
        // flag is still reported by the next update that has it, provided the button is still
        // down.
        m_bLeftPush = m_bLeft && !s_bLeftLatch;
        s_bLeftLatch = m_bLeft;
        m_bRightPush = m_bRight && !s_bRightLatch;
        s_bRightLatch = m_bRight;
    }
    if (nFlags & MOUSE_RELEASED) {
        m_bLeftRelease = s_bPrevLeft && !m_bLeft;
        m_bRightRelease = s_bPrevRight && !m_bRight;
    }
}

void ResetMouseLatches()
{
    s_bPrevLeft = s_bPrevRight = 0;
    s_bLeftLatch = s_bRightLatch = 0;
}

bool RightClickTest(bool bInitialised, int32_t& bArmed, const cMouse& mouse, bool bActive)
{
    if (!bInitialised) return false;
    if (!bArmed) {
        if (!mouse.m_bRight) bArmed = 1;
        return false;
    }
    return !mouse.m_bLeft && mouse.m_bRightRelease && bActive;
}
