// The stage as the Game draws it, read back from the test mode's back-buffer dump at the READY
// frame (after the fade-in the stage is drawn frozen): a tiled background bitmap at the start the
// view gives it, the blocks, the characters with their marks, the status bar and the sight mask;
// in both screen back ends. Every bitmap has its own pattern so that a wrong cell or offset shows.
#include "tests/game/shell/main/game_process_fixture.h"

#include <windows.h>

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

enum {
    CELL = 32,
    MARGIN = 320,  // the 10 border blocks in front of the stage on each axis
    STAGE_W = 60,
    STAGE_H = 30,
    FLOOR = 27,
    PLAYER_X = 55,
    PLAYER_Y = FLOOR - 1,
    ENEMY_X = 45,  // a computer character on the floor, character cell 3
    ENEMY_CELL = 3,
    BACK_SIZE = 100,
    MARK = 17,
    SIGHT_SQUARE = 3,
    // The caption line: its text is drawn at y = 456, nothing of it above.
    CAPTION_Y = 456,
};
const double kBackFactorX = 0.5;
const double kBackFactorY = 0.75;

// The sheets' patterns (colour numbers of the project's table).
uint8_t BackPixel(int x, int y) { return static_cast<uint8_t>(20 + x / 10 + 10 * (y / 10)); }
uint8_t BlockPixel(int x, int y)
{
    const int nCell = x / CELL * 15 + y / CELL;
    return static_cast<uint8_t>(120 + nCell % 20 * 2 + ((x % CELL < 16) != (y % CELL < 16) ? 1 : 0));
}
// The same in every column of a row, and not symmetric, so that a mirrored picture shows.
uint8_t CharaPixel(int x, int y)
{
    return static_cast<uint8_t>(180 + y / CELL % 10 * 2 + (x % CELL < 8 || y % CELL >= 28 ? 1 : 0));
}
// Transparent but for a small square in the mark's cell.
uint8_t MarkPixel(int x, int y)
{
    if (x / CELL != MARK / 15 || y / CELL != MARK % 15) return 0;
    return x % CELL >= 4 && x % CELL < 12 && y % CELL >= 20 && y % CELL < 28 ? 230 : 0;
}
uint8_t BarPixel(int x, int y) { return static_cast<uint8_t>(210 + (x / 16 + y) % 20); }
int FloorGraphic(int nColumn) { return 1 + nColumn % 20; }

double BitsToDouble(const std::string& hex)
{
    uint64_t n = 0;
    std::sscanf(hex.c_str(), "%" SCNx64, &n);
    double d = 0;
    std::memcpy(&d, &n, sizeof(d));
    return d;
}

int Wrap(int n, int nSize) { return (n % nSize + nSize) % nSize; }

// What each dot of the frame shows, by what should be there. The caption line's dots hold the stage
// that its text is drawn over; they are not compared dot for dot.
enum { PART_BACK, PART_BLOCK, PART_FIGURES, PART_BAR, PART_DARK, PART_SKIP, PART_CAPTION, PART_COUNT };
const char* const kPartNames[PART_COUNT] = {"background", "blocks", "characters with their marks", "status bar",
                                            "darkness of the sight mask", "", "caption line"};

struct FRAME {
    std::vector<uint32_t> px = std::vector<uint32_t>(640 * 480);
    std::vector<int> part = std::vector<int>(640 * 480, PART_SKIP);
    void Set(int x, int y, int nPart, uint32_t c)
    {
        px[static_cast<size_t>(y) * 640 + x] = c;
        part[static_cast<size_t>(y) * 640 + x] = nPart;
    }
};

class StageDrawing : public GameProcess {
protected:
    void SetUp() override
    {
        GameProcess::SetUp();
        const std::vector<TESTRGB> colors = Colors();
        WriteTrueColourPalette();
        WriteBmp8(m_dir / "bmp\\Back.bmp", BACK_SIZE, BACK_SIZE, colors, BackPixel);
        WriteBmp8(m_dir / "bmp\\Block.bmp", 480, 480, colors, BlockPixel);
        WriteBmp8(m_dir / "bmp\\Character1.bmp", 480, 480, colors, CharaPixel);
        WriteBmp8(m_dir / "bmp\\Mark.bmp", 480, 480, colors, MarkPixel);
        WriteBmp8(m_dir / "bmp\\StatusWindow.bmp", 640, 20, colors, BarPixel);
        // Only the total score in the status bar: label "S" and 3 digits, 64 dots wide.
        g_nDataVersion = DATA_VERSION_CURRENT;
        cEdSystem sys;
        for (int i = 0; i < sys.m_StatusList.Count(); i++) sys.m_StatusList[i].m_bShow = 0;
        sys.m_StatusList[0].m_bShow = 1;
        sys.m_StatusList[0].m_bSymbol = 0;
        sys.m_StatusList[0].m_nDigits = 3;
        sys.m_StatusList[0].m_strLabel = "S";
        ASSERT_EQ(sys.Save((m_dir / "data\\System.dat").c_str()), 1);
    }

