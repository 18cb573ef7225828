// Drawing shots and swords, read back from the null backend's record of draws: the tile of a
// graphic and animation cell on the shot sheet (and, replayed as pixels, the same picture as the
// 32-dot cell sheet holds), the sheet of each facing and back end, stretching, the animation in
// drawn and frozen frames, the sword's surface and frame, what draws nothing, and the shots' place
// among the objects of a stage frame.
#include "game/media/blit.h"
#include "game/media/null/null_media.h"
#include "game/media/pixels/pixel_blits.h"
#include "game/media/surface_ops.h"
#include "game/play/start_flags.h"
#include "game/play/std_bitmaps.h"
#include "game/stage/draw/sprite.h"
#include "game/stage/draw/stage_graphics.h"
#include "game/stage/player/player.h"
#include "game/stage/shot/shot.h"
#include "model/database/database.h"
#include "tests/game/media/pixels/pixel_surface.h"
#include "tests/game/stage/back_buffer_blits.h"
#include "tests/game/stage/geometry_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

BLIT Fast(int32_t x, int32_t y, int32_t w, int32_t h, const DDSURFACEDATA* lpSrc, int32_t sx, int32_t sy)
{
    return {"DDBltFast", x, y, w, h, lpSrc, sx, sy, w, h, 1};
}
BLIT Stretch(int32_t x, int32_t y, int32_t w, int32_t h, const DDSURFACEDATA* lpSrc, int32_t sx, int32_t sy,
             int32_t sw, int32_t sh)
{
    return {"DDBlt", x, y, w, h, lpSrc, sx, sy, sw, sh, 1};
}

// The two-cell animation of a shot: cell 0, then cell 1, 8 ticks each, over and over.
cAnimationList ShotAnimation()
{
    cAnimationList list(1);
    list[0] = {{0, 8, 0}, {1, 8, 0}, {ANIM_CODE_RESTART, 0, 0}};
    return list;
}

class ShotDraw : public GeometryFixture {
protected:
    ShotDraw() : m_vSavedSwords(g_EdDatabase.m_vSwordType)
    {
        DDNullInit(g_StdBitmapTable, STD_SURFACE_COUNT);
        DDNullSetScreenMode(1, 32);
        // Both shot sheet pairs and the cell sheets, as the stage's surfaces load them.
        for (int32_t n : {20, 21, 38, 39})
            EXPECT_TRUE(DDCreateSurface(Std(n), 128, 480, 1, DDMEM_VIDEO, 0, 0));
        for (int32_t n : {63, 64})
            EXPECT_TRUE(DDCreateSurface(Std(n), 256, 960, 1, DDMEM_SYSTEM, 0, 0));
    }
    ~ShotDraw() override
    {
        g_vSwordSurfaces.clear();
        g_EdDatabase.m_vSwordType = m_vSavedSwords;
        for (DDSURFACEDATA& sd : g_StdSurfaces) {
            DDReleaseSurface(&sd);
            sd = DDSURFACEDATA{};
        }
        DDNullSetScreenMode(1, 32);
        DDNullUnInit();
    }

    // A shot of graphic g at a scale whose picture's top-left is at (x, y) of the screen (the view
    // shows the stage's top-left, at map dot 320, 320). Its animation shows cell nCell.
    static cShot Shot(int16_t g, int32_t nFacing, int8_t nScale = 1, int32_t x = 100, int32_t y = 60, int32_t nCell = 0)
    {
        cShot shot;
        shot.m_bIsShot = 1;
        shot.m_Params.m_nGraphic = g;
        shot.m_Params.m_nScale = nScale;
        shot.m_nGraphicCell = g;
        shot.m_nFacing = nFacing;
        shot.m_Anim.SetAnimations(ShotAnimation());
        shot.m_Anim.m_nFrame = nCell;
        shot.m_nBaseDrawWidth = shot.m_nBaseDrawHeight = 16;
        shot.m_nDrawWidth = shot.m_nDrawHeight = 16 * nScale;
        shot.m_nWidth = shot.m_nHeight = 16 * nScale;
        shot.m_dX = 320 + x;
        shot.m_dY = 320 + y;
        shot.m_dRight = shot.m_dX + shot.m_nWidth - 1;
        shot.m_dBottom = shot.m_dY + shot.m_nHeight - 1;
        shot.CalcScreenRect();
        return shot;
    }

