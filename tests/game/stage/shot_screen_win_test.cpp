// Shots drawn by the real screen layer under Wine, in both back ends, read back by pixels: a shot
// sheet of our own whose every 16-dot tile has colours of its own is loaded into the standard
// surfaces as the Game loads "bmp\Shot.bmp" (the second pair from a recoloured copy, so that the
// pair drawn from shows), and the drawn pictures are compared with the tiles, with the 32-dot cell
// sheets built from them, stretched, and in the stage frame among the characters. Each back end
// opens its screen once, in a window that is never shown, for all of its tests.
#include "base/platform.h"
#include "game/media/blit.h"
#include "game/media/fill.h"
#include "game/media/lock.h"
#include "game/media/screen.h"
#include "game/media/screen_query.h"
#include "game/media/surface_ops.h"
#include "game/play/std_bitmaps.h"
#include "game/stage/draw/sprite.h"
#include "game/stage/draw/stage_graphics.h"
#include "game/stage/scene/stage_scene.h"
#include "game/stage/shot/shot.h"
#include "game/stage/start/play_stage.h"
#include "tests/game/media/screen/bmp_files.h"
#include "tests/game/stage/hidden_screen.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace {

const int kW = 640, kH = 480;
const uint32_t kGrey = 0x404040;
const TESTRGB kMark = {0xC0, 0x20, 0xC0};

uint32_t Rgb(TESTRGB c) { return uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | c.b; }

// The shot sheets: tile (k, r) of 8 x 30 has one colour on its left half and another on its right
// (blue 60 and 200; the recoloured copy 100 and 240), and its top-left dot is black, the
// transparent colour.
TESTRGB TileColor(int x, int y, int nCopy)
{
    const int k = x / 16, r = y / 16, lx = x % 16, ly = y % 16;
    if (lx == 0 && ly == 0) return {0, 0, 0};
    const uint8_t b = static_cast<uint8_t>((lx < 8 ? 60 : 200) + 40 * nCopy);
    return {static_cast<uint8_t>(20 + 28 * k), static_cast<uint8_t>(20 + 7 * r), b};
}

// The dot (lx, ly) of graphic g, cell c as a shot facing nFacing shows it (the mirrored sheet turns
// each 16-dot tile over), from the sheet copy nCopy; the background where it is transparent.
uint32_t Expected(int g, int c, int nFacing, int lx, int ly, int nCopy, uint32_t dwBack)
{
    const int x = (g / 30 * 2 + c) * 16 + (nFacing ? 15 - lx : lx);
    const int y = g % 30 * 16 + ly;
    const uint32_t v = Rgb(TileColor(x, y, nCopy));
    return v == 0 ? dwBack : v;
}

// The two-cell animation of a shot, 8 ticks a cell.
cAnimationList ShotAnimation()
{
    cAnimationList list(1);
    list[0] = {{0, 8, 0}, {1, 8, 0}, {ANIM_CODE_RESTART, 0, 0}};
    return list;
}

// BACKEND: 1 Direct3D, 0 DirectDraw at 32 bits in a window.
template <class BACKEND>
class ShotScreen : public ::testing::Test {
protected:
    static constexpr int kDirect3D = BACKEND::value;

