// The stage's own pictures on the null backend: the shot cell sheets and the sight mask read back
// as pixels by replaying the recorded fills and blits with the media layer's pixel blits, the
// surfaces and rows of the database's character bitmaps, sword types and effects (with the error
// log's lines for missing files), and the choice of the shot sheet in both back ends.
#include "base/log/log.h"
#include "game/media/blit.h"
#include "game/media/null/null_media.h"
#include "game/media/palette.h"
#include "game/media/pixels/circle_lens.h"
#include "game/media/pixels/pixel_blits.h"
#include "game/media/surface_ops.h"
#include "game/play/std_bitmaps.h"
#include "game/stage/draw/sprite.h"
#include "game/stage/draw/stage_graphics.h"
#include "game/stage/object/object.h"
#include "game/stage/scene/stage_scene.h"
#include "model/database/database.h"
#include "model/system/system.h"
#include "tests/game/media/pixels/pixel_surface.h"
#include "tests/game/stage/back_buffer_blits.h"
#include "tests/support/bmp_build.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// 8-bit pixels of the surfaces the recorded calls drew into: each surface starts as nStart
// everywhere; fills write their palette number (or raw value), the blits copy with the media
// layer's own pixel blits (transparent value 0).
class cReplay {
public:
    cTestSurface& Of(const DDSURFACEDATA* lpSD, uint32_t nStart = 0xEE)
    {
        auto it = m_surfaces.find(lpSD);
        if (it == m_surfaces.end()) {
            it = m_surfaces.emplace(lpSD, std::make_unique<cTestSurface>(lpSD->nWidth, lpSD->nHeight, 8)).first;
            it->second->Fill(nStart);
        }
        return *it->second;
    }
    // Plays the calls; false at a call it does not know.
    bool Play(const std::vector<DDNULLCALL>& calls)
    {
        for (const DDNULLCALL& c : calls) {
            if (c.function == "DDFillSurface" || c.function == "DDFillSurface_UnPal") {
                cTestSurface& s = Of(c.lpDest);
                for (int y = std::max(0, c.y); y < std::min(s.Height(), c.y + c.h); y++)
                    for (int x = std::max(0, c.x); x < std::min(s.Width(), c.x + c.w); x++) s.Set(x, y, c.dwValue);
            } else if (c.function == "DDBltFast") {
                BltFastPixels(Of(c.lpDest).View(), c.x, c.y, c.w, c.h, Of(c.lpSrc).View(), c.sx, c.sy, c.nFlags);
            } else if (c.function == "DDCircleBlt") {
                cPixelBlits blits(Of(c.lpDest).View(), Of(c.lpSrc).View());
                CircleBlits(blits, c.x, c.y, c.w, c.h, c.nParam, c.sx, c.sy, c.lpSrc->nWidth, c.nFlags);
            } else {
                ADD_FAILURE() << "unexpected call " << c.function;
                return false;
            }
        }
        return true;
    }

private:
    std::map<const DDSURFACEDATA*, std::unique_ptr<cTestSurface>> m_surfaces;
};

// A small 24-bit bitmap of w x h.
std::string Bitmap(int32_t w, int32_t h)
{
    BMPBUILD b;
    b.nWidth = w;
    b.nHeight = h;
    return BuildBmp(b);
}

class StageGraphics : public testing::Test {
protected:
    StageGraphics()
        : m_vSavedBmps(g_EdDatabase.m_vBmp_CharaExc), m_vSavedSwords(g_EdDatabase.m_vSwordType),
          m_vSavedEffects(g_EdDatabase.m_vEffect), m_nSavedColorFormat(g_EdSystem.m_nColorFormat)
    {
        DDNullInit(g_StdBitmapTable, STD_SURFACE_COUNT);
        DDNullSetScreenMode(1, 32);
        InitErrorLog(1, (m_dir / "EC_Game.txt").c_str());
    }
    ~StageGraphics() override
    {
        ReleaseStageBitmaps();
        for (DDSURFACEDATA& sd : g_StdSurfaces) {
            DDReleaseSurface(&sd);
            sd = DDSURFACEDATA{};
        }
        InitErrorLog(0, "");
        g_EdDatabase.m_vBmp_CharaExc = m_vSavedBmps;
        g_EdDatabase.m_vSwordType = m_vSavedSwords;
        g_EdDatabase.m_vEffect = m_vSavedEffects;
        g_EdSystem.m_nColorFormat = m_nSavedColorFormat;
        g_dwTransColor = 0;
        DDNullSetScreenMode(1, 32);
        DDNullUnInit();
    }

