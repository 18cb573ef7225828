// The null drawing backend: surfaces loaded from the bitmap table get their bitmap's size (or the
// blank size), failures are reported as the screen layer reports them, containers and release
// keep count, every drawing call is recorded, and the fades run their course.
#include "base/fs.h"
#include "base/strings.h"
#include "game/media/blit.h"
#include "game/media/effects.h"
#include "game/media/fade.h"
#include "game/media/fill.h"
#include "game/media/null/null_media.h"
#include "game/media/surface_ops.h"
#include "tests/support/bmp_build.h"
#include "tests/support/test_support.h"

#include <filesystem>
#include <string>

namespace {

// Runs loading, containers, drawing and fades without a display and judges them by the null
// backend's two records, the count of live surfaces and the list of calls. Each test gets a fresh
// folder with two bitmaps and a row table handed to DDNullInit, and loads rows by number into a
// surface table of the same order. BackBuffer is alive from DDNullInit to DDNullUnInit, so
// expected counts are one above the test's own surfaces. Tests that read the call list clear it
// first, so that its entries are theirs alone.
BMPLOADDATA Row(const char* lpFile, int nMirrorW, int bOptional, int nWidth = 0, int nHeight = 0)
{
    BMPLOADDATA row = {};
    CopyInto(row.szFileName, sizeof(row.szFileName), lpFile);
    row.bColorKey = 1;
    row.bOptional = bOptional;
    row.nMirrorW = nMirrorW;
    // Zero for rows that load a file, whose surface takes the bitmap's size; the blank row has to
    // bring its own.
    row.nWidth = nWidth;
    row.nHeight = nHeight;
    return row;
}

// The paths used are relative, so the current folder must already be the test's own and contain
// bmp.
void WriteBmp(const std::string& path, int32_t nWidth, int32_t nHeight, uint16_t nBitCount)
{
    BMPBUILD b;
    b.nWidth = nWidth;
    b.nHeight = nHeight;
    b.nBitCount = nBitCount;
    WriteFileBytes(path, BuildBmp(b));
}

// The numbers index m_rows and m_table alike, so a row and its surface share one number. ROW_COUNT
// is also the first number outside the table.
enum { ROW_24 = 0, ROW_BLANK = 1, ROW_OPTIONAL = 2, ROW_MISSING = 3, ROW_8 = 4, ROW_COUNT = 5 };

// Owns the folder, the row table and the surfaces of one test. The order matters: SetUp fills the
// rows before DDNullInit gets them, and TearDown releases the surfaces before DDNullUnInit, so
// that the final count can be zero.
class NullMediaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_previous = std::filesystem::current_path();
        std::filesystem::current_path(m_dir.Path());
        ASSERT_TRUE(FolderCreate("bmp"));
        WriteBmp("bmp\\wide.bmp", 37, 21, 24);
        WriteBmp("bmp\\cells.bmp", 64, 32, 8);
        m_rows[ROW_24] = Row("bmp\\wide.bmp", 0, 0);
        // The folder has no file of this name; the surface is made blank at the 256 x 960 given
        // here.
        m_rows[ROW_BLANK] = Row("E", 0, 0, 256, 960);
        // This row and the next name the same absent file and differ only in bOptional: here the
        // load goes on with an empty surface, there it stops with a message box.
        m_rows[ROW_OPTIONAL] = Row("bmp\\none.bmp", 0, 1);
        m_rows[ROW_MISSING] = Row("bmp\\none.bmp", 0, 0);
        m_rows[ROW_8] = Row("bmp\\cells.bmp", 32, 0);
        DDNullInit(m_rows, ROW_COUNT);
    }
    void TearDown() override
    {
        // Covers records that were never loaded or are already released; releasing an empty one
        // changes nothing.
        for (DDSURFACEDATA& sd : m_table) DDReleaseSurface(&sd);
        DDNullUnInit();
        // Zero, not one, because BackBuffer has gone as well.
        EXPECT_EQ(DDNullLiveSurfaces(), 0);
        // Leaves the temporary folder before m_dir is destroyed, as Windows does not remove a
        // current folder.
        std::filesystem::current_path(m_previous);
    }

    cTempDir m_dir;
    std::filesystem::path m_previous;
    cHookRecorder hooks;
    BMPLOADDATA m_rows[ROW_COUNT] = {};
    // Zeroed, so a row that was not loaded reads as having no surface.
    DDSURFACEDATA m_table[ROW_COUNT] = {};
};

