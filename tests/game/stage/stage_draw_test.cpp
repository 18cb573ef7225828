// The stage frame drawn on the null backend: the background layers with their tiling and their own
// scrolling, the visible block cells, the order of the objects, the status bar, the time limit
// with its warning, the caption, and what a nested frame loop's draw leaves to the game thread.
#include "base/timer.h"
#include "game/media/null/null_media.h"
#include "game/media/surface_ops.h"
#include "game/play/chara_stock.h"
#include "game/play/menu_texts.h"
#include "game/play/option_data.h"
#include "game/play/play_data.h"
#include "game/play/start_flags.h"
#include "game/play/std_bitmaps.h"
#include "game/stage/block/block_map.h"
#include "game/stage/draw/entry_list_draw.h"
#include "game/stage/draw/sprite.h"
#include "game/stage/draw/stage_graphics.h"
#include "game/stage/draw/stage_text.h"
#include "game/stage/scene/requests.h"
#include "game/stage/scene/sound_requests.h"
#include "game/stage/scene/stage_scene.h"
#include "game/stage/start/play_stage.h"
#include "model/system/system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

namespace {

enum { BACK0 = 55, BLOCK_SHEET = 2, MARKS = 43, STATUS_BAR = 46, CURSOR = 49, WORDS = 51 };

// One recorded call with the fields the stage drawing fills.
struct CALL {
    std::string function;
    int32_t x, y, w, h;
    const DDSURFACEDATA* lpSrc;
    int32_t sx, sy, nFlags;
    uint32_t dwValue;
    bool operator==(const CALL& o) const
    {
        return function == o.function && x == o.x && y == o.y && w == o.w && h == o.h && lpSrc == o.lpSrc &&
               sx == o.sx && sy == o.sy && nFlags == o.nFlags && dwValue == o.dwValue;
    }
};

void PrintTo(const CALL& c, std::ostream* os)
{
    const int32_t nSrc = c.lpSrc ? static_cast<int32_t>(c.lpSrc - g_StdSurfaces) : -1;
    *os << c.function << " (" << c.x << ", " << c.y << ", " << c.w << " x " << c.h << ") from " << nSrc << " ("
        << c.sx << ", " << c.sy << ") flags " << c.nFlags << " value " << c.dwValue;
}

CALL Blt(int32_t x, int32_t y, int32_t w, int32_t h, int32_t nSrc, int32_t sx, int32_t sy, int32_t nFlags)
{
    return {"DDBltFast", x, y, w, h, &g_StdSurfaces[nSrc], sx, sy, nFlags, 0};
}
CALL Fill(int32_t nColor) { return {"DDFillSurface", 0, 0, 640, 480, nullptr, 0, 0, 0, static_cast<uint32_t>(nColor)}; }

std::vector<CALL> Calls()
{
    std::vector<CALL> v;
    for (const DDNULLCALL& c : DDNullCalls()) {
        if (c.lpDest != &BackBuffer) continue;
        v.push_back({c.function, c.x, c.y, c.w, c.h, c.lpSrc, c.sx, c.sy, c.nFlags, c.dwValue});
    }
    return v;
}

// The calls drawn from one surface.
std::vector<CALL> From(int32_t nSurface)
{
    std::vector<CALL> v;
    for (const CALL& c : Calls())
        if (c.lpSrc == &g_StdSurfaces[nSurface]) v.push_back(c);
    return v;
}

std::vector<MAINREQUEST> s_drawRequests;
int32_t RecordDrawRequest(const MAINREQUEST& request)
{
    s_drawRequests.push_back(request);
    return 1;
}
int32_t SoundsRequested(int32_t nSound)
{
    int32_t n = 0;
    for (const MAINREQUEST& r : s_drawRequests) n += r.nRequest == MAINREQUEST_PLAYSE && r.nParam1 == nSound;
    return n;
}

class StageDraw : public ::testing::Test {
protected:
    void SetUp() override
    {
        DDNullInit(g_StdBitmapTable, STD_SURFACE_COUNT);
        g_lpStageScene = &scene;
        m_savedStage = g_PlayStage;
        m_savedStatus = g_EdSystem.m_StatusList;
        m_savedHide = g_EdSystem.m_bHideObjectsPaused;
        m_savedDeathToMap = g_EdSystem.m_bStoryDeathToMap;
        m_savedTestPlay = g_bTestPlay;
        m_savedFromEditor = g_bFromEditor;
        m_savedLives = g_PlayData.m_nLives;
        m_savedRequest = g_pfnMainRequest;
        g_pfnMainRequest = RecordDrawRequest;
        s_drawRequests.clear();
        g_PlayStage.m_vBack.clear();
        g_PlayStage.m_bStatusWindow = 0;
        g_PlayStage.m_bUseZ = 0;
        g_bTestPlay = 0;
        g_bFromEditor = 0;
        scene.m_bTimeLimitOff = 1;
        scene.m_nState = STAGE_PLAY;
        ClearStageTextCalls();
        DDNullClearCalls();
    }
    void TearDown() override
    {
        g_PlayStage = m_savedStage;
        g_EdSystem.m_StatusList = m_savedStatus;
        g_EdSystem.m_bHideObjectsPaused = m_savedHide;
        g_EdSystem.m_bStoryDeathToMap = m_savedDeathToMap;
        g_bTestPlay = m_savedTestPlay;
        g_bFromEditor = m_savedFromEditor;
        g_PlayData.m_nLives = m_savedLives;
        g_pfnMainRequest = m_savedRequest;
        g_vBlockMap.clear();
        for (int n = 0; n < STD_SURFACE_COUNT; n++) g_StdSurfaces[n].nWidth = g_StdSurfaces[n].nHeight = 0;
        DDNullUnInit();
    }

