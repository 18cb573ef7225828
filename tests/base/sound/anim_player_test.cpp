/*
 * Plays small hand-written frame lists through cAnimPlayer and checks which cell shows after each
 * tick. A frame holds a cell, a duration in ticks and a no-interrupt flag, and a negative cell is
 * an instruction: -2 starts the list again, -1 holds the last frame, -3 goes to another animation.
 * Step moves time on, while Start and Change choose the animation. Frame 0 is current before the
 * first Step, so many expected sequences look one tick short at their start.
 */
#include "base/sound/anim_player.h"
#include "tests/support/test_support.h"

namespace {

cAnimation Frames(std::initializer_list<ANIMFRAME> frames) { return cAnimation(frames); }

std::vector<int32_t> Steps(cAnimPlayer& player, int n)
{
    std::vector<int32_t> cells;
    for (int i = 0; i < n; i++) cells.push_back(player.Step());
    return cells;
}

TEST(AnimPlayer, ControlCodesRestartHoldAndJump)
{
    // In "restart" cell 5 lasts three ticks but comes back only twice at first: the third Step
    // already moves on to cell 6. After the -2 it shows for its full three. In "jump" the second
    // number of the -3 frame is the index of the target, so animation 2 follows and cell 7 is
    // skipped.
    struct CASE {
        const char* lpWhat;
        cAnimationList list;
        std::vector<int32_t> cells;
    } cases[] = {
        {"restart", {Frames({{5, 3, 0}, {6, 3, 0}, {-2, 0, 0}})}, {5, 5, 6, 6, 6, 5, 5, 5, 6}},
        {"hold", {Frames({{4, 2, 0}, {5, 2, 0}, {-1, 0, 0}})}, {4, 5, 5, 5, 5, 5, 5, 5}},
        {"durations 0 and 1 last one tick", {Frames({{1, 0, 0}, {2, 1, 0}, {3, 2, 0}, {-2, 0, 0}})}, {2, 3, 3, 1, 2, 3}},
        {"jump", {Frames({{5, 1, 0}, {-3, 2, 0}}), Frames({{7, 1, 0}, {-1, 0, 0}}), Frames({{8, 2, 0}, {9, 1, 0}, {-1, 0, 0}})},
         {8, 8, 9, 9}},
    };
    for (const CASE& c : cases) {
        cAnimPlayer player;
        player.SetAnimations(c.list);
        EXPECT_EQ(Steps(player, static_cast<int>(c.cells.size())), c.cells) << c.lpWhat;
    }
}

TEST(AnimPlayer, NoInterruptFramesRefuseStartWithoutForce)
{
    cAnimPlayer player;
    player.SetAnimations({Frames({{1, 2, 1}, {2, 2, 0}, {-2, 0, 0}}), Frames({{7, 5, 0}, {-1, 0, 0}})});
    // This is tick 1 of 2, so frame 0 with its flag still shows when Start is refused.
    EXPECT_EQ(player.Step(), 1);
    EXPECT_EQ(player.Start(1, 0), 0);  // frame 0 may not be interrupted
    EXPECT_EQ(player.m_nAnimation, 0);
    EXPECT_EQ(player.Step(), 2);       // the same animation plays on
    EXPECT_EQ(player.Start(1, 0), 1);  // frame 1 may
    EXPECT_EQ(player.GetCell(), 7);
    EXPECT_EQ(player.m_nFrame, 0);
    EXPECT_EQ(player.m_nTick, 0);

    player.Start(0, 1);
    EXPECT_EQ(player.Start(1, 1), 1);  // forced while frame 0 shows
    EXPECT_EQ(player.m_nAnimation, 1);
}

TEST(AnimPlayer, ChangeToTheCurrentAnimationDoesNotRestartIt)
{
    cAnimPlayer player;
    player.SetAnimations({Frames({{1, 1, 0}, {2, 1, 0}, {3, 1, 0}, {-1, 0, 0}}), Frames({{9, 1, 0}, {-1, 0, 0}})});
    player.Step();
    player.Step();
    // Two steps have reached cell 3; a restart would show cell 1 here.
    EXPECT_EQ(player.Change(0, 0), 1);
    EXPECT_EQ(player.GetCell(), 3);
    EXPECT_EQ(player.Change(1, 0), 1);
    EXPECT_EQ(player.GetCell(), 9);
}

TEST(AnimPlayer, EmptyPlayerAndClear)
{
    cAnimPlayer player;
    EXPECT_EQ(player.Step(), 0);
    EXPECT_EQ(player.GetCell(), 0);
    // With no animations loaded, even index 3 is accepted.
    EXPECT_EQ(player.Start(3, 0), 1);
    player.SetAnimations({Frames({{4, 1, 0}, {-1, 0, 0}})});
    EXPECT_EQ(player.m_nAnimation, 0);  // SetAnimations starts over
    EXPECT_EQ(player.Step(), 4);
    player.Clear();
    EXPECT_TRUE(player.m_vAnimation.empty());
    EXPECT_EQ(player.Step(), 0);
}

TEST(AnimPlayer, BuiltInTableTakesFramesUpToTheFirstControlFrame)
{
    // Flat triples in the order of ANIMFRAME. The 99s stand behind the control frame and must not
    // be loaded; the nullptr in kTable ends the list of animations.
    static const int32_t kWalk[] = {10, 4, 0, 11, 4, 0x101, -2, 0, 0, 99, 99, 99};
    static const int32_t kStand[] = {-1, 0, 0, 5, 5, 5};
    static const int32_t* const kTable[] = {kWalk, kStand, nullptr};
    cAnimPlayer player;
    // Three animations go in first, so the count of 2 below shows that the table replaces them.
    player.SetAnimations({Frames({{1, 1, 0}, {-1, 0, 0}}), Frames({{1, 1, 0}, {-1, 0, 0}}), Frames({{1, 1, 0}, {-1, 0, 0}})});
    player.SetAnimationTable(kTable);
    ASSERT_EQ(player.m_vAnimation.Count(), 2);
    ASSERT_EQ(player.m_vAnimation[0].Count(), 3);
    EXPECT_EQ(player.m_vAnimation[0][1].nCell, 11);
    EXPECT_EQ(player.m_vAnimation[0][1].nNoInterrupt, 1);  // low byte of 0x101
    EXPECT_EQ(player.m_vAnimation[0][2].nCell, -2);
    EXPECT_EQ(player.m_vAnimation[1].Count(), 1);  // starts with a control frame: that frame only

    player.SetAnimationTable(nullptr);  // nothing happens
    EXPECT_EQ(player.m_vAnimation.Count(), 2);
}

TEST(AnimPlayer, CopyAnimationsCopiesFrameByFrame)
{
    cAnimationList list = {Frames({{1, 2, 1}, {-2, 0, 0}}), Frames({{3, 4, 0}, {-1, 0, 0}})};
    cAnimPlayer player;
    player.CopyAnimations(list);
    list[0][0].nCell = 50;  // the copy is the player's own
    ASSERT_EQ(player.m_vAnimation.Count(), 2);
    EXPECT_EQ(player.m_vAnimation[0][0].nCell, 1);
    EXPECT_EQ(player.m_vAnimation[0][0].nNoInterrupt, 1);
    EXPECT_EQ(player.m_vAnimation[1][0].nDuration, 4);
}

}  // namespace
