// The window that takes the Game's notices: the first of another process in z order, never one of
// the Game's own process, none when only the Game's own windows (or none) carry the class.
#include "game/shell/logic/notice_target.h"

#include <gtest/gtest.h>

namespace {

constexpr uint32_t kOwn = 40;

struct TARGETCASE {
    const char* lpName;
    std::vector<NOTICEWINDOW> vWindows;  // in z order
    uintptr_t nExpected;
};

}  // namespace

TEST(NoticeTarget, FirstWindowOfAnotherProcess)
{
    const TARGETCASE cases[] = {
        {"no window", {}, 0},
        {"only the Game's own window", {{0x10, kOwn}}, 0},
        {"two windows of the Game", {{0x10, kOwn}, {0x14, kOwn}}, 0},
        {"the Editor alone", {{0x20, 7}}, 0x20},
        {"the Game's window above the Editor's", {{0x10, kOwn}, {0x20, 7}}, 0x20},
        {"the Game's window below the Editor's", {{0x20, 7}, {0x10, kOwn}}, 0x20},
        {"two Editors: the upper one", {{0x10, kOwn}, {0x30, 9}, {0x20, 7}}, 0x30},
        {"a process id of 0 is another process", {{0x10, kOwn}, {0x50, 0}}, 0x50},
        {"a null handle is skipped", {{0, 7}, {0x20, 8}}, 0x20},
    };
    for (const TARGETCASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        EXPECT_EQ(PickNoticeTarget(c.vWindows, kOwn), c.nExpected);
    }
}