    // A bitmap layer of the given size on surface 55 + i.
    cEdStageBack& Layer(int32_t i, int32_t w, int32_t h)
    {
        if (g_PlayStage.m_vBack.Count() <= i) g_PlayStage.m_vBack.resize(i + 1);
        cEdStageBack& back = g_PlayStage.m_vBack[i];
        back.m_bShowFirst = 1;
        back.m_bFillColor = 0;
        back.m_dSpeedX = 1;
        back.m_dSpeedY = 1;
        g_StdSurfaces[BACK0 + i].nWidth = w;
        g_StdSurfaces[BACK0 + i].nHeight = h;
        return back;
    }

    // A block map of w x h cells (row length 64), every cell empty.
    void BlockMap(int32_t w, int32_t h)
    {
        scene.m_ScrollX.m_nCells = w;
        scene.m_ScrollX.m_nShift = 6;
        scene.m_ScrollY.m_nCells = h;
        g_vBlockMap.assign(static_cast<size_t>(64) * h, cEdBlock());
    }

    cStageScene scene;

private:
    cEdStage m_savedStage;
    cVector<cEdStatusItem> m_savedStatus;
    int32_t m_savedHide = 0, m_savedDeathToMap = 0, m_savedTestPlay = 0, m_savedFromEditor = 0, m_savedLives = 0;
    int32_t (*m_savedRequest)(const MAINREQUEST&) = nullptr;
};

// ---- background layers ----

TEST_F(StageDraw, WithoutALayerInUseEverythingBehindIsColourSixteen)
{
    // No layer at all, and a layer that is not in use.
    for (int32_t nLayers : {0, 1}) {
        SCOPED_TRACE(nLayers);
        g_PlayStage.m_vBack.clear();
        if (nLayers) Layer(0, 100, 100).m_bShowFirst = 0;
        DDNullClearCalls();
        scene.Draw(1, 0, 1, 1);
        const std::vector<CALL> calls = Calls();
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.front(), Fill(16));
        EXPECT_EQ(std::count(calls.begin(), calls.end(), Fill(16)), 1) << "the front layers add nothing";
    }
}

// The tiles that cover the screen from a start position, worked out here: the start reduced into
// the bitmap, then whole tiles from just left of and above the screen's corner.
std::vector<CALL> Tiling(int32_t nStartX, int32_t nStartY, int32_t w, int32_t h, int32_t nSurface, int32_t nFlags)
{
    const int32_t x0 = -(((nStartX % w) + w) % w);
    const int32_t y0 = -(((nStartY % h) + h) % h);
    std::vector<CALL> v;
    for (int32_t y = y0; y < 480; y += h)
        for (int32_t x = x0; x < 640; x += w) v.push_back(Blt(x, y, w, h, nSurface, 0, 0, nFlags));
    return v;
}