    // The blits of one Draw.
    static std::vector<BLIT> Draw(cShot& shot, int32_t bPaused = 0)
    {
        DDNullClearCalls();
        shot.Draw(&BackBuffer, bPaused);
        return BackBufferBlits();
    }
    // The animation cell a drawn shot showed (the column within its graphic), -1 when none.
    static int32_t DrawnCell(cShot& shot, int32_t bPaused = 0)
    {
        const std::vector<BLIT> blits = Draw(shot, bPaused);
        if (blits.empty()) return -1;
        return blits[0].sx % 32 / 16;
    }

private:
    cVector<cEdSwordType> m_vSavedSwords;
};

// ---- shots ----

// Graphic g, animation cell c: the 16 x 16 tile at ((g div 30) x 32 + 16 c, (g mod 30) x 16),
// from sheet 20 facing left and from its mirrored copy 21 facing right, at the screen rectangle.
TEST_F(ShotDraw, AGraphicAndCellPickTheirTileOnTheSheetOfTheFacing)
{
    struct CASE {
        int16_t g;
        int32_t nCell, nFacing;
        int32_t nSheet, sx, sy;
    } cases[] = {
        {0, 0, 0, 20, 0, 0},       {0, 1, 0, 20, 16, 0},     {1, 0, 0, 20, 0, 16},
        {29, 1, 0, 20, 16, 464},   {30, 0, 0, 20, 32, 0},    {47, 1, 0, 20, 48, 272},
        {75, 0, 1, 21, 64, 240},   {90, 1, 1, 21, 112, 0},   {119, 1, 1, 21, 112, 464},
        {119, 0, 0, 20, 96, 464},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "graphic " << c.g << " cell " << c.nCell << " facing " << c.nFacing);
        cShot shot = Shot(c.g, c.nFacing, 1, 100, 60, c.nCell);
        EXPECT_EQ(Draw(shot, 1), (std::vector<BLIT>{Fast(100, 60, 16, 16, Std(c.nSheet), c.sx, c.sy)}));
    }
}

// Replayed as pixels: every graphic and cell of either facing shows exactly the picture that the
// 32-dot cell sheet of that facing holds for the graphic (where LocateSprite finds it, 8 dots into
// the cell of the animation column), and that sheet is built from the shot sheet itself.
TEST_F(ShotDraw, EveryPictureIsTheOneTheCellSheetHolds)
{
    std::map<const DDSURFACEDATA*, std::unique_ptr<cTestSurface>> surfaces;
    auto Of = [&](const DDSURFACEDATA* lpSD) -> cTestSurface& {
        auto it = surfaces.find(lpSD);
        if (it == surfaces.end()) {
            it = surfaces.emplace(lpSD, std::make_unique<cTestSurface>(lpSD->nWidth, lpSD->nHeight, 32)).first;
            it->second->Fill(0xEEEEEEu);
        }
        return *it->second;
    };
    auto Play = [&] {
        for (const DDNULLCALL& c : DDNullCalls()) {
            if (c.function == "DDFillSurface") {
                Of(c.lpDest).FillWith([&](int x, int y) {
                    return x >= c.x && x < c.x + c.w && y >= c.y && y < c.y + c.h ? c.dwValue : Of(c.lpDest).Get(x, y);
                });
            } else {
                ASSERT_EQ(c.function, "DDBltFast");
                BltFastPixels(Of(c.lpDest).View(), c.x, c.y, c.w, c.h, Of(c.lpSrc).View(), c.sx, c.sy, c.nFlags);
            }
        }
        DDNullClearCalls();
    };
    // Every dot of both shot sheets differs from every other (never 0, the transparent value).
    Of(Std(STD_SHOT)).FillWith([](int x, int y) { return 1u + x + 128u * y; });
    Of(Std(STD_SHOT + 1)).FillWith([](int x, int y) { return 0x100000u + x + 128u * y; });
    DDNullClearCalls();
    scene.BuildShotCellSheets();
    Play();

    for (int32_t nFacing : {0, 1}) {
        const cTestSurface& cells = Of(Std(STD_SHOT_CELL_SHEET + nFacing));
        for (int16_t g = 0; g <= SHOT_GRAPHIC_MAX; g++) {
            for (int32_t nCell : {0, 1}) {
                cShot shot = Shot(g, nFacing, 1, 200, 100, nCell);
                SPRITESOURCE src{};
                ASSERT_TRUE(LocateSprite(src, SPRITE_DRAW_OBJECT, SPRITE_SHOT, g, 0, &shot, 0));
                ASSERT_EQ(src.lpSurface, Std(STD_SHOT_CELL_SHEET + nFacing));
                shot.Draw(&BackBuffer, 1);
                Play();
                const cTestSurface& screen = Of(&BackBuffer);
                int32_t nWrong = 0;
                for (int y = 0; y < 16; y++)
                    for (int x = 0; x < 16; x++)
                        nWrong += screen.Get(200 + x, 100 + y) != cells.Get(src.nSrcX + 32 * nCell + 8 + x, src.nSrcY + 8 + y);
                ASSERT_EQ(nWrong, 0) << "graphic " << g << " cell " << nCell << " facing " << nFacing;
                ASSERT_EQ(screen.Get(199, 100), 0xEEEEEEu) << "nothing beside the picture";
                ASSERT_EQ(screen.Get(216, 115), 0xEEEEEEu);
            }
        }
    }
}