    // A 60 x 30 stage with a floor on row 27, the player (facing left, with a mark) on it in
    // column 55, the view therefore at the stage's bottom right, one background bitmap layer
    // following the view by half horizontally and three quarters vertically, the status bar on.
    void WriteDrawnStage(const std::string& path, int nSight, int nSightRange)
    {
        const int32_t nSide = g_nModelSide;
        g_nModelSide = MODEL_GAME;
        cEdStage stage;
        stage.m_nWidth = STAGE_W;
        stage.m_nHeight = STAGE_H;
        stage.m_bShowStageNo = 0;
        stage.m_bShowReady = 1;
        stage.m_bStatusWindow = 1;
        stage.m_bTimeLimit = 0;
        stage.m_vBack.clear();
        cEdStageBack back;
        back.SetDefault();
        back.m_bShowFirst = 1;
        back.m_bFillColor = 0;
        back.m_bFront = 0;
        back.m_dSpeedX = kBackFactorX;
        back.m_dSpeedY = kBackFactorY;
        back.m_bAutoScrollX = back.m_bAutoScrollY = 0;
        back.m_strFileName = "bmp\\Back.bmp";
        stage.m_vBack.push_back(back);
        ClearPlaced(stage);
        AddBlockRow(stage, FLOOR, FloorGraphic);
        cEdChara player;
        player.m_nGraphic = 1;
        player.m_nControl = 0;
        player.m_bFaceRight = 0;
        player.m_nMarkShow = 1;
        player.m_nMark = MARK;
        player.m_nSight = static_cast<int8_t>(nSight);
        player.m_nSightRange = static_cast<int8_t>(nSightRange);
        player.m_nX = PLAYER_X;
        player.m_nY = PLAYER_Y;
        stage.m_vChara.push_back(player);
        cEdChara enemy = player;
        enemy.m_nGraphic = ENEMY_CELL;
        enemy.m_nControl = 1;
        enemy.m_nSight = 0;
        enemy.m_nSightRange = 0;
        enemy.m_nX = ENEMY_X;
        stage.m_vChara.push_back(enemy);
        EXPECT_EQ(stage.Save((m_dir / path).c_str()), 1);
        g_nModelSide = nSide;
    }

    // Runs the stage to its READY frame; the dump, and the view's position from the stage's state.
    DUMP RunToReady(const std::string& path, int bDirect3D, double& dScrollX, double& dScrollY)
    {
        SetIni(std::string("Direct3D=") + (bDirect3D ? "1" : "0") + "\nWindowMode=1\nBpp=0\nVSync=0\nShowFps=0\nExit\n");
        GAMEPROC& g = Start(path, SW_SHOWNORMAL, {{"TS_GAME_TEST_FRAMES", "70"}});
        EXPECT_EQ(WaitExit(g), 0);
        const std::string stage = File("GameDump.bmp.stage.txt");
        EXPECT_EQ(stage.rfind("state=1 ", 0), 0u) << "the stage's state: READY";
        const size_t nAt = stage.find("scroll=");
        EXPECT_NE(nAt, std::string::npos);
        if (nAt != std::string::npos) {
            dScrollX = BitsToDouble(stage.substr(nAt + 7, 16));
            dScrollY = BitsToDouble(stage.substr(nAt + 24, 16));
        }
        return ReadDump(File("GameDump.bmp"));
    }

    // The part of a dot of the stage: the caption line from its row on.
    static int Below(int y, int nPart) { return y >= CAPTION_Y ? PART_CAPTION : nPart; }

