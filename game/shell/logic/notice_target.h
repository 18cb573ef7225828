// Where the Game's notices to the Editor go. The Editor's frame and the Game's own window have the
// same class and title, so of the top-level windows that carry them the notices go to the first
// (in z order) that belongs to another process.
#pragma once
#include <cstdint>
#include <vector>

// A top-level window with the Editor's class and title, and the process it belongs to.
struct NOTICEWINDOW {
    uintptr_t nWindow;    // the window handle
    uint32_t nProcessId;  // its process
};

// The first window of another process than nOwnProcessId; 0 when there is none.
uintptr_t PickNoticeTarget(const std::vector<NOTICEWINDOW>& vWindows, uint32_t nOwnProcessId);
