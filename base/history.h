// A stack of plain state entries (menus and palette windows keep their selection state in it).
#pragma once
#include <cstdint>
#include <vector>

struct HISTORYENTRY {
    int32_t nValue[4];
};

class cHistory {
public:
    cHistory() = default;
    cHistory(const cHistory& src) : m_vEntries(src.m_vEntries) { Recompute(); }
    cHistory& operator=(const cHistory& src)
    {
        m_vEntries = src.m_vEntries;
        Recompute();
        return *this;
    }

    // Appends a zeroed entry; with mode 1 it starts as a copy of the entry below.
    void Push(int nMode);
    // Removes the top (nothing with fewer than two entries); the new top becomes zero (mode 0),
    // the removed top's contents (mode 2) or stays (other modes).
    void Pop(int nMode);

    HISTORYENTRY* m_lpCurrent = nullptr;   // the top
    HISTORYENTRY* m_lpPrevious = nullptr;  // the entry below the top; null with fewer than two
    int Count() const { return static_cast<int>(m_vEntries.size()); }

private:
    void Recompute();
    std::vector<HISTORYENTRY> m_vEntries;
};

// Moves (x, y) toward the target along a straight line: at most ten sub-steps of a tenth of the
// step on the major axis; true when the position truncates to the target.
bool MoveToward(double& x, double& y, int nTargetX, int nTargetY, double dStep);
