/*
 * Keeps a stack whose top two entries are reachable through raw pointers, and steps a point along
 * a line. Push and Pop end in Recompute because the vector may move its entries, so pointers
 * copied from m_lpCurrent or m_lpPrevious must be fetched again afterwards.
 */
#include "base/history.h"

#include <cstdlib>

void cHistory::Recompute()
{
    size_t n = m_vEntries.size();
    m_lpCurrent = n ? &m_vEntries[n - 1] : nullptr;
    m_lpPrevious = n >= 2 ? &m_vEntries[n - 2] : nullptr;
}

void cHistory::Push(int nMode)
{
    m_vEntries.push_back(HISTORYENTRY{});
    size_t n = m_vEntries.size();
    if (nMode == 1 && n >= 2) m_vEntries[n - 1] = m_vEntries[n - 2];
    Recompute();
}

void cHistory::Pop(int nMode)
{
    if (m_vEntries.size() < 2) return;
    HISTORYENTRY kept = m_vEntries.back();
    m_vEntries.pop_back();
    HISTORYENTRY& top = m_vEntries.back();
    if (nMode == 0)
        top = HISTORYENTRY{};
    else if (nMode == 2)
        top = kept;
    Recompute();
}

// Works like Bresenham's line method: the longer axis moves on each sub-step, the shorter one when
// err reaches the longer distance. From (0, 0) to (4, 2) with step 10 a sub-step is 1; y moves on
// the first and third, and the fourth returns true.
bool MoveToward(double& x, double& y, int nTargetX, int nTargetY, double dStep)
{
    int dx = nTargetX - static_cast<int>(x);
    int dy = nTargetY - static_cast<int>(y);
    double sx = dx >= 0 ? dStep * 0.1 : dStep * -0.1;
    double sy = dy >= 0 ? dStep * 0.1 : dStep * -0.1;
    dx = std::abs(dx);
    dy = std::abs(dy);
    auto arrived = [&] { return static_cast<int>(x) == nTargetX && static_cast<int>(y) == nTargetY; };
    if (dx > dy) {
        int err = dx / 2;
        for (int i = 0; i < 10; i++) {
            err += dy;
            if (err >= dx) {
                y += sy;
                err -= dx;
            }
            x += sx;
            if (arrived()) return true;
        }
    } else {
        int err = dy / 2;
        for (int i = 0; i < 10; i++) {
            err += dx;
            if (err >= dy) {
                x += sx;
                err -= dy;
            }
            y += sy;
            if (arrived()) return true;
        }
    }
    return false;
}