// The sheet by back end, facing and scale: Direct3D always the first pair; DirectDraw the second
// pair unscaled when the first sheet has no surface, and stretched whenever the second one has.
// Above scale 1 the 16 x 16 tile is stretched to the drawn size.
TEST_F(ShotDraw, TheSheetByBackEndAndScale)
{
    struct CASE {
        const char* lpWhat;
        int32_t bDirect3D;
        int32_t bFirstPair, bSecondPair;  // the pairs have surfaces
        int32_t nFacing;
        int8_t nScale;
        BLIT want;
    } cases[] = {
        {"Direct3D", 1, 1, 1, 0, 1, Fast(100, 60, 16, 16, Std(20), 48, 272)},
        {"Direct3D, right", 1, 0, 0, 1, 1, Fast(100, 60, 16, 16, Std(21), 48, 272)},
        {"Direct3D, scale 2", 1, 1, 1, 1, 2, Stretch(100, 60, 32, 32, Std(21), 48, 272, 16, 16)},
        {"Direct3D, scale 3", 1, 1, 1, 0, 3, Stretch(100, 60, 48, 48, Std(20), 48, 272, 16, 16)},
        {"DirectDraw", 0, 1, 1, 0, 1, Fast(100, 60, 16, 16, Std(20), 48, 272)},
        {"DirectDraw, right", 0, 1, 0, 1, 1, Fast(100, 60, 16, 16, Std(21), 48, 272)},
        {"DirectDraw, first pair lost", 0, 0, 1, 0, 1, Fast(100, 60, 16, 16, Std(38), 48, 272)},
        {"DirectDraw, first pair lost, right", 0, 0, 1, 1, 1, Fast(100, 60, 16, 16, Std(39), 48, 272)},
        {"DirectDraw, scale 2", 0, 1, 1, 0, 2, Stretch(100, 60, 32, 32, Std(38), 48, 272, 16, 16)},
        {"DirectDraw, scale 2, right", 0, 1, 1, 1, 2, Stretch(100, 60, 32, 32, Std(39), 48, 272, 16, 16)},
        {"DirectDraw, scale 2, no second pair", 0, 1, 0, 1, 2, Stretch(100, 60, 32, 32, Std(21), 48, 272, 16, 16)},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        DDNullSetScreenMode(c.bDirect3D, 16);
        for (int32_t n = 0; n < 2; n++) {
            DDReleaseSurface(Std(STD_SHOT + n));
            DDReleaseSurface(Std(STD_SHOT_SECOND + n));
            if (c.bFirstPair) {
                ASSERT_TRUE(DDCreateSurface(Std(STD_SHOT + n), 128, 480, 1, DDMEM_VIDEO, 0, 0));
            }
            if (c.bSecondPair) {
                ASSERT_TRUE(DDCreateSurface(Std(STD_SHOT_SECOND + n), 128, 480, 1, DDMEM_SYSTEM, 0, 0));
            }
        }
        // Graphic 47, cell 1.
        cShot shot = Shot(47, c.nFacing, c.nScale, 100, 60, 1);
        EXPECT_EQ(Draw(shot, 1), (std::vector<BLIT>{c.want}));
    }
}

