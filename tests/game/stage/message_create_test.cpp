// Making a message: the size of its window in a cell font and a proportional one (the native
// stand-in font), and what each kind gets (surface with its text, picture size, zoom).
#include "game/media/null/null_media.h"
#include "game/media/surface_ops.h"
#include "game/play/chara_stock.h"
#include "game/play/play_data.h"
#include "game/stage/presentation/message.h"
#include "game/stage/presentation/message_font.h"
#include "game/stage/presentation/picture.h"
#include "game/stage/scene/stage_scene.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class MessageCreate : public ::testing::Test {
protected:
    MessageCreate() : m_savedVars(g_PlayData.m_vVar)
    {
        g_lpStageScene = &scene;
        g_PlayData.m_vVar.assign(256, 0);
        SetNullMessageFont(16, 16);
        DDNullSetScreenMode(0, 32);
        ClearMessageRenderCalls();
    }
    ~MessageCreate() override
    {
        scene.ClearMessages();
        g_PlayData.m_vVar = m_savedVars;
        SetNullMessageFont(16, 16);
        DDNullSetScreenMode(1, 32);
        ClearMessageRenderCalls();
    }
    cMessage& Add(int32_t nKind, const char* lpText, int32_t nDisplayMode = MESSAGE_FOR_FRAMES, int32_t bNoZoom = 0,
                  int32_t bSubstitute = 0)
    {
        scene.m_lMessages.emplace_back();
        scene.m_lMessages.back().Create(nKind, lpText, 0, 0, 0, 0, 0, 0, 0, 0, 0, nDisplayMode, 30, 0, 0, bNoZoom,
                                        bSubstitute);
        return scene.m_lMessages.back();
    }

    cStageScene scene;
    cVector<int32_t> m_savedVars;
};

// A window is its text's size plus a dot on each side: a cell font counts a double-byte character
// as one cell; a proportional font (native stand-in: 8 dots a byte) adds 20 dots for an empty
// line; with Direct3D a proportional text measures 0 x 0.
TEST_F(MessageCreate, WindowSizes)
{
    struct CASE {
        const char* lpWhat;
        int32_t nCellW;
        int32_t bDirect3D;
        const char* lpText;
        int32_t w, h;
    };
    const CASE cases[] = {
        {"cells", 16, 0, "abc", 50, 18},
        {"a double-byte character is one cell", 16, 0, "\x82\xa0\x82\xa2x", 50, 18},
        {"widest of two lines", 16, 1, "ab\nabcd", 66, 34},
        {"empty text", 16, 0, "", 2, 18},
        {"proportional", 0, 0, "abc", 26, 18},
        {"proportional, empty second line", 0, 0, "abc\n", 26, 38},
        {"proportional under Direct3D", 0, 1, "abc\n", 2, 2},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        SetNullMessageFont(c.nCellW, 16);
        DDNullSetScreenMode(c.bDirect3D, 32);
        const cMessage& m = Add(MESSAGE_TEXT, c.lpText);
        EXPECT_EQ(m.m_nWidth, c.w);
        EXPECT_EQ(m.m_nHeight, c.h);
        ASSERT_NE(m.m_lpSurface, nullptr);
        EXPECT_EQ(m.m_lpSurface->nWidth, c.w);
        EXPECT_EQ(m.m_lpSurface->nHeight, c.h);
    }
}

// What each kind gets: a text window its own surface with the text drawn into it, and the zoom
// when it waits for a key (unless asked not to); icons 16 x 16 and timers nothing.
TEST_F(MessageCreate, KindsAndZoom)
{
    g_PlayData.m_vVar[4] = 12;
    const int32_t nSurfacesBefore = DDNullLiveSurfaces();
    cMessage& text = Add(MESSAGE_TEXT, "v=#C4.", MESSAGE_UNTIL_KEY, 0, 1);
    EXPECT_EQ(text.m_strText, "v=12");
    EXPECT_EQ(text.m_bZoomIn, 1);
    EXPECT_EQ(text.m_dZoomStep, 0);
    ASSERT_EQ(g_lMessageSurfaces.size(), 1u);
    EXPECT_EQ(text.m_lpSurface, &g_lMessageSurfaces.back());
    EXPECT_EQ(text.m_lpSurfaceCompanion, &g_lMessageRows.back());
    ASSERT_EQ(MessageRenderCalls().size(), 1u);
    EXPECT_EQ(MessageRenderCalls()[0].lpSurface, text.m_lpSurface);
    EXPECT_EQ(MessageRenderCalls()[0].text, "v=12");

    EXPECT_EQ(Add(MESSAGE_TEXT, "#C4.", MESSAGE_UNTIL_KEY, 1, 0).m_strText, "#C4.") << "no substitution asked";
    EXPECT_EQ(scene.m_lMessages.back().m_bZoomIn, 0) << "no zoom asked";
    EXPECT_EQ(Add(MESSAGE_TEXT, "a", MESSAGE_UNTIL_END).m_bZoomIn, 0);
    EXPECT_EQ(Add(MESSAGE_TEXT, nullptr, MESSAGE_FOR_FRAMES).m_strText, "");

    const cMessage& icon = Add(MESSAGE_ICON, "ignored");
    EXPECT_EQ(icon.m_nWidth, 16);
    EXPECT_EQ(icon.m_nHeight, 16);
    EXPECT_EQ(icon.m_lpSurface, nullptr);
    EXPECT_EQ(Add(MESSAGE_EXTRA_LIFE, nullptr).m_nWidth, 16);
    const cMessage& timer = Add(MESSAGE_TIMER, nullptr);
    EXPECT_EQ(timer.m_nWidth, 0);
    EXPECT_EQ(timer.m_nHeight, 0);
    EXPECT_EQ(timer.m_nFramesLeft, 30);
    EXPECT_EQ(g_lMessageSurfaces.size(), 4u) << "only text windows have surfaces";

    scene.ClearMessages();
    EXPECT_TRUE(g_lMessageSurfaces.empty());
    EXPECT_TRUE(g_lMessageRows.empty());
    EXPECT_EQ(DDNullLiveSurfaces(), nSurfacesBefore);
}

// A stage scene that ends (the Game leaves the stage, or closes during a message) releases its
// message windows' and its pictures' surfaces.
TEST_F(MessageCreate, TheSurfacesGoWithTheScene)
{
    const int32_t nSurfacesBefore = DDNullLiveSurfaces();
    {
        cStageScene other;
        g_lpStageScene = &other;
        other.m_lMessages.emplace_back();
        other.m_lMessages.back().Create(MESSAGE_TEXT, "abc", 0, 0, 0, 0, 0, 0, 0, 0, 0, MESSAGE_UNTIL_KEY, 0, 0, 0,
                                        0, 0);
        other.m_lPictures.emplace_back();
        ASSERT_TRUE(DDAddSurface(g_vPictureSurfaces, g_vPictureRows, 8, 8, 1, DDMEM_SYSTEM));
        EXPECT_GT(DDNullLiveSurfaces(), nSurfacesBefore);
    }
    g_lpStageScene = &scene;
    EXPECT_TRUE(g_lMessageSurfaces.empty());
    EXPECT_TRUE(g_vPictureSurfaces.empty());
    EXPECT_TRUE(g_vPictureRows.empty());
    EXPECT_EQ(DDNullLiveSurfaces(), nSurfacesBefore);
}

}  // namespace