    // A bitmap file of w x h in the test folder; its full path.
    std::string File(const std::string& name, int32_t w = 64, int32_t h = 32)
    {
        const std::string path = m_dir / name;
        WriteFileBytes(path, Bitmap(w, h));
        return path;
    }
    std::string Missing(const std::string& name) const { return m_dir / name; }
    // The shot sheet pair (128 x 480) and the two blank cell sheets (256 x 960).
    static void MakeShotSheets()
    {
        for (int32_t n = STD_SHOT; n <= STD_SHOT + 1; n++)
            ASSERT_TRUE(DDCreateSurface(Std(n), 128, 480, 1, DDMEM_VIDEO, 0, 0));
        for (int32_t n = STD_SHOT_CELL_SHEET; n <= STD_SHOT_CELL_SHEET + 1; n++)
            ASSERT_TRUE(DDCreateSurface(Std(n), 256, 960, 1, DDMEM_SYSTEM, 0, 0));
    }

    std::vector<std::string> ErrorLines() const
    {
        std::vector<std::string> lines;
        std::ifstream in(m_dir.Path() + "/EC_Game.txt", std::ios::binary);
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
        }
        return lines;
    }
    // The error log's lines that begin with the prefix.
    std::vector<std::string> LinesOf(const std::string& prefix) const
    {
        std::vector<std::string> v;
        for (const std::string& line : ErrorLines())
            if (line.compare(0, prefix.size(), prefix) == 0) v.push_back(line);
        return v;
    }

    static cEdBmp_CharaExc Bmp(const std::string& path, int32_t bGiant = 0, int32_t nSize = 2)
    {
        cEdBmp_CharaExc bmp;
        bmp.m_strPath = path;
        bmp.m_bGiant = bGiant;
        bmp.m_nGiantSize = nSize;
        return bmp;
    }
    static cEdSwordType Sword(const std::string& left, const std::string& right)
    {
        cEdSwordType sword;
        sword.m_strPathL = left;
        sword.m_strPathR = right;
        return sword;
    }
    static cEdEffect Effect(const std::string& name, const std::string& path)
    {
        cEdEffect effect;
        effect.m_strName = name;
        effect.m_strPath = path;
        return effect;
    }

    cTempDir m_dir;
    cHookRecorder m_hooks;
    cStageScene m_scene;

private:
    cVector<cEdBmp_CharaExc> m_vSavedBmps;
    cVector<cEdSwordType> m_vSavedSwords;
    cVector<cEdEffect> m_vSavedEffects;
    int32_t m_nSavedColorFormat;
};

// ---- shot cell sheets ----