// Each drawn frame advances the animation one tick before the cell is read: cell 0 for the first
// 7 frames, then 8 frames of each cell in turn. A frozen frame shows the cell the shot holds and
// moves nothing on.
TEST_F(ShotDraw, TheAnimationAdvancesInDrawnFramesOnly)
{
    cShot shot = Shot(5, 0);
    std::vector<int32_t> changes;
    int32_t nLast = 0;
    for (int32_t nFrame = 1; nFrame <= 24; nFrame++) {
        const int32_t nCell = DrawnCell(shot);
        ASSERT_NE(nCell, -1) << nFrame;
        if (nCell != nLast) changes.push_back(nFrame);
        nLast = nCell;
    }
    EXPECT_EQ(changes, (std::vector<int32_t>{8, 16, 24}));
    // 24 frames: cell 1, shown for 7 more.
    for (int32_t i = 0; i < 30; i++) ASSERT_EQ(DrawnCell(shot, 1), 1) << "frozen frame " << i;
    for (int32_t i = 0; i < 7; i++) ASSERT_EQ(DrawnCell(shot), 1) << "frame " << 25 + i;
    EXPECT_EQ(DrawnCell(shot), 0) << "frame 32";
}

// A transparent shot draws nothing and its animation holds meanwhile; a graphic number beyond the
// sheet's 120 pictures (damaged data) draws nothing either.
TEST_F(ShotDraw, TransparentShotsAndNumbersBeyondTheSheetDrawNothing)
{
    for (int8_t nScale : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "scale " << int(nScale));
        cShot shot = Shot(3, 1, nScale);
        shot.m_Params.m_bTransparent = 1;
        for (int32_t i = 0; i < 20; i++) ASSERT_TRUE(Draw(shot).empty());
        shot.m_Params.m_bTransparent = 0;
        for (int32_t i = 1; i < 8; i++) ASSERT_EQ(DrawnCell(shot), 0) << "frame " << i << " once visible";
        EXPECT_EQ(DrawnCell(shot), 1);
    }
    for (int16_t g : {120, 149, -1, -30}) {
        cShot shot = Shot(g, 0);
        EXPECT_TRUE(Draw(shot).empty()) << "graphic " << g;
    }
}

// ---- swords ----

class SwordDraw : public ShotDraw {
protected:
    SwordDraw()
    {
        // Two sword types; type 1 shows two frames from different places of its bitmaps.
        g_EdDatabase.m_vSwordType.assign(2, cEdSwordType());
        cVector<cEdSwordPos>& frames = g_EdDatabase.m_vSwordType[1].m_vPos;
        frames.assign(2, cEdSwordPos());
        frames[0].m_nSrcX = 40;
        frames[0].m_nSrcY = 8;
        frames[0].m_nWidth = 48;
        frames[0].m_nHeight = 16;
        frames[1].m_nSrcX = 96;
        frames[1].m_nSrcY = 64;
        frames[1].m_nWidth = 20;
        frames[1].m_nHeight = 30;
        g_EdDatabase.m_vSwordType[0].m_vPos.assign(1, cEdSwordPos());
        g_vSwordSurfaces.assign(8, DDSURFACEDATA{});
    }
    // A sword of type 1 in a frame, drawn at (150, 90) at its scale: frame sizes times the scale.
    static cShot Sword(int32_t nFrame, int32_t nFacing, int8_t nScale)
    {
        const cEdSwordPos& pos = g_EdDatabase.m_vSwordType[1].m_vPos[nFrame];
        cShot sword;
        sword.m_bIsShot = 0;
        sword.m_Params.m_nMoveType = 1;
        sword.m_Params.m_nScale = nScale;
        sword.m_nSwordFrame = nFrame;
        sword.m_nFacing = nFacing;
        sword.m_Anim.SetAnimations(ShotAnimation());
        sword.m_nBaseDrawWidth = pos.m_nWidth;
        sword.m_nBaseDrawHeight = pos.m_nHeight;
        sword.m_nDrawWidth = pos.m_nWidth * nScale;
        sword.m_nDrawHeight = pos.m_nHeight * nScale;
        sword.m_nScreenLeft = 150;
        sword.m_nScreenTop = 90;
        return sword;
    }
};

