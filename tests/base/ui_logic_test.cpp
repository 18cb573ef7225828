// The mouse record, the right-click rule and the keyboard hook's routing.
#include "base/key_route.h"
#include "base/mouse_state.h"

#include <gtest/gtest.h>

namespace {

struct MouseTest : ::testing::Test {
    // The press latches live outside the cMouse objects, so a button left down by one test would
    // hide the first press of the next.
    void SetUp() override { ResetMouseLatches(); }
};

// One object takes the rows in order, so each row's edges depend on the row before. Left goes down
// in the second row and is still down in the third, where its push is 0 again and the right
// button's push is 1.
TEST_F(MouseTest, PressAndReleaseEdges)
{
    cMouse m;
    struct STEP {
        bool left, right;
        int32_t push, release, rpush, rrelease;
    } steps[] = {
        {false, false, 0, 0, 0, 0}, {true, false, 1, 0, 0, 0}, {true, true, 0, 0, 1, 0},
        {true, true, 0, 0, 0, 0},   {false, true, 0, 1, 0, 0}, {false, false, 0, 0, 0, 1},
        {false, false, 0, 0, 0, 0}, {true, false, 1, 0, 0, 0},
    };
    int n = 0;
    for (const STEP& s : steps) {
        m.Apply(MOUSE_ALL, s.left, s.right);
        SCOPED_TRACE(n++);
        EXPECT_EQ(m.m_bLeft, s.left ? 1 : 0);
        EXPECT_EQ(m.m_bRight, s.right ? 1 : 0);
        EXPECT_EQ(m.m_bLeftPush, s.push);
        EXPECT_EQ(m.m_bLeftRelease, s.release);
        EXPECT_EQ(m.m_bRightPush, s.rpush);
        EXPECT_EQ(m.m_bRightRelease, s.rrelease);
    }
}

TEST_F(MouseTest, FlagsChooseWhatIsUpdated)
{
    cMouse m;
    m.Apply(MOUSE_BUTTONS, true, false);
    EXPECT_EQ(m.m_bLeft, 1);
    EXPECT_EQ(m.m_bLeftPush, 0);  // edges not asked for
    // Without MOUSE_BUTTONS the false arguments are ignored, and the edge comes from the stored
    // m_bLeft. The press is still new because the first Apply did not ask for edges and so left
    // the latch alone.
    m.Apply(MOUSE_PRESSED, false, false);
    EXPECT_EQ(m.m_bLeft, 1);  // states not read
    EXPECT_EQ(m.m_bLeftPush, 1);
    m.Apply(MOUSE_BUTTONS | MOUSE_RELEASED, false, false);
    EXPECT_EQ(m.m_bLeftRelease, 1);
    EXPECT_EQ(m.m_bLeftPush, 1);  // kept from before
}

TEST_F(MouseTest, ThePressLatchIsSharedByAllWindows)
{
    cMouse a, b;
    a.Apply(MOUSE_ALL, true, false);
    b.Apply(MOUSE_ALL, true, false);
    EXPECT_EQ(a.m_bLeftPush, 1);
    EXPECT_EQ(b.m_bLeftPush, 0);  // the same press, seen by a second window
    b.Apply(MOUSE_ALL, false, false);
    EXPECT_EQ(b.m_bLeftRelease, 1);
}

TEST_F(MouseTest, ARightButtonHeldWhileADialogOpensIsNotAClick)
{
    cMouse m;
    m.Apply(MOUSE_ALL, false, true);  // held when the dialog initialises
    // A button already down starts the dialog unarmed. RightClickTest takes bArmed by reference
    // and sets it in the call that sees the button up, but still returns false there, so the
    // release of the old press is used up by the arming.
    int32_t bArmed = m.m_bRight ? 0 : 1;
    ASSERT_EQ(bArmed, 0);
    EXPECT_FALSE(RightClickTest(true, bArmed, m, true));
    m.Apply(MOUSE_ALL, false, false);  // released
    EXPECT_TRUE(m.m_bRightRelease);
    EXPECT_FALSE(RightClickTest(true, bArmed, m, true));
    EXPECT_EQ(bArmed, 1);
    m.Apply(MOUSE_ALL, false, true);
    EXPECT_FALSE(RightClickTest(true, bArmed, m, true));
    m.Apply(MOUSE_ALL, false, false);  // the next full click
    EXPECT_TRUE(RightClickTest(true, bArmed, m, true));
    m.Apply(MOUSE_ALL, false, false);  // once per click
    EXPECT_FALSE(RightClickTest(true, bArmed, m, true));
}

TEST_F(MouseTest, RightClickNeedsInitialisedActiveWindowAndLeftUp)
{
    struct CASE {
        const char* name;
        bool init, active, left;
        bool result;
    } cases[] = {
        {"counts", true, true, false, true},
        {"not initialised", false, true, false, false},
        {"inactive", true, false, false, false},
        {"left held", true, true, true, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        ResetMouseLatches();
        cMouse m;
        m.Apply(MOUSE_ALL, c.left, true);
        m.Apply(MOUSE_ALL, c.left, false);
        // Armed from the start, so a false result comes from the condition the row names and not
        // from the arming rule.
        int32_t bArmed = 1;
        EXPECT_EQ(RightClickTest(c.init, bArmed, m, c.active), c.result);
    }
}

TEST(KeyRoute, NavigationKeys)
{
    for (uint32_t k = 0; k < 256; k++) {
        // Space, the arrows, Delete and F1 to F8. Going through 256 codes also pins the
        // neighbours, such as 0x24, 0x29 and F9 (0x78), as ordinary keys.
        bool bNav = k == 0x20 || (k >= 0x25 && k <= 0x28) || k == 0x2E || (k >= 0x70 && k <= 0x77);
        EXPECT_EQ(IsNavKey(k), bNav) << k;
    }
}

// Mode 0 is modal and 1 modeless. Held Control silences letters in a modeless window, down and up
// alike, but not navigation keys. Control's own events fit the state after the change: its press
// posts nothing there, its release posts KEYPOST_KEYUP. Composing turns a navigation key into a
// plain KEYPOST_KEYDOWN and swallows Return.
TEST(KeyRoute, PostsByKeyModeAndState)
{
    const uint32_t kDown = 0x28, kS = 'S', kF9 = 0x78;
    struct CASE {
        const char* name;
        uint32_t key;
        bool released, composing;
        int mode;
        int32_t ctrlBefore;
        int posts;
        int32_t ctrlAfter;
    } cases[] = {
        {"navigation key, modal", kDown, false, false, 0, 0, KEYPOST_NAV, 0},
        {"navigation key, modeless", kDown, false, false, 1, 0, KEYPOST_NAV, 0},
        {"navigation key while composing", kDown, false, true, 0, 0, KEYPOST_KEYDOWN, 0},
        {"navigation key with Control, modeless", kDown, false, false, 1, 1, KEYPOST_NAV, 1},
        {"letter, modal", kS, false, false, 0, 0, KEYPOST_KEYDOWN, 0},
        {"F9 is no navigation key", kF9, false, false, 0, 0, KEYPOST_KEYDOWN, 0},
        {"letter with Control, modal", kS, false, false, 0, 1, KEYPOST_KEYDOWN, 1},
        {"letter with Control, modeless", kS, false, false, 1, 1, 0, 1},
        {"Control down, modeless", VKEY_CONTROL, false, false, 1, 0, 0, 1},
        {"Control down, modal", VKEY_CONTROL, false, false, 0, 0, KEYPOST_KEYDOWN, 1},
        {"Control up, modeless", VKEY_CONTROL, true, false, 1, 1, KEYPOST_KEYUP, 0},
        {"letter up with Control, modeless", kS, true, false, 1, 1, 0, 1},
        {"letter up with Control, modal", kS, true, false, 0, 1, KEYPOST_KEYUP, 1},
        {"Tab down", VKEY_TAB, false, false, 0, 0, 0, 0},
        {"Tab up", VKEY_TAB, true, false, 0, 0, KEYPOST_KEYUP, 0},
        {"Return", VKEY_RETURN, false, false, 0, 0, KEYPOST_KEYDOWN, 0},
        {"Return while composing", VKEY_RETURN, false, true, 0, 0, 0, 0},
        {"Return with Control, modeless", VKEY_RETURN, false, false, 1, 1, 0, 1},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        // KeyRoute updates the Control state through this argument even when it posts nothing:
        // "Control down, modeless" returns 0 and leaves 1.
        int32_t bCtrl = c.ctrlBefore;
        EXPECT_EQ(KeyRoute(c.key, c.released, c.composing, c.mode, bCtrl), c.posts);
        EXPECT_EQ(bCtrl, c.ctrlAfter);
    }
    EXPECT_FALSE(KeyNeedsComposition(VKEY_TAB, false));
    EXPECT_FALSE(KeyNeedsComposition(kDown, true));
    EXPECT_TRUE(KeyNeedsComposition(VKEY_RETURN, false));
}

}  // namespace