// Every 16-dot picture of the shot sheet, and of its mirrored copy, sits in the middle of its
// 32 x 32 cell: the 16-dot tile at column k, row c lands in cell k of row c, 8 dots in from the
// cell's top-left, and everything else on the cell sheets is transparent.
TEST_F(StageGraphics, ShotCellSheetsCentreEveryPictureInATransparentBorder)
{
    ASSERT_NO_FATAL_FAILURE(MakeShotSheets());
    cReplay replay;
    // Tile (k, c) of the normal sheet holds the value 1 + k + 8c, of the mirrored one 241 - k - 8c
    // (never 0, the transparent value); the cell sheets start full of leftovers (0xEE).
    replay.Of(Std(STD_SHOT)).FillWith([](int x, int y) { return 1u + x / 16 + 8 * (y / 16); });
    replay.Of(Std(STD_SHOT + 1)).FillWith([](int x, int y) { return 241u - x / 16 - 8 * (y / 16); });
    DDNullClearCalls();

    m_scene.BuildShotCellSheets();

    ASSERT_TRUE(replay.Play(DDNullCalls()));
    for (int32_t bMirrored : {0, 1}) {
        SCOPED_TRACE(bMirrored ? "mirrored" : "normal");
        const cTestSurface& sheet = replay.Of(Std(STD_SHOT_CELL_SHEET + bMirrored));
        int32_t nWrong = 0;
        for (int y = 0; y < 960; y++) {
            for (int x = 0; x < 256; x++) {
                const int k = x / 32, c = y / 32;
                const bool bInside = x % 32 >= 8 && x % 32 < 24 && y % 32 >= 8 && y % 32 < 24;
                const uint32_t nTile = bMirrored ? 241u - k - 8 * c : 1u + k + 8 * c;
                const uint32_t nExpected = bInside ? nTile : 0u;
                if (sheet.Get(x, y) != nExpected && nWrong++ < 5)
                    ADD_FAILURE() << "(" << x << ", " << y << ") is " << sheet.Get(x, y) << ", not " << nExpected;
            }
        }
        EXPECT_EQ(nWrong, 0);
    }
}

// The tiles go in unscaled with the transparent colour, at (64e + 8, 32c + 8) and (64e + 40, 32c + 8).
TEST_F(StageGraphics, ShotCellSheetsCopyTilesUnscaledAndTransparent)
{
    ASSERT_NO_FATAL_FAILURE(MakeShotSheets());
    DDNullClearCalls();
    m_scene.BuildShotCellSheets();
    int32_t nBlits = 0;
    bool bSawLastPair = false;
    for (const DDNULLCALL& c : DDNullCalls()) {
        if (c.function != "DDBltFast") continue;
        nBlits++;
        EXPECT_EQ(c.nFlags, 1);
        EXPECT_EQ(c.w, 16);
        EXPECT_EQ(c.h, 16);
        EXPECT_EQ(c.lpSrc, c.lpDest == Std(STD_SHOT_CELL_SHEET) ? Std(STD_SHOT) : Std(STD_SHOT + 1));
        if (c.lpDest == Std(STD_SHOT_CELL_SHEET + 1) && c.x == 64 * 3 + 40 && c.y == 32 * 29 + 8)
            bSawLastPair = c.sx == 32 * 3 + 16 && c.sy == 16 * 29;
    }
    EXPECT_EQ(nBlits, 2 * 30 * 8);
    EXPECT_TRUE(bSawLastPair);
}

// ---- the database's bitmaps ----

// With only the default entry of each list, entry 0 of the character bitmaps and of the effects
// is skipped while sword type 0 gets its four surfaces; empty lists load nothing.
TEST_F(StageGraphics, DefaultAndEmptyDatabasesLoadOnlySwordTypeZero)
{
    struct CASE {
        const char* lpWhat;
        int32_t nEntries;
        int32_t nSwordSurfaces;
    };
    const CASE cases[] = {{"default entries only", 1, 4}, {"empty lists", 0, 0}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        g_EdDatabase.m_vBmp_CharaExc.assign(static_cast<size_t>(c.nEntries), Bmp(File("chara0.bmp")));
        g_EdDatabase.m_vSwordType.assign(static_cast<size_t>(c.nEntries), Sword(File("l.bmp"), File("r.bmp")));
        g_EdDatabase.m_vEffect.assign(static_cast<size_t>(c.nEntries), Effect("e0", File("effect0.bmp")));
        m_scene.LoadCharaBitmaps();
        m_scene.LoadSwordBitmaps();
        m_scene.LoadEffectBitmaps();
        EXPECT_EQ(g_vCharaBmpSurfaces.Count(), 0);
        EXPECT_EQ(g_vCharaBmpRows.Count(), 0);
        EXPECT_EQ(g_vEffectSurfaces.Count(), 0);
        EXPECT_EQ(g_vEffectRows.Count(), 0);
        ASSERT_EQ(g_vSwordSurfaces.Count(), c.nSwordSurfaces);
        EXPECT_EQ(g_vSwordRows.Count(), c.nSwordSurfaces);
        for (int32_t k = 0; k < c.nSwordSurfaces; k++) EXPECT_TRUE(DDHasSurface(&g_vSwordSurfaces[k])) << k;
    }
}