    // The frame worked out from the sheets and the view's position; READY and the score text are
    // left out.
    static FRAME Expected(double dScrollX, double dScrollY)
    {
        FRAME f;
        const int sx = static_cast<int>(dScrollX);
        const int sy = static_cast<int>(dScrollY);
        const int nBackX = Wrap(static_cast<int>((static_cast<int>(dScrollX + 0.5) - MARGIN) * kBackFactorX), BACK_SIZE);
        const int nBackY = Wrap(static_cast<int>((static_cast<int>(dScrollY) - MARGIN) * kBackFactorY), BACK_SIZE);
        // The player (character cell 1) and the computer character, each with its mark.
        struct FIGURE {
            int x, y, nCell;
        };
        const FIGURE figures[] = {{(PLAYER_X + 10) * CELL - sx, (PLAYER_Y + 10) * CELL - sy, 1},
                                  {(ENEMY_X + 10) * CELL - sx, (PLAYER_Y + 10) * CELL - sy, ENEMY_CELL}};
        auto Figure = [&](int x, int y) -> const FIGURE* {
            for (const FIGURE& fig : figures)
                if (x >= fig.x && x < fig.x + CELL && y >= fig.y && y < fig.y + CELL) return &fig;
            return nullptr;
        };
        const int nScoreX = (638 - 64) / 2;
        for (int y = 0; y < 480; y++) {
            for (int x = 0; x < 640; x++) {
                const int wx = x + sx, wy = y + sy;
                if (y < 20) {
                    if (y >= 3 && x >= nScoreX && x < nScoreX + 64 + 2) continue;
                    f.Set(x, y, PART_BAR, Rgb(BarPixel(x, y)));
                } else if (x >= 280 && x < 360 && y >= 224 && y < 256) {
                    continue;  // READY
                } else if (const FIGURE* lpFig = Figure(x, y)) {
                    const int dx = x - lpFig->x, dy = y - lpFig->y;
                    const uint8_t nMark = MarkPixel(MARK / 15 * CELL + dx, MARK % 15 * CELL + dy);
                    f.Set(x, y, Below(y, PART_FIGURES), Rgb(nMark ? nMark : CharaPixel(dx, lpFig->nCell * CELL + dy)));
                } else if (wy / CELL - 10 == FLOOR && wx / CELL - 10 >= 0 && wx / CELL - 10 < STAGE_W) {
                    const int g = FloorGraphic(wx / CELL - 10);
                    f.Set(x, y, Below(y, PART_BLOCK),
                          Rgb(BlockPixel(g / 15 * CELL + wx % CELL, g % 15 * CELL + wy % CELL)));
                } else {
                    f.Set(x, y, Below(y, PART_BACK), Rgb(BackPixel((x + nBackX) % BACK_SIZE, (y + nBackY) % BACK_SIZE)));
                }
            }
        }
        return f;
    }

    // The first and last row of the caption line in which the frame differs from the stage: the
    // rows of the caption's text (-1, -1 without one).
    static std::pair<int, int> CaptionRows(const DUMP& d, const FRAME& f)
    {
        std::pair<int, int> rows(-1, -1);
        for (int y = CAPTION_Y; y < 480 && y < d.h; y++) {
            for (int x = 0; x < 640 && x < d.w; x++) {
                const size_t i = static_cast<size_t>(y) * 640 + x;
                if (f.part[i] != PART_CAPTION || d.px[i] == f.px[i]) continue;
                if (rows.first < 0) rows.first = y;
                rows.second = y;
                break;
            }
        }
        return rows;
    }

    // A failing frame is kept beside the test program for a look.
    void KeepDump(const char* lpName) { WriteFileBytes(std::string(m_szOldDir) + "\\" + lpName, File("GameDump.bmp")); }

    // Compares part by part; the first differing dot of a part is named.
    static void ExpectFrame(const DUMP& d, const FRAME& f)
    {
        ASSERT_EQ(d.w, 640);
        ASSERT_EQ(d.h, 480);
        for (int nPart = 0; nPart < PART_SKIP; nPart++) {
            int nCount = 0, nDiffer = 0;
            std::string first;
            for (int y = 0; y < 480; y++) {
                for (int x = 0; x < 640; x++) {
                    const size_t i = static_cast<size_t>(y) * 640 + x;
                    if (f.part[i] != nPart) continue;
                    nCount++;
                    if (d.px[i] == f.px[i]) continue;
                    if (nDiffer++ == 0) {
                        char sz[96];
                        std::snprintf(sz, sizeof(sz), "first at (%d, %d): %06X instead of %06X", x, y, d.px[i], f.px[i]);
                        first = sz;
                    }
                }
            }
            if (nPart != PART_DARK) {
                EXPECT_GT(nCount, 0) << kPartNames[nPart];
            }
            EXPECT_EQ(nDiffer, 0) << kPartNames[nPart] << " (" << nCount << " dots): " << first;
        }
    }
};

