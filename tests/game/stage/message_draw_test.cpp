// Messages frame by frame, read back from the null backend's record of draws: where each position
// mode puts a window (at the screen, at an object, at a screen or stage cell), the keeping on
// screen, the ends (time, a vanished object), the opening zoom, the rising icons, the timing with
// and without "一時停止" while a nested loop draws, a lost surface drawn again, and the list:
// marked by a nested loop's draw, erased by the next, taken out by identity after a wait.
#include "game/media/null/null_media.h"
#include "game/media/surface_ops.h"
#include "game/play/chara_stock.h"
#include "game/play/play_data.h"
#include "game/play/std_bitmaps.h"
#include "game/stage/end/end_play_hooks.h"
#include "game/stage/presentation/message.h"
#include "game/stage/presentation/message_font.h"
#include "tests/game/stage/geometry_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct DRAWN {
    std::string function;
    int32_t x, y, w, h;
    const DDSURFACEDATA* lpSrc;
    int32_t sx, sy, nFlags;
};

class MessageDraw : public GeometryFixture {
protected:
    MessageDraw()
    {
        DDNullInit(g_StdBitmapTable, STD_SURFACE_COUNT);
        SetNullMessageFont(16, 16);
        ClearMessageRenderCalls();
        // The view a little right of and below the stage's top-left.
        scene.m_ScrollX.m_dPos = 400.5;
        scene.m_ScrollY.m_dPos = 330.25;
        // Player 1 (id 5): its picture's top-left on screen is (95, 61), 32 x 48.
        cPlayer& p = Player1();
        p.m_nId = 5;
        p.m_dX = 500;
        p.m_dY = 400;
        p.m_nPicOffsetX = 4;
        p.m_nPicOffsetY = 8;
        p.m_nDrawWidth = 32;
        p.m_nDrawHeight = 48;
        // A character (id 7): its picture at (600, 269), 64 x 64.
        scene.m_lCharas.emplace_back();
        cChara& c = scene.m_lCharas.back();
        c.m_nId = 7;
        c.m_dX = 1000.7;
        c.m_dY = 600;
        c.m_nDrawWidth = 64;
        c.m_nDrawHeight = 64;
    }
    ~MessageDraw() override
    {
        scene.ClearMessages();
        ClearMessageRenderCalls();
        DDNullUnInit();
    }
    cMessage& Add(int32_t nKind, const char* lpText, int32_t nMode, int32_t nDisplayMode, int32_t nFrames,
                  int32_t bPauses, int32_t nObjectId = 0, int32_t bNoZoom = 0)
    {
        scene.m_lMessages.emplace_back();
        scene.m_lMessages.back().Create(nKind, lpText, 0, 0, 0, nMode, 0, 0, 0, 0, 0, nDisplayMode, nFrames, bPauses,
                                        nObjectId, bNoZoom, 0);
        return scene.m_lMessages.back();
    }
    // The draws of one update.
    static std::vector<DRAWN> Drawn(cMessage& m, int32_t bPaused, int32_t* lpnResult)
    {
        DDNullClearCalls();
        *lpnResult = m.Update(&BackBuffer, bPaused);
        std::vector<DRAWN> v;
        for (const DDNULLCALL& c : DDNullCalls())
            v.push_back(DRAWN{c.function, c.x, c.y, c.w, c.h, c.lpSrc, c.sx, c.sy, c.nFlags});
        return v;
    }
};

TEST_F(MessageDraw, PositionModes)
{
    struct CASE {
        int32_t nMode;
        int32_t nObjectId;
        int32_t x, y;
    };
    const CASE cases[] = {
        {0, 0, 303, 228},   // the screen's centre
        {1, 7, 615, 247},   // above its object
        {2, 7, 615, 332},   // below: one dot of gap
        {3, 7, 615, 289},   // on its centre
        {4, 5, 94, 39},     // above player 1
        {5, 5, 94, 108},
        {6, 5, 94, 73},
        {7, 0, 67, 94},     // screen cell (2, 3)
        {8, 0, -13, 83},    // stage cell (2, 3) through the border of 10 blocks and the scroll
        {9, 0, 303, 228},   // no mode of the Editor's: the screen's centre
        {-1, 0, 303, 228},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.nMode);
        cMessage m;
        m.m_nPositionMode = c.nMode;
        m.m_nObjectId = c.nObjectId;
        m.m_nWidth = 40;
        m.m_nHeight = 20;
        m.m_nCellX = 2;
        m.m_nCellY = 3;
        m.m_nOffsetX = 3;
        m.m_nOffsetY = -2;
        int32_t x = 0, y = 0;
        ASSERT_EQ(m.Place(&x, &y), 1);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
    }
}