// Bitmap i owns surfaces 4 (i - 1) .. 4 (i - 1) + 3: the plain sheet, the sheet mirrored by its
// cell width (32, or 32 x the giant size), and a companion of each in system memory that draws
// with their texture; the sprite lookup finds them there.
TEST_F(StageGraphics, CharaBitmapsOwnFourSurfacesEach)
{
    for (int32_t bDirect3D : {1, 0}) {
        SCOPED_TRACE(bDirect3D ? "Direct3D" : "DirectDraw");
        DDNullSetScreenMode(bDirect3D, 16);
        const std::string files[3] = {File("zero.bmp"), File("plain.bmp", 512, 64), File("giant.bmp", 480, 96)};
        g_EdDatabase.m_vBmp_CharaExc.clear();
        g_EdDatabase.m_vBmp_CharaExc.push_back(Bmp(files[0]));
        g_EdDatabase.m_vBmp_CharaExc.push_back(Bmp(files[1]));
        g_EdDatabase.m_vBmp_CharaExc.push_back(Bmp(files[2], 1, 3));
        m_scene.LoadCharaBitmaps();
        ASSERT_EQ(g_vCharaBmpSurfaces.Count(), 8);
        ASSERT_EQ(g_vCharaBmpRows.Count(), 8);
        for (int32_t i = 1; i <= 2; i++) {
            const int32_t nMirrorW = i == 1 ? 32 : 96;
            const int32_t nFirst = 4 * (i - 1);
            const int32_t anMirror[4] = {0, nMirrorW, 0, nMirrorW};
            const int32_t anMemory[4] = {DDMEM_VIDEO, DDMEM_VIDEO, DDMEM_SYSTEM, DDMEM_SYSTEM};
            const int32_t anShare[4] = {0, 0, bDirect3D, bDirect3D};
            for (int32_t k = 0; k < 4; k++) {
                SCOPED_TRACE(testing::Message() << "bitmap " << i << " surface " << k);
                const DDSURFACEDATA& sd = g_vCharaBmpSurfaces[nFirst + k];
                const BMPLOADDATA& row = g_vCharaBmpRows[nFirst + k];
                EXPECT_TRUE(DDHasSurface(&sd));
                EXPECT_EQ(std::string(sd.szFileName), files[i]);
                EXPECT_EQ(std::string(row.szFileName), files[i]);
                EXPECT_EQ(sd.nWidth, i == 1 ? 512 : 480);
                EXPECT_EQ(row.bColorKey, 1);
                EXPECT_EQ(row.nMirrorW, anMirror[k]);
                EXPECT_EQ(sd.nMirrorW, anMirror[k]);
                EXPECT_EQ(row.nMemType, anMemory[k]);
                EXPECT_EQ(row.bShare, anShare[k]);
                EXPECT_EQ(sd.lpShareSD, k >= 2 ? &g_vCharaBmpSurfaces[nFirst + k - 2] : nullptr);
            }
        }
        cObject facingRight;
        facingRight.m_nFacing = 1;
        SPRITESOURCE src{};
        ASSERT_EQ(LocateSprite(src, SPRITE_DRAW_OBJECT, SPRITE_CHARA_BMP, 2, 0, &facingRight, 0), 1);
        EXPECT_EQ(src.lpSurface, &g_vCharaBmpSurfaces[5]);
        EXPECT_EQ(src.lpStretch, &g_vCharaBmpSurfaces[7]);
        EXPECT_EQ(src.lpOppSurface, &g_vCharaBmpSurfaces[4]);
    }
}

