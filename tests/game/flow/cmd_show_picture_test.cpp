// Pictures: their own surface, size and place, the pause they hold the game in by display mode and
// the removal of exactly their own entry and surface afterwards, the clearing command, bad indexes
// and a bitmap that cannot be loaded (on the null drawing backend).
#include "game/media/null/null_media.h"
#include "game/media/surface_ops.h"
#include "game/play/std_bitmaps.h"
#include "tests/game/flow/cmd_show_effect_fixture.h"
#include "tests/support/bmp_build.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class CmdShowPicture : public CmdShowEffect {
protected:
    CmdShowPicture() { DDNullInit(g_StdBitmapTable, STD_SURFACE_COUNT); }
    ~CmdShowPicture() override
    {
        scene.ClearPictures();
        DDNullUnInit();
    }

    // Picture 1 of the database: a 40 x 20 bitmap in the test's folder (or a missing file).
    void AddPicture(bool bFileExists = true)
    {
        BMPBUILD b;
        b.nWidth = 40;
        b.nHeight = 20;
        const std::string path = m_dir.Path() + "/picture.bmp";
        if (bFileExists) WriteFileBytes(path, BuildBmp(b));
        g_EdDatabase.m_vPicture.assign(2, cEdPicture());
        g_EdDatabase.m_vPicture[1].m_strPath = bFileExists ? path : m_dir.Path() + "/missing.bmp";
    }
    static cEdCommand Picture(int32_t nPicture, int32_t nMode, int32_t bPause, int32_t nScale = 100)
    {
        return Show(CMD_PICTURE, {nPicture, 0, 0, 0, 0, 0, 1, nScale, nMode, 4, bPause});
    }

    cTempDir m_dir;
};

// A picture gets its own surface of the bitmap, its scaled size and its frames; it stays while
// it does not pause the game.
TEST_F(CmdShowPicture, PictureLoadsItsSurfaceAndShows)
{
    AddPicture();
    RunBy(1, Picture(1, PICTURE_TIMED, 0, 50));
    ASSERT_EQ(scene.m_lPictures.Count(), 1);
    ASSERT_EQ(g_vPictureSurfaces.Count(), 1);
    EXPECT_EQ(g_vPictureSurfaces[0].nWidth, 40);
    const cPicture& p = scene.m_lPictures.front();
    EXPECT_EQ(p.m_nPicture, 1);
    EXPECT_EQ(p.m_nWidth, 20);
    EXPECT_EQ(p.m_nHeight, 10);
    EXPECT_DOUBLE_EQ(p.m_dX, 100 + 320 - 10);
    EXPECT_DOUBLE_EQ(p.m_dY, 50 + 240 - 5);
    EXPECT_EQ(p.m_bInFront, 1);
    EXPECT_EQ(p.m_bStretched, 1);
    EXPECT_EQ(p.m_nDisplayMode, PICTURE_TIMED);
    EXPECT_EQ(p.m_nFramesLeft, 24);
    EXPECT_EQ(p.m_bPauses, 0);
    EXPECT_TRUE(pauses.empty());
}

// 一時停止 by display mode: until a key {3, key, 0}, for a time {3, no key, 24 frames}; until the
// stage ends it shows as without 一時停止 (no pause on a stale wait record). After the pause only
// that picture and its surface leave; an earlier picture keeps its surface.
TEST_F(CmdShowPicture, PausingPictureByDisplayMode)
{
    AddPicture();
    const struct {
        int32_t nMode;
        bool bPauses;
        int32_t bKey, nFrames;
    } cases[] = {{PICTURE_UNTIL_KEY, true, 1, 0}, {PICTURE_TIMED, true, 0, 24}, {PICTURE_UNTIL_END, false, 0, 0}};
    for (const auto& t : cases) {
        SCOPED_TRACE(t.nMode);
        scene.ClearPictures();
        pauses.clear();
        RunInFlow(Chara(), Picture(1, PICTURE_UNTIL_END, 0));
        scene.m_Wait.Set(WAIT_GAME, 0, 999, 0);
        cEdCommand cmd = Picture(1, t.nMode, 1);
        RunInFlow(Chara(), cmd);
        if (!t.bPauses) {
            EXPECT_TRUE(pauses.empty());
            EXPECT_EQ(scene.m_lPictures.Count(), 2);
            EXPECT_EQ(scene.m_lPictures.back().m_bPauses, 0);
            EXPECT_EQ(scene.m_Wait.m_nFrames, 999);
            continue;
        }
        ASSERT_EQ(pauses.size(), 1u);
        EXPECT_EQ(pauses[0].wait.m_nKind, WAIT_PICTURE);
        EXPECT_EQ(pauses[0].wait.m_bKeyMode, t.bKey);
        EXPECT_EQ(pauses[0].wait.m_nFrames, t.nFrames);
        EXPECT_EQ(pauses[0].wait.m_nDelay, 0);
        EXPECT_EQ(pauses[0].nPictures, 2);
        ASSERT_EQ(scene.m_lPictures.Count(), 1);
        EXPECT_EQ(scene.m_lPictures.front().m_nDisplayMode, PICTURE_UNTIL_END);
        EXPECT_EQ(g_vPictureSurfaces.Count(), 1);
        EXPECT_EQ(g_vPictureRows.Count(), 1);
    }
}

// Picture 0 removes every picture with its surface; a picture outside the database adds nothing; a
// bitmap that cannot be loaded shows the box, asks the Game to close and adds nothing.
TEST_F(CmdShowPicture, PictureClearBadIndexAndMissingFile)
{
    AddPicture();
    for (int32_t i = 0; i < 2; i++) RunBy(0, Picture(1, PICTURE_UNTIL_END, 0));
    ASSERT_EQ(g_vPictureSurfaces.Count(), 2);
    const int32_t nLive = DDNullLiveSurfaces();
    for (int32_t nBad : {-1, 2}) RunBy(1, Picture(nBad, PICTURE_UNTIL_KEY, 1));
    EXPECT_EQ(scene.m_lPictures.Count(), 2);
    EXPECT_TRUE(pauses.empty());
    RunBy(1, Picture(0, 0, 0));
    EXPECT_TRUE(scene.m_lPictures.empty());
    EXPECT_TRUE(g_vPictureSurfaces.empty());
    EXPECT_EQ(DDNullLiveSurfaces(), nLive - 2);

    cHookRecorder hooks;
    AddPicture(false);
    RunBy(0, Picture(1, PICTURE_UNTIL_KEY, 1));
    EXPECT_TRUE(scene.m_lPictures.empty());
    EXPECT_TRUE(g_vPictureSurfaces.empty());
    EXPECT_TRUE(g_vPictureRows.empty());
    EXPECT_TRUE(pauses.empty());
    ASSERT_EQ(hooks.boxes.size(), 1u);
    EXPECT_NE(hooks.boxes[0].text.find("missing.bmp 読み込み失敗！"), std::string::npos);
    EXPECT_EQ(hooks.closes.size(), 1u);
}

}  // namespace
