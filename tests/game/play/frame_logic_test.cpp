// The frame step's bookkeeping and the menu helpers: work-time average, colour pulses and the
// colour-cycle table, grid and list cursors, menu widths.
#include "game/media/draw/text_layout.h"
#include "game/play/frame_stats.h"
#include "game/play/menu_cursor.h"
#include "game/play/menu_texts.h"
#include "model/system/system.h"

#include <gtest/gtest.h>

#include <cstdio>

// The average is renewed on each sixteenth call and held in between, so the displayed number does
// not flicker.
TEST(FrameStats, WorkTimeAverageChangesEverySixteenFrames)
{
    WORKTIMERING ring = {};
    for (int i = 0; i < 15; i++) {
        AddWorkTime(ring, 10);
        EXPECT_EQ(ring.nAverage, 0) << "frame " << i;
    }
    AddWorkTime(ring, 26);  // (15 x 10 + 26) >> 4 = 11
    EXPECT_EQ(ring.nAverage, 11);
    // Fifteen more calls keep the old 11. The sixteenth gives (16 x 3) >> 4 = 3, so the earlier
    // frames no longer count.
    for (int i = 0; i < 15; i++) {
        AddWorkTime(ring, 3);
        EXPECT_EQ(ring.nAverage, 11);
    }
    AddWorkTime(ring, 3);
    EXPECT_EQ(ring.nAverage, 3);
}

TEST(FrameStats, FpsTextFits)
{
    char text[32];
    std::snprintf(text, sizeof(text), kFpsFormat, 60, 3);
    EXPECT_STREQ(text, "FPS60( 3)");
}

// The box of the frame-rate text (16-dot cells, a one-dot frame around it) stands at x 495, where
// nine characters end at the screen's right edge; three-digit rates or work times (stages may run at
// up to 120 frames per second) make it longer, and it moves left to stay on the screen.
TEST(FrameStats, FrameRateBoxStaysOnTheScreen)
{
    struct CASE {
        int nFps, nWork;
        const char* lpText;
        int32_t x;
    };
    const CASE cases[] = {
        {60, 3, "FPS60( 3)", 495},
        {5, 40, "FPS 5(40)", 495},
        {120, 4, "FPS120( 4)", 479},
        {9, 130, "FPS 9(130)", 479},
        {230, 100, "FPS230(100)", 463},
    };
    const int nCell = 16, nFrame = 1;
    for (const CASE& c : cases) {
        char text[32];
        std::snprintf(text, sizeof(text), kFpsFormat, c.nFps, c.nWork);
        ASSERT_STREQ(text, c.lpText);
        // Nine characters measure 9 x 16 = 144, and 495 + 144 + 1 = 640. A tenth character makes
        // it 160, so the left edge moves to 640 - 160 - 1 = 479.
        const int nWidth = DDMeasureFixedText(text, nCell, nCell).nWidth;
        const int32_t x = FpsTextLeft(nWidth, nFrame);
        EXPECT_EQ(x, c.x) << text;
        EXPECT_EQ(x + nWidth + nFrame, 640) << text << ": the frame's right column is the screen's last";
    }
    // A width of 100 would fit as far right as 539, but the box never moves right of FPS_TEXT_X.
    EXPECT_EQ(FpsTextLeft(100, 1), FPS_TEXT_X) << "a narrower text keeps the place";
    // 640 - 144 - 3 = 493.
    EXPECT_EQ(FpsTextLeft(144, 3), 493) << "a thicker frame";
}

TEST(FrameStats, PulseClimbsTo240ThenSwingsBetween16And240)
{
    int32_t v = 0, bFalling = 0;
    int nMax = 0, nMin = 255, nTurns = 0, nStepsToFirstTurn = 0;
    for (int i = 0; i < 200; i++) {
        // Reports true only at the lower turn, so nTurns counts complete falls and not the turns
        // at the top.
        if (StepColorPulse(v, bFalling, 16, 0, 255)) {
            nTurns++;
            if (nTurns == 1) nStepsToFirstTurn = i + 1;
        }
        // Leaves out the first climb from 0, whose values below 16 do not occur again.
        if (i > 20) {
            nMax = std::max(nMax, v);
            nMin = std::min(nMin, v);
        }
    }
    EXPECT_EQ(nMax, 240);
    EXPECT_EQ(nMin, 16);
    // 15 rises to 240, one turning step, 14 falls to 16 and the turning step that reports.
    EXPECT_EQ(nStepsToFirstTurn, 31);
    // After the first report a swing takes 14 rises, a turn, 14 falls and a turn, 30 steps in all.
    // The reports come at steps 31, 61 and so on up to 181, six within the 200.
    EXPECT_GT(nTurns, 5);
}