// A bitmap that cannot be read leaves its four surfaces blank with one line for each in the
// error log; the bitmaps after it load, nothing asks to close and no box shows. Loading again
// releases the surfaces of the last load.
TEST_F(StageGraphics, MissingCharaBitmapIsLoggedAndLoadingGoesOn)
{
    const std::string missing = Missing("gone.bmp");
    g_EdDatabase.m_vBmp_CharaExc.clear();
    g_EdDatabase.m_vBmp_CharaExc.push_back(Bmp(File("zero.bmp")));
    g_EdDatabase.m_vBmp_CharaExc.push_back(Bmp(missing));
    g_EdDatabase.m_vBmp_CharaExc.push_back(Bmp(File("there.bmp")));
    m_scene.LoadCharaBitmaps();
    ASSERT_EQ(g_vCharaBmpSurfaces.Count(), 8);
    for (int32_t k = 0; k < 4; k++) {
        EXPECT_FALSE(DDHasSurface(&g_vCharaBmpSurfaces[k])) << k;
        EXPECT_TRUE(DDHasSurface(&g_vCharaBmpSurfaces[4 + k])) << k;
    }
    const std::string line = "専用bmp " + missing + " 読み込み失敗！";
    EXPECT_EQ(LinesOf("専用bmp"), std::vector<std::string>(4, line));
    EXPECT_TRUE(m_hooks.closes.empty());
    EXPECT_TRUE(m_hooks.boxes.empty());

    const int32_t nLive = DDNullLiveSurfaces();
    m_scene.LoadCharaBitmaps();
    EXPECT_EQ(DDNullLiveSurfaces(), nLive);
    ReleaseStageBitmaps();
    EXPECT_EQ(DDNullLiveSurfaces(), nLive - 4);
    EXPECT_EQ(g_vCharaBmpSurfaces.Count(), 0);
}

// Sword type t owns 4t .. 4t + 3: the left-facing and right-facing pictures, then their
// companions. They load from the last one first; a missing file names itself in the log.
TEST_F(StageGraphics, SwordTypesLoadLeftRightAndCompanions)
{
    const std::string left0 = File("left0.bmp", 64, 32), right0 = File("right0.bmp", 96, 32);
    const std::string left1 = Missing("left1.bmp"), right1 = Missing("right1.bmp");
    g_EdDatabase.m_vSwordType.clear();
    g_EdDatabase.m_vSwordType.push_back(Sword(left0, right0));
    g_EdDatabase.m_vSwordType.push_back(Sword(left1, right1));
    m_scene.LoadSwordBitmaps();
    ASSERT_EQ(g_vSwordSurfaces.Count(), 8);
    const std::string files[4] = {left0, right0, left0, right0};
    for (int32_t k = 0; k < 4; k++) {
        SCOPED_TRACE(k);
        EXPECT_EQ(std::string(g_vSwordSurfaces[k].szFileName), files[k]);
        EXPECT_EQ(g_vSwordSurfaces[k].nWidth, k % 2 ? 96 : 64);
        EXPECT_EQ(g_vSwordRows[k].nMemType, k < 2 ? DDMEM_VIDEO : DDMEM_SYSTEM);
        EXPECT_EQ(g_vSwordSurfaces[k].lpShareSD, k < 2 ? nullptr : &g_vSwordSurfaces[k - 2]);
        EXPECT_EQ(std::string(g_vSwordRows[4 + k].szFileName), k % 2 ? right1 : left1);
        EXPECT_FALSE(DDHasSurface(&g_vSwordSurfaces[4 + k]));
    }
    const std::string lineL = "ソード " + left1 + " 読み込み失敗！";
    const std::string lineR = "ソード " + right1 + " 読み込み失敗！";
    EXPECT_EQ(LinesOf("ソード"), (std::vector<std::string>{lineR, lineL, lineR, lineL}));
}