// "ウインドウが画面からはみ出ないように自動調整": the window stays inside the screen below
// the top 20 dots; a window touching the right or bottom edge ends at 639 or 479.
TEST_F(MessageDraw, KeptOnScreen)
{
    struct CASE {
        int32_t bKeep;
        int32_t nOffsetX, nOffsetY;
        int32_t x, y;
    };
    const CASE cases[] = {
        {1, 100, 5, 100, 20},
        {0, 100, 5, 100, 5},
        {1, -3, 100, 0, 100},
        {1, 599, 100, 600, 100},  // 599 + 40 reaches 639: moved to end there
        {1, 598, 100, 598, 100},
        {1, 100, 459, 100, 460},
        {1, 100, 458, 100, 458},
        {1, 700, 500, 600, 460},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::to_string(c.nOffsetX) + ", " + std::to_string(c.nOffsetY));
        cMessage m;
        m.m_nPositionMode = MESSAGE_AT_SCREEN_CELL;
        m.m_nWidth = 40;
        m.m_nHeight = 20;
        m.m_nOffsetX = c.nOffsetX;
        m.m_nOffsetY = c.nOffsetY;
        m.m_bKeepOnScreen = c.bKeep;
        int32_t x = 0, y = 0;
        ASSERT_EQ(m.Place(&x, &y), 1);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
    }
}

// When its object is gone a text window ends with its surface; an icon is only skipped.
TEST_F(MessageDraw, ObjectGone)
{
    const int32_t nLive = DDNullLiveSurfaces();
    cMessage& text = Add(MESSAGE_TEXT, "hi", MESSAGE_ABOVE_SELF, MESSAGE_UNTIL_END, 0, 0, 99);
    cMessage& icon = Add(MESSAGE_EXTRA_LIFE, nullptr, MESSAGE_ABOVE_SELF, MESSAGE_FOR_FRAMES, 30, 1, 99);
    EXPECT_EQ(DDNullLiveSurfaces(), nLive + 1);
    int32_t nResult = -1;
    EXPECT_TRUE(Drawn(text, 0, &nResult).empty());
    EXPECT_EQ(nResult, 1);
    EXPECT_EQ(text.m_lpSurface, nullptr);
    EXPECT_TRUE(g_lMessageSurfaces.empty());
    EXPECT_EQ(DDNullLiveSurfaces(), nLive);
    EXPECT_TRUE(Drawn(icon, 0, &nResult).empty());
    EXPECT_EQ(nResult, 0);
    EXPECT_EQ(icon.m_nFramesLeft, 29) << "its time still runs";
}

// A window waiting for a key opens with its box growing for 9 frames; the 10th frame shows it.
TEST_F(MessageDraw, ZoomIn)
{
    cMessage& m = Add(MESSAGE_TEXT, "abcd", MESSAGE_AT_SCREEN_CENTRE, MESSAGE_UNTIL_KEY, 0, 1);
    ASSERT_EQ(m.m_nWidth, 66);
    ASSERT_EQ(m.m_nHeight, 18);
    struct BOX {
        int32_t nFrame, x, y, w, h;
    };
    const BOX boxes[] = {{1, 316, 239, 6, 1}, {5, 303, 235, 33, 9}, {9, 290, 231, 59, 16}};
    int32_t nResult = -1;
    for (int32_t nFrame = 1; nFrame <= 11; nFrame++) {
        SCOPED_TRACE(nFrame);
        const std::vector<DRAWN> v = Drawn(m, 1, &nResult);
        EXPECT_EQ(nResult, 0);
        ASSERT_EQ(v.size(), 1u);
        if (nFrame < 10) {
            EXPECT_EQ(v[0].function, "DDDrawBox");
            EXPECT_EQ(v[0].lpSrc, &g_StdSurfaces[45]) << "the message font's box";
            for (const BOX& b : boxes) {
                if (b.nFrame != nFrame) continue;
                EXPECT_EQ(v[0].x, b.x);
                EXPECT_EQ(v[0].y, b.y);
                EXPECT_EQ(v[0].w, b.w);
                EXPECT_EQ(v[0].h, b.h);
            }
        } else {
            EXPECT_EQ(v[0].function, "DDBltFast");
            EXPECT_EQ(v[0].lpSrc, m.m_lpSurface);
            EXPECT_EQ(v[0].x, 287);
            EXPECT_EQ(v[0].y, 231);
            EXPECT_EQ(v[0].w, 66);
            EXPECT_EQ(v[0].h, 18);
            EXPECT_EQ(v[0].nFlags, 0);
        }
    }
    // Without the zoom the window shows at once; an empty text draws nothing.
    cMessage& plain = Add(MESSAGE_TEXT, "abcd", MESSAGE_AT_SCREEN_CENTRE, MESSAGE_UNTIL_KEY, 0, 1, 0, 1);
    EXPECT_EQ(Drawn(plain, 0, &nResult)[0].function, "DDBltFast");
    cMessage& empty = Add(MESSAGE_TEXT, "", MESSAGE_AT_SCREEN_CENTRE, MESSAGE_UNTIL_KEY, 0, 1);
    EXPECT_TRUE(Drawn(empty, 0, &nResult).empty());
}