// The surface of the sword type and facing (4 per type: left, right, then their stretch copies),
// from the frame's image position; above scale 1 stretched from the frame's size to the drawn size.
TEST_F(SwordDraw, TheSwordTypesSurfaceAtTheFramesImagePosition)
{
    DDSURFACEDATA* s = &g_vSwordSurfaces[0];
    struct CASE {
        int32_t nFrame, nFacing;
        int8_t nScale;
        BLIT want;
    } cases[] = {
        {0, 0, 1, Fast(150, 90, 48, 16, s + 4, 40, 8)},
        {0, 1, 1, Fast(150, 90, 48, 16, s + 5, 40, 8)},
        {1, 1, 1, Fast(150, 90, 20, 30, s + 5, 96, 64)},
        {1, 0, 2, Stretch(150, 90, 40, 60, s + 6, 96, 64, 20, 30)},
        {0, 1, 3, Stretch(150, 90, 144, 48, s + 7, 40, 8, 48, 16)},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "frame " << c.nFrame << " facing " << c.nFacing << " scale "
                                        << int(c.nScale));
        cShot sword = Sword(c.nFrame, c.nFacing, c.nScale);
        for (int32_t bPaused : {0, 1}) EXPECT_EQ(Draw(sword, bPaused), (std::vector<BLIT>{c.want}));
    }
}

// A transparent sword draws nothing; so does a sword type without frames or a stage whose sword
// surfaces are not there (no picture to take, and nothing read outside the lists).
TEST_F(SwordDraw, NothingWithoutAPictureToShow)
{
    cShot sword = Sword(1, 0, 1);
    sword.m_Params.m_bTransparent = 1;
    EXPECT_TRUE(Draw(sword).empty());

    cShot plain = Sword(0, 0, 1);
    plain.m_Params.m_nMoveType = 0;
    sword.m_Params.m_bTransparent = 0;
    g_EdDatabase.m_vSwordType[1].m_vPos.clear();
    EXPECT_TRUE(Draw(sword).empty()) << "a type without frames";

    g_vSwordSurfaces.clear();
    EXPECT_TRUE(Draw(plain).empty()) << "no sword surfaces";
}

// ---- the stage frame ----

class ShotFrame : public ShotDraw {
protected:
    ShotFrame() : m_savedStage(g_PlayStage), m_bSavedTestPlay(g_bTestPlay), m_bSavedFromEditor(g_bFromEditor)
    {
        g_PlayStage.m_vBack.clear();
        g_PlayStage.m_bStatusWindow = 0;
        g_PlayStage.m_bUseZ = 0;
        g_bTestPlay = 0;
        g_bFromEditor = 0;
        scene.m_bTimeLimitOff = 1;
        scene.m_nState = STAGE_PLAY;
        FillBlockMapEmpty();
        // Player 1 shows a filled hit box in colour 77.
        Player1().m_vHitBoxes.push_back(HITBOX{HITBOX_BLOCK, HITBOX_FILLED, 77, 0, 0, 8, 8, 0});
    }
    ~ShotFrame() override
    {
        scene.m_vShotGroups.assign(STAGE_GROUPS, cList<cShot*>());
        scene.m_lShots.clear();
        scene.m_lCharas.clear();
        g_PlayStage = m_savedStage;
        g_bTestPlay = m_bSavedTestPlay;
        g_bFromEditor = m_bSavedFromEditor;
    }
    // A character on screen that shows mark n (the cell at (0, 32 n) of the mark sheet).
    void AddChara(int16_t nMark, int8_t nZ)
    {
        cChara& chara = scene.m_lCharas.emplace_back();
        chara.m_nId = static_cast<int32_t>(scene.m_lCharas.size());
        chara.m_nKind = 1;
        chara.m_Entry.m_nMarkShow = 1;
        chara.m_Entry.m_nMark = nMark;
        chara.m_Entry.m_nZ = nZ;
        chara.m_bOnScreen = 1;
    }
    // A shot of graphic g in layer nZ at (x, y) of the screen, added as the spawn step adds it.
    cShot* AddShotAt(int16_t g, int8_t nZ, int32_t x = 100, int32_t y = 60)
    {
        cShot shot = Shot(g, 0, 1, x, y);
        shot.m_Params.m_nZ = nZ;
        // A stale screen rectangle: the frame computes it anew.
        shot.m_nScreenLeft = shot.m_nScreenTop = -500;
        return AddShot(shot);
    }
    // What the frame drew of the objects: "P" for player 1, "c" and the mark's number for a
    // character, "s" and the graphic's row for a shot.
    static std::vector<std::string> Order()
    {
        std::vector<std::string> v;
        for (const DDNULLCALL& c : DDNullCalls()) {
            if (c.lpDest != &BackBuffer) continue;
            if (c.function == "DDFillSurface" && c.dwValue == 77) v.push_back("P");
            if (c.lpSrc == Std(43)) v.push_back("c" + std::to_string(c.sy / 32));
            if (c.lpSrc == Std(STD_SHOT) || c.lpSrc == Std(STD_SHOT + 1)) v.push_back("s" + std::to_string(c.sy / 16));
        }
        return v;
    }

private:
    cEdStage m_savedStage;
    int32_t m_bSavedTestPlay;
    int32_t m_bSavedFromEditor;
};