TEST(FrameStats, ColourTableFromThePulsesBeforeTheirStep)
{
    COLORCYCLE cycle = {};
    CycleColorTable(cycle);  // values taken were 0
    EXPECT_EQ(cycle.aEntry[1].dwColor, 0xFF000000u);
    // The pulse has already stepped to 16 while the table still shows 0: colours are taken first,
    // then the pulses move.
    EXPECT_EQ(cycle.anPulse[0], 16);
    // Four calls in all take 0, 16, 32 and 48, and 48 is 0x30. The 0x0C in entries 7 and 8 is a
    // quarter of it.
    for (int i = 0; i < 3; i++) CycleColorTable(cycle);  // the value taken is 48 now
    EXPECT_EQ(cycle.aEntry[1].dwColor, 0xFF303030u);
    EXPECT_EQ(cycle.aEntry[1].nColorOp, 7);
    EXPECT_EQ(cycle.aEntry[2].dwColor, 0xFF303030u);
    EXPECT_EQ(cycle.aEntry[2].nColorOp, 10);
    EXPECT_EQ(cycle.aEntry[3].dwColor, 0xFF300000u);
    EXPECT_EQ(cycle.aEntry[4].dwColor, 0xFF003000u);
    EXPECT_EQ(cycle.aEntry[5].dwColor, 0xFF000030u);
    EXPECT_EQ(cycle.aEntry[6].dwColor, 0xFF303000u);
    EXPECT_EQ(cycle.aEntry[7].dwColor, 0xFF30000Cu);
    EXPECT_EQ(cycle.aEntry[8].dwColor, 0xFF0C0030u);
    EXPECT_EQ(cycle.aEntry[9].dwColor, 0xFF300000u);
    // Entry 9 turns green after a whole rise and fall.
    for (int i = 0; i < 28; i++) CycleColorTable(cycle);
    EXPECT_EQ(cycle.nPhase, 1);
    CycleColorTable(cycle);
    // The mask drops the green byte, so this checks that red and blue are gone and alpha is full,
    // whatever the green level.
    EXPECT_EQ(cycle.aEntry[9].dwColor & 0xFFFF00FFu, 0xFF000000u);
}

TEST(FrameStats, PaletteCycleEverySixthCall)
{
    COLORCYCLE cycle = {};
    int nRotations = 0;
    for (int i = 1; i <= 18; i++) {
        const bool b = CountPaletteCycle(cycle);
        EXPECT_EQ(b, i % 6 == 0) << i;
        // A true result adds 1, so three rotations are expected in 18 calls.
        nRotations += b;
    }
    EXPECT_EQ(nRotations, 3);
}

TEST(MenuCursor, ResetLeavesOneZeroEntry)
{
    cHistory cursor;
    // Builds up several entries, one of them with a changed value, so that the reset has both
    // depth and contents to clear.
    cursor.Push(0);
    cursor.m_lpCurrent->nValue[1] = 5;
    cursor.Push(1);
    cursor.Push(1);
    ResetMenuCursor(cursor);
    EXPECT_EQ(cursor.Count(), 1);
    EXPECT_EQ(cursor.m_lpPrevious, nullptr);
    for (int32_t n : cursor.m_lpCurrent->nValue) EXPECT_EQ(n, 0);
}

TEST(MenuCursor, GridWrapsBothWays)
{
    cHistory cursor;
    ResetMenuCursor(cursor);
    // The moves edit the current entry in place, so this pointer shows each result.
    int32_t* v = cursor.m_lpCurrent->nValue;
    // Left from column 0 wraps to the last of three, and x becomes 100 + 2 x 40 = 180.
    MoveGridCursor(cursor, 1 /*left*/, 100, 50, 40, 20, 3, 2);
    EXPECT_EQ(v[CURSOR_COLUMN], 2);
    EXPECT_EQ(v[CURSOR_X], 180);
    // Both axes move in one call: column 2 wraps to 0, and row 1 gives y = 50 + 20 = 70.
    MoveGridCursor(cursor, 2 | 8 /*right, down*/, 100, 50, 40, 20, 3, 2);
    EXPECT_EQ(v[CURSOR_COLUMN], 0);
    EXPECT_EQ(v[CURSOR_ROW], 1);
    EXPECT_EQ(v[CURSOR_Y], 70);
    MoveGridCursor(cursor, 1 | 2 /*left beats right*/, 100, 50, 40, 20, 3, 2);
    EXPECT_EQ(v[CURSOR_COLUMN], 2);
    MoveGridCursor(cursor, 8, 0, 0, 0, 0, 3, -1);  // negative rows: unchanged
    EXPECT_EQ(v[CURSOR_ROW], 1);
}

