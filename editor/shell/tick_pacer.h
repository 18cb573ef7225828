// The pace of the Editor's ticks at 60 a second while something animates: a tick is due once its
// time has come, however many messages arrived since the last one, so an animation runs at the same
// speed whether the mouse moves or not. Times are milliseconds of a wrapping 32-bit clock.
#pragma once
#include <cstdint>

class cTickPacer {
public:
    enum { TICKS_PER_SECOND = 60, MAX_BEHIND_TICKS = 4 };

    // True when a tick is due at nNow; that tick is then taken. The first call starts the clock
    // with a tick. A clock that fell far behind (the window was busy or the ticks paused) starts
    // again from nNow rather than catching up in a burst.
    bool Due(uint32_t nNow)
    {
        if (!m_bStarted || Late(nNow) > MAX_BEHIND_TICKS * 1000 / TICKS_PER_SECOND) {
            m_bStarted = true;
            m_nStart = nNow;
            m_nTicks = 1;
            return true;
        }
        if (Late(nNow) < 0) return false;
        m_nTicks++;
        return true;
    }
    // Milliseconds from nNow until the next tick is due; 0 when it is due already.
    uint32_t WaitMs(uint32_t nNow) const
    {
        if (!m_bStarted) return 0;
        const int32_t nLate = Late(nNow);
        return nLate >= 0 ? 0 : static_cast<uint32_t>(-nLate);
    }

private:
    // How far nNow lies past the next tick's time (negative: before it).
    int32_t Late(uint32_t nNow) const
    {
        const uint32_t nNext = m_nStart + static_cast<uint32_t>(static_cast<uint64_t>(m_nTicks) * 1000 / TICKS_PER_SECOND);
        return static_cast<int32_t>(nNow - nNext);
    }

    bool m_bStarted = false;
    uint32_t m_nStart = 0;
    uint32_t m_nTicks = 0;  // ticks taken since m_nStart
};