TEST_F(NullMediaTest, LoadedSurfacesHaveTheirBitmapsSize)
{
    EXPECT_TRUE(DDHasSurface(&BackBuffer));
    EXPECT_EQ(BackBuffer.nWidth, 640);
    EXPECT_EQ(BackBuffer.nHeight, 480);
    EXPECT_EQ(DDNullLiveSurfaces(), 1);

    const int rows[] = {ROW_24, ROW_BLANK, ROW_OPTIONAL, ROW_8};
    // Succeeds although the optional row's file is absent.
    ASSERT_TRUE(DDLoadSurfaces(m_table, rows, 4));
    struct CASE {
        int nRow;
        bool bMade;
        int32_t nWidth, nHeight, nMirrorW;
    };
    const CASE cases[] = {{ROW_24, true, 37, 21, 0},
                          {ROW_BLANK, true, 256, 960, 0},
                          {ROW_OPTIONAL, false, 0, 0, 0},
                          {ROW_8, true, 64, 32, 32}};
    for (const CASE& c : cases) {
        const DDSURFACEDATA& sd = m_table[c.nRow];
        EXPECT_EQ(DDHasSurface(&sd), c.bMade) << c.nRow;
        if (!c.bMade) continue;
        EXPECT_EQ(sd.nWidth, c.nWidth) << c.nRow;
        EXPECT_EQ(sd.nHeight, c.nHeight) << c.nRow;
        EXPECT_EQ(sd.nMirrorW, c.nMirrorW) << c.nRow;
        EXPECT_STREQ(sd.szFileName, m_rows[c.nRow].szFileName) << c.nRow;
    }
    // BackBuffer and the three surfaces made; the optional row adds none.
    EXPECT_EQ(DDNullLiveSurfaces(), 4);
    EXPECT_TRUE(hooks.boxes.empty());

    // Loading a row again replaces its surface; release leaves an empty record, twice as well.
    const int again[] = {ROW_24};
    ASSERT_TRUE(DDLoadSurfaces(m_table, again, 1));
    // Still 4: the old surface of the row was given up for the new one, otherwise there would be
    // 5.
    EXPECT_EQ(DDNullLiveSurfaces(), 4);
    DDReleaseSurface(&m_table[ROW_24]);
    DDReleaseSurface(&m_table[ROW_24]);
    EXPECT_FALSE(DDHasSurface(&m_table[ROW_24]));
    // The first release takes one off, the second none.
    EXPECT_EQ(DDNullLiveSurfaces(), 3);
}

TEST_F(NullMediaTest, ARowThatCannotBeLoadedStopsTheLoad)
{
    // The failing row stands in the middle, to show that the surface before it stays and the row
    // after it is not tried.
    const int missing[] = {ROW_24, ROW_MISSING, ROW_BLANK};
    EXPECT_FALSE(DDLoadSurfaces(m_table, missing, 3));
    ASSERT_EQ(hooks.boxes.size(), 1u);
    EXPECT_EQ(hooks.boxes[0].text, "bmp\\none.bmp の読み込みに失敗！");
    EXPECT_TRUE(DDHasSurface(&m_table[ROW_24]));
    EXPECT_FALSE(DDHasSurface(&m_table[ROW_MISSING]));
    EXPECT_FALSE(DDHasSurface(&m_table[ROW_BLANK]));  // never reached

    // Rows outside the table are refused without a box.
    for (int n : {-1, static_cast<int>(ROW_COUNT)}) {
        EXPECT_FALSE(DDLoadSurfaces(m_table, &n, 1)) << n;
    }
    EXPECT_EQ(hooks.boxes.size(), 1u);
}