// Effect e owns 2e - 2 (plain, failure tolerated) and 2e - 1 (its companion); a missing file is
// logged by the effect's name.
TEST_F(StageGraphics, EffectsLoadTwoSurfacesFromEffectOne)
{
    g_EdDatabase.m_vEffect.clear();
    g_EdDatabase.m_vEffect.push_back(Effect("none", File("none.bmp")));
    g_EdDatabase.m_vEffect.push_back(Effect("burst", File("burst.bmp", 160, 32)));
    g_EdDatabase.m_vEffect.push_back(Effect("smoke", Missing("smoke.bmp")));
    m_scene.LoadEffectBitmaps();
    ASSERT_EQ(g_vEffectSurfaces.Count(), 4);
    EXPECT_EQ(g_vEffectSurfaces[0].nWidth, 160);
    EXPECT_EQ(g_vEffectRows[0].bOptional, 1);
    EXPECT_EQ(g_vEffectRows[1].bOptional, 0);
    EXPECT_EQ(g_vEffectRows[1].nMemType, DDMEM_SYSTEM);
    EXPECT_EQ(g_vEffectSurfaces[1].lpShareSD, &g_vEffectSurfaces[0]);
    EXPECT_EQ(g_vEffectSurfaces[3].lpShareSD, &g_vEffectSurfaces[2]);
    EXPECT_FALSE(DDHasSurface(&g_vEffectSurfaces[2]));
    EXPECT_EQ(LinesOf("エフェクト"), std::vector<std::string>(2, "エフェクト smoke 読み込み失敗！"));
}

// ---- the shot sheet to draw from ----

TEST_F(StageGraphics, SelectShotSheetByBackEnd)
{
    struct CASE {
        int32_t bDirect3D;
        int32_t bFirst;   // surface 21 made
        int32_t bSecond;  // surface 39 made
        int32_t bMirrored;
        int32_t nExpected;
    };
    const CASE cases[] = {
        // Direct3D: always the sheet asked for.
        {1, 1, 1, 0, 21}, {1, 0, 0, 0, 21}, {1, 1, 1, 1, 21}, {1, 0, 0, 1, 21},
        // DirectDraw, unstretched: the second copy only when the sheet itself has no surface.
        {0, 1, 1, 0, 21}, {0, 1, 0, 0, 21}, {0, 0, 1, 0, 39}, {0, 0, 0, 0, 39},
        // DirectDraw, stretched: the second copy whenever it has a surface.
        {0, 1, 1, 1, 39}, {0, 0, 1, 1, 39}, {0, 1, 0, 1, 21}, {0, 0, 0, 1, 21},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "D3D " << c.bDirect3D << " first " << c.bFirst << " second " << c.bSecond
                                        << " mirrored " << c.bMirrored);
        DDNullSetScreenMode(c.bDirect3D, 16);
        DDReleaseSurface(Std(21));
        DDReleaseSurface(Std(39));
        if (c.bFirst) {
            ASSERT_TRUE(DDCreateSurface(Std(21), 128, 480, 1, DDMEM_VIDEO, 0, 0));
        }
        if (c.bSecond) {
            ASSERT_TRUE(DDCreateSurface(Std(39), 128, 480, 1, DDMEM_SYSTEM, 0, 0));
        }
        EXPECT_EQ(SelectShotSheet(21, c.bMirrored), c.nExpected);
    }
}

// ---- the sight mask ----

class SightMask : public StageGraphics {
protected:
    SightMask() { m_scene.m_vPlayers.resize(1); }

    // Builds the mask for a sight kind and range and replays its drawing; the mask's pixels.
    const cTestSurface& Build(int8_t nKind, int32_t nRange)
    {
        m_scene.m_vPlayers[0].m_Entry.m_nSight = nKind;
        m_scene.m_vPlayers[0].m_nSightRange = nRange;
        DDNullClearCalls();
        m_replay = cReplay();
        m_scene.CreateSightMask(Std(STD_SIGHT_MASK), Std(STD_SIGHT_HOLE));
        EXPECT_TRUE(m_replay.Play(DDNullCalls()));
        return m_replay.Of(Std(STD_SIGHT_MASK));
    }
    // The pixels of value v.
    static int64_t Count(const cTestSurface& s, uint32_t v)
    {
        int64_t n = 0;
        for (int y = 0; y < s.Height(); y++)
            for (int x = 0; x < s.Width(); x++) n += s.Get(x, y) == v;
        return n;
    }

    cReplay m_replay;
};