TEST_F(StageDraw, ABitmapLayerIsTiledFromItsScrolledStart)
{
    struct CASE {
        const char* lpWhat;
        double dScrollX, dScrollY, dFactorX, dFactorY;
        int32_t nStartX, nStartY;  // worked out by hand
    } cases[] = {
        {"view at the map's corner: negative starts", 0, 0, 1, 1, -320, -320},
        {"horizontal adds 0.5 before truncating, vertical does not", 10.5, 10.5, 1, 1, -309, -310},
        {"half speed", 10.5, 7.9, 0.5, 0.5, -154, -156},
        {"far right at double speed", 1000.25, 700.75, 2, 2, 1360, 760},
        {"standing layer", 5000, 3000, 0, 0, 0, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        cEdStageBack& back = Layer(0, 100, 100);
        back.m_dSpeedX = c.dFactorX;
        back.m_dSpeedY = c.dFactorY;
        scene.m_ScrollX.m_dPos = c.dScrollX;
        scene.m_ScrollY.m_dPos = c.dScrollY;
        DDNullClearCalls();
        scene.DrawBackgrounds(0);
        EXPECT_EQ(Calls(), Tiling(c.nStartX, c.nStartY, 100, 100, BACK0, 0));
    }
}

TEST_F(StageDraw, LayerZeroIsOpaqueTheOthersTransparentAndEachSideInItsPlace)
{
    Layer(0, 100, 100);
    Layer(1, 640, 480).m_bFront = 1;
    cEdStageBack& colour = Layer(2, 1, 1);
    colour.m_bFillColor = 1;
    colour.m_nColor = 40;
    Layer(3, 320, 480);
    g_PlayStage.m_vBack[3].m_bShowFirst = 0;  // not in use
    scene.m_ScrollX.m_dPos = 320;
    scene.m_ScrollY.m_dPos = 320;

    DDNullClearCalls();
    scene.DrawBackgrounds(0);
    std::vector<CALL> behind = Tiling(0, 0, 100, 100, BACK0, 0);
    behind.push_back(Fill(40));
    EXPECT_EQ(Calls(), behind);

    DDNullClearCalls();
    scene.DrawBackgrounds(1);
    EXPECT_EQ(Calls(), (std::vector<CALL>{Blt(0, 0, 640, 480, BACK0 + 1, 0, 0, 1)}));

    // In the frame the front layer comes after player 1, the behind ones before it.
    scene.m_vPlayers.resize(1);
    scene.m_vPlayers[0].m_vHitBoxes.push_back(HITBOX{HITBOX_BLOCK, HITBOX_FILLED, 77, 0, 0, 8, 8, 0});
    DDNullClearCalls();
    scene.Draw(1, 0, 1, 1);
    const std::vector<CALL> calls = Calls();
    auto player = std::find_if(calls.begin(), calls.end(), [](const CALL& c) { return c.dwValue == 77; });
    auto front = std::find(calls.begin(), calls.end(), Blt(0, 0, 640, 480, BACK0 + 1, 0, 0, 1));
    auto fill = std::find(calls.begin(), calls.end(), Fill(40));
    ASSERT_NE(player, calls.end());
    ASSERT_NE(front, calls.end());
    EXPECT_LT(fill, player);
    EXPECT_LT(player, front);
}

TEST_F(StageDraw, AutoScrollOffsetsWrapIntoTheBitmap)
{
    struct CASE {
        const char* lpWhat;
        double dFactor;
        std::vector<double> offsets;  // after each advance, from 0
    } cases[] = {
        {"leftwards", 30, {70, 40, 10, 80, 50}},
        {"rightwards", -30, {30, 60, 90, 20, 50}},
        {"a whole width a frame", 100, {0, 0, 0}},
        {"almost a width", 99.5, {0.5, 1, 1.5}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        cEdStageBack& back = Layer(0, 100, 50);
        back.m_bAutoScrollX = 1;
        back.m_bAutoScrollY = 1;
        back.m_dSpeedX = c.dFactor;
        back.m_dSpeedY = c.dFactor / 2;
        back.m_dExtra[0] = back.m_dExtra[1] = 0;
        for (double dWant : c.offsets) {
            scene.AdvanceBackgrounds();
            EXPECT_EQ(back.m_dExtra[0], dWant);
            EXPECT_EQ(back.m_dExtra[1], dWant / 2) << "the same with half the factor on a bitmap half as high";
        }
    }

    // Only an auto-scrolling axis moves, and a frozen frame advances it as well.
    cEdStageBack& back = Layer(0, 100, 100);
    back.m_bAutoScrollX = 0;
    back.m_bAutoScrollY = 1;
    back.m_dSpeedX = back.m_dSpeedY = 10;
    back.m_dExtra[0] = back.m_dExtra[1] = 0;
    scene.Draw(0, 1, 0, 1);
    EXPECT_EQ(back.m_dExtra[0], 0);
    EXPECT_EQ(back.m_dExtra[1], 90);

    // The auto-scrolling start adds the offset to the view, and is drawn from there.
    back.m_bAutoScrollX = 1;
    back.m_dExtra[0] = 25.75;
    back.m_dExtra[1] = 90;
    scene.m_ScrollX.m_dPos = 400;
    scene.m_ScrollY.m_dPos = 300;
    DDNullClearCalls();
    scene.DrawBackgrounds(0);
    EXPECT_EQ(Calls(), Tiling(105, 70, 100, 100, BACK0, 0));
}

// ---- blocks ----

class BlockLayerDraw : public StageDraw {
protected:
    void SetUp() override
    {
        StageDraw::SetUp();
        g_StdSurfaces[BLOCK_SHEET].nWidth = 480;
        g_StdSurfaces[BLOCK_SHEET].nHeight = 480;
        scene.m_vPlayers.resize(1);  // the subject of the blocks' conditions
    }
    // A block of the sheet's graphic in the cell.
    cEdBlock& Put(int32_t c, int32_t r, int16_t nGraphic, int8_t bFront = 0)
    {
        cEdBlock& b = BlockAt(c, r);
        b.m_nGraphicKind = 0;
        b.m_nGraphic = nGraphic;
        b.m_bFront = bFront;
        return b;
    }
    static CALL BlockCall(int16_t nGraphic, int32_t x, int32_t y)
    {
        SPRITESOURCE src{};
        EXPECT_TRUE(LocateSprite(src, SPRITE_DRAW_ENTRY, 0, nGraphic, 0, nullptr, 0));
        return {"DDBltFast", x, y, 32, 32, src.lpSurface, src.nSrcX, src.nSrcY, 1, 0};
    }
};

TEST_F(BlockLayerDraw, OnlyTheVisibleCellsAreDrawnFromTheirPlaceOnTheSheet)
{
    struct CASE {
        const char* lpWhat;
        int32_t nMapW, nMapH;
        double dX, dY;
        int32_t nColumns, nRows;  // cells visited inside the map
    } cases[] = {
        {"inside the map", 40, 40, 37.9, 70.2, 21, 16},
        {"at the map's corner, on the cell grid", 40, 40, 0, 0, 21, 16},
        {"the map ends before the view's last column and row", 25, 20, 320, 192, 15, 14},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        BlockMap(c.nMapW, c.nMapH);
        for (int32_t r = 0; r < c.nMapH; r++)
            for (int32_t col = 0; col < c.nMapW; col++) Put(col, r, static_cast<int16_t>(1 + (col * 7 + r) % 200));
        scene.m_ScrollX.m_dPos = c.dX;
        scene.m_ScrollY.m_dPos = c.dY;
        const int32_t x = static_cast<int32_t>(c.dX), y = static_cast<int32_t>(c.dY);
        std::vector<CALL> want;
        for (int32_t r = 0; r < c.nRows; r++)
            for (int32_t col = 0; col < c.nColumns; col++) {
                const int32_t mc = (x >> 5) + col, mr = (y >> 5) + r;
                want.push_back(
                    BlockCall(static_cast<int16_t>(1 + (mc * 7 + mr) % 200), col * 32 - (x & 31), r * 32 - (y & 31)));
            }
        DDNullClearCalls();
        scene.DrawBlocks(0);
        EXPECT_EQ(Calls(), want);
        DDNullClearCalls();
        scene.DrawBlocks(1);
        EXPECT_TRUE(Calls().empty()) << "no front block";
    }
}

TEST_F(BlockLayerDraw, FrontBlocksComeAfterTheObjects)
{
    BlockMap(30, 30);
    scene.m_ScrollX.m_dPos = 320;
    scene.m_ScrollY.m_dPos = 320;
    Put(11, 11, 5, 0);
    Put(12, 11, 6, 1);
    Put(13, 11, 7, 0).m_bTransparent = 1;  // hidden
    scene.m_vPlayers[0].m_vHitBoxes.push_back(HITBOX{HITBOX_BLOCK, HITBOX_FILLED, 77, 0, 0, 8, 8, 0});
    scene.Draw(1, 0, 1, 1);
    std::vector<CALL> seen;
    for (const CALL& c : Calls())
        if (c.lpSrc == &g_StdSurfaces[BLOCK_SHEET] || c.dwValue == 77) seen.push_back(c);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], BlockCall(5, 32, 32));
    EXPECT_EQ(seen[1].dwValue, 77u);
    EXPECT_EQ(seen[2], BlockCall(6, 64, 32));
}