TEST_F(NullMediaTest, TheBitmapSizeCheckReadsTheFile)
{
    struct CASE {
        const char* lpFile;
        int nMaxW, nMaxH;
        int nResult, bTooLarge;
    };
    // The limits are inclusive: 37 x 21 fits a limit of 37 x 21, and one pixel less in either
    // direction makes it too large. An absent file gives result 0 and is not called too large.
    const CASE cases[] = {{"bmp\\wide.bmp", 37, 21, 1, 0},
                          {"bmp\\wide.bmp", 36, 21, 1, 1},
                          {"bmp\\wide.bmp", 37, 20, 1, 1},
                          {"bmp\\none.bmp", 640, 480, 0, 0}};
    for (const CASE& c : cases) {
        // Neither of the expected values, so the check also shows that the flag is written when
        // the file cannot be read.
        int bTooLarge = -1;
        EXPECT_EQ(DDCheckBitmapSize(&bTooLarge, c.lpFile, c.nMaxW, c.nMaxH), c.nResult) << c.lpFile << c.nMaxW;
        EXPECT_EQ(bTooLarge, c.bTooLarge) << c.lpFile << c.nMaxW;
    }
}

TEST_F(NullMediaTest, ContainersOfBlankSurfacesAreMadeAndReleased)
{
    cVector<DDSURFACEDATA> vSurfaces;
    cVector<BMPLOADDATA> vRows;
    ASSERT_TRUE(DDAddSurface(vSurfaces, vRows, 32, 48, 1, DDMEM_SYSTEM));
    ASSERT_TRUE(DDAddSurface(vSurfaces, vRows, 16, 16, 0, DDMEM_VIDEO));
    EXPECT_FALSE(DDAddSurface(vSurfaces, vRows, 0, 16, 0, DDMEM_VIDEO));  // nothing to make
    // The refused surface of width 0 still has its entry in both containers: three entries, but
    // only two surfaces alive.
    ASSERT_EQ(vSurfaces.Count(), 3);
    EXPECT_EQ(vRows.Count(), 3);
    EXPECT_EQ(vSurfaces[0].nHeight, 48);
    EXPECT_EQ(vRows[0].nMemType, DDMEM_SYSTEM);
    // BackBuffer and the two surfaces that were made.
    EXPECT_EQ(DDNullLiveSurfaces(), 3);

    cList<DDSURFACEDATA> lSurfaces;
    cList<BMPLOADDATA> lRows;
    ASSERT_TRUE(DDAddSurfaceToList(lSurfaces, lRows, 8, 8, 1, DDMEM_VIDEO));
    ASSERT_TRUE(DDAddSurfaceToList(lSurfaces, lRows, 9, 9, 1, DDMEM_VIDEO));
    // Removal finds a surface by its address, so the pointer must be to the element inside the
    // list.
    DDSURFACEDATA* lpSecond = &lSurfaces.back();
    DDSURFACEDATA stranger = {};
    // An address that is not in the list gives 0, and both lists keep their two entries.
    EXPECT_EQ(DDRemoveSurface(lSurfaces, lRows, &stranger), 0);
    EXPECT_EQ(DDRemoveSurface(lSurfaces, lRows, lpSecond), 1);
    EXPECT_EQ(lSurfaces.Count(), 1);
    EXPECT_EQ(lRows.Count(), 1);
    EXPECT_EQ(lSurfaces.front().nWidth, 8);
    // BackBuffer, two from the vector and the one left in the list.
    EXPECT_EQ(DDNullLiveSurfaces(), 4);

    // The vector still holds the entry without a surface, which must not lower the count.
    DDReleaseSurfaceVector(vSurfaces);
    DDReleaseSurfaceList(lSurfaces);
    EXPECT_EQ(DDNullLiveSurfaces(), 1);  // BackBuffer
}