    static void SetUpTestSuite()
    {
        s_lpHooks.reset(new cHookRecorder());
        s_lpDir.reset(new cTempDir());
        GetCurrentDirectoryA(sizeof(s_szOldDir), s_szOldDir);
        SetCurrentDirectoryA(s_lpDir->Path().c_str());
        CreateDirectoryA("bmp", nullptr);
        WriteBmp24("bmp\\Shot.bmp", 128, 480, [](int x, int y) { return TileColor(x, y, 0); });
        WriteBmp24("bmp\\Shot2.bmp", 128, 480, [](int x, int y) { return TileColor(x, y, 1); });
        WriteBmp24("bmp\\Mark.bmp", 32, 480, [](int, int) { return kMark; });
        s_Screen.Open("TsShotScreenTest", kDirect3D);
    }
    static void TearDownTestSuite()
    {
        s_Screen.Close();
        EXPECT_TRUE(s_lpHooks->boxes.empty()) << s_lpHooks->boxes[0].text;
        SetCurrentDirectoryA(s_szOldDir);
        s_lpDir.reset();
        s_lpHooks.reset();
    }
    void SetUp() override
    {
        ASSERT_TRUE(s_Screen.IsOpen());
        ASSERT_EQ(DDIsDirect3D(), kDirect3D);
        // The second pair from the recoloured copy of the sheet.
        for (int n = 0; n < 2; n++) {
            m_savedRows[n] = g_StdBitmapTable[STD_SHOT_SECOND + n];
            std::strcpy(g_StdBitmapTable[STD_SHOT_SECOND + n].szFileName, "bmp\\Shot2.bmp");
        }
        m_savedStage = g_PlayStage;
        ASSERT_TRUE(DDLoadSurfaces(g_StdSurfaces, kRows, kRowCount));
        if (kDirect3D) LinkSharedSurfaces();
        m_lpScene.reset(new cStageScene());
        g_lpStageScene = m_lpScene.get();
        m_lpScene->BuildShotCellSheets();
    }
    void TearDown() override
    {
        DDSetRenderTargetMode(0);
        m_lpScene.reset();
        g_lpStageScene = nullptr;
        for (int n : kRows) DDReleaseSurface(&g_StdSurfaces[n]);
        for (int n = 0; n < 2; n++) g_StdBitmapTable[STD_SHOT_SECOND + n] = m_savedRows[n];
        g_PlayStage = m_savedStage;
    }

    void Fill(uint32_t dwRgb)
    {
        ASSERT_EQ(DDFillSurface_UnPal(&BackBuffer, 0, 0, kW, kH, dwRgb | (kDirect3D ? 0xFF000000u : 0u)), DD_OK);
    }
    // A shot of graphic g showing cell c, its picture's top-left at (x, y) of the screen.
    static cShot Shot(int g, int c, int nFacing, int nScale, int x, int y)
    {
        cShot shot;
        shot.m_bIsShot = 1;
        shot.m_Params.m_nGraphic = static_cast<int16_t>(g);
        shot.m_Params.m_nScale = static_cast<int8_t>(nScale);
        shot.m_nGraphicCell = g;
        shot.m_nFacing = nFacing;
        shot.m_Anim.SetAnimations(ShotAnimation());
        shot.m_Anim.m_nFrame = c;
        shot.m_nBaseDrawWidth = shot.m_nBaseDrawHeight = 16;
        shot.m_nDrawWidth = shot.m_nDrawHeight = 16 * nScale;
        shot.m_nWidth = shot.m_nHeight = 16 * nScale;
        shot.m_dX = x;
        shot.m_dY = y;
        shot.m_dRight = x + shot.m_nWidth - 1;
        shot.m_dBottom = y + shot.m_nHeight - 1;
        shot.m_nScreenLeft = x;
        shot.m_nScreenTop = y;
        return shot;
    }
    static uint32_t At(const std::vector<uint32_t>& v, int x, int y) { return v[static_cast<size_t>(y) * kW + x]; }

    // The rows this test loads: both shot pairs, the cell sheets and the mark sheet.
    static constexpr int kRowCount = 7;
    static constexpr int kRows[kRowCount] = {STD_SHOT,           STD_SHOT + 1,           STD_SHOT_SECOND,
                                             STD_SHOT_SECOND + 1, STD_SHOT_CELL_SHEET,   STD_SHOT_CELL_SHEET + 1,
                                             STD_MARKS};

    std::unique_ptr<cStageScene> m_lpScene;
    BMPLOADDATA m_savedRows[2] = {};
    cEdStage m_savedStage;

    static cHiddenScreen s_Screen;
    static char s_szOldDir[MAX_PATH];
    static std::unique_ptr<cHookRecorder> s_lpHooks;
    static std::unique_ptr<cTempDir> s_lpDir;
};
template <class BACKEND>
cHiddenScreen ShotScreen<BACKEND>::s_Screen;
template <class BACKEND>
char ShotScreen<BACKEND>::s_szOldDir[MAX_PATH] = {};
template <class BACKEND>
std::unique_ptr<cHookRecorder> ShotScreen<BACKEND>::s_lpHooks;
template <class BACKEND>
std::unique_ptr<cTempDir> ShotScreen<BACKEND>::s_lpDir;