TEST_F(BlockLayerDraw, ABlockShowsWhileItsConditionsHoldOrOnceTheyHeld)
{
    struct CASE {
        const char* lpWhat;
        int8_t bOnce;
        std::vector<int32_t> values;  // stage variable 3 before each frame
        std::vector<int32_t> drawn;
    } cases[] = {
        {"plain", 0, {0, 1, 0, 1}, {0, 1, 0, 1}},
        {"check-once", 1, {0, 1, 0, 0}, {0, 1, 1, 1}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        BlockMap(30, 30);
        cEdBlock& b = Put(10, 10, 5);
        cEdCondition cond;
        cond.m_nKind = 2;
        cond.m_nVar = 3;
        cond.m_nValue = 1;
        cond.m_nCompare = 0;
        b.m_CondList.push_back(cond);
        b.m_nCondMode = 0;
        b.m_bCondOnce = c.bOnce;
        scene.m_vStageVars.assign(STAGE_VARIABLES, 0);
        scene.m_ScrollX.m_dPos = 320;
        scene.m_ScrollY.m_dPos = 320;
        for (size_t i = 0; i < c.values.size(); i++) {
            scene.m_vStageVars[3] = c.values[i];
            DDNullClearCalls();
            scene.DrawBlocks(0);
            EXPECT_EQ(From(BLOCK_SHEET).size(), static_cast<size_t>(c.drawn[i])) << "frame " << i;
        }
    }
}

// ---- status bar, time limit, caption ----

class HudDraw : public StageDraw {
protected:
    void SetUp() override
    {
        StageDraw::SetUp();
        g_PlayStage.m_bStatusWindow = 1;
        g_EdSystem.m_StatusList.assign(5, cEdStatusItem());
        scene.m_vPlayers.resize(1);
    }
    // Item i enabled with its label (or icon) and digits.
    void Item(int32_t i, const char* lpLabel, int32_t nDigits, int32_t bIcon = 0)
    {
        cEdStatusItem& item = g_EdSystem.m_StatusList[i];
        item.m_bShow = 1;
        item.m_strLabel = lpLabel;
        item.m_nDigits = nDigits;
        item.m_bSymbol = bIcon;
    }
    static std::vector<std::pair<int32_t, std::string>> Texts(int32_t nFont = STAGE_FONT_STANDARD)
    {
        std::vector<std::pair<int32_t, std::string>> v;
        for (const STAGETEXT& t : StageTextCalls())
            if (t.nFont == nFont) v.push_back({t.x, t.text});
        return v;
    }
};

TEST_F(HudDraw, TheEnabledItemsShareTheBarEvenly)
{
    g_PlayData.m_nTotalScore = 1234;
    g_PlayData.m_nPartScore = 56;
    g_PlayData.m_nLives = 3;
    using TEXTS = std::vector<std::pair<int32_t, std::string>>;
    struct CASE {
        const char* lpWhat;
        std::vector<int32_t> enabled;
        TEXTS want;  // x and text of the standard font's texts
    } cases[] = {
        // Widths 32 + 96, 32 + 96, 32 + 50, 32 + 50, 32 + 32: spacing (638 - 484) / 6 = 25.
        {"all five", {0, 1, 2, 3, 4}, {{25, "TS1234"}, {178, "SS56"}, {331, "HP"}, {438, "SP"}, {545, "LF3"}}},
        // 128 + 64: spacing (638 - 192) / 3 = 148.
        {"total score and lives", {0, 4}, {{148, "TS1234"}, {424, "LF3"}}},
        // 82: spacing (638 - 82) / 2 = 278.
        {"the HP gauge alone", {2}, {{278, "HP"}}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        g_EdSystem.m_StatusList.assign(5, cEdStatusItem());
        const char* labels[] = {"TS", "SS", "HP", "SP", "LF"};
        const int32_t digits[] = {6, 6, 0, 0, 2};
        for (int32_t i : c.enabled) Item(i, labels[i], digits[i]);
        ClearStageTextCalls();
        DDNullClearCalls();
        scene.DrawStatusBar();
        EXPECT_EQ(Texts(), c.want);
        const std::vector<CALL> calls = Calls();
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.front(), Blt(0, 0, 640, 20, STATUS_BAR, 0, 0, 0));
    }

    // Icons take 16 dots and put the number after them: lives with 2 digits and the stage score
    // with 3: widths 48 and 64, spacing (638 - 112) / 3 = 175.
    g_EdSystem.m_StatusList.assign(5, cEdStatusItem());
    Item(1, "SS", 3, 1);
    Item(4, "LF", 2, 1);
    ClearStageTextCalls();
    DDNullClearCalls();
    scene.DrawStatusBar();
    EXPECT_EQ(Texts(), (TEXTS{{175 + 16, "56"}, {175 + 64 + 175 + 16, "3"}}));
    EXPECT_EQ(From(CURSOR), (std::vector<CALL>{Blt(175, 3, 16, 16, CURSOR, 16, 32, 1),
                                               Blt(175 + 64 + 175, 3, 16, 16, CURSOR, 64, 32, 1)}));
}

TEST_F(HudDraw, NothingWithoutTheStatusWindowOrAnEnabledItem)
{
    Item(0, "TS", 6);
    g_PlayStage.m_bStatusWindow = 0;
    scene.DrawStatusBar();
    g_PlayStage.m_bStatusWindow = 1;
    g_EdSystem.m_StatusList[0].m_bShow = 0;
    scene.DrawStatusBar();
    EXPECT_TRUE(Calls().empty());
    EXPECT_TRUE(StageTextCalls().empty());
}

TEST_F(HudDraw, TheGaugeFillsByValueAndTurnsLowAtSixteenDots)
{
    struct CASE {
        int32_t nHP, nMax;
        int32_t nLength;
        int32_t nRow;
    } cases[] = {
        {100, 100, 50, 144}, {34, 100, 17, 144}, {32, 100, 16, 160}, {1, 100, 0, 160},
        {7, 0, 0, 160},  // no maximum: empty
        {3, 9, 16, 160}, {999999, 999999, 50, 144},
    };
    Item(2, "HP", 0);
    Item(3, "SP", 0);
    g_EdSystem.m_StatusList[3].m_bShowNumber = 1;
    cPlayer& p = scene.m_vPlayers[0];
    // Widths 82 and 82: spacing (638 - 164) / 3 = 158; the gauges after the 32-dot labels.
    const int32_t xHP = 158 + 32, xSP = 158 + 82 + 158 + 32;
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::to_string(c.nHP) + " of " + std::to_string(c.nMax));
        p.m_nHP = c.nHP;
        p.m_Entry.m_nHP = c.nMax;
        p.m_nSP = c.nHP;
        p.m_Entry.m_nSP = c.nMax;
        ClearStageTextCalls();
        DDNullClearCalls();
        scene.DrawStatusBar();
        EXPECT_EQ(From(CURSOR), (std::vector<CALL>{Blt(xHP, 3, 50, 16, CURSOR, 0, 128, 1),
                                                   Blt(xHP, 3, c.nLength, 16, CURSOR, 0, c.nRow, 1),
                                                   Blt(xSP, 3, 50, 16, CURSOR, 64, 128, 1),
                                                   Blt(xSP, 3, c.nLength, 16, CURSOR, 64, c.nRow, 1)}));
        // Only the SP gauge shows its number, in the small font.
        using TEXTS = std::vector<std::pair<int32_t, std::string>>;
        EXPECT_EQ(Texts(STAGE_FONT_SMALL), (TEXTS{{xSP, std::to_string(c.nHP)}}));
        EXPECT_EQ(StageTextCalls().back().y, 6);
    }
}