// Range 0 leaves the screen-sized margins and no opening: 1280 x 960, dark everywhere, for every
// kind; a negative range (damaged data) is taken as 0.
TEST_F(SightMask, RangeZeroIsDarkEverywhere)
{
    for (int8_t nKind : {1, 2, 3, 4}) {
        for (int32_t nRange : {0, -64}) {
            SCOPED_TRACE(testing::Message() << "kind " << int{nKind} << " range " << nRange);
            const cTestSurface& mask = Build(nKind, nRange);
            ASSERT_EQ(Std(STD_SIGHT_MASK)->nWidth, 1280);
            ASSERT_EQ(Std(STD_SIGHT_MASK)->nHeight, 960);
            EXPECT_EQ(Count(mask, SIGHT_DARK_COLOUR), 1280 * 960);
            EXPECT_FALSE(DDHasSurface(Std(STD_SIGHT_HOLE)));
        }
    }
    EXPECT_TRUE(m_hooks.closes.empty());
}

// A square sight of 4 blocks (64 dots): a 1408 x 1088 mask with a transparent 128 x 128 square in
// its middle, the same for the square ahead (the drawing moves it).
TEST_F(SightMask, SquareLeavesATransparentSquareInTheMiddle)
{
    for (int8_t nKind : {3, 4}) {
        SCOPED_TRACE(testing::Message() << "kind " << int{nKind});
        const cTestSurface& mask = Build(nKind, 64);
        ASSERT_EQ(mask.Width(), 1408);
        ASSERT_EQ(mask.Height(), 1088);
        int64_t nWrong = 0;
        for (int y = 0; y < 1088; y++)
            for (int x = 0; x < 1408; x++) {
                const bool bOpen = x >= 640 && x < 768 && y >= 480 && y < 608;
                nWrong += mask.Get(x, y) != (bOpen ? 0u : uint32_t{SIGHT_DARK_COLOUR});
            }
        EXPECT_EQ(nWrong, 0);
        EXPECT_FALSE(DDHasSurface(Std(STD_SIGHT_HOLE)));
    }
}

// A round sight leaves a disc of the range around the middle: inside a radius one dot short of the
// range everything is transparent, from the range on everything is dark. The hole is filled with
// palette colour 0 in the 256-colour mode and with the screen's transparent value in full colour.
TEST_F(SightMask, CircleLeavesATransparentDisc)
{
    struct CASE {
        int8_t nKind;
        int32_t nColorFormat;
        uint32_t nTransparent;
    };
    const CASE cases[] = {{1, 0, 0}, {2, 0, 0}, {1, 1, 0x5A}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << int{c.nKind} << " colour format " << c.nColorFormat);
        g_EdSystem.m_nColorFormat = c.nColorFormat;
        g_dwTransColor = c.nTransparent;
        const int32_t r = 64;
        const cTestSurface& mask = Build(c.nKind, r);
        ASSERT_EQ(mask.Width(), 1408);
        ASSERT_EQ(mask.Height(), 1088);
        ASSERT_EQ(Std(STD_SIGHT_HOLE)->nWidth, 2 * r);
        ASSERT_EQ(Std(STD_SIGHT_HOLE)->nHeight, 2 * r);
        const int cx = 704, cy = 544;
        int64_t nWrong = 0, nOpen = 0;
        for (int y = 0; y < 1088; y++)
            for (int x = 0; x < 1408; x++) {
                const int64_t d2 = int64_t{x - cx} * (x - cx) + int64_t{y - cy} * (y - cy);
                const uint32_t v = mask.Get(x, y);
                if (v == c.nTransparent) {
                    nOpen++;
                }
                if (d2 < int64_t{r - 1} * (r - 1)) {
                    nWrong += v != c.nTransparent;
                } else if (d2 >= int64_t{r} * r) {
                    nWrong += v != uint32_t{SIGHT_DARK_COLOUR};
                }
            }
        EXPECT_EQ(nWrong, 0);
        // A disc, not the square around it.
        EXPECT_GT(nOpen, 3 * (r - 1) * (r - 1));
        EXPECT_LT(nOpen, 4 * r * r * 80 / 100);
    }
}

}  // namespace