// The extra-life icon (30 frames) is drawn at its place in its first frame, rises a dot every 4
// frames, 7 dots higher from its 28th frame, and ends on its 31st update.
TEST_F(MessageDraw, ExtraLifeIconRises)
{
    cMessage& m = Add(MESSAGE_EXTRA_LIFE, nullptr, MESSAGE_ABOVE_PLAYER, MESSAGE_FOR_FRAMES, 30, 1, 5);
    int32_t nResult = -1;
    for (int32_t nFrame = 1; nFrame <= 30; nFrame++) {
        SCOPED_TRACE(nFrame);
        const std::vector<DRAWN> v = Drawn(m, nFrame % 2, &nResult);
        EXPECT_EQ(nResult, 0);
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0].function, "DDBltFast");
        EXPECT_EQ(v[0].lpSrc, &g_StdSurfaces[49]);
        EXPECT_EQ(v[0].sx, 0);
        EXPECT_EQ(v[0].sy, 48);
        EXPECT_EQ(v[0].w, 16);
        EXPECT_EQ(v[0].nFlags, 1);
        EXPECT_EQ(v[0].x, 103);
        const int32_t nRise = nFrame == 1 ? 0 : nFrame == 27 ? 6 : nFrame >= 28 ? 7 : -1;
        if (nRise >= 0) {
            EXPECT_EQ(v[0].y, 45 - nRise);
        }
    }
    EXPECT_TRUE(Drawn(m, 0, &nResult).empty());
    EXPECT_EQ(nResult, 1);
}

// A timed message without "一時停止" holds while a nested loop draws (paused); one with it
// counts in both.
TEST_F(MessageDraw, TimingWithPauses)
{
    struct CASE {
        int32_t bPauses;
        const char* lpPaused;    // per update: 1 paused, 0 play
        int32_t nEndsOnUpdate;   // 0: never within these updates
    };
    const CASE cases[] = {
        {0, "111111100000", 11},
        {0, "0101010", 7},
        {0, "0111111111", 0},
        {1, "1111000", 4},
        {1, "0101010", 4},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::to_string(c.bPauses) + " " + c.lpPaused);
        cMessage& m = Add(MESSAGE_TIMER, nullptr, 0, MESSAGE_FOR_FRAMES, 3, c.bPauses);
        int32_t nEnded = 0;
        for (int32_t i = 0; c.lpPaused[i] && !nEnded; i++) {
            int32_t nResult = -1;
            EXPECT_TRUE(Drawn(m, c.lpPaused[i] - '0', &nResult).empty()) << "a timer draws nothing";
            if (nResult) nEnded = i + 1;
        }
        EXPECT_EQ(nEnded, c.nEndsOnUpdate);
    }
    // Other display modes never end by time.
    cMessage& m = Add(MESSAGE_TIMER, nullptr, 0, MESSAGE_UNTIL_END, 0, 1);
    int32_t nResult = -1;
    for (int32_t i = 0; i < 5; i++) Drawn(m, 0, &nResult);
    EXPECT_EQ(nResult, 0);
}

// A surface whose picture was lost gets its text drawn again, once.
TEST_F(MessageDraw, LostSurfaceDrawnAgain)
{
    cMessage& m = Add(MESSAGE_TEXT, "abc", MESSAGE_AT_SCREEN_CENTRE, MESSAGE_UNTIL_END, 0, 0);
    ASSERT_EQ(MessageRenderCalls().size(), 1u);
    int32_t nResult = -1;
    Drawn(m, 0, &nResult);
    EXPECT_EQ(MessageRenderCalls().size(), 1u);
    MarkNullMessageSurfaceLost(m.m_lpSurface);
    const std::vector<DRAWN> v = Drawn(m, 0, &nResult);
    ASSERT_EQ(MessageRenderCalls().size(), 2u);
    EXPECT_EQ(MessageRenderCalls()[1].lpSurface, m.m_lpSurface);
    EXPECT_EQ(MessageRenderCalls()[1].text, "abc");
    EXPECT_EQ(MessageSurfaceLost(m.m_lpSurface), 0);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].function, "DDBltFast");
    Drawn(m, 0, &nResult);
    EXPECT_EQ(MessageRenderCalls().size(), 2u);
}