TEST_F(HudDraw, UnlimitedLivesShowTheInfinitySign)
{
    using TEXTS = std::vector<std::pair<int32_t, std::string>>;
    Item(4, "LF", 2);
    for (int32_t nLives : {999999, 999998, 0}) {
        SCOPED_TRACE(nLives);
        g_PlayData.m_nLives = nLives;
        const std::string number = nLives == 999999 ? "∞" : std::to_string(nLives);
        // The label: width 64, spacing (638 - 64) / 2 = 287.
        g_EdSystem.m_StatusList[4].m_bSymbol = 0;
        ClearStageTextCalls();
        scene.DrawStatusBar();
        EXPECT_EQ(Texts(), (TEXTS{{287, "LF" + number}}));
        // The icon: width 48, spacing (638 - 48) / 2 = 295, the number after the icon.
        g_EdSystem.m_StatusList[4].m_bSymbol = 1;
        ClearStageTextCalls();
        scene.DrawStatusBar();
        EXPECT_EQ(Texts(), (TEXTS{{295 + 16, number}}));
    }
}

TEST_F(HudDraw, TheTimeLimitAndItsWarningOncePerCountedSecond)
{
    // No time limit: nothing.
    scene.DrawTimeLimit(1);
    EXPECT_TRUE(Calls().empty());

    scene.m_bTimeLimitOff = 0;
    scene.m_nTimeLimit = 4;
    g_PlayStage.m_nWarningTime = 2;
    g_SceneManager.m_nFps = 60;
    DDNullClearCalls();
    scene.DrawTimeLimit(1);
    const std::vector<CALL> calls = Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], (CALL{"DDDrawNumber", 272, 24, 32, 32, &g_StdSurfaces[WORDS], 0, 160, 1, 4}));
    EXPECT_EQ(DDNullCalls()[0].nParam, 3) << "three digits";

    // The frames of play: the limit counts once every 60 frames, each frame is drawn.
    struct CASE {
        const char* lpWhat;
        int32_t bWarning;
        int32_t nThreshold;
        int32_t nWarnings;
    } cases[] = {
        {"threshold 2: the seconds 2 and 1", 1, 2, 2},
        {"threshold 10: every counted second from 3 down to 1", 1, 10, 3},
        {"threshold 0: never", 1, 0, 0},
        {"the warning flag off", 0, 10, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        scene.m_nTimeLimit = 4;
        g_PlayStage.m_nWarningTime = c.nThreshold;
        EveryNFrames(0, 0);
        s_drawRequests.clear();
        std::vector<int32_t> at;  // the time limit when a warning sounded
        for (int32_t nFrame = 0; nFrame < 300; nFrame++) {
            const size_t nBefore = s_drawRequests.size();
            if (scene.CountTimeLimit(-1)) break;
            scene.DrawTimeLimit(c.bWarning);
            if (s_drawRequests.size() != nBefore) at.push_back(scene.m_nTimeLimit);
        }
        EXPECT_EQ(SoundsRequested(SE_WARNING), c.nWarnings);
        EXPECT_EQ(static_cast<int32_t>(s_drawRequests.size()), c.nWarnings);
        for (size_t i = 0; i < at.size(); i++) EXPECT_EQ(at[i], at.size() - i) << "one per second, down to 1";
    }
}