TYPED_TEST_SUITE(ShotScreen, SCREENBACKENDS, ScreenBackendNames);

// Graphic g, cell c shows the tile at ((g div 30) x 32 + 16 c, (g mod 30) x 16) of the sheet,
// turned over facing right, its transparent dot letting the background through; and it is the
// very picture that the 32-dot cell sheet of that facing holds for graphic g (drawn beside it from
// where LocateSprite finds it, the animation column 32 dots on, 8 dots into the cell).
TYPED_TEST(ShotScreen, AShotShowsItsTileAndTheCellSheetsPicture)
{
    struct CASE {
        int g, c, nFacing;
    } cases[] = {{0, 0, 0}, {29, 1, 0}, {47, 1, 0}, {47, 0, 1}, {75, 1, 1}, {119, 1, 0}, {90, 0, 1}};
    for (const CASE& k : cases) {
        SCOPED_TRACE(testing::Message() << "graphic " << k.g << " cell " << k.c << " facing " << k.nFacing);
        this->Fill(kGrey);
        cShot shot = this->Shot(k.g, k.c, k.nFacing, 1, 100, 120);
        shot.Draw(&BackBuffer, 1);
        SPRITESOURCE src{};
        ASSERT_TRUE(LocateSprite(src, SPRITE_DRAW_OBJECT, SPRITE_SHOT, k.g, 0, &shot, 0));
        ASSERT_EQ(DDBltFast(&BackBuffer, 300 - 8, 120 - 8, 32, 32, src.lpSurface, src.nSrcX + 32 * k.c, src.nSrcY, 1),
                  DD_OK);
        const std::vector<uint32_t> v = ShownPixels();
        ASSERT_EQ(v.size(), static_cast<size_t>(kW * kH));
        int nWrong = 0, nUnlikeSheet = 0;
        for (int ly = 0; ly < 16; ly++)
            for (int lx = 0; lx < 16; lx++) {
                const uint32_t dwGot = this->At(v, 100 + lx, 120 + ly);
                nWrong += dwGot != Expected(k.g, k.c, k.nFacing, lx, ly, 0, kGrey);
                nUnlikeSheet += dwGot != this->At(v, 300 + lx, 120 + ly);
            }
        EXPECT_EQ(nWrong, 0) << "first dots " << std::hex << this->At(v, 101, 120) << " " << this->At(v, 108, 121);
        EXPECT_EQ(nUnlikeSheet, 0);
        EXPECT_EQ(this->At(v, 116, 125), kGrey) << "nothing right of the picture";
        EXPECT_EQ(this->At(v, 105, 136), kGrey) << "nor below it";
        EXPECT_EQ(this->At(v, 292, 112), kGrey) << "the cell sheet's border is transparent";
    }
}

// Above scale 1 the 16 x 16 tile is stretched to the drawn size: each dot becomes s x s. Direct3D
// draws from the first pair; DirectDraw stretches from the second pair whenever it has one.
TYPED_TEST(ShotScreen, ALargerShotIsStretchedFromItsSheet)
{
    const int nCopy = TestFixture::kDirect3D ? 0 : 1;
    for (int nFacing : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "facing " << nFacing);
        this->Fill(kGrey);
        cShot shot = this->Shot(47, 1, nFacing, 2, 200, 100);
        shot.Draw(&BackBuffer, 1);
        const std::vector<uint32_t> v = ShownPixels();
        ASSERT_EQ(v.size(), static_cast<size_t>(kW * kH));
        int nWrong = 0;
        for (int y = 0; y < 32; y++)
            for (int x = 0; x < 32; x++)
                nWrong += this->At(v, 200 + x, 100 + y) != Expected(47, 1, nFacing, x / 2, y / 2, nCopy, kGrey);
        EXPECT_EQ(nWrong, 0) << "first dots " << std::hex << this->At(v, 202, 100) << " " << this->At(v, 217, 102);
        EXPECT_EQ(this->At(v, 232, 110), kGrey);
        EXPECT_EQ(this->At(v, 210, 132), kGrey);
    }
}