// The stage's draw: an ended message is only marked while a nested loop draws (the game thread
// stands inside the command that owns it) and erased by the next normal draw.
TEST_F(MessageDraw, ListMarkedByNestedDrawsErasedAfter)
{
    cMessage& ends = Add(MESSAGE_TEXT, "a", MESSAGE_AT_SCREEN_CENTRE, MESSAGE_FOR_FRAMES, 0, 1);
    Add(MESSAGE_TEXT, "b", MESSAGE_AT_SCREEN_CENTRE, MESSAGE_UNTIL_END, 0, 0);
    scene.m_bNestedDraw = 1;
    DDNullClearCalls();
    scene.DrawMessages(1);
    scene.DrawMessages(1);
    EXPECT_EQ(scene.m_lMessages.Count(), 2);
    EXPECT_EQ(ends.m_bEnded, 1);
    EXPECT_EQ(ends.m_nFramesLeft, -1) << "an ended message is not updated again";
    EXPECT_EQ(g_lMessageSurfaces.size(), 1u) << "its surface went when it ended";
    EXPECT_EQ(DDNullCalls().size(), 2u) << "only the other message is drawn";
    scene.m_bNestedDraw = 0;
    scene.DrawMessages(0);
    ASSERT_EQ(scene.m_lMessages.Count(), 1);
    EXPECT_EQ(scene.m_lMessages.front().m_strText, "b");
}

// After a wait the command takes out the message it made, whatever else the list holds then.
TEST_F(MessageDraw, RemovedByIdentity)
{
    cMessage& first = Add(MESSAGE_TEXT, "a", MESSAGE_AT_SCREEN_CENTRE, MESSAGE_UNTIL_KEY, 0, 1);
    Add(MESSAGE_TEXT, "b", MESSAGE_AT_SCREEN_CENTRE, MESSAGE_UNTIL_END, 0, 0);
    const cMessage* lpFirst = &first;
    EXPECT_EQ(scene.RemoveMessage(lpFirst), 1);
    ASSERT_EQ(scene.m_lMessages.Count(), 1);
    EXPECT_EQ(scene.m_lMessages.front().m_strText, "b");
    EXPECT_EQ(g_lMessageSurfaces.size(), 1u);
    EXPECT_EQ(g_lMessageSurfaces.front().nWidth, scene.m_lMessages.front().m_lpSurface->nWidth);
    EXPECT_EQ(scene.RemoveMessage(lpFirst), 0) << "done once";
    EXPECT_EQ(scene.m_lMessages.Count(), 1);
}

// The extra-life display: its icon counts down in the nested loop (30 frames and the ending
// update); after the wait exactly that icon goes, even when the list ended it already or another
// message came after it.
TEST_F(MessageDraw, ExtraLifeDisplayRemovesItsOwnIcon)
{
    static int32_t s_nDrawnIcons = 0;
    const ENDPLAYHOOKS savedHooks = g_EndPlayHooks;
    g_EndPlayHooks.pfnPauseLoop = [](cStageScene* lpScene) {
        lpScene->m_bNestedDraw = 1;
        for (int32_t i = 0; i <= lpScene->m_Wait.m_nFrames; i++) {
            DDNullClearCalls();
            lpScene->DrawMessages(1);
            for (const DDNULLCALL& c : DDNullCalls())
                if (c.lpSrc == &g_StdSurfaces[49]) s_nDrawnIcons++;
        }
        lpScene->m_bNestedDraw = 0;
        // Something else adds a message before the display returns.
        lpScene->m_lMessages.emplace_back();
        lpScene->m_lMessages.back().Create(MESSAGE_TIMER, nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0, MESSAGE_UNTIL_END, 0, 0,
                                           0, 0, 0);
    };
    const int32_t bSavedOn = g_EdSystem.m_b1UpOnClear, nSavedScore = g_EdSystem.m_n1UpScore;
    const cPlayData savedData = g_PlayData;
    g_EdSystem.m_b1UpOnClear = 1;
    g_EdSystem.m_n1UpScore = 10000;
    g_PlayData.m_nWorldScore = 9000;
    g_PlayData.m_nPartScore = 2000;
    g_PlayData.m_nLives = 2;
    Add(MESSAGE_TEXT, "stays", MESSAGE_AT_SCREEN_CENTRE, MESSAGE_UNTIL_END, 0, 0);
    scene.AddStageTotals();
    EXPECT_EQ(s_nDrawnIcons, 30);
    ASSERT_EQ(scene.m_lMessages.Count(), 2);
    EXPECT_EQ(scene.m_lMessages.front().m_strText, "stays");
    EXPECT_EQ(scene.m_lMessages.back().m_nKind, MESSAGE_TIMER);
    g_EdSystem.m_b1UpOnClear = bSavedOn;
    g_EdSystem.m_n1UpScore = nSavedScore;
    g_PlayData = savedData;
    g_EndPlayHooks = savedHooks;
}

}  // namespace