TEST(MenuCursor, ListScrollsPagesAndClamps)
{
    struct LISTCASE {
        const char* lpName;
        int nIndex, nTop;
        uint32_t nDir;
        int nVisible, nTotal, bPage;
        int nWantIndex, nWantTop;
    };
    // Direction bits are 1 left, 2 right, 4 up and 8 down. A page is one row less than the visible
    // count, so one row stays in view: with 5 visible, index 1 and top 0 become 5 and 4. At the
    // end, 16 + 4 is held at 19 and the top at 20 - 5 = 15.
    const LISTCASE cases[] = {
        {"up from row 0 stays", 0, 0, 4, 5, 10, 0, 0, 0},
        {"down inside the window", 1, 0, 8, 5, 10, 0, 2, 0},
        {"down at the bottom edge scrolls", 4, 0, 8, 5, 10, 0, 5, 1},
        {"up at the top edge scrolls", 3, 3, 4, 5, 10, 0, 2, 2},
        {"down from the last row stays", 9, 5, 8, 5, 10, 0, 9, 5},
        {"page right", 1, 0, 2, 5, 20, 1, 5, 4},
        {"page right on the last page", 16, 15, 2, 5, 20, 1, 19, 15},
        {"page left on the first page", 3, 0, 1, 5, 20, 1, 0, 0},
        {"page left", 9, 8, 1, 5, 20, 1, 5, 4},
        {"fewer rows than visible keeps top 0", 2, 0, 8, 5, 3, 0, 2, 0},
        {"no page moves without the flag", 3, 0, 2, 5, 20, 0, 3, 0},
    };
    for (const LISTCASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        cHistory cursor;
        ResetMenuCursor(cursor);
        cursor.m_lpCurrent->nValue[CURSOR_ROW] = c.nIndex;
        int nTop = c.nTop;
        MoveListCursor(cursor, c.nDir, 1, nTop, 100, 20, 64, c.nVisible, c.nTotal, c.bPage);
        EXPECT_EQ(cursor.m_lpCurrent->nValue[CURSOR_ROW], c.nWantIndex);
        EXPECT_EQ(nTop, c.nWantTop);
        // The y position counts from the window's top row: index 5 with top 1 gives 100 + 20 x 4 =
        // 180.
        EXPECT_EQ(cursor.m_lpCurrent->nValue[CURSOR_Y], 100 + 20 * (c.nWantIndex - c.nWantTop));
        EXPECT_EQ(cursor.m_lpCurrent->nValue[CURSOR_X], 64);
    }
}

TEST(MenuCursor, HorizontalListMovesTheColumn)
{
    cHistory cursor;
    ResetMenuCursor(cursor);
    int nTop = 0;
    // With the vertical argument at 0 the step applies to x, 10 + 1 x 30 = 40, and 200 becomes the
    // fixed y. Bit 8 still means the next entry.
    MoveListCursor(cursor, 8, 0, nTop, 10, 30, 200, 4, 8, 0);
    EXPECT_EQ(cursor.m_lpCurrent->nValue[CURSOR_COLUMN], 1);
    EXPECT_EQ(cursor.m_lpCurrent->nValue[CURSOR_X], 40);
    EXPECT_EQ(cursor.m_lpCurrent->nValue[CURSOR_Y], 200);
}

TEST(MenuCursor, MenuWidthCountsCharacters)
{
    // "はじめから" is five double-byte characters in Shift-JIS.
    const std::vector<const char*> texts = {"はじめから", "abc", "a\nb"};
    EXPECT_EQ(MenuWidthChars(texts, 0), 5);
    // Half of the widest text is subtracted: 5 characters x 16 dots / 2 = 40. With the last
    // argument at 1 there is one more character, so 6 x 16 / 2 = 48.
    EXPECT_EQ(MenuLeftOf(320, texts, 0), 320 - 40);
    EXPECT_EQ(MenuLeftOf(320, texts, 1), 320 - 48);
    EXPECT_EQ(MenuLeftOf(320, {"", ""}, 0), 320);
    EXPECT_EQ(MenuLeftOf(320, {"", ""}, 1), 312);
    // Each text ends with a line break, the last one included; the argument 1 puts a space before
    // each.
    EXPECT_EQ(MenuTextBlock({"A", "B"}, 1), " A\n B\n");
    EXPECT_EQ(MenuTextBlock({"A", "B"}, 0), "A\nB\n");
}

TEST(MenuTexts, WidthOfSystemTextsAndRankingItems)
{
    cEdSystem sys;
    sys.m_TermList[10] = "ステージに挑む";  // 7 characters
    sys.m_TermList[11] = "やめる";
    // The width comes from the longest of the two terms starting at index 10, which has 7
    // characters.
    EXPECT_EQ(MenuLeft(sys, 320, 10, 2, 0), 320 - 7 * 16 / 2);
    EXPECT_EQ(MenuLeft(sys, 320, 10, 2, 1), 320 - 8 * 16 / 2);
    // With no terms the width is zero and the centre itself is returned.
    EXPECT_EQ(MenuLeft(sys, 320, 10, 0, 0), 320);

    cEdSystemFlags& mode = sys.m_RankingList[1];
    mode.m_RankItemList.assign(5, 0);
    // Only items that are not 0 count, so 1 and 7 make two. While m_bRanking is 0 the result is 0
    // whatever the items are.
    mode.m_RankItemList[0] = 1;
    mode.m_RankItemList[3] = 7;
    mode.m_bRanking = 0;
    EXPECT_EQ(CountEnabledEntries(sys, 1), 0);
    mode.m_bRanking = 1;
    EXPECT_EQ(CountEnabledEntries(sys, 1), 2);
}