TEST_F(NullMediaTest, EveryDrawingCallIsRecorded)
{
    const int rows[] = {ROW_24};
    ASSERT_TRUE(DDLoadSurfaces(m_table, rows, 1));
    DDSURFACEDATA* lpSheet = &m_table[ROW_24];
    // Cleared right before the drawing, so that the first call below is entry 0.
    DDNullClearCalls();

    DDBltFast(&BackBuffer, 10, 20, 32, 16, lpSheet, 5, 6, 1);
    DDBlt(&BackBuffer, 0, 0, 64, 32, lpSheet, 1, 2, 32, 16, 0);
    DDBltEx(&BackBuffer, 1, 1, 2, 2, lpSheet, 0, 0, 2, 2, 1, DDBLTEXDATA{0x80FFFFFFu, 4});
    DDSetBltColor(0x40102030u);
    DDResetBltColor();
    DDFillSurface(&BackBuffer, 3, 4, 5, 6, 16);
    DDClearSurface(&BackBuffer, 16);
    DDFrameRect(&BackBuffer, 8, 8, 100, 50, 2, 240);
    DDDrawNumber(&BackBuffer, 600, 8, 10, 12, lpSheet, 0, 24, 1, 12345, 6, 0);
    DDSplitBlt(&BackBuffer, 0, 0, 640, 480, 16, 3, lpSheet, 0, 0, 0, 1);
    DDWaveBlt(&BackBuffer, 0, 0, 640, 480, 4, 2.5, 90, lpSheet, 0, 0, 0, 0);

    const std::vector<DDNULLCALL> calls = DDNullCalls();
    // Stops the test on a different count, since the loop below indexes the expected table by the
    // number of recorded calls.
    ASSERT_EQ(calls.size(), 11u);
    // One recorded call, field by field; what these columns lack is checked through nParam,
    // nParam2 and dValue after the loop.
    struct EXPECTED {
        const char* lpFunction;
        bool bDest;  // the back buffer (the blend-state calls have no destination)
        int32_t x, y, w, h;
        bool bSheet;
        int32_t sx, sy, sw, sh;
        uint32_t dwValue;
        int32_t nFlags;
    };
    // In the order of the calls above. DDBltFast has no source size of its own and records the
    // destination's 32 x 16, DDClearSurface records the whole 640 x 480, and resetting the blend
    // colour records opaque white.
    const EXPECTED e[] = {
        {"DDBltFast", true, 10, 20, 32, 16, true, 5, 6, 32, 16, 0, 1},
        {"DDBlt", true, 0, 0, 64, 32, true, 1, 2, 32, 16, 0, 0},
        {"DDBltEx", true, 1, 1, 2, 2, true, 0, 0, 2, 2, 0x80FFFFFFu, 1},
        {"DDSetBltColor", false, 0, 0, 0, 0, false, 0, 0, 0, 0, 0x40102030u, 0},
        {"DDResetBltColor", false, 0, 0, 0, 0, false, 0, 0, 0, 0, 0xFFFFFFFFu, 0},
        {"DDFillSurface", true, 3, 4, 5, 6, false, 0, 0, 0, 0, 16, 0},
        {"DDClearSurface", true, 0, 0, 640, 480, false, 0, 0, 0, 0, 16, 0},
        {"DDFrameRect", true, 8, 8, 100, 50, false, 0, 0, 0, 0, 240, 0},
        {"DDDrawNumber", true, 600, 8, 10, 12, true, 0, 24, 0, 0, 12345, 1},
        {"DDSplitBlt", true, 0, 0, 640, 480, true, 0, 0, 0, 0, 1, 0},
        {"DDWaveBlt", true, 0, 0, 640, 480, true, 0, 0, 0, 0, 0, 0},
    };
    for (size_t i = 0; i < calls.size(); i++) {
        const DDNULLCALL& c = calls[i];
        // Names the function in a failure, which would otherwise show only the differing numbers.
        SCOPED_TRACE(e[i].lpFunction);
        EXPECT_EQ(c.function, e[i].lpFunction);
        EXPECT_EQ(c.lpDest, e[i].bDest ? &BackBuffer : nullptr);
        EXPECT_EQ(c.x, e[i].x);
        EXPECT_EQ(c.y, e[i].y);
        EXPECT_EQ(c.w, e[i].w);
        EXPECT_EQ(c.h, e[i].h);
        EXPECT_EQ(c.lpSrc, e[i].bSheet ? lpSheet : nullptr);
        EXPECT_EQ(c.sx, e[i].sx);
        EXPECT_EQ(c.sy, e[i].sy);
        EXPECT_EQ(c.sw, e[i].sw);
        EXPECT_EQ(c.sh, e[i].sh);
        EXPECT_EQ(c.dwValue, e[i].dwValue);
        EXPECT_EQ(c.nFlags, e[i].nFlags);
    }
    EXPECT_EQ(calls[7].nParam, 2);    // frame thickness
    EXPECT_EQ(calls[8].nParam, 6);    // minimum digits
    EXPECT_EQ(calls[9].nParam, 16);   // strip
    EXPECT_EQ(calls[9].nParam2, 3);   // offset
    EXPECT_EQ(calls[10].nParam, 4);   // waves
    EXPECT_EQ(calls[10].nParam2, 90); // phase
    EXPECT_EQ(calls[10].dValue, 2.5);

    DDNullClearCalls();
    EXPECT_TRUE(DDNullCalls().empty());
}