const int kBackEnds[] = {0, 1};

// Background, blocks, player and status bar are each copied dot for dot: the background bitmap
// tiled from the start the view gives it (half the view's way horizontally, the position rounded
// first; three quarters vertically, truncated), the floor blocks from their cells of the block
// sheet, the player and a computer character (no character effect) from their cells of the
// character sheet with their marks over them, and the status bar image in rows 0 to 19 around the
// score. The caption of the test play ("スペースキーで終了" at y = 456) draws nothing above its line
// (the rows above it are compared with the stage) and ends on the same row in both back ends.
TEST_F(StageDrawing, ReadyFrameIsTheStageDotForDot)
{
    WriteDrawnStage("data\\stg4\\Drawn.stg4_420", 0, 0);
    std::pair<int, int> captionRows[2];
    for (int bDirect3D : kBackEnds) {
        SCOPED_TRACE(bDirect3D ? "Direct3D" : "DirectDraw");
        double dScrollX = 0, dScrollY = 0;
        const DUMP d = RunToReady("data\\stg4\\Drawn.stg4_420", bDirect3D, dScrollX, dScrollY);
        // The view is held at the stage's bottom right: the layer starts at (640, 360), so at
        // (40, 60) of its bitmap.
        EXPECT_EQ(dScrollX, MARGIN + STAGE_W * CELL - 640);
        EXPECT_EQ(dScrollY, MARGIN + STAGE_H * CELL - 480);
        const FRAME f = Expected(dScrollX, dScrollY);
        ExpectFrame(d, f);
        EXPECT_GT(CountOther(d, (638 - 64) / 2, 3, (638 - 64) / 2 + 64, 19, Rgb(BarPixel(0, 0))), 0);
        captionRows[bDirect3D] = CaptionRows(d, f);
        EXPECT_NE(captionRows[bDirect3D].first, -1) << "the caption's text is drawn";
        if (HasFailure()) KeepDump(bDirect3D ? "StageDrawingD3D.bmp" : "StageDrawingDD.bmp");
    }
    EXPECT_EQ(captionRows[1].second, captionRows[0].second) << "the caption's last row, Direct3D and DirectDraw";
}

// With a square sight of 4 half blocks (64 dots each way) only the 128 x 128 square around the
// player's centre shows the stage; between the status bar and the caption line everything else is
// the darkness (colour 16).
TEST_F(StageDrawing, SquareSightLeavesAHoleAroundThePlayer)
{
    WriteDrawnStage("data\\stg4\\Dark.stg4_420", SIGHT_SQUARE, 4);
    for (int bDirect3D : kBackEnds) {
        SCOPED_TRACE(bDirect3D ? "Direct3D" : "DirectDraw");
        double dScrollX = 0, dScrollY = 0;
        const DUMP d = RunToReady("data\\stg4\\Dark.stg4_420", bDirect3D, dScrollX, dScrollY);
        FRAME f = Expected(dScrollX, dScrollY);
        const int nCentreX = (PLAYER_X + 10) * CELL - static_cast<int>(dScrollX) + CELL / 2;
        const int nCentreY = (PLAYER_Y + 10) * CELL - static_cast<int>(dScrollY) + CELL / 2;
        for (int y = 20; y < 480; y++) {
            for (int x = 0; x < 640; x++) {
                const bool bHole = x >= nCentreX - 64 && x < nCentreX + 64 && y >= nCentreY - 64 && y < nCentreY + 64;
                const bool bReady = (x >= 280 && x < 360 && y >= 224 && y < 256) || y >= CAPTION_Y;
                if (!bHole && !bReady) f.Set(x, y, PART_DARK, Rgb(16));
            }
        }
        ExpectFrame(d, f);
        if (HasFailure()) KeepDump(bDirect3D ? "StageSightD3D.bmp" : "StageSightDD.bmp");
    }
}

}  // namespace