TEST_F(HudDraw, TheCaptionOfATestPlayOrOfAGameStartedByTheEditor)
{
    struct CASE {
        const char* lpWhat;
        int32_t bTestPlay, bFromEditor, bCaption;
        int32_t nText;  // -1 none
    } cases[] = {
        {"test play", 1, 1, 1, 26},
        {"test play without the Editor", 1, 0, 1, 26},
        {"whole game from the Editor", 0, 1, 1, 25},
        {"the Game on its own", 0, 0, 1, -1},
        {"no caption asked for", 1, 1, 0, -1},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        g_bTestPlay = c.bTestPlay;
        g_bFromEditor = c.bFromEditor;
        g_PlayStage.m_bStatusWindow = 0;
        ClearStageTextCalls();
        scene.Draw(0, 1, 0, c.bCaption);
        const std::vector<STAGETEXT> texts = StageTextCalls();
        if (c.nText < 0) {
            EXPECT_TRUE(texts.empty());
            continue;
        }
        ASSERT_EQ(texts.size(), 1u);
        const std::string text = SystemTexts(g_EdSystem, c.nText, 1)[0];
        EXPECT_EQ(texts[0].text, text);
        EXPECT_EQ(texts[0].nFont, STAGE_FONT_STANDARD);
        EXPECT_EQ(texts[0].x, 320 - 8 * static_cast<int32_t>(text.size()));
        EXPECT_EQ(texts[0].y, 456);
    }
}

// While a result may still be entered by F3, the result state draws the frame without its caption
// and the F3 hint (system text 27) in its place.
TEST_F(HudDraw, TheResultShowsItsRegistrationHintInPlaceOfTheCaption)
{
    const int32_t nSavedMode = g_OptionData.m_nRankingMode;
    const int32_t nSavedNoWait = g_PlayStage.m_bNoClearWait;
    g_PlayStage.m_bStatusWindow = 0;
    g_PlayStage.m_bShowClear = 0;
    g_PlayStage.m_bNoClearWait = 0;
    g_bTestPlay = 1;
    struct CASE {
        const char* lpWhat;
        int32_t nRankingMode, nRank, bDone;
        int32_t nText;
    } cases[] = {
        {"a ranked result, F3 registration", 0, 4, 0, 27},
        {"fixed name on F3", 1, 0, 0, 27},
        {"registered already", 0, 4, 1, 26},
        {"no place in any list", 0, -1, 0, 26},
        {"registration on decide", 2, 4, 0, 26},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        g_OptionData.m_nRankingMode = c.nRankingMode;
        scene.m_vResultRanks.assign(RESULT_RANKINGS, -1);
        scene.m_vResultRanks[2] = c.nRank;
        scene.m_bRankingDone = c.bDone;
        scene.m_nState = STAGE_RESULT;
        scene.m_nSubState = 1;
        scene.m_nReadyCounter = 0;
        ClearStageTextCalls();
        scene.StateResult();
        const std::vector<STAGETEXT> texts = StageTextCalls();
        ASSERT_EQ(texts.size(), 1u);
        const std::string text = SystemTexts(g_EdSystem, c.nText, 1)[0];
        EXPECT_EQ(texts[0].text, text);
        EXPECT_EQ(texts[0].x, 320 - 8 * static_cast<int32_t>(text.size()));
        EXPECT_EQ(texts[0].y, 456);
    }
    g_OptionData.m_nRankingMode = nSavedMode;
    g_PlayStage.m_bNoClearWait = nSavedNoWait;
}

// ---- the objects ----

class ObjectDraw : public StageDraw {
protected:
    void SetUp() override
    {
        StageDraw::SetUp();
        scene.m_vPlayers.resize(1);
        // Player 1 shows a filled hit box in colour 77.
        scene.m_vPlayers[0].m_vHitBoxes.push_back(HITBOX{HITBOX_BLOCK, HITBOX_FILLED, 77, 0, 0, 8, 8, 0});
    }
    // Objects show their mark n (the cell at (0, 32 n) of the mark sheet).
    cItem& AddItem(int16_t nMark, int8_t nZ)
    {
        cItem& item = scene.m_lItems.emplace_back();
        item.m_Entry.m_nMarkShow = 1;
        item.m_Entry.m_nMark = nMark;
        item.m_Entry.m_nZ = nZ;
        item.m_bOnScreen = 1;
        return item;
    }
    cChara& AddChara(int16_t nMark, int8_t nZ)
    {
        cChara& chara = scene.m_lCharas.emplace_back();
        chara.m_nId = static_cast<int32_t>(scene.m_lCharas.size());
        chara.m_nKind = 1;
        chara.m_Entry.m_nMarkShow = 1;
        chara.m_Entry.m_nMark = nMark;
        chara.m_Entry.m_nZ = nZ;
        chara.m_bOnScreen = 1;
        return chara;
    }
    // What the frame drew of the objects: "P" for player 1, the marks' numbers for the others.
    static std::vector<std::string> Order()
    {
        std::vector<std::string> v;
        for (const CALL& c : Calls()) {
            if (c.function == "DDFillSurface" && c.dwValue == 77) v.push_back("P");
            if (c.lpSrc == &g_StdSurfaces[MARKS]) v.push_back(std::to_string(c.sy / 32));
        }
        return v;
    }
};

TEST_F(ObjectDraw, ThePlayerTheItemsTheCharactersOrLayerByLayer)
{
    using ORDER = std::vector<std::string>;
    scene.m_vPlayers[0].m_Entry.m_nZ = 3;
    AddChara(1, 1);
    AddItem(2, 2);
    AddChara(3, 0);
    AddItem(4, 0);
    AddItem(5, 7);
    AddChara(6, 3);
    g_PlayStage.m_bUseZ = 0;
    scene.Draw(1, 0, 1, 1);
    EXPECT_EQ(Order(), (ORDER{"P", "2", "4", "5", "1", "3", "6"}));
    // Layer by layer, each layer's player, items and characters in that order.
    g_PlayStage.m_bUseZ = 1;
    DDNullClearCalls();
    scene.Draw(1, 0, 1, 1);
    EXPECT_EQ(Order(), (ORDER{"4", "3", "1", "2", "P", "6", "5"}));
}