TEST_F(NullMediaTest, FadesRunTheirCourseAndStartAgain)
{
    for (bool bIn : {true, false}) {
        SCOPED_TRACE(bIn ? "in" : "out");
        DDNullClearCalls();
        int nCalls = 0;
        // The fades return nonzero on their last call; null palettes will do here.
        while (!(bIn ? DDFadeIn(nullptr, 0, 255, 0, 0, 0, 10, nullptr, 0)
                     : DDFadeOut(nullptr, 0, 255, 0, 0, 0, 10, nullptr, 0))) {
            // Ends the test if a fade never reports its end, instead of looping for ever.
            ASSERT_LT(++nCalls, 100);
        }
        const std::vector<DDNULLCALL> calls = DDNullCalls();
        // With fewer than two calls the first and last entry would be the same, and the loop below
        // would compare nothing.
        ASSERT_GE(calls.size(), 2u);
        // From nothing to the whole picture (in), or the other way round (out), step by step.
        EXPECT_EQ(calls.front().nParam, bIn ? 0 : 256);
        EXPECT_EQ(calls.back().nParam, bIn ? 256 : 0);
        // nParam2 is 1 on the last call only; the loop checks that the earlier ones have 0.
        EXPECT_EQ(calls.back().nParam2, 1);
        for (size_t i = 1; i < calls.size(); i++) {
            EXPECT_EQ(calls[i].function, bIn ? "DDFadeIn" : "DDFadeOut");
            EXPECT_EQ(calls[i].lpDest, &BackBuffer);
            // Equal neighbours are allowed, only a step backwards fails.
            EXPECT_TRUE(bIn ? calls[i].nParam >= calls[i - 1].nParam : calls[i].nParam <= calls[i - 1].nParam);
            EXPECT_EQ(calls[i - 1].nParam2, 0);
        }
    }
    // The next fade starts from the beginning; a skip ends it on its first call.
    DDNullClearCalls();
    // Level 0 again shows that the finished fade left no progress behind.
    EXPECT_EQ(DDFadeIn(nullptr, 0, 255, 0, 0, 0, 10, nullptr, 0), 0);
    EXPECT_EQ(DDNullCalls().back().nParam, 0);
    // The last argument is the skip. It ends the fade begun two lines above, so none is left half
    // done.
    EXPECT_EQ(DDFadeIn(nullptr, 0, 255, 0, 0, 0, 10, nullptr, 1), 1);
}

}  // namespace