// Without the Z setting the shots come after player 1 and the characters, in list order; with it,
// each layer draws its player, characters and then its shots. The screen rectangle is worked out
// from the position for the frame.
TEST_F(ShotFrame, ShotsAfterTheCharactersOrLayerByLayer)
{
    using ORDER = std::vector<std::string>;
    Player1().m_Entry.m_nZ = 3;
    AddShotAt(2, 0);
    AddChara(1, 1);
    AddShotAt(4, 5);
    AddChara(3, 0);
    AddShotAt(6, 3);
    AddShotAt(7, 1);
    g_PlayStage.m_bUseZ = 0;
    DDNullClearCalls();
    scene.Draw(1, 0, 1, 1);
    EXPECT_EQ(Order(), (ORDER{"P", "c1", "c3", "s2", "s4", "s6", "s7"}));
    EXPECT_EQ(scene.m_lShots.front().m_nScreenLeft, 100);
    EXPECT_EQ(scene.m_lShots.front().m_nScreenTop, 60);

    g_PlayStage.m_bUseZ = 1;
    DDNullClearCalls();
    scene.Draw(1, 0, 1, 1);
    EXPECT_EQ(Order(), (ORDER{"c3", "s2", "c1", "s7", "P", "s6", "s4"}));
}

// Only the shots whose box meets the view are drawn; one just inside each edge is.
TEST_F(ShotFrame, ShotsOutOfViewAreLeftOut)
{
    AddShotAt(1, 0, -16, 60);   // wholly left of the view
    AddShotAt(2, 0, -15, 60);   // its last column in view
    AddShotAt(3, 0, 640, 60);   // right of the view
    AddShotAt(4, 0, 639, 464);  // its first column and row in view
    AddShotAt(5, 0, 300, 480);  // below
    AddShotAt(6, 0, 300, -15);  // its last row in view
    DDNullClearCalls();
    scene.Draw(1, 0, 1, 1);
    EXPECT_EQ(Order(), (std::vector<std::string>{"P", "s2", "s4", "s6"}));
}

// A frame drawn frozen (a nested loop, the pause) shows each shot's current cell and leaves its
// animation where it is; the play frame's draw moves it on.
TEST_F(ShotFrame, AFrozenFrameHoldsTheShotsAnimation)
{
    cShot* lpShot = AddShotAt(9, 0);
    for (int32_t i = 0; i < 7; i++) scene.Draw(1, 0, 1, 1);
    const int32_t nTick = lpShot->m_Anim.m_nTick;
    for (int32_t i = 0; i < 20; i++) {
        DDNullClearCalls();
        scene.Draw(0, 1, 0, 1);
        const std::vector<std::string> order = Order();
        ASSERT_EQ(std::count(order.begin(), order.end(), "s9"), 1) << "drawn once, frozen frame " << i;
    }
    EXPECT_EQ(lpShot->m_Anim.m_nTick, nTick);
    EXPECT_EQ(lpShot->m_Anim.m_nFrame, 0);
    DDNullClearCalls();
    scene.Draw(1, 0, 1, 1);
    EXPECT_EQ(lpShot->m_Anim.m_nFrame, 1) << "the eighth drawn frame shows cell 1";
}

}  // namespace