// Player 1's sight: the 640 x 480 part of the mask whose hole lies over the player (ahead of it
// for the forward sights, by the side it faces), held inside the mask, laid over the screen after
// the objects with the transparent colour.
TEST_F(ObjectDraw, TheSightMaskKeepsItsHoleOverThePlayer)
{
    struct CASE {
        const char* lpWhat;
        int8_t nSight;
        int32_t nFacing;
        int32_t nLeft, nTop;  // the player's picture on the screen (32 x 32)
        int32_t sx, sy;       // the part of the 1408 x 1088 mask drawn; -1: no mask
    } cases[] = {
        {"no sight", 0, 1, 300, 200, -1, -1},
        {"round, centred", 1, 1, 300, 200, 1408 / 2 - 16 - 300, 1088 / 2 - 16 - 200},
        {"square, centred", 3, 0, 300, 200, 1408 / 2 - 16 - 300, 1088 / 2 - 16 - 200},
        {"round ahead, facing right", 2, 1, 300, 200, 1408 / 2 - 16 - 300 + 16 - 100, 1088 / 2 - 16 - 200},
        {"square ahead, facing left", 4, 0, 300, 200, 1408 / 2 - 16 - 300 - 16 + 100, 1088 / 2 - 16 - 200},
        {"held at the mask's left and top", 1, 1, 700, 600, 0, 0},
        {"held at the mask's right and bottom", 1, 1, -200, -300, 1408 - 640, 1088 - 480},
    };
    DDSURFACEDATA& mask = g_StdSurfaces[STD_SIGHT_MASK];
    mask.nWidth = 1408;
    mask.nHeight = 1088;
    cPlayer& player = scene.m_vPlayers[0];
    player.m_vHitBoxes.clear();
    player.m_nSightRange = 100;
    player.m_nDrawWidth = player.m_nDrawHeight = 32;
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        player.m_Entry.m_nSight = c.nSight;
        player.m_nFacing = c.nFacing;
        DDNullClearCalls();
        player.m_nScreenLeft = c.nLeft;
        player.m_nScreenTop = c.nTop;
        player.DrawSightMask(&BackBuffer);
        std::vector<CALL> drawn;
        for (const CALL& call : Calls())
            if (call.lpSrc == &mask) drawn.push_back(call);
        if (c.sx < 0) {
            EXPECT_TRUE(drawn.empty());
            continue;
        }
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ((std::vector<int32_t>{drawn[0].x, drawn[0].y, drawn[0].w, drawn[0].h}),
                  (std::vector<int32_t>{0, 0, 640, 480}));
        EXPECT_EQ(drawn[0].sx, c.sx);
        EXPECT_EQ(drawn[0].sy, c.sy);
        EXPECT_EQ(drawn[0].nFlags, 1) << "with the transparent colour";
    }
    EXPECT_NO_FATAL_FAILURE(player.DrawSightMask(nullptr));
}

// The mask comes after the objects and the front layers, before the status bar.
TEST_F(ObjectDraw, TheSightMaskIsDrawnAfterTheObjects)
{
    DDSURFACEDATA& mask = g_StdSurfaces[STD_SIGHT_MASK];
    mask.nWidth = 1408;
    mask.nHeight = 1088;
    scene.m_vPlayers[0].m_Entry.m_nSight = 1;
    AddChara(1, 0);
    scene.Draw(1, 0, 1, 1);
    int nChara = -1, nMask = -1, n = 0;
    for (const CALL& c : Calls()) {
        if (c.lpSrc == &g_StdSurfaces[MARKS]) nChara = n;
        if (c.lpSrc == &mask) nMask = n;
        n++;
    }
    ASSERT_GE(nChara, 0);
    EXPECT_GT(nMask, nChara);
}

TEST_F(ObjectDraw, ItemsOffTheScreenOrCarriedAreNotDrawn)
{
    scene.m_vPlayers[0].m_Entry.m_nZ = 0;
    AddItem(1, 0);
    AddItem(2, 0).m_bOnScreen = 0;
    AddItem(3, 0).m_bCarried = 1;
    for (int32_t bUseZ : {0, 1}) {
        g_PlayStage.m_bUseZ = bUseZ;
        DDNullClearCalls();
        scene.Draw(1, 0, 1, 1);
        EXPECT_EQ(Order(), (std::vector<std::string>{"P", "1"}));
    }
}

TEST_F(ObjectDraw, AnActingCharacterOffTheScreenKeepsAnimatingUnseen)
{
    cAnimationList anims(1);
    for (int32_t n = 0; n < 4; n++) anims[0].push_back(ANIMFRAME{n, 1, 0});
    anims[0].push_back(ANIMFRAME{ANIM_CODE_RESTART, 0, 0});
    cChara& acting = AddChara(1, 0);
    cChara& idle = AddChara(2, 0);
    for (cChara* c : {&acting, &idle}) {
        c->m_Anim.SetAnimations(anims);
        c->m_bOnScreen = 0;
    }
    acting.m_bActing = 1;
    // Frozen frames too: the animation runs on while it acts out of sight.
    for (int32_t n = 1; n <= 3; n++) {
        DDNullClearCalls();
        scene.Draw(0, 1, 0, 1);
        EXPECT_EQ(acting.m_Anim.m_nFrame, n);
        EXPECT_EQ(idle.m_Anim.m_nFrame, 0);
        EXPECT_EQ(Order(), (std::vector<std::string>{"P"}));
    }
}

TEST_F(ObjectDraw, ATransparentCharacterShowsOnlyItsGauges)
{
    cChara& seen = AddChara(1, 0);
    cChara& clear = AddChara(2, 0);
    clear.m_Entry.m_bTransparent = 1;
    for (cChara* c : {&seen, &clear}) {
        c->m_HPGauge.nFrames = 100;
        c->m_HPGauge.nValuePixels = 30;
    }
    scene.Draw(1, 0, 1, 1);
    EXPECT_EQ(Order(), (std::vector<std::string>{"P", "1"}));
    // Both gauges: the frame and the value of each.
    EXPECT_EQ(From(CURSOR).size(), 4u);
}