// DirectDraw draws an unscaled shot from the second pair when the first sheet has no surface;
// Direct3D always from the first pair, whose texture the second pair only shares.
TYPED_TEST(ShotScreen, DirectDrawFallsBackOnTheSecondPair)
{
    if (!TestFixture::kDirect3D) {
        DDReleaseSurface(&g_StdSurfaces[STD_SHOT]);
        DDReleaseSurface(&g_StdSurfaces[STD_SHOT + 1]);
    }
    const int nCopy = TestFixture::kDirect3D ? 0 : 1;
    for (int nFacing : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "facing " << nFacing);
        this->Fill(kGrey);
        cShot shot = this->Shot(61, 0, nFacing, 1, 40, 300);
        shot.Draw(&BackBuffer, 1);
        const std::vector<uint32_t> v = ShownPixels();
        ASSERT_EQ(v.size(), static_cast<size_t>(kW * kH));
        int nWrong = 0;
        for (int y = 0; y < 16; y++)
            for (int x = 0; x < 16; x++) nWrong += this->At(v, 40 + x, 300 + y) != Expected(61, 0, nFacing, x, y, nCopy, kGrey);
        EXPECT_EQ(nWrong, 0);
    }
}

// In the stage frame without the Z setting the shots come after the characters: a shot over a
// character's mark covers it. With the setting, a character of a higher layer covers the shot.
TYPED_TEST(ShotScreen, ShotsCoverTheCharactersUnlessALayerSaysOtherwise)
{
    g_PlayStage.m_vBack.clear();
    g_PlayStage.m_bStatusWindow = 0;
    cStageScene& scene = *this->m_lpScene;
    scene.m_bTimeLimitOff = 1;
    scene.m_nState = STAGE_PLAY;
    cChara& chara = scene.m_lCharas.emplace_back();
    chara.m_nId = 1;
    chara.m_nKind = 1;
    chara.m_Entry.m_nGraphicKind = 99;  // no picture of its own: only its mark shows
    chara.m_Entry.m_nMarkShow = 1;
    chara.m_Entry.m_nMark = 0;
    chara.m_Entry.m_nZ = 1;
    chara.m_nDrawWidth = chara.m_nDrawHeight = 32;
    chara.m_dX = 100;
    chara.m_dY = 100;
    chara.m_bOnScreen = 1;
    cShot shot = this->Shot(47, 0, 0, 1, 108, 108);
    shot.m_Params.m_nZ = 0;
    AddShot(shot);
    struct CASE {
        int32_t bUseZ;
        bool bShotOnTop;
    } cases[] = {{0, true}, {1, false}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "Z setting " << c.bUseZ);
        g_PlayStage.m_bUseZ = c.bUseZ;
        scene.Draw(1, 1, 0, 0);
        const std::vector<uint32_t> v = ShownPixels();
        ASSERT_EQ(v.size(), static_cast<size_t>(kW * kH));
        int nShot = 0, nMark = 0;
        for (int y = 0; y < 16; y++)
            for (int x = 0; x < 16; x++) {
                const uint32_t dwGot = this->At(v, 108 + x, 108 + y);
                nShot += dwGot == Expected(47, 0, 0, x, y, 0, Rgb(kMark));
                nMark += dwGot == Rgb(kMark);
            }
        if (c.bShotOnTop) {
            EXPECT_EQ(nShot, 256);
            EXPECT_EQ(nMark, 1) << "only through the transparent dot";
        } else {
            EXPECT_EQ(nMark, 256);
        }
        EXPECT_EQ(this->At(v, 102, 102), Rgb(kMark)) << "the mark around the shot";
        EXPECT_EQ(this->At(v, 130, 130), Rgb(kMark));
    }
    scene.m_vShotGroups.assign(STAGE_GROUPS, cList<cShot*>());
    scene.m_lShots.clear();
    scene.m_lCharas.clear();
}

}  // namespace