// The pause state hides the stage's objects when the system asks for it: only the background layers
// and the screen colour are drawn; every other frame runs the colour cycling once.
TEST_F(ObjectDraw, ThePauseHidesTheObjectsWhenTheSystemAsks)
{
    AddItem(1, 0);
    g_bTestPlay = 1;
    struct CASE {
        const char* lpWhat;
        int32_t nState, bHide, bObjects;
        bool bShown;
    } cases[] = {
        {"pause, hiding", STAGE_PAUSE, 1, 0, false},
        {"pause, not hiding", STAGE_PAUSE, 0, 0, true},
        {"a frozen frame outside the pause", STAGE_READY, 1, 0, true},
        {"objects shown", STAGE_PAUSE, 1, 1, true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        scene.m_nState = c.nState;
        g_EdSystem.m_bHideObjectsPaused = c.bHide;
        ClearStageTextCalls();
        DDNullClearCalls();
        scene.Draw(c.bObjects, 1, 0, 1);
        const std::vector<std::string> shown{"P", "1"};
        EXPECT_EQ(Order(), c.bShown ? shown : std::vector<std::string>());
        EXPECT_EQ(StageColorCycles(), c.bShown ? 1 : 0);
        EXPECT_EQ(StageTextCalls().size(), c.bShown ? 1u : 0u) << "the caption";
        EXPECT_EQ(Calls().front(), Fill(16));
    }
}

// A character whose death display has ended leaves the stage in the frame's drawing. A nested
// frame loop draws while the game thread walks the character list, so its draw only marks the
// character, which is not drawn again; the game thread's next draw erases it.
TEST_F(ObjectDraw, ANestedLoopLeavesAnEndedCharacterToTheGameThread)
{
    AddChara(1, 0);
    cChara& dying = AddChara(2, 0);
    AddChara(3, 0);
    dying.m_bDead = 1;  // no death effect: its display ends at once
    const int32_t nDyingId = dying.m_nId;
    // The game thread stands at the dying character.
    cList<cChara>::iterator at = std::next(scene.m_lCharas.begin());

    scene.m_bNestedDraw = 1;
    scene.Draw(0, 1, 0, 1);
    ASSERT_EQ(scene.m_lCharas.size(), 3u);
    EXPECT_EQ(&*at, &dying);
    EXPECT_EQ(scene.m_vEndedCharaIds, (cVector<int32_t>{nDyingId}));
    // Drawn no more: its screen rectangle stays where the marking draw left it.
    const int32_t nLeft = dying.m_nScreenLeft;
    dying.m_dX += 100;
    DDNullClearCalls();
    scene.Draw(0, 1, 0, 1);
    EXPECT_EQ(dying.m_nScreenLeft, nLeft);
    EXPECT_EQ(Order(), (std::vector<std::string>{"P", "1", "3"}));
    EXPECT_EQ(scene.m_vEndedCharaIds.size(), 1u) << "marked once";
    // The walk of the game thread goes on over it.
    EXPECT_EQ((++at)->m_nId, 3);

    scene.m_bNestedDraw = 0;
    scene.Draw(1, 0, 1, 1);
    EXPECT_EQ(scene.m_lCharas.size(), 2u);
    EXPECT_EQ(scene.FindObjectById(nDyingId), nullptr);
    EXPECT_TRUE(scene.m_vEndedCharaIds.empty());
    // On the game thread an ended character goes at once, in every Z layer setting.
    for (int32_t bUseZ : {0, 1}) {
        g_PlayStage.m_bUseZ = bUseZ;
        scene.m_lCharas.front().m_bDead = 1;
        scene.Draw(1, 0, 1, 1);
        EXPECT_EQ(scene.m_lCharas.size(), static_cast<size_t>(1 - bUseZ));
    }
}

// The presentation lists take the same care: the draw of a nested loop marks an entry that has
// ended and draws it no more; the game thread's draw erases it. The index handed to the drawing
// counts the entries that stay before it.
TEST(EntryListDraw, EndedEntriesAreMarkedInANestedLoopAndErasedByTheGameThread)
{
    struct ENTRY {
        int32_t nId;
        int32_t nFramesLeft;
        int32_t bEnded;
    };
    cList<ENTRY> list;
    for (int32_t i = 0; i < 4; i++) list.push_back(ENTRY{i, i == 1 || i == 2 ? 0 : 5, 0});
    std::vector<std::pair<int32_t, int32_t>> drawn;  // id and index
    auto draw = [&drawn](ENTRY& e, int32_t nIndex) {
        drawn.push_back({e.nId, nIndex});
        return e.nFramesLeft-- <= 0 ? 1 : 0;
    };
    auto mark = [](ENTRY& e) -> int32_t& { return e.bEnded; };
    auto erase = [](cList<ENTRY>& l, cList<ENTRY>::iterator it) { return l.erase(it); };
    const ENTRY* lpOwned = &*std::next(list.begin());  // held by the command that owns it

    DrawEntryList(list, 1, draw, mark, erase);
    EXPECT_EQ(drawn, (std::vector<std::pair<int32_t, int32_t>>{{0, 0}, {1, 1}, {2, 2}, {3, 3}}));
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(lpOwned->bEnded, 1);
    drawn.clear();
    DrawEntryList(list, 1, draw, mark, erase);
    EXPECT_EQ(drawn, (std::vector<std::pair<int32_t, int32_t>>{{0, 0}, {3, 3}})) << "ended entries are not drawn";
    drawn.clear();
    DrawEntryList(list, 0, draw, mark, erase);
    EXPECT_EQ(drawn, (std::vector<std::pair<int32_t, int32_t>>{{0, 0}, {3, 1}}));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list.back().nId, 3);
}

}  // namespace
